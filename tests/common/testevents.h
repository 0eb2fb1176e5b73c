#pragma once

// Events as the editor or a calendar file makes them, for the tests of every layer.

#include "document/calendardocument.h"
#include "util/conversions.h"

#include <memory>

namespace datelark::test {

// A one-day event; repeating when recurrence is given (even empty), a range up to endDate when
// that is given.
inline std::unique_ptr<CalendarEvent> makeEvent(const QString& date, const QString& text,
                                                const QString& recurrence = QString(),
                                                const QString& endDate = QString())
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
    if (!endDate.isNull()) {
        e->isRange = true;
        e->endDateText = endDate;
        e->endDate = parseDateText(endDate);
    }
    return e;
}

// The last day, as "M/d/yyyy", of a range of days starting on date.
inline QString rangeEnd(const QString& date, int days)
{
    return formatDateText(parseDateText(date).addDays(days - 1));
}

} // namespace datelark::test
