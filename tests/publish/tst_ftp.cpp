// The libcurl FTP client against pyftpdlib on 127.0.0.1: plain FTP and explicit FTPS on the
// control connection, certificates, lost connections, timeouts and proxies.
#include "publish/curlftpclient.h"
#include "publish/hosttrust.h"
#include "publish/uploadrules.h"

#include "clientrecorder.h"
#include "testservers.h"

#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

using namespace datelark;
using namespace datelark::test;

// A Qt Test fixture: QTest runs initTestCase first and then each remaining private slot, feeding
// rows from the slot's _data function. The certificates, servers and server root set up once are
// shared by every later slot. Files written into the root by one slot stay there for the next,
// which is why most slots work in a folder named after themselves or their data row.
class TestFtp : public QObject {
    Q_OBJECT

private:
    // The final argument 10 is passed through to loopbackConnection unchanged. Slots that need
    // another host, timeout, folder or password edit the returned copy.
    FtpConnectionSettings settings(int port, FtpProtocol protocol = FtpProtocol::Ftp) const
    {
        return loopbackConnection(port, protocol, m_user, m_password, 10);
    }
    // Points the client's settings store and known-hosts file into the temporary work folder, so
    // trust decisions made here land only there. withCa adds the test authority's certificate.
    // Slots that expect the certificate question for m_explicitSelf or m_explicitOther call this
    // without it.
    CurlFtpClientOptions options(bool withCa = false) const
    {
        CurlFtpClientOptions o;
        o.storePath = m_work.filePath(QStringLiteral("config/Datelark.ini"));
        o.knownHostsFile = m_work.filePath(QStringLiteral("config/known_hosts"));
        if (withCa)
            o.caFile = m_certs.caCert;
        return o;
    }
    // Maps a remote absolute path onto the folder the servers serve: "/sub" becomes m_root +
    // "/sub". This lets a slot inspect uploads directly on disk.
    QString serverPath(const QString& path) const { return m_root + path; }

    // Holds every generated file (certificates, server root, local calendars, proxy log).
    // QTemporaryDir removes it when the fixture is destroyed.
    QTemporaryDir m_work;
    TestCertificates m_certs;
    // One root served by all five fixture servers, so each sees the same files.
    QString m_root;
    QString m_user = QStringLiteral("dluser");
    QString m_password = QStringLiteral("Secr3t-Pass");
    // Plain FTP server used by most slots, and as the reachable server after failure cases.
    PyFtpServer m_plain;
    // Used with options(true); it is the only fixture server whose certificate verifies without a
    // question.
    PyFtpServer m_explicit;      // certificate issued by the test authority
    PyFtpServer m_explicitSelf;  // self-signed certificate
    PyFtpServer m_explicitOther; // issued for another host name
    // Lets handEditsOnTheServerAreSeen compare listings that keep seconds with listings that drop
    // them.
    PyFtpServer m_noMlst;        // lists with LIST only

private Q_SLOTS:
    void initTestCase();
    void connectListAndChangeFolder_data();
    void connectListAndChangeFolder();
    void uploadSavedCalendar_data();
    void uploadSavedCalendar();
    void handEditsOnTheServerAreSeen_data();
    void handEditsOnTheServerAreSeen();
    void wrongPassword();
    void unknownHost();
    void serverKilledDuringUpload();
    void untrustedCertificateIsRefused();
    void trustedCertificateIsRemembered();
    void certificateForAnotherHostAsks();
    void silentServerTimesOutAndCanBeCancelled();
    void proxies();
    void proxyEnvironmentIsIgnored();
    void lineBreaksNeverReachTheServer_data();
    void lineBreaksNeverReachTheServer();
    void uploadEndingReplies_data();
    void uploadEndingReplies();
    void refusedRenameLeavesTheOldFile();
    void hangUpIsExplained();
    void missingInitialFolderIsNamed();
    void sftpAgainstAnFtpServer();
};

// Order matters: the certificates must exist before the TLS servers start, because their PEM paths
// are passed to start. The root is filled before any server serves it.
void TestFtp::initTestCase()
{
    QVERIFY(m_work.isValid());
    QString error;
    QVERIFY2(m_certs.make(m_work.filePath(QStringLiteral("certs")), &error), qPrintable(error));
    m_root = m_work.filePath(QStringLiteral("root"));
    // The sizes are checked later: inner.txt must list with size 10. readme.txt is expected to
    // list as a file, not a folder.
    QVERIFY(writePatternFile(m_root + QStringLiteral("/sub/inner.txt"), 10));
    QVERIFY(writePatternFile(m_root + QStringLiteral("/readme.txt"), 5));
    QVERIFY2(m_plain.start(PyFtpServer::Plain, m_root, m_user, m_password, {}, &error), qPrintable(error));
    QVERIFY2(m_explicit.start(PyFtpServer::Explicit, m_root, m_user, m_password, m_certs.issuedBoth, &error),
             qPrintable(error));
    QVERIFY2(m_explicitSelf.start(PyFtpServer::Explicit, m_root, m_user, m_password, m_certs.selfSignedBoth, &error),
             qPrintable(error));
    // The other-name server is started with one path holding both certificate and key, like
    // issuedBoth and selfSignedBoth. The inner block closes the QFile, flushing the bytes before
    // the server reads them.
    const QString otherBoth = m_work.filePath(QStringLiteral("certs/other-both.pem"));
    {
        QFile f(otherBoth);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fileBytes(m_certs.otherNameCert) + fileBytes(m_certs.otherNameKey));
    }
    QVERIFY2(m_explicitOther.start(PyFtpServer::Explicit, m_root, m_user, m_password, otherBoth, &error),
             qPrintable(error));
    // Set before start, so the LIST-only server launches with that setting in place.
    m_noMlst.offerNoMlst();
    QVERIFY2(m_noMlst.start(PyFtpServer::Plain, m_root, m_user, m_password, {}, &error), qPrintable(error));
}

void TestFtp::connectListAndChangeFolder_data()
{
    // Four rows cover every mix of plain or explicit TLS with passive or active data connections.
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("passive");
    QTest::newRow("FTP passive") << false << true;
    QTest::newRow("FTP active") << false << false;
    QTest::newRow("FTP + SSL passive") << true << true;
    QTest::newRow("FTP + SSL active") << true << false;
}

void TestFtp::connectListAndChangeFolder()
{
    QFETCH(bool, tls);
    QFETCH(bool, passive);
    // options(true) lets the TLS rows verify m_explicit against the test authority. No certificate
    // question is raised, and none is answered here.
    CurlFtpClient client(options(true));
    ClientRecorder rec(client);
    // TLS rows dial the explicit-TLS server with FtpSsl; plain rows use the plain server with Ftp.
    FtpConnectionSettings s =
        settings(tls ? m_explicit.port() : m_plain.port(), tls ? FtpProtocol::FtpSsl : FtpProtocol::Ftp);
    s.passive = passive;
    // connectToServer queues a request and returns its id; waitForDone blocks until that request
    // ends and yields its FtpResult. Every slot uses this pattern.
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    // On failure, the recorder's dump of commands and replies is shown along with the error text.
    QVERIFY2(r.ok(), qPrintable(r.errorText + u'\n' + rec.dump()));
    QCOMPARE(rec.connectedCount, 1);
    QCOMPARE(client.state(), FtpState::Connected);
    QCOMPARE(client.remotePath(), QStringLiteral("/"));
    // The second argument of listed distinguishes kinds: true for the folder sub, false for the
    // file readme.txt.
    QVERIFY2(rec.listed(QStringLiteral("sub"), true) && rec.listed(QStringLiteral("readme.txt"), false),
             qPrintable(rec.dump()));
    // The login in the log, the password nowhere.
    QVERIFY(rec.commands.contains(QStringLiteral("USER dluser")));
    // The command log masks the password as four stars. The next check ensures the real password
    // appears nowhere in the dump.
    QVERIFY(rec.commands.contains(QStringLiteral("PASS ****")));
    QVERIFY(!rec.dump().contains(m_password));
    // AUTH TLS must be logged before USER, so the login travels only after the control channel is
    // encrypted.
    if (tls)
        QVERIFY(rec.commands.indexOf(QStringLiteral("AUTH TLS")) >= 0 &&
                rec.commands.indexOf(QStringLiteral("AUTH TLS")) < rec.commands.indexOf(QStringLiteral("USER dluser")));
    // 230 is the FTP reply that confirms a successful login.
    QVERIFY(rec.replyCodes.contains(230));
    // Either the extended or the classic command is accepted for each mode. Passive uses EPSV or
    // PASV; active uses EPRT or PORT.
    if (passive)
        QVERIFY(rec.logContains(QStringLiteral("> EPSV")) || rec.logContains(QStringLiteral("> PASV")));
    else
        QVERIFY(rec.logContains(QStringLiteral("> EPRT")) || rec.logContains(QStringLiteral("> PORT")));

    // A relative name is resolved against the current path: "sub" from "/" becomes "/sub". The
    // listing then holds the single 10-byte inner.txt.
    QVERIFY(client.waitForDone(client.listFolder(QStringLiteral("sub"))).ok());
    QCOMPARE(client.remotePath(), QStringLiteral("/sub"));
    QCOMPARE(rec.lastListPath, QStringLiteral("/sub"));
    QCOMPARE(rec.lastList.size(), 1);
    QCOMPARE(rec.lastList.at(0).name, QStringLiteral("inner.txt"));
    QCOMPARE(rec.lastList.at(0).size, qint64(10));
    // ".." returns to "/". An absolute "/sub" then moves back, and refresh re-lists without
    // changing the path.
    QVERIFY(client.waitForDone(client.listFolder(QStringLiteral(".."))).ok());
    QCOMPARE(client.remotePath(), QStringLiteral("/"));
    QVERIFY(client.waitForDone(client.listFolder(QStringLiteral("/sub"))).ok());
    QVERIFY(client.waitForDone(client.refresh()).ok());
    QCOMPARE(client.remotePath(), QStringLiteral("/sub"));
    // A folder that is not there: an error, and the view stays where it was.
    const FtpResult missing = client.waitForDone(client.listFolder(QStringLiteral("/nowhere")));
    QVERIFY(!missing.ok());
    QCOMPARE(client.remotePath(), QStringLiteral("/sub"));
    QCOMPARE(client.state(), FtpState::Connected);

    // A clean disconnect sends QUIT, emits disconnected once and leaves the client Disconnected.
    QVERIFY(client.waitForDone(client.disconnectFromServer()).ok());
    QCOMPARE(rec.disconnectedCount, 1);
    QCOMPARE(client.state(), FtpState::Disconnected);
    QVERIFY(rec.commands.contains(QStringLiteral("QUIT")));
    // Once disconnected, requests fail with FtpNotConnected instead of reconnecting.
    QCOMPARE(client.waitForDone(client.listFolder(QStringLiteral("/"))).errorCode, int(FtpNotConnected));
}

void TestFtp::uploadSavedCalendar_data()
{
    // Only three rows here; TLS is exercised in passive mode only.
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("passive");
    QTest::newRow("FTP passive") << false << true;
    QTest::newRow("FTP active") << false << false;
    QTest::newRow("FTP + SSL passive") << true << true;
}

void TestFtp::uploadSavedCalendar()
{
    QFETCH(bool, tls);
    QFETCH(bool, passive);
    // Spaces in the row tag become underscores, for example "FTP passive" becomes "FTP_passive".
    // This gives each row its own local and remote folder on the shared root.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    QString error;
    // The size argument is 5 * 1024 * 1024 + 17 = 5,242,897 bytes. Any error text from building
    // the calendar fails the row.
    SavedCalendar cal = makeSavedCalendar(m_work.filePath(QStringLiteral("cal-") + tag), 5 * 1024 * 1024 + 17, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(cal.requiredFiles.contains(QStringLiteral("club events.xml")));
    QVERIFY(cal.requiredFiles.contains(QStringLiteral("backdrop.jpg")));
    // Two ".flv" entries: one already on the server (kept as it is), one new.
    QVERIFY(writePatternFile(cal.folder + QStringLiteral("media/old.flv"), 300, 1));
    QVERIFY(writePatternFile(cal.folder + QStringLiteral("media/new.flv"), 300, 2));
    cal.requiredFiles << QStringLiteral("media/old.flv") << QStringLiteral("media/new.flv");
    // The remote folder follows the row tag, for example "/up-FTP_passive". It is created on disk
    // before connecting so initialFolder can open it.
    const QString remote = QStringLiteral("/up-") + tag;
    QDir().mkpath(serverPath(remote));
    QVERIFY(writePatternFile(serverPath(remote + QStringLiteral("/old.flv")), 7, 9));

    CurlFtpClient client(options(true));
    ClientRecorder rec(client);
    FtpConnectionSettings s =
        settings(tls ? m_explicit.port() : m_plain.port(), tls ? FtpProtocol::FtpSsl : FtpProtocol::Ftp);
    s.passive = passive;
    // initialFolder makes connect open that folder; remotePath must equal it afterwards.
    s.initialFolder = remote;
    QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
    QCOMPARE(client.remotePath(), remote);
    QStringList log;
    // Each required entry is sent into the client's current folder. The callback collects the text
    // of each log line for the checks below.
    const UploadReport report = uploadRequiredFiles(client, cal.requiredFiles, cal.folder, client.remotePath(),
                                                    [&log](const UploadLogLine& l) { log << l.text; });
    QVERIFY2(report.failed == 0, qPrintable(log.join(u'\n') + u'\n' + rec.dump()));
    QCOMPARE(report.status(), QStringLiteral("Done."));
    // Each server copy is looked up directly under remote by remoteFileName(entry), not by the
    // entry's local relative path. Only the preexisting old.flv is excluded from the byte
    // comparison.
    for (const QString& entry : cal.requiredFiles) {
        const QString name = remoteFileName(entry);
        if (name == QLatin1String("old.flv"))
            continue;
        QVERIFY2(fileBytes(serverPath(remote + u'/' + name)) == fileBytes(cal.folder + entry), qPrintable(name));
    }
    // Still the 7 bytes written before the upload, so the skipped file was not touched.
    QCOMPARE(QFileInfo(serverPath(remote + QStringLiteral("/old.flv"))).size(), 7);
    // Exactly one SKIPPED line, for old.flv; new.flv was not on the server and was sent.
    QVERIFY(log.filter(QStringLiteral("SKIPPED")).size() == 1);
    // No *.part names are left behind. QDir::Hidden is included so dot-prefixed names are caught
    // too.
    QVERIFY(QDir(serverPath(remote)).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
    // Progress of the big file ended at its size.
    const qint64 big = QFileInfo(cal.folder + QStringLiteral("backdrop.jpg")).size();
    // Both ends of the big file's progress were reported: (0, size) at the start and (size, size)
    // at the end.
    QVERIFY(rec.progress.contains(qMakePair(big, big)));
    QVERIFY(rec.progress.contains(qMakePair(qint64(0), big)));

    // The next upload sends what changed, and the changed file replaces the old one.
    QVERIFY(writePatternFile(cal.folder + QStringLiteral("backdrop.jpg"), 1024 * 1024, 5));
    log.clear();
    QCOMPARE(uploadRequiredFiles(client, cal.requiredFiles, cal.folder, client.remotePath(),
                                 [&log](const UploadLogLine& l) { log << l.text; })
                 .failed,
             0);
    // Both ".flv" files are on the server now: both skipped.
    QCOMPARE(log.filter(QStringLiteral("UPLOADING")).size(), 1);
    QCOMPARE(log.filter(QStringLiteral("UNCHANGED")).size(), cal.requiredFiles.size() - 3);
    QCOMPARE(fileBytes(serverPath(remote + QStringLiteral("/backdrop.jpg"))),
             fileBytes(cal.folder + QStringLiteral("backdrop.jpg")));
    QVERIFY(!rec.dump().contains(m_password));
}

void TestFtp::handEditsOnTheServerAreSeen_data()
{
    // Both rows pair a server with an edit that it can detect. MLSD keeps seconds, so a same-size
    // edit is seen. LIST needs the size to differ by one byte.
    QTest::addColumn<bool>("mlst");
    QTest::addColumn<bool>("sameSize"); // else one byte more
    // LIST shows minutes: a same-size edit within the minute is seen through MLSD only.
    QTest::newRow("MLSD, same size in the same minute") << true << true;
    QTest::newRow("LIST, other size") << false << false;
}

void TestFtp::handEditsOnTheServerAreSeen()
{
    QFETCH(bool, mlst);
    QFETCH(bool, sameSize);
    // The comma is removed as well as spaces becoming underscores. "MLSD, same size in the same
    // minute" becomes "MLSD_same_size_in_the_same_minute".
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u',');
    const QString local = m_work.filePath(QStringLiteral("edit-") + tag);
    const QStringList files{QStringLiteral("cal.xml"), QStringLiteral("cal.html"), QStringLiteral("pic.jpg")};
    // Three files of 1000, 1001 and 1002 bytes, each written with its index as the pattern
    // argument.
    for (int i = 0; i < files.size(); ++i)
        QVERIFY(writePatternFile(local + u'/' + files.at(i), 1000 + i, i));
    const QString remote = QStringLiteral("/edit-") + tag;
    QDir().mkpath(serverPath(remote));

    CurlFtpClient client(options());
    ClientRecorder rec(client);
    // MLSD rows use the plain server; LIST rows use the server that offers no MLST.
    FtpConnectionSettings s = settings(mlst ? m_plain.port() : m_noMlst.port());
    s.initialFolder = remote;
    QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
    // Each call runs a full upload and returns only the summary, ignoring the log lines.
    const auto upload = [&] {
        return uploadRequiredFiles(client, files, local, remote, [](const UploadLogLine&) {}).summary();
    };
    // The folder starts empty, so the first run sends all three files.
    QCOMPARE(upload(), QStringLiteral("Sent 3 files, 0 unchanged"));

    // Edited by hand: other bytes, and a time in the minute of the upload but another second.
    const QString onServer = serverPath(remote + QStringLiteral("/cal.xml"));
    const QDateTime uploaded = QFileInfo(onServer).lastModified().toUTC();
    const QTime t = uploaded.time();
    // The edit stays in the upload's minute but lands 15 or more seconds away: seconds 0 to 29
    // become 45, and 30 to 59 become 15. For example, 12:03:10 becomes 12:03:45. Because the
    // second is never 0, a minute-only LIST time can never equal it.
    const QDateTime edited(uploaded.date(), QTime(t.hour(), t.minute(), t.second() < 30 ? 45 : 15), Qt::UTC);
    // Same-size rows write 1000 bytes, matching the uploaded cal.xml, with pattern argument 7.
    // Other rows write 1001 bytes.
    QVERIFY(writePatternFile(onServer, sameSize ? 1000 : 1001, 7));
    {
        // The time is set after the write, since writing moves the modification time. The block
        // closes the file.
        QFile f(onServer);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(edited, QFileDevice::FileModificationTime));
    }
    // This listing captures the time the server reports for cal.xml, which is compared with the
    // edit time below.
    QVERIFY(client.waitForDone(client.listFolder(remote)).ok());
    const auto listed = std::find_if(rec.lastList.cbegin(), rec.lastList.cend(),
                                     [](const FtpEntry& e) { return e.name == QLatin1String("cal.xml"); });
    QVERIFY(listed != rec.lastList.cend());
    const QDateTime listedTime = listed->modified.toUTC();

    // Only the edited cal.xml is sent again, and its server copy matches the local one afterwards.
    // The third run then finds all three current.
    QCOMPARE(upload(), QStringLiteral("Sent 1 file, 2 unchanged"));
    QCOMPARE(fileBytes(onServer), fileBytes(local + QStringLiteral("/cal.xml")));
    QCOMPARE(upload(), QStringLiteral("Sent 0 files, 3 unchanged"));
    QCOMPARE(listedTime == edited, mlst); // LIST drops the seconds
    QCOMPARE(rec.logContains(QStringLiteral("> MLSD")), mlst);
    QCOMPARE(rec.logContains(QStringLiteral("> LIST")), !mlst);
}

// A wrong password fails with FtpLoginFailed after a 530 reply. It emits no connected signal and
// leaves the client Disconnected.
void TestFtp::wrongPassword()
{
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(m_plain.port());
    s.password = QStringLiteral("wrong");
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    QCOMPARE(r.errorCode, int(FtpLoginFailed));
    QVERIFY(rec.replyCodes.contains(530));
    QCOMPARE(rec.connectedCount, 0);
    QCOMPARE(client.state(), FtpState::Disconnected);
    // The same client connects once the password is right.
    QVERIFY(client.waitForDone(client.connectToServer(settings(m_plain.port()))).ok());
}

// Three unusable hosts, all reported alike with FtpHostNotFound and HostNotFoundText: an
// unresolvable .invalid name, a name with a space and "!", and an empty string. timeoutSecs 15
// bounds the wait for each.
void TestFtp::unknownHost()
{
    CurlFtpClient client(options());
    for (const QString& host : {QStringLiteral("no-such-host.invalid"), QStringLiteral("bad host!"), QString()}) {
        FtpConnectionSettings s = settings(21);
        s.host = host;
        s.timeoutSecs = 15;
        const FtpResult r = client.waitForDone(client.connectToServer(s));
        QCOMPARE(r.errorCode, int(FtpHostNotFound));
        QCOMPARE(r.errorText, QString::fromLatin1(HostNotFoundText));
        QCOMPARE(client.state(), FtpState::Disconnected);
    }
}

// A 24 MiB calendar uploaded to a throwaway server on its own root, so the fixture servers keep
// running.
void TestFtp::serverKilledDuringUpload()
{
    QString error;
    const SavedCalendar cal =
        makeSavedCalendar(m_work.filePath(QStringLiteral("cal-killed")), 24 * 1024 * 1024, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString root = m_work.filePath(QStringLiteral("killroot"));
    QDir().mkpath(root);
    PyFtpServer slow;
    // Slow enough that the file is still on its way when the server dies (the sockets'
    // buffers on 127.0.0.1 take several megabytes at once).
    QVERIFY2(slow.start(PyFtpServer::Plain, root, m_user, m_password, {}, &error, 4 * 1024 * 1024), qPrintable(error));

    CurlFtpClient client(options());
    ClientRecorder rec(client);
    QVERIFY(client.waitForDone(client.connectToServer(settings(slow.port()))).ok());
    bool killed = false;
    // The handler stops the server on the first progress of a file over 1 MiB that has started but
    // not finished. For example, pos 3 MiB of total 24 MiB triggers it. The killed flag makes the
    // stop happen once.
    const auto c = connect(&client, &FtpClient::progressChanged, this, [&](qint64 pos, qint64 total) {
        if (!killed && total > 1024 * 1024 && pos > 0 && pos < total) {
            killed = true;
            slow.stop();
        }
    });
    QStringList log;
    const UploadReport r = uploadRequiredFiles(client, cal.requiredFiles, cal.folder, client.remotePath(),
                                               [&log](const UploadLogLine& l) { log << l.text; });
    // Disconnected before the retry; the handler captures locals by reference and must not fire
    // again.
    disconnect(c);
    QVERIFY2(killed, qPrintable(rec.dump()));
    // A lost server yields failed files and a "Done with errors:" status. The client ends
    // Disconnected with exactly one disconnected signal.
    QVERIFY(r.failed > 0);
    QVERIFY(r.status().startsWith(QStringLiteral("Done with errors:")));
    QCOMPARE(client.state(), FtpState::Disconnected);
    QCOMPARE(rec.disconnectedCount, 1);
    // The interrupted file never stands under its real name, truncated.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/backdrop.jpg")));

    // The server comes back; connecting again and uploading again sends everything.
    PyFtpServer again;
    QVERIFY2(again.start(PyFtpServer::Plain, root, m_user, m_password, {}, &error), qPrintable(error));
    QVERIFY(client.waitForDone(client.connectToServer(settings(again.port()))).ok());
    // Every entry must now arrive under its relative path in root, byte for byte.
    const UploadReport retry =
        uploadRequiredFiles(client, cal.requiredFiles, cal.folder, client.remotePath(), [](auto&) {});
    QCOMPARE(retry.failed, 0);
    for (const QString& entry : cal.requiredFiles)
        QVERIFY2(fileBytes(root + u'/' + entry) == fileBytes(cal.folder + entry), qPrintable(entry));
}

// The inner block destroys its client before the second one is built.
void TestFtp::untrustedCertificateIsRefused()
{
    // Nobody to ask: refused.
    {
        // No certificateUnverified handler is connected, so the self-signed certificate is
        // rejected. AUTH TLS was sent, but the login never was.
        CurlFtpClient client(options());
        ClientRecorder rec(client);
        const FtpResult r =
            client.waitForDone(client.connectToServer(settings(m_explicitSelf.port(), FtpProtocol::FtpSsl)));
        QCOMPARE(r.errorCode, int(FtpCertificateRejected));
        QVERIFY(rec.commands.contains(QStringLiteral("AUTH TLS")));
        QVERIFY2(!rec.logContains(QStringLiteral("USER")), "nothing is sent before the check");
    }
    // The user says no: refused, after seeing the certificate.
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    QList<FtpCertificateInfo> asked;
    // The answer is given synchronously from inside the signal, and the handler records what was
    // shown.
    connect(&client, &FtpClient::certificateUnverified, this, [&](const FtpCertificateInfo& info) {
        asked << info;
        client.answerCertificate(false);
    });
    const FtpResult r =
        client.waitForDone(client.connectToServer(settings(m_explicitSelf.port(), FtpProtocol::FtpSsl)));
    QCOMPARE(r.errorCode, int(FtpCertificateRejected));
    QCOMPARE(asked.size(), 1);
    const FtpCertificateInfo& info = asked.at(0);
    // The info carries the host and port as dialled. Issuer equals subject, as for a self-signed
    // certificate. The certificate is still valid, and a problem text is given.
    QCOMPARE(info.host, QStringLiteral("127.0.0.1"));
    QCOMPARE(info.port, m_explicitSelf.port());
    QVERIFY2(info.subject.contains(QStringLiteral("CN=localhost")), qPrintable(info.subject));
    QCOMPARE(info.issuer, info.subject);
    QVERIFY(info.notBefore.isValid() && info.notAfter > QDateTime::currentDateTimeUtc());
    QVERIFY(!info.problem.isEmpty());
    // The expected fingerprint is Qt's SHA-256 digest of the same PEM certificate. Both sides pass
    // through normalizedFingerprint.
    const QSslCertificate cert = QSslCertificate::fromPath(m_certs.selfSignedCert).value(0);
    QCOMPARE(info.sha256Fingerprint,
             normalizedFingerprint(QString::fromLatin1(cert.digest(QCryptographicHash::Sha256).toHex())));
    QVERIFY(!rec.logContains(QStringLiteral("USER")));
    // Refusing stores nothing: the default store holds no certificate for 127.0.0.1.
    QVERIFY(trustedCertificates(QStringLiteral("127.0.0.1"), options().storePath).isEmpty());
}

// A separate store keeps this slot's accepted certificate out of options().storePath.
// untrustedCertificateIsRefused expects that store to hold none.
void TestFtp::trustedCertificateIsRemembered()
{
    const QString store = m_work.filePath(QStringLiteral("trust/Datelark.ini"));
    CurlFtpClientOptions o = options();
    o.storePath = store;
    int questions = 0;
    {
        CurlFtpClient client(o);
        ClientRecorder rec(client);
        connect(&client, &FtpClient::certificateUnverified, this, [&](const FtpCertificateInfo&) {
            ++questions;
            // The answer arrives 200 ms later from a timer on the client's thread, so the client
            // must wait for a deferred answer.
            QTimer::singleShot(200, &client, [&client] { client.answerCertificate(true); });
        });
        const FtpResult r =
            client.waitForDone(client.connectToServer(settings(m_explicitSelf.port(), FtpProtocol::FtpSsl)));
        QVERIFY2(r.ok(), qPrintable(r.errorText + u'\n' + rec.dump()));
        QCOMPARE(questions, 1);
        QVERIFY(rec.listed(QStringLiteral("sub"), true));
    }
    // Accepting stores exactly one certificate for the host.
    QCOMPARE(trustedCertificates(QStringLiteral("127.0.0.1"), store).size(), 1);
    // Remembered: the next connection does not ask.
    CurlFtpClient client(o);
    // A second client on the same store refuses and counts any question. Success with the count
    // still 1 shows the stored certificate was used.
    connect(&client, &FtpClient::certificateUnverified, this, [&] {
        ++questions;
        client.answerCertificate(false);
    });
    QVERIFY(client.waitForDone(client.connectToServer(settings(m_explicitSelf.port(), FtpProtocol::FtpSsl))).ok());
    QCOMPARE(questions, 1);
    // A verified certificate never asks.
    CurlFtpClient verified(options(true));
    connect(&verified, &FtpClient::certificateUnverified, this, [&] { ++questions; });
    QVERIFY(verified.waitForDone(verified.connectToServer(settings(m_explicit.port(), FtpProtocol::FtpSsl))).ok());
    QCOMPARE(questions, 1);
}

// The authority is known here, so the name mismatch is the only problem reported.
void TestFtp::certificateForAnotherHostAsks()
{
    CurlFtpClient client(options(true));
    QStringList problems;
    connect(&client, &FtpClient::certificateUnverified, this, [&](const FtpCertificateInfo& info) {
        problems << info.problem;
        client.answerCertificate(false);
    });
    const FtpResult r =
        client.waitForDone(client.connectToServer(settings(m_explicitOther.port(), FtpProtocol::FtpSsl)));
    QCOMPARE(r.errorCode, int(FtpCertificateRejected));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.at(0).contains(QStringLiteral("host name")), qPrintable(problems.at(0)));
    // The authority's own certificate is fine with the right name: only the name was wrong.
    QVERIFY(!problems.at(0).contains(QStringLiteral("self-signed")));
}

// The timeout and cancel cases both use this listener, which accepts connections but never sends a
// greeting.
void TestFtp::silentServerTimesOutAndCanBeCancelled()
{
    QTcpServer silent; // accepts, never greets
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // Accepted sockets are kept so each connection stays open and silent, instead of being closed.
    QList<QTcpSocket*> held;
    connect(&silent, &QTcpServer::newConnection, this, [&] { held << silent.nextPendingConnection(); });
    CurlFtpClient client(options());
    FtpConnectionSettings s = settings(silent.serverPort());
    // With a 2-second timeout the connect must end with FtpTimeout and mention "2 seconds". The
    // 15-second bound only guards against hanging.
    s.timeoutSecs = 2;
    QElapsedTimer clock;
    clock.start();
    FtpResult r = client.waitForDone(client.connectToServer(s));
    QCOMPARE(r.errorCode, int(FtpTimeout));
    QVERIFY(r.errorText.contains(QStringLiteral("2 seconds")));
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));

    // A 60-second timeout leaves cancel as the only way out. A listFolder is queued behind the
    // connect.
    s.timeoutSecs = 60;
    clock.restart();
    const int id = client.connectToServer(s);
    const int queued = client.listFolder(QStringLiteral("/"));
    // cancel after 300 ms ends both the running connect and the queued listing with FtpCancelled,
    // well within 10 seconds. The client is left Disconnected and can still connect.
    QTimer::singleShot(300, &client, [&client] { client.cancel(); });
    r = client.waitForDone(id);
    QCOMPARE(r.errorCode, int(FtpCancelled));
    QCOMPARE(client.waitForDone(queued).errorCode, int(FtpCancelled));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(client.state(), FtpState::Disconnected);
    // The client is still usable.
    QVERIFY(client.waitForDone(client.connectToServer(settings(m_plain.port()))).ok());
}

// An unknown proxy type is refused up front with FtpProxyNotSupported, and the type is quoted in
// the message. Port "1" is never dialled for it.
void TestFtp::proxies()
{
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(m_plain.port());
    s.proxy.host = QStringLiteral("127.0.0.1");
    s.proxy.port = QStringLiteral("1");
    s.proxy.type = QStringLiteral("Relay");
    FtpResult r = client.waitForDone(client.connectToServer(s));
    QCOMPARE(r.errorCode, int(FtpProxyNotSupported));
    QVERIFY(r.errorText.contains(QStringLiteral("\"Relay\" is not supported")));

    // A web proxy tunnels the whole session, data connections included; the FTP login never
    // travels in a request to the proxy, its own login is masked in the log.
    const QString proxyLog = m_work.filePath(QStringLiteral("proxy.log"));
    // A CONNECT proxy that requires the login pxuser:px-pass and writes what it receives to
    // proxyLog.
    ConnectProxy proxy;
    QString error;
    QVERIFY2(proxy.start(proxyLog, QStringLiteral("pxuser:px-pass"), &error), qPrintable(error));
    s.proxy.type = QStringLiteral("Web Standard");
    s.proxy.port = QString::number(proxy.port());
    s.proxy.login = QStringLiteral("pxuser");
    s.proxy.password = QStringLiteral("px-pass");
    r = client.waitForDone(client.connectToServer(s));
    QVERIFY2(r.ok(), qPrintable(r.errorText + u'\n' + rec.dump()));
    QVERIFY(rec.listed(QStringLiteral("readme.txt"), false));
    const QString local = m_work.filePath(QStringLiteral("proxied.bin"));
    QVERIFY(writePatternFile(local, 200000, 4));
    QVERIFY(client.waitForDone(client.upload(local, QStringLiteral("/proxied.bin"))).ok());
    QCOMPARE(fileBytes(serverPath(QStringLiteral("/proxied.bin"))), fileBytes(local));
    // The proxy saw a CONNECT to the FTP server's port and no GET. It never saw the FTP password.
    const QString seen = QString::fromLatin1(fileBytes(proxyLog));
    QVERIFY2(seen.contains(QStringLiteral("CONNECT 127.0.0.1:%1").arg(m_plain.port())), qPrintable(seen));
    QVERIFY(!seen.contains(QStringLiteral("GET ")));
    QVERIFY(!seen.contains(m_password));
    QVERIFY(!rec.dump().contains(QStringLiteral("px-pass")));
    // The recorder dump must not hold the proxy password, either plainly or as the Base64 of
    // user:password used by HTTP Basic authentication.
    QVERIFY(!rec.dump().contains(QString::fromLatin1(QByteArray("pxuser:px-pass").toBase64())));

    // A proxy that is not there is reported as such, by its name.
    for (const QString& type : {QStringLiteral("Web Standard"), QStringLiteral("Socks5")}) {
        s.proxy.type = type;
        s.proxy.port = QString::number(freePort());
        r = client.waitForDone(client.connectToServer(s));
        QCOMPARE(r.errorCode, int(FtpProxyFailed));
        const QString expected =
            QStringLiteral("The proxy server 127.0.0.1:%1 (%2) did not answer").arg(s.proxy.port, type);
        QVERIFY2(r.errorText.startsWith(expected), qPrintable(r.errorText));
    }
}

void TestFtp::proxyEnvironmentIsIgnored()
{
    // All six variables point at a port with no listener, so any use of them would break the
    // connection.
    const QByteArray dead = "http://127.0.0.1:" + QByteArray::number(freePort());
    for (const char* name : {"ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY", "http_proxy", "https_proxy"})
        qputenv(name, dead);
    CurlFtpClient client(options());
    const FtpResult r = client.waitForDone(client.connectToServer(settings(m_plain.port())));
    // The variables are unset before the check, because a failing QVERIFY returns at once and
    // would leave them set for later slots.
    for (const char* name : {"ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY", "http_proxy", "https_proxy"})
        qunsetenv(name);
    QVERIFY2(r.ok(), qPrintable(r.errorText));
}

void TestFtp::lineBreaksNeverReachTheServer_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // Each row appends a line break (CR LF, LF alone) or a NUL followed by more text to one field.
    // If "DELE keep.txt" reached the server as a command, it would delete keep.txt.
    const QString dele = QStringLiteral("\r\nDELE keep.txt");
    QTest::newRow("user name") << "user" << m_user + QStringLiteral("\r\nPASS ") + m_password + dele;
    QTest::newRow("user name, LF only") << "user" << m_user + QStringLiteral("\nPASS ") + m_password + u'\n';
    QTest::newRow("user name, NUL") << "user" << m_user + QChar(0) + QStringLiteral("x");
    QTest::newRow("password") << "password" << m_password + dele;
    QTest::newRow("host name") << "host" << QStringLiteral("127.0.0.1") + dele;
    QTest::newRow("remote folder") << "folder" << QStringLiteral("/sub") + dele;
    QTest::newRow("proxy user name") << "proxy" << QStringLiteral("px") + dele;
    QTest::newRow("upload name") << "upload" << QStringLiteral("new.txt") + dele;
    QTest::newRow("folder opened") << "list" << QStringLiteral("sub") + dele;
}

void TestFtp::lineBreaksNeverReachTheServer()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    const QString keep = serverPath(QStringLiteral("/keep.txt"));
    // keep.txt is rewritten for every row; its survival is checked at the end.
    QVERIFY(writePatternFile(keep, 64, 3));
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(m_plain.port());
    // Connect-time fields go into the settings here. The upload and list rows connect normally and
    // use the value later.
    if (field == QLatin1String("user"))
        s.user = value;
    else if (field == QLatin1String("password"))
        s.password = value;
    else if (field == QLatin1String("host"))
        s.host = value;
    else if (field == QLatin1String("folder"))
        s.initialFolder = value;
    else if (field == QLatin1String("proxy"))
        s.proxy = ProxySettings{QStringLiteral("127.0.0.1"), value, QStringLiteral("x"), QString::number(freePort()),
                                QStringLiteral("Web Standard")};
    FtpResult r = client.waitForDone(client.connectToServer(s));
    if (field == QLatin1String("upload") || field == QLatin1String("list")) {
        QVERIFY2(r.ok(), qPrintable(r.errorText));
        // The command count before the bad request must be unchanged after it, so the upload or
        // listing was refused before anything went out.
        const int sent = int(rec.commands.size());
        const QString local = m_work.filePath(QStringLiteral("small.txt"));
        QVERIFY(writePatternFile(local, 10));
        r = client.waitForDone(field == QLatin1String("upload") ? client.upload(local, value)
                                                                : client.listFolder(value));
        QCOMPARE(rec.commands.size(), sent);
    } else {
        // For connect-time fields nothing at all is sent, and the client stays Disconnected.
        QVERIFY2(rec.commands.isEmpty(), qPrintable(rec.dump()));
        QCOMPARE(client.state(), FtpState::Disconnected);
    }
    // Every row ends with FtpBadArgument, and keep.txt is still on the server.
    QCOMPARE(r.errorCode, int(FtpBadArgument));
    QVERIFY2(QFileInfo::exists(keep), qPrintable(rec.dump()));
}

void TestFtp::uploadEndingReplies_data()
{
    // Each row gives the reply that ends the upload, the error code expected for it, and the exact
    // message, which quotes the reply.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("452 full disk") << "452 Insufficient storage space." << int(FtpServerFull)
                                   << "The server has no room for the file (it answered \"452 Insufficient storage "
                                      "space.\").";
    QTest::newRow("426 aborted") << "426 Connection closed; transfer aborted." << int(FtpTransferAborted)
                                 << "The server aborted the transfer (it answered \"426 Connection closed; transfer "
                                    "aborted.\").";
}

void TestFtp::uploadEndingReplies()
{
    QFETCH(QString, reply);
    QFETCH(int, code);
    QFETCH(QString, text);
    PyFtpServer failing;
    QString error;
    // The row's reply is passed as the last start argument. The two zeros are passed through as
    // given.
    QVERIFY2(failing.start(PyFtpServer::Plain, m_root, m_user, m_password, {}, &error, 0, 0, reply), qPrintable(error));
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    QVERIFY(client.waitForDone(client.connectToServer(settings(failing.port()))).ok());
    const QString local = m_work.filePath(QStringLiteral("refused.bin"));
    QVERIFY(writePatternFile(local, 5000, 6));
    const FtpResult r = client.waitForDone(client.upload(local, QStringLiteral("/refused.bin")));
    QCOMPARE(r.errorCode, code);
    QCOMPARE(r.errorText, text);
    // After the refusal nothing stands under the final name.
    QVERIFY(!QFileInfo::exists(serverPath(QStringLiteral("/refused.bin"))));
}

void TestFtp::refusedRenameLeavesTheOldFile()
{
    const QString folder = QStringLiteral("/refusing");
    // The server already holds a 300-byte cal.xml, and the local one is 400 bytes with another
    // pattern argument.
    QVERIFY(writePatternFile(serverPath(folder + QStringLiteral("/cal.xml")), 300, 1));
    const QByteArray old = fileBytes(serverPath(folder + QStringLiteral("/cal.xml")));
    const QString local = m_work.filePath(QStringLiteral("refusing"));
    QVERIFY(writePatternFile(local + QStringLiteral("/cal.xml"), 400, 2));
    PyFtpServer refusing;
    // Set before start. This server answers renames of uploads with the given 550 reply.
    refusing.refuseRenamesOfUploads(QStringLiteral("550 Renaming is not allowed here."));
    QString error;
    QVERIFY2(refusing.start(PyFtpServer::Plain, m_root, m_user, m_password, {}, &error), qPrintable(error));
    {
        CurlFtpClient client(options());
        ClientRecorder rec(client);
        QVERIFY(client.waitForDone(client.connectToServer(settings(refusing.port()))).ok());
        QStringList log;
        const UploadReport r = uploadRequiredFiles(client, {QStringLiteral("cal.xml")}, local, folder,
                                                   [&log](const UploadLogLine& l) { log << l.text; });
        // The upload counts as one failure. The log line quotes the 550 reply and states that the
        // server files were left as they were.
        QCOMPARE(r.failed, 1);
        QVERIFY2(log.contains(QStringLiteral("The upload did not complete: cal.xml could not be put in place (the "
                                             "server answered \"550 Renaming is not allowed here.\"); every file on "
                                             "the server was left as it was.")),
                 qPrintable(log.join(u'\n') + rec.dump()));
        // Also after the move-aside fallback for servers that refuse to rename onto a file.
        QCOMPARE(fileBytes(serverPath(folder + QStringLiteral("/cal.xml"))), old);
    }
    // A normal server over the same root then takes the upload: one file sent.
    CurlFtpClient client(options());
    QVERIFY(client.waitForDone(client.connectToServer(settings(m_plain.port()))).ok());
    QStringList log;
    const UploadReport r = uploadRequiredFiles(client, {QStringLiteral("cal.xml")}, local, folder,
                                               [&log](const UploadLogLine& l) { log << l.text; });
    QCOMPARE(r.summary(), QStringLiteral("Sent 1 file, 0 unchanged"));
    QCOMPARE(fileBytes(serverPath(folder + QStringLiteral("/cal.xml"))), fileBytes(local + QStringLiteral("/cal.xml")));
    // Afterwards the folder holds only the hidden sums file and cal.xml. No temporary name
    // survives from the refused attempt.
    QCOMPARE(QDir(serverPath(folder)).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral(".datelark-sums"), QStringLiteral("cal.xml")}));
}

void TestFtp::hangUpIsExplained()
{
    // Greets, reads the first command and hangs up: libcurl reports a stale errno for it.
    QTcpServer rude;
    QVERIFY(rude.listen(QHostAddress::LocalHost));
    // Each accepted socket sends a 220 greeting, then reads whatever arrives and closes. The
    // connect fails right after the first command.
    connect(&rude, &QTcpServer::newConnection, this, [&rude] {
        QTcpSocket* socket = rude.nextPendingConnection();
        socket->write("220 Hello.\r\n");
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->disconnectFromHost();
        });
    });
    CurlFtpClient client(options());
    const FtpResult r = client.waitForDone(client.connectToServer(settings(rude.serverPort())));
    // The loss is reported as FtpConnectionLost with a plain explanation instead of an errno text.
    QCOMPARE(r.errorCode, int(FtpConnectionLost));
    QVERIFY2(!r.errorText.contains(QStringLiteral("errno")), qPrintable(r.errorText));
    QVERIFY2(r.errorText.contains(QStringLiteral("the server closed the connection")), qPrintable(r.errorText));
}

void TestFtp::missingInitialFolderIsNamed()
{
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(m_plain.port());
    s.initialFolder = QStringLiteral("/no-such-folder");
    // A missing initial folder does not fail the connect. The result is FtpNoError, but its text
    // names the folder and the 550 reply, and says "/" is open instead.
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    QCOMPARE(r.errorCode, int(FtpNoError));
    QCOMPARE(client.remotePath(), QStringLiteral("/"));
    QVERIFY2(r.errorText.startsWith(QStringLiteral("The folder \"/no-such-folder\" could not be opened (the server "
                                                   "answered \"550 ")),
             qPrintable(r.errorText));
    QVERIFY(r.errorText.endsWith(QStringLiteral("\"/\" is open instead.")));
    QVERIFY(!rec.logContains(QStringLiteral("Access denied")));
}

void TestFtp::sftpAgainstAnFtpServer()
{
    CurlFtpClient client(options());
    // The SFTP client is pointed at the plain FTP server; timeoutSecs 3 bounds the attempt.
    FtpConnectionSettings s = settings(m_plain.port(), FtpProtocol::Sftp);
    s.timeoutSecs = 3;
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    // The 220 greeting identifies the server as FTP, giving FtpWrongProtocol with a message that
    // quotes the greeting and port.
    QCOMPARE(r.errorCode, int(FtpWrongProtocol));
    QVERIFY2(r.errorText.startsWith(QStringLiteral("The server at 127.0.0.1 port %1 speaks FTP, not SFTP (it answered "
                                                   "\"220 Datelark test server ready.\")")
                                        .arg(m_plain.port())),
             qPrintable(r.errorText));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, whose event loop drives the timers,
// sockets and signal handlers used above. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFtp)
#include "tst_ftp.moc"
