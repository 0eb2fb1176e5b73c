#pragma once

// Shared set-up of the widget tests of event editing: an application folder with a holiday
// list, the events frame with the windows the main window gives it, and a document whose
// host passes the holiday ticks on to the holidays dialog as the main window does.

#include "document/calendardocument.h"
#include "ui/customize/coloursettingsdialog.h"
#include "ui/events/eventdialog.h"
#include "ui/events/eventspage.h"
#include "ui/events/holidaysdialog.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"

#include "controls.h"
#include "testevents.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace eventstest {

using namespace datelark;
using namespace datelark::ui;
using datelark::test::makeEvent;
using datelark::test::rangeEnd;

// The windows of event editing, one of each for the test program, as the main window holds them.
struct EventWindows {
    QPointer<EventsPage> frame;
    QPointer<EventDialog> editor;
    QPointer<HolidaysDialog> holidays;
    QPointer<ColourSettingsDialog> colours;
    CalendarDocument* document = nullptr; // the open one, replaced by newDocument
};

inline EventWindows& windows()
{
    static EventWindows w;
    return w;
}

class HookHost : public DocumentHost {
public:
    void clearHolidayChecks() override
    {
        if (windows().holidays)
            windows().holidays->clearHolidayChecks();
    }
    void markHolidayChecks(CalendarDocument& document) override
    {
        if (windows().holidays)
            windows().holidays->markHolidayChecks(document);
    }
    void showMessage(const QString& text) override { messages << text; }
    void reportError(const QString& text) override { messages << text; }
    QStringList messages;
};

inline HookHost& host()
{
    static HookHost h;
    return h;
}

// Writes the application folder, makes the windows and the frame once per test program.
inline EventsPage* setUpWindows(const QString& appFolder, const QByteArray& holidaysXml)
{
    Dialogs::setTestMode(true);
    if (!holidaysXml.isNull()) {
        QFile f(appFolder + QStringLiteral("/holidays.xml"));
        if (!f.open(QIODevice::WriteOnly) || f.write(holidaysXml) != holidaysXml.size())
            qFatal("cannot write holidays.xml");
    }
    appFolders() = AppFolders::forApplicationFolder(appFolder);
    appFolders().prepare();
    EventWindows& w = windows();
    auto* frame = new EventsPage;
    w.frame = frame;
    w.editor = new EventDialog(frame);
    w.holidays = new HolidaysDialog(appFolders().application);
    w.colours = new ColourSettingsDialog;
    frame->setDialogs(w.editor, w.holidays);
    frame->resize(800, 500);
    frame->show();
    return frame;
}

// Gives the windows a document (null: none), as the main window does when it replaces one.
inline void handDocument(CalendarDocument* document)
{
    EventWindows& w = windows();
    if (w.frame)
        w.frame->setDocument(document);
    if (w.editor)
        w.editor->setDocument(document);
    if (w.holidays)
        w.holidays->setDocument(document);
    if (w.colours)
        w.colours->setDocument(document);
}

inline CalendarDocument* openDocument()
{
    return windows().document;
}

// What New does: a fresh document with its defaults, unmodified.
inline CalendarDocument* newDocument()
{
    EventWindows& w = windows();
    handDocument(nullptr);
    delete w.document;
    w.document = new CalendarDocument(appFolders(), &host());
    handDocument(w.document);
    w.document->setModified(false);
    return w.document;
}

// Acts on the next modal dialog of type T as soon as it is shown; make it before the code that
// opens the dialog and keep it until that code has returned. A dialog that does not come
// within a few seconds is given up on, and whatever modal window stands instead is closed so
// that the test cannot hang.
template <typename T> class ModalDriver {
public:
    explicit ModalDriver(std::function<void(T*)> action) : m_action(std::move(action))
    {
        m_deadline = QDeadlineTimer(5000);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    bool acted() const { return m_acted; }

private:
    void poll()
    {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            m_timer.stop();
            m_acted = true;
            m_action(dialog);
            return;
        }
        if (m_deadline.hasExpired()) {
            m_timer.stop();
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
        }
    }

    std::function<void(T*)> m_action;
    QTimer m_timer;
    QDeadlineTimer m_deadline;
    bool m_acted = false;
};

// Clicks a control; check boxes and radio buttons on their indicator, since their widget
// may be wider than their text.
inline void click(QObject* parent, const char* name)
{
    auto* widget = child<QWidget>(parent, name);
    if (widget->inherits("QCheckBox") || widget->inherits("QRadioButton"))
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(7, widget->height() / 2));
    else
        QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace eventstest
