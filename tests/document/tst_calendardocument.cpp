/*
 * Checks the calendar document and its component without any window. It covers a new document's
 * defaults and what it asks of its host, where added events land, size presets, the modified flag
 * and change signals, fill modes and font sizes, attribute text, the date rule, setting attributes
 * by name, and how line breaks are spelled. Most tests build a document on the system temp folder
 * with no host. Those that need records of host calls or real files use TestHost and a
 * QTemporaryDir.
 */
#include "document/calendardocument.h"

#include "dayruletable.h"
#include "testhost.h"

#include <QtTest>

using namespace datelark;

class TestCalendarDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newDocumentDefaults();
    void addEventKeepsDateOrder();
    void addEventAfterReorderingWalksFromTheEnd();
    void sizePresetAndSizeRule();
    void settersAndModified();
    void fillModesExcludeEachOther();
    void fontSizeTable_data();
    void fontSizeTable();
    void attributeLinesFollowTheSwitches();
    void loadingAMissingImage();
    void dateRule_data();
    void dateRule();
    void dateRuleOfOddEvents_data();
    void dateRuleOfOddEvents();
    void genericAttributes();
    void breakSpellingsOfEveryWayIn();
};

void TestCalendarDocument::newDocumentDefaults()
{
    TestHost host;
    CalendarDocument doc(AppFolders::forApplicationFolder(QDir::tempPath()), &host);
    QCOMPARE(doc.settings().title, QStringLiteral("My Calendar"));
    QCOMPARE(doc.width(), 200);
    QCOMPARE(doc.height(), 220);
    QVERIFY(doc.settings().dashedBorder);
    QVERIFY(!doc.settings().solidBorder);
    QVERIFY(doc.settings().embedWithScript);
    QVERIFY(!doc.modified());
    // Building the document already asks the host once to clear the holiday checks and once to
    // show the settings.
    QCOMPARE(host.checksCleared, 1);
    QCOMPARE(host.settingsShown, 1);
    QCOMPARE(doc.settings().dayStyle(DayKind::DayHovered).borderColour, Colour(0xFF0000));
    QCOMPARE(doc.settings().dayStyle(DayKind::EventDay).fillColour, Colour(0x0000FF));
    QCOMPARE(doc.settings().dayStyle(DayKind::DisabledDay).gradientColour, Colour(0x808080));
    QCOMPARE(doc.settings().defaultTextFont, QStringLiteral("arial"));
    // The inherited appearance of the control.
    QVERIFY(!doc.fillsWithColour());
    QVERIFY(doc.fillsWithGradient());
    QCOMPARE(doc.gradientColour(), Colour(0xFFFFFF));
    QVERIFY(doc.solidBorder());
    QCOMPARE(doc.borderColour(), Colour(0x808080));
}

void TestCalendarDocument::addEventKeepsDateOrder()
{
    // This document is built with no host.
    CalendarDocument doc(AppFolders::forApplicationFolder(QDir::tempPath()));
    doc.addEvent(makeEvent(QStringLiteral("5/3/2009"), QStringLiteral("first 5/3")));
    doc.addEvent(makeEvent(QStringLiteral("5/1/2009"), QStringLiteral("5/1")));
    doc.addEvent(makeEvent(QStringLiteral("5/3/2009"), QStringLiteral("second 5/3")));
    doc.addEvent(makeEvent(QStringLiteral("4/1/2009"), QStringLiteral("earliest")));
    QStringList texts;
    for (const auto& e : doc.eventList())
        texts << e->text;
    // Events on the same date keep the order they were added in, and adding events does not set
    // the modified flag.
    QCOMPARE(texts, (QStringList{"earliest", "5/1", "first 5/3", "second 5/3"}));
    QVERIFY(!doc.modified());
}

void TestCalendarDocument::addEventAfterReorderingWalksFromTheEnd()
{
    // Once the user moved events out of date order, a new event lands right after the last
    // event (from the end) that is on or before its day.
    CalendarDocument doc(AppFolders::forApplicationFolder(QDir::tempPath()));
    doc.addEvent(makeEvent(QStringLiteral("5/1/2009"), QStringLiteral("a")));
    doc.addEvent(makeEvent(QStringLiteral("5/5/2009"), QStringLiteral("b")));
    doc.addEvent(makeEvent(QStringLiteral("5/9/2009"), QStringLiteral("c")));
    doc.swapEvents(0, 2); // c b a
    // Walking from the end, "a" (5/1) is the first event on or before 5/6, so "new" goes after it,
    // at the end.
    doc.addEvent(makeEvent(QStringLiteral("5/6/2009"), QStringLiteral("new")));
    QStringList texts;
    for (const auto& e : doc.eventList())
        texts << e->text;
    QCOMPARE(texts, (QStringList{"c", "b", "a", "new"}));
    // From the end, "new" (5/6) is after 5/2 but "a" (5/1) is not, so "x" lands between them.
    doc.addEvent(makeEvent(QStringLiteral("5/2/2009"), QStringLiteral("x")));
    texts.clear();
    for (const auto& e : doc.eventList())
        texts << e->text;
    QCOMPARE(texts, (QStringList{"c", "b", "a", "x", "new"}));
    // Back in order: the search by halves gives the same places again.
    doc.swapEvents(0, 2); // a b c x new
    doc.removeEventAt(4);
    doc.removeEventAt(3);
    // "b2" shares its date with "b" and is placed after it, before "c".
    doc.addEvent(makeEvent(QStringLiteral("5/5/2009"), QStringLiteral("b2")));
    texts.clear();
    for (const auto& e : doc.eventList())
        texts << e->text;
    QCOMPARE(texts, (QStringList{"a", "b", "b2", "c"}));
}

void TestCalendarDocument::sizePresetAndSizeRule()
{
    CalendarDocument doc(AppFolders::forApplicationFolder(QDir::tempPath()));
    QSignalSpy boundsChanges(&doc, &CalendarComponent::boundsChanged);
    // Preset 1 doubles the default 200 by 220 to 400 by 440. Preset 2 gives 600 by 660.
    doc.setSizePreset(1);
    QCOMPARE(doc.width(), 400);
    QCOMPARE(doc.height(), 440);
    QVERIFY(doc.modified());
    QCOMPARE(boundsChanges.count(), 1);
    doc.setModified(false);
    // Choosing the preset already in use neither marks the document modified nor emits
    // boundsChanged again.
    doc.setSizePreset(1);
    QVERIFY(!doc.modified());
    QCOMPARE(boundsChanges.count(), 1);
    doc.setSizePreset(7); // stored, size unchanged
    QCOMPARE(doc.sizePreset(), 7);
    QCOMPARE(doc.width(), 400);
    QVERIFY(!doc.modified());
    doc.setSizePreset(2);
    QCOMPARE(doc.height(), 660);
    QCOMPARE(doc.lastKnownWidth(), 600);
}

void TestCalendarDocument::settersAndModified()
{
    CalendarDocument doc(AppFolders::forApplicationFolder(QDir::tempPath()));
    QSignalSpy appearanceChanges(&doc, &CalendarComponent::appearanceChanged);
    // Editing the settings directly and adding an event change neither the flag nor the signal
    // count. The setter setFillColour changes both.
    doc.settings().title = QStringLiteral("Club");
    doc.settings().dayStyle(DayKind::Day).fillColour = 0x123456;
    doc.settings().namesColour = 0xFF0000;
    doc.addEvent(makeEvent(QStringLiteral("1/1/2010"), QStringLiteral("x")));
    QVERIFY(!doc.modified());
    QCOMPARE(appearanceChanges.count(), 0);
    doc.setFillColour(0x00FF00);
    QVERIFY(doc.modified());
    QCOMPARE(appearanceChanges.count(), 1);
}

void TestCalendarDocument::fillModesExcludeEachOther()
{
    // A component on its own starts out filling with colour.
    CalendarComponent c;
    QVERIFY(c.fillsWithColour());
    c.setFillsWithGradient(true);
    QVERIFY(!c.fillsWithColour());
    c.setFillsWithGradient(false);
    // Turning gradient off leaves no fill mode at all. Choosing colour afterwards clears both
    // image and gradient.
    QVERIFY(!c.fillsWithColour() && !c.fillsWithGradient());
    c.setFillsWithImage(true);
    c.setFillsWithColour(true);
    QVERIFY(c.fillsWithColour() && !c.fillsWithImage() && !c.fillsWithGradient());
}

void TestCalendarDocument::fontSizeTable_data()
{
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("display");
    // The text size maps to a display size through a table. A size not in it, such as 20, keeps
    // the display size already set.
    QTest::newRow("12 gives 10") << 12 << 10;
    QTest::newRow("36 gives 34") << 36 << 34;
    QTest::newRow("8 gives 5") << 8 << 5;
    QTest::newRow("20 keeps the previous") << 20 << 10;
}

void TestCalendarDocument::fontSizeTable()
{
    QFETCH(int, textSize);
    QFETCH(int, display);
    CalendarComponent c;
    // Setting 12 first gives the "keeps the previous" row a known earlier value, 10.
    c.setTextSize(12);
    c.setTextSize(textSize);
    QCOMPARE(c.textSize(), textSize);
    QCOMPARE(c.displayFont().size, display);
}

void TestCalendarDocument::attributeLinesFollowTheSwitches()
{
    CalendarComponent c;
    // Each attribute is written as three spaces, name="value" and CR LF. Position comes first, the
    // font last, and "&" is escaped.
    c.setBounds(3, 4, 50, 60);
    c.setText(QStringLiteral("A&B"));
    c.setTextWeight(QStringLiteral("bold"));
    QVERIFY(c.displayFont().bold);
    const QString all = c.toXml();
    QVERIFY(all.startsWith(
        QStringLiteral("   x=\"3\"\r\n   y=\"4\"\r\n   w=\"50\"\r\n   h=\"60\"\r\n   bkdobk=\"t\"\r\n")));
    QVERIFY(all.contains(QStringLiteral("   fnttext=\"A&amp;B\"\r\n")));
    QVERIFY(all.endsWith(QStringLiteral("   fnt=\"Arial\"\r\n")));
    // With position and font switched off, only the 13 background lines remain.
    c.writePosition = false;
    c.writeFont = false;
    const QString background = c.toXml();
    QVERIFY(background.startsWith(
        QStringLiteral("   bkdobk=\"t\"\r\n   bkdogradient=\"f\"\r\n   bkfillclr=\"0xFFFFFF\"\r\n")));
    QVERIFY(background.endsWith(QStringLiteral("   bkbdrcolor=\"0x000000\"\r\n   bkdomask=\"t\"\r\n")));
    QCOMPARE(background.count(QStringLiteral("\r\n")), 13);
}

void TestCalendarDocument::loadingAMissingImage()
{
    CalendarComponent c;
    c.setModified(false);
    // A missing picture keeps its source path, gets no image file and no image fill, yet still
    // marks the component modified.
    c.loadBackgroundImage(QStringLiteral("/no/such/picture.png"));
    QCOMPARE(c.imageSource(), QStringLiteral("/no/such/picture.png"));
    QCOMPARE(c.imageFile(), QString());
    QVERIFY(!c.fillsWithImage());
    QVERIFY(c.modified());
}

void TestCalendarDocument::dateRule_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("texts");
    // One row per date in the shared table, named by its ISO date.
    for (const test::DayRuleDate& row : test::dayRuleTable().dates)
        QTest::newRow(qPrintable(row.date.toString(Qt::ISODate))) << row.date << row.texts;
}

void TestCalendarDocument::dateRule()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, texts);
    CalendarDocument doc(AppFolders::forApplicationFolder(QDir::tempPath()));
    for (const test::DayRuleEvent& e : test::dayRuleTable().events) {
        // An empty repeat becomes a null QString, because makeEvent makes any non-null recurrence
        // repeat, even an empty one. Three days from 5/1/2009 give a range ending on 5/3/2009.
        doc.addEvent(makeEvent(e.date, e.text, e.repeat.isEmpty() ? QString() : e.repeat,
                               e.days > 0 ? test::rangeEnd(e.date, e.days) : QString()));
    }
    QStringList listed;
    for (const CalendarEvent* e : doc.eventsForDate(date))
        listed << e->text;
    // Sorted because the table stores each date's texts sorted.
    listed.sort();
    QCOMPARE(listed, texts);
}

// Events no editor makes but a hand-edited file can hold.
void TestCalendarDocument::dateRuleOfOddEvents_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("recurrence");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("listed");
    // A null QString means no repeat or no range. The "" rows are empty but not null, so they make
    // repeating events with an empty type.
    const QString none;
    QTest::newRow("empty repeat type, its day") << "3/7/2008"
                                                << "" << none << QDate(2008, 3, 7) << true;
    QTest::newRow("empty repeat type, a week later") << "3/7/2008"
                                                     << "" << none << QDate(2008, 3, 14) << false;
    QTest::newRow("unknown repeat type, a year later") << "3/7/2008"
                                                       << "fortnight" << none << QDate(2009, 3, 7) << false;
    QTest::newRow("range ending before it starts, between")
        << "3/10/2008" << none << "3/8/2008" << QDate(2008, 3, 9) << true;
    // A range whose end comes before its start is expected on 3/9, between 3/8 and 3/10, but not
    // on 3/11.
    QTest::newRow("range ending before it starts, after")
        << "3/10/2008" << none << "3/8/2008" << QDate(2008, 3, 11) << false;
}

void TestCalendarDocument::dateRuleOfOddEvents()
{
    QFETCH(QString, start);
    QFETCH(QString, recurrence);
    QFETCH(QString, end);
    QFETCH(QDate, date);
    QFETCH(bool, listed);
    const auto e = makeEvent(start, QStringLiteral("t"), recurrence, end);
    // eventMatchesDate is static, so no document is needed.
    QCOMPARE(CalendarDocument::eventMatchesDate(*e, date), listed);
}

void TestCalendarDocument::genericAttributes()
{
    CalendarDocument doc(AppFolders::forApplicationFolder(QDir::tempPath()));
    // The attribute list has a fixed order of 123 entries, with dayupbkfillclr at index 39.
    QCOMPARE(CalendarDocument::calendarAttributes().size(), 123);
    QCOMPARE(CalendarDocument::calendarAttributes().at(39).name, QStringLiteral("dayupbkfillclr"));
    QCOMPARE(CalendarDocument::calendarAttributes().last().name, QStringLiteral("eventoverbkbdrcolor"));
    doc.setAttributeText(QStringLiteral("hdayupbkgradangle"), QStringLiteral("45"));
    QCOMPARE(doc.settings().dayStyle(DayKind::Holiday).gradientAngle, 45);
    doc.setAttributeText(QStringLiteral("docaption"), QStringLiteral("f"));
    QVERIFY(!doc.settings().showViewer);
    // A value that cannot convert throws ConversionError, and an unknown name throws
    // DatelarkError.
    QVERIFY_THROWS_EXCEPTION(ConversionError, doc.setAttributeText(QStringLiteral("daymax"), QStringLiteral("3x")));
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             doc.setAttributeText(QStringLiteral("bordercolor"), QStringLiteral("red")));
    QVERIFY_THROWS_EXCEPTION(DatelarkError, doc.setAttributeText(QStringLiteral("nosuch"), QStringLiteral("1")));
    doc.setAttributeText(QStringLiteral("weekstart"), QStringLiteral("Monday"));
    QCOMPARE(doc.settings().weekStart, WeekStart::Monday);
    // Week start is accepted in any case and read back in lower case.
    QCOMPARE(doc.attributeText(QStringLiteral("weekstart")), QStringLiteral("monday"));
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             doc.setAttributeText(QStringLiteral("weekstart"), QStringLiteral("friday")));
    // A refused value keeps the earlier one. Monday stays, and dayMax stays 3 after "3x" was
    // refused.
    QCOMPARE(doc.settings().weekStart, WeekStart::Monday);
    QCOMPARE(doc.settings().dayMax, 3);
    doc.setAttributeText(QStringLiteral("eventlist"), QStringLiteral("Upcoming"));
    QCOMPARE(doc.attributeText(QStringLiteral("eventlist")), QStringLiteral("upcoming"));
    // Spaces around the number are trimmed.
    doc.setAttributeText(QStringLiteral("listcount"), QStringLiteral(" 7 "));
    QCOMPARE(doc.settings().listCount.value, 7);
    // 0 and 101 are refused as counts, 7.5 is not whole and "x" is not a number. Each leaves 7 in
    // place.
    for (const char* refused : {"0", "101", "7.5", "x"})
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 doc.setAttributeText(QStringLiteral("listcount"), QString::fromLatin1(refused)));
    QCOMPARE(doc.settings().listCount.value, 7);
}

// The file separates texts with "<Br><Br>" and "<bR><bR>": every way an event comes in (the
// command line and the editor add one, an import adds many, undo puts one back) spells breaks
// as "<br>", and a file keeps what it holds.
void TestCalendarDocument::breakSpellingsOfEveryWayIn()
{
    TestHost host;
    QTemporaryDir dir;
    CalendarDocument doc(AppFolders::forApplicationFolder(dir.path()), &host);
    doc.addEvent(makeEvent(QStringLiteral("5/1/2009"), QStringLiteral("a<Br><Br>b")));
    std::vector<std::unique_ptr<CalendarEvent>> imported;
    imported.push_back(makeEvent(QStringLiteral("5/1/2009"), QStringLiteral("c<bR><bR>d")));
    doc.addEvents(std::move(imported));
    // insertEvent places its event at the given index, while the range from 4/30 is placed by its
    // date, before every 5/1 event.
    doc.insertEvent(0, makeEvent(QStringLiteral("5/1/2009"), QStringLiteral("e<BR>f<br>")));
    doc.addEvent(
        makeEvent(QStringLiteral("4/30/2009"), QStringLiteral("range<Br>"), QString(), QStringLiteral("5/2/2009")));
    const QStringList expected{"range<br>", "e<br>f<br>", "a<br><br>b", "c<br><br>d"};
    QStringList texts;
    for (const auto& e : doc.eventList())
        texts << e->text;
    QCOMPARE(texts, expected);

    const QString path = dir.filePath(QStringLiteral("breaks.xml"));
    // Writing the file and loading it into a new document must give back the same texts.
    CalendarDocument::writeUtf8File(path, doc.toXml());
    CalendarDocument back(AppFolders::forApplicationFolder(dir.path()), &host);
    back.loadFromFile(path);
    texts.clear();
    for (const auto& e : back.eventList())
        texts << e->text;
    QCOMPARE(texts, expected);
}

QTEST_GUILESS_MAIN(TestCalendarDocument)
#include "tst_calendardocument.moc"
