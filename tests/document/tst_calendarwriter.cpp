/*
 * Tests CalendarDocument::toXml. A new document must match a stored fixture byte for byte, and
 * events are grouped into one element per day, with same-day and covering-range texts joined by
 * escaped break tags. Text is escaped, characters XML 1.0 cannot hold are dropped, recurrence
 * attributes follow the date and kind, and the viewer size follows the size preset. A date that
 * cannot be read makes the whole write throw ConversionError, and writing twice gives the same
 * text. eventLines cuts the events block out of the CRLF-separated output so tests can compare
 * single lines.
 */
#include "document/calendardocument.h"

#include "testhost.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

using namespace datelark;

class TestWriter : public QObject {
    Q_OBJECT

private:
    // Keeps the text before the blank line that precedes <quillmoorcalendar, splits it on CRLF and
    // drops the first three lines, so index 0 is the first line inside the events element; in
    // these documents that is a day element with date "0".
    static QStringList eventLines(const CalendarDocument& doc)
    {
        const QString xml = doc.toXml();
        const QString part = xml.section(QStringLiteral("\r\n\r\n<quillmoorcalendar"), 0, 0);
        QStringList lines = part.split(QStringLiteral("\r\n"));
        return lines.mid(3); // after the declaration, the empty line and <events ...>
    }
    // The system temp folder is enough here, because these tests only build documents in memory.
    AppFolders folders() const { return AppFolders::forApplicationFolder(QDir::tempPath()); }

private Q_SLOTS:
    void newDocumentByteForByte();
    void sameDayEventsShareOneElement();
    void rangeTextsJoinTheDaysInside();
    void escapingAndLineBreaks();
    void charactersXmlCannotHoldAreDropped();
    void emptySecondTextAddsNothing();
    void ruleTexts_data();
    void ruleTexts();
    void viewerFollowsThePreset_data();
    void viewerFollowsThePreset();
    void unreadableDateFails();
    void writingTwiceGivesTheSameText();
};

void TestWriter::newDocumentByteForByte()
{
    CalendarDocument doc(folders());
    QFile fixture(QStringLiteral(DATELARK_TEST_DATA "/new-calendar.xml"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // Comparing UTF-8 bytes makes encoding and CRLF line endings count, not just the text.
    QCOMPARE(doc.toXml().toUtf8(), fixture.readAll());
}

void TestWriter::sameDayEventsShareOneElement()
{
    CalendarDocument doc(folders());
    auto a = makeEvent("5/1/2009", "A");
    a->state = "holiday";
    a->category = "Feasts";
    // The merged element keeps the first event's state and category; the second text follows two
    // escaped "bR" tags, while range texts are joined with "Br" instead (see below).
    doc.addEvent(std::move(a));
    doc.addEvent(makeEvent("5/1/2009", "B"));
    doc.addEvent(makeEvent("5/2/2009", "C"));
    QCOMPARE(eventLines(doc),
             (QStringList{"<day date=\"0\" state=\"special\" catagory=\"\"></day>",
                          "  <day date=\"5/1/2009\" state=\"holiday\" catagory=\"Feasts\">A&lt;bR&gt;&lt;bR&gt;B</day>",
                          "  <day date=\"5/2/2009\" state=\"event\" catagory=\"\">C</day>"}));
}

void TestWriter::rangeTextsJoinTheDaysInside()
{
    CalendarDocument doc(folders());
    doc.addEvent(makeEvent("5/1/2009", "R", QString(), "5/3/2009"));
    doc.addEvent(makeEvent("5/2/2009", "T"));
    doc.addEvent(makeEvent("5/4/2009", "U"));
    doc.addEvent(makeEvent("5/3/2009", "W", "week"));
    doc.addEvent(makeEvent("4/20/2009", "S", QString(), "5/2/2009"));
    const QStringList lines = eventLines(doc);
    // There are six lines: the date-0 placeholder, the two ranges and three dated elements.
    QCOMPARE(lines.size(), 6);
    // Ranges first, in list order, with only their own text.
    QCOMPARE(lines.at(1), "  <range from=\"4/20/2009\" to=\"5/2/2009\" state=\"event\" catagory=\"\">S</range>");
    QCOMPARE(lines.at(2), "  <range from=\"5/1/2009\" to=\"5/3/2009\" state=\"event\" catagory=\"\">R</range>");
    // A day inside both ranges carries both texts, in list order.
    QCOMPARE(
        lines.at(3),
        "  <day date=\"5/2/2009\" state=\"event\" catagory=\"\">T&lt;Br&gt;&lt;Br&gt;S&lt;Br&gt;&lt;Br&gt;R</day>");
    // A repeating event is compared with its start day only.
    QCOMPARE(lines.at(4), "  <recurrent date=\"5/3/2009\" type=\"week\" day=\"0\" pattern=\"1\" state=\"event\" "
                          "catagory=\"\">W&lt;Br&gt;&lt;Br&gt;R</recurrent>");
    // 5/4 lies past the end of both ranges, so U is written alone; in the same way 5/3 gets R but
    // not S, which ends on 5/2.
    QCOMPARE(lines.at(5), "  <day date=\"5/4/2009\" state=\"event\" catagory=\"\">U</day>");
}

void TestWriter::escapingAndLineBreaks()
{
    CalendarDocument doc(folders());
    // The CRLF comes out as a lone CR, an existing &amp; is escaped again, and single quotes
    // become &apos;.
    auto e = makeEvent("5/1/2009", "<b>Tom & Jerry</b>\r\n&amp; 'friends'");
    e->category = "Q&A \"x\"";
    doc.addEvent(std::move(e));
    doc.settings().title = "Ann's <Club>";
    const QString xml = doc.toXml();
    QVERIFY(xml.contains(
        "catagory=\"Q&amp;A &quot;x&quot;\">&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;\r&amp;amp; &apos;friends&apos;</day>"));
    // The title is written as the calendarlabel attribute, with the apostrophe and angle brackets
    // escaped.
    QVERIFY(xml.contains("   calendarlabel=\"Ann&apos;s &lt;Club&gt;\"\r\n"));
}

// A vertical tab pasted from a word processor, and the other characters XML 1.0 cannot hold,
// would make the file unreadable to browsers.
void TestWriter::charactersXmlCannotHoldAreDropped()
{
    // NUL and other control characters, the noncharacters U+FFFE and U+FFFF, and unpaired
    // surrogates in both orders.
    const QString bad = QString(QChar(0)) + QString::fromUtf16(u"\u0001\u000B\u000C\u001F\uFFFE\uFFFF") +
                        QChar(0xDC00) + QChar(0xD800); // lone surrogates
    CalendarDocument doc(folders());
    auto e = makeEvent("5/1/2009", "Line" + bad + "break\tend");
    e->category = "Cat" + bad;
    e->state = "ev" + bad + "ent";
    doc.addEvent(std::move(e));
    doc.addEvent(makeEvent("5/1/2009", "Second" + bad));
    // The bad characters go into every kind of field the writer emits: text, category, state,
    // range, recurrence kind and settings.
    doc.addEvent(makeEvent("4/30/2009", "Range" + bad, QString(), "5/2/2009"));
    doc.addEvent(makeEvent("5/3/2009", "Weekly" + bad, "week" + bad));
    doc.settings().title = "Club" + bad;
    doc.settings().monthNames.replace("January", "Jan" + bad);
    doc.settings().defaultTextFont = "Arial" + bad;
    const QByteArray bytes = doc.toXml().toUtf8();

    QXmlStreamReader xml(bytes);
    // Reading through to the end must raise no parse error.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // No byte below 0x20 may appear except tab, LF and CR, which XML allows.
    for (char c = 0; c < 0x20; ++c) {
        if (c != '\t' && c != '\n' && c != '\r')
            QVERIFY2(!bytes.contains(c), qPrintable(QString::number(int(c))));
    }
    // These are the UTF-8 encodings of U+FFFE and U+FFFF.
    QVERIFY(!bytes.contains("\xEF\xBF\xBE") && !bytes.contains("\xEF\xBF\xBF"));
    // The tab survives while the dropped characters leave "Line" and "break" joined together.
    QVERIFY(bytes.contains("catagory=\"Cat\">Linebreak\tend&lt;bR&gt;&lt;bR&gt;Second&lt;Br&gt;&lt;Br&gt;Range</day>"));
    // "ev" plus the bad characters plus "ent" must clean down to exactly "event".
    QVERIFY(bytes.contains("state=\"event\""));
    QVERIFY(bytes.contains("<range from=\"4/30/2009\" to=\"5/2/2009\" state=\"event\" catagory=\"\">Range</range>"));
    QVERIFY(bytes.contains("type=\"week\""));
    QVERIFY(bytes.contains(">Weekly</recurrent>"));
    QVERIFY(bytes.contains("   calendarlabel=\"Club\"\r\n"));
    QVERIFY(bytes.contains("   months=\"Jan,"));
    QVERIFY(bytes.contains("   defaulttextfont=\"Arial\"\r\n"));
}

void TestWriter::emptySecondTextAddsNothing()
{
    CalendarDocument doc(folders());
    doc.addEvent(makeEvent("5/1/2009", "A"));
    // An empty second text adds no break tags to the day.
    doc.addEvent(makeEvent("5/1/2009", ""));
    const QStringList lines = eventLines(doc);
    // The placeholder plus one day element.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1), "  <day date=\"5/1/2009\" state=\"event\" catagory=\"\">A</day>");
}

void TestWriter::ruleTexts_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("rule");
    // 3/13/2009 is a Friday; day holds the weekday, counting from 0 as the 5/3/2009 Sunday row in
    // the range test shows.
    QTest::newRow("weekly on a Friday") << "3/13/2009"
                                        << "week"
                                        << " day=\"5\" pattern=\"1\"";
    // For daily rules, day holds the day of the year: 12/31 of the non-leap 2009 is 365.
    QTest::newRow("daily on the last day") << "12/31/2009"
                                           << "day"
                                           << " day=\"365\" pattern=\"1\"";
    QTest::newRow("monthly") << "1/31/2009"
                             << "month"
                             << " monthday=\"31\" pattern=\"1\"";
    // Yearly rules carry both the month day and the month, so the leap day gives 29 and 2.
    QTest::newRow("yearly leap day") << "2/29/2008"
                                     << "year"
                                     << " monthday=\"29\" month=\"2\" pattern=\"1\"";
    // Matching the kind is case-sensitive: "Year" gets no rule attributes, yet the type is still
    // written as given.
    QTest::newRow("unknown kind") << "2/28/2008"
                                  << "Year"
                                  << "";
    QTest::newRow("no kind") << "2/28/2008"
                             << ""
                             << "";
}

void TestWriter::ruleTexts()
{
    QFETCH(QString, date);
    QFETCH(QString, type);
    QFETCH(QString, rule);
    CalendarDocument doc(folders());
    doc.addEvent(makeEvent(date, "X", type));
    QCOMPARE(eventLines(doc).at(1),
             QString("  <recurrent date=\"%1\" type=\"%2\"%3 state=\"event\" catagory=\"\">X</recurrent>")
                 .arg(date, type, rule));
}

void TestWriter::viewerFollowsThePreset_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("calendarSize");
    QTest::addColumn<QString>("viewerSize");
    // The viewer's w and h lines carry no indent, unlike the calendar's own three-space attribute
    // lines.
    QTest::newRow("small") << 0 << "w=\"200\"\r\n   h=\"220\""
                           << "w=\"190\"\r\nh=\"210\"";
    QTest::newRow("medium") << 1 << "w=\"400\"\r\n   h=\"440\""
                            << "w=\"360\"\r\nh=\"400\"";
    // The large preset's viewer, 300 by 330, is smaller than the medium one's.
    QTest::newRow("large keeps the smaller viewer") << 2 << "w=\"600\"\r\n   h=\"660\""
                                                    << "w=\"300\"\r\nh=\"330\"";
}

void TestWriter::viewerFollowsThePreset()
{
    QFETCH(int, preset);
    QFETCH(QString, calendarSize);
    QFETCH(QString, viewerSize);
    CalendarDocument doc(folders());
    doc.setSizePreset(preset);
    const QString xml = doc.toXml();
    // Anchoring on bordersolid pins the size lines to their place in the settings, not just
    // anywhere in the file.
    QVERIFY(xml.contains("   " + calendarSize + "\r\n   bordersolid"));
    QVERIFY(xml.contains("<dateviewer \r\nx=\"5\"\r\ny=\"5\"\r\n" + viewerSize + "\r\nbkdomask"));
}

void TestWriter::unreadableDateFails()
{
    CalendarDocument doc(folders());
    doc.addEvent(makeEvent("5/1/2009", "fine"));
    auto bad = makeEvent("5/2/2009", "bad");
    // A day.month.year text does not parse, and the whole write fails even though the other event
    // is fine.
    bad->dateText = "14.3.2009";
    doc.addEvent(std::move(bad));
    QVERIFY_THROWS_EXCEPTION(ConversionError, doc.toXml());
}

void TestWriter::writingTwiceGivesTheSameText()
{
    CalendarDocument doc(folders());
    doc.addEvent(makeEvent("5/1/2009", "A"));
    doc.addEvent(makeEvent("5/1/2009", "B"));
    // Same-day texts and a one-day range are joined only in the output; if writing stored the
    // joined texts back into the events, the second call would repeat them.
    doc.addEvent(makeEvent("5/1/2009", "R", QString(), "5/1/2009"));
    const QString first = doc.toXml();
    QCOMPARE(doc.toXml(), first);
}

QTEST_GUILESS_MAIN(TestWriter)
#include "tst_calendarwriter.moc"
