// iCalendar feeds become calendar events. libical parses the feed, resolves time zones and
// unrolls the rules the calendar cannot repeat by itself.
#include "icalendarimport.h"
#include "calendardocument.h"
#include "conversions.h"
#include "errors.h"

#include <libical/ical.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <QTimeZone>
#include <QUrl>
#include <optional>

namespace datelark {

namespace {

const QLatin1String CRLF("\r\n");

// A reading of the feed placed on the calendar: the local day, and the time when there is one.
struct Placed {
    QDate date;
    QTime time;
    bool allDay = true;
};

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

Placed place(const icaltimetype& t, const QByteArray& tzid = QByteArray())
{
    if (t.is_date)
        return {QDate(t.year, t.month, t.day), QTime(), true};
    const QDate d(t.year, t.month, t.day);
    const QTime tm(t.hour, t.minute, t.second);
    if (icaltime_is_utc(t) || t.zone) {
        const icaltimetype u = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
        const QDateTime local =
            QDateTime(QDate(u.year, u.month, u.day), QTime(u.hour, u.minute, u.second), Qt::UTC).toLocalTime();
        return {local.date(), local.time(), false};
    }
    // A zone libical does not know may still be one Qt knows; otherwise the time is floating.
    if (!tzid.isEmpty()) {
        const QTimeZone zone(tzid);
        if (zone.isValid()) {
            const QDateTime local = QDateTime(d, tm, zone).toLocalTime();
            return {local.date(), local.time(), false};
        }
    }
    return {d, tm, false};
}

// The last day an event covers: DTEND is exclusive, so an end at midnight ends the day before.
QDate lastDay(const Placed& start, const Placed& end)
{
    if (!end.date.isValid() || end.date <= start.date)
        return start.date;
    if (end.allDay || end.time == QTime(0, 0))
        return end.date.addDays(-1);
    return end.date;
}

// Character references rather than named entities: the calendar file is decoded twice on
// reading, and a named entity would come back as the markup it stood for.
QString escaped(const QString& s)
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

QString linkFor(const QString& url)
{
    const QUrl u(url.trimmed());
    const QString scheme = u.scheme().toLower();
    if (u.isValid() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")))
        return QLatin1String("<a href=\"") + escaped(url.trimmed()) + QLatin1String("\">") + escaped(url.trimmed()) +
               QLatin1String("</a>");
    return escaped(url);
}

QString timeText(const QTime& t)
{
    return t.toString(QStringLiteral("HH:mm"));
}

// The description of a calendar event: SUMMARY in bold, the time, LOCATION, DESCRIPTION, URL;
// every text from the feed is escaped.
QString eventText(icalcomponent* event, const Placed& start, const Placed& end)
{
    QStringList lines;
    QString summary = text(icalcomponent_get_summary(event)).trimmed();
    if (summary.isEmpty())
        summary = QStringLiteral("(no title)");
    summary.replace(QLatin1String("\r\n"), QLatin1String(" "));
    summary.replace(u'\n', u' ');
    lines << QLatin1String("<b>") + escaped(summary) + QLatin1String("</b>");
    if (!start.allDay) {
        QString t = timeText(start.time);
        if (!end.allDay && end.date == start.date && end.time.isValid() && end.time > start.time)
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

bool isHoliday(icalcomponent* event)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        for (const QString& c : text(icalproperty_get_categories(p)).split(u',')) {
            if (c.trimmed().compare(QLatin1String("holiday"), Qt::CaseInsensitive) == 0 ||
                c.trimmed().compare(QLatin1String("holidays"), Qt::CaseInsensitive) == 0)
                return true;
        }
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

// Whether an occurrence is the instance an EXDATE or RECURRENCE-ID names; a date names every
// instance of its day.
bool sameInstance(const icaltimetype& occurrence, const icaltimetype& named)
{
    if (named.is_date || occurrence.is_date)
        return occurrence.year == named.year && occurrence.month == named.month && occurrence.day == named.day;
    return icaltime_compare(occurrence, named) == 0;
}

class Importer {
public:
    Importer(const CalendarDocument& document, const ICalendarImportWindow& window) : m_window(window)
    {
        for (const auto& e : document.eventList())
            m_known.insert(keyOf(*e));
    }

    void readCalendar(icalcomponent* calendar)
    {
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
    static QString keyOf(const CalendarEvent& e)
    {
        QString t = e.text;
        t.remove(u'\r');
        t.remove(u'\n');
        QString kind;
        if (e.isRange)
            kind = QLatin1String("range ") + formatDateText(e.endDate);
        else if (e.recurrent)
            kind = QLatin1String("every ") + e.recurrence;
        return formatDateText(e.startDate) + u'\t' + kind + u'\t' + t;
    }

    void skip(const QString& reason)
    {
        ++m_result.summary.unsupported;
        ++m_result.summary.unsupportedReasons[reason];
    }

    // Adds an event unless the calendar (or this import) already has it; false when skipped.
    bool add(std::unique_ptr<CalendarEvent> e)
    {
        const QString key = keyOf(*e);
        if (m_known.contains(key)) {
            ++m_result.summary.duplicates;
            return false;
        }
        m_known.insert(key);
        m_result.events.push_back(std::move(e));
        ++m_result.summary.added;
        return true;
    }

    static std::unique_ptr<CalendarEvent> makeEvent(const QDate& first, const QDate& last, const QString& text,
                                                    bool holiday)
    {
        auto e = std::make_unique<CalendarEvent>();
        e->startDate = first;
        e->dateText = formatDateText(first);
        e->value = QStringLiteral("up");
        e->state = holiday ? QStringLiteral("holiday") : QStringLiteral("event");
        e->text = text;
        if (last > first) {
            e->isRange = true;
            e->endDate = last;
            e->endDateText = formatDateText(last);
        }
        return e;
    }

    bool inWindow(const QDate& first, const QDate& last) const { return last >= m_window.from && first <= m_window.to; }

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

    // The days an instance starting at `start` covers, with its text.
    void addInstance(icalcomponent* e, const Times& t, const icaltimetype& start, bool expanded)
    {
        const Placed first = place(start, t.startZone);
        Placed endPlaced;
        if (!icaltime_is_null_time(t.end)) {
            icaltimetype end = icaltime_add(start, icaltime_subtract(t.end, t.start));
            endPlaced = place(end, t.endZone.isEmpty() ? t.startZone : t.endZone);
        } else {
            endPlaced = first;
            if (first.allDay)
                endPlaced.date = first.date.addDays(1);
        }
        const QDate last = lastDay(first, endPlaced);
        if (!inWindow(first.date, last)) {
            if (!expanded)
                skip(QStringLiteral("outside the import window"));
            return;
        }
        if (add(makeEvent(first.date, last, eventText(e, first, endPlaced), isHoliday(e))) && expanded)
            ++m_result.summary.occurrencesExpanded;
    }

    // The event's times, or nothing when it is cancelled or has no usable start (counted as
    // skipped; a cancelled moved instance is not: its series was counted already).
    std::optional<Times> usableTimes(icalcomponent* e, bool countCancelled)
    {
        if (isCancelled(e)) {
            if (countCancelled)
                skip(QStringLiteral("cancelled"));
            return std::nullopt;
        }
        const Times t = timesOf(e);
        if (icaltime_is_null_time(t.start) || !icaltime_is_valid_time(t.start)) {
            skip(QStringLiteral("no valid start date"));
            return std::nullopt;
        }
        return t;
    }

    void readSingle(icalcomponent* e, bool expanded)
    {
        if (const std::optional<Times> t = usableTimes(e, !expanded))
            addInstance(e, *t, t->start, expanded);
    }

    void readEvent(icalcomponent* e, const QList<icalcomponent*>& moved)
    {
        const std::optional<Times> times = usableTimes(e, true);
        if (!times)
            return;
        const Times& t = *times;
        QList<icalrecurrencetype> rules;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_RRULE_PROPERTY))
            rules << icalproperty_get_rrule(p);
        QList<icaltimetype> exdates, rdates;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_EXDATE_PROPERTY))
            exdates << timeOf(p, e, icalproperty_get_exdate(p));
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype r = icalproperty_get_rdate(p);
            const icaltimetype when = icaltime_is_null_time(r.time) ? r.period.start : r.time;
            if (!icaltime_is_null_time(when))
                rdates << timeOf(p, e, when);
        }
        if (rules.isEmpty() && rdates.isEmpty()) {
            addInstance(e, t, t.start, false);
            return;
        }

        // Kept as a repeating event when the calendar's own rule gives the same days.
        const Placed first = place(t.start, t.startZone);
        Placed end = first;
        if (!icaltime_is_null_time(t.end))
            end = place(t.end, t.endZone.isEmpty() ? t.startZone : t.endZone);
        else if (first.allDay)
            end.date = first.date.addDays(1);
        if (rules.size() == 1 && rdates.isEmpty() && exdates.isEmpty() && moved.isEmpty() &&
            lastDay(first, end) == first.date) {
            const QString recurrence = nativeRecurrence(rules.first(), t.start);
            if (!recurrence.isEmpty()) {
                auto ev = makeEvent(first.date, first.date, eventText(e, first, end), isHoliday(e));
                ev->recurrent = true;
                ev->recurrence = recurrence;
                if (add(std::move(ev)))
                    ++m_result.summary.repeatsKept;
                return;
            }
        }

        // Every other rule is unrolled inside the window.
        QList<icaltimetype> instances{t.start};
        for (const icalrecurrencetype& rule : rules) {
            icalrecur_iterator* it = icalrecur_iterator_new(rule, t.start);
            if (!it) {
                skip(QStringLiteral("a repeat rule libical cannot read"));
                return;
            }
            int guard = 0;
            for (icaltimetype o = icalrecur_iterator_next(it); !icaltime_is_null_time(o);
                 o = icalrecur_iterator_next(it)) {
                // A rule without end would run for ever; days past the window are not needed.
                if (++guard > 500000 || place(o, t.startZone).date > m_window.to)
                    break;
                instances << o;
            }
            icalrecur_iterator_free(it);
        }
        instances += rdates;
        QList<icaltimetype> done;
        for (const icaltimetype& o : instances) {
            const auto same = [&](const icaltimetype& x) { return icaltime_compare(x, o) == 0; };
            if (std::any_of(done.cbegin(), done.cend(), same))
                continue;
            done << o;
            if (std::any_of(exdates.cbegin(), exdates.cend(),
                            [&](const icaltimetype& x) { return sameInstance(o, x); }))
                continue;
            if (std::any_of(moved.cbegin(), moved.cend(), [&](icalcomponent* m) {
                    return sameInstance(o, timeProperty(m, ICAL_RECURRENCEID_PROPERTY));
                }))
                continue;
            addInstance(e, t, o, true);
        }
        for (icalcomponent* m : moved)
            readSingle(m, true);
    }

    ICalendarImportWindow m_window;
    QSet<QString> m_known;
    ICalendarImport m_result;
};

[[noreturn]] void notICalendar(const QString& fileName, const QString& why)
{
    throw DatelarkError(QStringLiteral("\"%1\" is not an iCalendar file: %2. Nothing was imported.")
                            .arg(QDir::toNativeSeparators(fileName), why));
}

} // namespace

QStringList ICalendarImportSummary::lines() const
{
    QStringList out;
    out << QStringLiteral("Events added: %1").arg(added);
    out << QStringLiteral("Repeats kept: %1").arg(repeatsKept);
    out << QStringLiteral("Occurrences expanded: %1").arg(occurrencesExpanded);
    out << QStringLiteral("Skipped as duplicates: %1").arg(duplicates);
    QStringList reasons;
    for (auto it = unsupportedReasons.cbegin(); it != unsupportedReasons.cend(); ++it)
        reasons << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    out << (reasons.isEmpty() ? QStringLiteral("Skipped as unsupported: %1").arg(unsupported)
                              : QStringLiteral("Skipped as unsupported: %1 (%2)")
                                    .arg(unsupported)
                                    .arg(reasons.join(QLatin1String(", "))));
    return out;
}

ICalendarImportWindow ICalendarImportWindow::around(const QDate& today)
{
    return {today.addYears(-1), today.addYears(2)};
}

ICalendarImport readICalendarImport(const QByteArray& feed, const CalendarDocument& document,
                                    const ICalendarImportWindow& window, const QString& fileName)
{
    QByteArray bytes = feed;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.contains('\0'))
        notICalendar(fileName, QStringLiteral("it holds null characters"));
    const QByteArray head = bytes.trimmed().left(15).toUpper();
    if (head != "BEGIN:VCALENDAR")
        notICalendar(fileName, QStringLiteral("it does not begin with BEGIN:VCALENDAR"));
    if (!bytes.toUpper().contains("END:VCALENDAR"))
        notICalendar(fileName, QStringLiteral("it ends before END:VCALENDAR (is it cut short?)"));

    icalcomponent* root = icalparser_parse_string(bytes.constData());
    if (!root)
        notICalendar(fileName, QStringLiteral("libical cannot read it"));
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
        notICalendar(fileName, QStringLiteral("it holds no VCALENDAR"));
    }
    Importer importer(document, window);
    for (icalcomponent* c : calendars)
        importer.readCalendar(c);
    icalcomponent_free(root);
    return importer.result();
}

ICalendarImport readICalendarImportFile(const QString& path, const CalendarDocument& document,
                                        const ICalendarImportWindow& window)
{
    if (path.isEmpty())
        throw DatelarkError(QStringLiteral("Cannot read the iCalendar file: its name is empty."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatelarkError(
            QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return readICalendarImport(file.readAll(), document, window, path);
}

} // namespace datelark
