#pragma once

// Shared set-up of the widget tests of event editing: an application folder with a holiday
// list, the long-lived windows made as at start-up, the events frame, and a document whose
// host passes the holiday ticks on to the hooks as the main window does.

#include "dialogs.h"
#include "events/eventspage.h"
#include "events/eventwindows.h"
#include "calendardocument.h"
#include "apphooks.h"
#include "conversions.h"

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

class HookHost : public DocumentHost {
public:
    void clearHolidayChecks() override
    {
        if (appHooks().clearHolidayChecks)
            appHooks().clearHolidayChecks();
    }
    void markHolidayChecks(CalendarDocument& document) override
    {
        if (appHooks().markHolidayChecks)
            appHooks().markHolidayChecks(document);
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
    createEventWindows(nullptr);
    auto* frame = qobject_cast<EventsPage*>(appHooks().createEventsFrame(nullptr));
    frame->resize(800, 500);
    frame->show();
    return frame;
}

// What New does: a fresh document with its defaults, unmodified.
inline CalendarDocument* newDocument()
{
    if (CalendarDocument* old = currentDocument())
        old->releaseDocument();
    documentLoading = true;
    auto* document = new CalendarDocument(appFolders(), &host());
    setCurrentDocument(document);
    document->setModified(false);
    documentLoading = false;
    return document;
}

inline std::unique_ptr<CalendarEvent> makeEvent(const QString& date, const QString& text,
                                                const QString& recurrence = QString(), int rangeDays = 0)
{
    auto e = std::make_unique<CalendarEvent>();
    e->dateText = date;
    e->startDate = parseDateText(date);
    e->text = text;
    e->value = QStringLiteral("up");
    e->state = QStringLiteral("event");
    if (!recurrence.isNull()) {
        e->recurrent = true;
        e->recurrence = recurrence;
    }
    if (rangeDays > 0) {
        e->isRange = true;
        e->endDate = e->startDate.addDays(rangeDays - 1);
        e->endDateText = formatDateText(e->endDate);
    }
    return e;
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

template <typename T> T* child(QObject* parent, const char* name)
{
    T* c = parent->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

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
