// datelark-cli's import and ics commands, and the feed option in export, run as a user runs them.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Result of one run of the tool: its exit code and its standard output and error as text. The code
// stays -1 when the process did not end normally, so no expected code of 0, 1 or 2 can match a
// crash.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Returns the marker "<missing>" instead of empty bytes, so a file that was never written does not
// compare equal to an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Ends the whole test run with qFatal when the file cannot be opened, since every later step would
// then work on the wrong input.
void write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write");
    f.write(content);
}

// Folder of the sample iCalendar feeds. The trailing slash lets a test append a feed's name
// directly.
const QString Feeds = QStringLiteral(DATELARK_TEST_DATA "/ical/");

} // namespace

class TestIcalCli : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves every test and data row. Tests that reuse a file name remove it
    // first. Its "xdg" subfolder is the settings folder each run of the tool is given.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // In London time, with a settings folder of the test's own.
    Run cli(const QStringList& args) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fixed zone keeps the "Times shown in" line, and the computer-zone row of
        // zoneOptionPlacesTheTimes, the same on every machine.
        env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/London"));
        // Pointing XDG_CONFIG_HOME into the temporary folder means the tool sees only settings a
        // test writes there, as exportAddsTheFeedWhenChosen does, and none of the user's own.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("xdg")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(DATELARK_CLI), args);
        p.waitForFinished(60000);
        // A crashed run gives -1, so a crash never passes for a refusal or a success.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

private Q_SLOTS:
    void importPrintsTheSummaryAndAddsOnce();
    void refusedImportsLeaveTheFileAlone_data();
    void refusedImportsLeaveTheFileAlone();
    void zoneOptionPlacesTheTimes_data();
    void zoneOptionPlacesTheTimes();
    void ownFeedImportsAsNothingNew();
    void icsWritesTheFeed();
    void exportAddsTheFeedWhenChosen();
};

// The first import must print the full summary and place events on the right days. A second import
// of the same feed must add nothing, count all 14 as duplicates and leave the file byte for byte
// unchanged.
void TestIcalCli::importPrintsTheSummaryAndAddsOnce()
{
    const QString file = path("school.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    // The window is given as M/D/YYYY and covers both 2026 and 2027.
    Run r = cli({"import", file, Feeds + "school-terms.ics", "--from", "1/1/2026", "--to", "12/31/2027"});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The exact summary: 14 events added, 1 repeat kept as a repeat, and 10 single occurrences
    // expanded from repeats inside the window.
    QCOMPARE(r.out, "Events added: 14\nRepeats kept: 1\nOccurrences expanded: 10\nSkipped as duplicates: 0\n"
                    "Skipped as unsupported: 0\nTimes shown in: Europe/London (this computer's zone)\n");
    r = cli({"events", file, "--date", "1/19/2027"});
    QVERIFY2(r.out.contains("\tSwimming (Year 4) - moved to Tuesday  13:00 - 14:00\n"), qPrintable(r.out));
    // A range from 1/5/2027 to 2/12/2027 must be listed on 1/19/2027, a day inside it.
    QVERIFY(r.out.contains("1/5/2027\trange to 2/12/2027\tevent"));
    r = cli({"events", file, "--date", "3/10/2027"});
    // The event's link must come through as an anchor in the text.
    QVERIFY2(r.out.contains("\tParents' evening  18:00 - 20:00  <a href="), qPrintable(r.out));

    // The snapshot is taken after the first import, so the comparison below shows that the second
    // import wrote nothing.
    const QByteArray before = bytesOf(file);
    r = cli({"import", file, Feeds + "school-terms.ics", "--from", "1/1/2026", "--to", "12/31/2027"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.startsWith("Events added: 0\n"));
    QVERIFY(r.out.contains("Skipped as duplicates: 14\n"));
    QCOMPARE(bytesOf(file), before);

    // The window is settable: a narrower one unrolls fewer days.
    const QString narrow = path("narrow.xml");
    // A separate, empty file keeps this count apart from the duplicates of the first file.
    QCOMPARE(cli({"new", narrow}).code, 0);
    r = cli({"import", narrow, Feeds + "school-terms.ics", "--from", "1/1/2027", "--to", "1/31/2027"});
    QVERIFY(r.out.contains("Occurrences expanded: 7\n")); // choir twice, swimming four times and the moved one
}

// Each row gives the bytes written as feed.ics, the extra options, the expected exit code and part
// of the expected error text. Unreadable feeds expect 1 and bad options expect 2.
void TestIcalCli::refusedImportsLeaveTheFileAlone_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QByteArray cut = bytesOf(Feeds + "public-holidays.ics");
    // Keeping only the first half of a real feed leaves a correct beginning but no END:VCALENDAR.
    cut.truncate(cut.size() / 2);
    QTest::newRow("cut short") << cut << QStringList() << 1 << "is not an iCalendar file: it ends before END:VCALENDAR";
    QTest::newRow("a web page") << QByteArray("<html><body>Moved</body></html>") << QStringList() << 1
                                << "is not an iCalendar file: it does not begin with BEGIN:VCALENDAR";
    // Empty bytes mean no feed file is written, so the tool finds nothing to read.
    QTest::newRow("no such feed") << QByteArray() << QStringList() << 1 << "Cannot read";
    // In M/D/YYYY, "31/12/2026" asks for month 31, so the option is refused.
    QTest::newRow("bad date") << bytesOf(Feeds + "public-holidays.ics") << QStringList{"--from", "31/12/2026"} << 2
                              << "is not a date in the form M/D/YYYY";
    QTest::newRow("unknown zone") << bytesOf(Feeds + "public-holidays.ics") << QStringList{"--zone", "berlin"} << 2
                                  << "--zone is \"computer\" or \"feed\", not 'berlin'";
    QTest::newRow("invalid UTF-8") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270302\r\n"
                                                 "SUMMARY:Caf\xe9\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
                                   << QStringList() << 1 << "is not an iCalendar file: line 4 is not valid UTF-8 text";
    // Exit code 0 with an empty message, which any error text contains. The rule with interval 0
    // is not refused; it is counted as unsupported, and the test checks that in the summary.
    QTest::newRow("a rule every second") << QByteArray(
                                                "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20270302T100000Z\r\n"
                                                "RRULE:FREQ=SECONDLY;INTERVAL=0\r\nSUMMARY:Tick\r\nEND:VEVENT\r\n"
                                                "END:VCALENDAR\r\n")
                                         << QStringList() << 0 << "";
    QTest::newRow("window backwards") << bytesOf(Feeds + "public-holidays.ics")
                                      << QStringList{"--from", "1/1/2027", "--to", "1/1/2026"} << 2
                                      << "--to is before --from";
}

// Every row, whether refused or accepted with nothing to add, must leave keep.xml exactly as it
// was before the import.
void TestIcalCli::refusedImportsLeaveTheFileAlone()
{
    QFETCH(QByteArray, feed);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString file = path("keep.xml");
    // All rows share one folder, so the previous row's calendar is removed before a new one is
    // made.
    QFile::remove(file);
    QCOMPARE(cli({"new", file}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "5/3/2027", "--text", "Kept"}).code, 0);
    const QByteArray before = bytesOf(file);
    const QString feedPath = path("feed.ics");
    // Removed as well, so that the row with no feed really has no file at that path.
    QFile::remove(feedPath);
    if (!feed.isEmpty())
        write(feedPath, feed);
    const Run r = cli(QStringList{"import", file, feedPath} + options);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    if (code == 0) // nothing to add: the summary says why
        QVERIFY2(r.out.contains("Skipped as unsupported: 1 (1 invalid repeat rule)"), qPrintable(r.out));
    QCOMPARE(bytesOf(file), before);
}

// In early March both London and Berlin are on standard time, with Berlin one hour ahead. A walk
// at 00:30 to 01:30 on 3/10 in Berlin is therefore 23:30 to 00:30 on 3/9 in London.
void TestIcalCli::zoneOptionPlacesTheTimes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zoneLine");
    QTest::newRow("computer by default") << QStringList() << "3/9/2027"
                                         << "Night walk  23:30 - 00:30"
                                         << "Times shown in: Europe/London (this computer's zone)";
    QTest::newRow("feed") << QStringList{"--zone", "feed"} << "3/10/2027"
                          << "Night walk  00:30 - 01:30"
                          << "Times shown in: Europe/Berlin (the feed's zone)";
}

void TestIcalCli::zoneOptionPlacesTheTimes()
{
    QFETCH(QStringList, options);
    QFETCH(QString, day);
    QFETCH(QString, text);
    QFETCH(QString, zoneLine);
    const QString file = path("walks.xml");
    QFile::remove(file);
    QCOMPARE(cli({"new", file}).code, 0);
    Run r = cli(QStringList{"import", file, Feeds + "night-in-berlin.ics", "--from", "1/1/2027", "--to", "12/31/2027"} +
                options);
    QCOMPARE(r.code, 0);
    // The zone line is the last line of the summary.
    QVERIFY2(r.out.endsWith(zoneLine + "\n"), qPrintable(r.out));
    // The walk crosses midnight in the computer zone yet must still be listed once.
    r = cli({"events", file});
    // An event line lists the date, "day", "event", an empty field and then the text with its
    // times.
    QVERIFY2(r.out.contains(day + "\tday\tevent\t\t" + text + "\n"), qPrintable(r.out));
    QCOMPARE(r.out.count("Night walk"), 1); // one day
}

// Writes the calendar's own feed with the ics command and imports it back. Both events must be
// recognised as duplicates, including a yearly repeat whose text holds markup and a comma, and the
// file must not change.
void TestIcalCli::ownFeedImportsAsNothingNew()
{
    const QString file = path("own.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    QCOMPARE(
        cli({"add", file, "--date", "6/21/2027", "--text", "<b>Midsummer</b>, by the lake", "--repeat", "year"}).code,
        0);
    QCOMPARE(cli({"add", file, "--date", "6/22/2027", "--text", "Parents' evening"}).code, 0);
    QCOMPARE(cli({"ics", file, path("own.ics")}).code, 0);
    const QByteArray before = bytesOf(file);
    const Run r = cli({"import", file, path("own.ics"), "--from", "1/1/2027", "--to", "12/31/2027"});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith("Events added: 0\n"), qPrintable(r.out));
    QVERIFY(r.out.contains("Skipped as duplicates: 2\n"));
    QCOMPARE(bytesOf(file), before);
}

void TestIcalCli::icsWritesTheFeed()
{
    const QString file = path("club.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "6/21/2027", "--text", "<b>Midsummer</b>, by the lake", "--repeat", "year",
                  "--holiday"})
                 .code,
             0);
    QCOMPARE(cli({"ics", file, path("club.ics")}).code, 0);
    const QByteArray feed = bytesOf(path("club.ics"));
    QVERIFY(feed.startsWith("BEGIN:VCALENDAR\r\n"));
    // In the feed the markup is dropped and the comma escaped as "\,". The whole-day event ends on
    // the following day, 20270621 to 20270622. The holiday flag becomes CATEGORIES:Holiday, and
    // every line ends in CR LF.
    QVERIFY(feed.contains("\r\nDTSTART;VALUE=DATE:20270621\r\nDTEND;VALUE=DATE:20270622\r\nRRULE:FREQ=YEARLY\r\n"
                          "SUMMARY:Midsummer\\, by the lake\r\nCATEGORIES:Holiday\r\n"));
    // A missing calendar gives exit code 1 and creates no output file.
    const Run r = cli({"ics", path("missing.xml"), path("out.ics")});
    QCOMPARE(r.code, 1);
    QVERIFY(!QFileInfo::exists(path("out.ics")));
}

// Without the setting, export writes the four usual files. With the setting on, a fifth file,
// site.ics, is listed last. Apart from naming the feed, the page and the calendar are the same as
// without it.
void TestIcalCli::exportAddsTheFeedWhenChosen()
{
    const QString file = path("site.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "5/3/2027", "--text", "Regatta"}).code, 0);
    // The "off" and "on" folders keep the two exports apart for the comparisons below.
    Run r = cli({"export", file, path("off")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, "site.swf\nsite.html\nsite.xml\nswfobject.js\n");
    QVERIFY(!QFileInfo::exists(path("off/site.ics")));

    // Creates the settings file in the folder that cli() passes as XDG_CONFIG_HOME. The group and
    // key turn on publishing the feed.
    QDir().mkpath(path("xdg/Quillmoor Software"));
    write(path("xdg/Quillmoor Software/Datelark.ini"),
          "[Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain]\nPublishICalendarFeed=1\n");
    r = cli({"export", file, path("on")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, "site.swf\nsite.html\nsite.xml\nswfobject.js\nsite.ics\n");
    QVERIFY(bytesOf(path("on/site.ics")).contains("SUMMARY:Regatta\r\n"));
    // The feed's name is appended to the FlashVars after the width and height, 200 and 220.
    QVERIFY(bytesOf(path("on/site.html")).contains("so.addParam(\"FlashVars\", \"ww=200&hh=220&ics=site.ics\")"));
    // Apart from naming the feed, the page is the one written without it.
    QCOMPARE(
        QString::fromUtf8(bytesOf(path("on/site.html"))).remove("&ics=site.ics").remove(QRegularExpression("QM\\d+")),
        QString::fromUtf8(bytesOf(path("off/site.html"))).remove(QRegularExpression("QM\\d+")));
    QCOMPARE(bytesOf(path("on/site.xml")), bytesOf(path("off/site.xml")));
    // The settings file is removed so that no later run finds the feed option on.
    QFile::remove(path("xdg/Quillmoor Software/Datelark.ini"));
}

QTEST_GUILESS_MAIN(TestIcalCli)
#include "tst_icalcommands.moc"
