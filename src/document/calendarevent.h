#pragma once

#include <QDate>
#include <QString>

namespace datelark {

// One event of the calendar.
struct CalendarEvent {
    QDate startDate;
    QDate endDate;
    QString dateText;
    QString value;
    QString state;
    QString text;
    QString recurrence; // "day", "week", "month" or "year" for a recurrent event
    QString category;
    QString endDateText;
    bool recurrent = false;
    mutable bool written = false; // scratch flag of the file writer
    bool isRange = false;
};

} // namespace datelark
