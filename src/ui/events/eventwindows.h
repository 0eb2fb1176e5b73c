#pragma once

#include <QPointer>

namespace datelark::ui {

class EventsPage;
class EventDialog;
class InsertLinkDialog;
class InsertImageDialog;
class HolidaysDialog;
class ColourSettingsDialog;

// The long-lived windows of event editing, made once by createEventWindows; the events frame
// is made when the main window asks for it. Each finds the others here.
struct EventWindows {
    QPointer<EventsPage> frame;
    QPointer<EventDialog> editor;
    QPointer<InsertLinkDialog> link;
    QPointer<InsertImageDialog> image;
    QPointer<HolidaysDialog> holidays;
    QPointer<ColourSettingsDialog> colours;
};

EventWindows& eventWindows();

} // namespace datelark::ui
