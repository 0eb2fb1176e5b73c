// Creates the events frame, the event editor, the inserters, the holidays dialog and the
// colour settings dialog, and fills their hooks.
#include "events/eventwindows.h"

#include "events/eventspage.h"
#include "apphooks.h"
#include "events/eventdialog.h"
#include "events/insertimagedialog.h"
#include "events/insertlinkdialog.h"
#include "customize/coloursettingsdialog.h"
#include "events/holidaysdialog.h"

namespace datelark::ui {

// One set of windows for the whole run, made on first use; its pointers turn null when a window is
// deleted.
EventWindows& eventWindows()
{
    static EventWindows windows;
    return windows;
}

void createEventWindows(QWidget* mainWindow)
{
    EventWindows& w = eventWindows();
    // Once for the whole run: a window that already exists keeps its state.
    if (!w.colours)
        w.colours = new ColourSettingsDialog(mainWindow);
    if (!w.editor) {
        w.editor = new EventDialog(mainWindow);
        // Both inserters are children of the editor and so are deleted with it.
        w.link = new InsertLinkDialog(w.editor);
        w.image = new InsertImageDialog(w.editor);
        w.editor->setInserters(w.link, w.image);
    }
    if (!w.holidays)
        w.holidays = new HolidaysDialog(appFolders().application, mainWindow);

    AppHooks& hooks = appHooks();
    // Each hook looks the windows up when it runs, so it reaches a window made later and skips one
    // that is gone; the frame made last is the one the other hooks use.
    hooks.createEventsFrame = [](QWidget* parent) -> QWidget* {
        auto* frame = new EventsPage(parent);
        eventWindows().frame = frame;
        return frame;
    };
    hooks.addEvent = [] {
        if (EventDialog* editor = eventWindows().editor)
            editor->editEvent(nullptr);
    };
    hooks.showEventsDate = [](const QDate& date) {
        if (EventsPage* frame = eventWindows().frame)
            frame->showDate(date);
    };
    hooks.showColourSettings = [] {
        if (ColourSettingsDialog* colours = eventWindows().colours)
            colours->showColourSettings();
    };
    hooks.clearHolidayChecks = [] {
        if (HolidaysDialog* holidays = eventWindows().holidays)
            holidays->clearHolidayChecks();
    };
    hooks.markHolidayChecks = [](CalendarDocument& document) {
        if (HolidaysDialog* holidays = eventWindows().holidays)
            holidays->markHolidayChecks(document);
    };
}

} // namespace datelark::ui
