#pragma once

#include <QPointer>

namespace datelark::ui {

class TFrame2;
class TeventsWindow;
class TlinkWindow;
class TimageWindow;
class Tholwindow;
class TForm1;

// The long-lived windows of event editing, made once by createEventWindows; the events frame
// is made when the main window asks for it. Each finds the others here.
struct EventWindows {
    QPointer<TFrame2> frame;
    QPointer<TeventsWindow> editor;
    QPointer<TlinkWindow> link;
    QPointer<TimageWindow> image;
    QPointer<Tholwindow> holidays;
    QPointer<TForm1> colours;
};

EventWindows& eventWindows();

} // namespace datelark::ui
