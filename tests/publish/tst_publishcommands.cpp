// datelark-cli's profiles and upload commands, run as a user runs them, against pyftpdlib on
// 127.0.0.1 and a settings folder of the test's own.
#include "hosttrust.h"
#include "settingsstore.h"
#include "testservers.h"

#include <QProcessEnvironment>
#include <QtTest>

using namespace datelark;
using namespace datelark::test;

class TestCli : public QObject {
    Q_OBJECT

private:
    struct Result {
        int code = -1;
        QString out;
        QString err;
    };
    Result cli(const QStringList& args, const QByteArray& input = QByteArray()) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_work.filePath(QStringLiteral("xdg")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(DATELARK_APP_DIR "/datelark-cli"), args);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(120000);
        return Result{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                      QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    QString storeText() const
    {
        return QString::fromUtf8(fileBytes(m_work.filePath(QStringLiteral("xdg/Quillmoor Software/Datelark.ini"))));
    }
    QStringList addProfile(const QString& name, int port, const QString& extra = QString()) const
    {
        QStringList a{QStringLiteral("profiles"),
                      QStringLiteral("add"),
                      name,
                      QStringLiteral("--host"),
                      QStringLiteral("127.0.0.1"),
                      QStringLiteral("--port"),
                      QString::number(port),
                      QStringLiteral("--user"),
                      m_user,
                      QStringLiteral("--password-stdin")};
        if (!extra.isEmpty())
            a << extra.split(u' ');
        return a;
    }

    QTemporaryDir m_work;
    TestCertificates m_certs;
    QString m_root;
    QString m_user = QStringLiteral("cliuser");
    QByteArray m_password = "cli-Pa55word";
    PyFtpServer m_ftp;
    PyFtpServer m_ftps;

private Q_SLOTS:
    void initTestCase();
    void profilesAddListRemove();
    void uploadSendsTheFileSet();
    void uploadSendsTheFeedWhenChosen();
    void uploadFailuresExitNonZero();
    void uploadRefusesAMissingPicture();
    void uploadAsksToTrustCertificate();
};

void TestCli::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(DATELARK_APP_DIR "/datelark-cli")).isExecutable());
    QString error;
    QVERIFY2(m_certs.make(m_work.filePath(QStringLiteral("certs")), &error), qPrintable(error));
    m_root = m_work.filePath(QStringLiteral("root"));
    QDir().mkpath(m_root + QStringLiteral("/www"));
    QVERIFY2(m_ftp.start(PyFtpServer::Plain, m_root, m_user, QString::fromLatin1(m_password), {}, &error),
             qPrintable(error));
    QVERIFY2(m_ftps.start(PyFtpServer::Explicit, m_root, m_user, QString::fromLatin1(m_password),
                          m_certs.selfSignedBoth, &error),
             qPrintable(error));
}

void TestCli::profilesAddListRemove()
{
    Result r = cli(addProfile(QStringLiteral("Home Site"), 21, QStringLiteral("--remote-dir /www")), m_password + '\n');
    QCOMPARE(r.code, 0);
    r = cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("a/b\\c"), QStringLiteral("--host"),
             QStringLiteral("sftp.example.com"), QStringLiteral("--protocol"), QStringLiteral("sftp"),
             QStringLiteral("--active")});
    QCOMPARE(r.code, 0);
    r = cli({QStringLiteral("profiles"), QStringLiteral("list")});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("a/b\\c\tSFTP\tsftp.example.com:22\t\t\tactive\tno password saved"));
    QCOMPARE(lines.at(1), QStringLiteral("Home Site\tFTP\t127.0.0.1:21\tcliuser\t/www\tpassive\tpassword saved"));
    QVERIFY(!storeText().contains(QString::fromLatin1(m_password)));

    r = cli(addProfile(QStringLiteral("Home Site"), 21), m_password + '\n');
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("A site with that name already exists, please choose another one.")));
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("x")}).code, 2); // no --host
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("x"), QStringLiteral("--host"),
                  QStringLiteral("h"), QStringLiteral("--protocol"), QStringLiteral("gopher")})
                 .code,
             2);

    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("remove"), QStringLiteral("a/b\\c")}).code, 0);
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("remove"), QStringLiteral("a/b\\c")}).code, 1);
    r = cli({QStringLiteral("profiles"), QStringLiteral("list")});
    QCOMPARE(r.out.split(u'\n', Qt::SkipEmptyParts).size(), 1);
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("remove"), QStringLiteral("Home Site")}).code, 0);
}

void TestCli::uploadSendsTheFileSet()
{
    const QString calendar = m_work.filePath(QStringLiteral("site/party.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QCOMPARE(
        cli(addProfile(QStringLiteral("Local"), m_ftp.port(), QStringLiteral("--remote-dir www")), m_password + '\n')
            .code,
        0);
    const Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Local")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    QVERIFY(r.out.contains(QStringLiteral("PASS ****")));
    QVERIFY(!r.out.contains(QString::fromLatin1(m_password)) && !r.err.contains(QString::fromLatin1(m_password)));
    QVERIFY(r.out.contains(QStringLiteral("UPLOADING: ")));
    QVERIFY(r.out.trimmed().endsWith(QStringLiteral("Done.")));
    for (const QString& name : {QStringLiteral("party.xml"), QStringLiteral("party.html"), QStringLiteral("party.swf"),
                                QStringLiteral("swfobject.js")}) {
        QVERIFY2(QFileInfo::exists(m_work.filePath(QStringLiteral("site/") + name)), qPrintable(name));
        QCOMPARE(fileBytes(m_root + QStringLiteral("/www/") + name),
                 fileBytes(m_work.filePath(QStringLiteral("site/") + name)));
    }
}

void TestCli::uploadSendsTheFeedWhenChosen()
{
    const QString calendar = m_work.filePath(QStringLiteral("feedsite/club.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QCOMPARE(cli({QStringLiteral("add"), calendar, QStringLiteral("--date"), QStringLiteral("5/3/2027"),
                  QStringLiteral("--text"), QStringLiteral("Regatta")})
                 .code,
             0);
    QCOMPARE(
        cli(addProfile(QStringLiteral("Feed"), m_ftp.port(), QStringLiteral("--remote-dir www")), m_password + '\n')
            .code,
        0);
    SettingsStore store(m_work.filePath(QStringLiteral("xdg/Quillmoor Software/Datelark.ini")));
    const QStringList key =
        SettingsStore::path(QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain"));
    QVERIFY(store.writeString(key, QStringLiteral("PublishICalendarFeed"), QStringLiteral("1")));
    const Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Feed")});
    QVERIFY(store.writeString(key, QStringLiteral("PublishICalendarFeed"), QStringLiteral("0")));
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    const QByteArray feed = fileBytes(m_root + QStringLiteral("/www/club.ics"));
    QVERIFY2(feed.contains("SUMMARY:Regatta\r\n"), qPrintable(r.out + r.err));
    QCOMPARE(feed, fileBytes(m_work.filePath(QStringLiteral("feedsite/club.ics"))));
    QVERIFY(fileBytes(m_root + QStringLiteral("/www/club.html")).contains("&ics=club.ics"));
}

void TestCli::uploadRefusesAMissingPicture()
{
    const QString calendar = m_work.filePath(QStringLiteral("gone/party.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    const QString picture = m_work.filePath(QStringLiteral("gone/sky.jpg"));
    QFile(picture).open(QIODevice::WriteOnly);
    QCOMPARE(cli({QStringLiteral("set"), calendar, QStringLiteral("bkimage=") + picture}).code, 0);
    QVERIFY(QFile::remove(picture));
    QCOMPARE(
        cli(addProfile(QStringLiteral("Media"), m_ftp.port(), QStringLiteral("--remote-dir gone")), m_password + '\n')
            .code,
        0);
    QDir().mkpath(m_root + QStringLiteral("/gone"));
    const Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Media")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("\"sky.jpg\" is not in the folder")), qPrintable(r.err));
    QVERIFY(!r.out.contains(QStringLiteral("UPLOADING")));
    QVERIFY(QDir(m_root + QStringLiteral("/gone")).isEmpty());
}

void TestCli::uploadFailuresExitNonZero()
{
    const QString calendar = m_work.filePath(QStringLiteral("fail/cal.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QCOMPARE(cli(addProfile(QStringLiteral("Bad Password"), m_ftp.port()), "wrong\n").code, 0);
    Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Bad Password")});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("Login Error: The Username and/or Password supplied are incorrect.")));

    QCOMPARE(cli(addProfile(QStringLiteral("Good"), m_ftp.port()), m_password + '\n').code, 0);
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Good"),
             QStringLiteral("--remote-dir"), QStringLiteral("/missing")});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("/missing")));
    QCOMPARE(cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Nobody")}).code, 1);

    // One file cannot be put in place (a folder holds its name): the others still arrive.
    QDir().mkpath(m_root + QStringLiteral("/failing/cal.html"));
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Good"),
             QStringLiteral("--remote-dir"), QStringLiteral("/failing")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains(QStringLiteral("Done with errors: 1 of 4 files failed.")), qPrintable(r.out));
    QVERIFY(r.err.contains(QStringLiteral("FAILED: cal.html")));
    QCOMPARE(fileBytes(m_root + QStringLiteral("/failing/cal.xml")),
             fileBytes(m_work.filePath(QStringLiteral("fail/cal.xml"))));
}

void TestCli::uploadAsksToTrustCertificate()
{
    const QString calendar = m_work.filePath(QStringLiteral("tls/cal.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QCOMPARE(cli(addProfile(QStringLiteral("TLS"), m_ftps.port(), QStringLiteral("--protocol ftps")), m_password + '\n')
                 .code,
             0);
    Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("TLS")});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("could not be verified")));
    QVERIFY(!r.out.contains(QStringLiteral("USER ")));
    const qsizetype at = r.err.indexOf(QStringLiteral("--trust-fingerprint "));
    QVERIFY(at > 0);
    const QString fingerprint = r.err.mid(at + 20).section(u'\n', 0, 0).trimmed();
    QCOMPARE(fingerprint.size(), 95);

    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("TLS"),
             QStringLiteral("--trust-fingerprint"), fingerprint.toLower().remove(u':')});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // Remembered: no flag needed any more.
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("TLS")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_publishcommands.moc"
