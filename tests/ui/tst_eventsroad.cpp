// The road of a typical use, through the main window: pick a date, add an event, see it listed,
// customise a colour, save, open the file again and see the event again.
//
// With DATELARK_SHOTS set to a folder, the test also saves pictures of the Events page and of
// the event editor there (run it under xvfb-run for the real look).
#include "ui/customize/coloursettingsdialog.h"
#include "ui/events/eventdialog.h"
#include "ui/events/holidaysdialog.h"
#include "ui/events/insertimagedialog.h"
#include "ui/events/insertlinkdialog.h"
#include "ui/widgets/colourbuttons.h"
#include "util/clock.h"

#include "eventsfixture.h"
#include "mainfixture.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using namespace eventstest;

// A single test walks a whole session through the main window: add, colour, save, new, open. Each
// step depends on the state the previous one left.
class TestEventsRoad : public QObject {
    Q_OBJECT

    QString m_shots = qEnvironmentVariable("DATELARK_SHOTS");

    // Does nothing when DATELARK_SHOTS is unset. Otherwise it makes the folder and fails the test
    // if the grab cannot be saved.
    void shoot(QWidget* widget, const QString& name)
    {
        if (m_shots.isEmpty())
            return;
        QDir().mkpath(m_shots);
        QVERIFY(widget->grab().save(m_shots + u'/' + name));
    }

private Q_SLOTS:
    // Pinning today makes New show 3/5/2026, and two Right presses then reach 3/7. cleanupTestCase
    // sets a null QDate.
    void initTestCase() { Clock::setToday(QDate(2026, 3, 5)); }
    void cleanupTestCase() { Clock::setToday(QDate()); }

    void typicalUse()
    {
        // The fixture lives for the whole test, and its folder holds the saved file.
        maintest::MainFixture f;
        f.start();
        EventsPage* frame = f.main->eventsPage();
        QVERIFY(frame);
        QCOMPARE(frame->calendarDate(), QDate(2026, 3, 5)); // New shows today

        // Pick a date: two days on with the arrow keys.
        auto* view = child<QCalendarWidget>(frame, "calendar")->findChild<QTableView*>();
        // Keys go to the calendar's internal day grid, as a user's would.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(frame->selectedDateText(), QStringLiteral("3/7/2026"));

        // Add an event.
        QString editorShot;
        {
            ModalDriver<EventDialog> driver([&](EventDialog* editor) {
                auto* text = child<QPlainTextEdit>(editor, "eventText");
                QTest::keyClicks(text, QStringLiteral("Spring fair on the green"));
                text->selectAll();
                click(editor, "boldButton");
                QTest::keyClicks(text, QStringLiteral(" - all welcome"));
                // Weekly and the holiday box come back after reopening as the "Weekly" row and
                // state "holiday".
                click(editor, "weekly");
                click(editor, "holidayBox");
                shoot(editor, QStringLiteral("event-editor.png"));
                // The link and image inserters open only when pictures are wanted. Both are
                // cancelled, so the event text is unchanged.
                if (!m_shots.isEmpty()) {
                    ModalDriver<InsertLinkDialog> link([&](InsertLinkDialog* w) {
                        shoot(w, QStringLiteral("link-inserter.png"));
                        click(w, "cancelButton");
                    });
                    click(editor, "addLinkButton");
                    ModalDriver<InsertImageDialog> image([&](InsertImageDialog* w) {
                        shoot(w, QStringLiteral("image-inserter.png"));
                        click(w, "cancelButton");
                    });
                    click(editor, "addImageButton");
                }
                click(editor, "okButton");
            });
            f.trigger("addEventAction");
            QVERIFY(driver.acted());
        }
        auto* list = child<QTableWidget>(frame, "eventList");
        // The new event is listed at once on the selected date.
        QCOMPARE(list->rowCount(), 1);
        // The row reads as visitors read it; the file keeps the markup.
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Spring fair on the green - all welcome"));
        QCOMPARE(f.doc()->eventAt(0)->text, QStringLiteral("<b>Spring fair on the green</b> - all welcome"));
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("Weekly"));
        // Adding an event marks the document modified, which Save later clears.
        QVERIFY(f.doc()->modified());

        // Customise a colour: the event days' background.
        {
            // The colour picker's driver sits inside the settings driver, because the picker opens
            // from a button in the settings window.
            ModalDriver<ColourSettingsDialog> driver([&](ColourSettingsDialog* settings) {
                ModalDriver<QColorDialog> picker([](QColorDialog* p) {
                    p->setCurrentColor(QColor(0x33, 0x99, 0x66));
                    p->accept();
                });
                // Clicking eventupbkfillclr opens the QColorDialog, which the inner driver answers
                // and accepts.
                QTest::mouseClick(child<ColourDialogButton>(settings, "eventupbkfillclr"), Qt::LeftButton);
                if (!m_shots.isEmpty()) {
                    // Tab indices 3 and 0 are switched to only for the pictures, and the tab is
                    // left at 0 before Ok.
                    child<QTabWidget>(settings, "settingsPages")->setCurrentIndex(3);
                    shoot(settings, QStringLiteral("colour-settings-events.png"));
                    child<QTabWidget>(settings, "settingsPages")->setCurrentIndex(0);
                    shoot(settings, QStringLiteral("colour-settings-fonts.png"));
                }
                click(settings, "okButton");
            });
            f.trigger("colourSettingsAction");
            QVERIFY(driver.acted());
        }
        // Ok stores the picked colour as the event-day fill.
        QCOMPARE(f.doc()->settings().dayStyle(DayKind::EventDay).fillColour, Colour(0x339966));

        // Save.
        const QString path = f.dir.path() + QStringLiteral("/projects/fair.xml");
        // The folder exists before the save dialog is answered with a path inside it.
        QDir().mkpath(f.dir.path() + QStringLiteral("/projects"));
        Dialogs::setNextFileName(path);
        f.trigger("saveAction");
        QVERIFY(QFileInfo::exists(path));
        // A successful save clears the modified mark.
        QVERIFY(!f.doc()->modified());

        // A fresh calendar, then the saved one again.
        f.trigger("newAction");
        QCOMPARE(f.doc()->eventCount(), 0);
        // New resets to zero events and the default fill, so the check after Open proves the
        // colour came from the file.
        QCOMPARE(f.doc()->settings().dayStyle(DayKind::EventDay).fillColour, Colour(0x0000FF));
        Dialogs::setNextFileName(path);
        f.trigger("openAction");
        // The document name is the file's base name without .xml.
        QCOMPARE(f.doc()->documentName(), QStringLiteral("fair"));
        QCOMPARE(f.doc()->settings().dayStyle(DayKind::EventDay).fillColour, Colour(0x339966));
        // Opening leaves the calendar on today, not on the event's date.
        QCOMPARE(frame->calendarDate(), QDate(2026, 3, 5));

        // The weekly event shows on its date, and a week later.
        view->setFocus();
        // Two Right presses reach 3/7 again, where the saved event shows.
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Spring fair on the green - all welcome"));
        const CalendarEvent* e = frame->rowEvent(0);
        QVERIFY(e);
        QCOMPARE(e->state, QStringLiteral("holiday"));
        QCOMPARE(e->dateText, QStringLiteral("3/7/2026"));
        // Down moves one week, from 3/7 to 3/14. The same event object is listed there through its
        // weekly repeat.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(frame->selectedDateText(), QStringLiteral("3/14/2026"));
        QCOMPARE(frame->rowEvent(0), e);

        // The extra events serve only the picture of the Events page.
        if (!m_shots.isEmpty()) {
            // A few more events for the picture of the Events page.
            f.doc()->addEvent(
                makeEvent(QStringLiteral("3/14/2026"), QStringLiteral("Book club: <i>The Moonstone</i>")));
            f.doc()->addEvent(
                makeEvent(QStringLiteral("3/1/2026"), QStringLiteral("Rent due"), QStringLiteral("month")));
            auto range = makeEvent(QStringLiteral("3/14/2026"), QStringLiteral("Easter holiday trip\r\nto the coast"),
                                   QString(), rangeEnd(QStringLiteral("3/14/2026"), 5));
            f.doc()->addEvent(std::move(range));
            frame->showDate(QDate(2026, 3, 14));
            ModalDriver<HolidaysDialog> holidays([&](HolidaysDialog* d) {
                shoot(d, QStringLiteral("holidays.png"));
                click(d, "okButton");
            });
            click(frame, "addHolidaysButton");
            // The resize and a short wait let the layout settle before the grab.
            f.main->resize(820, 600);
            QTest::qWait(50);
            shoot(f.main.get(), QStringLiteral("events-page.png"));
        }
    }
};

// The single test runs after initTestCase pins the date and before cleanupTestCase clears it.
QTEST_MAIN(TestEventsRoad)
#include "tst_eventsroad.moc"
