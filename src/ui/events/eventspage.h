#pragma once

#include <QDate>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QCalendarWidget;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace datelark {
class CalendarDocument;
struct CalendarEvent;
} // namespace datelark

namespace datelark::ui {

class EventDialog;
class HolidaysDialog;

// The events frame of the "Events" page: a month calendar, the selected date, and the list of
// the events that fall on it, with the commands that add, edit, delete and reorder them.
class EventsPage : public QWidget {
    Q_OBJECT
public:
    explicit EventsPage(QWidget* parent = nullptr);
    ~EventsPage() override;

    // The open document, which the window works on; null while there is none.
    void setDocument(CalendarDocument* document);
    CalendarDocument* document() const;

    // The editor that "Add Event" and "Edit Event" open, and the dialog of "Add Holidays".
    void setDialogs(EventDialog* eventDialog, HolidaysDialog* holidaysDialog);
    // Where the frame reads the index of the date format (0: M/d/yyyy, 1: d/M/yyyy); none: 0.
    void setDateFormatSource(std::function<int()> source) { m_dateFormatSource = std::move(source); }
    int dateFormatIndex() const { return m_dateFormatSource ? m_dateFormatSource() : 0; }
    // The date last listed as "M/d/yyyy"; the event editor dates new events with it.
    QString selectedDateText() const { return m_selectedDateText; }

    // Rebuilds the label, the day picture and the list for a date.
    void listEventsForDate(const QDate& date);
    // Moves the calendar to a date and rebuilds even when the date did not change (New, Open).
    void showDate(const QDate& date);
    QDate calendarDate() const;
    // Shows in bold the days of the shown month that have events, by the rule of the list.
    void markEventDays();
    // The days the calendar shows in bold.
    QList<QDate> boldDays() const;
    // The weekday the month calendar's rows begin with.
    void setFirstDayOfWeek(Qt::DayOfWeek day);

    // The event a row refers to; null for the placeholder row.
    CalendarEvent* rowEvent(int row) const;
    int selectedRow() const;

    // What a row shows: the event's text as visitors read it, and its repeat in words.
    static QString rowText(const CalendarEvent& event);
    static QString repeatText(const CalendarEvent& event);

    // The picture of a day of the month (1 to 31), drawn once and kept.
    static QPixmap dayPicture(int day);

    // Commands
    void addEvent();
    // A new event on a date (a day double-clicked in the live preview).
    void addEventOn(const QDate& date);
    void editSelectedEvent();
    void deleteSelectedEvent();
    void moveSelectedUp();
    void moveSelectedDown();
    void showHolidays();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listSelectedDate();
    void followMonth(int year, int month);
    void enableRowCommands();
    void showContextMenu(const QPoint& pos);
    void moveBy(int step);

    QLabel* m_dayPicture = nullptr;
    QLabel* m_dateLabel = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QTableWidget* m_eventList = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_holidaysButton = nullptr;
    QToolButton* m_upButton = nullptr;
    QToolButton* m_downButton = nullptr;
    QMenu* m_contextMenu = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_moveUpAction = nullptr;
    QAction* m_moveDownAction = nullptr;
    QList<CalendarEvent*> m_rowEvents;
    QPointer<EventDialog> m_eventDialog;
    QPointer<HolidaysDialog> m_holidaysDialog;
    std::function<int()> m_dateFormatSource;
    QString m_selectedDateText;
    QPointer<CalendarDocument> m_document;
};

} // namespace datelark::ui
