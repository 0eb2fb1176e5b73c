#pragma once

#include "document/calendardocument.h"
#include "util/conversions.h"

// A mix of one-day events (a third of them sharing a day), weekly and yearly repeats and
// ranges of one to five days, added in date order from the first day on.
inline void addMixedEvents(datelark::CalendarDocument& doc, int count, const QDate& first)
{
    using namespace datelark;
    for (int i = 0; i < count; ++i) {
        auto e = std::make_unique<CalendarEvent>();
        const QDate day = first.addDays(i / 3);
        e->startDate = day;
        e->dateText = formatDateText(day);
        e->state = (i % 17 == 0) ? QStringLiteral("holiday") : QStringLiteral("event");
        e->value = QStringLiteral("up");
        e->text = QStringLiteral("<b>Event %1</b> at the club &amp; bar\r\nsecond line").arg(i);
        if (i % 10 == 7) {
            e->recurrent = true;
            e->recurrence = QStringLiteral("week");
        } else if (i % 10 == 8) {
            e->recurrent = true;
            e->recurrence = QStringLiteral("year");
        } else if (i % 10 == 9) {
            e->isRange = true;
            e->endDate = day.addDays(i % 5);
            e->endDateText = formatDateText(e->endDate);
        }
        doc.addEvent(std::move(e));
    }
}
