#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "clirun.h"
#include "dayruletable.h"

namespace {

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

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
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString dayRuleCalendar();

private Q_SLOTS:
    void newRefusesAnExistingFile();
    void addAndList();
    void eventsOfADate_data();
    void eventsOfADate();
    void setSettings();
    void refusedChangesLeaveTheFileAlone_data();
    void refusedChangesLeaveTheFileAlone();
    void unreadableFiles_data();
    void unreadableFiles();
    void exportWritesTheSet();
    void exportKeepsTheFolderName();
    void setMediaCopiesIntoTheCalendarsFolder();
    void exportReportsAMissingPicture();
};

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
    QCOMPARE(cli({"add", file, "--date", "3/13/2009", "--text", "Club night", "--repeat", "week"}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "3/7/2008", "--text", "Trip", "--days", "3", "--holiday"}).code, 0);
    QCOMPARE(cli({"add", file, "--date", "3/20/2009", "--text", "Line one\nLine two"}).code, 0);
    const Run all = cli({"events", file});
    QCOMPARE(all.code, 0);
    QCOMPARE(all.out, "3/7/2008\trange to 3/9/2008\tholiday\t\tTrip\n"
                      "3/13/2009\tevery week\tevent\t\tClub night\n"
                      "3/20/2009\tday\tevent\t\tLine one  Line two\n");
    // The events of a date: the weekly event on another Friday, the range on each of its days.
    QCOMPARE(cli({"events", file, "--date", "3/20/2009"}).out,
             "3/13/2009\tevery week\tevent\t\tClub night\n3/20/2009\tday\tevent\t\tLine one  Line two\n");
    QCOMPARE(cli({"events", file, "--date", "3/8/2008"}).out, "3/7/2008\trange to 3/9/2008\tholiday\t\tTrip\n");
    QCOMPARE(cli({"events", file, "--date", "3/6/2009"}).out, QString());
    // An empty description adds nothing and leaves the file as it was.
    const QByteArray before = hashOf(file);
    QCOMPARE(cli({"add", file, "--date", "3/1/2009", "--text", ""}).code, 0);
    QCOMPARE(hashOf(file), before);
}

// The calendar of the shared day-rule table, written once by the same commands the player's
// tests use.
QString TestCli::dayRuleCalendar()
{
    const QString file = path("day-rule.xml");
    if (QFile::exists(file))
        return file;
    if (cli({"new", file}).code != 0)
        return {};
    for (const datelark::test::DayRuleEvent& e : datelark::test::dayRuleTable().events) {
        QStringList args{"add", file, "--date", e.date, "--text", e.text};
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
    for (const datelark::test::DayRuleDate& row : datelark::test::dayRuleTable().dates)
        QTest::newRow(qPrintable(row.date.toString(Qt::ISODate))) << row.date << row.texts;
}

void TestCli::eventsOfADate()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, texts);
    const QString file = dayRuleCalendar();
    QVERIFY(!file.isEmpty());
    const Run run = cli({"events", file, "--date", date.toString("M/d/yyyy")});
    QCOMPARE(run.code, 0);
    QStringList listed;
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts))
        listed << line.section(u'\t', -1);
    listed.sort();
    QCOMPARE(listed, texts);
}

void TestCli::setSettings()
{
    const QString file = path("set.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    QCOMPARE(cli({"set", file, "size=large", "calendarlabel=Ann's & Bob's", "dayupbkfillclr=0xffeecc", "transparent=t",
                  "daymax=5", "weekstart=monday"})
                 .code,
             0);
    // The settings of a new calendar are shown too, though its file does not hold them.
    QString info = cli({"info", file}).out;
    for (const char* line : {"daytitles=f\n", "eventlist=none\n", "listcount=10\n"})
        QVERIFY2(info.contains(QLatin1String(line)), line);
    QCOMPARE(cli({"set", file, "daytitles=t", "eventlist=month", "listcount=5"}).code, 0);
    info = cli({"info", file}).out;
    for (const char* line :
         {"w=600\n", "h=660\n", "size=large\n", "calendarlabel=Ann's & Bob's\n", "dayupbkfillclr=0xFFEECC\n",
          "transparent=t\n", "daymax=5\n", "weekstart=monday\n", "daytitles=t\n", "eventlist=month\n", "listcount=5\n"})
        QVERIFY2(info.contains(QLatin1String(line)), line);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("   weekstart=\"monday\"\r\n   daytitles=\"t\"\r\n   eventlist=\"month\"\r\n"
                                     "   listcount=\"5\"\r\n"));
}

void TestCli::refusedChangesLeaveTheFileAlone_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown setting") << QStringList{"set", "FILE", "calendarlabel=ok", "colour=1"} << "Unknown setting";
    QTest::newRow("bad colour") << QStringList{"set", "FILE", "bordercolor=reddish"} << "bordercolor";
    QTest::newRow("bad integer") << QStringList{"set", "FILE", "daymax=three"} << "daymax";
    QTest::newRow("bad boolean") << QStringList{"set", "FILE", "transparent=maybe"} << "transparent";
    QTest::newRow("bad week start") << QStringList{"set", "FILE", "weekstart=friday"}
                                    << "Bad value for weekstart: 'friday' is not a week start (use sunday, monday or "
                                       "saturday).";
    QTest::newRow("bad titles switch") << QStringList{"set", "FILE", "daytitles=yes"}
                                       << "Bad value for daytitles: 'yes' is not a boolean (use t or f).";
    QTest::newRow("bad event list") << QStringList{"set", "FILE", "daytitles=t", "eventlist=agenda"}
                                    << "Bad value for eventlist: 'agenda' is not an event list (use none, month or "
                                       "upcoming).";
    QTest::newRow("list count 0") << QStringList{"set", "FILE", "listcount=0"}
                                  << "Bad value for listcount: '0' is not a number from 1 to 100.";
    QTest::newRow("list count 101") << QStringList{"set", "FILE", "listcount=101"} << "'101' is not a number from 1";
    QTest::newRow("list count in words") << QStringList{"set", "FILE", "listcount=ten"} << "'ten' is not a number";
    QTest::newRow("bad size") << QStringList{"set", "FILE", "size=huge"} << "size";
    QTest::newRow("missing picture") << QStringList{"set", "FILE", "calendarlabel=ok", "bkimage=/no/such/sky.jpg"}
                                     << "no file \"/no/such/sky.jpg\"";
    QTest::newRow("missing sound") << QStringList{"set", "FILE", "mouseoversound=ding.mp3"} << "no file \"ding.mp3\"";
    QTest::newRow("bad date") << QStringList{"add", "FILE", "--date", "31/12/2009", "--text", "x"} << "M/D/YYYY";
    QTest::newRow("bad repeat") << QStringList{"add", "FILE", "--date", "1/1/2009", "--text", "x", "--repeat", "hour"}
                                << "--repeat";
    QTest::newRow("too many days") << QStringList{"add", "FILE", "--date", "1/1/2009", "--text", "x", "--days", "101"}
                                   << "--days";
}

void TestCli::refusedChangesLeaveTheFileAlone()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString file = path("refuse.xml");
    QFile::remove(file);
    QCOMPARE(cli({"new", file}).code, 0);
    const QByteArray before = hashOf(file);
    args.replaceInStrings("FILE", file);
    const Run r = cli(args);
    QVERIFY(r.code != 0);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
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
    for (const QStringList& args : {QStringList{"info", file}, QStringList{"set", file, "daymax=4"},
                                    QStringList{"add", file, "--date", "1/1/2010", "--text", "x"}}) {
        const Run r = cli(args);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }
    QCOMPARE(cli({"info", path("no-such.xml")}).code, 1);
}

void TestCli::exportWritesTheSet()
{
    const QString file = path("party.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    const QString out = path("site");
    const Run r = cli({"export", file, out});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, "party.swf\nparty.html\nparty.xml\nswfobject.js\n");
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
             (QStringList{"party.html", "party.swf", "party.xml", "swfobject.js"}));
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
    QVERIFY(QDir(m_dir.path()).mkpath("media/cal") && QDir(m_dir.path()).mkpath("media/pictures"));
    const QString file = path("media/cal/party.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    write(path("media/pictures/sky.jpg"), "sky");
    write(path("media/pictures/ding.mp3"), "new ding");
    write(path("media/cal/ding.mp3"), "old ding");
    const Run r = cli({"set", file, "bkimage=" + path("media/pictures/sky.jpg"),
                       "mouseoversound=" + path("media/pictures/ding.mp3")});
    QCOMPARE(r.code, 0);
    QCOMPARE(hashOf(path("media/cal/sky.jpg")), hashOf(path("media/pictures/sky.jpg")));
    // A file of that name already there is kept, and the user is told.
    QCOMPARE(hashOf(path("media/cal/ding.mp3")), QCryptographicHash::hash("old ding", QCryptographicHash::Sha256));
    QVERIFY2(r.err.contains("\"ding.mp3\""), qPrintable(r.err));
    const QString info = cli({"info", file}).out;
    QVERIFY(info.contains("bkimage=sky.jpg\n") && info.contains("mouseoversound=ding.mp3\n"));
    const Run exported = cli({"export", file, path("media/site")});
    QCOMPARE(exported.code, 0);
    QCOMPARE(exported.out, "party.swf\nparty.html\nparty.xml\nswfobject.js\nding.mp3\nsky.jpg\n");
    QCOMPARE(hashOf(path("media/site/sky.jpg")), hashOf(path("media/pictures/sky.jpg")));
    // A name from the calendar's folder itself, and removing the picture.
    QCOMPARE(cli({"set", file, "bkimage=sky.jpg"}).code, 0);
    QCOMPARE(cli({"set", file, "bkimage="}).code, 0);
    QVERIFY(cli({"info", file}).out.contains("bkimage=\n"));
}

void TestCli::exportReportsAMissingPicture()
{
    QVERIFY(QDir(m_dir.path()).mkpath("lost"));
    const QString file = path("lost/party.xml");
    QCOMPARE(cli({"new", file}).code, 0);
    write(path("lost/sky.jpg"), "sky");
    QCOMPARE(cli({"set", file, "bkimage=sky.jpg"}).code, 0);
    QVERIFY(QFile::remove(path("lost/sky.jpg")));
    const Run r = cli({"export", file, path("lost/site")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, "party.swf\nparty.html\nparty.xml\nswfobject.js\n");
    QVERIFY2(r.err.contains("The background image \"sky.jpg\" is not in the folder"), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_documentcommands.moc"
