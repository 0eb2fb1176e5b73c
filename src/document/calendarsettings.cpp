/*
 * Turns the week start and event list settings into their file texts and back, reads the agenda's
 * list count, names each day kind's attribute prefix and builds the day-cell styles of a new
 * calendar. Each parser writes its result only on success, so a caller can preset a default and
 * keep it when the text cannot be read.
 */
#include "document/calendarsettings.h"

#include <algorithm>

namespace datelark {

QString dayKindPrefix(DayKind kind)
{
    // Listed in DayKind order, so the enum value indexes the table directly.
    static const char* const prefixes[DayKindCount] = {"dayup",     "dayover",     "daysel",    "daydis",
                                                       "weekendup", "weekendover", "specialup", "specialover",
                                                       "hdayup",    "hdayover",    "eventup",   "eventover"};
    return QString::fromLatin1(prefixes[std::size_t(kind)]);
}

QString weekStartText(WeekStart start)
{
    switch (start) {
    case WeekStart::Monday:
        return QStringLiteral("monday");
    case WeekStart::Saturday:
        return QStringLiteral("saturday");
    case WeekStart::Sunday:
        break;
    }
    // Sunday falls out of the switch to this shared return.
    return QStringLiteral("sunday");
}

bool parseWeekStart(const QString& text, WeekStart* start)
{
    // The text is trimmed and compared without case, so " Monday " reads as Monday; on no match
    // *start is left untouched.
    for (WeekStart s : {WeekStart::Sunday, WeekStart::Monday, WeekStart::Saturday}) {
        if (text.trimmed().compare(weekStartText(s), Qt::CaseInsensitive) == 0) {
            *start = s;
            return true;
        }
    }
    return false;
}

QString eventListText(EventList list)
{
    switch (list) {
    case EventList::Month:
        return QStringLiteral("month");
    case EventList::Upcoming:
        return QStringLiteral("upcoming");
    case EventList::None:
        break;
    }
    return QStringLiteral("none");
}

bool parseEventList(const QString& text, EventList* list)
{
    // Read as parseWeekStart reads: trimmed, in any case, and the output is left untouched on
    // failure.
    for (EventList l : {EventList::None, EventList::Month, EventList::Upcoming}) {
        if (text.trimmed().compare(eventListText(l), Qt::CaseInsensitive) == 0) {
            *list = l;
            return true;
        }
    }
    return false;
}

bool parseListCount(const QString& text, ListCount* count)
{
    // Digits only: "1e2", "0x10" or "+5" are as foreign to the player as any other text.
    const QString t = text.trimmed();
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    // toInt still fails on a digit string too large for an int; "007" passes as 7, while "0" and
    // "101" fail the range check.
    const int v = t.toInt(&ok);
    if (!ok || v < ListCount::Minimum || v > ListCount::Maximum)
        return false;
    count->value = v;
    return true;
}

std::array<DayStyle, DayKindCount> defaultDayStyles()
{
    struct Colours {
        Colour fill;
        bool gradient;
        Colour gradientColour;
        Colour border;
    };
    // One row per day kind, in DayKind order; alphas and angles are not listed here.
    static const Colours defaults[DayKindCount] = {
        {0xFFFFFF, true, 0xC0C0C0, 0x000000},  {0x808080, false, 0xC0C0C0, 0xFF0000}, // day
        {0xFF0000, true, 0xC0C0C0, 0x000000},  {0x808080, false, 0x808080, 0x000000}, // selected, disabled
        {0x808080, false, 0xC0C0C0, 0x000000}, {0x808080, false, 0xC0C0C0, 0x000000}, // weekend
        {0x808080, false, 0x808080, 0x000000}, {0x808080, false, 0x808080, 0x000000}, // today
        {0xFFFF00, true, 0xC0C0C0, 0x000000},  {0xFFFF00, true, 0xC0C0C0, 0x000000},  // holiday
        {0x0000FF, true, 0xC0C0C0, 0x000000},  {0x800080, true, 0xC0C0C0, 0x000000},  // event day
    };
    // The alphas and the gradient angle keep DayStyle's defaults of 100, 100 and 70.
    std::array<DayStyle, DayKindCount> styles;
    for (std::size_t k = 0; k < DayKindCount; ++k) {
        styles[k].fillColour = defaults[k].fill;
        styles[k].gradient = defaults[k].gradient;
        styles[k].gradientColour = defaults[k].gradientColour;
        styles[k].borderColour = defaults[k].border;
    }
    return styles;
}

} // namespace datelark
