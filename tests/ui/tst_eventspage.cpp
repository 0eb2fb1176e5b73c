// The events frame: which events a date lists, its rows, deleting and reordering.
#include "ui/events/eventdialog.h"

#include "dayruletable.h"
#include "eventsfixture.h"
#include "realboxes.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

using namespace eventstest;

// Every test function shares one EventsPage, built once in initTestCase. The init() slot runs
// before each test function, clears the dialog records, drops any date format source and calls
// newDocument(). Helpers read the page by object name, so a renamed widget breaks every test that
// uses it.
class TestEventsFrame : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Null until initTestCase runs. Every helper below dereferences it, so none of them may be
    // used before setUpWindows has returned a page.
    EventsPage* m_frame = nullptr;

    // The table is looked up by object name on every call and is never cached.
    QTableWidget* list() const { return child<QTableWidget>(m_frame, "eventList"); }

    // Collects the column-0 text of every row, including the placeholder row. A date with no
    // events therefore gives a one-element list, not an empty one.
    QStringList rowTexts() const
    {
        QStringList out;
        for (int r = 0; r < list()->rowCount(); ++r)
            out << list()->item(r, 0)->text();
        return out;
    }

    // Lists the text of every event in document storage order, whatever date is shown. Moves and
    // deletes are checked against the whole list, not only the visible rows.
    QStringList documentOrder() const
    {
        QStringList out;
        for (const auto& e : openDocument()->eventList())
            out << e->text;
        return out;
    }

    // Clicks the centre of the row's first cell in the viewport, so selection takes the same mouse
    // path a user's click does.
    void selectRow(int row)
    {
        const QRect r = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, r.center());
        // A failing QCOMPARE here returns from this helper only. The failure is still recorded,
        // but the caller's next lines run on.
        QCOMPARE(m_frame->selectedRow(), row);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The page gets the temporary folder and an empty QByteArray. A null result fails
        // initTestCase, and then no test function runs.
        m_frame = setUpWindows(m_dir.path(), QByteArray());
        QVERIFY(m_frame);
    }

    void init()
    {
        // Clearing the records makes shownMessages() count only the boxes of the current test.
        Dialogs::clearRecords();
        // dateLabelFollowsTheDateFormat installs a lambda that captures a local variable by
        // reference. Resetting the source here keeps later tests from calling that lambda after
        // its variable is gone.
        m_frame->setDateFormatSource(nullptr);
        newDocument();
    }

    // The rule of which events a date lists, through the rows it gives.
    void dateRule_data()
    {
        // One data row per date in the shared day-rule table, named by its ISO date. The table's
        // expected texts must be sorted, because the test sorts what it finds before comparing.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QStringList>("texts");
        for (const datelark::test::DayRuleDate& row : datelark::test::dayRuleTable().dates)
            QTest::newRow(qPrintable(row.date.toString(Qt::ISODate))) << row.date << row.texts;
    }

    void dateRule()
    {
        QFETCH(QDate, date);
        QFETCH(QStringList, texts);
        // Every table event is added to the fresh document for each data row. An empty repeat
        // becomes a null QString, and days > 0 gives a range end counted from the start date;
        // otherwise there is no end.
        for (const datelark::test::DayRuleEvent& e : datelark::test::dayRuleTable().events) {
            openDocument()->addEvent(makeEvent(e.date, e.text, e.repeat.isEmpty() ? QString() : e.repeat,
                                               e.days > 0 ? rangeEnd(e.date, e.days) : QString()));
        }
        m_frame->showDate(date);
        QStringList listed;
        for (int r = 0; r < list()->rowCount(); ++r) {
            // rowEvent is null for the placeholder row, so that row is skipped. The rest are
            // sorted because the list follows document order, not table order.
            if (m_frame->rowEvent(r))
                listed << list()->item(r, 0)->text();
        }
        listed.sort();
        QCOMPARE(listed, texts);
        // A date with no matching events still shows exactly one row.
        if (texts.isEmpty())
            QCOMPARE(list()->rowCount(), 1); // the placeholder row
    }

    // A row shows the text as visitors read it and the repeat in the editor's words.
    void rowsShowTextAndRepeat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("repeat"); // recurrence; "3 days" for a range
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("shownRepeat");
        // The CRLF between the two lines collapses into a single space in the row.
        QTest::newRow("line break") << "Line one\r\nLine two" << QString() << "Line one Line two"
                                    << "";
        QTest::newRow("markup") << "<b>Party</b> at <a href=\"http://x\">the <i>hall</i></a>"
                                << "week"
                                << "Party at the hall"
                                << "Weekly";
        QTest::newRow("entities") << "Fish &#38; chips &lt;3 &amp;c"
                                  << "day"
                                  << "Fish & chips <3 &c"
                                  << "Daily";
        QTest::newRow("break tag") << "Open<br>day"
                                   << "month"
                                   << "Open day"
                                   << "Monthly";
        QTest::newRow("yearly") << "Anniversary"
                                << "year"
                                << "Anniversary"
                                << "Yearly";
        QTest::newRow("repeat of no kind") << "No rule"
                                           << ""
                                           << "No rule"
                                           << "";
        QTest::newRow("several days") << "Camp"
                                      << "3 days"
                                      << "Camp"
                                      << "3 days";
        // Markup that would strip down to nothing is shown as its raw text instead of an empty
        // row.
        QTest::newRow("picture alone") << "<img src=\"a.png\">" << QString() << "<img src=\"a.png\">"
                                       << "";
    }

    void rowsShowTextAndRepeat()
    {
        QFETCH(QString, text);
        QFETCH(QString, repeat);
        QFETCH(QString, shown);
        QFETCH(QString, shownRepeat);
        CalendarDocument* d = openDocument();
        // "3 days" is not a repeat value. It becomes a three-day range through rangeEnd with no
        // repeat, and the row is expected to read "3 days".
        if (repeat == QLatin1String("3 days"))
            d->addEvent(
                makeEvent(QStringLiteral("3/7/2008"), text, QString(), rangeEnd(QStringLiteral("3/7/2008"), 3)));
        else
            d->addEvent(makeEvent(QStringLiteral("3/7/2008"), text, repeat));
        // An event on the next day proves that showDate filters by date, since only one row is
        // expected.
        d->addEvent(makeEvent(QStringLiteral("3/8/2008"), QStringLiteral("Other day")));
        m_frame->showDate(QDate(2008, 3, 7));
        QCOMPARE(rowTexts(), QStringList{shown});
        QCOMPARE(list()->item(0, 1)->text(), shownRepeat);
        // The tooltip carries the same plain text as the cell.
        QCOMPARE(list()->item(0, 0)->toolTip(), shown);
        // The words fit the column.
        QVERIFY(list()->fontMetrics().horizontalAdvance(shownRepeat) < list()->columnWidth(1) - 4);
        // The trailing space in "Event " is part of the expected header text.
        QCOMPARE(list()->horizontalHeaderItem(0)->text(), QStringLiteral("Event "));
        QCOMPARE(list()->horizontalHeaderItem(1)->text(), QStringLiteral("Recur"));
    }

    // Insert adds, Enter edits the selected row; each opens the real editor once the key is done.
    void listKeys_data()
    {
        // The key is stored as an int and cast back to Qt::Key when it is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("editsRow");
        QTest::newRow("Insert") << int(Qt::Key_Insert) << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    }

    void listKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, editsRow);
        CalendarDocument* d = openDocument();
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("A")));
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("B")));
        m_frame->showDate(QDate(2008, 3, 7));
        // Row 1 is B, so an edit targets B. Insert ignores the selection and adds a new event.
        selectRow(1);
        list()->setFocus();
        // This stays null unless the editor was given an existing event to edit.
        CalendarEvent* edited = nullptr;
        ModalDriver<EventDialog> driver([&](EventDialog* editor) {
            edited = editor->editedEvent();
            editor->textBox()->setPlainText(QStringLiteral("typed"));
            // Alt+O reaches the "&Ok" mnemonic only in the active window. An inactive window gives
            // a warning rather than a failure.
            editor->activateWindow();
            if (!QTest::qWaitForWindowActive(editor))
                qWarning("the editor is not the active window: its letters do nothing");
            QTest::keyClick(editor->textBox(), Qt::Key_O, Qt::AltModifier); // "&Ok"
        });
        // Qt::Key_Enter needs KeypadModifier to arrive as the keypad key.
        QTest::keyClick(list(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Right after the key click the editor has not run yet. A handler that opened the editor
        // inside the key's own handling would fail here.
        QVERIFY(!driver.acted()); // not inside the key's handling
        // QTRY_VERIFY spins the event loop until the editor has been driven, or times out.
        QTRY_VERIFY(driver.acted());
        QTRY_VERIFY(!windows().editor->isVisible());
        QCOMPARE(edited != nullptr, editsRow);
        // Editing replaces B's text in place, giving A, typed. Insert appends, giving A, B, typed.
        QCOMPARE(documentOrder(), editsRow ? (QStringList{"A", "typed"}) : (QStringList{"A", "B", "typed"}));
    }

    // The Delete key's question as a real modal box, opened while the key is handled.
    void deleteKeyWithARealBox_data()
    {
        // The answer is a key typed into the real box: Y agrees, and Escape closes it without
        // deleting.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Yes") << int(Qt::Key_Y) << QStringList{"A"};
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringList{"A", "B"};
    }

    void deleteKeyWithARealBox()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        CalendarDocument* d = openDocument();
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("A")));
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("B")));
        m_frame->showDate(QDate(2008, 3, 7));
        selectRow(1);
        list()->setFocus();
        // The answer key goes to a real modal box that opens while the Delete key is still being
        // handled.
        RealBoxes boxes{Qt::Key(answer)};
        QTest::keyClick(list(), Qt::Key_Delete);
        // Exactly one box is expected, with this question.
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Are you sure you want to delete the selected event?")});
        // The document and the rows must agree after the answer.
        QCOMPARE(documentOrder(), left);
        QCOMPARE(rowTexts(), left);
    }

    void emptyDateShowsPlaceholder()
    {
        // Only 3/8 has an event, so 3/7 shows the placeholder.
        openDocument()->addEvent(makeEvent(QStringLiteral("3/8/2008"), QStringLiteral("Other day")));
        m_frame->showDate(QDate(2008, 3, 7));
        QCOMPARE(rowTexts(), QStringList{QStringLiteral("No Event - Click the + Add Event Button Below")});
        QCOMPARE(m_frame->rowEvent(0), nullptr);

        // Deleting the placeholder asks nothing and changes nothing.
        selectRow(0);
        // With the placeholder selected, Delete shows no question and leaves the 3/8 event in
        // place.
        click(m_frame, "deleteEventButton");
        QVERIFY(Dialogs::shownMessages().isEmpty());
        QCOMPARE(openDocument()->eventCount(), 1);

        // Editing it opens the editor for a new event on that date.
        bool opened = false;
        // A null editedEvent means the editor was opened for a new event. Cancel keeps the
        // document unchanged.
        ModalDriver<EventDialog> driver([&](EventDialog* editor) {
            opened = true;
            QCOMPARE(editor->editedEvent(), nullptr);
            click(editor, "cancelButton");
        });
        click(m_frame, "editEventButton");
        // This is checked without waiting, unlike the keys in listKeys.
        QVERIFY(opened);
        // The shown date is still the one whose placeholder was edited.
        QCOMPARE(m_frame->selectedDateText(), QStringLiteral("3/7/2008"));
    }

    void dateLabelFollowsTheDateFormat()
    {
        // With no format source, the label reads month/day/year.
        auto* label = child<QLabel>(m_frame, "selectedDateLabel");
        m_frame->showDate(QDate(2008, 3, 7));
        QCOMPARE(label->text(), QStringLiteral("3/7/2008"));
        int format = 1;
        // The lambda reads format by reference, so a later change to the variable takes effect at
        // the next refresh.
        m_frame->setDateFormatSource([&format] { return format; });
        QCOMPARE(label->text(), QStringLiteral("3/7/2008")); // only the next refresh shows it
        m_frame->showDate(QDate(2008, 3, 7));
        // Format 1 gives day/month: 3/7/2008 shows as 7/3/2008. selectedDateText keeps month/day
        // whatever the label shows.
        QCOMPARE(label->text(), QStringLiteral("7/3/2008"));
        QCOMPARE(m_frame->selectedDateText(), QStringLiteral("3/7/2008"));
        // Back to format 0, the next showDate writes month/day again: 12/25/2008.
        format = 0;
        m_frame->showDate(QDate(2008, 12, 25));
        QCOMPARE(label->text(), QStringLiteral("12/25/2008"));
        QCOMPARE(m_frame->selectedDateText(), QStringLiteral("12/25/2008"));
    }

    // The calendar drives the list: picking a day and turning the page both refresh it.
    void calendarDrivesTheList()
    {
        // Events on 3/9 and 4/30 let both the day key and the page turn be seen in the list.
        openDocument()->addEvent(makeEvent(QStringLiteral("3/9/2008"), QStringLiteral("Sunday")));
        openDocument()->addEvent(makeEvent(QStringLiteral("4/30/2008"), QStringLiteral("April")));
        m_frame->showDate(QDate(2008, 3, 7));
        auto* calendar = child<QCalendarWidget>(m_frame, "calendar");
        QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
        // QCalendarWidget keeps its day grid in an internal QTableView. Keys sent to it act like a
        // user's.
        auto* view = calendar->findChild<QTableView*>();
        QVERIFY(view);
        view->setFocus();
        // Two Right presses go from 3/7 to 3/9.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(m_frame->selectedDateText(), QStringLiteral("3/9/2008"));
        QCOMPARE(rowTexts(), QStringList{QStringLiteral("Sunday")});

        // Enter, like a double-click on a day, starts a new event.
        CalendarEvent* edited = reinterpret_cast<CalendarEvent*>(1);
        {
            // The block ends the driver's lifetime before the page-turn steps below.
            ModalDriver<EventDialog> driver([&](EventDialog* editor) {
                edited = editor->editedEvent();
                click(editor, "cancelButton");
            });
            QTest::keyClick(view, Qt::Key_Return);
            QVERIFY(driver.acted());
        }
        // edited began as a non-null sentinel, so this passes only if the editor ran and reported
        // no edited event.
        QCOMPARE(edited, nullptr);

        // March 31 to the next page: the 31st does not exist in April.
        m_frame->showDate(QDate(2008, 3, 31));
        // Turning the page from 3/31 lands on 4/30, the last day April has. The April event then
        // shows, proving that a page turn refreshes the list.
        calendar->showNextMonth();
        QCOMPARE(m_frame->calendarDate(), QDate(2008, 4, 30));
        QCOMPARE(rowTexts(), QStringList{QStringLiteral("April")});
    }

    void buttonsAndMenuFollowTheSelection()
    {
        openDocument()->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("A")));
        m_frame->showDate(QDate(2008, 3, 7));
        auto* edit = child<QPushButton>(m_frame, "editEventButton");
        auto* del = child<QPushButton>(m_frame, "deleteEventButton");
        auto* menu = child<QMenu>(m_frame, "eventListMenu");
        // With nothing selected, both buttons start disabled.
        QVERIFY(!edit->isEnabled());
        QVERIFY(!del->isEnabled());
        // Emitting the signal directly opens the menu without a real right-click.
        Q_EMIT list()->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(menu->isVisible());
        // The five actions include separators, which the loops below skip.
        QCOMPARE(menu->actions().size(), 5);
        for (QAction* a : menu->actions())
            QVERIFY2(a->isSeparator() || !a->isEnabled(), qPrintable(a->text()));
        menu->close();

        // Selecting a real event enables the buttons and every action that is not a separator.
        selectRow(0);
        QVERIFY(edit->isEnabled());
        QVERIFY(del->isEnabled());
        Q_EMIT list()->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(menu->isVisible());
        for (QAction* a : menu->actions())
            QVERIFY2(a->isSeparator() || a->isEnabled(), qPrintable(a->text()));
        menu->close();

        // A rebuild leaves nothing selected.
        m_frame->showDate(QDate(2008, 3, 7));
        // showDate rebuilds the rows and clears the selection to -1, which disables the buttons
        // again.
        QCOMPARE(m_frame->selectedRow(), -1);
        QVERIFY(!edit->isEnabled());
    }

    void deleteAsksFirst_data()
    {
        // how is one of button, key or menu. The menu case treats action index 1 as delete, so
        // reordering the menu changes what this test triggers.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("yes");
        QTest::newRow("button, yes") << "button" << true;
        QTest::newRow("button, no") << "button" << false;
        QTest::newRow("Delete key, yes") << "key" << true;
        QTest::newRow("menu, no") << "menu" << false;
    }

    void deleteAsksFirst()
    {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        CalendarDocument* d = openDocument();
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("A")));
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("B")));
        m_frame->showDate(QDate(2008, 3, 7));
        selectRow(1);
        // The preset answer is given to the next question box instead of waiting for a user.
        Dialogs::setNextAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
        if (how == QLatin1String("button")) {
            click(m_frame, "deleteEventButton");
        } else if (how == QLatin1String("key")) {
            list()->setFocus();
            QTest::keyClick(list(), Qt::Key_Delete);
        } else {
            child<QMenu>(m_frame, "eventListMenu")->actions().at(1)->trigger();
        }
        // Every route asks exactly once, with the same wording.
        QCOMPARE(Dialogs::shownMessages(),
                 QStringList{QStringLiteral("Are you sure you want to delete the selected event?")});
        QCOMPARE(documentOrder(), yes ? QStringList{"A"} : (QStringList{"A", "B"}));
        QCOMPARE(rowTexts(), yes ? QStringList{"A"} : (QStringList{"A", "B"}));
        // The document is marked modified only when the event was really deleted.
        QCOMPARE(d->modified(), yes);
    }

    // Moving exchanges positions in the whole event list, also with an event of another date.
    void moveExchangesInTheWholeList()
    {
        // Storage order is daily, other date, B, C. daily repeats each day, so it shows on 3/7;
        // other date does not.
        CalendarDocument* d = openDocument();
        d->addEvent(makeEvent(QStringLiteral("1/1/2008"), QStringLiteral("daily"), QStringLiteral("day")));
        d->addEvent(makeEvent(QStringLiteral("2/2/2008"), QStringLiteral("other date")));
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("B")));
        d->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("C")));
        m_frame->showDate(QDate(2008, 3, 7));
        QCOMPARE(rowTexts(), (QStringList{"daily", "B", "C"}));

        selectRow(1);
        // Moving B up swaps it with daily, the row above, at their places in the whole list.
        // Storage goes from positions 2 and 0 to B, other date, daily, C, and other date is
        // untouched.
        click(m_frame, "moveUpButton");
        QCOMPARE(documentOrder(), (QStringList{"B", "other date", "daily", "C"}));
        QCOMPARE(rowTexts(), (QStringList{"B", "daily", "C"}));
        // The moved event stays selected and moves on from the keyboard.
        QCOMPARE(m_frame->selectedRow(), 0);
        QVERIFY(d->modified());
        list()->setFocus();
        // Alt+Down moves the selected event, so B swaps back below daily. A second press swaps B
        // with C, and the selection follows to row 2.
        QTest::keyClick(list(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(rowTexts(), (QStringList{"daily", "B", "C"}));
        QTest::keyClick(list(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(rowTexts(), (QStringList{"daily", "C", "B"}));
        QCOMPARE(m_frame->selectedRow(), 2);
        QTest::keyClick(list(), Qt::Key_Up, Qt::AltModifier);
        QTest::keyClick(list(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(rowTexts(), (QStringList{"B", "daily", "C"}));
        QCOMPARE(m_frame->selectedRow(), 0);
        QCOMPARE(documentOrder(), (QStringList{"B", "other date", "daily", "C"}));

        // Modified is cleared so the next two refused moves can be seen to change nothing.
        d->setModified(false);
        selectRow(0);
        click(m_frame, "moveUpButton"); // the first row cannot go up
        selectRow(2);
        click(m_frame, "moveDownButton"); // nor the last one down
        QCOMPARE(documentOrder(), (QStringList{"B", "other date", "daily", "C"}));
        QVERIFY(!d->modified());

        selectRow(1);
        // Action index 4 is treated as Move Down. Row 1 (daily) swaps with C, so storage becomes
        // B, other date, C, daily.
        child<QMenu>(m_frame, "eventListMenu")->actions().at(4)->trigger(); // Move Down
        QCOMPARE(documentOrder(), (QStringList{"B", "other date", "C", "daily"}));
        QCOMPARE(rowTexts(), (QStringList{"B", "C", "daily"}));
        QVERIFY(d->modified());
    }

    void commandsDoNothingWithoutADocument()
    {
        openDocument()->addEvent(makeEvent(QStringLiteral("3/7/2008"), QStringLiteral("A")));
        m_frame->showDate(QDate(2008, 3, 7));
        selectRow(0);
        CalendarDocument* d = openDocument();
        // With no document, delete, edit and listEventsForDate show no message and leave the rows
        // and the date as they were. The document is handed back before the checks.
        handDocument(nullptr);
        click(m_frame, "deleteEventButton");
        click(m_frame, "editEventButton");
        m_frame->listEventsForDate(QDate(2009, 1, 1));
        handDocument(d);
        QVERIFY(Dialogs::shownMessages().isEmpty());
        QCOMPARE(rowTexts(), QStringList{"A"});
        QCOMPARE(m_frame->selectedDateText(), QStringLiteral("3/7/2008"));
    }

    void dayPictureFollowsTheDay()
    {
        auto* picture = child<QLabel>(m_frame, "dayPicture");
        // The picture label is 75 by 75.
        QCOMPARE(picture->size(), QSize(75, 75));
        m_frame->showDate(QDate(2008, 3, 7));
        // The 7th of March and the 7th of May give the same image, so the picture depends on the
        // day of the month only. The 31st gives a different one.
        const QImage seventh = picture->pixmap().toImage();
        m_frame->showDate(QDate(2008, 5, 7));
        QCOMPARE(picture->pixmap().toImage(), seventh);
        m_frame->showDate(QDate(2008, 5, 31));
        QVERIFY(picture->pixmap().toImage() != seventh);
        // Every day from 1 to 31 has a picture of 75 by 75 in device-independent pixels, whatever
        // the screen's scale.
        for (int day = 1; day <= 31; ++day)
            QCOMPARE(EventsPage::dayPicture(day).deviceIndependentSize().toSize(), QSize(75, 75));
    }
};

// QTEST_MAIN creates the application and runs each private slot in declaration order, with init
// before each test function.
QTEST_MAIN(TestEventsFrame)
#include "tst_eventspage.moc"
