#pragma once

#include "appfolders.h"

#include <QDate>
#include <QStringList>

#include <functional>

class QWidget;

namespace datelark {
class CalendarDocument;
}

namespace datelark::ui {

// How the main window reaches the windows made by other parts of the program. Each part
// fills its hooks when its windows are created at start-up; an empty hook does nothing.
struct AppHooks {
    // Events editing
    std::function<QWidget*(QWidget* parent)> createEventsFrame; // the widget of the "Events" page
    std::function<void()> addEvent;                            // the event editor for a new event
    std::function<void(const QDate&)> showEventsDate;          // calendar to a date, forced refresh
    std::function<void()> showColourSettings;
    std::function<void()> clearHolidayChecks;
    std::function<void(datelark::CalendarDocument&)> markHolidayChecks;
    // Set by the main window: the selected index of the settings panel's date format list.
    std::function<int()> dateFormatIndex;
    // Publishing
    std::function<void(const QStringList& files)> showMySites;
    std::function<void(datelark::CalendarDocument&)> showRequiredFiles;
};

AppHooks& appHooks();

// The folders computed at start-up (tests set them to a temporary folder).
AppFolders& appFolders();

// The events frame's current date as "M/d/yyyy"; the event editor dates new events with it.
QString& selectedDateText();

// Called once at start-up, after the main window exists, in this order.
void createEventWindows(QWidget* mainWindow);
void createPublishWindows(QWidget* mainWindow);

} // namespace datelark::ui
