// The upload window's rules that need no window, the folder listing reader, and the upload
// run over a scripted client.
#include "publish/ftplisting.h"
#include "publish/hosttrust.h"
#include "publish/serverprofiles.h"
#include "publish/stagedcommit.h"
#include "publish/uploadmanifest.h"
#include "publish/uploadrules.h"

#include "scriptedftpclient.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace datelark;
using namespace datelark::test;

class TestUploadRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileSizes_data();
    void fileSizes();
    void fileSizesInUserNumberFormat();
    void remoteNames_data();
    void remoteNames();
    void commandMasking_data();
    void commandMasking();
    void progressArithmetic_data();
    void progressArithmetic();
    void uploadPlanOrderAndFlvRule();
    void doneStatus();
    void loginChoice_data();
    void loginChoice();
    void settingsFromProfile();
    void listingLines_data();
    void listingLines();
    void listingYearlessDates();
    void mlsdLines_data();
    void mlsdLines();
    void mlstOffered_data();
    void mlstOffered();
    void fingerprints();

    void uploadRunReportsFailuresAndKeepsTheList();
    void uploadRunSkipsExistingFlv();
    void uploadRunAfterLostConnection();
    void uploadRunClearsWhatACutLeft();
    void stagedFilesGoInPlaceTogether_data();
    void stagedFilesGoInPlaceTogether();
    void serverHoldsSameBytes_data();
    void serverHoldsSameBytes();
    void manifestLines();
    void uploadSummary();
};

// The rows pin formatFileSize's unit steps in the C locale. Below 1024 the plain count is shown
// with "Bytes", and zero or a negative count gives a bare "0". KB drops the fraction: 1048575/1024
// = 1023.999 shows as "1023 KB". MB and GB keep two decimals and round: 2147483647/1073741824 =
// 1.9999999991 shows as "2.00 GB". 1073741823 is one byte short of 1073741824, so it stays in MB
// and rounds to "1,024.00". The 123456 GB row expects only one decimal.
void TestUploadRules::fileSizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << qint64(-5) << QStringLiteral("0");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("one") << qint64(1) << QStringLiteral("1 Bytes");
    QTest::newRow("1023") << qint64(1023) << QStringLiteral("1023 Bytes");
    QTest::newRow("1024") << qint64(1024) << QStringLiteral("1 KB");
    QTest::newRow("1048575") << qint64(1048575) << QStringLiteral("1023 KB");
    QTest::newRow("1048576") << qint64(1048576) << QStringLiteral("1.00 MB");
    QTest::newRow("1.5 MB") << qint64(1572864) << QStringLiteral("1.50 MB");
    QTest::newRow("1023.99 MB") << qint64(1073741823) << QStringLiteral("1,024.00 MB");
    QTest::newRow("1073741824") << qint64(1073741824) << QStringLiteral("1.00 GB");
    QTest::newRow("2 GB") << qint64(2147483647) << QStringLiteral("2.00 GB");
    QTest::newRow("huge, 7 digits") << qint64(123456) * 1073741824 << QStringLiteral("123,456.0 GB");
}

// QLocale::c() fixes "," as the group separator and "." as the decimal point, so the expected
// texts hold whatever the test machine's locale is.
void TestUploadRules::fileSizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(formatFileSize(bytes, QLocale::c()), text);
}

// Only the number follows the given locale. With German separators 1572864 bytes (1.5 × 1048576)
// reads "1,50 MB" and 1073741823 bytes reads "1.024,00 MB", while the unit text stays the same.
void TestUploadRules::fileSizesInUserNumberFormat()
{
    QCOMPARE(formatFileSize(1572864, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1,50 MB"));
    QCOMPARE(formatFileSize(1073741823, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1.024,00 MB"));
}

// remoteFileName keeps what follows the last '/' or ':', whichever comes later: "a:/b/c:d.swf"
// gives "d.swf", and "dir/" gives an empty name. isBareEntry is true only when the entry has
// neither separator. needsExistenceCheck gets the name, not the entry. It is true only for a
// lower-case ".flv" ending: "clip.FLV" and "clip.flv.bak" both give false.
void TestUploadRules::remoteNames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");
    QTest::addColumn<bool>("check");
    QTest::newRow("bare") << QStringLiteral("cal.xml") << QStringLiteral("cal.xml") << true << false;
    QTest::newRow("folder") << QStringLiteral("media/clip.flv") << QStringLiteral("clip.flv") << false << true;
    QTest::newRow("drive") << QStringLiteral("C:clip.FLV") << QStringLiteral("clip.FLV") << false << false;
    QTest::newRow("both, last wins") << QStringLiteral("a:/b/c:d.swf") << QStringLiteral("d.swf") << false << false;
    QTest::newRow("bare flv") << QStringLiteral("clip.flv") << QStringLiteral("clip.flv") << true << true;
    QTest::newRow("flv in the middle") << QStringLiteral("x/clip.flv.bak") << QStringLiteral("clip.flv.bak") << false
                                       << false;
    QTest::newRow("trailing slash") << QStringLiteral("dir/") << QString() << false << false;
}

void TestUploadRules::remoteNames()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(bool, bare);
    QFETCH(bool, check);
    QCOMPARE(remoteFileName(entry), name);
    QCOMPARE(isBareEntry(entry), bare);
    QCOMPARE(needsExistenceCheck(name), check);
}

// maskedCommand matches the PASS verb case-insensitively. It replaces everything after the verb
// with "****" and writes the verb in upper case, so an empty PASS logs the same as one with a
// password. The matching is on the whole verb: PASV shares its first three letters, and STOR
// carries "PASS" inside its argument, yet both pass through unchanged.
void TestUploadRules::commandMasking_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("logged");
    QTest::newRow("PASS") << QStringLiteral("PASS hunter2") << QStringLiteral("PASS ****");
    QTest::newRow("PASS empty") << QStringLiteral("PASS") << QStringLiteral("PASS ****");
    QTest::newRow("lower case pass") << QStringLiteral("pass hunter2") << QStringLiteral("PASS ****");
    QTest::newRow("PASV") << QStringLiteral("PASV") << QStringLiteral("PASV");
    QTest::newRow("USER") << QStringLiteral("USER joe") << QStringLiteral("USER joe");
    QTest::newRow("STOR PASSWORDS") << QStringLiteral("STOR PASSWORDS.txt") << QStringLiteral("STOR PASSWORDS.txt");
}

void TestUploadRules::commandMasking()
{
    QFETCH(QString, command);
    QFETCH(QString, logged);
    QCOMPARE(maskedCommand(command), logged);
}

// The bar values are in units of 1000 bytes: total 5242880 gives maximum 5242, and position
// 2500000 gives 2500. A total under 1000, such as 999, gives a zero-width bar. The text uses
// formatFileSize, so a total of 5000 reads "4 KB" (4.88 truncated) and 2500000 reads "2.38 MB". A
// position of 0 shows as a bare "0". Negative position and total clamp to "0 of 0" with a zero
// bar.
void TestUploadRules::progressArithmetic_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("small file") << qint64(500) << qint64(999) << QStringLiteral("500 Bytes of 999 Bytes complete") << 0
                                << 0;
    QTest::newRow("start") << qint64(0) << qint64(5000) << QStringLiteral("0 of 4 KB complete") << 5 << 0;
    QTest::newRow("middle") << qint64(2500000) << qint64(5242880) << QStringLiteral("2.38 MB of 5.00 MB complete")
                            << 5242 << 2500;
    QTest::newRow("negative") << qint64(-1) << qint64(-1) << QStringLiteral("0 of 0 complete") << 0 << 0;
}

void TestUploadRules::progressArithmetic()
{
    QFETCH(qint64, position);
    QFETCH(qint64, total);
    QFETCH(QString, line);
    QFETCH(int, maximum);
    QFETCH(int, value);
    const ProgressValues v = progressValues(position, total, QLocale::c());
    QCOMPARE(v.line, line);
    QCOMPARE(v.barMaximum, maximum);
    QCOMPARE(v.barPosition, value);
}

// planUpload puts the bare entries first in reverse order, then the others in their given order.
// Here cal.swf, cal.html and intro.flv are bare, so they come out as intro.flv, cal.html, cal.swf.
// After them come a.flv, b.FLV and c.mp3. Only media/a.flv gets checkFirst: intro.flv is bare, and
// b.FLV's ending is upper case.
void TestUploadRules::uploadPlanOrderAndFlvRule()
{
    const QStringList files{QStringLiteral("cal.swf"),   QStringLiteral("media/a.flv"), QStringLiteral("cal.html"),
                            QStringLiteral("intro.flv"), QStringLiteral("C:b.FLV"),     QStringLiteral("x/c.mp3")};
    const QList<UploadStep> plan = planUpload(files, QStringLiteral("/www"));
    QStringList targets;
    QList<bool> checks;
    for (const UploadStep& s : plan) {
        targets << s.remotePath;
        checks << s.checkFirst;
    }
    // Bare entries last to first (a bare ".flv" without the look-up), then the others in order.
    QCOMPARE(targets, (QStringList{QStringLiteral("/www/intro.flv"), QStringLiteral("/www/cal.html"),
                                   QStringLiteral("/www/cal.swf"), QStringLiteral("/www/a.flv"),
                                   QStringLiteral("/www/b.FLV"), QStringLiteral("/www/c.mp3")}));
    QCOMPARE(checks, (QList<bool>{false, false, false, true, false, false}));
    // remotePath holds only the file name, but the step still records the full local entry with
    // its folder, which is what the upload reads from disk.
    QCOMPARE(plan.at(3).entry, QStringLiteral("media/a.flv"));
    QCOMPARE(planUpload({QStringLiteral("a.xml")}, QStringLiteral("/")).at(0).remotePath, QStringLiteral("/a.xml"));
    QCOMPARE(joinRemotePath(QStringLiteral("/www/"), QStringLiteral("a")), QStringLiteral("/www/a"));
}

// "Done." depends only on the failure count being zero, even when the total is zero too. The error
// text states both counts.
void TestUploadRules::doneStatus()
{
    QCOMPARE(uploadDoneStatus(0, 6), QStringLiteral("Done."));
    QCOMPARE(uploadDoneStatus(0, 0), QStringLiteral("Done."));
    QCOMPARE(uploadDoneStatus(2, 6), QStringLiteral("Done with errors: 2 of 6 files failed."));
    // In the log line the host is padded to a fixed column. "Connecting to " (14) plus "ftp.x.com"
    // (9) is 23 characters, and 9 spaces bring it to 32, so the timestamp starts at index 32. The
    // time is written as 24-hour with seconds: 14:05:09.
    const QString line =
        connectingLogLine(QStringLiteral("ftp.x.com"), QDateTime(QDate(2009, 3, 7), QTime(14, 5, 9)), QLocale::c());
    QVERIFY2(line.startsWith(QStringLiteral("Connecting to ftp.x.com         ")) && line.at(32).isDigit(),
             qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("14:05:09")), qPrintable(line));
}

// The anonymous flag overrides any stored login and sends "anonymous" with AnonymousAddress. A
// stored user and password are trimmed, including tabs. A user without a password sends the user
// and sets askPassword. Without a user nothing is sent and nothing is asked, even when a password
// is stored.
void TestUploadRules::loginChoice_data()
{
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("sentUser");
    QTest::addColumn<QString>("sentPassword");
    QTest::addColumn<bool>("ask");
    QTest::newRow("anonymous ignores stored login")
        << true << QStringLiteral("joe") << QStringLiteral("pw") << QStringLiteral("anonymous")
        << QString::fromLatin1(AnonymousAddress) << false;
    QTest::newRow("user and password, trimmed") << false << QStringLiteral(" joe ") << QStringLiteral("pw\t")
                                                << QStringLiteral("joe") << QStringLiteral("pw") << false;
    QTest::newRow("user without password asks")
        << false << QStringLiteral("joe") << QString() << QStringLiteral("joe") << QString() << true;
    QTest::newRow("no user, no login") << false << QString() << QStringLiteral("pw") << QString() << QString() << false;
}

void TestUploadRules::loginChoice()
{
    QFETCH(bool, anonymous);
    QFETCH(QString, user);
    QFETCH(QString, password);
    ServerProfile p;
    p.anonymous = anonymous;
    p.userName = user;
    p.password = password;
    const LoginChoice c = chooseLogin(p);
    QTEST(c.user, "sentUser");
    QTEST(c.password, "sentPassword");
    QTEST(c.askPassword, "ask");
    QCOMPARE(QString::fromLatin1(WizardAnonymousPassword).size(), 13);
    QVERIFY(QString::fromLatin1(WizardAnonymousPassword).endsWith(u'@'));
}

// settingsForProfile trims the host. It carries over the protocol, the passive flag and the remote
// folder as initialFolder. A timeout of 0 becomes 60 seconds. Implicit FTP over SSL maps to port
// 990 through defaultPort.
void TestUploadRules::settingsFromProfile()
{
    ServerProfile p;
    p.host = QStringLiteral("  ftp.example.com ");
    p.port = 0;
    p.protocol = FtpProtocol::FtpSslImplicit;
    p.passiveMode = false;
    p.timeout = 0;
    p.remoteFolder = QStringLiteral("public_html");
    const FtpConnectionSettings s = settingsForProfile(p, QStringLiteral("u"), QStringLiteral("p"), ProxySettings{});
    QCOMPARE(s.host, QStringLiteral("ftp.example.com"));
    QCOMPARE(s.protocol, FtpProtocol::FtpSslImplicit);
    QCOMPARE(defaultPort(s.protocol), 990);
    QCOMPARE(s.passive, false);
    QCOMPARE(s.timeoutSecs, 60);
    QCOMPARE(s.initialFolder, QStringLiteral("public_html"));
    p.protocol = FtpProtocol(9); // outside the list: plain FTP
    QCOMPARE(settingsForProfile(p, {}, {}, {}).protocol, FtpProtocol::Ftp);
}

// Each row is one LIST line. Unix rows with a year give midnight on that date. A 'd' flag marks a
// folder. Spaces inside the name are kept as they are. A line with a single owner column still
// parses. A symlink's name stops before " -> ", it is not a folder, and it keeps the listed size.
// Windows rows use MM-DD-YY or MM-DD-YYYY with 12-hour times: "09" is 2009, 02:05PM is 14:05 and
// 12:00AM is 00:00. "<DIR>" gives a folder with size -1. A trailing '\r' is dropped, and the name
// bytes are read as UTF-8.
void TestUploadRules::listingLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QDateTime>("modified");
    QTest::newRow("unix file with year") << QByteArray(
                                                "-rw-r--r--    1 1000     1000       123456 Mar 05  2020 cal.xml")
                                         << QStringLiteral("cal.xml") << false << qint64(123456)
                                         << QDateTime(QDate(2020, 3, 5), QTime(0, 0));
    QTest::newRow("unix folder") << QByteArray("drwxr-xr-x   2 root     root         4096 Jan 01  2024 public_html")
                                 << QStringLiteral("public_html") << true << qint64(4096)
                                 << QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    QTest::newRow("name with spaces") << QByteArray("-rw-r--r--   1 u g   7 Feb  9  2021 my  calendar.html")
                                      << QStringLiteral("my  calendar.html") << false << qint64(7)
                                      << QDateTime(QDate(2021, 2, 9), QTime(0, 0));
    QTest::newRow("no group") << QByteArray("-rw-r--r--   1 ftp      12 Jul 14  2019 a.swf") << QStringLiteral("a.swf")
                              << false << qint64(12) << QDateTime(QDate(2019, 7, 14), QTime(0, 0));
    QTest::newRow("symlink") << QByteArray("lrwxrwxrwx   1 u g   11 Jun 02  2022 www -> public_html")
                             << QStringLiteral("www") << false << qint64(11)
                             << QDateTime(QDate(2022, 6, 2), QTime(0, 0));
    QTest::newRow("windows folder") << QByteArray("03-07-09  02:05PM       <DIR>          images\r")
                                    << QStringLiteral("images") << true << qint64(-1)
                                    << QDateTime(QDate(2009, 3, 7), QTime(14, 5));
    QTest::newRow("windows file") << QByteArray("12-31-2020  12:00AM            1234 old file.txt")
                                  << QStringLiteral("old file.txt") << false << qint64(1234)
                                  << QDateTime(QDate(2020, 12, 31), QTime(0, 0));
    QTest::newRow("non-ascii") << QByteArray("-rw-r--r-- 1 u g 5 Jan 01 2020 gr\xc3\xbc\xc3\x9f"
                                             "e.txt")
                               << QStringLiteral("grüße.txt") << false << qint64(5)
                               << QDateTime(QDate(2020, 1, 1), QTime(0, 0));
}

void TestUploadRules::listingLines()
{
    QFETCH(QByteArray, line);
    // The row's line sits between a "total" header, the "." and ".." entries and an unparseable
    // line, all ending in CRLF. Exactly one entry surviving shows that each of those is dropped.
    const QList<FtpEntry> entries = parseFtpListing("total 12\r\n" + line +
                                                    "\r\ndrwxr-xr-x 2 u g 4096 Jan 01 2020 .\r\n"
                                                    "drwxr-xr-x 2 u g 4096 Jan 01 2020 ..\r\ngarbage line\r\n");
    QCOMPARE(entries.size(), 1);
    QTEST(entries.at(0).name, "name");
    QTEST(entries.at(0).isFolder, "folder");
    QTEST(entries.at(0).size, "size");
    QTEST(entries.at(0).modified, "modified");
    QVERIFY(parseFtpListing(QByteArray()).isEmpty()); // an empty folder
}

// A Unix line that shows a time instead of a year gets its year from the second argument, the
// current time. With now at 2024-02-10 12:00, Feb 09 falls a day earlier and stays in 2024. Dec 24
// in 2024 would fall after now, and it is expected in 2023. These lines end in a bare LF.
void TestUploadRules::listingYearlessDates()
{
    const QDateTime now(QDate(2024, 2, 10), QTime(12, 0));
    const QList<FtpEntry> e = parseFtpListing("-rw-r--r-- 1 u g 1 Feb 09 08:30 recent\n"
                                              "-rw-r--r-- 1 u g 1 Dec 24 18:00 lastyear\n",
                                              now);
    QCOMPARE(e.size(), 2);
    QCOMPARE(e.at(0).modified, QDateTime(QDate(2024, 2, 9), QTime(8, 30)));
    QCOMPARE(e.at(1).modified, QDateTime(QDate(2023, 12, 24), QTime(18, 0)));
}

// In an MLSD line the facts end at the first "; ", and everything after it is the name, even when
// it holds "; " or spaces. A name starting with a dot is kept. Fact names are read
// case-insensitively. modify is UTC YYYYMMDDHHMMSS, and a fraction after it is ignored; a missing
// or malformed modify gives an invalid QDateTime. A folder's "sizd" fact is not a size, so its
// size is -1. A type starting "OS.unix=slink" marks a link that is not a folder. The permissions
// text comes only from unix.mode, written as ls-style flags (0644 is "-rw-r--r--"); the perm fact
// leaves it empty.
void TestUploadRules::mlsdLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("link");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QString>("permissions");
    const QDateTime when(QDate(2026, 12, 13), QTime(16, 52, 37), Qt::UTC);
    QTest::newRow("pyftpdlib file") << QByteArray("type=file;size=123;modify=20261213165237;perm=radfwMT; cal.xml")
                                    << QStringLiteral("cal.xml") << false << false << qint64(123) << when << QString();
    QTest::newRow("folder") << QByteArray("type=dir;sizd=4096;modify=20261213165237;perm=flcdmpe; public_html")
                            << QStringLiteral("public_html") << true << false << qint64(-1) << when << QString();
    QTest::newRow("hidden file") << QByteArray("type=file;size=9;modify=20261213165237; .datelark-sums")
                                 << QStringLiteral(".datelark-sums") << false << false << qint64(9) << when
                                 << QString();
    QTest::newRow("spaces and semicolons in the name")
        << QByteArray("type=file;size=1;modify=20261213165237; my; cal endar.html")
        << QStringLiteral("my; cal endar.html") << false << false << qint64(1) << when << QString();
    QTest::newRow("fraction, upper case facts")
        << QByteArray("Type=File;Size=5;Modify=20261213165237.918;UNIX.mode=0644; a.xml") << QStringLiteral("a.xml")
        << false << false << qint64(5) << when << QStringLiteral("-rw-r--r--");
    QTest::newRow("symlink") << QByteArray("type=OS.unix=slink:/srv/www;modify=20261213165237;unix.mode=0777; www")
                             << QStringLiteral("www") << false << true << qint64(-1) << when
                             << QStringLiteral("lrwxrwxrwx");
    QTest::newRow("no time") << QByteArray("type=file;size=3; b.js") << QStringLiteral("b.js") << false << false
                             << qint64(3) << QDateTime() << QString();
    QTest::newRow("bad time") << QByteArray("type=file;size=3;modify=2026-12-13; b.js") << QStringLiteral("b.js")
                              << false << false << qint64(3) << QDateTime() << QString();
}

void TestUploadRules::mlsdLines()
{
    QFETCH(QByteArray, line);
    // The folder itself, its parent, a line without facts' end and an empty name are left out.
    const QList<FtpEntry> entries = parseMlsdListing("type=cdir;modify=20261213165237; /site\r\n" + line +
                                                     "\r\ntype=pdir;modify=20261213165237; ..\r\n"
                                                     "garbage line\r\ntype=file;size=1; \r\n");
    // Exactly one entry means the cdir and pdir lines, the garbage line and the entry with an
    // empty name are all dropped.
    QCOMPARE(entries.size(), 1);
    QTEST(entries.at(0).name, "name");
    QTEST(entries.at(0).isFolder, "folder");
    QTEST(entries.at(0).isLink, "link");
    QTEST(entries.at(0).size, "size");
    QTEST(entries.at(0).modified, "modified");
    QTEST(entries.at(0).permissions, "permissions");
}

// offersMlst expects a FEAT reply to list MLST as a feature, either bare or followed by its facts.
// "MLSTX" does not count, and neither does the word MLST in the closing "211 MLST End" status
// line.
void TestUploadRules::mlstOffered_data()
{
    QTest::addColumn<QString>("feat");
    QTest::addColumn<bool>("offered");
    QTest::newRow("pyftpdlib") << QStringLiteral("211-Features supported:\n EPRT\n EPSV\n MDTM\n MLST "
                                                 "type*;perm*;size*;modify*;unique;unix.mode;\n SIZE\n211 End FEAT.")
                               << true;
    QTest::newRow("vsftpd") << QStringLiteral("211-Features:\n EPRT\n EPSV\n MDTM\n PASV\n REST STREAM\n SIZE\n "
                                              "TVFS\n UTF8\n211 End")
                            << false;
    QTest::newRow("bare MLST") << QStringLiteral("211-Extensions supported:\n MLST\n211 END") << true;
    QTest::newRow("only a name like it") << QStringLiteral("211-Features:\n MLSTX\n211 MLST End") << false;
}

void TestUploadRules::mlstOffered()
{
    QFETCH(QString, feat);
    QTEST(offersMlst(feat), "offered");
}

// normalizedFingerprint trims spaces, upper-cases hex digits and puts colons between byte pairs,
// so "ab:cd:0f" and " abcd0f " come out alike. A text with non-hex letters such as "SHA256:xyz" is
// returned as it is. rememberCertificate writes to the given ini file. The host is matched without
// regard to case: it is stored as "FTP.Example.com" and found as "ftp.example.com". The
// fingerprint comes back normalized, "AB:CD".
void TestUploadRules::fingerprints()
{
    QCOMPARE(normalizedFingerprint(QStringLiteral("ab:cd:0f")), QStringLiteral("AB:CD:0F"));
    QCOMPARE(normalizedFingerprint(QStringLiteral(" abcd0f ")), QStringLiteral("AB:CD:0F"));
    QCOMPARE(normalizedFingerprint(QStringLiteral("SHA256:xyz")), QStringLiteral("SHA256:xyz"));
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("s.ini"));
    QVERIFY(rememberCertificate(QStringLiteral("FTP.Example.com"), QStringLiteral("abcd"), store));
    QCOMPARE(trustedCertificates(QStringLiteral("ftp.example.com"), store), QStringList{QStringLiteral("AB:CD")});
    QVERIFY(trustedCertificates(QStringLiteral("other.example.com"), store).isEmpty());
}

// Local files of a calendar's file set for the upload runs.
static QString makeDocumentFolder(QTemporaryDir& dir, const QStringList& names)
{
    // mkpath first creates the parent folder of nested entries such as "media/old.flv". Every file
    // then gets the same 2000 'x' bytes, so the tests never depend on the file contents.
    for (const QString& n : names) {
        QDir().mkpath(QFileInfo(dir.filePath(n)).absolutePath());
        QFile f(dir.filePath(n));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(2000, 'x'));
    }
    return dir.path();
}

// All four entries are bare, so they go in the order swfobject.js, cal.xml, cal.html, cal.swf.
// swfobject.js stages, and then cal.xml's staging is refused. The run stops there: its staged
// copy, named ".swfobject.js.part", is removed and cal.swf's scripted 452 reply is never reached.
// failed counts all four because none went live, and failedEntries lists the refused entry first.
void TestUploadRules::uploadRunReportsFailuresAndKeepsTheList()
{
    QTemporaryDir dir;
    const QStringList files{QStringLiteral("cal.swf"), QStringLiteral("cal.html"), QStringLiteral("cal.xml"),
                            QStringLiteral("swfobject.js")};
    const QString folder = makeDocumentFolder(dir, files);
    ScriptedFtpClient client;
    // The runs need a connected client; waitForDone blocks until the scripted connect has
    // finished.
    client.waitForDone(client.connectToServer(FtpConnectionSettings{}));
    client.failingUploads.insert(QStringLiteral("/www/cal.xml"), QStringLiteral("553 Could not create file."));
    client.failingUploads.insert(QStringLiteral("/www/cal.swf"), QStringLiteral("452 Disk full."));
    QList<UploadLogLine> log;
    const UploadReport first = uploadRequiredFiles(client, files, folder, QStringLiteral("/www"),
                                                   [&log](const UploadLogLine& l) { log << l; });
    QCOMPARE(first.total, 4);
    QCOMPARE(first.failed, 4); // none went live
    QCOMPARE(first.sent, 0);
    QCOMPARE(first.status(), QStringLiteral("Done with errors: 4 of 4 files failed."));
    QCOMPARE(first.failedEntries, (QStringList{QStringLiteral("cal.xml"), QStringLiteral("cal.html"),
                                               QStringLiteral("cal.swf"), QStringLiteral("swfobject.js")}));
    // The first failure ends the sending; the staged copy goes, nothing is put in place, and
    // no manifest is written.
    QCOMPARE(client.uploaded, QStringList());
    QCOMPARE(
        client.calls.filter(QRegularExpression(QStringLiteral("^(stage|put|rm|upload) "))),
        (QStringList{QStringLiteral("stage swfobject.js -> /www/swfobject.js"),
                     QStringLiteral("stage cal.xml -> /www/cal.xml"), QStringLiteral("rm /www/.swfobject.js.part")}));
    QCOMPARE(log.at(0).kind, UploadLogLine::Uploading);
    QCOMPARE(log.at(0).text, QStringLiteral("UPLOADING: ") + QDir(folder).filePath(QStringLiteral("swfobject.js")));
    QStringList failedLines;
    for (const UploadLogLine& l : log) {
        if (l.kind == UploadLogLine::Failed)
            failedLines << l.text;
    }
    QCOMPARE(failedLines, (QStringList{QStringLiteral("FAILED: cal.xml: 553 Could not create file."),
                                       QStringLiteral("The upload did not complete; every file on the server was "
                                                      "left as it was.")}));

    // A retry into another folder sends every file again: the list was not consumed.
    client.failingUploads.clear();
    client.uploaded.clear();
    const UploadReport second = uploadRequiredFiles(client, files, folder, QStringLiteral("/other"), [](auto&) {});
    QCOMPARE(second.failed, 0);
    QCOMPARE(second.status(), QStringLiteral("Done."));
    QCOMPARE(client.uploaded.size(), 5);
}

// cal.xml is the only bare entry, so it goes first and the media entries follow in order. The stat
// of old.flv finds it, so old.flv is skipped and logged by its local entry. new.flv is looked up,
// not found and sent. up.FLV exists on the server but is sent anyway, because its upper-case
// ending means no look-up. The manifest goes last.
void TestUploadRules::uploadRunSkipsExistingFlv()
{
    QTemporaryDir dir;
    const QStringList files{QStringLiteral("cal.xml"), QStringLiteral("media/old.flv"), QStringLiteral("media/new.flv"),
                            QStringLiteral("media/up.FLV")};
    const QString folder = makeDocumentFolder(dir, files);
    ScriptedFtpClient client;
    client.existingFiles = {QStringLiteral("/www/old.flv"), QStringLiteral("/www/up.FLV")};
    client.waitForDone(client.connectToServer(FtpConnectionSettings{}));
    QStringList skipped;
    const UploadReport r =
        uploadRequiredFiles(client, files, folder, QStringLiteral("/www"), [&](const UploadLogLine& l) {
            if (l.kind == UploadLogLine::Skipped)
                skipped << l.text;
        });
    QCOMPARE(r.failed, 0);
    QCOMPARE(skipped.size(), 1);
    QVERIFY(skipped.at(0).contains(QStringLiteral("media/old.flv")));
    QCOMPARE(client.uploaded, (QStringList{QStringLiteral("/www/cal.xml"), QStringLiteral("/www/new.flv"),
                                           QStringLiteral("/www/up.FLV"), QStringLiteral("/www/.datelark-sums")}));
    // Only lower-case ".flv" entries are looked up.
    QCOMPARE(client.calls.filter(QStringLiteral("stat ")),
             (QStringList{QStringLiteral("stat /www/old.flv"), QStringLiteral("stat /www/new.flv")}));
}

// dropConnectionOnFailure makes the refused upload also close the connection, and the disconnected
// signal is counted once. For "/" the plan runs c.swf, b.html, a.xml, so the first staging is the
// failing one. No further staging is attempted, and all three files count as failed. After
// reconnecting, uploaded still holds nothing from the first run, so the second run's three files
// and the manifest make 4.
void TestUploadRules::uploadRunAfterLostConnection()
{
    QTemporaryDir dir;
    const QStringList files{QStringLiteral("a.xml"), QStringLiteral("b.html"), QStringLiteral("c.swf")};
    const QString folder = makeDocumentFolder(dir, files);
    ScriptedFtpClient client;
    client.dropConnectionOnFailure = true;
    client.failingUploads.insert(QStringLiteral("/c.swf"), QStringLiteral("426 Connection closed."));
    client.waitForDone(client.connectToServer(FtpConnectionSettings{}));
    QSignalSpy lost(&client, &FtpClient::disconnected);
    const UploadReport r = uploadRequiredFiles(client, files, folder, QStringLiteral("/"), [](auto&) {});
    QCOMPARE(lost.size(), 1);
    QCOMPARE(r.failed, 3); // the first file fails, the rest find no connection
    QCOMPARE(client.calls.filter(QStringLiteral("stage ")).size(), 1);
    client.failingUploads.clear();
    client.waitForDone(client.connectToServer(FtpConnectionSettings{}));
    QCOMPARE(uploadRequiredFiles(client, files, folder, QStringLiteral("/"), [](auto&) {}).failed, 0);
    QCOMPARE(client.uploaded.size(), 4); // with the manifest
}

void TestUploadRules::uploadRunClearsWhatACutLeft()
{
    QTemporaryDir dir;
    const QStringList files{QStringLiteral("cal.xml"), QStringLiteral("cal.html")};
    const QString folder = makeDocumentFolder(dir, files);
    ScriptedFtpClient client;
    // cal.html was moved aside and never came back; cal.xml stands beside an old copy.
    client.listedFiles.insert(QStringLiteral("/www"),
                              {QStringLiteral("cal.xml"), QStringLiteral(".cal.xml.old"),
                               QStringLiteral(".cal.html.old"), QStringLiteral(".cal.html.part"),
                               QStringLiteral(".other.html.old")});
    client.waitForDone(client.connectToServer(FtpConnectionSettings{}));
    QStringList log;
    const UploadReport r = uploadRequiredFiles(client, files, folder, QStringLiteral("/www"),
                                               [&log](const UploadLogLine& l) { log << l.text; });
    QCOMPARE(r.failed, 0);
    QCOMPARE(client.calls.filter(QRegularExpression(QStringLiteral("^(put back|rm) "))),
             (QStringList{QStringLiteral("rm /www/.cal.xml.old"), QStringLiteral("put back /www/cal.html"),
                          QStringLiteral("rm /www/.cal.html.part")}));
    QVERIFY(log.contains(QStringLiteral("PUT BACK: cal.html, left aside by an upload that was cut")));
    // The folder is listed again before anything is sent.
    QCOMPARE(client.calls.filter(QStringLiteral("list /www")).size(), 3); // with the one for the manifest
}

// putStagedInPlace is shown through its steps. For a file that replaces one, "keep" moves the live
// copy aside to ".name.old" and "take" gives the staged copy the live name; a new file only takes.
// Once all are taken, the old copies are removed. On a failure it undoes in reverse: it restores
// the failing file itself where its keep had run, restores the earlier files "over new" and
// removes new files that had gone live. It then removes the ".part" copies that were never taken.
void TestUploadRules::stagedFilesGoInPlaceTogether_data()
{
    QTest::addColumn<QStringList>("files");        // "a" replaces a file, "a+" is new
    QTest::addColumn<QStringList>("failing");      // steps that fail
    QTest::addColumn<QStringList>("droppingOnce"); // steps whose connection drops the first time
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result"); // empty: success
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("all stand, the old copies go")
        << abc << QStringList() << QStringList()
        << QStringList{QStringLiteral("keep a"),       QStringLiteral("take a"),       QStringLiteral("keep b"),
                       QStringLiteral("take b"),       QStringLiteral("keep c"),       QStringLiteral("take c"),
                       QStringLiteral("rm /w/.a.old"), QStringLiteral("rm /w/.b.old"), QStringLiteral("rm /w/.c.old")}
        << QString();
    QTest::newRow("a new file keeps nothing") << QStringList{QStringLiteral("a+")} << QStringList() << QStringList()
                                              << QStringList{QStringLiteral("take a")} << QString();
    QTest::newRow("the 2nd cannot take its name: both go back")
        << abc << QStringList{QStringLiteral("take b")} << QStringList()
        << QStringList{QStringLiteral("keep a"),        QStringLiteral("take a"),
                       QStringLiteral("keep b"),        QStringLiteral("take b"),
                       QStringLiteral("restore b"),     QStringLiteral("restore a over new"),
                       QStringLiteral("rm /w/.b.part"), QStringLiteral("rm /w/.c.part")}
        << QStringLiteral("The upload did not complete: b could not be put in place (take b refused); every file on "
                          "the server was left as it was.");
    QTest::newRow("the 2nd cannot be kept: it stayed where it was")
        << abc << QStringList{QStringLiteral("keep b")} << QStringList()
        << QStringList{QStringLiteral("keep a"),        QStringLiteral("take a"),
                       QStringLiteral("keep b"),        QStringLiteral("restore a over new"),
                       QStringLiteral("rm /w/.b.part"), QStringLiteral("rm /w/.c.part")}
        << QStringLiteral("The upload did not complete: b could not be put in place (keep b refused); every file on "
                          "the server was left as it was.");
    QTest::newRow("a new file that went live is removed again")
        << QStringList{QStringLiteral("a+"), QStringLiteral("b")} << QStringList{QStringLiteral("take b")}
        << QStringList()
        << QStringList{QStringLiteral("take a"),    QStringLiteral("keep b"),  QStringLiteral("take b"),
                       QStringLiteral("restore b"), QStringLiteral("rm /w/a"), QStringLiteral("rm /w/.b.part")}
        << QStringLiteral("The upload did not complete: b could not be put in place (take b refused); every file on "
                          "the server was left as it was.");
    // When a restore is refused, the undo still goes on with the rest: c, b, then a, whose restore
    // fails. The error then names both the file that could not be taken and the one that could not
    // be put back.
    QTest::newRow("one that cannot go back is named")
        << abc << QStringList{QStringLiteral("take c"), QStringLiteral("restore a over new")} << QStringList()
        << QStringList{QStringLiteral("keep a"),
                       QStringLiteral("take a"),
                       QStringLiteral("keep b"),
                       QStringLiteral("take b"),
                       QStringLiteral("keep c"),
                       QStringLiteral("take c"),
                       QStringLiteral("restore c"),
                       QStringLiteral("restore b over new"),
                       QStringLiteral("restore a over new"),
                       QStringLiteral("rm /w/.c.part")}
        << QStringLiteral("The upload did not complete: c could not be put in place (take c refused), and a could "
                          "not be put back (restore a over new refused); the next upload puts the files right.");
    // A step whose connection drops is repeated once. Here the second "take a" succeeds, so the
    // run completes and removes the old copy.
    QTest::newRow("a dropped connection is tried once more")
        << QStringList{QStringLiteral("a")} << QStringList() << QStringList{QStringLiteral("take a")}
        << QStringList{QStringLiteral("keep a"), QStringLiteral("take a"), QStringLiteral("take a"),
                       QStringLiteral("rm /w/.a.old")}
        << QString();
    // The live file may have left its name before the drop: it is put back.
    QTest::newRow("dropped twice while keeping")
        << QStringList{QStringLiteral("a")} << QStringList()
        << QStringList{QStringLiteral("keep a"), QStringLiteral("keep a")}
        << QStringList{QStringLiteral("keep a"), QStringLiteral("keep a"), QStringLiteral("restore a"),
                       QStringLiteral("rm /w/.a.part")}
        << QStringLiteral("The upload did not complete: a could not be put in place (keep a dropped); every file on "
                          "the server was left as it was.");
}

// The lambdas replace the server work with a recorder. Each call is appended to done, and the
// call's result comes from the row's lists.
void TestUploadRules::stagedFilesGoInPlaceTogether()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, droppingOnce);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QStringList done;
    bool dropped = false;
    const auto step = [&](const QString& call) {
        done << call;
        // removeOne takes away a single occurrence, so a call listed once drops only its first
        // attempt and a call listed twice drops its first two. dropped keeps what the latest step
        // did, and s.dropped reports it.
        dropped = droppingOnce.removeOne(call);
        if (dropped)
            return FtpResult{FtpConnectionLost, call + QStringLiteral(" dropped")};
        return failing.contains(call) ? FtpResult{FtpServerError, call + QStringLiteral(" refused")} : FtpResult{};
    };
    StagedCommitSteps s;
    s.keepOld = [&](const UploadNames& n) { return step(QStringLiteral("keep ") + n.name); };
    s.takeStaged = [&](const UploadNames& n) { return step(QStringLiteral("take ") + n.name); };
    s.restoreOld = [&](const UploadNames& n, bool overNew) {
        return step(QStringLiteral("restore ") + n.name + (overNew ? QStringLiteral(" over new") : QString()));
    };
    s.removeFile = [&](const QString& path) { return step(QStringLiteral("rm ") + path); };
    s.dropped = [&] { return dropped; };
    s.note = [](const QString&) {};
    QList<StagedFile> staged;
    // Each entry becomes a path under "/w/" with the '+' removed. The flag is true for files that
    // replace a live one and false for new files.
    for (const QString& f : files)
        staged.append({QStringLiteral("/w/") + QString(f).remove(u'+'), !f.endsWith(u'+')});
    const FtpResult r = putStagedInPlace(staged, QStringLiteral("/"), s);
    QCOMPARE(done, steps);
    QCOMPARE(r.errorText, result);
    // ok() must agree with the error text: success exactly when the text is empty.
    QCOMPARE(r.ok(), result.isEmpty());
}

// The rows show when serverHoldsSame lets a file count as unchanged. It needs a listing entry
// whose size matches the local 5 bytes. A hash listed by the server decides on its own against the
// local sums' third field, with or without a manifest entry. Otherwise a manifest entry is needed
// whose hash equals local.sha256 and whose time equals the listed time exactly: a shift of 120 or
// 25 seconds fails. When neither side has a time, the match still holds.
void TestUploadRules::serverHoldsSameBytes_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<qint64>("listedSize");
    QTest::addColumn<QByteArray>("listedMd5");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QByteArray>("recordedSha");
    QTest::addColumn<int>("recordedTimeShift"); // seconds against the listed time
    QTest::addColumn<bool>("withTimes");
    QTest::addColumn<bool>("same");

    const LocalSums local{5, QByteArray(64, 'a'), QByteArray(32, 'b')};
    const QByteArray sha = local.sha256;
    QTest::newRow("manifest and listing agree")
        << true << qint64(5) << QByteArray() << true << sha << 0 << true << true;
    QTest::newRow("deleted on the server") << false << qint64(5) << QByteArray() << true << sha << 0 << true << false;
    QTest::newRow("resized on the server") << true << qint64(6) << QByteArray() << true << sha << 0 << true << false;
    QTest::newRow("replaced by hand, same size")
        << true << qint64(5) << QByteArray() << true << sha << 120 << true << false;
    // Also what a manifest kept to the minute (from LIST) meets in a listing to the second.
    QTest::newRow("replaced by hand within the minute")
        << true << qint64(5) << QByteArray() << true << sha << 25 << true << false;
    QTest::newRow("changed locally") << true << qint64(5) << QByteArray() << true << QByteArray(64, 'c') << 0 << true
                                     << false;
    QTest::newRow("no manifest entry") << true << qint64(5) << QByteArray() << false << sha << 0 << true << false;
    QTest::newRow("server lists no times") << true << qint64(5) << QByteArray() << true << sha << 0 << false << true;
    QTest::newRow("server's own hash agrees")
        << true << qint64(5) << QByteArray(32, 'b') << false << QByteArray() << 0 << true << true;
    // The server's hash wins over a manifest that would say the same.
    QTest::newRow("server's own hash differs")
        << true << qint64(5) << QByteArray(32, 'd') << true << sha << 0 << true << false;
}

void TestUploadRules::serverHoldsSameBytes()
{
    QFETCH(bool, listed);
    QFETCH(qint64, listedSize);
    QFETCH(QByteArray, listedMd5);
    QFETCH(bool, recorded);
    QFETCH(QByteArray, recordedSha);
    QFETCH(int, recordedTimeShift);
    QFETCH(bool, withTimes);
    QFETCH(bool, same);
    // The local sums are the same for every row. Only the listing entry and the manifest record
    // change from row to row.
    const LocalSums local{5, QByteArray(64, 'a'), QByteArray(32, 'b')};
    const QDateTime when(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    FtpEntry entry;
    entry.name = QStringLiteral("cal.xml");
    entry.size = listedSize;
    entry.md5 = listedMd5;
    if (withTimes)
        entry.modified = when;
    // The record is built from the listing entry. Its size is then set back to 5 so that the
    // "resized" row changes only the listed size. With withTimes false, neither side gets a
    // modified time.
    ManifestEntry record = manifestEntry(entry, recordedSha);
    record.size = 5;
    if (withTimes)
        record.modified = when.addSecs(recordedTimeShift);
    // Passing nullptr stands for a file the server does not list, or one the manifest does not
    // record.
    QCOMPARE(serverHoldsSame(listed ? &entry : nullptr, recorded ? &record : nullptr, local), same);
}

// A manifest line is made of the 64-character hash, the size, the UTC time in ISO form with "Z"
// (or "-" when there is none), and then the name. The name is the rest of the line, so spaces
// survive. parseManifest drops the garbage line, the line whose hash is only three characters and
// the line whose size is not a number, so 2 entries remain. The time comes back equal to the one
// written, and "-" comes back as an invalid time.
void TestUploadRules::manifestLines()
{
    UploadManifest m;
    m.insert(QStringLiteral("cal endar.xml"),
             {QByteArray(64, 'e'), 12, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)});
    m.insert(QStringLiteral("index.html"), {QByteArray(64, 'f'), 0, QDateTime()});
    const QByteArray text = formatManifest(m);
    QCOMPARE(text, QByteArray(QByteArray(64, 'e') + " 12 2026-01-02T03:04:05Z cal endar.xml\n" + QByteArray(64, 'f') +
                              " 0 - index.html\n"));
    const UploadManifest back =
        parseManifest("garbage line\n" + text + "abc 1 - short.xml\n" + QByteArray(64, 'a') + " x - nosize.xml\n");
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.value(QStringLiteral("cal endar.xml")).modified, m.value(QStringLiteral("cal endar.xml")).modified);
    QCOMPARE(back.value(QStringLiteral("index.html")).sha256, QByteArray(64, 'f'));
    QVERIFY(!back.value(QStringLiteral("index.html")).modified.isValid());
}

// "file" is singular only when exactly one file was sent; "0 files" takes the plural. The
// unchanged count follows after a comma.
void TestUploadRules::uploadSummary()
{
    UploadReport r;
    r.sent = 1;
    r.unchanged = 3;
    QCOMPARE(r.summary(), QStringLiteral("Sent 1 file, 3 unchanged"));
    r.sent = 0;
    r.unchanged = 1;
    QCOMPARE(r.summary(), QStringLiteral("Sent 0 files, 1 unchanged"));
}

// The tests run under a QCoreApplication, so no display is needed. The .moc include after this
// line holds the meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUploadRules)
#include "tst_uploadrules.moc"
