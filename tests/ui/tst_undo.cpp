// The undo history through the main window: every kind of change undone and redone, with the
// file saved after each step compared byte for byte with the file saved at that state; the
// modified flag, the title and the bold days of the month calendar following the history;
// text boxes keeping their own undo.
#include "document/undocommands.h"

#include "changefixture.h"

#include <QCalendarWidget>
#include <QSpinBox>
#include <QWindow>

using namespace maintest;

namespace {

using Step = std::function<void(MainFixture&)>;

// What the windows show of the document: the settings panel, the holiday ticks, the events
// list of the frame's date and the bold days.
QStringList shownState(MainFixture& f)
{
    QStringList out;
    SettingsPanel* p = f.panel();
    // Each control's value goes in as text in a fixed order, so comparing two of these lists shows
    // any control that a step or its undo left behind.
    out << QString::number(child<QComboBox>(p, "sizeList")->currentIndex())
        << QString::number(child<QComboBox>(p, "dateFormatList")->currentIndex())
        << child<QLineEdit>(p, "titleEdit")->text()
        << QString::number(child<QCheckBox>(p, "showBorderBox")->isChecked())
        << QString::number(child<QCheckBox>(p, "dashedBox")->isChecked())
        << QString::number(child<QComboBox>(p, "transitionList")->currentIndex())
        << QString::number(child<QCheckBox>(p, "activeContentBox")->isChecked())
        << QString::number(child<QCheckBox>(p, "dayTitlesBox")->isChecked())
        << QString::number(child<QComboBox>(p, "eventListList")->currentIndex())
        << QString::number(child<QSpinBox>(p, "listCountBox")->value());
    // The month names and then the day names are added item by item, so renaming a single name
    // changes exactly one entry.
    for (const char* list : {"monthList", "dayList"}) {
        auto* names = child<QListWidget>(p, list);
        for (int i = 0; i < names->count(); ++i)
            out << names->item(i)->text();
    }
    // The holidays dialog's list is read even while the dialog is hidden; each entry pairs a
    // holiday's index with its check state, so ticking or unticking any holiday changes the list.
    QListWidget* holidays = f.main->holidaysDialog()->holidayList();
    for (int i = 0; i < holidays->count(); ++i)
        out << QStringLiteral("holiday %1: %2").arg(i).arg(holidays->item(i)->checkState());
    QTableWidget* rows = eventList(f);
    // Columns 0 and 1 of each event row are joined with '|', so a row moved by "Move Event" shows
    // up as a change in order.
    for (int r = 0; r < rows->rowCount(); ++r)
        out << rows->item(r, 0)->text() + QLatin1Char('|') + rows->item(r, 1)->text();
    // Bold days are written as ISO dates, so the list also follows the days the calendar marks for
    // the month it is showing.
    for (const QDate& day : frame(f)->boldDays())
        out << QStringLiteral("bold ") + day.toString(Qt::ISODate);
    return out;
}

QString shownTitle(MainFixture& f)
{
    // windowHandle() is null until Qt has made a native window, and the title is empty in that
    // case.
    return f.main->windowHandle() ? f.main->windowHandle()->title() : QString();
}

} // namespace

// Each slot builds its own MainFixture, so no slot sees the history, files or dialog answers left
// by another.
class TestUndo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void undoAndRedo_data();
    void undoAndRedo();
    void cleanStateAndTitle();
    void newAndOpenStartNewHistory();
    void boldDaysFollowChanges();
    void textBoxesKeepTheirOwnUndo();
    void addEventsCommandKeepsPlaces();
    void attributeStepByName();
};

// Each row gives the text expected after "Undo "/"Redo ", a step run before the baseline save, and
// the change that must add exactly one step to the history.
void TestUndo::undoAndRedo_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("change");

    // A default-constructed std::function is empty and tests false in undoAndRedo, so rows given
    // none skip that part.
    const Step none;
    QTest::newRow("add event") << "Add Event" << none << Step([](MainFixture& f) {
        addEventOn(f, clubDate(), QStringLiteral("Bake sale"), "monthly");
    });
    QTest::newRow("edit event") << "Edit Event" << none << Step([](MainFixture& f) {
        eventList(f)->selectRow(0);
        QVERIFY(
            answerEventDialog([&f] { frame(f)->editSelectedEvent(); }, QStringLiteral("Quiz night, room 2"), "weekly"));
    });
    QTest::newRow("delete event") << "Delete Event" << none << Step([](MainFixture& f) {
        eventList(f)->selectRow(0);
        // The answer is queued before the call, so the delete confirmation is answered Yes without
        // a real box.
        Dialogs::setNextAnswer(QMessageBox::Yes);
        frame(f)->deleteSelectedEvent();
    });
    QTest::newRow("move event") << "Move Event" << none << Step([](MainFixture& f) {
        // The club date has two events, so row 1 exists and moving it up swaps the two rows.
        eventList(f)->selectRow(1);
        frame(f)->moveSelectedUp();
    });
    QTest::newRow("add holidays") << "Add Holidays" << none << Step([](MainFixture& f) { tickHolidays(f, 1, true); });
    // Holiday 0 is ticked before the baseline save, so the only step under test is unticking it.
    QTest::newRow("remove holidays") << "Remove Holidays" << Step([](MainFixture& f) { tickHolidays(f, 0, true); })
                                     << Step([](MainFixture& f) { tickHolidays(f, 0, false); });
    QTest::newRow("title") << "Change Title" << none
                           << Step([](MainFixture& f) { applyTitle(f, QStringLiteral("Club & Friends")); });
    QTest::newRow("size") << "Change Size" << none
                          << Step([](MainFixture& f) { child<QComboBox>(f.panel(), "sizeList")->setCurrentIndex(2); });
    QTest::newRow("date format") << "Change Date Format" << none << Step([](MainFixture& f) {
        child<QComboBox>(f.panel(), "dateFormatList")->setCurrentIndex(1);
    });
    QTest::newRow("week start") << "Change Week Start" << none << Step([](MainFixture& f) {
        child<QComboBox>(f.panel(), "weekStartList")->setCurrentIndex(1);
    });
    QTest::newRow("event titles") << "Change Event Titles" << none
                                  << Step([](MainFixture& f) { child<QCheckBox>(f.panel(), "dayTitlesBox")->click(); });
    QTest::newRow("event list") << "Change Event List" << none << Step([](MainFixture& f) {
        child<QComboBox>(f.panel(), "eventListList")->setCurrentIndex(1);
    });
    // The event list is switched to index 2 before the baseline save, so the only step recorded
    // afterwards is the count change.
    QTest::newRow("upcoming events shown") << "Change Upcoming Events Shown" << Step([](MainFixture& f) {
        child<QComboBox>(f.panel(), "eventListList")->setCurrentIndex(2);
    }) << Step([](MainFixture& f) {
        auto* count = child<QSpinBox>(f.panel(), "listCountBox");
        // The spin box is replaced with "25" and Return commits it, as typing would.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("25"));
        QTest::keyClick(count, Qt::Key_Return);
    });
    QTest::newRow("border") << "Change Border" << none
                            << Step([](MainFixture& f) { child<QCheckBox>(f.panel(), "showBorderBox")->click(); });
    QTest::newRow("border colour") << "Change Border Color" << none << Step([](MainFixture& f) {
        // The picker's signal is emitted directly, without opening its colour menu.
        Q_EMIT child<ColourMenuButton>(f.panel(), "borderColourPicker")->colourPicked(QColor(0x12, 0x34, 0x56));
    });
    QTest::newRow("transition") << "Change Transition" << none << Step([](MainFixture& f) {
        child<QComboBox>(f.panel(), "transitionList")->setCurrentIndex(3);
    });
    QTest::newRow("active content") << "Change Active Content Fix" << none << Step([](MainFixture& f) {
        child<QCheckBox>(f.panel(), "activeContentBox")->click();
    });
    QTest::newRow("month names") << "Change Month Names" << none << Step([](MainFixture& f) {
        auto* months = child<QListWidget>(f.panel(), "monthList");
        months->item(0)->setText(QStringLiteral("Janvier"));
        // Emitting closeEditor after setText mimics the user finishing an in-place edit of the
        // first month name.
        Q_EMIT months->itemDelegate()->closeEditor(nullptr, QAbstractItemDelegate::NoHint);
    });
    QTest::newRow("click sound") << "Change Click Sound" << none << Step([](MainFixture& f) {
        const QString sound = f.dir.path() + QStringLiteral("/media/ding.mp3");
        writeFile(sound, "ding");
        // The file exists before its name is queued for the file dialog that the browse button
        // opens.
        Dialogs::setNextFileName(sound);
        child<QPushButton>(f.panel(), "soundBrowseButton")->click();
    });
    QTest::newRow("remove click sound") << "Remove Click Sound" << none << Step([](MainFixture& f) {
        child<QToolButton>(f.panel(), "removeSoundButton")->click();
    });
    QTest::newRow("background picture") << "Change Background Image" << none << Step([](MainFixture& f) {
        const QString picture = f.dir.path() + QStringLiteral("/media/sky.jpg");
        // QImage::save does not create folders, so the media folder is made first.
        QDir().mkpath(QFileInfo(picture).absolutePath());
        QImage sky(20, 20, QImage::Format_RGB32);
        sky.fill(Qt::blue);
        QVERIFY(sky.save(picture, "JPG"));
        Dialogs::setNextFileName(picture);
        child<QPushButton>(f.panel(), "backgroundBrowseButton")->click();
    });
    QTest::newRow("remove background") << "Remove Background Image" << none << Step([](MainFixture& f) {
        child<QToolButton>(f.panel(), "removeBackgroundButton")->click();
    });
    // Two colours and a font in one OK: one step.
    QTest::newRow("colours") << "Change Colors" << none << Step([](MainFixture& f) {
        ColourSettingsDialog* colours = f.main->colourSettingsDialog();
        // The dialog is filled from the document first, so only the three controls set below
        // differ from it when OK is pressed.
        colours->loadFrom(*f.doc());
        child<ColourDialogButton>(colours, "dayupbkfillclr")->setColour(0x336699);
        child<ColourDialogButton>(colours, "bkfillclr")->setColour(0xFFEEDD);
        child<QCheckBox>(colours, "docaption")->setChecked(false);
        colours->accept();
    });
    // Every day kind, the fonts and the border from the theme, and a colour changed after it,
    // in one OK: one step.
    QTest::newRow("theme") << "Apply Theme" << none << Step([](MainFixture& f) {
        ColourSettingsDialog* colours = f.main->colourSettingsDialog();
        colours->loadFrom(*f.doc());
        auto* themes = child<QComboBox>(colours, "themeList");
        QCOMPARE(themes->currentText(), QStringLiteral("Classic"));
        // Emitting activated acts like the user picking "Dark"; the colour set after that must win
        // over the theme's value for the same key.
        Q_EMIT themes->activated(themes->findText(QStringLiteral("Dark")));
        child<ColourDialogButton>(colours, "hdayupbkfillclr")->setColour(0x203040);
        colours->accept();
        // The hovered-weekend fill and the default text colour come from the theme; the holiday
        // fill comes from the later edit, since hdayupbkfillclr is the holiday fill.
        QCOMPARE(f.doc()->settings().dayStyle(DayKind::WeekendHovered).fillColour, Colour(0x273244));
        QCOMPARE(f.doc()->settings().defaultTextColour, Colour(0xF3F4F6));
        QCOMPARE(f.doc()->settings().dayStyle(DayKind::Holiday).fillColour, Colour(0x203040));
    });
}

void TestUndo::undoAndRedo()
{
    QFETCH(QString, step);
    QFETCH(Step, prepare);
    QFETCH(Step, change);

    MainFixture f;
    // The club calendar is written and opened, and the frame is moved to clubDate(), so the event
    // rows and bold days come from that file.
    const QString club = writeClubCalendar(f.dir.path() + QStringLiteral("/club"));
    f.start();
    f.main->openFile(club);
    frame(f)->showDate(clubDate());
    if (prepare)
        prepare(f);
    QAction* undo = f.main->findChild<QAction*>(QStringLiteral("undoAction"));
    QAction* redo = f.main->findChild<QAction*>(QStringLiteral("redoAction"));
    // The live preview's file, compared after undo and redo with the saved bytes, shows that the
    // preview is rewritten on every step.
    const QString previewXml = f.folders.temp + QStringLiteral("temp.xml");

    // Each save queues the path for the Save As dialog and returns the written bytes; every save
    // also makes the current state the saved one, which is what the modified checks below depend
    // on.
    auto save = [&f](const QString& name) {
        const QString path = f.dir.path() + QStringLiteral("/saved/") + name + QStringLiteral(".xml");
        QDir().mkpath(QFileInfo(path).absolutePath());
        Dialogs::setNextFileName(path);
        f.trigger("saveAsAction");
        return readFile(path);
    };

    const QByteArray before = save(QStringLiteral("before"));
    QVERIFY(!before.isEmpty());
    QVERIFY(!f.doc()->modified());
    const QStringList shownBefore = shownState(f);
    // steps is the history length before the change, whatever prepare added.
    const int steps = history(f).count();

    if (change)
        change(f);
    // A failing QVERIFY inside a lambda returns only from the lambda, so the test stops here
    // instead of comparing against a half-done change.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(history(f).count(), steps + 1);
    QCOMPARE(undo->text(), QStringLiteral("Undo ") + step);
    QVERIFY(undo->isEnabled());
    QVERIFY(f.doc()->modified());
    const QStringList shownAfter = shownState(f);
    const QByteArray after = save(QStringLiteral("after"));
    QVERIFY(after != before);

    // Undone: the file, the windows and the live preview are as before the change.
    undo->trigger();
    // The "after" save came last, so undoing moves away from the saved state; saving as "undone"
    // makes the document unmodified again.
    QVERIFY(f.doc()->modified()); // the file was last saved with the change
    QCOMPARE(shownState(f), shownBefore);
    QCOMPARE(readFile(previewXml), before);
    QCOMPARE(save(QStringLiteral("undone")), before);
    QVERIFY(!f.doc()->modified());

    // Redo must carry the same step name and bring back the bytes, controls and preview of the
    // "after" state.
    QCOMPARE(redo->text(), QStringLiteral("Redo ") + step);
    redo->trigger();
    QVERIFY(f.doc()->modified());
    QCOMPARE(shownState(f), shownAfter);
    QCOMPARE(readFile(previewXml), after);
    QCOMPARE(save(QStringLiteral("redone")), after);

    // Back to the state last saved: nothing is unsaved.
    undo->trigger();
    // The "redone" save marked this state as saved, so undo then redo returns to it and the
    // document is unmodified; one more undo leaves it modified.
    redo->trigger();
    QVERIFY(!f.doc()->modified());
    undo->trigger();
    QVERIFY(f.doc()->modified());
}

void TestUndo::cleanStateAndTitle()
{
    MainFixture f;
    f.start();
    // A new document is untitled and unmodified; a '*' after the name marks unsaved changes.
    QCOMPARE(shownTitle(f), QStringLiteral("Untitled \u2013 Quillmoor Datelark"));
    QVERIFY(!f.doc()->modified());

    applyTitle(f, QStringLiteral("One"));
    // Two applies make two steps, so undo can later stop at "One".
    applyTitle(f, QStringLiteral("Two"));
    QCOMPARE(shownTitle(f), QStringLiteral("Untitled* \u2013 Quillmoor Datelark"));
    QVERIFY(f.doc()->modified());

    const QString path = f.dir.path() + QStringLiteral("/club.xml");
    Dialogs::setNextFileName(path);
    // The document is untitled, so Save asks for a file name through the queued dialog answer.
    f.trigger("saveAction");
    QCOMPARE(shownTitle(f), QStringLiteral("club.xml \u2013 Quillmoor Datelark"));
    QVERIFY(history(f).isClean());

    f.trigger("undoAction");
    QCOMPARE(f.doc()->settings().title, QStringLiteral("One"));
    QCOMPARE(shownTitle(f), QStringLiteral("club.xml* \u2013 Quillmoor Datelark"));
    // The modified flag must agree with the history's clean state, here after an undo away from
    // the save.
    QCOMPARE(f.doc()->modified(), !history(f).isClean());
    f.trigger("redoAction");
    QCOMPARE(shownTitle(f), QStringLiteral("club.xml \u2013 Quillmoor Datelark"));
    QVERIFY(!f.doc()->modified());

    // Undoing past the saved state and changing again: the saved state cannot come back.
    f.trigger("undoAction");
    applyTitle(f, QStringLiteral("Three"));
    // A new step pushed after an undo drops every step that could have been redone, including the
    // saved state.
    QVERIFY(!history(f).canRedo());
    QVERIFY(f.doc()->modified());
    f.trigger("undoAction");
    QVERIFY(f.doc()->modified()); // "One" again, but the file holds "Two"
    QCOMPARE(shownTitle(f), QStringLiteral("club.xml* \u2013 Quillmoor Datelark"));
}

void TestUndo::newAndOpenStartNewHistory()
{
    MainFixture f;
    const QString club = writeClubCalendar(f.dir.path() + QStringLiteral("/club"));
    f.start();
    applyTitle(f, QStringLiteral("Changed"));
    auto* undo = f.main->findChild<QAction*>(QStringLiteral("undoAction"));
    QVERIFY(undo->isEnabled());

    // The question about the unsaved title change is answered No; the open then goes ahead and
    // starts an empty history.
    Dialogs::setNextAnswer(QMessageBox::No);
    f.main->openFile(club);
    QCOMPARE(history(f).count(), 0);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(shownTitle(f), QStringLiteral("club.xml \u2013 Quillmoor Datelark"));

    // A new step on the opened file, so the following New also has a history to clear.
    tickHolidays(f, 0, true);
    QVERIFY(undo->isEnabled());
    Dialogs::setNextAnswer(QMessageBox::No);
    f.trigger("newAction");
    QCOMPARE(history(f).count(), 0);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(shownTitle(f), QStringLiteral("Untitled \u2013 Quillmoor Datelark"));
}

void TestUndo::boldDaysFollowChanges()
{
    MainFixture f;
    const QString club = writeClubCalendar(f.dir.path() + QStringLiteral("/club"));
    f.start();
    f.main->openFile(club);
    frame(f)->showDate(clubDate());
    // The weekly practice from 3/2 and the two events of 3/14.
    const QList<QDate> march = {QDate(2026, 3, 2),  QDate(2026, 3, 9),  QDate(2026, 3, 14),
                                QDate(2026, 3, 16), QDate(2026, 3, 23), QDate(2026, 3, 30)};
    // Bold days come back in date order, one per day, even though 3/14 has two events.
    QCOMPARE(frame(f)->boldDays(), march);

    // A monthly event on the 31st: only months that have one.
    addEventOn(f, QDate(2026, 3, 31), QStringLiteral("Accounts"), "monthly");
    // The 31st is the last day of March, so it is added at the end of the list.
    QCOMPARE(frame(f)->boldDays(), march + QList<QDate>{QDate(2026, 3, 31)});
    f.trigger("undoAction");
    QCOMPARE(frame(f)->boldDays(), march);
    f.trigger("redoAction");
    QCOMPARE(frame(f)->boldDays(), march + QList<QDate>{QDate(2026, 3, 31)});

    // Deleting both events of the 14th leaves the weekly days.
    frame(f)->showDate(clubDate());
    // Each pass deletes the current row 0, so two passes remove both events of the 14th as two
    // separate steps.
    for (int i = 0; i < 2; ++i) {
        eventList(f)->selectRow(0);
        Dialogs::setNextAnswer(QMessageBox::Yes);
        frame(f)->deleteSelectedEvent();
    }
    QVERIFY(!frame(f)->boldDays().contains(clubDate()));
    // One undo brings back only the second deleted event, which is enough for the 14th to be bold
    // again.
    f.trigger("undoAction");
    QVERIFY(frame(f)->boldDays().contains(clubDate()));

    // Turning the page shows the next month's days.
    child<QCalendarWidget>(frame(f), "calendar")->setCurrentPage(2026, 4);
    // Only the weekly practice falls in April, on its four Mondays.
    QCOMPARE(frame(f)->boldDays(),
             (QList<QDate>{QDate(2026, 4, 6), QDate(2026, 4, 13), QDate(2026, 4, 20), QDate(2026, 4, 27)}));
    f.trigger("undoAction"); // the 3/31 event again out; April has no 31st anyway
    // Only the count is checked: after the undo, April still shows four bold days.
    QCOMPARE(frame(f)->boldDays().size(), 4);
}

void TestUndo::textBoxesKeepTheirOwnUndo()
{
    MainFixture f;
    f.start();
    f.main->activateWindow();
    // The main window must be active, or the Ctrl+Z and Ctrl+Y shortcuts below would not reach it.
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    // Page 1 is shown so that the title box is visible and can take the focus.
    f.main->pages()->setCurrentIndex(1);
    applyTitle(f, QStringLiteral("Applied"));
    QCOMPARE(history(f).count(), 1);

    auto* title = child<QLineEdit>(f.panel(), "titleEdit");
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Typed"));
    // With the line edit focused, Ctrl+Z goes to QLineEdit's own undo rather than to the undo
    // action.
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    // The box took its own typing back; the calendar's history is untouched.
    QCOMPARE(title->text(), QStringLiteral("Applied"));
    QCOMPARE(history(f).index(), 1);
    QCOMPARE(f.doc()->settings().title, QStringLiteral("Applied"));

    // Elsewhere Ctrl+Z undoes the last step of the calendar.
    auto* sizes = child<QComboBox>(f.panel(), "sizeList");
    sizes->setFocus();
    // The combo box has no text undo of its own, so Ctrl+Z reaches the main window's undo action.
    QTest::keyClick(sizes, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(history(f).index(), 0);
    // "My Calendar" is the new document's title, and the title box follows the undone step.
    QCOMPARE(f.doc()->settings().title, QStringLiteral("My Calendar"));
    QCOMPARE(title->text(), QStringLiteral("My Calendar"));
    QTest::keyClick(sizes, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.doc()->settings().title, QStringLiteral("Applied"));
    // Whether or not Ctrl+Shift+Z is bound to redo, there is nothing left to redo, so the index
    // stays at 1.
    QTest::keyClick(sizes, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(history(f).index(), 1); // nothing left to redo
}

// The step an import of many events uses: undone, the list is as before; redone, each event is
// where adding put it.
void TestUndo::addEventsCommandKeepsPlaces()
{
    MainFixture f;
    const QString club = writeClubCalendar(f.dir.path() + QStringLiteral("/club"));
    f.start();
    f.main->openFile(club);
    const QString before = f.doc()->toXml();
    std::vector<std::unique_ptr<CalendarEvent>> imported;
    // The dates are not in order and span the whole year, so the command must place each event
    // where adding it alone would.
    for (const char* date : {"3/14/2026", "1/1/2026", "12/31/2026", "3/2/2026"}) {
        auto e = std::make_unique<CalendarEvent>();
        e->dateText = QString::fromLatin1(date);
        e->startDate = parseDateText(e->dateText);
        e->text = QStringLiteral("Imported ") + e->dateText;
        e->state = QStringLiteral("event");
        imported.push_back(std::move(e));
    }
    // The command takes ownership of the events; pushing it applies it at once, as the counts
    // right after show.
    auto* command = new AddEventsCommand(*f.doc(), std::move(imported), QStringLiteral("Import Events"));
    history(f).push(command);
    QCOMPARE(command->addedCount(), 4);
    // The club file holds three events, so after the four are added there are seven.
    QCOMPARE(f.doc()->eventCount(), 7);
    const QString added = f.doc()->toXml();
    // Pointers rather than text are compared, so redo must put back the same objects at the same
    // places, not copies.
    QList<const CalendarEvent*> order;
    for (const auto& e : f.doc()->eventList())
        order << e.get();

    f.trigger("undoAction");
    // After undo the XML matches byte for byte, so no imported event or changed order remains.
    QCOMPARE(f.doc()->toXml(), before);
    QCOMPARE(f.doc()->eventCount(), 3);
    f.trigger("redoAction");
    QCOMPARE(f.doc()->toXml(), added);
    QList<const CalendarEvent*> redone;
    for (const auto& e : f.doc()->eventList())
        redone << e.get();
    QCOMPARE(redone, order);
}

// Any attribute of the table, by its file name, as other windows and imports set them.
void TestUndo::attributeStepByName()
{
    MainFixture f;
    f.start();
    const QString before = f.doc()->toXml();
    // The first call changes the value and pushes a step; the second, with the same value, returns
    // false and pushes nothing, so the count stays at 1.
    QVERIFY(SettingsCommand::setAttribute(*f.doc(), QStringLiteral("hdayupbkfillclr"), QStringLiteral("0x123456"),
                                          QStringLiteral("Change Holiday Color")));
    QVERIFY(!SettingsCommand::setAttribute(*f.doc(), QStringLiteral("hdayupbkfillclr"), QStringLiteral("0x123456"),
                                           QStringLiteral("Change Holiday Color")));
    QCOMPARE(history(f).count(), 1);
    QCOMPARE(f.doc()->settings().dayStyle(DayKind::Holiday).fillColour, Colour(0x123456));
    QVERIFY(f.doc()->modified());
    f.trigger("undoAction");
    // A single undo restores the document exactly and, with the start as the clean state, clears
    // the modified flag.
    QCOMPARE(f.doc()->toXml(), before);
    QVERIFY(!f.doc()->modified());
}

// QTEST_MAIN supplies main(), which creates the application and runs every slot of TestUndo.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
