/*
 * Drives the built command-line tool as a separate process for each call (through cli) and checks
 * its exit code, stdout and stderr, and the calendar files it leaves behind. Every test in TestCli
 * works on files in one temporary folder that lasts as long as the test object, so files persist
 * between test functions and data rows; tests that reuse a name remove it first. The byte-for-byte
 * checks use SHA-256 hashes taken before and after a command. Data-driven tests keep their inputs
 * in the matching _data function: the day-rule table feeds eventsOfADate, and the refusal rows use
 * the placeholders FILE and DIR, which are replaced with real paths when the row runs.
 */
#include "clirun.h"
#include "dayruletable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file hashes to that empty
// value.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// qFatal stops the whole test run, not only the current test, when the file cannot be written.
void write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write");
    f.write(content);
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

private:
    // One folder for every test in the object; what one test writes is still there for the next.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString dayRuleCalendar();

private Q_SLOTS:
    void newRefusesAnExistingFile();
    void addAndList();
    void eventsOfADate_data();
    void eventsOfADate();
    void setSettings();
    void languageSetsNamesAndFormat();
    void refusedChangesLeaveTheFileAlone_data();
    void refusedChangesLeaveTheFileAlone();
    void unreadableFiles_data();
    void unreadableFiles();
    void exportWritesTheSet();
    void exportKeepsTheFolderName();
    void setMediaCopiesIntoTheCalendarsFolder();
    void exportReportsAMissingPicture();
    void setConvertsPicturesAsThePictureDialogDoes();
    void typedBreaksSurviveSaving_data();
    void typedBreaksSurviveSaving();
    void datesPastTheLastDay();
};

// The new file must equal the stored fixture byte for byte; a second `new` without --force must
// fail with code 1, mention --force and leave the file's bytes alone, and with --force it must
// replace them.
void TestCli::newRefusesAnExistingFile()
{
    const QString file = path("new.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    QFile fixture(DATELARK_TEST_DATA "/new-calendar.xml");
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QCOMPARE(hashOf(file), QCryptographicHash::hash(fixture.readAll(), QCryptographicHash::Sha256));
    write(file, "keep me");
    const Run again = cli({"new", file});
    QCOMPARE(again.code, 1);
    QVERIFY(again.err.contains("--force"));
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    QCOMPARE(cli({"new", file, "--force"}).code, 0);
    QVERIFY(cli({"info", file}).out.contains("calendarlabel=My Calendar\n"));
}

void TestCli::addAndList()
{
    const QString file = path("events.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    // Dates are M/D/YYYY; --days 3 from 3/7/2008 makes the range 3/7 to 3/9.
    QCOMPARE(cli({"add", file, "--date", "3/13/2009", "--text", "Club night", "--repeat", "week"}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "3/7/2008", "--text", "Trip", "--days", "3", "--holiday"}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "3/20/2009", "--text", "Line one\nLine two"}).code, 0);
    const Run all = cli({"events", file});
    QCOMPARE(all.code, 0);
    // Each output line holds date, repeat or range, state, an empty column and the text, separated
    // by tabs; the newline typed into the text is listed as two spaces.
    QCOMPARE(all.out, "3/7/2008\trange to 3/9/2008\tholiday\t\tTrip\n"
                      "3/13/2009\tevery week\tevent\t\tClub night\n"
                      "3/20/2009\tday\tevent\t\tLine one  Line two\n");
    // The events of a date: the weekly event on another Friday, the range on each of its days.
    QCOMPARE(cli({"events", file, "--date", "3/20/2009"}).out,
             "3/13/2009\tevery week\tevent\t\tClub night\n3/20/2009\tday\tevent\t\tLine one  Line two\n");
    // 3/8/2008 is the middle day of the range, so the range is listed.
    QCOMPARE(cli({"events", file, "--date", "3/8/2008"}).out, "3/7/2008\trange to 3/9/2008\tholiday\t\tTrip\n");
    // 3/6/2009 falls on a Friday a week before the weekly event starts, so a repeat does not reach
    // back before its first date.
    QCOMPARE(cli({"events", file, "--date", "3/6/2009"}).out, QString());
}

// The calendar of the shared day-rule table, written once by the same commands the player's
// tests use.
QString TestCli::dayRuleCalendar()
{
    // Built only once and reused by every data row; any failed command returns an empty string,
    // which eventsOfADate checks.
    const QString file = path("day-rule.xml");
    if (QFile::exists(file))
        return file;
    if (cli({"new", file}).code != 0)
        return {};
    for (const datelark::test::DayRuleEvent& e : datelark::test::dayRuleTable().events) {
        QStringList args{"add", file, "--date", e.date, "--text", e.text};
        // Only the options a row sets are passed, so the tool's defaults apply to the others.
        if (!e.repeat.isEmpty())
            args << "--repeat" << e.repeat;
        if (e.days > 0)
            args << "--days" << QString::number(e.days);
        if (cli(args).code != 0)
            return {};
    }
    return file;
}

void TestCli::eventsOfADate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("texts");
    // Rows are named by ISO date so that a failure names the day.
    for (const datelark::test::DayRuleDate& row : datelark::test::dayRuleTable().dates)
        QTest::newRow(qPrintable(row.date.toString(Qt::ISODate))) << row.date << row.texts;
}

void TestCli::eventsOfADate()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, texts);
    const QString file = dayRuleCalendar();
    QVERIFY(!file.isEmpty());
    // "M/d/yyyy" writes 2009-03-05 as "3/5/2009", the form the tool accepts.
    const Run run = cli({"events", file, "--date", date.toString("M/d/yyyy")});
    QCOMPARE(run.code, 0);
    QStringList listed;
    // Only the last column, the text, is kept, and sorting makes the check independent of the
    // order the tool lists events in.
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts))
        listed << line.section(u'\t', -1);
    listed.sort();
    QCOMPARE(listed, texts);
}

void TestCli::setSettings()
{
    const QString file = path("set.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    // Several settings are given in one command; the stored values are normalised, as the later
    // checks show: 0xffeecc becomes 0xFFEECC and PT-br becomes pt-BR, and size=large sets w=600
    // and h=660.
    QCOMPARE(cli({"set", file, "size=large", "calendarlabel=Ann's & Bob's", "dayupbkfillclr=0xffeecc", "transparent=t",
                  "daymax=5", "weekstart=monday", "language=PT-br"})
                 .code,
             0);
    // The settings of a new calendar are shown too, though its file does not hold them.
    QString info = cli({"info", file}).out;
    for (const char* line : {"daytitles=f\n", "eventlist=none\n", "listcount=10\n"})
        QVERIFY2(info.contains(QLatin1String(line)), line);
    QCOMPARE(cli({"set", file, "daytitles=t", "eventlist=month", "listcount=5"}).code, 0);
    info = cli({"info", file}).out;
    for (const char* line : {"w=600\n", "h=660\n", "size=large\n", "calendarlabel=Ann's & Bob's\n",
                             "dayupbkfillclr=0xFFEECC\n", "transparent=t\n", "daymax=5\n", "weekstart=monday\n",
                             "daytitles=t\n", "eventlist=month\n", "listcount=5\n", "language=pt-BR\n",
                             "months=January,February,March,April,May,June,July,August,September,"
                             "October,November,December\n",
                             "dateformat=mm/dd/yy\n"})
        QVERIFY2(info.contains(QLatin1String(line)), line);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // Attributes are saved one per line, indented three spaces, ending in CRLF, in this order.
    QVERIFY(bytes.contains("   weekstart=\"monday\"\r\n   daytitles=\"t\"\r\n   eventlist=\"month\"\r\n"
                           "   listcount=\"5\"\r\n"));
    QVERIFY(bytes.contains("   language=\"pt-BR\"\r\n"));
    saved.close();
    // Empty unsets it: the file is as one without the attribute.
    QCOMPARE(cli({"set", file, "language="}).code, 0);
    // The leading newline makes the check match the whole key "language", not a key that only ends
    // in it.
    QVERIFY(cli({"info", file}).out.contains(QLatin1String("\nlanguage=\n")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(!saved.readAll().contains("language="));
    // The edges of what each setting can mean; words are stored as the player compares them.
    QCOMPARE(cli({"set", file, "months=Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec", "days=S,M,T,W,T,F,S",
                  "bordercolor=0xFFFFFF", "dayupbkfillalpha=0", "eventoverbkgradalpha=100", "daymax=1",
                  "defaulttextsize=300", "titletextsize=0", "transition=3", "defaulttextalign= Right",
                  "dateformat=DD/MM/YY"})
                 .code,
             0);
    // Accepted values are normalised: " Right" becomes right and DD/MM/YY becomes dd/mm/yy, while
    // the limits (300, 0, 3, 1) are kept as given.
    const QString edges = cli({"info", file}).out;
    for (const char* line : {"months=Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\n", "days=S,M,T,W,T,F,S\n",
                             "bordercolor=0xFFFFFF\n", "dayupbkfillalpha=0\n", "daymax=1\n", "defaulttextsize=300\n",
                             "transition=3\n", "defaulttextalign=right\n", "dateformat=dd/mm/yy\n"})
        QVERIFY2(edges.contains(QLatin1String(line)), line);
}

// As the settings panel's choice: the language with its own month and day names and date order.
void TestCli::languageSetsNamesAndFormat()
{
    const QString file = path("language.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    // One command sets the language together with its month names, day names and date order;
    // switching back to en restores the English names and mm/dd/yy.
    QCOMPARE(cli({"language", file, "de"}).code, 0);
    const QString info = cli({"info", file}).out;
    for (const char* line :
         {"language=de\n",
          "months=Januar,Februar,März,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember\n",
          "days=Sonntag,Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag\n", "dateformat=dd/mm/yy\n"})
        QVERIFY2(info.contains(QString::fromUtf8(line)), qPrintable(info));
    QCOMPARE(cli({"language", file, "en"}).code, 0);
    const QString english = cli({"info", file}).out;
    for (const char* line :
         {"language=en\n", "months=January,February,", "days=Sunday,Monday,", "dateformat=mm/dd/yy\n"})
        QVERIFY2(english.contains(QLatin1String(line)), qPrintable(english));
}

void TestCli::refusedChangesLeaveTheFileAlone_data()
{
    // The message only needs to appear somewhere in stderr, so a row can give a whole sentence or
    // just the setting's name.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // The valid calendarlabel=ok is refused along with the unknown setting, so a command applies
    // all of its changes or none.
    QTest::newRow("unknown setting") << QStringList{"set", "FILE", "calendarlabel=ok", "colour=1"} << "Unknown setting";
    QTest::newRow("bad colour") << QStringList{"set", "FILE", "bordercolor=reddish"} << "bordercolor";
    QTest::newRow("bad integer") << QStringList{"set", "FILE", "daymax=three"} << "daymax";
    QTest::newRow("bad boolean") << QStringList{"set", "FILE", "transparent=maybe"} << "transparent";
    QTest::newRow("bad week start") << QStringList{"set", "FILE", "weekstart=friday"}
                                    << "Bad value for weekstart: 'friday' is not a week start (use sunday, monday or "
                                       "saturday).";
    QTest::newRow("bad titles switch") << QStringList{"set", "FILE", "daytitles=yes"}
                                       << "Bad value for daytitles: 'yes' is not a boolean (use t or f).";
    // The valid daytitles=t in the same command is refused with the bad eventlist.
    QTest::newRow("bad event list") << QStringList{"set", "FILE", "daytitles=t", "eventlist=agenda"}
                                    << "Bad value for eventlist: 'agenda' is not an event list (use none, month or "
                                       "upcoming).";
    QTest::newRow("list count 0") << QStringList{"set", "FILE", "listcount=0"}
                                  << "Bad value for listcount: '0' is not a number from 1 to 100.";
    QTest::newRow("list count 101") << QStringList{"set", "FILE", "listcount=101"} << "'101' is not a number from 1";
    QTest::newRow("list count in words") << QStringList{"set", "FILE", "listcount=ten"} << "'ten' is not a number";
    QTest::newRow("bad size") << QStringList{"set", "FILE", "size=huge"} << "size";
    QTest::newRow("language the player does not speak")
        << QStringList{"set", "FILE", "language=de-AT"}
        << "Bad value for language: 'de-AT' is not a calendar language (use en, de, fr, es, it, nl, pt-BR, pl or ja).";
    QTest::newRow("language command, unknown language")
        << QStringList{"language", "FILE", "sv"}
        << "Bad value for language: 'sv' is not a calendar language (use en, de, fr, es, it, nl, pt-BR, pl or ja).";
    QTest::newRow("missing picture") << QStringList{"set", "FILE", "calendarlabel=ok", "bkimage=/no/such/sky.jpg"}
                                     << "no file \"/no/such/sky.jpg\"";
    QTest::newRow("missing sound") << QStringList{"set", "FILE", "mouseoversound=ding.mp3"} << "no file \"ding.mp3\"";
    QTest::newRow("bad date") << QStringList{"add", "FILE", "--date", "31/12/2009", "--text", "x"} << "M/D/YYYY";
    QTest::newRow("bad repeat") << QStringList{"add", "FILE", "--date", "1/1/2009", "--text", "x", "--repeat", "hour"}
                                << "--repeat";
    QTest::newRow("too many days") << QStringList{"add", "FILE", "--date", "1/1/2009", "--text", "x", "--days", "101"}
                                   << "--days";
    QTest::newRow("empty text") << QStringList{"add", "FILE", "--date", "1/1/2009", "--text", ""}
                                << "--text is empty; an event needs a description";
    // Three days from 12/30/9999 would be 12/30, 12/31 and 1/1/10000, one past the last day.
    QTest::newRow("past the last day")
        << QStringList{"add", "FILE", "--date", "12/30/9999", "--text", "x", "--days", "3"}
        << "3 days from 12/30/9999 end after 12/31/9999, the last day a calendar can hold";
    // A date option takes the year as the usage gives it, in every command that has one.
    QTest::newRow("two-digit year") << QStringList{"add", "FILE", "--date", "3/1/09", "--text", "x"}
                                    << "--date '3/1/09' is not a date in the form M/D/YYYY (a four-digit year)";
    QTest::newRow("one-digit year") << QStringList{"events", "FILE", "--date", "3/1/9"} << "a four-digit year";
    QTest::newRow("three-digit year") << QStringList{"import", "FILE", "feed.ics", "--from", "1/1/925"}
                                      << "--from '1/1/925' is not a date in the form M/D/YYYY (a four-digit year)";

    // Values the calendar file cannot mean, each named with the values it can.
    const auto refusedValue = [](const char* row, const QString& assignment, const QString& message) {
        QTest::newRow(row) << QStringList{"set", "FILE", "calendarlabel=ok", assignment}
                           << QStringLiteral("Bad value for %1: '%2' %3.")
                                  .arg(assignment.section(u'=', 0, 0), assignment.section(u'=', 1), message);
    };
    // Twelve one-letter names: chopped(2) drops ",l" to leave 11, adding ",m" makes 13, replacing
    // "c" with a space leaves one name blank, and left(15) is "a,b,c,d,e,f,g,h", eight names.
    const QString twelve = "a,b,c,d,e,f,g,h,i,j,k,l";
    refusedValue("colour of seven digits", "bordercolor=0x1234567",
                 "is not a colour (use 0x000000 to 0xFFFFFF, or a name such as clRed)");
    refusedValue("negative colour", "bkfillclr=-1",
                 "is not a colour (use 0x000000 to 0xFFFFFF, or a name such as clRed)");
    refusedValue("eleven months", "months=" + twelve.chopped(2),
                 "is not a list of month names (use 12 names separated by commas, none empty)");
    refusedValue("thirteen months", "months=" + twelve + ",m",
                 "is not a list of month names (use 12 names separated by commas, none empty)");
    refusedValue("an empty month", "months=" + QString(twelve).replace("c", " "),
                 "is not a list of month names (use 12 names separated by commas, none empty)");
    refusedValue("eight days", "days=" + twelve.left(15),
                 "is not a list of day names (use 7 names separated by commas, none empty)");
    refusedValue("alpha over 100", "dayupbkfillalpha=101", "is out of range (use an opacity from 0 to 100 percent)");
    refusedValue("negative alpha", "eventoverbkgradalpha=-1", "is out of range (use an opacity from 0 to 100 percent)");
    refusedValue("negative text size", "defaulttextsize=-8", "is out of range (use a text size from 1 to 300)");
    refusedValue("negative title size", "titletextsize=-1",
                 "is out of range (use a text size from 1 to 300, or 0 for automatic)");
    refusedValue("negative daymax", "daymax=-3", "is out of range (use a number of events from 1 to 100)");
    refusedValue("daymax 0", "daymax=0", "is out of range (use a number of events from 1 to 100)");
    refusedValue("unknown transition", "transition=4",
                 "is out of range (use 0 left to right, 1 right to left, 2 top to bottom or 3 bottom to top)");
    refusedValue("unknown alignment", "defaulttextalign=middle", "is not an alignment (use left, center or right)");
    refusedValue("unknown date format", "dateformat=yy/mm/dd", "is not a date format (use mm/dd/yy or dd/mm/yy)");
    // w and h cannot be set directly; they follow size.
    QTest::newRow("width")
        << QStringList{"set", "FILE", "w=500"}
        << "w follows the size: use size=small (200 x 220), medium (400 x 440) or large (600 x 660).";
    QTest::newRow("height") << QStringList{"set", "FILE", "h=500"} << "h follows the size";
    // Only pictures and sounds are copied beside the calendar and published.
    QTest::newRow("system file as picture")
        << QStringList{"set", "FILE", "bkimage=/etc/passwd"}
        << "Bad value for bkimage: \"/etc/passwd\" is not a picture (use a JPEG, GIF, BMP, PNG or TIFF file).";
    // DIR becomes the test folder, where fake.jpg holds plain text, so a .jpg name alone does not
    // pass as a picture.
    QTest::newRow("text named .jpg") << QStringList{"set", "FILE", "bkimage=DIR/fake.jpg"} << "is not a picture";
    QTest::newRow("system file as sound")
        << QStringList{"set", "FILE", "mouseoversound=/etc/passwd"}
        << "Bad value for mouseoversound: \"/etc/passwd\" is not a sound (use an MP3 file).";
    // A real picture is refused as a sound because of its content, not its existence.
    QTest::newRow("picture as sound") << QStringList{"set", "FILE",
                                                     "mouseoversound=" DATELARK_APP_DIR "/backgrounds/sky.jpg"}
                                      << "is not a sound (use an MP3 file)";
}

void TestCli::refusedChangesLeaveTheFileAlone()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString file = path("refuse.xml");
    // Each row starts from a freshly created calendar, since rows share the same file name.
    QFile::remove(file);
    QCOMPARE(cli({"new", file}).code, 0);
    // Written for every row, though only the "text named .jpg" row points at it.
    write(path("fake.jpg"), "sky");
    const QByteArray before = hashOf(file);
    // replaceInStrings replaces substrings, so FILE and DIR are also replaced inside longer
    // arguments.
    args.replaceInStrings("FILE", file);
    args.replaceInStrings("DIR", m_dir.path());
    const Run r = cli(args);
    QVERIFY(r.code != 0);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // The hash taken before the command must be unchanged after it: nothing of the refused change
    // reaches the file.
    QCOMPARE(hashOf(file), before);
}

void TestCli::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("malformed") << QByteArray("<events><day date=\"1/1/2009\">x</events>")
                               << "This file cannot be opened in Quillmoor Datelark!";
    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\r\n\r\n<events init=\"0\" rinit=\"1/1/2")
                               << "This file cannot be opened in Quillmoor Datelark!";
    QTest::newRow("foreign") << QByteArray("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>")
                             << "This file cannot be opened in Quillmoor Datelark!";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
                            << "This file cannot be opened in Quillmoor Datelark!";
    // A well-formed file with an impossible date gets a different message from the unreadable
    // ones.
    QTest::newRow("bad date inside")
        << QByteArray(
               "<events><day date=\"13/13/2009\">x</day><quillmoorcalendar><calendar/></quillmoorcalendar></events>")
        << "is not a valid date";
}

void TestCli::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString file = path("bad.xml");
    write(file, content);
    // Reading, setting and adding must each fail with code 1 and leave the file's bytes exactly as
    // written.
    for (const QStringList& args : {QStringList{"info", file}, QStringList{"set", file, "daymax=4"},
                                    QStringList{"add", file, "--date", "1/1/2010", "--text", "x"}}) {
        const Run r = cli(args);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }
    // A file that does not exist is also an error.
    QCOMPARE(cli({"info", path("no-such.xml")}).code, 1);
}

void TestCli::exportWritesTheSet()
{
    const QString file = path("party.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    const QString out = path("site");
    const Run r = cli({"export", file, out});
    QCOMPARE(r.code, 0);
    // stdout lists the files in the order they were written (swf, html, xml, js), while the folder
    // listing is sorted by name.
    QCOMPARE(r.out, "party.swf\nparty.html\nparty.xml\nswfobject.js\n");
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
             (QStringList{"party.html", "party.swf", "party.xml", "swfobject.js"}));
    // --preview writes a page that must contain the element id the test looks for.
    const Run preview = cli({"export", file, path("preview"), "--preview"});
    QCOMPARE(preview.code, 0);
    QFile page(path("preview/party.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("id=\"Quillmoor\""));
}

void TestCli::exportKeepsTheFolderName()
{
#ifdef Q_OS_WIN
    QSKIP("no such folder names on Windows");
#endif
    const QString file = path("keep.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    // An empty "qd" next to the target "q?d" shows whether the '?' was dropped: the export must
    // land in "q?d" and "qd" must stay empty.
    QVERIFY(QDir(m_dir.path()).mkdir("qd"));
    const QString out = path("q?d");
    const Run r = cli({"export", file, out});
    QCOMPARE(r.code, 0);
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
             (QStringList{"keep.html", "keep.swf", "keep.xml", "swfobject.js"}));
    QVERIFY(QDir(path("qd")).isEmpty());
}

void TestCli::setMediaCopiesIntoTheCalendarsFolder()
{
    // The calendar lives in media/cal, while the media it is given come from media/pictures.
    QVERIFY(QDir(m_dir.path()).mkpath("media/cal") && QDir(m_dir.path()).mkpath("media/pictures"));
    const QString file = path("media/cal/party.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    QVERIFY(QFile::copy(DATELARK_APP_DIR "/backgrounds/sky.jpg", path("media/pictures/sky.jpg")));
    QVERIFY(QFile::copy(DATELARK_APP_DIR "/MouseOver Sounds/click.mp3", path("media/pictures/ding.mp3")));
    // A different ding.mp3 already sits beside the calendar, so the copy of the sound must not
    // overwrite it.
    write(path("media/cal/ding.mp3"), "old ding");
    const Run r = cli({"set", file, "bkimage=" + path("media/pictures/sky.jpg"),
                       "mouseoversound=" + path("media/pictures/ding.mp3")});
    QCOMPARE(r.code, 0);
    // The picture is copied into the calendar's folder with its content unchanged.
    QCOMPARE(hashOf(path("media/cal/sky.jpg")), hashOf(path("media/pictures/sky.jpg")));
    // A file of that name already there is kept, and the user is told.
    QCOMPARE(hashOf(path("media/cal/ding.mp3")), QCryptographicHash::hash("old ding", QCryptographicHash::Sha256));
    QVERIFY2(r.err.contains("\"ding.mp3\""), qPrintable(r.err));
    const QString info = cli({"info", file}).out;
    // The settings store bare file names, resolved from the calendar's folder.
    QVERIFY(info.contains("bkimage=sky.jpg\n") && info.contains("mouseoversound=ding.mp3\n"));
    const Run exported = cli({"export", file, path("media/site")});
    QCOMPARE(exported.code, 0);
    // Media files are listed after the four files every export writes.
    QCOMPARE(exported.out, "party.swf\nparty.html\nparty.xml\nswfobject.js\nding.mp3\nsky.jpg\n");
    QCOMPARE(hashOf(path("media/site/sky.jpg")), hashOf(path("media/pictures/sky.jpg")));
    // A name from the calendar's folder itself, and removing the picture.
    QCOMPARE(cli({"set", file, "bkimage=sky.jpg"}).code, 0);
    // An empty value removes the picture setting.
    QCOMPARE(cli({"set", file, "bkimage="}).code, 0);
    QVERIFY(cli({"info", file}).out.contains("bkimage=\n"));
}

void TestCli::exportReportsAMissingPicture()
{
    QVERIFY(QDir(m_dir.path()).mkpath("lost"));
    const QString file = path("lost/party.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    QVERIFY(QFile::copy(DATELARK_APP_DIR "/backgrounds/sky.jpg", path("lost/sky.jpg")));
    QCOMPARE(cli({"set", file, "bkimage=sky.jpg"}).code, 0);
    // The picture is removed after being set, so the setting names a file that is gone.
    QVERIFY(QFile::remove(path("lost/sky.jpg")));
    const Run r = cli({"export", file, path("lost/site")});
    QCOMPARE(r.code, 1);
    // The export still writes and lists the four base files, though it exits with code 1.
    QCOMPARE(r.out, "party.swf\nparty.html\nparty.xml\nswfobject.js\n");
    // Named where the user must put it back: the calendar's folder, not the export's.
    QCOMPARE(r.err, QStringLiteral("The background image \"sky.jpg\" is not in the folder \"%1\".\n")
                        .arg(QDir::toNativeSeparators(path("lost/"))));
}

void TestCli::setConvertsPicturesAsThePictureDialogDoes()
{
    QVERIFY(QDir(m_dir.path()).mkpath("convert"));
    const QString file = path("convert/party.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    // A PNG given as the background is converted and stored beside the calendar as blue.jpg, and
    // stdout reports the conversion.
    const Run r = cli({"set", file, "bkimage=" DATELARK_TEST_DATA "/blue.png"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, "Converted \"" DATELARK_TEST_DATA "/blue.png\" to the baseline JPEG \"blue.jpg\".\n");
    QVERIFY(cli({"info", file}).out.contains("bkimage=blue.jpg\n"));
    QFile converted(path("convert/blue.jpg"));
    QVERIFY(converted.open(QIODevice::ReadOnly));
    // The converted file must begin with the three bytes the test expects.
    QVERIFY(converted.read(3) == QByteArray("\xFF\xD8\xFF"));
}

void TestCli::typedBreaksSurviveSaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The file joins texts with these spellings; each becomes "<br>", which the browser shows alike.
    QTest::newRow("range separator") << "keep<Br><Br>lost"
                                     << "keep<br><br>lost";
    QTest::newRow("day separator") << "x<bR><bR>y"
                                   << "x<br><br>y";
    QTest::newRow("one of each") << "a<BR>b<Br>c<bR>d"
                                 << "a<br>b<br>c<br>d";
    // Only case variants of "<br>" are rewritten; "<br/>" and other tags are kept as typed.
    QTest::newRow("other tags stay") << "a<br/>b<Bold>"
                                     << "a<br/>b<Bold>";
}

void TestCli::typedBreaksSurviveSaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const QString file = path("breaks.xml");
    QFile::remove(file);
    QCOMPARE(cli({"new", file}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "5/1/2009", "--text", typed}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "5/1/2009", "--text", "second"}).code, 0);
    // A second event on the same date and a range covering it make the file hold several texts for
    // 5/1/2009, which the save must keep apart.
    QCOMPARE(cli({"add", file, "--date", "4/30/2009", "--text", "range", "--days", "3"}).code, 0);
    // Saved again by a command that changes something else.
    QCOMPARE(cli({"set", file, "daymax=4"}).code, 0);
    // The range is listed first, then the two day events in the order they were added, with the
    // typed text in its normalised form.
    QCOMPARE(cli({"events", file, "--date", "5/1/2009"}).out,
             "4/30/2009\trange to 5/2/2009\tevent\t\trange\n5/1/2009\tday\tevent\t\t" + kept +
                 "\n5/1/2009\tday\tevent\t\tsecond\n");
}

void TestCli::datesPastTheLastDay()
{
    const QString file = path("last-day.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    // Three days from 12/29/9999 end exactly on 12/31/9999, so the event is accepted.
    QCOMPARE(cli({"add", file, "--date", "12/29/9999", "--text", "Last", "--days", "3"}).code, 0);
    QCOMPARE(cli({"events", file}).out, "12/29/9999\trange to 12/31/9999\tevent\t\tLast\n");

    // What an older version wrote: the event is named and left out, the rest opens.
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray content = f.readAll();
    f.close();
    // Each inserted line goes in front of the `<day date="0"` element the saved file contains; the
    // second insertion lands after the first, before that same element.
    content.replace("to=\"12/31/9999\"", "to=\"1/1/10000\"");
    content.replace("<day date=\"0\"", "<day date=\"2/29/10000\" state=\"event\">Leap</day>\r\n<day date=\"0\"");
    content.replace("<day date=\"0\"", "<day date=\"5/1/2009\" state=\"event\">Kept</day>\r\n<day date=\"0\"");
    write(file, content);
    const Run r = cli({"events", file});
    QCOMPARE(r.code, 0);
    // The command still succeeds, lists only the event within range, and names both dropped events
    // on stderr.
    QCOMPARE(r.out, "5/1/2009\tday\tevent\t\tKept\n");
    QCOMPARE(r.err, "Left out the event of 2/29/10000 (\"Leap\"): a calendar holds no date after 12/31/9999.\n"
                    "Left out the event of 12/29/9999 to 1/1/10000 (\"Last\"): a calendar holds no date after "
                    "12/31/9999.\n");
    // A change saves the calendar without them.
    QCOMPARE(cli({"add", file, "--date", "5/2/2009", "--text", "More"}).code, 0);
    // After the save triggered by add, the dropped events are gone from the file, so no warnings
    // remain.
    const Run again = cli({"events", file});
    QCOMPARE(again.err, QString());
    QCOMPARE(again.out, "5/1/2009\tday\tevent\t\tKept\n5/2/2009\tday\tevent\t\tMore\n");
}

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code of TestCli.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_documentcommands.moc"
