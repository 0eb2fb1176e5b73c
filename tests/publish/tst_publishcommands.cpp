// datelark-cli's profiles and upload commands, run as a user runs them, against pyftpdlib on
// 127.0.0.1 and a settings folder of the test's own.
#include "publish/hosttrust.h"
#include "util/settingsstore.h"

#include "httpservers.h"
#include "testservers.h"

#include <QProcessEnvironment>
#include <QtTest>

#include <unistd.h>

using namespace datelark;
using namespace datelark::test;

// Each slot runs the built datelark-cli as a child process with XDG_CONFIG_HOME inside m_work, so
// profiles, Datelark.ini and the key file live under xdg/ in the temporary folder. These settings
// persist from slot to slot, so each slot uses its own profile names and, where it matters,
// removes them again. The tests expect exit code 0 for success, 1 for a failed run and 2 for
// refused arguments.
class TestCli : public QObject {
    Q_OBJECT

private:
    struct Result {
        // Stays -1 when the child did not exit normally, which is distinct from every code the CLI
        // itself returns.
        int code = -1;
        QString out;
        QString err;
    };
    // Every call is a fresh process. input is written and the write channel closed, so
    // --password-stdin reads its line and then sees end of file, and commands that read nothing
    // still get no hanging stdin. The wait is at most 120000 ms. Output and error streams are
    // decoded as UTF-8 only after the child has finished.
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
    // The raw settings file as the CLI wrote it. It is used to prove that no password, secret or
    // refused profile name ever lands in it.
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

    // The calendar "web/party.xml" with its file set, written by the command line.
    QString webCalendar() const
    {
        // Only the first call runs "new"; later calls reuse the file, so the WebDAV and S3 tests
        // upload the same four files. The exit code of "new" is not checked here.
        const QString calendar = m_work.filePath(QStringLiteral("web/party.xml"));
        if (!QFileInfo::exists(calendar)) {
            QDir().mkpath(QFileInfo(calendar).absolutePath());
            cli({QStringLiteral("new"), calendar});
        }
        return calendar;
    }
    static QStringList fileSet()
    {
        // These are the files "new" writes next to a calendar named party.xml, and the files an
        // upload must deliver.
        return {QStringLiteral("party.xml"), QStringLiteral("party.html"), QStringLiteral("party.swf"),
                QStringLiteral("swfobject.js")};
    }

    QTemporaryDir m_work;
    TestCertificates m_certs;
    // The folder both pyftpdlib servers serve, so a file sent through either one appears here.
    QString m_root;
    QString m_user = QStringLiteral("cliuser");
    // Kept as bytes so it can be fed to stdin as m_password + '\n'; QString::fromLatin1 turns it
    // back into text for the servers and for the leak checks.
    QByteArray m_password = "cli-Pa55word";
    PyFtpServer m_ftp;
    PyFtpServer m_ftps;

private Q_SLOTS:
    void initTestCase();
    void profilesAddListRemove();
    void uploadSendsTheFileSet();
    void uploadSendsTheFeedWhenChosen();
    void uploadFailuresExitNonZero();
    void uploadSendsOnlyWhatChanged();
    void fullDiskLeavesTheSiteAndTheNextUploadCompletes();
    void uploadRefusesAMissingPicture();
    void uploadAsksToTrustCertificate();
    void lineBreaksAreRefused_data();
    void lineBreaksAreRefused();
    void ftpsEncryptsTheFiles_data();
    void ftpsEncryptsTheFiles();
    void unreadableSavedPasswordNamesTheKeyFile();
    void trustFingerprintNeedsASecureProfile();
    void missingProfileFolderStopsTheUpload();
    void webProfilesAreAddedAndShown();
    void webProfilesRefuseWhatTheyCannotUse_data();
    void webProfilesRefuseWhatTheyCannotUse();
    void uploadThroughWebDavProfile();
    void uploadThroughS3Profile();
};

void TestCli::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(DATELARK_APP_DIR "/datelark-cli")).isExecutable());
    QString error;
    QVERIFY2(m_certs.make(m_work.filePath(QStringLiteral("certs")), &error), qPrintable(error));
    m_root = m_work.filePath(QStringLiteral("root"));
    QDir().mkpath(m_root + QStringLiteral("/www"));
    // m_ftp speaks plain FTP and m_ftps explicit TLS with a self-signed certificate. Both use the
    // same user, password and root.
    QVERIFY2(m_ftp.start(PyFtpServer::Plain, m_root, m_user, QString::fromLatin1(m_password), {}, &error),
             qPrintable(error));
    QVERIFY2(m_ftps.start(PyFtpServer::Explicit, m_root, m_user, QString::fromLatin1(m_password),
                          m_certs.selfSignedBoth, &error),
             qPrintable(error));
}

void TestCli::profilesAddListRemove()
{
    // The first profile reads its password from stdin; the second, with no --user and no
    // --password-stdin, is saved with no password. Its name holds a slash and a backslash, which
    // must survive the round trip through the store.
    Result r = cli(addProfile(QStringLiteral("Home Site"), 21, QStringLiteral("--remote-dir /www")), m_password + '\n');
    QCOMPARE(r.code, 0);
    r = cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("a/b\\c"), QStringLiteral("--host"),
             QStringLiteral("sftp.example.com"), QStringLiteral("--protocol"), QStringLiteral("sftp"),
             QStringLiteral("--active")});
    QCOMPARE(r.code, 0);
    r = cli({QStringLiteral("profiles"), QStringLiteral("list")});
    QCOMPARE(r.code, 0);
    // Each line is tab-separated: name, type, host:port, user, remote folder, mode and password
    // state. An SFTP profile with no --port shows 22, and a missing user or folder leaves an empty
    // column. The profile added second is listed first, so the listing does not follow the order
    // of adding.
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("a/b\\c\tSFTP\tsftp.example.com:22\t\t\tactive\tno password saved"));
    QCOMPARE(lines.at(1), QStringLiteral("Home Site\tFTP\t127.0.0.1:21\tcliuser\t/www\tpassive\tpassword saved"));
    // The saved password must not appear in the settings file as plain text.
    QVERIFY(!storeText().contains(QString::fromLatin1(m_password)));

    // Adding a name that already exists is a run-time failure, code 1, and the first profile stays
    // as it was.
    r = cli(addProfile(QStringLiteral("Home Site"), 21), m_password + '\n');
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("A site with that name already exists, please choose another one.")));
    // A missing --host or an unknown --protocol is refused as an argument error, code 2.
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("x")}).code, 2); // no --host
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("x"), QStringLiteral("--host"),
                  QStringLiteral("h"), QStringLiteral("--protocol"), QStringLiteral("gopher")})
                 .code,
             2);

    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("remove"), QStringLiteral("a/b\\c")}).code, 0);
    // Removing a profile that is already gone fails with 1, and only Home Site is left in the
    // list.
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
    // The session is echoed on stdout with the password masked as "PASS ****"; neither stream may
    // carry the real password.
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
    // The test writes the feed option straight into the ini file the CLI reads, under the same key
    // path. It is switched back to 0 before any assertion, because a failing QVERIFY returns early
    // and would otherwise leave the feed on for later slots.
    SettingsStore store(m_work.filePath(QStringLiteral("xdg/Quillmoor Software/Datelark.ini")));
    const QStringList key =
        SettingsStore::path(QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain"));
    QVERIFY(store.writeString(key, QStringLiteral("PublishICalendarFeed"), QStringLiteral("1")));
    const Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Feed")});
    QVERIFY(store.writeString(key, QStringLiteral("PublishICalendarFeed"), QStringLiteral("0")));
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    const QByteArray feed = fileBytes(m_root + QStringLiteral("/www/club.ics"));
    // iCalendar lines end in CR LF, so the event text must appear as a complete SUMMARY line. The
    // uploaded feed must also equal the local club.ics.
    QVERIFY2(feed.contains("SUMMARY:Regatta\r\n"), qPrintable(r.out + r.err));
    QCOMPARE(feed, fileBytes(m_work.filePath(QStringLiteral("feedsite/club.ics"))));
    // The uploaded page must point at the feed through "&ics=club.ics".
    QVERIFY(fileBytes(m_root + QStringLiteral("/www/club.html")).contains("&ics=club.ics"));
}

void TestCli::uploadRefusesAMissingPicture()
{
    const QString calendar = m_work.filePath(QStringLiteral("gone/party.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    const QString picture = m_work.filePath(QStringLiteral("gone/sky.jpg"));
    // bkimage is set to a copy of a bundled background, and the copy is then deleted. The calendar
    // now refers to a picture that is no longer in its folder.
    QVERIFY(QFile::copy(QStringLiteral(DATELARK_APP_DIR "/backgrounds/sky.jpg"), picture));
    QCOMPARE(cli({QStringLiteral("set"), calendar, QStringLiteral("bkimage=") + picture}).code, 0);
    QVERIFY(QFile::remove(picture));
    QCOMPARE(
        cli(addProfile(QStringLiteral("Media"), m_ftp.port(), QStringLiteral("--remote-dir gone")), m_password + '\n')
            .code,
        0);
    // The remote folder exists, so the refusal can only come from the missing picture. It must
    // stay empty, because nothing is uploaded when a referenced file is absent.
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
    // The wrong password is accepted when the profile is added, so the login failure shows up only
    // at upload time, as code 1 with the login error text.
    QCOMPARE(cli(addProfile(QStringLiteral("Bad Password"), m_ftp.port()), "wrong\n").code, 0);
    Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Bad Password")});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("Login Error: The Username and/or Password supplied are incorrect.")));

    QCOMPARE(cli(addProfile(QStringLiteral("Good"), m_ftp.port()), m_password + '\n').code, 0);
    // --remote-dir on upload overrides the profile's folder for this run; a folder that does not
    // exist fails with 1 and is named in the error.
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Good"),
             QStringLiteral("--remote-dir"), QStringLiteral("/missing")});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("/missing")));
    // An unknown profile at upload time is a run-time failure, 1, not an argument error.
    QCOMPARE(cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Nobody")}).code, 1);

    // One file cannot be put in place (a folder holds its name): none goes live.
    QDir().mkpath(m_root + QStringLiteral("/failing/cal.html"));
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Good"),
             QStringLiteral("--remote-dir"), QStringLiteral("/failing")});
    // The folder named cal.html blocks just one file, yet all 4 of 4 are reported failed and none
    // goes live.
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains(QStringLiteral("Done with errors: 4 of 4 files failed.")), qPrintable(r.out));
    QVERIFY(r.err.contains(QStringLiteral("FAILED: cal.html")));
    QVERIFY(
        r.err.contains(QStringLiteral("The upload did not complete; every file on the server was left as it was.")));
    // The listing includes hidden entries, so a leftover temporary or dot-named file would show;
    // only the blocking cal.html folder may remain.
    QCOMPARE(
        QDir(m_root + QStringLiteral("/failing")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("cal.html")});
}

void TestCli::uploadSendsOnlyWhatChanged()
{
    const QString calendar = m_work.filePath(QStringLiteral("sync/fair.xml"));
    const QString local = QFileInfo(calendar).absolutePath() + u'/';
    const QString remote = m_root + QStringLiteral("/sync/");
    QDir().mkpath(local);
    QDir().mkpath(remote);
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QCOMPARE(
        cli(addProfile(QStringLiteral("Sync"), m_ftp.port(), QStringLiteral("--remote-dir /sync")), m_password + '\n')
            .code,
        0);
    const QStringList upload{QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Sync")};
    Result r = cli(upload);
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // The first run sends everything. Its number of UPLOADING lines, at least the four files of
    // the set, is the baseline for every later count.
    const int files = int(r.out.count(QStringLiteral("UPLOADING: ")));
    QVERIFY(files >= 4);
    QVERIFY2(r.out.contains(QStringLiteral("Sent %1 files, 0 unchanged").arg(files)), qPrintable(r.out));

    // Nothing changed: nothing is sent.
    r = cli(upload);
    QVERIFY2(r.code == 0 && r.out.contains(QStringLiteral("Sent 0 files, %1 unchanged").arg(files)),
             qPrintable(r.out + r.err));
    QVERIFY(!r.out.contains(QStringLiteral("UPLOADING: ")));

    // One event more: a dry run names the calendar file alone and sends nothing; then it goes.
    QCOMPARE(cli({QStringLiteral("add"), calendar, QStringLiteral("--date"), QStringLiteral("6/21/2027"),
                  QStringLiteral("--text"), QStringLiteral("Midsummer")})
                 .code,
             0);
    r = cli(upload + QStringList{QStringLiteral("--dry-run")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    QCOMPARE(r.out.count(QStringLiteral("WOULD SEND: ")), 1);
    // The dry run's single WOULD SEND line must end with fair.xml, and the server copy must still
    // lack the new event.
    QVERIFY(r.out.contains(QStringLiteral("fair.xml\n")));
    QVERIFY(!r.out.contains(QStringLiteral("UPLOADING: ")));
    QVERIFY(!fileBytes(remote + QStringLiteral("fair.xml")).contains("Midsummer"));
    r = cli(upload);
    // The count is singular ("1 file"), and files - 1 are reported unchanged.
    QVERIFY2(r.out.contains(QStringLiteral("Sent 1 file, %1 unchanged").arg(files - 1)), qPrintable(r.out + r.err));
    QCOMPARE(fileBytes(remote + QStringLiteral("fair.xml")), fileBytes(calendar));

    // By hand on the server: a file deleted, one cut short, one replaced by as many other bytes
    // at another time, and the temporary name of a cut upload.
    QVERIFY(QFile::remove(remote + QStringLiteral("fair.html")));
    QVERIFY(QFile::resize(remote + QStringLiteral("swfobject.js"), 10));
    {
        // The braces close both QFile objects, writing their data to disk, before the next upload
        // looks at the server.
        QFile swf(remote + QStringLiteral("fair.swf"));
        QVERIFY(swf.open(QIODevice::ReadWrite));
        // fair.swf is overwritten with the same number of 'x' bytes, so its size is unchanged. Its
        // modification time is set 7200 s (two hours) back, and the upload must still treat it as
        // changed.
        swf.write(QByteArray(int(swf.size()), 'x'));
        QVERIFY(swf.flush());
        QVERIFY(swf.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-7200), QFileDevice::FileModificationTime));
        // Four bytes under the hidden temporary name stand in for an upload that was cut off.
        QFile part(remote + QStringLiteral(".fair.xml.part"));
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write("<cal");
    }
    r = cli(upload);
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // Exactly three files are resent: the deleted fair.html, the shortened swfobject.js and the
    // rewritten fair.swf. The temporary .part file is removed and reported.
    QCOMPARE(r.out.count(QStringLiteral("UPLOADING: ")), 3);
    QVERIFY2(r.out.contains(QStringLiteral("Sent 3 files, %1 unchanged").arg(files - 3)), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("REMOVED: .fair.xml.part")));
    QVERIFY(!QFileInfo::exists(remote + QStringLiteral(".fair.xml.part")));
    for (const QString& name :
         {QStringLiteral("fair.html"), QStringLiteral("swfobject.js"), QStringLiteral("fair.swf")})
        QCOMPARE(fileBytes(remote + name), fileBytes(local + name));

    // --all resends every file, even when nothing has changed.
    r = cli(upload + QStringList{QStringLiteral("--all")});
    QVERIFY2(r.out.contains(QStringLiteral("Sent %1 files, 0 unchanged").arg(files)), qPrintable(r.out + r.err));
}

void TestCli::fullDiskLeavesTheSiteAndTheNextUploadCompletes()
{
    const QString calendar = m_work.filePath(QStringLiteral("full/cal.xml"));
    const QString remote = m_root + QStringLiteral("/full/");
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QDir().mkpath(remote);
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QString error;
    PyFtpServer full;
    // A second server on the same root, started with extra arguments 0, 0 and the reply "452
    // Insufficient storage space."; the Full profile's upload must fail with the no-room message.
    QVERIFY2(full.start(PyFtpServer::Plain, m_root, m_user, QString::fromLatin1(m_password), {}, &error, 0, 0,
                        QStringLiteral("452 Insufficient storage space.")),
             qPrintable(error));
    // Roomy and Full reach the same /full folder through different servers, because both servers
    // serve m_root.
    QCOMPARE(
        cli(addProfile(QStringLiteral("Roomy"), m_ftp.port(), QStringLiteral("--remote-dir /full")), m_password + '\n')
            .code,
        0);
    QCOMPARE(
        cli(addProfile(QStringLiteral("Full"), full.port(), QStringLiteral("--remote-dir /full")), m_password + '\n')
            .code,
        0);
    Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Roomy")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // Maps each visible file name to its bytes. QDir::Files without QDir::Hidden skips dot files,
    // so a leftover .cal.xml.part does not count as part of the live site.
    const auto site = [&] {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(remote).entryList(QDir::Files))
            files.insert(name, fileBytes(remote + name));
        return files;
    };
    const QMap<QString, QByteArray> before = site();
    QVERIFY(before.contains(QStringLiteral("cal.xml")));

    QCOMPARE(cli({QStringLiteral("add"), calendar, QStringLiteral("--date"), QStringLiteral("6/21/2027"),
                  QStringLiteral("--text"), QStringLiteral("Midsummer")})
                 .code,
             0);
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Full")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("FAILED: cal.xml: The server has no room for the file")), qPrintable(r.err));
    // After the failed upload the live files, names and bytes alike, are exactly what the last
    // good upload left.
    QCOMPARE(site(), before);

    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Roomy")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // The next good upload removes the .part left by the failed run and sends only cal.xml, the
    // one file that changed.
    QVERIFY(r.out.contains(QStringLiteral("REMOVED: .cal.xml.part")));
    QVERIFY(r.out.contains(QStringLiteral("Sent 1 file, ")));
    QCOMPARE(fileBytes(remote + QStringLiteral("cal.xml")), fileBytes(calendar));
    // Hidden files are included here, so no .part file of any name may remain.
    QCOMPARE(QDir(remote).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestCli::uploadAsksToTrustCertificate()
{
    const QString calendar = m_work.filePath(QStringLiteral("tls/cal.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    // The test server encrypts the control connection only.
    QCOMPARE(cli(addProfile(QStringLiteral("TLS"), m_ftps.port(), QStringLiteral("--protocol ftps-control-only")),
                 m_password + '\n')
                 .code,
             0);
    // The self-signed certificate cannot be verified. The upload fails with 1 before any USER line
    // is sent, and the error offers a --trust-fingerprint command.
    Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("TLS")});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("could not be verified")));
    QVERIFY(!r.out.contains(QStringLiteral("USER ")));
    const qsizetype at = r.err.indexOf(QStringLiteral("--trust-fingerprint "));
    QVERIFY(at > 0);
    // 20 is the length of "--trust-fingerprint " including its trailing space. The fingerprint
    // runs from there to the end of that line.
    const QString fingerprint = r.err.mid(at + 20).section(u'\n', 0, 0).trimmed();
    QCOMPARE(fingerprint.size(), 95);

    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("TLS"),
             QStringLiteral("--trust-fingerprint"), fingerprint.toLower().remove(u':')});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // Remembered: no flag needed any more.
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("TLS")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
}

void TestCli::lineBreaksAreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    // Each row appends CR LF and a DELE of keep.txt to one value. If the line break reached the
    // server, that DELE would arrive as a separate FTP command.
    const QString dele = QStringLiteral("\r\nDELE keep.txt");
    const auto add = [this](const QString& name, const QStringList& extra) {
        return QStringList{QStringLiteral("profiles"), QStringLiteral("add"), name,
                           QStringLiteral("--password-stdin")} +
               extra;
    };
    const QString host = QStringLiteral("127.0.0.1");
    const QString port = QString::number(m_ftp.port());
    // The user value carries a whole PASS line as well as the DELE.
    QTest::newRow("--user") << add(QStringLiteral("Injected"),
                                   {QStringLiteral("--host"), host, QStringLiteral("--port"), port,
                                    QStringLiteral("--user"),
                                    m_user + QStringLiteral("\r\nPASS ") + QString::fromLatin1(m_password) + dele})
                            << m_password + '\n';
    QTest::newRow("--host") << add(QStringLiteral("Injected"),
                                   {QStringLiteral("--host"), host + dele, QStringLiteral("--user"), m_user})
                            << m_password + '\n';
    QTest::newRow("--remote-dir") << add(QStringLiteral("Injected"),
                                         {QStringLiteral("--host"), host, QStringLiteral("--port"), port,
                                          QStringLiteral("--user"), m_user, QStringLiteral("--remote-dir"),
                                          QStringLiteral("www") + dele})
                                  << m_password + '\n';
    // The explicit length of 15 (NUL, 13 characters of "DELE keep.txt", newline) keeps the NUL and
    // the text after it in the stdin bytes.
    QTest::newRow("password with NUL") << add(QStringLiteral("Injected"),
                                              {QStringLiteral("--host"), host, QStringLiteral("--port"), port,
                                               QStringLiteral("--user"), m_user})
                                       << m_password + QByteArray("\0DELE keep.txt\n", 15);
    // CALENDAR is a placeholder that the test function replaces with the real path. This row uses
    // the Clean profile made by the first row that runs.
    QTest::newRow("upload --remote-dir") << QStringList{QStringLiteral("upload"),       QStringLiteral("CALENDAR"),
                                                        QStringLiteral("--profile"),    QStringLiteral("Clean"),
                                                        QStringLiteral("--remote-dir"), QStringLiteral("www") + dele}
                                         << QByteArray();
}

void TestCli::lineBreaksAreRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    const QString calendar = m_work.filePath(QStringLiteral("inject/cal.xml"));
    // Only the first row to run creates the calendar and the Clean profile; later rows find them
    // already there.
    if (!QFileInfo::exists(calendar)) {
        QDir().mkpath(QFileInfo(calendar).absolutePath());
        QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
        QCOMPARE(cli(addProfile(QStringLiteral("Clean"), m_ftp.port()), m_password + '\n').code, 0);
    }
    args.replaceInStrings(QStringLiteral("CALENDAR"), calendar);
    const QString keep = m_root + QStringLiteral("/www/keep.txt");
    // keep.txt is written afresh for every row, so each row checks on its own that the file
    // survives.
    QVERIFY(writePatternFile(keep, 40, 5));
    Result r = cli(args, input);
    // The value is refused as an argument error, 2, before any connection is made, since no
    // "Connecting" line appears.
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(QStringLiteral("holds a line break or NUL character")), qPrintable(r.err));
    QVERIFY(!r.out.contains(QStringLiteral("Connecting")));
    // Nothing was stored that a later upload could send.
    QVERIFY(!cli({QStringLiteral("profiles"), QStringLiteral("list")}).out.contains(QStringLiteral("Injected")));
    // The Injected profile was never stored, so an upload through it fails with 1 and keep.txt is
    // still there.
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Injected")});
    QCOMPARE(r.code, 1);
    QVERIFY(QFileInfo::exists(keep));
}

void TestCli::ftpsEncryptsTheFiles_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<bool>("arrives");
    // Both "ftps" and the earlier name "ftps-data" must be listed as FTP + SSL + Data and deliver
    // the files. Control-only TLS is listed as FTP + SSL and must fail against this server.
    QTest::newRow("ftps") << "ftps"
                          << "FTP + SSL + Data" << true;
    QTest::newRow("ftps-data (earlier name)") << "ftps-data"
                                              << "FTP + SSL + Data" << true;
    QTest::newRow("ftps-control-only") << "ftps-control-only"
                                       << "FTP + SSL" << false;
}

void TestCli::ftpsEncryptsTheFiles()
{
    QFETCH(QString, protocol);
    QFETCH(QString, listed);
    QFETCH(bool, arrives);
    if (::geteuid() != 0)
        QSKIP("vsftpd logs in system users only: the test needs root to make one");
    const QString missing = missingProgram(QStringLiteral("/usr/sbin/vsftpd"), QStringLiteral("vsftpd"));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // A server that refuses data in clear ("522"), as careful hosts configure it.
    QString error;
    // Each row has its own home, vsftpd work folder and calendar folder. The system user is
    // created and removed per row under the same name.
    const QString home = m_work.filePath(QStringLiteral("vsftpd-") + protocol);
    const QString folder = home + QStringLiteral("/www");
    QDir().mkpath(folder);
    SystemUser user;
    QVERIFY2(user.create(QStringLiteral("dltest-cliftps"), home, &error), qPrintable(error));
    openFolderTo(folder, user.name());
    Vsftpd server;
    QVERIFY2(server.start(Vsftpd::ExplicitData, m_work.filePath(QStringLiteral("vsftpd-work-") + protocol),
                          m_certs.issuedCert, m_certs.issuedKey, user.name(), &error),
             qPrintable(error));

    const QString calendar = m_work.filePath(QStringLiteral("secure-") + protocol + QStringLiteral("/cal.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    const QString name = QStringLiteral("Secure ") + protocol;
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("add"), name, QStringLiteral("--host"),
                  QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(server.port()),
                  QStringLiteral("--user"), user.name(), QStringLiteral("--password-stdin"),
                  QStringLiteral("--protocol"), protocol, QStringLiteral("--remote-dir"), folder},
                 user.password().toUtf8() + '\n')
                 .code,
             0);
    // The line starting with the profile name and a tab is picked out; its second column is the
    // type as listed.
    const QString line =
        cli({QStringLiteral("profiles"), QStringLiteral("list")}).out.split(u'\n').filter(name + u'\t').value(0);
    QCOMPARE(line.section(u'\t', 1, 1), listed);

    // The test authority is not the system's: trusted by its fingerprint, as a user would
    // (once: the rows after the first find it remembered).
    Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), name});
    // Retries with the fingerprint only when the run failed with 1 and printed the hint. Later
    // rows reuse the same certificate, so they may pass on the first try.
    if (const qsizetype at = r.err.indexOf(QStringLiteral("--trust-fingerprint ")); r.code == 1 && at > 0) {
        const QString fingerprint = r.err.mid(at + 20).section(u'\n', 0, 0).trimmed();
        r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), name,
                 QStringLiteral("--trust-fingerprint"), fingerprint});
    }
    // The server is stopped and the user removed before any assertion, because a failing QCOMPARE
    // returns early and would leave both behind.
    server.stop();
    user.remove();
    if (!arrives) {
        // With TLS on the control connection only, the server refuses clear data with 522 and no
        // file upload starts.
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("522 Data connections must be encrypted.")), qPrintable(r.out + r.err));
        QVERIFY(!r.out.contains(QStringLiteral("UPLOADING")));
        return;
    }
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // The session must show PROT P, and every file must arrive intact.
    QVERIFY(r.out.contains(QStringLiteral("PROT P")));
    for (const QString& file : {QStringLiteral("cal.xml"), QStringLiteral("cal.html"), QStringLiteral("cal.swf"),
                                QStringLiteral("swfobject.js")})
        QVERIFY2(fileBytes(folder + u'/' + file) == fileBytes(QFileInfo(calendar).absolutePath() + u'/' + file),
                 qPrintable(file));
}

void TestCli::unreadableSavedPasswordNamesTheKeyFile()
{
    // The key-file cipher, not a keyring of the machine.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The session bus is pointed at a path that does not exist, so no machine keyring can be
    // reached. The scope guard puts the old value back, or unsets it if it was empty, when the
    // slot returns.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/datelark-test-bus");
    const auto restore = qScopeGuard([&bus] {
        if (bus.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    });
    const QString calendar = m_work.filePath(QStringLiteral("keyless/cal.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QCOMPARE(cli(addProfile(QStringLiteral("Keyed"), m_ftp.port()), m_password + '\n').code, 0);
    const QString keyFile = m_work.filePath(QStringLiteral("xdg/Quillmoor Software/datelark.key"));
    const QByteArray key = fileBytes(keyFile);
    // Adding the profile must have written a key file of exactly 32 bytes.
    QCOMPARE(key.size(), 32);
    // Writes the original key back when the slot ends, so passwords saved by other slots stay
    // readable. It runs before the bus guard, because scope guards unwind in reverse order.
    const auto putBack = qScopeGuard([&] {
        QFile f(keyFile);
        if (f.open(QIODevice::WriteOnly))
            f.write(key);
    });

    // With the key file gone, the error must name the file as missing, and must not claim that the
    // profile has no saved password.
    QVERIFY(QFile::remove(keyFile));
    Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Keyed")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("The saved password of the profile \"Keyed\" cannot be read: the key file "
                                           "\"%1\" is missing")
                                .arg(keyFile)),
             qPrintable(r.err));
    QVERIFY(!r.err.contains(QStringLiteral("has no saved password")));

    {
        QFile other(keyFile);
        QVERIFY(other.open(QIODevice::WriteOnly));
        // A key of the right length but different bytes must be reported as not matching the key
        // the password was saved with.
        other.write(QByteArray(32, 'k'));
    }
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Keyed")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(
                 QStringLiteral("the key file \"%1\" does not match the one the password was saved with").arg(keyFile)),
             qPrintable(r.err));
}

void TestCli::trustFingerprintNeedsASecureProfile()
{
    const QString calendar = m_work.filePath(QStringLiteral("plain/cal.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QCOMPARE(cli(addProfile(QStringLiteral("Plain"), m_ftp.port()), m_password + '\n').code, 0);
    const Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Plain"),
                          QStringLiteral("--trust-fingerprint"), QStringLiteral("AB:CD")});
    // The flag is refused as an argument error, 2, for a plain FTP profile, and no connection is
    // attempted.
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(QStringLiteral("--trust-fingerprint applies to FTPS and SFTP profiles only; \"Plain\" uses "
                                           "plain FTP")),
             qPrintable(r.err));
    QVERIFY(!r.out.contains(QStringLiteral("Connecting")));
}

void TestCli::missingProfileFolderStopsTheUpload()
{
    const QString calendar = m_work.filePath(QStringLiteral("astray/wander.xml"));
    QDir().mkpath(QFileInfo(calendar).absolutePath());
    QCOMPARE(cli({QStringLiteral("new"), calendar}).code, 0);
    QCOMPARE(cli(addProfile(QStringLiteral("Astray"), m_ftp.port(), QStringLiteral("--remote-dir /no-such-folder")),
                 m_password + '\n')
                 .code,
             0);
    const Result r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Astray")});
    QCOMPARE(r.code, 1);
    // The run stops with "Nothing was uploaded.". The calendar must not appear in the server root
    // in place of the missing folder.
    QVERIFY2(r.err.contains(QStringLiteral("The folder \"/no-such-folder\" could not be opened")), qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("Nothing was uploaded.")));
    QVERIFY(!r.out.contains(QStringLiteral("UPLOADING")));
    QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/wander.xml")));
}

void TestCli::webProfilesAreAddedAndShown()
{
    Result r = cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("Dav"),
                    QStringLiteral("--protocol"), QStringLiteral("webdav"), QStringLiteral("--host"),
                    QStringLiteral("https://dav.example.com/files"), QStringLiteral("--user"), QStringLiteral("ann"),
                    QStringLiteral("--password-stdin"), QStringLiteral("--remote-dir"), QStringLiteral("/site")},
                   "dav-secret\n");
    QVERIFY2(r.code == 0, qPrintable(r.err));
    r = cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("Bucket"), QStringLiteral("--protocol"),
             QStringLiteral("s3"), QStringLiteral("--host"), QStringLiteral("https://s3.eu-central-1.amazonaws.com"),
             QStringLiteral("--region"), QStringLiteral("eu-central-1"), QStringLiteral("--user"),
             QStringLiteral("AKIDEXAMPLE"), QStringLiteral("--password-stdin"), QStringLiteral("--remote-dir"),
             QStringLiteral("/my-site/calendar")},
            "s3-secret-key\n");
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Neither the WebDAV password nor the S3 secret key may appear in the settings file as text.
    QVERIFY(!storeText().contains(QStringLiteral("dav-secret")) && !storeText().contains(QStringLiteral("s3-secret")));

    r = cli({QStringLiteral("profiles"), QStringLiteral("list")});
    // Web profiles are listed by their type name, with the full URL in the host column and the
    // remote folder after the user.
    QVERIFY(r.out.contains(QStringLiteral("Bucket\tS3-compatible\thttps://s3.eu-central-1.amazonaws.com\tAKIDEXAMPLE\t"
                                          "/my-site/calendar\t")));
    QVERIFY(r.out.contains(QStringLiteral("Dav\tWebDAV\thttps://dav.example.com/files\tann\t/site\t")));
    r = cli({QStringLiteral("profiles"), QStringLiteral("show"), QStringLiteral("Bucket")});
    QCOMPARE(r.code, 0);
    // For S3, show splits the remote folder /my-site/calendar into Bucket my-site and Prefix
    // calendar, and shows the access key ID and whether a secret is saved.
    for (const char* line :
         {"Type: S3-compatible", "Endpoint: https://s3.eu-central-1.amazonaws.com", "Region: eu-central-1",
          "Bucket: my-site", "Prefix: calendar", "Access key ID: AKIDEXAMPLE", "Secret key: saved"})
        QVERIFY2(r.out.contains(QLatin1String(line) + u'\n'), line);
    r = cli({QStringLiteral("profiles"), QStringLiteral("show"), QStringLiteral("Dav")});
    QVERIFY(r.out.contains(QStringLiteral("Type: WebDAV\nHost: https://dav.example.com/files\nUser: ann\n"
                                          "Password: saved\nRemote folder: /site\n")));
    QVERIFY(!r.out.contains(QStringLiteral("Mode:"))); // no passive mode on the web
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("show"), QStringLiteral("Nobody")}).code, 1);
    for (const char* name : {"Dav", "Bucket"})
        QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("remove"), QLatin1String(name)}).code, 0);
}

void TestCli::webProfilesRefuseWhatTheyCannotUse_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("webdav without scheme") << "--protocol webdav --host dav.example.com"
                                           << "--host of a webdav profile takes http(s)://HOST[:PORT][/PATH]";
    QTest::newRow("webdav over ftp") << "--protocol webdav --host ftp://dav.example.com"
                                     << "--host of a webdav profile takes http(s)://HOST[:PORT][/PATH]";
    QTest::newRow("s3 without bucket") << "--protocol s3 --host https://s3.example.com"
                                       << "an s3 profile needs --remote-dir /BUCKET[/PREFIX]";
    QTest::newRow("s3 without scheme") << "--protocol s3 --host s3.example.com --remote-dir /b"
                                       << "--host of an s3 profile takes http(s)://ENDPOINT";
    QTest::newRow("region of ftp") << "--host ftp.example.com --region eu-west-1"
                                   << "--region applies to s3 profiles only";
    QTest::newRow("unknown type") << "--host h --protocol gopher"
                                  << "--protocol takes ftp, sftp, ftps-control-only (the files travel in clear), ftps "
                                     "(control and files encrypted), ftps-implicit, webdav or s3";
}

void TestCli::webProfilesRefuseWhatTheyCannotUse()
{
    QFETCH(QString, arguments);
    QFETCH(QString, message);
    // Each data string is split on single spaces into arguments. A refused profile exits with 2,
    // prints the message on stderr and leaves no trace of the name "Refused" in the store.
    const Result r = cli(QStringList{QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("Refused")} +
                         arguments.split(u' '));
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!storeText().contains(QStringLiteral("Refused")));
}

void TestCli::uploadThroughWebDavProfile()
{
    ApacheDav dav;
    QString error;
    // Made before the server starts, which gives its folder to the server's user.
    QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("dav/www/site"))));
    // The server's URL below uses its /digest path with the same user and password as the FTP
    // servers.
    QVERIFY2(dav.start(m_work.filePath(QStringLiteral("dav")), m_user, QString::fromLatin1(m_password), &error),
             qPrintable(error));
    const QString calendar = webCalendar();
    Result r = cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("Local DAV"),
                    QStringLiteral("--protocol"), QStringLiteral("webdav"), QStringLiteral("--host"),
                    QStringLiteral("http://127.0.0.1:%1/digest").arg(dav.port()), QStringLiteral("--user"), m_user,
                    QStringLiteral("--password-stdin"), QStringLiteral("--remote-dir"), QStringLiteral("/site")},
                   m_password + '\n');
    QCOMPARE(r.code, 0);
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Local DAV")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    // The session output must show MOVE requests and no password, and each file must arrive
    // unchanged under /site.
    QVERIFY(r.out.contains(QStringLiteral("MOVE ")));
    QVERIFY(!r.out.contains(QString::fromLatin1(m_password)) && !r.err.contains(QString::fromLatin1(m_password)));
    for (const QString& name : fileSet())
        QCOMPARE(fileBytes(dav.files() + QStringLiteral("/site/") + name),
                 fileBytes(m_work.filePath(QStringLiteral("web/")) + name));
    // Hidden files are listed too, so no temporary .part name may be left in /site.
    QVERIFY(QDir(dav.files() + QStringLiteral("/site"))
                .entryList(QDir::Hidden | QDir::Files)
                .filter(QStringLiteral(".part"))
                .isEmpty());

    // A wrong password is refused, and nothing is sent.
    QVERIFY(QFile::remove(dav.files() + QStringLiteral("/site/party.xml")));
    // --password-stdin on upload overrides the saved password for this run. The wrong one ends in
    // "Error Connecting: ", and the deleted party.xml is not sent again.
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Local DAV"),
             QStringLiteral("--password-stdin")},
            "wrong\n");
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Error Connecting: ")), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(dav.files() + QStringLiteral("/site/party.xml")));
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("remove"), QStringLiteral("Local DAV")}).code, 0);
}

void TestCli::uploadThroughS3Profile()
{
    S3Server s3;
    QString error;
    QVERIFY2(s3.start(m_work.filePath(QStringLiteral("s3")), &error), qPrintable(error));
    const QString calendar = webCalendar();
    // --remote-dir /site/calendar names bucket site and prefix calendar, so files are stored under
    // keys such as calendar/party.xml.
    Result r =
        cli({QStringLiteral("profiles"), QStringLiteral("add"), QStringLiteral("Local S3"),
             QStringLiteral("--protocol"), QStringLiteral("s3"), QStringLiteral("--host"),
             QStringLiteral("http://127.0.0.1:%1").arg(s3.port()), QStringLiteral("--region"),
             QStringLiteral("us-east-1"), QStringLiteral("--user"), QString::fromLatin1(S3Server::AccessKey),
             QStringLiteral("--password-stdin"), QStringLiteral("--remote-dir"), QStringLiteral("/site/calendar")},
            QByteArray(S3Server::SecretKey) + '\n');
    QCOMPARE(r.code, 0);
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Local S3")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    for (const QString& name : fileSet())
        QCOMPARE(s3.object(QStringLiteral("calendar/") + name),
                 fileBytes(m_work.filePath(QStringLiteral("web/")) + name));
    // The HTML page must be stored with its content type and UTF-8 charset.
    QVERIFY(s3.metadata(QStringLiteral("calendar/party.html")).contains(QStringLiteral("text/html; charset=utf-8")));
    // The check's lines arrive through the event loop.
    QTRY_VERIFY(s3.checkLog().contains(QStringLiteral("OK PUT /site/calendar/party.xml")));
    // None of the server's checks may have refused a request during the good upload.
    QVERIFY2(!s3.checkLog().contains(QStringLiteral("REFUSED")), qPrintable(s3.checkLog()));

    // A wrong secret is refused by the signature check; nothing is stored.
    r = cli({QStringLiteral("upload"), calendar, QStringLiteral("--profile"), QStringLiteral("Local S3"),
             QStringLiteral("--password-stdin"), QStringLiteral("--remote-dir"), QStringLiteral("/site/other")},
            "not-the-secret\n");
    QCOMPARE(r.code, 1);
    // The second upload goes to prefix other; s3.object() must return "<missing>" for its key,
    // since nothing was stored.
    QCOMPARE(s3.object(QStringLiteral("other/party.xml")), QByteArray("<missing>"));
    QVERIFY2(r.err.contains(QStringLiteral("Error Connecting: ")), qPrintable(r.err));
    // QTRY_VERIFY keeps running the event loop until the server's refusal line arrives in its
    // check log.
    QTRY_VERIFY(s3.checkLog().contains(QStringLiteral("REFUSED")));
    QCOMPARE(cli({QStringLiteral("profiles"), QStringLiteral("remove"), QStringLiteral("Local S3")}).code, 0);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_publishcommands.moc"
