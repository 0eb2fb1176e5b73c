// The libcurl FTP client against vsftpd on 127.0.0.1: "FTP + SSL + Data" (explicit TLS on
// control and data, with TLS session reuse demanded on data connections) and "FTP + SSL
// Implicit". vsftpd logs in system users: the test makes a throw-away one (needs root).
#include "publish/curlftpclient.h"
#include "publish/uploadrules.h"

#include "clientrecorder.h"
#include "testservers.h"

#include <QtTest>

#include <unistd.h>

using namespace datelark;
using namespace datelark::test;

class TestFtps : public QObject {
    Q_OBJECT

private:
    // Only FtpSslImplicit is sent to m_implicit; every other protocol value, FtpSslData included,
    // goes to m_explicit. The login is the throw-away system user's, so settings() works only
    // after initTestCase has created that user and started both servers.
    FtpConnectionSettings settings(FtpProtocol protocol) const
    {
        const int port = protocol == FtpProtocol::FtpSslImplicit ? m_implicit.port() : m_explicit.port();
        return loopbackConnection(port, protocol, m_user.name(), m_user.password(), 15);
    }
    // storePath points into the temporary folder, so the client's store never touches a real
    // settings file. With withCa false no caFile is set, so the client does not know the test
    // authority that signed both servers' certificate; unknownAuthorityIsRefused relies on this.
    CurlFtpClientOptions options(bool withCa = true) const
    {
        CurlFtpClientOptions o;
        o.storePath = m_work.filePath(QStringLiteral("config/Datelark.ini"));
        if (withCa)
            o.caFile = m_certs.caCert;
        return o;
    }

    QTemporaryDir m_work;
    TestCertificates m_certs;
    // The system user's home and the folder the client lands in after login; connectListAndUpload
    // compares remotePath() against it.
    QString m_home;
    SystemUser m_user;
    Vsftpd m_explicit;
    Vsftpd m_implicit;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void connectListAndUpload_data();
    void connectListAndUpload();
    void wrongPassword();
    void activeModeWithDataTlsFallsBackToPassive();
    void unknownAuthorityIsRefused();
};

void TestFtps::initTestCase()
{
    QVERIFY(m_work.isValid());
    // The root check comes before anything is created, so a skipped run leaves no system user or
    // vsftpd process behind.
    if (::geteuid() != 0)
        QSKIP("vsftpd logs in system users only: the test needs root to make one");
    QString error;
    const QString missing = missingProgram(QStringLiteral("/usr/sbin/vsftpd"), QStringLiteral("vsftpd"));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QVERIFY2(m_certs.make(m_work.filePath(QStringLiteral("certs")), &error), qPrintable(error));
    m_home = m_work.filePath(QStringLiteral("home"));
    QVERIFY(writePatternFile(m_home + QStringLiteral("/www/index.txt"), 3));
    // The user and the www/index.txt under its home are made before either server starts, because
    // both starts take the user's name.
    QVERIFY2(m_user.create(QStringLiteral("dltest-vsftpd"), m_home, &error), qPrintable(error));
    // Both servers share the issued certificate and key: ExplicitData upgrades with AUTH TLS and
    // protects data, and Implicit speaks TLS from the first byte.
    QVERIFY2(m_explicit.start(Vsftpd::ExplicitData, m_work.path(), m_certs.issuedCert, m_certs.issuedKey, m_user.name(),
                              &error),
             qPrintable(error));
    QVERIFY2(
        m_implicit.start(Vsftpd::Implicit, m_work.path(), m_certs.issuedCert, m_certs.issuedKey, m_user.name(), &error),
        qPrintable(error));
}

void TestFtps::cleanupTestCase()
{
    m_explicit.stop();
    m_implicit.stop();
    m_user.remove();
}

void TestFtps::connectListAndUpload_data()
{
    // The column holds an int, which QTest accepts without a metatype declaration for FtpProtocol;
    // the test casts it back with FtpProtocol(protocol).
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTP + SSL + Data") << int(FtpProtocol::FtpSslData);
    QTest::newRow("FTP + SSL Implicit") << int(FtpProtocol::FtpSslImplicit);
}

void TestFtps::connectListAndUpload()
{
    QFETCH(int, protocol);
    // The tag names both the local calendar folder (cal-explicit or cal-implicit) and the remote
    // subfolder of www, so the two rows never share files.
    const QString tag =
        protocol == int(FtpProtocol::FtpSslData) ? QStringLiteral("explicit") : QStringLiteral("implicit");
    QString error;
    const SavedCalendar cal =
        makeSavedCalendar(m_work.filePath(QStringLiteral("cal-") + tag), 6 * 1024 * 1024 + 5, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString folder = m_home + QStringLiteral("/www/") + tag;
    QDir().mkpath(folder);
    openFolderTo(folder, m_user.name());

    CurlFtpClient client(options());
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(FtpProtocol(protocol));
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    QVERIFY2(r.ok(), qPrintable(r.errorText + u'\n' + rec.dump()));
    // Connecting also lists the start folder; www must appear in that first listing with the flag
    // true, while index.txt is checked with false.
    QCOMPARE(client.remotePath(), m_home);
    QVERIFY2(rec.listed(QStringLiteral("www"), true), qPrintable(rec.dump()));
    // Explicit TLS shows up in the recorded commands as AUTH TLS followed by PROT P; implicit TLS
    // is encrypted from the start, so no AUTH TLS may be sent.
    if (protocol == int(FtpProtocol::FtpSslData)) {
        QVERIFY(rec.commands.contains(QStringLiteral("AUTH TLS")));
        QVERIFY(rec.commands.contains(QStringLiteral("PROT P")));
    } else {
        QVERIFY(!rec.commands.contains(QStringLiteral("AUTH TLS")));
    }
    QVERIFY(client.waitForDone(client.listFolder(QStringLiteral("www"))).ok());
    QCOMPARE(client.remotePath(), m_home + QStringLiteral("/www"));
    QVERIFY(rec.listed(QStringLiteral("index.txt"), false));
    QVERIFY(client.waitForDone(client.listFolder(tag)).ok());
    QCOMPARE(client.remotePath(), folder);
    QVERIFY(rec.lastList.isEmpty()); // an empty folder is no error

    // Twice over the same connection: the second round (every file sent again) needs the TLS
    // session reused.
    for (int round = 0; round < 2; ++round) {
        QStringList log;
        UploadOptions options;
        // In round 0 the remote folder is empty, and round 1 sets sendAll. Both rounds must
        // therefore report every required file as sent, and every remote copy must match its
        // source byte for byte.
        options.sendAll = round == 1;
        const UploadReport report = uploadRequiredFiles(
            client, cal.requiredFiles, cal.folder, client.remotePath(),
            [&log](const UploadLogLine& l) { log << l.text; }, {}, options);
        QCOMPARE(report.sent, int(cal.requiredFiles.size()));
        QVERIFY2(report.failed == 0, qPrintable(log.join(u'\n') + u'\n' + rec.dump()));
        for (const QString& entry : cal.requiredFiles)
            QVERIFY2(fileBytes(folder + u'/' + entry) == fileBytes(cal.folder + entry), qPrintable(entry));
    }
    QVERIFY(client.waitForDone(client.refresh()).ok());
    // refresh() relists the current folder, the tag folder, which must now hold exactly the
    // uploaded files.
    QCOMPARE(rec.lastList.size(), cal.requiredFiles.size());
    // Nothing the recorder captured, whether commands, replies or log lines, may contain the
    // password in clear.
    QVERIFY(!rec.dump().contains(m_user.password()));
    QVERIFY(client.waitForDone(client.disconnectFromServer()).ok());
    QCOMPARE(rec.disconnectedCount, 1);
}

void TestFtps::wrongPassword()
{
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(FtpProtocol::FtpSslData);
    s.password = QStringLiteral("not-the-password");
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    // The server answers the login with 530, which must become FtpLoginFailed. The client must end
    // Disconnected rather than stay half-connected.
    QCOMPARE(r.errorCode, int(FtpLoginFailed));
    QVERIFY2(rec.replyCodes.contains(530), qPrintable(rec.dump()));
    QCOMPARE(client.state(), FtpState::Disconnected);
}

void TestFtps::activeModeWithDataTlsFallsBackToPassive()
{
    CurlFtpClient client(options());
    ClientRecorder rec(client);
    FtpConnectionSettings s = settings(FtpProtocol::FtpSslData);
    s.passive = false;
    QElapsedTimer clock;
    clock.start();
    const FtpResult r = client.waitForDone(client.connectToServer(s));
    QVERIFY2(r.ok(), qPrintable(r.errorText + u'\n' + rec.dump()));
    QVERIFY(rec.logContains(QStringLiteral("using passive mode")));
    QVERIFY(rec.listed(QStringLiteral("www"), true));
    QVERIFY(clock.elapsed() < 10000);
}

void TestFtps::unknownAuthorityIsRefused()
{
    CurlFtpClient client(options(false));
    ClientRecorder rec(client);
    QStringList problems;
    // Every certificate prompt is answered with a refusal. One prompt is expected per protocol,
    // two in all, and the first must name the test authority as issuer.
    connect(&client, &FtpClient::certificateUnverified, this, [&](const FtpCertificateInfo& info) {
        problems << info.problem + QStringLiteral(" / issuer ") + info.issuer;
        client.answerCertificate(false);
    });
    for (FtpProtocol p : {FtpProtocol::FtpSslData, FtpProtocol::FtpSslImplicit}) {
        const FtpResult r = client.waitForDone(client.connectToServer(settings(p)));
        QCOMPARE(r.errorCode, int(FtpCertificateRejected));
    }
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems.at(0).contains(QStringLiteral("Datelark Test CA")), qPrintable(problems.at(0)));
    // No USER in the log means the client stopped before sending credentials over the unverified
    // connection.
    QVERIFY(!rec.logContains(QStringLiteral("USER")));
}

QTEST_GUILESS_MAIN(TestFtps)
#include "tst_ftps.moc"
