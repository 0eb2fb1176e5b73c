#pragma once

#include <QDate>
#include <QList>
#include <QPixmap>
#include <QWidget>

class QAction;
class QCalendarWidget;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace datelark {
struct CalendarEvent;
}

namespace datelark::ui {

// The events frame of the "Events" page: a month calendar, the selected date, and the list of
// the events that fall on it, with the commands that add, edit, delete and reorder them.
class EventsPage : public QWidget {
    Q_OBJECT
public:
    explicit EventsPage(QWidget* parent = nullptr);
    ~EventsPage() override;

    // Rebuilds the label, the day picture and the list for a date.
    void listEventsForDate(const QDate& date);
    // Moves the calendar to a date and rebuilds even when the date did not change (New, Open).
    void showDate(const QDate& date);
    QDate calendarDate() const;

    // The event a row refers to; null for the placeholder row.
    CalendarEvent* rowEvent(int row) const;
    int selectedRow() const;

    // The picture of a day of the month (1 to 31), drawn once and kept.
    static QPixmap dayPicture(int day);

    // Commands
    void addEventClick();
    void editEventClick();
    void deleteEventClick();
    void moveUpClick();
    void moveDownClick();
    void addHolidaysClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RzCalendar1Change();
    void RzCalendar1PageChange(int year, int month);
    void eventlistSelectItem();
    void eventlistContextPopup(const QPoint& pos);
    void moveBy(int step);

    QLabel* m_dayPicture = nullptr;
    QLabel* m_dateLabel = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QTableWidget* m_eventlist = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_holidaysButton = nullptr;
    QToolButton* m_upButton = nullptr;
    QToolButton* m_downButton = nullptr;
    QMenu* m_contextMenu = nullptr;
    QAction* m_actEdit = nullptr;
    QAction* m_actDelete = nullptr;
    QAction* m_actMoveUp = nullptr;
    QAction* m_actMoveDown = nullptr;
    QList<CalendarEvent*> m_rowEvents;
};

} // namespace datelark::ui
