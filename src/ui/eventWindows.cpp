// Creates the events frame, the event editor, the inserters, the holidays dialog and the
// colour settings dialog, and fills their hooks.
#include "eventWindows.h"

#include "eventEditor.h"
#include "uiglobals.h"
#include "wEvent.h"
#include "wImage.h"
#include "wLink.h"
#include "wSettings.h"
#include "wholidays.h"

namespace datelark::ui {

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
        w.colours = new TForm1(mainWindow);
    if (!w.editor) {
        w.editor = new TeventsWindow(mainWindow);
        w.link = new TlinkWindow(w.editor);
        w.image = new TimageWindow(w.editor);
        w.editor->setInserters(w.link, w.image);
    }
    if (!w.holidays)
        w.holidays = new Tholwindow(appFolders().application, mainWindow);

    AppHooks& hooks = appHooks();
    hooks.createEventsFrame = [](QWidget* parent) -> QWidget* {
        auto* frame = new TFrame2(parent);
        eventWindows().frame = frame;
        return frame;
    };
    hooks.addEvent = [] {
        if (TeventsWindow* editor = eventWindows().editor)
            editor->editEvent(nullptr);
    };
    hooks.showEventsDate = [](const QDate& date) {
        if (TFrame2* frame = eventWindows().frame)
            frame->showDate(date);
    };
    hooks.showColourSettings = [] {
        if (TForm1* colours = eventWindows().colours)
            colours->showColourSettings();
    };
    hooks.clearHolidayChecks = [] {
        if (Tholwindow* holidays = eventWindows().holidays)
            holidays->clearHolidayChecks();
    };
    hooks.markHolidayChecks = [](FflashMovie& document) {
        if (Tholwindow* holidays = eventWindows().holidays)
            holidays->markHolidayChecks(document);
    };
}

} // namespace datelark::ui
