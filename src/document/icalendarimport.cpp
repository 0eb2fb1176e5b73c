// iCalendar feeds become calendar events. libical parses the feed, resolves time zones and
// unrolls the rules the calendar cannot repeat by itself.
#include "document/icalendarimport.h"

#include "document/calendardocument.h"
#include "document/icalendarexport.h"
#include "document/icalendarfeed.h"
#include "util/conversions.h"
#include "util/coretext.h"
#include "util/errors.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTimeZone>
#include <QUrl>

#include <libical/ical.h>
#include <optional>
#include <set>

namespace datelark {

namespace {

const QLatin1String CRLF("\r\n");

// A reading of the feed placed on the calendar: the day in the zone shown, and the time when there is one.
struct Placed {
    QDate date;
    QTime time;
    bool allDay = true;
};

// Wall-clock seconds from one reading to another, in the zone both are shown in.
qint64 secondsBetween(const Placed& from, const Placed& to)
{
    return QDateTime(from.date, from.time.isValid() ? from.time : QTime(0, 0), Qt::UTC)
        .secsTo(QDateTime(to.date, to.time.isValid() ? to.time : QTime(0, 0), Qt::UTC));
}

QString text(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

icaltimezone* zoneNamed(icalcomponent* event, const QByteArray& tzid)
{
    if (tzid.isEmpty())
        return nullptr;
    for (icalcomponent* c = icalcomponent_get_parent(event); c; c = icalcomponent_get_parent(c)) {
        if (icaltimezone* z = icalcomponent_get_timezone(c, tzid.constData()))
            return z;
    }
    // Not in the feed: the system zone database.
    return icaltimezone_get_builtin_timezone(tzid.constData());
}

QByteArray tzidOf(icalproperty* prop)
{
    icalparameter* p = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER);
    return p ? QByteArray(icalparameter_get_tzid(p)) : QByteArray();
}

// The value of a DTSTART, DTEND, RECURRENCE-ID, EXDATE or RDATE with its zone resolved.
icaltimetype timeOf(icalproperty* prop, icalcomponent* event, icaltimetype value)
{
    if (value.is_date || icaltime_is_utc(value) || value.zone)
        return value;
    if (icaltimezone* z = zoneNamed(event, tzidOf(prop)))
        value = icaltime_set_timezone(&value, z);
    return value;
}

icaltimetype timeProperty(icalcomponent* event, icalproperty_kind kind)
{
    icalproperty* prop = icalcomponent_get_first_property(event, kind);
    if (!prop)
        return icaltime_null_time();
    return timeOf(prop, event, icalproperty_get_datetime_with_component(prop, event));
}

// The last day an event covers. An all-day DTEND is exclusive; a timed event shorter than a
// day is one day, the day it starts, even when it ends after midnight.
QDate lastDay(const Placed& start, const Placed& end)
{
    if (!end.date.isValid() || end.date <= start.date)
        return start.date;
    if (start.allDay)
        return end.date.addDays(-1);
    if (secondsBetween(start, end) < 24 * 3600)
        return start.date;
    return end.time == QTime(0, 0) ? end.date.addDays(-1) : end.date;
}

// Character references rather than named entities: the calendar file is decoded twice on
// reading, and a named entity would come back as the markup it stood for.
QString escapedAttribute(const QString& s)
{
    QString out;
    out.reserve(s.size() + 16);
    for (const QChar c : s) {
        if (c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'')
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return out;
}

// Feed text as HTML that a browser shows as that text: only a '<' that would open a tag and an
// '&' that would start a reference are escaped, so "Parents' evening" and "3 < 5" stay as typed.
QString escaped(const QString& s)
{
    const auto opensTag = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'/' || c == u'!' || c == u'?';
    };
    const auto startsReference = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'#';
    };
    QString out;
    out.reserve(s.size() + 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const QChar next = i + 1 < s.size() ? s.at(i + 1) : QChar();
        if (c == u'<' && opensTag(next))
            out += QLatin1String("&#60;");
        else if (c == u'&' && startsReference(next))
            out += QLatin1String("&#38;");
        else
            out += c;
    }
    return out;
}

QString linkFor(const QString& url)
{
    const QUrl u(url.trimmed());
    const QString scheme = u.scheme().toLower();
    if (u.isValid() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")))
        return QLatin1String("<a href=\"") + escapedAttribute(url.trimmed()) + QLatin1String("\">") +
               escaped(url.trimmed()) + QLatin1String("</a>");
    return escaped(url);
}

QString timeText(const QTime& t)
{
    return t.toString(QStringLiteral("HH:mm"));
}

// The description of a calendar event: SUMMARY, the time, LOCATION, DESCRIPTION, URL; every text
// from the feed is escaped. The calendar's own feed gives its plain text back line for line.
QString eventText(icalcomponent* event, const Placed& start, const Placed& end)
{
    QStringList lines;
    QString summary = text(icalcomponent_get_summary(event)).trimmed();
    if (summary.isEmpty())
        summary = QStringLiteral("(no title)");
    summary.replace(QLatin1String("\r\n"), QLatin1String(" "));
    summary.replace(u'\n', u' ');
    lines << escaped(summary);
    if (!start.allDay) {
        QString t = timeText(start.time);
        const qint64 length = end.date.isValid() && !end.allDay ? secondsBetween(start, end) : 0;
        if (length > 0 && length < 24 * 3600)
            t += QLatin1String(" - ") + timeText(end.time);
        lines << t;
    }
    const QString location = text(icalcomponent_get_location(event)).trimmed();
    if (!location.isEmpty())
        lines << escaped(location);
    QString description = text(icalcomponent_get_description(event));
    description.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    description = description.trimmed();
    if (!description.isEmpty()) {
        for (const QString& line : description.split(u'\n'))
            lines << escaped(line);
    }
    if (icalproperty* url = icalcomponent_get_first_property(event, ICAL_URL_PROPERTY)) {
        const QString u = text(icalproperty_get_url(url)).trimmed();
        if (!u.isEmpty())
            lines << linkFor(u);
    }
    return lines.join(CRLF);
}

QStringList categoriesOf(icalcomponent* event)
{
    QStringList out;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        for (const QString& c : text(icalproperty_get_categories(p)).split(u','))
            if (!c.trimmed().isEmpty())
                out << c.trimmed();
    }
    return out;
}

bool isHolidayCategory(const QString& c)
{
    return c.compare(QLatin1String("holiday"), Qt::CaseInsensitive) == 0 ||
           c.compare(QLatin1String("holidays"), Qt::CaseInsensitive) == 0;
}

bool isHoliday(icalcomponent* event)
{
    const QStringList categories = categoriesOf(event);
    return std::any_of(categories.cbegin(), categories.cend(), isHolidayCategory);
}

// The holiday set a holiday came from: its other categories. libical splits a value at every
// comma, so a set's name with ", " in it is joined back.
QString holidaySetOf(icalcomponent* event)
{
    QStringList names = categoriesOf(event);
    names.removeIf(isHolidayCategory);
    return names.join(QLatin1String(", "));
}

// libical drops a repeat rule it cannot read and leaves an X-LIC-ERROR naming it.
bool hasUnreadableRule(icalcomponent* event)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const QByteArray error(icalproperty_get_xlicerror(p));
        if (error.contains("RRULE") || error.contains("RDATE") || error.contains("EXDATE"))
            return true;
    }
    return false;
}

bool isCancelled(icalcomponent* event)
{
    return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

bool arrayEmpty(const short* a)
{
    return a[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

bool arrayIsOnly(const short* a, int value)
{
    return a[0] == value && a[1] == ICAL_RECURRENCE_ARRAY_MAX;
}

// The calendar repeats every day, week, month or year from the first day, for ever; a rule
// says no more than that when it has interval 1, no end and no BY part that changes the days.
QString nativeRecurrence(const icalrecurrencetype& r, const icaltimetype& start)
{
    if (r.interval > 1 || r.count > 0 || !icaltime_is_null_time(r.until) || r.rscale)
        return QString();
    if (!arrayEmpty(r.by_year_day) || !arrayEmpty(r.by_week_no) || !arrayEmpty(r.by_set_pos))
        return QString();
    const int weekday = icaltime_day_of_week(start); // 1 = Sunday
    const bool dayOk = arrayEmpty(r.by_day) || (r.freq == ICAL_WEEKLY_RECURRENCE && arrayIsOnly(r.by_day, weekday));
    const bool monthDayOk =
        arrayEmpty(r.by_month_day) || ((r.freq == ICAL_MONTHLY_RECURRENCE || r.freq == ICAL_YEARLY_RECURRENCE) &&
                                       arrayIsOnly(r.by_month_day, start.day));
    const bool monthOk =
        arrayEmpty(r.by_month) || (r.freq == ICAL_YEARLY_RECURRENCE && arrayIsOnly(r.by_month, start.month));
    if (!dayOk || !monthDayOk || !monthOk)
        return QString();
    switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
        return QStringLiteral("day");
    case ICAL_WEEKLY_RECURRENCE:
        return QStringLiteral("week");
    case ICAL_MONTHLY_RECURRENCE:
        return QStringLiteral("month");
    case ICAL_YEARLY_RECURRENCE:
        return QStringLiteral("year");
    default:
        return QString();
    }
}

// Occurrences an import may iterate in all, for rules that libical can only walk step by step
// (every second with a BY part, a COUNT of two billion): past it rules keep the days found.
constexpr int IterationBudget = 2000000;

bool repeatsWithinADay(const icalrecurrencetype& r)
{
    return r.freq == ICAL_SECONDLY_RECURRENCE || r.freq == ICAL_MINUTELY_RECURRENCE || r.freq == ICAL_HOURLY_RECURRENCE;
}

// The span of one step of a rule that moves by a fixed span; 0 for months and years.
qint64 stepSeconds(const icalrecurrencetype& r)
{
    qint64 unit = 0;
    switch (r.freq) {
    case ICAL_SECONDLY_RECURRENCE:
        unit = 1;
        break;
    case ICAL_MINUTELY_RECURRENCE:
        unit = 60;
        break;
    case ICAL_HOURLY_RECURRENCE:
        unit = 3600;
        break;
    case ICAL_DAILY_RECURRENCE:
        unit = 24 * 3600;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        unit = 7 * 24 * 3600;
        break;
    default:
        return 0;
    }
    return unit * std::max<qint64>(r.interval, 1);
}

bool hasByParts(const icalrecurrencetype& r)
{
    for (const short* a : {r.by_second, r.by_minute, r.by_hour, r.by_day, r.by_month_day, r.by_year_day, r.by_week_no,
                           r.by_month, r.by_set_pos})
        if (!arrayEmpty(a))
            return true;
    return false;
}

qint64 wallClockSeconds(const icaltimetype& t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::UTC).toSecsSinceEpoch();
}

qint64 wallClockSeconds(const QDate& d)
{
    return QDateTime(d, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

icaltimetype advanced(icaltimetype t, qint64 seconds)
{
    icaltime_adjust(&t, int(seconds / (24 * 3600)), 0, 0, int(seconds % (24 * 3600)));
    return t;
}

// The first step of the rule at or after `target` (wall clock, seconds): a rule without COUNT
// gives the same occurrences from there on as from its start, without walking the steps between.
icaltimetype stepTowards(const icaltimetype& start, qint64 target, qint64 step)
{
    const qint64 distance = target - wallClockSeconds(start);
    if (distance <= 0)
        return start;
    return advanced(start, (distance + step - 1) / step * step);
}

// EXDATEs and RECURRENCE-IDs, looked up without a scan: a date names every instance of its day.
class InstanceSet {
public:
    void add(const icaltimetype& t)
    {
        m_allDays.insert(dayOf(t));
        if (t.is_date)
            m_dateDays.insert(dayOf(t));
        else
            m_times.insert(keyOf(t));
    }
    bool contains(const icaltimetype& t) const
    {
        if (t.is_date)
            return m_allDays.contains(dayOf(t));
        return m_dateDays.contains(dayOf(t)) || m_times.contains(keyOf(t));
    }
    bool isEmpty() const { return m_allDays.isEmpty(); }
    static qint64 keyOf(const icaltimetype& t)
    {
        if (t.zone)
            return qint64(icaltime_as_timet_with_zone(t, t.zone));
        return wallClockSeconds(t);
    }

private:
    static QDate dayOf(const icaltimetype& t) { return QDate(t.year, t.month, t.day); }
    QSet<QDate> m_allDays, m_dateDays;
    QSet<qint64> m_times;
};

// The zone a feed says its times are meant in: X-WR-TIMEZONE, else its first VTIMEZONE, else UTC.
struct FeedZone {
    icaltimezone* zone = nullptr; // UTC when null
    QString name = QStringLiteral("UTC");
};

FeedZone feedZoneOf(icalcomponent* calendar)
{
    QByteArray name;
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p && name.isEmpty();
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(p), "X-WR-TIMEZONE") == 0)
            name = QByteArray(icalproperty_get_x(p)).trimmed();
    }
    if (name.isEmpty()) {
        if (icalcomponent* vtz = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT))
            if (icalproperty* p = icalcomponent_get_first_property(vtz, ICAL_TZID_PROPERTY))
                name = QByteArray(icalproperty_get_tzid(p)).trimmed();
    }
    if (name.isEmpty() || name == "UTC")
        return {};
    icaltimezone* zone = icalcomponent_get_timezone(calendar, name.constData());
    if (!zone)
        zone = icaltimezone_get_builtin_timezone(name.constData());
    return {zone, QString::fromUtf8(name)};
}

class Importer {
public:
    Importer(const CalendarDocument& document, const ICalendarImportWindow& window, const FeedZone& feedZone)
        : m_window(window), m_feedZone(feedZone), m_feedQtZone(feedZone.name.toUtf8()), m_uids(icalendarUids(document))
    {
        if (!m_feedQtZone.isValid())
            m_feedQtZone = QTimeZone::utc();
        for (const auto& e : document.eventList())
            m_known.insert(keyOf(*e));
        m_result.summary.zone = window.zone;
        m_result.summary.computerZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
        m_result.summary.feedZone = feedZone.name;
    }

    void readCalendar(icalcomponent* calendar)
    {
        m_result.summary.todos += icalcomponent_count_components(calendar, ICAL_VTODO_COMPONENT);
        // Moved and cancelled instances, by the UID of the event they change.
        QHash<QByteArray, QList<icalcomponent*>> overrides;
        QList<icalcomponent*> masters;
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            if (icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY))
                overrides[QByteArray(icalcomponent_get_uid(e))] << e;
            else
                masters << e;
        }
        QSet<QByteArray> withMaster;
        for (icalcomponent* e : masters) {
            const QByteArray uid(icalcomponent_get_uid(e));
            withMaster.insert(uid);
            readEvent(e, overrides.value(uid));
        }
        // An instance whose series is not in the feed stands alone.
        for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
            if (withMaster.contains(it.key()))
                continue;
            for (icalcomponent* e : it.value())
                readSingle(e, false);
        }
    }

    ICalendarImport result() { return std::move(m_result); }

private:
    // The same day, kind and text as it reads; markup that the feed cannot carry aside.
    static QString keyOf(const CalendarEvent& e)
    {
        QString kind;
        if (e.isRange)
            kind = QLatin1String("range ") + formatDateText(e.endDate);
        else if (e.recurrent)
            kind = QLatin1String("every ") + e.recurrence;
        return formatDateText(e.startDate) + u'\t' + kind + u'\t' + plainTextOfEventHtml(e.text);
    }

    void skip(const QString& reason)
    {
        ++m_result.summary.unsupported;
        ++m_result.summary.unsupportedReasons[reason];
    }

    // The calendar's own feed names its events by UID: they are in the calendar already.
    bool knownByUid(icalcomponent* e)
    {
        if (!m_uids.contains(QByteArray(icalcomponent_get_uid(e))))
            return false;
        ++m_result.summary.duplicates;
        return true;
    }

    // Adds an event unless the calendar (or this import) already has it; false when skipped.
    bool add(std::unique_ptr<CalendarEvent> e)
    {
        const QString key = keyOf(*e);
        if (m_known.contains(key)) {
            ++m_result.summary.duplicates;
            return false;
        }
        if (m_result.events.size() >= size_t(MaxICalendarImportEvents)) {
            if (!m_eventsCut)
                m_result.summary.cutShort
                    << datelark::CoreText::tr("Too many events, kept the first %L1").arg(MaxICalendarImportEvents);
            m_eventsCut = true;
            return false;
        }
        m_known.insert(key);
        m_result.events.push_back(std::move(e));
        ++m_result.summary.added;
        return true;
    }

    static std::unique_ptr<CalendarEvent> makeEvent(const QDate& first, const QDate& last, const QString& text,
                                                    icalcomponent* source)
    {
        auto e = std::make_unique<CalendarEvent>();
        e->startDate = first;
        e->dateText = formatDateText(first);
        e->value = QStringLiteral("up");
        e->text = text;
        if (isHoliday(source)) {
            e->state = QStringLiteral("holiday");
            e->category = holidaySetOf(source);
        } else {
            e->state = QStringLiteral("event");
        }
        if (last > first) {
            e->isRange = true;
            e->endDate = last;
            e->endDateText = formatDateText(last);
        }
        return e;
    }

    bool inWindow(const QDate& first, const QDate& last) const { return last >= m_window.from && first <= m_window.to; }

    // A reading of the feed in the zone its times are shown in.
    Placed place(const icaltimetype& t, const QByteArray& tzid) const
    {
        if (t.is_date)
            return {QDate(t.year, t.month, t.day), QTime(), true};
        const QDate d(t.year, t.month, t.day);
        const QTime tm(t.hour, t.minute, t.second);
        if (icaltime_is_utc(t) || t.zone) {
            if (m_window.zone == ICalendarZone::Feed) {
                const icaltimetype z =
                    icaltime_convert_to_zone(t, m_feedZone.zone ? m_feedZone.zone : icaltimezone_get_utc_timezone());
                return {QDate(z.year, z.month, z.day), QTime(z.hour, z.minute, z.second), false};
            }
            const icaltimetype u = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
            const QDateTime local =
                QDateTime(QDate(u.year, u.month, u.day), QTime(u.hour, u.minute, u.second), Qt::UTC).toLocalTime();
            return {local.date(), local.time(), false};
        }
        // A zone libical does not know may still be one Qt knows; otherwise the time is floating.
        if (!tzid.isEmpty()) {
            const QTimeZone zone(tzid);
            if (zone.isValid()) {
                const QDateTime at(d, tm, zone);
                const QDateTime shown =
                    m_window.zone == ICalendarZone::Feed ? at.toTimeZone(m_feedQtZone) : at.toLocalTime();
                return {shown.date(), shown.time(), false};
            }
        }
        return {d, tm, false};
    }

    struct Times {
        icaltimetype start;
        icaltimetype end; // exclusive; null when the event gives neither DTEND nor DURATION
        QByteArray startZone, endZone;
    };

    static Times timesOf(icalcomponent* e)
    {
        Times t;
        t.start = timeProperty(e, ICAL_DTSTART_PROPERTY);
        if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY))
            t.startZone = tzidOf(p);
        if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY)) {
            t.end = timeProperty(e, ICAL_DTEND_PROPERTY);
            t.endZone = tzidOf(p);
        } else if (icalcomponent_get_first_property(e, ICAL_DURATION_PROPERTY)) {
            t.end = icaltime_add(t.start, icalcomponent_get_duration(e));
            t.endZone = t.startZone;
        } else {
            t.end = icaltime_null_time();
        }
        return t;
    }

    // Where an instance starting at `start` ends, in the zone shown.
    Placed endOf(const Times& t, const icaltimetype& start, const Placed& first) const
    {
        if (icaltime_is_null_time(t.end)) {
            Placed end = first;
            if (first.allDay)
                end.date = first.date.addDays(1);
            return end;
        }
        const icaltimetype end = icaltime_add(start, icaltime_subtract(t.end, t.start));
        return place(end, t.endZone.isEmpty() ? t.startZone : t.endZone);
    }

    // The days an instance starting at `start` covers, with its text.
    void addInstance(icalcomponent* e, const Times& t, const icaltimetype& start, bool expanded)
    {
        const Placed first = place(start, t.startZone);
        const Placed endPlaced = endOf(t, start, first);
        const QDate last = lastDay(first, endPlaced);
        if (!inWindow(first.date, last)) {
            if (!expanded)
                skip(datelark::CoreText::tr("outside the import window"));
            return;
        }
        if (add(makeEvent(first.date, last, eventText(e, first, endPlaced), e)) && expanded)
            ++m_result.summary.occurrencesExpanded;
    }

    // The event's times, or nothing when it is cancelled or has no usable start (counted as
    // skipped; a cancelled moved instance is not: its series was counted already).
    std::optional<Times> usableTimes(icalcomponent* e, bool countCancelled)
    {
        if (isCancelled(e)) {
            if (countCancelled)
                ++m_result.summary.cancelled;
            return std::nullopt;
        }
        const Times t = timesOf(e);
        if (icaltime_is_null_time(t.start)) {
            skip(datelark::CoreText::tr("no valid start date"));
            return std::nullopt;
        }
        // libical reckons with the years 1 to 3000 only.
        if (t.start.year < 1 || t.start.year > 3000) {
            skip(datelark::CoreText::tr("start year out of range"));
            return std::nullopt;
        }
        if (!icaltime_is_valid_time(t.start) || !QDate(t.start.year, t.start.month, t.start.day).isValid()) {
            skip(datelark::CoreText::tr("no valid start date"));
            return std::nullopt;
        }
        return t;
    }

    void readSingle(icalcomponent* e, bool expanded)
    {
        if (!expanded && knownByUid(e))
            return;
        if (const std::optional<Times> t = usableTimes(e, !expanded))
            addInstance(e, *t, t->start, expanded);
    }

    enum class Unrolled { Whole, CutShort, Unreadable };

    // The occurrences of a rule inside the window: for a rule that repeats within a day the first
    // of each day, and no more than MaxICalendarOccurrences.
    Unrolled unroll(icalrecurrencetype rule, const Times& t, QList<icaltimetype>& out)
    {
        qint64 step = stepSeconds(rule);
        // Every step is an occurrence: COUNT becomes the UNTIL it means, and the rule can be
        // entered anywhere.
        if (rule.count > 0 && step > 0 && !hasByParts(rule)) {
            const icaltimetype until =
                advanced(t.start, std::min<qint64>(rule.count - 1, (qint64(1) << 40) / step) * step);
            rule.count = 0;
            if (until.year <= 3000)
                rule.until = until;
        }
        if (rule.count > 0)
            step = 0; // counted from the first occurrence: walked step by step
        const bool oncePerDay = repeatsWithinADay(rule);
        // Days before the window are stepped over, not walked (a rule every second since 1990).
        icaltimetype from = t.start;
        if (step > 0)
            from = stepTowards(t.start, wallClockSeconds(m_window.from.addDays(-2)), step);
        QDate lastKept;
        int kept = 0;
        for (;;) {
            icalrecur_iterator* it = icalrecur_iterator_new(rule, from);
            if (!it)
                return Unrolled::Unreadable;
            bool again = false;
            Unrolled result = Unrolled::Whole;
            for (icaltimetype o = icalrecur_iterator_next(it); !icaltime_is_null_time(o);
                 o = icalrecur_iterator_next(it)) {
                if (--m_iterationsLeft < 0) {
                    result = Unrolled::CutShort;
                    break;
                }
                const QDate day = place(o, t.startZone).date;
                if (day > m_window.to)
                    break;
                if (day < m_window.from || day == lastKept)
                    continue;
                if (kept == MaxICalendarOccurrences) {
                    result = Unrolled::CutShort;
                    break;
                }
                out << o;
                ++kept;
                lastKept = day;
                if (oncePerDay && step > 0) {
                    // The rest of the day is stepped over too.
                    from = stepTowards(t.start, wallClockSeconds(QDate(o.year, o.month, o.day).addDays(1)), step);
                    again = true;
                    break;
                }
            }
            icalrecur_iterator_free(it);
            if (!again)
                return result;
        }
    }

    void readEvent(icalcomponent* e, const QList<icalcomponent*>& moved)
    {
        if (knownByUid(e))
            return;
        const std::optional<Times> times = usableTimes(e, true);
        if (!times)
            return;
        const Times& t = *times;
        if (hasUnreadableRule(e)) {
            skip(datelark::CoreText::tr("invalid repeat rule"));
            return;
        }
        QList<icalrecurrencetype> rules;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype rule = icalproperty_get_rrule(p);
            if (rule.freq == ICAL_NO_RECURRENCE || rule.interval < 1) {
                skip(datelark::CoreText::tr("invalid repeat rule"));
                return;
            }
            rules << rule;
        }
        InstanceSet excluded;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY))
            excluded.add(timeOf(p, e, icalproperty_get_exdate(p)));
        QList<icaltimetype> rdates;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype r = icalproperty_get_rdate(p);
            const icaltimetype when = icaltime_is_null_time(r.time) ? r.period.start : r.time;
            // libical keeps a date such as month 44 as written; such an extra date is left out.
            if (!icaltime_is_null_time(when) && icaltime_is_valid_time(when) &&
                QDate(when.year, when.month, when.day).isValid())
                rdates << timeOf(p, e, when);
        }
        if (rules.isEmpty() && rdates.isEmpty()) {
            addInstance(e, t, t.start, false);
            return;
        }

        // Kept as a repeating event when the calendar's own rule gives the same days.
        const Placed first = place(t.start, t.startZone);
        const Placed end = endOf(t, t.start, first);
        if (rules.size() == 1 && rdates.isEmpty() && excluded.isEmpty() && moved.isEmpty() &&
            lastDay(first, end) == first.date) {
            const QString recurrence = nativeRecurrence(rules.first(), t.start);
            if (!recurrence.isEmpty()) {
                auto ev = makeEvent(first.date, first.date, eventText(e, first, end), e);
                ev->recurrent = true;
                ev->recurrence = recurrence;
                if (add(std::move(ev)))
                    ++m_result.summary.repeatsKept;
                return;
            }
        }

        // Every other rule is unrolled inside the window.
        QList<icaltimetype> instances{t.start};
        bool cut = false;
        for (const icalrecurrencetype& rule : rules) {
            const Unrolled u = unroll(rule, t, instances);
            if (u == Unrolled::Unreadable) {
                skip(datelark::CoreText::tr("invalid repeat rule"));
                return;
            }
            cut = cut || u == Unrolled::CutShort;
        }
        if (cut) {
            QString title = text(icalcomponent_get_summary(e)).simplified();
            if (title.isEmpty())
                title = QStringLiteral("(no title)");
            m_result.summary.cutShort << QStringLiteral("\"%1\" from %2: too many occurrences, kept the first %L3")
                                             .arg(title, formatDateText(first.date))
                                             .arg(MaxICalendarOccurrences);
        }
        instances += rdates;
        InstanceSet movedAway;
        for (icalcomponent* m : moved)
            movedAway.add(timeProperty(m, ICAL_RECURRENCEID_PROPERTY));
        std::set<std::pair<qint64, bool>> done;
        for (const icaltimetype& o : instances) {
            if (!done.insert({InstanceSet::keyOf(o), bool(o.is_date)}).second)
                continue;
            if (excluded.contains(o) || movedAway.contains(o))
                continue;
            addInstance(e, t, o, true);
        }
        for (icalcomponent* m : moved)
            readSingle(m, true);
    }

    ICalendarImportWindow m_window;
    FeedZone m_feedZone;
    QTimeZone m_feedQtZone;
    QSet<QByteArray> m_uids;
    QSet<QString> m_known;
    ICalendarImport m_result;
    int m_iterationsLeft = IterationBudget;
    bool m_eventsCut = false;
};

} // namespace

QStringList ICalendarImportSummary::lines() const
{
    QStringList out;
    out << datelark::CoreText::tr("Events added: %1").arg(added);
    out << datelark::CoreText::tr("Repeats kept: %1").arg(repeatsKept);
    out << datelark::CoreText::tr("Occurrences expanded: %1").arg(occurrencesExpanded);
    out << datelark::CoreText::tr("Skipped as duplicates: %1").arg(duplicates);
    QStringList reasons;
    for (auto it = unsupportedReasons.cbegin(); it != unsupportedReasons.cend(); ++it)
        reasons << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    out << (reasons.isEmpty() ? datelark::CoreText::tr("Skipped as unsupported: %1").arg(unsupported)
                              : datelark::CoreText::tr("Skipped as unsupported: %1 (%2)")
                                    .arg(unsupported)
                                    .arg(reasons.join(QLatin1String(", "))));
    if (cancelled > 0)
        out << datelark::CoreText::tr("Skipped as cancelled: %1").arg(cancelled);
    if (todos > 0)
        out << datelark::CoreText::tr("Skipped to-dos: %1").arg(todos);
    out += cutShort;
    out << datelark::CoreText::tr("Times shown in: %1").arg(zoneText(zone));
    return out;
}

QString ICalendarImportSummary::zoneText(ICalendarZone which) const
{
    return which == ICalendarZone::Feed ? datelark::CoreText::tr("%1 (the feed's zone)").arg(feedZone)
                                        : datelark::CoreText::tr("%1 (this computer's zone)").arg(computerZone);
}

ICalendarImportWindow ICalendarImportWindow::around(const QDate& today)
{
    return {today.addYears(-1), today.addYears(2)};
}

ICalendarImport readICalendarImport(const QByteArray& feed, const CalendarDocument& document,
                                    const ICalendarImportWindow& window, const QString& fileName)
{
    const QByteArray bytes = preparedICalendarFeed(feed, fileName);
    icalcomponent* root = icalparser_parse_string(bytes.constData());
    if (!root)
        notICalendarFeed(fileName, datelark::CoreText::tr("libical cannot read it"));
    QList<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        calendars << root;
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars << c;
    }
    if (calendars.isEmpty()) {
        icalcomponent_free(root);
        notICalendarFeed(fileName, datelark::CoreText::tr("it holds no VCALENDAR"));
    }
    Importer importer(document, window, feedZoneOf(calendars.first()));
    for (icalcomponent* c : calendars)
        importer.readCalendar(c);
    icalcomponent_free(root);
    return importer.result();
}

ICalendarImport readICalendarImportFile(const QString& path, const CalendarDocument& document,
                                        const ICalendarImportWindow& window)
{
    return readICalendarImport(readICalendarFeedFile(path), document, window, path);
}

} // namespace datelark
