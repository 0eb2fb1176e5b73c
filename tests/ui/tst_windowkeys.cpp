// The windows with the keyboard alone: Tab walks each window's controls in a sensible order
// and leaves lists and tables, Shift+Tab walks back; Escape and Ctrl+W close the preview.
#include "ui/events/eventdialog.h"
#include "ui/events/holidaysdialog.h"
#include "ui/events/insertimagedialog.h"
#include "ui/events/insertlinkdialog.h"

#include "mainfixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>

using namespace maintest;

namespace {

// The control of a window that has the focus, by its object name; parts of a control that Qt
// makes itself (a calendar's grid, a tab widget's bar) count as the control. The window's own
// focus: offscreen, a dialog shown beside the main window need not become the active one.
QString focusName(QWidget* window)
{
    QWidget* w = window->focusWidget();
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Presses Tab (or Shift+Tab) steps times on whatever has the focus; the names it passes.
QStringList walk(QWidget* window, int steps, bool back)
{
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QWidget* at = window->focusWidget();
        if (!at)
            break;
        QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        names << focusName(window);
    }
    return names;
}

} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<MainFixture> m_f;

    // Shows the window a row names and gives the focus to its first control.
    QWidget* open(const QString& window)
    {
        MainWindow* main = m_f->main.get();
        QWidget* shown = main;
        QWidget* first = nullptr;
        main->pages()->setCurrentWidget(main->eventsTab());
        if (window == QLatin1String("events page")) {
            // The user clicks a date: the calendar has the focus.
            auto* calendar = child<QCalendarWidget>(main, "calendar");
            auto* grid = calendar->findChild<QTableView*>();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(3, 3)).center());
            first = nullptr;
        } else if (window == QLatin1String("events page, event selected")) {
            auto* list = child<QTableView>(main, "eventList");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(0, 0)).center());
            first = nullptr;
        } else if (window == QLatin1String("customize page")) {
            main->pages()->setCurrentWidget(main->customizePage());
            m_f->panel()->setCurrentIndex(0);
            first = child<QWidget>(main, "sizeList");
        } else if (window == QLatin1String("advanced page")) {
            main->pages()->setCurrentWidget(main->customizePage());
            m_f->panel()->setCurrentIndex(1);
            first = child<QWidget>(main, "monthList");
        } else if (window == QLatin1String("event editor")) {
            shown = main->eventDialog();
            first = child<QWidget>(shown, "eventText");
        } else if (window == QLatin1String("link inserter")) {
            shown = main->eventDialog()->findChild<InsertLinkDialog*>();
            first = child<QWidget>(shown, "linkText");
        } else if (window == QLatin1String("image inserter")) {
            shown = main->eventDialog()->findChild<InsertImageDialog*>();
            first = child<QWidget>(shown, "fileNameBox");
        } else if (window == QLatin1String("holidays")) {
            shown = main->holidaysDialog();
            first = child<QWidget>(shown, "holidayList");
        }
        if (shown != main) {
            // Shown without exec(), so that the test goes on while it is up.
            shown->show();
            shown->activateWindow();
        }
        if (!QTest::qWaitForWindowExposed(shown))
            return nullptr;
        if (first)
            first->setFocus(Qt::TabFocusReason);
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_f = std::make_unique<MainFixture>();
        m_f->start();
        QVERIFY(QTest::qWaitForWindowActive(m_f->main.get()));
    }

    void cleanupTestCase() { m_f.reset(); }

    void init()
    {
        Dialogs::setTestMode(true);
        Dialogs::clearRecords();
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("forward"); // where each Tab goes, back to the start

        // The table is one stop: Tab leaves it for the buttons under it.
        QTest::newRow("events page, from a clicked date")
            << "events page"
            << "calendar" << QStringList{"eventList",      "addEventButton", "addHolidaysButton", "moveUpButton",
                                         "moveDownButton", "pages",          "calendar"};
        QTest::newRow("events page, an event selected")
            << "events page, event selected"
            << "eventList"
            << QStringList{
                   "addEventButton", "editEventButton", "deleteEventButton", "addHolidaysButton", "moveUpButton",
                   "moveDownButton", "pages",           "calendar",          "eventList"};
        // The live preview is one stop: Tab leaves the page for the window's tabs.
        QTest::newRow("customize page") << "customize page"
                                        << "sizeList"
                                        << QStringList{"languageList",
                                                       "dateFormatList",
                                                       "weekStartList",
                                                       "dayTitlesBox",
                                                       "eventListList",
                                                       "titleEdit",
                                                       "applyTitleButton",
                                                       "colourSettingsButton",
                                                       "soundBrowseButton",
                                                       "removeSoundButton",
                                                       "backgroundBrowseButton",
                                                       "removeBackgroundButton",
                                                       "showBorderBox",
                                                       "dashedBox",
                                                       "borderColourPicker",
                                                       "transitionList",
                                                       "activeContentBox",
                                                       "livePreview",
                                                       "pages",
                                                       "settingsPanel",
                                                       "sizeList"};
        QTest::newRow("advanced page") << "advanced page"
                                       << "monthList"
                                       << QStringList{"dayList", "livePreview", "pages", "settingsPanel", "monthList"};
        QTest::newRow("event editor") << "event editor"
                                      << "eventText"
                                      << QStringList{"boldButton",    "italicButton",   "underlineButton",
                                                     "addLinkButton", "addImageButton", "dontRepeat",
                                                     "holidayBox",    "okButton",       "cancelButton",
                                                     "eventText"};
        QTest::newRow("link inserter") << "link inserter"
                                       << "linkText"
                                       << QStringList{"urlBox", "targetBox", "okButton", "cancelButton", "linkText"};
        QTest::newRow("image inserter") << "image inserter"
                                        << "fileNameBox"
                                        << QStringList{"imageBrowseButton", "okButton", "cancelButton", "fileNameBox"};
        QTest::newRow("holidays") << "holidays"
                                  << "holidayList" << QStringList{"okButton", "holidayList"};
    }

    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QString, start);
        QFETCH(QStringList, forward);

        // An event on the date that the events page rows show.
        CalendarDocument* d = m_f->doc();
        if (d->eventCount() == 0) {
            auto event = std::make_unique<CalendarEvent>();
            event->startDate = m_f->main->eventsPage()->calendarDate();
            event->dateText = formatDateText(event->startDate);
            event->text = QStringLiteral("Rehearsal");
            event->value = QStringLiteral("up");
            event->state = QStringLiteral("event");
            d->addEvent(std::move(event));
            m_f->main->eventsPage()->listEventsForDate(m_f->main->eventsPage()->calendarDate());
        }

        QWidget* shown = open(window);
        QVERIFY(shown);
        QCOMPARE(focusName(shown), start);
        const QStringList there = walk(shown, int(forward.size()), false);
        QCOMPARE(there, forward);
        // Shift+Tab walks the same way back.
        QStringList back = forward;
        std::reverse(back.begin(), back.end());
        back.removeFirst();
        back << start;
        // The start again: from there back is the reverse.
        QCOMPARE(walk(shown, int(back.size()), true), back);
        if (shown != m_f->main.get())
            shown->hide();
    }

    void previewWindowClosesByKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }

    void previewWindowClosesByKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        m_f->trigger("previewAction");
        PreviewWindow* window = m_f->main->previewWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(m_f->main->isVisible());
    }
};

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
