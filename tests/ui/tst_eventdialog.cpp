// The event editor and its link and image inserters, driven through the events frame.
#include "ui/events/eventdialog.h"
#include "ui/events/insertimagedialog.h"
#include "ui/events/insertlinkdialog.h"
#include "util/conversions.h"

#include "eventsfixture.h"
#include "realboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>

using namespace eventstest;

namespace {

// Tests build it in field order, as {text, choice, days, holiday, ok}; a null QString() leaves the
// text box as it opened, while an empty "" clears it.
struct EditorInput {
    QString text;     // typed into the text box (after clearing it); null: leave it
    QString choice;   // object name of the choice to click; empty: leave it
    int days = 0;     // typed into the spinner when > 0
    int holiday = -1; // 0/1: set the holiday box; -1: leave it
    bool ok = true;   // Ok or Cancel
};

// What the dialog showed when it opened.
struct EditorShown {
    QString text;
    QString choice;
    int days = 0;
    bool daysEnabled = false;
    bool holiday = false;
    // Null when the dialog opened for a new event; otherwise the event being edited, compared by
    // address.
    CalendarEvent* edited = nullptr;
    QString title;
};

// Checks the repeat choices in a fixed order and returns the object name of the first checked one,
// or a null string when none is checked.
QString checkedChoice(EventDialog* editor)
{
    for (const char* name : {"dontRepeat", "daily", "weekly", "monthly", "yearly", "severalDays"}) {
        if (child<QRadioButton>(editor, name)->isChecked())
            return QString::fromLatin1(name);
    }
    return QString();
}

} // namespace

// One events frame serves the whole run and gets a fresh document before each test; every modal
// editor is filled in from a ModalDriver callback while it is open.
class TestEventEditor : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    EventsPage* m_frame = nullptr;

    // The editor belongs to the shared windows, so it is the same dialog object in every test.
    EventDialog* editor() const { return windows().editor; }

    // Opens the editor through a command, records what it shows, fills it in and closes it.
    EditorShown drive(const std::function<void()>& open, const EditorInput& input)
    {
        // Everything is recorded before any input is given, so shown is the state the dialog
        // opened with.
        EditorShown shown;
        ModalDriver<EventDialog> driver([&](EventDialog* e) {
            auto* text = child<QPlainTextEdit>(e, "eventText");
            auto* days = child<QSpinBox>(e, "daysSpinner");
            // QTextDocument's raw text ends blocks with U+2029, which is turned into \n so it can
            // be compared with typed text.
            shown.text = text->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
            shown.choice = checkedChoice(e);
            shown.days = days->value();
            shown.daysEnabled = days->isEnabled();
            shown.holiday = child<QCheckBox>(e, "holidayBox")->isChecked();
            shown.edited = e->editedEvent();
            shown.title = e->windowTitle();
            // A null text leaves the box alone; an empty one still clears it and types nothing.
            if (!input.text.isNull()) {
                text->selectAll();
                // Delete after select-all empties the box, so the typed text replaces what was
                // there.
                QTest::keyClick(text, Qt::Key_Delete);
                QTest::keyClicks(text, input.text);
            }
            if (!input.choice.isEmpty())
                click(e, qPrintable(input.choice));
            if (input.days > 0) {
                // With the value selected, the typed digits replace it instead of being added to
                // it.
                days->selectAll();
                QTest::keyClicks(days, QString::number(input.days));
            }
            auto* holiday = child<QCheckBox>(e, "holidayBox");
            // A click toggles the box, so it is clicked only when its state differs from the
            // wanted one.
            if (input.holiday >= 0 && holiday->isChecked() != bool(input.holiday))
                click(e, "holidayBox");
            click(e, input.ok ? "okButton" : "cancelButton");
        });
        // open runs the command; shown is filled in only if the driver's callback ran, which acted
        // reports.
        open();
        // A warning does not fail the test; the caller's checks then fail on the default values in
        // shown.
        if (!driver.acted())
            qWarning("the editor did not open");
        return shown;
    }

    EditorShown addEvent(const EditorInput& input)
    {
        // Opens the editor for a new event on the date the frame shows.
        return drive([this] { click(m_frame, "addEventButton"); }, input);
    }

    EditorShown editRow(int row, const EditorInput& input)
    {
        auto* list = child<QTableWidget>(m_frame, "eventList");
        // Both clicks land in the centre of the row's first cell.
        const QRect r = list->visualRect(list->model()->index(row, 0));
        return drive(
            [&] {
                // QTest's double-click only counts after a click on the same spot.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
            },
            input);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The frame lives for the whole run; the temporary folder and its files are removed when
        // the test object is destroyed.
        m_frame = setUpWindows(m_dir.path(), QByteArray());
    }

    void init()
    {
        // Each test starts with no recorded dialogs, a new document and March 7, 2008 on show, the
        // day new events fall on unless a test shows another.
        Dialogs::clearRecords();
        newDocument();
        m_frame->showDate(QDate(2008, 3, 7));
    }

    void newEventForEveryChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("recurrent");
        QTest::addColumn<QString>("recurrence");
        QTest::addColumn<bool>("range");
        QTest::addColumn<QDate>("endDate");
        QTest::newRow("don't repeat") << "dontRepeat" << 0 << false << "" << false << QDate();
        QTest::newRow("daily") << "daily" << 0 << true << "day" << false << QDate();
        QTest::newRow("weekly") << "weekly" << 0 << true << "week" << false << QDate();
        QTest::newRow("monthly") << "monthly" << 0 << true << "month" << false << QDate();
        QTest::newRow("yearly") << "yearly" << 0 << true << "year" << false << QDate();
        // Three days from 3/7 end on 3/9, so the start day counts as the first of the days.
        QTest::newRow("three days") << "severalDays" << 3 << false << "" << true << QDate(2008, 3, 9);
        // drive types days only when above zero, so the spinner stays as it opened and the range
        // ends on its start day.
        QTest::newRow("one day range") << "severalDays" << 0 << false << "" << true << QDate(2008, 3, 7);
        // March 7 to 31 is 25 days, April adds 30 and May 31 for 86, so day 100 is June 14.
        QTest::newRow("hundred days") << "severalDays" << 100 << false << "" << true << QDate(2008, 6, 14);
    }

    void newEventForEveryChoice()
    {
        QFETCH(QString, choice);
        QFETCH(int, days);
        QFETCH(bool, recurrent);
        QFETCH(QString, recurrence);
        QFETCH(bool, range);
        QFETCH(QDate, endDate);
        // Holiday 0 keeps it an ordinary event; Ok saves it.
        const EditorShown shown = addEvent({QStringLiteral("Party"), choice, days, 0, true});
        // A new event opens with no edited event, Don't repeat checked and the day spinner
        // disabled, whatever choice the row then makes.
        QCOMPARE(shown.edited, nullptr);
        QCOMPARE(shown.choice, QStringLiteral("dontRepeat"));
        QVERIFY(!shown.daysEnabled);

        CalendarDocument* d = openDocument();
        QCOMPARE(d->eventCount(), 1);
        const CalendarEvent* e = d->eventAt(0);
        // Dates are stored as month/day/year text without leading zeros, beside the parsed start
        // date.
        QCOMPARE(e->dateText, QStringLiteral("3/7/2008"));
        QCOMPARE(e->startDate, QDate(2008, 3, 7));
        QCOMPARE(e->value, QStringLiteral("up"));
        QCOMPARE(e->text, QStringLiteral("Party"));
        QCOMPARE(e->state, QStringLiteral("event"));
        QCOMPARE(e->recurrent, recurrent);
        QCOMPARE(e->recurrence, recurrence);
        QCOMPARE(e->isRange, range);
        if (range) {
            QCOMPARE(e->endDate, endDate);
            // The stored end text must match what formatDateText makes from the end date.
            QCOMPARE(e->endDateText, formatDateText(endDate));
        }
        // Adding through the editor marks the document modified.
        QVERIFY(d->modified());
        // The frame lists it at once.
        QCOMPARE(m_frame->rowEvent(0), e);
    }

    // The title says which day is edited; every choice and button is reached by its letter.
    void titleAndKeys()
    {
        // US English fixes the day and month names and their order in the title; the system locale
        // is set back at the end.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QString title;
        ModalDriver<EventDialog> driver([&](EventDialog* e) {
            title = e->windowTitle();
            // Alt letters reach the dialog's buttons only while it is the active window.
            e->activateWindow();
            if (!QTest::qWaitForWindowActive(e))
                qWarning("the editor is not the active window: its letters do nothing");
            QTest::keyClicks(e->textBox(), QStringLiteral("Club night"));
            e->textBox()->selectAll();
            // Ctrl+B with the text selected wraps it in <b> tags; Alt+W, Alt+H and Alt+O then pick
            // weekly, tick holiday and press Ok, as the checks below show.
            QTest::keyClick(e->textBox(), Qt::Key_B, Qt::ControlModifier);
            QTest::keyClick(e->textBox(), Qt::Key_W, Qt::AltModifier);
            QTest::keyClick(e->textBox(), Qt::Key_H, Qt::AltModifier);
            QTest::keyClick(e->textBox(), Qt::Key_O, Qt::AltModifier);
        });
        click(m_frame, "addEventButton");
        QVERIFY(driver.acted());
        // The dash between the words and the date is an en dash, U+2013.
        QCOMPARE(title, QStringLiteral("Calendar Event \u2013 Friday, March 7, 2008"));
        CalendarDocument* d = openDocument();
        QCOMPARE(d->eventCount(), 1);
        QCOMPARE(d->eventAt(0)->text, QStringLiteral("<b>Club night</b>"));
        QCOMPARE(d->eventAt(0)->recurrence, QStringLiteral("week"));
        QVERIFY(d->eventAt(0)->recurrent);
        QCOMPARE(d->eventAt(0)->state, QStringLiteral("holiday"));

        // A run of days: the title gives both ends.
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("Camp"), QString(),
                              rangeEnd(QStringLiteral("3/7/2008"), 3)));
        // Showing the date again lists the added event, as row 1 after the Club night event.
        m_frame->showDate(QDate(2008, 3, 7));
        QCOMPARE(m_frame->rowEvent(1)->text, QStringLiteral("Camp"));
        // Cancel closes the editor with nothing changed; only the title it showed is checked.
        const EditorShown shown = editRow(1, {QString(), QString(), 0, -1, false});
        QCOMPARE(shown.title, QStringLiteral("Calendar Event \u2013 Friday, March 7, 2008 to Sunday, March 9, 2008"));
        QLocale::setDefault(QLocale::system());
    }

    void newEventsGoInDateOrder()
    {
        m_frame->showDate(QDate(2008, 5, 3));
        addEvent({QStringLiteral("first 5/3"), {}, 0, 0, true});
        m_frame->showDate(QDate(2008, 5, 1));
        addEvent({QStringLiteral("5/1"), {}, 0, 0, true});
        m_frame->showDate(QDate(2008, 5, 3));
        addEvent({QStringLiteral("second 5/3"), {}, 0, 0, true});
        // The later 5/1 event goes before both 5/3 events, and the two 5/3 events keep the order
        // they were added in.
        QStringList order;
        for (const auto& e : openDocument()->eventList())
            order << e->text;
        QCOMPARE(order, (QStringList{"5/1", "first 5/3", "second 5/3"}));
    }

    void emptyTextOrCancelChangesNothing()
    {
        // An empty text with Ok adds nothing, and Cancel adds nothing, so the document stays
        // unmodified.
        addEvent({QStringLiteral(""), QStringLiteral("daily"), 0, 1, true});
        addEvent({QStringLiteral("dropped"), QStringLiteral("daily"), 0, 1, false});
        QCOMPARE(openDocument()->eventCount(), 0);
        QVERIFY(!openDocument()->modified());

        // Adding straight to the document does not mark it modified, as the final check shows.
        CalendarEvent* e = openDocument()->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("keep")));
        m_frame->showDate(QDate(2008, 3, 7));
        // An empty text with Ok also leaves an existing event unchanged, including the choice and
        // holiday tick given.
        QCOMPARE(editRow(0, {QStringLiteral(""), QStringLiteral("weekly"), 0, 1, true}).edited, e);
        QCOMPARE(editRow(0, {QStringLiteral("changed"), QStringLiteral("weekly"), 0, 1, false}).edited, e);
        QCOMPARE(e->text, QStringLiteral("keep"));
        QVERIFY(!e->recurrent);
        QCOMPARE(e->state, QStringLiteral("event"));
        QVERIFY(!openDocument()->modified());
    }

    void linesAreJoinedWithCrLf()
    {
        addEvent({QStringLiteral("one"), {}, 0, 0, true});
        CalendarEvent* e = openDocument()->eventAt(0);
        // Opening with Cancel shows the stored text and changes nothing.
        const EditorShown shown = editRow(0, {QString(), {}, 0, -1, false});
        QCOMPARE(shown.text, QStringLiteral("one"));
        ModalDriver<EventDialog> driver([](EventDialog* ed) {
            auto* text = child<QPlainTextEdit>(ed, "eventText");
            text->moveCursor(QTextCursor::End);
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, QStringLiteral("two\u00A0three"));
            click(ed, "okButton");
        });
        // Opens the editor on the event itself rather than through a row of the frame.
        editor()->editEvent(e);
        // Typed lines are stored joined by CR LF and the no-break space is kept; reopening shows
        // the lines joined by LF.
        QCOMPARE(e->text, QStringLiteral("one\r\ntwo\u00A0three"));
        QCOMPARE(editRow(0, {QString(), {}, 0, -1, false}).text, QStringLiteral("one\ntwo\u00A0three"));
    }

    // Reopening shows the event's kind; switching kinds keeps the date.
    void existingEventsAndSwitchingKinds()
    {
        // A three-day run starting on 3/7.
        addEvent({QStringLiteral("Trip"), QStringLiteral("severalDays"), 3, 0, true});
        CalendarEvent* e = openDocument()->eventAt(0);
        // Reopening shows Several days with 3 in an enabled spinner; choosing daily and saving
        // turns it into a daily repeat on the same start date, still one event.
        EditorShown shown = editRow(0, {QString(), QStringLiteral("daily"), 0, -1, true});
        QCOMPARE(shown.edited, e);
        QCOMPARE(shown.choice, QStringLiteral("severalDays"));
        QCOMPARE(shown.days, 3);
        QVERIFY(shown.daysEnabled);
        QVERIFY(e->recurrent);
        QVERIFY(!e->isRange);
        QCOMPARE(e->recurrence, QStringLiteral("day"));
        QCOMPARE(e->startDate, QDate(2008, 3, 7));
        QCOMPARE(openDocument()->eventCount(), 1);

        // After the daily repeat the editor opens on Daily with the disabled spinner showing 1.
        shown = editRow(0, {QString(), QStringLiteral("dontRepeat"), 0, -1, true});
        QCOMPARE(shown.choice, QStringLiteral("daily"));
        QCOMPARE(shown.days, 1);
        QVERIFY(!shown.daysEnabled);
        QVERIFY(!e->recurrent);
        QVERIFY(!e->isRange);
        QCOMPARE(e->recurrence, QStringLiteral("day")); // kept as text

        // Two days from 3/7 end on 3/8.
        editRow(0, {QString(), QStringLiteral("severalDays"), 2, -1, true});
        QVERIFY(e->isRange);
        QCOMPARE(e->endDateText, QStringLiteral("3/8/2008"));
        shown = editRow(0, {QString(), QStringLiteral("dontRepeat"), 0, -1, true});
        // The spinner shows the 2 days of the range again before it is switched off.
        QCOMPARE(shown.days, 2);
        QVERIFY(!e->isRange);
        QVERIFY(!e->recurrent);
        QCOMPARE(e->dateText, QStringLiteral("3/7/2008"));
    }

    void unknownRepeatKeepsThePreviousChoice()
    {
        // An event whose repeat text is empty, added straight to the document.
        CalendarEvent* e =
            openDocument()->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("odd"), QStringLiteral("")));
        // A weekly event saved just before leaves Weekly as the last choice made.
        addEvent({QStringLiteral("weekly one"), QStringLiteral("weekly"), 0, 0, true});
        m_frame->showDate(QDate(2008, 3, 7));
        // Row 0 is the odd event; its empty repeat matches no choice, so Weekly stays checked and
        // saving stores week.
        const EditorShown shown = editRow(0, {QString(), {}, 0, -1, true});
        QCOMPARE(shown.edited, e);
        QCOMPARE(shown.choice, QStringLiteral("weekly"));
        QCOMPARE(e->recurrence, QStringLiteral("week"));
    }

    // The last day a calendar file can hold is 12/31/9999: a longer range is refused with a
    // real box, and the editor stays open with what was typed.
    void rangePastTheLastDayIsRefused()
    {
        // Three days from 12/30/9999 would end on 1/1/10000.
        m_frame->showDate(QDate(9999, 12, 30));
        // boxes.texts() is read below for the refusal message.
        RealBoxes boxes;
        bool stayedOpen = false;
        ModalDriver<EventDialog> driver([&](EventDialog* e) {
            QTest::keyClicks(child<QPlainTextEdit>(e, "eventText"), QStringLiteral("Trip"));
            click(e, "severalDays");
            auto* days = child<QSpinBox>(e, "daysSpinner");
            days->selectAll();
            QTest::keyClicks(days, QStringLiteral("3"));
            click(e, "okButton");
            // Read straight after Ok: the editor must still be visible and still hold the typed
            // text.
            stayedOpen = e->isVisible() && child<QPlainTextEdit>(e, "eventText")->toPlainText() == "Trip";
            // Cancel then ends the editor so the test can go on.
            click(e, "cancelButton");
        });
        click(m_frame, "addEventButton");
        QVERIFY(driver.acted());
        QVERIFY(stayedOpen);
        QCOMPARE(boxes.texts(),
                 QStringList{"3 days from 12/30/9999 end after 12/31/9999, the last day a calendar can hold."});
        QCOMPARE(openDocument()->eventCount(), 0);

        // Two days from 12/30 end exactly on 12/31/9999 and are accepted.
        addEvent({QStringLiteral("Trip"), QStringLiteral("severalDays"), 2, 0, true});
        QCOMPARE(openDocument()->eventCount(), 1);
        QCOMPARE(openDocument()->eventAt(0)->endDateText, QStringLiteral("12/31/9999"));
    }

    // The file separates texts with "<Br><Br>" and "<bR><bR>"; typed, they become "<br>".
    void typedBreakSpellingsBecomeOne()
    {
        // Both mixed-case spellings are stored as lower-case <br> tags.
        addEvent({QStringLiteral("keep<Br><Br>lost x<bR><bR>y"), {}, 0, 0, true});
        QCOMPARE(openDocument()->eventAt(0)->text, QStringLiteral("keep<br><br>lost x<br><br>y"));
    }

    // A holiday keeps its tick when edited; a new event always starts unticked, whatever the
    // last event was.
    void newEventStartsUnticked()
    {
        auto holiday = makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("Feast"), QStringLiteral("year"));
        holiday->state = QStringLiteral("holiday");
        holiday->category = QStringLiteral("Feasts");
        // Added straight to the document with a year repeat, the holiday state and a category.
        CalendarEvent* h = openDocument()->addEvent(std::move(holiday));
        m_frame->showDate(QDate(2008, 3, 7));
        // Editing it with no changes keeps its tick, opens on Yearly from the year repeat, and
        // keeps its category.
        EditorShown shown = editRow(0, {QString(), {}, 0, -1, true});
        QVERIFY(shown.holiday);
        QCOMPARE(shown.choice, QStringLiteral("yearly"));
        QCOMPARE(h->category, QStringLiteral("Feasts"));
        QCOMPARE(h->state, QStringLiteral("holiday"));

        // Holiday -1 leaves the box as it opened, so shown.holiday is the box's opening state.
        shown = addEvent({QStringLiteral("new"), {}, 0, -1, true});
        QVERIFY(!shown.holiday);
        QCOMPARE(openDocument()->eventAt(1)->state, QStringLiteral("event"));

        // A new holiday saved, then the next new event, also in another calendar.
        addEvent({QStringLiteral("second feast"), {}, 0, 1, true});
        QCOMPARE(openDocument()->eventAt(2)->state, QStringLiteral("holiday"));
        QVERIFY(!addEvent({QStringLiteral("x"), {}, 0, -1, false}).holiday);
        addEvent({QStringLiteral("third feast"), {}, 0, 1, true});
        // A new document starts over, and its first new event opens unticked too.
        newDocument();
        m_frame->showDate(QDate(2008, 3, 7));
        QVERIFY(!addEvent({QStringLiteral("y"), {}, 0, -1, true}).holiday);
        QCOMPARE(openDocument()->eventAt(0)->state, QStringLiteral("event"));

        // On an existing event the box can be ticked and cleared again.
        editRow(0, {QString(), {}, 0, 1, true});
        QCOMPARE(openDocument()->eventAt(0)->state, QStringLiteral("holiday"));
        editRow(0, {QString(), {}, 0, 0, true});
        QCOMPARE(openDocument()->eventAt(0)->state, QStringLiteral("event"));
    }

    void formattingButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("selectWord");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cursor");
        // 6 to 11 selects party; "Let's " is 6 characters, <b> 3, party 5 and </b> 4, so the
        // cursor ends after the closing tag at 18.
        QTest::newRow("bold, selection") << "boldButton" << true << "Let's <b>party</b> now" << 18;
        // With no selection an empty pair goes in at 6, and the cursor ends after it at 6 + 3 + 4
        // = 13.
        QTest::newRow("bold, no selection") << "boldButton" << false << "Let's <b></b>party now" << 13;
        QTest::newRow("italic, selection") << "italicButton" << true << "Let's <i>party</i> now" << 18;
        QTest::newRow("underline, no selection") << "underlineButton" << false << "Let's <u></u>party now" << 13;
    }

private:
    // Shows the editor with a description, the cursor at `at` and, when `to` is given, the
    // text up to it selected.
    QPlainTextEdit* showEditorText(const QString& description, int at, int to = -1)
    {
        // The editor is shown without a modal loop, so its buttons can be clicked directly.
        editor()->show();
        auto* text = child<QPlainTextEdit>(editor(), "eventText");
        text->setPlainText(description);
        QTextCursor c = text->textCursor();
        // Without to, the cursor sits at `at` with nothing selected.
        c.setPosition(at);
        if (to >= 0)
            c.setPosition(to, QTextCursor::KeepAnchor);
        text->setTextCursor(c);
        return text;
    }

private Q_SLOTS:
    void formattingButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, selectWord);
        QFETCH(QString, result);
        QFETCH(int, cursor);
        auto* text = showEditorText(QStringLiteral("Let's party now"), 6, selectWord ? 11 : -1);
        click(editor(), qPrintable(button));
        QCOMPARE(text->toPlainText(), result);
        QCOMPARE(text->textCursor().position(), cursor);
        // Every formatting button leaves the cursor without a selection.
        QVERIFY(!text->textCursor().hasSelection());
        editor()->hide();
    }

    void linkInserter_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("url");    // null: leave "http://"
        QTest::addColumn<QString>("target"); // entry to pick, or text to type
        QTest::addColumn<bool>("typeTarget");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");
        QTest::newRow("selection, blank window") << true << "http://x.org"
                                                 << "New Browser Window (TARGET=_blank)" << false << true
                                                 << "Go <a href=\"http://x.org\" target=\"_blank\">party</a> now";
        // No entry is picked, so the _blank chosen in the previous row carries over to this one.
        QTest::newRow("target carries over, no selection")
            << false << "http://y.org"
            << "" << false << true << "Go <a href=\"http://y.org\" target=\"_blank\"></a>party now";
        QTest::newRow("page default") << true << QString() << "Page Default (none)" << false << true
                                      << "Go <a href=\"http://\">party</a> now";
        // The typed _self matches no entry's text, so no target attribute is added.
        QTest::newRow("typed target names no entry")
            << true << "a.html"
            << "_self" << true << true << "Go <a href=\"a.html\">party</a> now";
        QTest::newRow("parent frame") << true << "b.html"
                                      << "Parent Frame (TARGET=_parent)" << false << true
                                      << "Go <a href=\"b.html\" target=\"_parent\">party</a> now";
        // Cancel leaves the text as it was.
        QTest::newRow("cancel") << true << "c.html"
                                << "" << false << false << "Go party now";
    }

    void linkInserter()
    {
        QFETCH(bool, select);
        QFETCH(QString, url);
        QFETCH(QString, target);
        QFETCH(bool, typeTarget);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        // In "Go party now", 3 to 8 selects party.
        auto* text = showEditorText(QStringLiteral("Go party now"), 3, select ? 8 : -1);

        QString shownText;
        QString shownUrl;
        ModalDriver<InsertLinkDialog> driver([&](InsertLinkDialog* w) {
            shownText = child<QPlainTextEdit>(w, "linkText")->toPlainText();
            auto* urlBox = child<QLineEdit>(w, "urlBox");
            shownUrl = urlBox->text();
            if (!url.isNull()) {
                urlBox->selectAll();
                QTest::keyClicks(urlBox, url);
            }
            auto* targetBox = child<QComboBox>(w, "targetBox");
            if (typeTarget) {
                targetBox->lineEdit()->selectAll();
                QTest::keyClicks(targetBox->lineEdit(), target);
            } else if (!target.isEmpty()) {
                // Each entry is found by its full shown text, such as "Parent Frame
                // (TARGET=_parent)".
                targetBox->setCurrentIndex(targetBox->findText(target));
            }
            click(w, ok ? "okButton" : "cancelButton");
        });
        click(editor(), "addLinkButton");
        // The link text box shows the selected text, or nothing when there is none.
        QCOMPARE(shownText, select ? QStringLiteral("party") : QString());
        QCOMPARE(shownUrl, QStringLiteral("http://"));
        QCOMPARE(text->toPlainText(), result);
        if (ok)
            QCOMPARE(text->textCursor().position(), result.indexOf(QLatin1String("</a>")) + 4);
        editor()->hide();
    }

    // Every target entry fits the box whole, in the window's fixed size.
    void linkTargetsShownWhole()
    {
        showEditorText(QStringLiteral("Go party now"), 3, 8);
        QStringList cut;
        int entries = 0;
        ModalDriver<InsertLinkDialog> driver([&](InsertLinkDialog* w) {
            auto* targetBox = child<QComboBox>(w, "targetBox");
            QLineEdit* line = targetBox->lineEdit();
            entries = targetBox->count();
            for (int i = 0; i < targetBox->count(); ++i) {
                targetBox->setCurrentIndex(i);
                // QLineEdit keeps 2 pixels each side and one for the cursor.
                const int needed = line->fontMetrics().horizontalAdvance(line->text()) + 2 * 2 + 1;
                // An entry counts as cut when its text is wider than the line edit or the combo
                // box reaches past the dialog.
                if (needed > line->contentsRect().width() ||
                    !w->rect().contains(QRect(targetBox->mapTo(w, QPoint(0, 0)), targetBox->size())))
                    cut << line->text();
            }
            // Entry 3 is the one left on show for the saved picture.
            targetBox->setCurrentIndex(3);
            saveShot(w, "link-inserter");
            QVERIFY(w->width() >= 314 && w->height() >= 219);
            QVERIFY(targetBox->height() >= targetBox->minimumSizeHint().height());
            click(w, "cancelButton");
        });
        click(editor(), "addLinkButton");
        // The box must offer exactly five target entries.
        QCOMPARE(entries, 5);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'|')));
        editor()->hide();
    }

    void imageInserter_data()
    {
        QTest::addColumn<QString>("name"); // null: leave "http://"; starts with "browse:": chosen with Browse
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message"); // shown when Ok is refused; the dialog then stays open
        QTest::newRow("relative picture") << "pics/party.jpg" << true << "Go <img src=\"pics/party.jpg\"/>party now"
                                          << "";
        QTest::newRow("web picture") << "https://example.org/a.png" << true
                                     << "Go <img src=\"https://example.org/a.png\"/>party now"
                                     << "";
        QTest::newRow("unchanged http://") << QString() << true << "Go party now"
                                           << "";
        QTest::newRow("empty") << "" << true << "Go party now"
                               << "";
        QTest::newRow("cancel") << "pics/x.png" << false << "Go party now"
                                << "";
        QTest::newRow("picture from the computer, browsed")
            << "browse:photo.png" << true << "Go <img src=\"photo.png\"/>party now"
            << "";
        QTest::newRow("picture from the computer, typed")
            << "DIR/photo.png" << true << "Go <img src=\"photo.png\"/>party now"
            << "";
        QTest::newRow("picture from the computer as a file address")
            << "URL/photo.png" << true << "Go <img src=\"photo.png\"/>party now"
            << "";
        QTest::newRow("missing file refused") << "DIR/gone.png" << true << "Go party now"
                                              << "Cannot find the picture DIR/gone.png.";
        QTest::newRow("not a picture refused") << "DIR/notes.txt" << true << "Go party now"
                                               << "DIR/notes.txt is not a picture.";
    }

    void imageInserter()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        QFETCH(QString, message);
        // Every row gets a pictures folder with a 4x3 red PNG and a plain text file.
        const QString pictures = m_dir.path() + QStringLiteral("/pictures");
        QDir().mkpath(pictures);
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(pictures + QStringLiteral("/photo.png")));
        QFile notes(pictures + QStringLiteral("/notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("plain text") > 0);
        notes.close();
        // DIR becomes the pictures folder and URL its file address; in the expected message DIR
        // uses native separators.
        name.replace(QLatin1String("DIR"), pictures);
        name.replace(QLatin1String("URL"), QUrl::fromLocalFile(pictures).toString());
        message.replace(QLatin1String("DIR"), QDir::toNativeSeparators(pictures));

        auto* text = showEditorText(QStringLiteral("Go party now"), 3);
        QString shown;
        bool focused = false;
        bool stayed = false;
        ModalDriver<InsertImageDialog> driver([&](InsertImageDialog* w) {
            auto* box = child<QLineEdit>(w, "fileNameBox");
            shown = box->text();
            focused = w->focusWidget() == box;
            if (name.startsWith(QLatin1String("browse:"))) {
                // A browse row sets the file name the next file dialog returns, then presses
                // Browse.
                Dialogs::setNextFileName(pictures + u'/' + name.mid(7));
                click(w, "imageBrowseButton");
            } else if (!name.isNull()) {
                box->selectAll();
                // Delete after select-all empties the box, so an empty name leaves it blank.
                QTest::keyClick(box, Qt::Key_Delete);
                QTest::keyClicks(box, name);
            }
            click(w, ok ? "okButton" : "cancelButton");
            // A refused Ok leaves the dialog visible, and Cancel then closes it.
            stayed = w->isVisible();
            if (stayed)
                click(w, "cancelButton");
        });
        click(editor(), "addImageButton");
        QCOMPARE(shown, QStringLiteral("http://"));
        QVERIFY(focused);
        // A local picture goes in by its file name alone, whether it was browsed, typed as a path
        // or given as a file address.
        QCOMPARE(text->toPlainText(), result);
        QCOMPARE(stayed, !message.isEmpty());
        // A message is shown only when Ok is refused, and it names the picture or file.
        QCOMPARE(Dialogs::shownMessages(), message.isEmpty() ? QStringList() : QStringList{message});
        // A picture from the computer in an event is copied with the calendar's other media.
        editor()->hide();
        // The resulting text is added as an event so copyMediaFiles can find any picture in it.
        openDocument()->addEvent(makeEvent(QStringLiteral("3/7/2008"), text->toPlainText()));
        const bool local = result.contains(QLatin1String("photo.png"));
        // Each row copies into its own folder named after its data tag, so a copy left by an
        // earlier row cannot count for a later one.
        const QString copies = m_dir.path() + QStringLiteral("/copies/%1/").arg(QLatin1String(QTest::currentDataTag()));
        QDir().mkpath(copies);
        openDocument()->copyMediaFiles(copies);
        // photo.png is copied only for rows whose result refers to it.
        QCOMPARE(QFileInfo::exists(copies + QStringLiteral("photo.png")), local);
    }

    // Link text that spans lines goes into the link as typed.
    void multiLineLinkText()
    {
        editor()->show();
        auto* text = child<QPlainTextEdit>(editor(), "eventText");
        text->setPlainText(QStringLiteral("a\nb"));
        // The whole two-line text is selected, so it becomes the link text.
        text->selectAll();
        QString shown;
        ModalDriver<InsertLinkDialog> driver([&shown](InsertLinkDialog* w) {
            shown = child<QPlainTextEdit>(w, "linkText")->toPlainText();
            click(w, "okButton");
        });
        click(editor(), "addLinkButton");
        QCOMPARE(shown, QStringLiteral("a\nb"));
        QVERIFY2(text->toPlainText().startsWith(QLatin1String("<a href=\"http://\"")), qPrintable(text->toPlainText()));
        QVERIFY(text->toPlainText().endsWith(QLatin1String(">a\nb</a>")));
        editor()->hide();
    }
};

// QTEST_MAIN builds the application that the frame and dialogs need and runs every private slot as
// a test.
QTEST_MAIN(TestEventEditor)
#include "tst_eventdialog.moc"
