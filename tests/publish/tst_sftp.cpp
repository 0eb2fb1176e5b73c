// The libcurl client over SFTP against OpenSSH's sshd on 127.0.0.1, with a throw-away host
// key and a throw-away system user (needs root): host-key checks, listing, uploads, a wrong
// password and a server that dies during an upload.
#include "publish/curlftpclient.h"
#include "publish/uploadrules.h"

#include "clientrecorder.h"
#include "httpservers.h"
#include "testservers.h"

#include <QtTest>

#include <unistd.h>

using namespace datelark;
using namespace datelark::test;

class TestSftp : public QObject {
    Q_OBJECT

private:
    // Builds loopback SFTP settings for the throw-away user. A port of zero or less means the
    // shared server's port, so tests that run their own server or a relay pass that port instead.
    FtpConnectionSettings settings(int port = 0) const
    {
        return loopbackConnection(port > 0 ? port : m_sshd.port(), FtpProtocol::Sftp, m_user.name(), m_user.password(),
                                  15);
    }
    // Every client gets the same store path and known-hosts file inside the work folder. A host
    // key that one client accepts is therefore already known to the next client, as the end of
    // unknownHostKeyRefusedUnlessAccepted checks.
    CurlFtpClientOptions options() const
    {
        CurlFtpClientOptions o;
        o.storePath = m_work.filePath(QStringLiteral("config/Datelark.ini"));
        o.knownHostsFile = m_knownHosts;
        return o;
    }
    // A client that accepts the first unknown host key it is shown.
    static void acceptKeys(CurlFtpClient& client, int* asked)
    {
        // The handler accepts every key it is asked about and counts each question through asked.
        // A test can then prove that no question came up, as changedHostKeyIsRefused does with
        // asked == 0.
        QObject::connect(&client, &FtpClient::hostKeyUnknown, &client, [&client, asked](const FtpHostKeyInfo&) {
            ++*asked;
            client.answerHostKey(true);
        });
    }

    // A folder in the user's home that the user may write to.
    QString serverFolder(const QString& name) const
    {
        const QString folder = m_home + u'/' + name;
        QDir().mkpath(folder);
        // The folder is made by the test, which runs as root, so it is handed to the test user
        // before the client writes into it.
        openFolderTo(folder, m_user.name());
        return folder;
    }
    // The site of the cut tests; the files go out smallest first: pic.jpg, cal.html, cal.xml.
    static QStringList cutSite()
    {
        // The order here only has to match the sizes in writeCutSite index by index: cal.xml is
        // 700000 bytes, cal.html 300000 and pic.jpg 200000. Sent smallest first, the running
        // totals are 200000 after pic.jpg, 500000 after cal.html and 1200000 after cal.xml.
        return {QStringLiteral("cal.xml"), QStringLiteral("cal.html"), QStringLiteral("pic.jpg")};
    }
    static bool writeCutSite(const QString& local, int seed)
    {
        const QList<qint64> sizes{700000, 300000, 200000};
        for (int i = 0; i < sizes.size(); ++i) {
            // Each file gets seed + i. The cut tests write the site with seed 1 and then with seed
            // 7, and they expect the second upload to send all three files again ("Sent 3 files, 0
            // unchanged").
            if (!writePatternFile(local + u'/' + cutSite().at(i), sizes.at(i), seed + i))
                return false;
        }
        return true;
    }
    // Every file of the site arrived whole, and no temporary name is left.
    static bool holdsCutSite(const QString& folder, const QString& local)
    {
        for (const QString& name : cutSite()) {
            if (fileBytes(folder + u'/' + name) != fileBytes(local + u'/' + name))
                return false;
        }
        // The hidden .*.part and .*.old patterns catch temporary names left behind by an
        // interrupted replace.
        return QDir(folder)
            .entryList({QStringLiteral(".*.part"), QStringLiteral(".*.old")}, QDir::Files | QDir::Hidden)
            .isEmpty();
    }

    // The work folder holds the user's home, the config folder with the known-hosts file, and the
    // local sites built by the tests.
    QTemporaryDir m_work;
    QString m_home;
    QString m_knownHosts;
    SystemUser m_user;
    // One server is shared by every test. It is started in initTestCase and restarted with a new
    // key by changedHostKeyIsRefused.
    Sshd m_sshd;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void unknownHostKeyRefusedUnlessAccepted();
    void connectListAndUpload();
    void wrongPassword();
    void serverKilledDuringUpload();
    void cutWhileSendingLeavesEveryFile_data();
    void cutWhileSendingLeavesEveryFile();
    void cutOnceIsSentAgain();
    void fullDiskIsNotRetried();
    void changedHostKeyIsRefused();
};

void TestSftp::initTestCase()
{
    QVERIFY(m_work.isValid());
    // The skip comes before any user or server is made, so cleanupTestCase then stops and removes
    // things that were never started.
    if (::geteuid() != 0)
        QSKIP("sshd checks passwords of system users only: the test needs root to make one");
    QString error;
    const QString missing = missingProgram(QStringLiteral("/usr/sbin/sshd"), QStringLiteral("openssh-server"));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    m_home = m_work.filePath(QStringLiteral("home"));
    m_knownHosts = m_work.filePath(QStringLiteral("config/known_hosts"));
    // index.txt is written before the user exists, so connectListAndUpload can find it in the
    // listing of public_html.
    QVERIFY(writePatternFile(m_home + QStringLiteral("/public_html/index.txt"), 3));
    QVERIFY2(m_user.create(QStringLiteral("dltest-sftp"), m_home, &error), qPrintable(error));
    QVERIFY2(m_sshd.start(m_work.path(), m_user.name(), &error), qPrintable(error));
}

void TestSftp::cleanupTestCase()
{
    // The server is stopped before its user is removed.
    m_sshd.stop();
    m_user.remove();
}

void TestSftp::unknownHostKeyRefusedUnlessAccepted()
{
    {
        // With no handler on hostKeyUnknown, nobody answers the question and the unknown key has
        // to be refused.
        CurlFtpClient client(options()); // nobody to ask
        ClientRecorder rec(client);
        const FtpResult r = client.waitForDone(client.connectToServer(settings()));
        QCOMPARE(r.errorCode, int(FtpHostKeyRejected));
        QCOMPARE(client.state(), FtpState::Disconnected);
        // Even a refused connection must not leak the password into anything the recorder saw. The
        // login must never start either.
        QVERIFY(!rec.dump().contains(m_user.password()));
        QVERIFY(!rec.logContains(QStringLiteral("Authentication complete")));
    }
    CurlFtpClient client(options());
    QList<FtpHostKeyInfo> shown;
    bool accept = false;
    // The handler answers with whatever accept holds at that moment, so the same client is refused
    // first and accepts later.
    connect(&client, &FtpClient::hostKeyUnknown, this, [&](const FtpHostKeyInfo& info) {
        shown << info;
        client.answerHostKey(accept);
    });
    QCOMPARE(client.waitForDone(client.connectToServer(settings())).errorCode, int(FtpHostKeyRejected));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).keyType, QStringLiteral("ssh-ed25519"));
    QCOMPARE(shown.at(0).sha256Fingerprint, m_sshd.fingerprint());
    QCOMPARE(shown.at(0).port, m_sshd.port());
    // A refused key must not be written to the known-hosts file.
    QVERIFY(!fileBytes(m_knownHosts).contains("ssh-ed25519"));

    accept = true;
    // The earlier refusal stored nothing, so the client asks a second time, which brings shown to
    // 2.
    const FtpResult r = client.waitForDone(client.connectToServer(settings()));
    QVERIFY2(r.ok(), qPrintable(r.errorText));
    QCOMPARE(shown.size(), 2);
    QVERIFY(fileBytes(m_knownHosts).contains("ssh-ed25519"));
    // Known now: another client connects without a question.
    CurlFtpClient second(options());
    int asked = 0;
    acceptKeys(second, &asked);
    // This is a new client with the same options, so it reads the key from the shared known-hosts
    // file and never asks.
    QVERIFY(second.waitForDone(second.connectToServer(settings())).ok());
    QCOMPARE(asked, 0);
}

void TestSftp::connectListAndUpload()
{
    QString error;
    const SavedCalendar cal = makeSavedCalendar(m_work.filePath(QStringLiteral("cal")), 6 * 1024 * 1024 + 3, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList files = cal.requiredFiles;
    // Locally the media files are 100 bytes each, while the server already holds a 9-byte old.flv.
    // The checks below expect the existing old.flv to be left alone and new.flv to land directly
    // in the folder, outside any media subfolder.
    QVERIFY(writePatternFile(cal.folder + QStringLiteral("media/old.flv"), 100, 1));
    QVERIFY(writePatternFile(cal.folder + QStringLiteral("media/new.flv"), 100, 2));
    files << QStringLiteral("media/old.flv") << QStringLiteral("media/new.flv");
    const QString folder = m_home + QStringLiteral("/public_html/cal");
    QVERIFY(writePatternFile(folder + QStringLiteral("/old.flv"), 9, 3));
    openFolderTo(folder, m_user.name());

    CurlFtpClient client(options());
    int asked = 0;
    acceptKeys(client, &asked);
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings();
    s.initialFolder = QStringLiteral("public_html");
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    QVERIFY2(r.ok(), qPrintable(r.errorText + u'\n' + rec.dump()));
    // initialFolder is relative to the user's home on the server.
    QCOMPARE(client.remotePath(), m_home + QStringLiteral("/public_html"));
    QVERIFY2(rec.listed(QStringLiteral("index.txt"), false) && rec.listed(QStringLiteral("cal"), true),
             qPrintable(rec.dump()));
    QVERIFY(rec.logContains(QStringLiteral("> ls ")));
    QVERIFY(client.waitForDone(client.listFolder(QStringLiteral("cal"))).ok());
    // Listing a folder also moves the client into it, and later uploads use that remote path.
    QCOMPARE(client.remotePath(), folder);

    for (int round = 0; round < 2; ++round) {
        // The second round replaces the changed file (SFTP cannot rename onto an existing one:
        // the old file is moved aside first).
        if (round == 1)
            QVERIFY(writePatternFile(cal.folder + QStringLiteral("backdrop.jpg"), 2 * 1024 * 1024, 8));
        QStringList log;
        const UploadReport report = uploadRequiredFiles(client, files, cal.folder, client.remotePath(),
                                                        [&log](const UploadLogLine& l) { log << l.text; });
        QVERIFY2(report.failed == 0, qPrintable(log.join(u'\n') + u'\n' + rec.dump()));
        // In round 0 one line is SKIPPED, and the 9-byte old.flv stays as it is. In round 1 two
        // lines are SKIPPED, and backdrop.jpg, rewritten at 2 MiB, is the only file logged as
        // UPLOADING.
        QCOMPARE(log.filter(QStringLiteral("SKIPPED")).size(), round == 0 ? 1 : 2);
        if (round == 1)
            QCOMPARE(log.filter(QStringLiteral("UPLOADING")).size(), 1);
        for (const QString& entry : cal.requiredFiles)
            QVERIFY2(fileBytes(folder + u'/' + entry) == fileBytes(cal.folder + entry), qPrintable(entry));
        QCOMPARE(fileBytes(folder + QStringLiteral("/new.flv")),
                 fileBytes(cal.folder + QStringLiteral("media/new.flv")));
        QCOMPARE(QFileInfo(folder + QStringLiteral("/old.flv")).size(), 9);
    }
    QVERIFY(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
    // ".." moves back up one level, so the remote path returns to public_html.
    QVERIFY(client.waitForDone(client.listFolder(QStringLiteral(".."))).ok());
    QCOMPARE(client.remotePath(), m_home + QStringLiteral("/public_html"));
    QVERIFY(!rec.dump().contains(m_user.password()));
    QVERIFY(client.waitForDone(client.disconnectFromServer()).ok());
    QCOMPARE(client.state(), FtpState::Disconnected);
}

void TestSftp::wrongPassword()
{
    CurlFtpClient client(options());
    int asked = 0;
    acceptKeys(client, &asked);
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings();
    s.password = QStringLiteral("wrong-password");
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    QCOMPARE(r.errorCode, int(FtpLoginFailed));
    // 530 is FTP's not-logged-in code. The client is expected to record it for a failed SFTP login
    // as well.
    QVERIFY(rec.replyCodes.contains(530)); // the window's login message follows from this
    QCOMPARE(client.state(), FtpState::Disconnected);
}

void TestSftp::serverKilledDuringUpload()
{
    QString error;
    const SavedCalendar cal =
        makeSavedCalendar(m_work.filePath(QStringLiteral("cal-killed")), 64 * 1024 * 1024, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString folder = m_home + QStringLiteral("/killed");
    QDir().mkpath(folder);
    openFolderTo(folder, m_user.name());
    Sshd server;
    // This second server reuses m_sshd's host key, so the client does not meet a changed key for
    // 127.0.0.1.
    QVERIFY2(server.start(m_work.path(), m_user.name(), &error, m_sshd.hostKey()), qPrintable(error));

    CurlFtpClient client(options());
    int asked = 0;
    acceptKeys(client, &asked);
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(server.port());
    s.initialFolder = folder;
    QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
    bool killed = false;
    // The server is stopped once, in the middle of a file over 1 MiB. The flag keeps later
    // progress signals from stopping it again.
    connect(&client, &FtpClient::progressChanged, this, [&](qint64 pos, qint64 total) {
        if (!killed && total > 1024 * 1024 && pos > 0 && pos < total) {
            killed = true;
            server.stop();
        }
    });
    const UploadReport r = uploadRequiredFiles(client, cal.requiredFiles, cal.folder, folder, [](auto&) {});
    QVERIFY2(killed, "the upload ended before the server could be stopped");
    QVERIFY(r.failed > 0);
    QCOMPARE(client.state(), FtpState::Disconnected);
    // The interrupted file must not appear under its final name.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/backdrop.jpg")));

    Sshd again;
    // A fresh server on a new port. The client, now Disconnected, reconnects with only the port
    // changed and finishes the whole upload.
    QVERIFY2(again.start(m_work.path(), m_user.name(), &error, m_sshd.hostKey()), qPrintable(error));
    s.port = again.port();
    QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
    QCOMPARE(uploadRequiredFiles(client, cal.requiredFiles, cal.folder, folder, [](auto&) {}).failed, 0);
    for (const QString& entry : cal.requiredFiles)
        QVERIFY2(fileBytes(folder + u'/' + entry) == fileBytes(cal.folder + entry), qPrintable(entry));
}

void TestSftp::cutWhileSendingLeavesEveryFile_data()
{
    // Files go out as pic.jpg (200 kB), cal.html (300 kB), cal.xml (700 kB); the connection is
    // cut after cutAfter bytes.
    QTest::addColumn<qint64>("cutAfter");
    QTest::newRow("in the 2nd file") << qint64(350000);
    QTest::newRow("in the 3rd file") << qint64(600000);
}

void TestSftp::cutWhileSendingLeavesEveryFile()
{
    // With the sizes from writeCutSite, 350000 bytes end inside cal.html (200000 from pic.jpg plus
    // 150000). 600000 bytes end inside cal.xml (500000 plus 100000).
    QFETCH(qint64, cutAfter);
    const QString folder = serverFolder(QStringLiteral("cut") + QString::number(cutAfter));
    const QString local = m_work.filePath(QStringLiteral("cutsite"));
    const QStringList required = cutSite();
    // A snapshot maps each file name in the server folder to its bytes. Comparing snapshots shows
    // whether anything on the server changed.
    const auto site = [&] {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files.insert(name, fileBytes(folder + u'/' + name));
        return files;
    };
    QVERIFY(writeCutSite(local, 1));
    FtpConnectionSettings s = settings();
    s.initialFolder = folder;
    {
        CurlFtpClient client(options());
        int asked = 0;
        acceptKeys(client, &asked);
        QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
        // The first upload goes straight to the server, so the folder holds a complete site with
        // seed 1 before the cut is tried.
        QCOMPARE(uploadRequiredFiles(client, required, local, folder, [](auto&) {}).failed, 0);
    }
    const QMap<QString, QByteArray> before = site();
    QCOMPARE(before.size(), 3);

    QVERIFY(writeCutSite(local, 7));
    CuttingRelay relay;
    // The relay forwards to the shared server and cuts after cutAfter bytes. Unlike in
    // cutOnceIsSentAgain, no limit on cuts is passed, and the check below allows more than one
    // cut.
    QVERIFY(relay.start(m_sshd.port(), cutAfter));
    CurlFtpClient client(options());
    int asked = 0;
    acceptKeys(client, &asked);
    s.port = relay.port();
    QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
    QStringList log;
    const UploadReport r =
        uploadRequiredFiles(client, required, local, folder, [&log](const UploadLogLine& l) { log << l.text; });
    QVERIFY2(r.failed > 0 && relay.cuts() >= 1, qPrintable(log.join(u'\n')));
    // No file counts as sent, and the server folder is byte for byte what it was. A cut leaves the
    // whole site untouched rather than half replaced.
    QCOMPARE(r.sent, 0);
    QCOMPARE(site(), before);
    QCOMPARE(log.last(), QStringLiteral("The upload did not complete; every file on the server was left as it was."));

    // Without the relay, the same site with seed 7 goes out completely, and no temporary name is
    // left behind.
    s.port = m_sshd.port();
    CurlFtpClient direct(options());
    acceptKeys(direct, &asked);
    QVERIFY(direct.waitForDone(direct.connectToServer(s)).ok());
    QCOMPARE(uploadRequiredFiles(direct, required, local, folder, [](auto&) {}).summary(),
             QStringLiteral("Sent 3 files, 0 unchanged"));
    QVERIFY(holdsCutSite(folder, local));
}

void TestSftp::cutOnceIsSentAgain()
{
    const QString folder = serverFolder(QStringLiteral("cutonce"));
    const QString local = m_work.filePath(QStringLiteral("cutonce"));
    QVERIFY(writeCutSite(local, 1));
    // The first connection is cut in cal.html; the next one is let through.
    CuttingRelay relay;
    // The third argument limits the relay to one cut, so the retry after the first drop gets
    // through.
    QVERIFY(relay.start(m_sshd.port(), 350000, 1));
    CurlFtpClient client(options());
    int asked = 0;
    acceptKeys(client, &asked);
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(relay.port());
    s.initialFolder = folder;
    QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
    QStringList log;
    const UploadReport r =
        uploadRequiredFiles(client, cutSite(), local, folder, [&log](const UploadLogLine& l) { log << l.text; });
    QVERIFY2(r.failed == 0, qPrintable(log.join(u'\n') + u'\n' + rec.dump()));
    QCOMPARE(relay.cuts(), 1);
    // Exactly one retry is logged, and it names cal.html, the file in which the 350000th byte
    // falls.
    QCOMPARE(rec.log.filter(QStringLiteral("The connection dropped; sending cal.html once more.")).size(), 1);
    QCOMPARE(r.summary(), QStringLiteral("Sent 3 files, 0 unchanged"));
    QVERIFY(holdsCutSite(folder, local));
}

void TestSftp::fullDiskIsNotRetried()
{
    // A server refusal that libcurl reports like a cut (a failed SFTP write): a folder on a
    // small file system of its own.
    const QString folder = serverFolder(QStringLiteral("small"));
    // A 256 kB tmpfs is mounted over the folder, so a 700000-byte upload cannot fit in it. The
    // mount needs root, like the rest of the test.
    if (QProcess::execute(QStringLiteral("/bin/mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=256k"), QStringLiteral("tmpfs"), folder}) != 0)
        QSKIP("a small tmpfs could not be mounted here");
    // The guard unmounts when the test leaves this scope, including when a check fails.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("/bin/umount"), {folder}); });
    const QString live = folder + QStringLiteral("/cal.xml");
    // The existing cal.xml is written into the tmpfs before ownership is handed over, and the
    // failed upload must leave it unchanged.
    QVERIFY(writePatternFile(live, 1000, 5));
    const QByteArray before = fileBytes(live);
    openFolderTo(folder, m_user.name()); // the new file system's root is root's
    const QString local = m_work.filePath(QStringLiteral("big"));
    QVERIFY(writePatternFile(local + QStringLiteral("/cal.xml"), 700000, 4));
    CurlFtpClient client(options());
    int asked = 0;
    acceptKeys(client, &asked);
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings();
    s.initialFolder = folder;
    QVERIFY(client.waitForDone(client.connectToServer(s)).ok());
    QStringList log;
    const UploadReport r = uploadRequiredFiles(client, {QStringLiteral("cal.xml")}, local, folder,
                                               [&log](const UploadLogLine& l) { log << l.text; });
    QCOMPARE(r.failed, 1);
    // A full disk must not be taken for a dropped connection. Otherwise the client would retry a
    // write that can never succeed.
    QVERIFY2(!rec.logContains(QStringLiteral("connection dropped")), qPrintable(rec.dump()));
    QVERIFY2(log.filter(QStringLiteral("FAILED: cal.xml: The server reported an error.")).size() == 1,
             qPrintable(log.join(u'\n')));
    QCOMPARE(fileBytes(live), before);
}

void TestSftp::changedHostKeyIsRefused()
{
    // Known after the first test; the same address now answers with another key.
    const int port = m_sshd.port();
    m_sshd.stop();
    QString error;
    // The server restarts on the same port with an empty key argument, unlike the calls that pass
    // m_sshd.hostKey(). The test expects this to give the server a different key.
    QVERIFY2(m_sshd.start(m_work.path(), m_user.name(), &error, QString(), port), qPrintable(error));
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    int asked = 0;
    acceptKeys(client, &asked);
    QList<FtpHostKeyInfo> changed;
    connect(&client, &FtpClient::hostKeyChanged, this, [&](const FtpHostKeyInfo& info) { changed << info; });
    const FtpResult r = client.waitForDone(client.connectToServer(settings()));
    QCOMPARE(r.errorCode, int(FtpHostKeyChanged));
    QCOMPARE(asked, 0); // refused, never put to the user
    QCOMPARE(changed.size(), 1);
    // The reported fingerprint is that of the restarted server, which is not the key stored in
    // known_hosts.
    QCOMPARE(changed.at(0).sha256Fingerprint, m_sshd.fingerprint());
    QVERIFY(rec.logContains(QStringLiteral("WARNING: the host key of 127.0.0.1 has changed")));
    QVERIFY(!rec.logContains(QStringLiteral("Authentication complete")));
}

QTEST_GUILESS_MAIN(TestSftp)
#include "tst_sftp.moc"
