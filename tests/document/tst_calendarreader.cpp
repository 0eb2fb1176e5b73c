/*
 * Checks how a calendar file on disk becomes a document and how that document writes it back. It
 * covers event splitting, size rules, the visitor-view settings, media paths, encodings, control
 * characters and dates past 9999. Each test writes a file into a temporary folder, loads it into a
 * fresh document through the load helper, then checks settings, event texts and the host's
 * records. Many tests then save with toXml and load again into a second document, so a difference
 * between reader and writer fails the test. The host's messages and settingsShown counters show
 * which closing steps of a load ran.
 */
#include "document/calendardocument.h"
#include "util/paths.h"

#include "testhost.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace datelark;

namespace {

// The text of the message box shown when a file is refused. The tests check whether the host
// recorded it.
const char* const CannotOpen = "This file cannot be opened in Quillmoor Datelark!";

// A calendar file around the given event lines and calendar attributes.
QByteArray calendarFile(const QString& events, const QString& attributes = "w=\"200\" h=\"220\" calendarlabel=\"X\"")
{
    // The file has a leading day element with date 0 before the events and the calendar element.
    // By default the calendar attributes give a 200 by 220 size and the label X.
    return ("<?xml version=\"1.0\"?>\r\n\r\n<events init=\"0\" rinit=\"1/1/2000\" from=\"1/1/2000\">\r\n"
            "<day date=\"0\" state=\"special\" catagory=\"\"></day>\r\n" +
            events + "\r\n<quillmoorcalendar version=\"4.0\">\r\n  <calendar " + attributes +
            " >\r\n</calendar></quillmoorcalendar></events>")
        .toUtf8();
}

QStringList texts(const CalendarDocument& doc)
{
    // Collects event texts in document order, which is how every test compares the events it
    // loaded.
    QStringList out;
    for (const auto& e : doc.eventList())
        out << e->text;
    return out;
}

} // namespace

class TestReader : public DocumentTest {
    Q_OBJECT

public:
    // The document's folders are rooted in the same temporary directory that the fixtures are
    // written to.
    TestReader() { m_folders = AppFolders::forApplicationFolder(m_dir.path()); }

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        // qFatal stops the whole test run, because no later check means anything without its
        // fixture.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        f.write(content);
        return path;
    }
    // Loads and reports the error text, empty when none.
    QString load(CalendarDocument& doc, const QString& path)
    {
        // A load that throws gives its message; a load that returns gives an empty string. The
        // tests can then compare errors as text.
        try {
            doc.loadFromFile(path);
        } catch (const DatelarkError& e) {
            return e.message();
        }
        return QString();
    }

private Q_SLOTS:
    void roundTrip();
    void failures_data();
    void failures();
    void missingFileDoesNothing();
    void splitting_data();
    void splitting();
    void sizeRules_data();
    void sizeRules();
    void missingAttributesTakeTheReadersDefaults();
    void weekStart_data();
    void weekStart();
    void visitorViews_data();
    void visitorViews();
    void language_data();
    void language();
    void mediaNamesStayInTheProjectFolder();
    void nameAndFolderFromThePath();
    void declaredEncodings_data();
    void declaredEncodings();
    void unreadableEncodingsAreRefused_data();
    void unreadableEncodingsAreRefused();
    void olderFileWithControlCharacters();
    void tabsAndLineBreaksInAttributesSurvive();
    void datesPastTheLastDayAreLeftOut();
};

void TestReader::roundTrip()
{
    auto doc = fresh();
    // Every setting changed here differs from a fresh document, so reading it back proves that the
    // file carried it.
    doc->setSizePreset(1);
    doc->settings().title = "Club & Co";
    doc->settings().dateFormat = "dd/mm/yy";
    doc->settings().transition = 3;
    doc->settings().solidBorder = true;
    doc->settings().borderColour = 0x123456;
    doc->setFillColour(0xABCDEF);
    doc->settings().titleSize = 12;
    doc->settings().dayStyle(DayKind::EventDay).gradientAlpha = 40;
    doc->settings().dayStyle(DayKind::HolidayHovered).gradientAngle = 15;
    doc->settings().dayStyle(DayKind::SelectedDay).gradient = false;
    // The two events on 5/1/2009 are written in one day element. The second comes back with the
    // first one's state and category.
    auto h = makeEvent("5/1/2009", "Holiday <b>one</b>\r\nline two");
    h->state = "holiday";
    h->category = "Feasts";
    doc->addEvent(std::move(h));
    doc->addEvent(makeEvent("5/1/2009", "second"));
    doc->addEvent(makeEvent("4/30/2009", "range", QString(), "5/2/2009"));
    doc->addEvent(makeEvent("3/13/2009", "weekly", "week"));
    const QString path = write("club.xml", doc->toXml().toUtf8());

    auto back = fresh();
    QCOMPARE(load(*back, path), QString());
    QVERIFY(!back->modified());
    QVERIFY(m_host.messages.isEmpty());
    QCOMPARE(back->sizePreset(), 1);
    QCOMPARE(back->settings().title, "Club & Co");
    QCOMPARE(back->settings().dateFormat, "dd/mm/yy");
    QCOMPARE(back->settings().transition, 3);
    QVERIFY(back->settings().solidBorder);
    QCOMPARE(back->settings().borderColour, Colour(0x123456));
    QCOMPARE(back->fillColour(), Colour(0xABCDEF));
    QVERIFY(!back->settings().dayStyle(DayKind::SelectedDay).gradient);
    QCOMPARE(back->settings().dayStyle(DayKind::HolidayHovered).gradientAngle, 15);
    // Not read back: gradient alphas and the title text settings.
    QCOMPARE(back->settings().dayStyle(DayKind::EventDay).gradientAlpha, 100);
    QCOMPARE(back->settings().titleSize, 0);
    // Events come back sorted by start date: the weekly event on 3/13, then the range from 4/30,
    // then the two on 5/1 in the order they were added.
    QCOMPARE(texts(*back), (QStringList{"weekly", "range", "Holiday <b>one</b>\r\nline two", "second"}));
    const CalendarEvent* second = back->eventAt(3);
    QCOMPARE(second->state, "holiday"); // the group carries the first event's state
    QCOMPARE(second->category, "Feasts");
    QCOMPARE(second->value, QString());
    const CalendarEvent* range = back->eventAt(1);
    QVERIFY(range->isRange);
    QCOMPARE(range->endDate, QDate(2009, 5, 2));
    QCOMPARE(back->eventAt(0)->recurrence, "week");
    // Saving again gives the same file.
    QCOMPARE(back->toXml(), doc->toXml()
                                .replace("gradalpha=\"40\"", "gradalpha=\"100\"")
                                .replace("titletextsize=\"12\"", "titletextsize=\"0\""));
    QVERIFY(m_host.checksMarked > 0);
}

void TestReader::failures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");   // part of the error text, empty for none
    QTest::addColumn<bool>("cannotOpen"); // the message box was shown
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("label");

    // Each row gives the file content, part of the expected error (empty for none), whether the
    // message box was shown, the events kept, and the resulting label.
    QTest::newRow("not well-formed") << QByteArray("<?xml version=\"1.0\"?><events><day date=\"5/1/2009\">")
                                     << "not a valid XML file" << true << QStringList() << "My Calendar";
    QTest::newRow("empty file") << QByteArray() << "not a valid XML file" << true << QStringList() << "My Calendar";
    QTest::newRow("foreign root") << QByteArray("<rss><channel/></rss>") << "" << true << QStringList()
                                  << "My Calendar";
    // A file without the calendar element is refused with the message box but no error text. The
    // events read before that point are still kept.
    QTest::newRow("events without calendar")
        << QByteArray("<events><day date=\"5/1/2009\" state=\"event\">A</day></events>") << "" << true
        << QStringList{"A"} << "My Calendar";
    // Events read before a failing element stay in the document. Here A is kept and B fails
    // because it holds markup.
    QTest::newRow("element content") << calendarFile(
                                            "<day date=\"5/1/2009\">A</day><day date=\"5/2/2009\">B<b>x</b></day>")
                                     << "Element does not contain a single text node" << true << QStringList{"A"}
                                     << "My Calendar";
    QTest::newRow("comment in content") << calendarFile("<day date=\"5/2/2009\">B<!-- x --></day>")
                                        << "Element does not contain a single text node" << true << QStringList()
                                        << "My Calendar";
    QTest::newRow("bad date") << calendarFile("<day date=\"5/1/2009\">A</day><day date=\"31/12/2009\">B</day>")
                              << "not a valid date" << true << QStringList{"A"} << "My Calendar";
    // A recurrent event needs its date written with slashes. A missing date or a date with dashes
    // is refused, although a day element with dashes is accepted.
    QTest::newRow("recurrent without date") << calendarFile("<recurrent type=\"week\">W</recurrent>")
                                            << "not a valid date" << true << QStringList() << "My Calendar";
    QTest::newRow("recurrent with dashes") << calendarFile("<recurrent date=\"3-7-2009\" type=\"week\">W</recurrent>")
                                           << "not a valid date" << true << QStringList() << "My Calendar";
    // A bad colour raises an error but shows no message box. Attributes read before it, such as
    // the label, stay set.
    QTest::newRow("bad colour") << calendarFile("<day date=\"5/1/2009\">A</day>",
                                                "w=\"200\" calendarlabel=\"Read\" bordercolor=\"green\" days=\"x\"")
                                << "not a valid colour" << false << QStringList{"A"} << "Read";
}

void TestReader::failures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(bool, cannotOpen);
    QFETCH(QStringList, events);
    QFETCH(QString, label);
    auto doc = fresh();
    const QString path = write("case.xml", content);
    const QString message = load(*doc, path);
    if (error.isEmpty())
        QCOMPARE(message, QString());
    else
        QVERIFY2(message.contains(error), qPrintable(message));
    QCOMPARE(m_host.messages.contains(CannotOpen), cannotOpen);
    QCOMPARE(texts(*doc), events);
    QCOMPARE(doc->settings().title, label);
    // The closing steps always ran.
    QVERIFY(!doc->modified());
    QCOMPARE(m_host.settingsShown, 2);
    QCOMPARE(doc->documentName(), "case");
}

void TestReader::missingFileDoesNothing()
{
    auto doc = fresh();
    QCOMPARE(load(*doc, m_dir.filePath("nothing-here.xml")), QString());
    QVERIFY(m_host.messages.isEmpty());
    QCOMPARE(doc->documentName(), QString());
    // A missing file returns at once. The settings count stays at 1, one less than after any load
    // that read the file.
    QCOMPARE(m_host.settingsShown, 1);
}

void TestReader::splitting_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("texts");
    // A <bR><bR> pair separates texts on the same day. From <Br><Br> on, the text belongs to a
    // range and is left out of the day.
    QTest::newRow("same-day texts and a range text")
        << "<day date=\"5/1/2009\">A&lt;bR&gt;&lt;bR&gt;B&lt;Br&gt;&lt;Br&gt;R</day>" << QStringList{"A", "B"};
    QTest::newRow("empty first part") << "<day date=\"5/1/2009\">&lt;bR&gt;&lt;bR&gt;B</day>" << QStringList{"", "B"};
    QTest::newRow("recurrent keeps only its own text")
        << "<recurrent date=\"5/1/2009\" type=\"year\">Y&lt;Br&gt;&lt;Br&gt;R</recurrent>" << QStringList{"Y"};
    // A single <Br> also cuts the text, while a lower-case <br> is kept as part of it. So
    // a<br>b<Br>c gives a<br>b.
    QTest::newRow("typed <Br> cuts, <br> stays")
        << "<day date=\"5/1/2009\">a&lt;br&gt;b&lt;Br&gt;c</day>" << QStringList{"a<br>b"};
    QTest::newRow("typed entity comes back resolved")
        << "<day date=\"5/1/2009\">Tom &amp;amp; Jerry</day>" << QStringList{"Tom & Jerry"};
    // A bare CR in the text comes back as CR LF.
    QTest::newRow("bare CR comes back as CR LF")
        << "<day date=\"5/1/2009\">one\rtwo</day>" << QStringList{"one\r\ntwo"};
    // A range element takes its whole text, including any <Br>.
    QTest::newRow("range keeps its whole text")
        << "<range from=\"5/1/2009\" to=\"5/3/2009\">R&lt;Br&gt;x</range>" << QStringList{"R<Br>x"};
    QTest::newRow("day with dashes is normalised") << "<day date=\"3-7-2009\">D</day>" << QStringList{"D"};
    QTest::newRow("other elements make nothing") << "<note date=\"5/1/2009\">N</note>" << QStringList();
}

void TestReader::splitting()
{
    QFETCH(QString, element);
    QFETCH(QStringList, texts);
    auto doc = fresh();
    QCOMPARE(load(*doc, write("split.xml", calendarFile(element))), QString());
    QCOMPARE(::texts(*doc), texts);
    for (const auto& e : doc->eventList())
        QVERIFY(e->startDate.isValid());
    if (element.contains("3-7-2009"))
        QCOMPARE(doc->eventAt(0)->dateText, "3/7/2009");
}

void TestReader::sizeRules_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("preset");
    // A width of 400 or 600 picks preset 1 or 2 and replaces the height, giving 440 or 660. Any
    // other width keeps both values as given and gives preset 0.
    QTest::newRow("medium width wins") << "w=\"400\" h=\"300\"" << 400 << 440 << 1;
    QTest::newRow("other width keeps both") << "w=\"500\" h=\"300\"" << 500 << 300 << 0;
    QTest::newRow("large") << "w=\"600\" h=\"1\"" << 600 << 660 << 2;
    // A missing size, or one that is not a number, falls back to 400 by 440 with preset 1.
    QTest::newRow("missing size") << "" << 400 << 440 << 1;
    QTest::newRow("not a number") << "w=\"wide\" h=\"12px\"" << 400 << 440 << 1;
}

void TestReader::sizeRules()
{
    QFETCH(QString, attributes);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, preset);
    auto doc = fresh();
    QCOMPARE(load(*doc, write("size.xml", calendarFile(QString(), attributes))), QString());
    QCOMPARE(doc->width(), width);
    QCOMPARE(doc->height(), height);
    QCOMPARE(doc->sizePreset(), preset);
    // Applying the size from the file does not count as a change.
    QVERIFY(!doc->modified());
}

void TestReader::missingAttributesTakeTheReadersDefaults()
{
    auto doc = fresh();
    QCOMPARE(load(*doc, write("bare.xml", calendarFile(QString(), "w=\"200\""))), QString());
    // A missing attribute takes the reader's default, which can differ from a fresh document's
    // value. The title becomes empty and the script form is off.
    QCOMPARE(doc->settings().title, QString());
    QVERIFY(!doc->settings().embedWithScript);
    QVERIFY(!doc->settings().dashedBorder);
    QVERIFY(!doc->settings().showViewer);
    QCOMPARE(doc->settings().defaultTextSize, 300);
    QCOMPARE(doc->settings().dayStyle(DayKind::Day).gradientAngle, 100);
    QCOMPARE(doc->settings().dayMax, 3);
    // Colours keep the fresh document's values.
    QCOMPARE(doc->settings().dayStyle(DayKind::EventDay).fillColour, Colour(0x0000FF));
    QCOMPARE(doc->settings().viewerBackgroundColour, Colour(0xC0C0C0));
    QCOMPARE(doc->backgroundImageFile(), QString());
}

void TestReader::language_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("written");
    // The language is kept exactly as the file has it, even if the player does not know it. A
    // missing or empty language is not written back, so older files gain no new bytes.
    QTest::newRow("older file: no new bytes") << ""
                                              << ""
                                              << "";
    QTest::newRow("German") << " language=\"de\""
                            << "de"
                            << "   language=\"de\"\r\n";
    QTest::newRow("a region, kept as the file has it") << " language=\"pt-BR\""
                                                       << "pt-BR"
                                                       << "   language=\"pt-BR\"\r\n";
    QTest::newRow("a tag the player does not speak, kept") << " language=\"de-AT\""
                                                           << "de-AT"
                                                           << "   language=\"de-AT\"\r\n";
    QTest::newRow("empty") << " language=\"\""
                           << ""
                           << "";
}

void TestReader::language()
{
    QFETCH(QString, attribute);
    QFETCH(QString, language);
    QFETCH(QString, written);
    auto doc = fresh();
    QCOMPARE(load(*doc, write("lang.xml", calendarFile(QString(), "w=\"200\" h=\"220\"" + attribute))), QString());
    QCOMPARE(doc->settings().language, language);
    const QString xml = doc->toXml();
    QCOMPARE(xml.count(QLatin1String("language=")), written.isEmpty() ? 0 : 1);
    if (!written.isEmpty())
        QVERIFY2(xml.contains(written), qPrintable(xml.left(1500)));
}

void TestReader::weekStart_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<WeekStart>("start");
    QTest::addColumn<QString>("written");
    QTest::newRow("older file") << "" << WeekStart::Sunday << "";
    QTest::newRow("monday") << " weekstart=\"monday\"" << WeekStart::Monday << "   weekstart=\"monday\"\r\n";
    // The value is trimmed and compared without regard to case. Only monday and saturday are
    // accepted, and anything else falls back to Sunday.
    QTest::newRow("saturday in capitals")
        << " weekstart=\" SATURDAY \"" << WeekStart::Saturday << "   weekstart=\"saturday\"\r\n";
    // Sunday is the default, so it is never written.
    QTest::newRow("sunday is not written") << " weekstart=\"sunday\"" << WeekStart::Sunday << "";
    QTest::newRow("unknown day") << " weekstart=\"friday\"" << WeekStart::Sunday << "";
    QTest::newRow("empty") << " weekstart=\"\"" << WeekStart::Sunday << "";
}

void TestReader::weekStart()
{
    QFETCH(QString, attribute);
    QFETCH(WeekStart, start);
    QFETCH(QString, written);
    auto doc = fresh();
    QCOMPARE(load(*doc, write("week.xml", calendarFile(QString(), "w=\"200\" h=\"220\"" + attribute))), QString());
    QVERIFY(m_host.messages.isEmpty());
    QCOMPARE(doc->settings().weekStart, start);
    // Saved again, the attribute stands only for a week that does not start on Sunday, and
    // reads back the same.
    const QString xml = doc->toXml();
    // Each expected string appears once or not at all, so counting the attribute name tells
    // whether it was written.
    QCOMPARE(xml.count(QLatin1String("weekstart=")), written.isEmpty() ? 0 : 1);
    if (!written.isEmpty())
        QVERIFY2(xml.contains(written), qPrintable(xml.left(1500)));
    auto back = fresh();
    QCOMPARE(load(*back, write("week2.xml", xml.toUtf8())), QString());
    QCOMPARE(back->settings().weekStart, start);
    QCOMPARE(back->toXml(), xml);
}

void TestReader::visitorViews_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<bool>("dayTitles");
    QTest::addColumn<int>("eventList");
    QTest::addColumn<int>("listCount");
    QTest::addColumn<QString>("written");
    // The enum values are compared as int so that they can sit in a data row.
    const int none = int(EventList::None), month = int(EventList::Month), upcoming = int(EventList::Upcoming);
    QTest::newRow("older file") << "" << false << none << 10 << "";
    QTest::newRow("all three") << " daytitles=\"t\" eventlist=\"month\" listcount=\"5\"" << true << month << 5
                               << "   daytitles=\"t\"\r\n   eventlist=\"month\"\r\n   listcount=\"5\"\r\n";
    // Only t, in either case, turns day titles on. A value such as yes turns them off.
    QTest::newRow("titles in capitals") << " daytitles=\"T\"" << true << none << 10 << "   daytitles=\"t\"\r\n";
    QTest::newRow("titles off is not written") << " daytitles=\"f\"" << false << none << 10 << "";
    QTest::newRow("titles yes") << " daytitles=\"yes\"" << false << none << 10 << "";
    QTest::newRow("upcoming in capitals")
        << " eventlist=\" UPCOMING \"" << false << upcoming << 10 << "   eventlist=\"upcoming\"\r\n";
    QTest::newRow("no list is not written") << " eventlist=\"none\"" << false << none << 10 << "";
    QTest::newRow("unknown list") << " eventlist=\"agenda\"" << false << none << 10 << "";
    QTest::newRow("empty list") << " eventlist=\"\"" << false << none << 10 << "";
    // The list count accepts plain digits from 1 to 100, with blanks trimmed. A sign, letters, a
    // hex prefix, an overflowing value or an empty value falls back to 10. The count 10 itself is
    // not written.
    QTest::newRow("count 1") << " listcount=\"1\"" << false << none << 1 << "   listcount=\"1\"\r\n";
    QTest::newRow("count 100 with blanks")
        << " listcount=\" 100 \"" << false << none << 100 << "   listcount=\"100\"\r\n";
    QTest::newRow("count 10 is not written") << " listcount=\"10\"" << false << none << 10 << "";
    QTest::newRow("count 0") << " listcount=\"0\"" << false << none << 10 << "";
    QTest::newRow("count 101") << " listcount=\"101\"" << false << none << 10 << "";
    QTest::newRow("negative count") << " listcount=\"-5\"" << false << none << 10 << "";
    QTest::newRow("count with a sign") << " listcount=\"+5\"" << false << none << 10 << "";
    QTest::newRow("count with letters") << " listcount=\"5abc\"" << false << none << 10 << "";
    QTest::newRow("hexadecimal count") << " listcount=\"0x10\"" << false << none << 10 << "";
    QTest::newRow("huge count") << " listcount=\"99999999999999999999\"" << false << none << 10 << "";
    QTest::newRow("empty count") << " listcount=\"\"" << false << none << 10 << "";
}

void TestReader::visitorViews()
{
    QFETCH(QString, attributes);
    QFETCH(bool, dayTitles);
    QFETCH(int, eventList);
    QFETCH(int, listCount);
    QFETCH(QString, written);
    auto doc = fresh();
    QCOMPARE(load(*doc, write("views.xml", calendarFile(QString(), "w=\"200\" h=\"220\"" + attributes))), QString());
    QVERIFY(m_host.messages.isEmpty());
    QCOMPARE(doc->settings().dayTitles, dayTitles);
    QCOMPARE(int(doc->settings().eventList), eventList);
    QCOMPARE(doc->settings().listCount.value, listCount);
    // Written again, only values other than the default stand in the file, where weekstart
    // would, and read back the same.
    const QString xml = doc->toXml();
    for (const char* name : {"daytitles=", "eventlist=", "listcount="})
        QCOMPARE(xml.count(QLatin1String(name)), written.count(QLatin1String(name)));
    if (!written.isEmpty())
        QVERIFY2(xml.contains("   dateformat=\"\"\r\n" + written + "   defaulttextfont="), qPrintable(xml.left(1500)));
    auto back = fresh();
    QCOMPARE(load(*back, write("views2.xml", xml.toUtf8())), QString());
    QCOMPARE(back->settings().dayTitles, dayTitles);
    QCOMPARE(int(back->settings().eventList), eventList);
    QCOMPARE(back->settings().listCount.value, listCount);
    QCOMPARE(back->toXml(), xml);
}

void TestReader::mediaNamesStayInTheProjectFolder()
{
    auto doc = fresh();
    const QString path =
        write("media.xml",
              calendarFile(QString(), "w=\"200\" bkimage=\"../../etc/passwd\" mouseoversound=\"/tmp/x/ding.mp3\""));
    QCOMPARE(load(*doc, path), QString());
    const QString folder = withTrailingSlash(m_dir.path());
    QCOMPARE(doc->backgroundImageFile(), "passwd");
    QVERIFY(doc->backgroundImageSource().startsWith(folder));
    QVERIFY(!doc->backgroundImageSource().contains(".."));
    QCOMPARE(doc->mouseOverSoundFile(), "ding.mp3");
    QVERIFY(!doc->mouseOverSoundSource().contains("/tmp/x/"));
    // A file that does lie in the project folder is taken from there.
    write("bell.mp3", "ID3");
    auto again = fresh();
    QCOMPARE(load(*again, write("media2.xml", calendarFile(QString(), "w=\"200\" mouseoversound=\"sub/bell.mp3\""))),
             QString());
    // A name with a subfolder is also reduced to its last part, so the source becomes bell.mp3 in
    // the project folder.
    QCOMPARE(again->mouseOverSoundSource(), folder + "bell.mp3");
}

void TestReader::nameAndFolderFromThePath()
{
    auto doc = fresh();
    QCOMPARE(load(*doc, write("club.fall.xml", calendarFile(QString()))), QString());
    // The name drops only the last extension, and the folder is the file's directory with a
    // trailing slash.
    QCOMPARE(doc->documentName(), "club.fall");
    QCOMPARE(doc->documentFolder(), withTrailingSlash(m_dir.path()));
}

void TestReader::declaredEncodings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // The encoding fixtures come from the test data folder. An unreadable fixture gives empty
    // bytes, which the test rejects before loading.
    const auto fixture = [](const char* name) {
        QFile f(QStringLiteral(DATELARK_TEST_DATA "/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTest::newRow("windows-1252") << fixture("encoding-windows-1252.xml") << QString::fromUtf8("Café €")
                                  << QString::fromUtf8("Fête – über");
    // The euro sign and Œ exist in ISO-8859-15 but not in Latin-1, so reading the file as Latin-1
    // would give other characters.
    QTest::newRow("ISO-8859-15, not Latin-1")
        << fixture("encoding-iso-8859-15.xml") << QString::fromUtf8("Prix €") << QString::fromUtf8("Œuvre ž");
    const QByteArray plain = calendarFile("<day date=\"5/1/2009\">Fête</day>", "w=\"200\" calendarlabel=\"€\"");
    // The UTF-16 content starts with a little-endian byte-order mark, and the reader must detect
    // the encoding from it.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 with a byte-order mark")
        << QByteArray(utf16(QString::fromUtf8(plain))) << QString::fromUtf8("€") << QString::fromUtf8("Fête");
    QTest::newRow("UTF-8 with a byte-order mark")
        << "\xEF\xBB\xBF" + plain << QString::fromUtf8("€") << QString::fromUtf8("Fête");
}

void TestReader::declaredEncodings()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QVERIFY(!content.isEmpty());
    auto doc = fresh();
    const QString path = write("encoded.xml", content);
    QCOMPARE(load(*doc, path), QString());
    QCOMPARE(doc->settings().title, label);
    QCOMPARE(texts(*doc), QStringList{text});
    // Saved as UTF-8, and read back the same.
    const QString saved = write("saved.xml", doc->toXml().toUtf8());
    auto back = fresh();
    QCOMPARE(load(*back, saved), QString());
    QCOMPARE(back->settings().title, label);
    QCOMPARE(texts(*back), QStringList{text});
}

void TestReader::unreadableEncodingsAreRefused_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown encoding") << "encoding-unknown.xml"
                                      << "the encoding \"x-martian\"";
    // A stray byte is reported with its offset, its line and its value in hex.
    QTest::newRow("UTF-8 with a stray byte") << "encoding-bad-utf8.xml"
                                             << "byte 79 (line 3) holds 0xea";
}

void TestReader::unreadableEncodingsAreRefused()
{
    QFETCH(QString, fixture);
    QFETCH(QString, error);
    auto doc = fresh();
    const QString message = load(*doc, QStringLiteral(DATELARK_TEST_DATA "/") + fixture);
    QVERIFY2(message.contains(error), qPrintable(message));
    QVERIFY(m_host.messages.contains(CannotOpen));
    QVERIFY(texts(*doc).isEmpty());
    // A refused file leaves no events and the fresh document's title.
    QCOMPARE(doc->settings().title, "My Calendar");
}

// Older versions wrote control characters as they were typed, a null character included; such
// a file is not XML 1.0 but still opens, and the next save drops the characters.
void TestReader::olderFileWithControlCharacters()
{
    auto doc = fresh();
    QCOMPARE(load(*doc, DATELARK_TEST_DATA "/control-characters.xml"), QString());
    QVERIFY(m_host.messages.isEmpty());
    // Control characters, including a null, and U+FFFE are kept on load, both in event texts and
    // in attributes.
    QCOMPARE(texts(*doc), (QStringList{QString::fromUtf16(u"Trip\u000Baway"),
                                       QString::fromUtf16(u"Line\u000Bbreak \u0001\u000Band\u001F end\uFFFE")}));
    QCOMPARE(doc->eventAt(1)->category, QString::fromUtf16(u"Cat\u0001egory"));
    QVERIFY(doc->eventAt(0)->isRange);
    QCOMPARE(doc->eventAt(0)->endDate, QDate(2009, 5, 2));
    QCOMPARE(doc->settings().title, QString::fromUtf16(u"My\u000CCalendar"));

    const QByteArray saved = doc->toXml().toUtf8();
    // The saved text must parse as well-formed XML to its end.
    QXmlStreamReader xml(saved);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    auto back = fresh();
    QCOMPARE(load(*back, write("saved.xml", saved)), QString());
    // After a save and a reload, the characters that XML 1.0 cannot hold are dropped from texts,
    // category and title.
    QCOMPARE(texts(*back), (QStringList{"Tripaway", "Linebreak and end"}));
    QCOMPARE(back->eventAt(1)->category, "Category");
    QCOMPARE(back->settings().title, "MyCalendar");
}

// An XML parser turns tabs and line breaks in attribute values into blanks; the writer puts
// them there as character references, so settings and event attributes come back unchanged.
void TestReader::tabsAndLineBreaksInAttributesSurvive()
{
    const QString tricky = "a\tb\nc\r\nd\re";
    auto doc = fresh();
    doc->settings().title = tricky;
    doc->settings().defaultTextFont = "Ari\tal";
    auto e = makeEvent("5/1/2009", "text");
    e->category = tricky;
    e->state = "hol\niday";
    doc->addEvent(std::move(e));
    const QString xml = doc->toXml();
    // A tab, a line feed and a carriage return in an attribute are written as &#9;, &#10; and
    // &#13;. A CR LF pair becomes two references.
    QVERIFY(xml.contains("   calendarlabel=\"a&#9;b&#10;c&#13;&#10;d&#13;e\"\r\n"));
    const QString path = write("tabs.xml", xml.toUtf8());

    auto back = fresh();
    QCOMPARE(load(*back, path), QString());
    QCOMPARE(back->settings().title, tricky);
    QCOMPARE(back->settings().defaultTextFont, "Ari\tal");
    QCOMPARE(back->eventCount(), 1);
    QCOMPARE(back->eventAt(0)->category, tricky);
    QCOMPARE(back->eventAt(0)->state, "hol\niday");
    // After the round trip the texts and the XML are unchanged.
    QCOMPARE(back->toXml(), xml);
}

// Older versions wrote a range ending after 12/31/9999 with a five-digit year: the calendar
// opens without that event and says so; the writer never writes such a date.
void TestReader::datesPastTheLastDayAreLeftOut()
{
    auto doc = fresh();
    const QString path =
        write("past.xml", calendarFile("<range from=\"12/30/9999\" to=\"1/1/10000\">Trip</range>\r\n"
                                       "<day date=\"12/31/9999\">Last&lt;Br&gt;&lt;Br&gt;Trip</day>\r\n"
                                       "<recurrent date=\"1/1/12000\" type=\"year\">Y</recurrent>"));
    QCOMPARE(load(*doc, path), QString());
    // The range ending in the year 10000 and the recurrent event in 12000 are left out. The day
    // keeps only Last, because the text after <Br><Br> belongs to the range.
    QCOMPARE(texts(*doc), QStringList{"Last"});
    // All the dropped events are reported in one message, one line each, and the load still counts
    // as unmodified.
    QCOMPARE(m_host.messages,
             QStringList{"Left out the event of 12/30/9999 to 1/1/10000 (\"Trip\"): a calendar holds no date after "
                         "12/31/9999.\nLeft out the event of 1/1/12000 (\"Y\"): a calendar holds no date after "
                         "12/31/9999."});
    QVERIFY(!doc->modified());

    // Dates that are wrong in another way still refuse the file.
    auto other = fresh();
    // An end date that is invalid for a reason other than its year still refuses the file.
    QVERIFY(load(*other, write("bad.xml", calendarFile("<range from=\"12/30/9999\" to=\"2/30/10000\">T</range>")))
                .contains("not a valid date"));

    CalendarEvent* tooLong = doc->addEvent(
        makeEvent(QStringLiteral("12/30/9999"), QStringLiteral("Too long"), QString(), QStringLiteral("12/31/9999")));
    // The end date is pushed to 1/1/10000, which QDate accepts but the writer refuses by throwing.
    tooLong->endDate = QDate(9999, 12, 31).addDays(1);
    QVERIFY_THROWS_EXCEPTION(ConversionError, doc->toXml());
}

QTEST_GUILESS_MAIN(TestReader)
#include "tst_calendarreader.moc"
