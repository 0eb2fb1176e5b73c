// The Holidays dialog: ticking and clearing sets, the closing message, and the ticks after Open.
#include "ui/events/holidaysdialog.h"
#include "util/clock.h"

#include "eventsfixture.h"
#include "realboxes.h"

#include <QListWidget>

using namespace eventstest;

namespace {

// The fixture's holiday list. Two sets share the name "Feasts", "Empty" holds no holidays, and
// "Broken" has a dateless holiday between two dated ones. The escaped markup in New Year is read
// back as the text "<b>New Year</b>".
const QByteArray HolidaysXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<holidays>\n"
                               "  <holidaycatagory name=\"Feasts\">\n"
                               "    <holiday date=\"1/1\" recurringyearly=\"t\">&lt;b&gt;New Year&lt;/b&gt;</holiday>\n"
                               "    <holiday date=\"12/25\" recurringyearly=\"t\">Christmas</holiday>\n"
                               "  </holidaycatagory>\n"
                               "  <holidaycatagory name=\"Monthly\">\n"
                               "    <holiday date=\"6/15\" recurringmonthly=\"t\">Pay day</holiday>\n"
                               "  </holidaycatagory>\n"
                               "  <holidaycatagory name=\"Feasts\">\n"
                               "    <holiday date=\"7/4\" recurringyearly=\"t\">Summer feast</holiday>\n"
                               "  </holidaycatagory>\n"
                               "  <holidaycatagory name=\"Empty\"/>\n"
                               "  <holidaycatagory name=\"Broken\">\n"
                               "    <holiday date=\"2/2\">Before</holiday>\n"
                               "    <holiday>No date</holiday>\n"
                               "    <holiday date=\"3/3\">After</holiday>\n"
                               "  </holidaycatagory>\n"
                               "</holidays>\n";

// Rows of the dialog's list in file order. A value is both the row that toggle() selects and the
// index into ticks(), so it must follow the order of the sets in HolidaysXml.
enum Entry { Feasts1, Monthly, Feasts2, Empty, Broken };

} // namespace

// Every slot works on the one set of windows built in initTestCase. init() gives each test a new
// document, which clears the ticks, so events and ticks do not carry from one test to the next.
class TestHolidaysDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Frame returned by setUpWindows; it holds the "addHolidaysButton" that opens the dialog and
    // the rows that rowEvent reads.
    EventsPage* m_frame = nullptr;

    HolidaysDialog* dialog() const { return windows().holidays; }
    // Looked up by object name on each call, so it always reaches the list of the dialog that
    // windows() holds at that moment.
    QListWidget* list() const { return child<QListWidget>(dialog(), "holidayList"); }

    // The user's toggle: the current entry and the space bar, as on the keyboard.
    void toggle(int entry)
    {
        // The space bar acts on the current row, so the row is chosen first; the focus puts the
        // list in the state a keyboard user would leave it in.
        list()->setCurrentRow(entry);
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Space);
    }

    // One bool per row, true only for Qt::Checked, in the row order that Entry names.
    QList<bool> ticks() const
    {
        QList<bool> out;
        for (int i = 0; i < list()->count(); ++i)
            out << (list()->item(i)->checkState() == Qt::Checked);
        return out;
    }

    // Runs the dialog's marking of ticks against the open document directly, without saving and
    // loading a file.
    void markHolidayChecksNow() { dialog()->markHolidayChecks(*openDocument()); }

    // Texts in eventList order; the expectations below show holidays placed by date around the
    // user's own events.
    QStringList eventTexts() const
    {
        QStringList out;
        for (const auto& e : openDocument()->eventList())
            out << e->text;
        return out;
    }

    // Opens the dialog from the events frame, runs the steps, and presses "&Ok".
    void throughTheDialog(const std::function<void()>& steps)
    {
        // The driver's callback gets the shown dialog. The steps run there, and the Ok click
        // closes the dialog when they are done.
        ModalDriver<HolidaysDialog> driver([&](HolidaysDialog* d) {
            steps();
            click(d, "okButton");
        });
        click(m_frame, "addHolidaysButton");
        // acted() fails the test when the dialog never came up, instead of letting the steps go
        // unrun.
        QVERIFY(driver.acted());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Today and the shown day are both 2026-06-15, which is also the 6/15 of Pay day, so a
        // ticked Monthly set has a row on the shown day.
        Clock::setToday(QDate(2026, 6, 15));
        // The windows are made once for all tests, reading the fixture XML placed in the temporary
        // folder.
        m_frame = setUpWindows(m_dir.path(), HolidaysXml);
    }

    // An invalid QDate lifts the fixed day, so 2026-06-15 does not outlive the test case.
    void cleanupTestCase() { Clock::setToday(QDate()); }

    void init()
    {
        // Message records are cleared so each test counts only the messages it caused.
        Dialogs::clearRecords();
        newDocument(); // its creation clears the ticks
        m_frame->showDate(QDate(2026, 6, 15));
    }

    void listsTheSetsInFileOrder()
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        // The two "Feasts" sets keep a row each rather than being merged, and "Empty" and "Broken"
        // are listed as well.
        QCOMPARE(names, (QStringList{"Feasts", "Monthly", "Feasts", "Empty", "Broken"}));
        // A new document starts with every tick cleared.
        QCOMPARE(ticks(), (QList<bool>{false, false, false, false, false}));
    }

    // Ticking adds the set's yearly holidays in the current year (1/1/2026). Clearing takes away
    // only those and leaves the user's "mine" on 6/1. Ticking again brings them back.
    void tickClearTickAgain()
    {
        CalendarDocument* d = openDocument();
        d->addEvent(makeEvent(QStringLiteral("6/1/2026"), QStringLiteral("mine")));
        throughTheDialog([&] {
            toggle(Feasts1);
            QCOMPARE(eventTexts(), (QStringList{"<b>New Year</b>", "mine", "Christmas"}));
            toggle(Feasts1);
            QCOMPARE(eventTexts(), QStringList{"mine"});
            toggle(Feasts1);
        });
        QCOMPARE(eventTexts(), (QStringList{"<b>New Year</b>", "mine", "Christmas"}));
        // Index 0 is New Year, since the texts above put it first.
        const CalendarEvent* newYear = d->eventAt(0);
        QCOMPARE(newYear->dateText, QStringLiteral("1/1/2026"));
        QCOMPARE(newYear->recurrence, QStringLiteral("year"));
        QCOMPARE(newYear->state, QStringLiteral("holiday"));
        QCOMPARE(newYear->category, QStringLiteral("Feasts"));
        // The set ends up ticked, so the one closing message is shown.
        QVERIFY(d->modified());
        QCOMPARE(Dialogs::shownMessages(),
                 QStringList{QStringLiteral(
                     "These holidays have been added to your calendar. To remove them uncheck the box.")});
    }

    // The dialog does not rebuild the frame's list; the next refresh shows the holidays.
    void frameShowsHolidaysAtTheNextRefresh()
    {
        throughTheDialog([&] { toggle(Monthly); });
        // Straight after the dialog, row 0 is still empty: the frame has not been rebuilt yet.
        QCOMPARE(m_frame->rowEvent(0), nullptr);
        // Showing the same day again rebuilds the rows; Pay day recurs monthly on the 15th, so it
        // becomes row 0.
        m_frame->showDate(QDate(2026, 6, 15));
        QVERIFY(m_frame->rowEvent(0));
        QCOMPARE(m_frame->rowEvent(0)->text, QStringLiteral("Pay day"));
        QCOMPARE(m_frame->rowEvent(0)->recurrence, QStringLiteral("month"));
    }

    // Rows of removed holidays would refer to events that are gone: the list is rebuilt.
    void frameDropsRemovedHolidaysAtOnce()
    {
        throughTheDialog([&] { toggle(Monthly); });
        m_frame->showDate(QDate(2026, 6, 15));
        QVERIFY(m_frame->rowEvent(0));
        // The second pass clears Monthly and leaves no events. Row 0 must be empty without any
        // showDate in between, because the removed event no longer exists.
        throughTheDialog([&] { toggle(Monthly); });
        QCOMPARE(openDocument()->eventCount(), 0);
        QCOMPARE(m_frame->rowEvent(0), nullptr);
    }

    // The rows fit one rule: the message comes only when holidays were added and none were taken
    // away during that showing. Ticking and clearing the holiday-less "Empty" removes nothing, so
    // the message stays.
    void closingMessage_data()
    {
        QTest::addColumn<QList<int>>("toggles");
        QTest::addColumn<bool>("message");
        QTest::newRow("nothing") << QList<int>{} << false;
        QTest::newRow("tick") << QList<int>{Monthly} << true;
        QTest::newRow("tick then clear it") << QList<int>{Monthly, Monthly} << false;
        QTest::newRow("tick, clear another with holidays") << QList<int>{Monthly, Feasts1, Feasts1} << false;
        QTest::newRow("tick, clear a set without holidays") << QList<int>{Monthly, Empty, Empty} << true;
    }

    void closingMessage()
    {
        QFETCH(QList<int>, toggles);
        QFETCH(bool, message);
        throughTheDialog([&] {
            for (int entry : toggles)
                toggle(entry);
        });
        // Exactly one message or none, never a repeat.
        QCOMPARE(Dialogs::shownMessages().size(), message ? 1 : 0);
        // Each showing starts afresh.
        Dialogs::clearRecords();
        // A second showing with no toggles shows nothing, so what was added in the first showing
        // is not counted again.
        throughTheDialog([] {});
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    // Ticking both "Feasts" sets adds 2 + 1 = 3 events. Clearing Feasts2 removes the events of
    // both, since they share the category name, yet Feasts1 keeps its tick.
    void sameNameSets()
    {
        throughTheDialog([&] {
            toggle(Feasts1);
            toggle(Feasts2);
            QCOMPARE(openDocument()->eventCount(), 3);
            toggle(Feasts2); // clears the events of both
        });
        QCOMPARE(openDocument()->eventCount(), 0);
        QCOMPARE(ticks(), (QList<bool>{true, false, false, false, false}));
    }

    void faultyHolidayIsReported()
    {
        // Adding stops at the dateless holiday: "Before" is added and "After" is not, while the
        // set stays ticked.
        throughTheDialog([&] { toggle(Broken); });
        QCOMPARE(eventTexts(), QStringList{"Before"});
        QCOMPARE(ticks().at(Broken), true);
        // The first message is the error about the missing date; the second is the closing
        // message, because "Before" was added.
        QCOMPARE(Dialogs::shownMessages().size(), 2);
        QVERIFY2(Dialogs::shownMessages().at(0).contains(QLatin1String("has no date")),
                 qPrintable(Dialogs::shownMessages().at(0)));
    }

    // The same with real boxes: the error opens once, after the list has taken the tick, and
    // "&Ok" brings the closing message; the dialog goes on working between them.
    void faultyHolidayWithRealBoxes()
    {
        // Real message boxes in place of the recorded ones; onShown notes Broken's tick each time
        // a box opens.
        RealBoxes boxes;
        QList<bool> ticksAtBox;
        boxes.onShown([&](QMessageBox*) { ticksAtBox << (list()->item(Broken)->checkState() == Qt::Checked); });
        ModalDriver<HolidaysDialog> driver([&](HolidaysDialog* d) {
            toggle(Broken);
            // Waited for, because the error box opens only after the key press has been handled.
            QTRY_COMPARE(boxes.texts().size(), 1);
            toggle(Monthly);
            // Adding Pay day after the error opens no further box, so the error is not repeated.
            QCOMPARE(boxes.texts().size(), 1);
            click(d, "okButton");
        });
        click(m_frame, "addHolidaysButton");
        QVERIFY(driver.acted());
        QCOMPARE(boxes.texts().size(), 2);
        QVERIFY2(boxes.texts().at(0).contains(QLatin1String("has no date")), qPrintable(boxes.texts().at(0)));
        QCOMPARE(boxes.texts().at(1),
                 QStringLiteral("These holidays have been added to your calendar. To remove them uncheck the box."));
        // Broken is already ticked at both boxes, the error box and the closing one.
        QCOMPARE(ticksAtBox, (QList<bool>{true, true}));
        QCOMPARE(eventTexts(), (QStringList{"Before", "Pay day"}));
    }

    // Clearing a set that holds holidays the user changed asks first, with a real box opened
    // after the list has taken the click; Keep leaves every holiday and the tick.
    void editedHolidaysAskFirst_data()
    {
        // The key is the one the real box receives. R and K choose Remove and Keep; Escape and
        // Return both keep, so keeping is the answer unless Remove is chosen.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("removed");
        QTest::newRow("Remove") << int(Qt::Key_R) << true;
        QTest::newRow("Keep") << int(Qt::Key_K) << false;
        QTest::newRow("Escape keeps") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter keeps") << int(Qt::Key_Return) << false;
    }

    void editedHolidaysAskFirst()
    {
        QFETCH(int, key);
        QFETCH(bool, removed);
        CalendarDocument* d = openDocument();
        throughTheDialog([&] { toggle(Feasts1); });
        QCOMPARE(eventTexts(), (QStringList{"<b>New Year</b>", "Christmas"}));
        // Index 1 is Christmas; new text makes the set hold a holiday changed by the user.
        d->eventAt(1)->text = QStringLiteral("Christmas party at the club"); // changed by the user

        // The boxes answer with the row's key.
        RealBoxes boxes{Qt::Key(key)};
        ModalDriver<HolidaysDialog> driver([&](HolidaysDialog* dialog) {
            toggle(Feasts1);
            // Waited for, not checked here: the dialog must close whatever happens.
            (void)QTest::qWaitFor([&] { return boxes.texts().size() == 1 && ticks().at(Feasts1) == !removed; }, 3000);
            click(dialog, "okButton");
        });
        click(m_frame, "addHolidaysButton");
        QVERIFY(driver.acted());
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(
            boxes.texts().first(),
            QStringLiteral("Some holidays of \"Feasts\" have been changed in this calendar. Remove them as well?"));
        // Remove takes every holiday of the set, the changed one too; any other answer leaves both
        // holidays as they are.
        QCOMPARE(eventTexts(),
                 removed ? QStringList() : (QStringList{"<b>New Year</b>", "Christmas party at the club"}));
        QCOMPARE(ticks().at(Feasts1), !removed);
    }

    // Holidays as the set made them (an older year too) go without a question.
    void unchangedHolidaysGoWithoutAQuestion()
    {
        CalendarDocument* d = openDocument();
        // A Christmas from 2019 with the state and category the set gives, so it counts as
        // unchanged.
        auto old = makeEvent(QStringLiteral("12/25/2019"), QStringLiteral("Christmas"), QStringLiteral("year"));
        old->state = QStringLiteral("holiday");
        old->category = QStringLiteral("Feasts");
        d->addEvent(std::move(old));
        // Marks Feasts as ticked from the event's category, so the toggle below clears the set
        // instead of ticking it.
        markHolidayChecksNow();
        throughTheDialog([&] { toggle(Feasts1); });
        QVERIFY(eventTexts().isEmpty());
        // No question, since nothing was changed, and no closing message, since nothing was added.
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    // Open ticks every set whose name is among the events, without adding them again, and
    // New clears the ticks.
    void openMarksTheChecks()
    {
        CalendarDocument* d = openDocument();
        auto e = makeEvent(QStringLiteral("7/4/2020"), QStringLiteral("from an old year"), QStringLiteral("year"));
        e->state = QStringLiteral("holiday");
        e->category = QStringLiteral("Feasts");
        d->addEvent(std::move(e));
        const QString path = m_dir.filePath(QStringLiteral("feasts.xml"));
        // The calendar file alone: the fixture's program folder ships no player files to copy.
        CalendarDocument::writeUtf8File(path, d->toXml());

        CalendarDocument* opened = newDocument();
        opened->loadFromFile(path);
        QCOMPARE(opened->eventCount(), 1);
        // Both "Feasts" rows tick because they share the event's category name. The count stays 1
        // and the document unmodified, so nothing was added on Open.
        QCOMPARE(ticks(), (QList<bool>{true, false, true, false, false}));
        QVERIFY(!opened->modified());

        // A new document clears every tick.
        newDocument();
        QCOMPARE(ticks(), (QList<bool>{false, false, false, false, false}));
    }

    void brokenListIsReportedAtCreation_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("not well-formed") << QByteArray("<holidays><holidaycatagory name=\"x\">");
        QTest::newRow("no holidays root") << QByteArray("<feasts/>");
    }

    void brokenListIsReportedAtCreation()
    {
        QFETCH(QByteArray, xml);
        // A fresh folder holding only the faulty holidays.xml.
        QTemporaryDir folder;
        QFile f(folder.filePath(QStringLiteral("holidays.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
        f.close();
        // Built directly on the folder rather than taken from windows(), so creation itself reads
        // the file.
        HolidaysDialog broken(folder.path());
        QCOMPARE(broken.holidayList()->count(), 0);
        // One message at creation, and an empty list.
        QCOMPARE(Dialogs::shownMessages().size(), 1);
    }

    void missingListIsSilent()
    {
        QTemporaryDir folder;
        // With no holidays.xml at all, the list is empty and no message is shown.
        HolidaysDialog none(folder.path());
        QCOMPARE(none.holidayList()->count(), 0);
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }
};

QTEST_MAIN(TestHolidaysDialog)
#include "tst_holidaysdialog.moc"
