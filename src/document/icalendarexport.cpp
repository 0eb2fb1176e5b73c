// The calendar's events as an iCalendar feed, written by libical.
#include "document/icalendarexport.h"

#include "document/calendardocument.h"
#include "util/errors.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <libical/ical.h>
#include <optional>

namespace datelark {

namespace {

// A date-only value (is_date set), so libical writes it with VALUE=DATE and no time of day.
icaltimetype dateOf(const QDate& d)
{
    icaltimetype t = icaltime_null_date();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    t.is_date = 1;
    return t;
}

// libical writes a date after the year 3000 as 00000000T000000: such a date goes out as a
// stand-in property that the finished text renames.
const QByteArray StandInStart = "X-DATELARK-DTSTART";
const QByteArray StandInEnd = "X-DATELARK-DTEND";

// Years up to 3000 go through libical; a later year goes out as an X property holding yyyyMMdd.
// Example: a start of 3001-05-04 is written as X-DATELARK-DTSTART:30010504 and renamed by
// buildICalendarFeed to DTSTART;VALUE=DATE:30010504.
void addDate(icalcomponent* event, bool start, const QDate& d)
{
    if (d.year() <= 3000) {
        icalcomponent_add_property(event,
                                   start ? icalproperty_new_dtstart(dateOf(d)) : icalproperty_new_dtend(dateOf(d)));
        return;
    }
    icalproperty* p = icalproperty_new_x(d.toString(QStringLiteral("yyyyMMdd")).toLatin1().constData());
    icalproperty_set_x_name(p, (start ? StandInStart : StandInEnd).constData());
    icalcomponent_add_property(event, p);
}

// Decodes one reference name without its & and ;. "#65" and "#x41" both give "A"; zero, values
// past U+10FFFF and surrogates give nothing. Named ones match ignoring case ("AMP" gives "&"); an
// unknown name is put back as written, e.g. "&foo;".
QString entityText(const QString& name)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")}};
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.at(1).toLower() == u'x' ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString();
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    return named.value(name.toLower(), QLatin1Char('&') + name + QLatin1Char(';'));
}

// Maps the calendar's rule word to a libical frequency and returns the word; any other word
// returns an empty string and leaves *freq as it was, so the caller's ICAL_NO_RECURRENCE stays.
QString recurrenceRule(const QString& recurrence, icalrecurrencetype_frequency* freq)
{
    if (recurrence == QLatin1String("day"))
        *freq = ICAL_DAILY_RECURRENCE;
    else if (recurrence == QLatin1String("week"))
        *freq = ICAL_WEEKLY_RECURRENCE;
    else if (recurrence == QLatin1String("month"))
        *freq = ICAL_MONTHLY_RECURRENCE;
    else if (recurrence == QLatin1String("year"))
        *freq = ICAL_YEARLY_RECURRENCE;
    else
        return QString();
    return recurrence;
}

// What the feed says of one event; the UID comes from what the event is, so a feed published
// again names the same events, and identical events are told apart by their turn.
struct ExportedEvent {
    QDate first;
    QDate last;
    icalrecurrencetype_frequency freq = ICAL_NO_RECURRENCE;
    bool holiday = false;
    QString plain;
    QByteArray uid;
};

// An event without a valid start date gives nothing: no VEVENT and no UID.
std::optional<ExportedEvent> exported(const CalendarEvent& e, QHash<QByteArray, int>& seen)
{
    if (!e.startDate.isValid())
        return std::nullopt;
    ExportedEvent x;
    x.first = e.startDate;
    x.last = x.first;
    QString kind = QStringLiteral("day");
    if (e.isRange) {
        // A hand-edited file may give the days in either order.
        const QDate end = e.endDate.isValid() ? e.endDate : x.first;
        x.first = std::min(e.startDate, end);
        x.last = std::max(e.startDate, end);
        kind = QStringLiteral("range");
    } else if (e.recurrent && !recurrenceRule(e.recurrence, &x.freq).isEmpty()) {
        kind = e.recurrence;
    }
    x.holiday = e.state.compare(QLatin1String("holiday"), Qt::CaseInsensitive) == 0;
    x.plain = plainTextOfEventHtml(e.text);
    // The parts are joined with the unit separator U+001F so neighbouring fields cannot run
    // together into one identity; the raw text with its markup is used, not the plain text.
    const QByteArray identity = QStringList{kind, x.first.toString(Qt::ISODate), x.last.toString(Qt::ISODate),
                                            x.holiday ? QStringLiteral("holiday") : QStringLiteral("event"), e.text}
                                    .join(u'\x1f')
                                    .toUtf8();
    // seen[identity]++ returns the count before the increment: the first such event gets turn 0
    // and no suffix, the second -1, the third -2, each after the first 24 hex digits of the
    // identity's SHA-1.
    const int turn = seen[identity]++;
    x.uid = QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex().left(24) +
            (turn ? '-' + QByteArray::number(turn) : QByteArray()) + "@datelark.quillmoor";
    return x;
}

} // namespace

QSet<QByteArray> icalendarUids(const CalendarDocument& document)
{
    QSet<QByteArray> uids;
    // A fresh seen map walked in the document's event order, as in buildICalendarFeed, so each
    // turn, and with it each UID, comes out the same as in the feed.
    QHash<QByteArray, int> seen;
    for (const auto& e : document.eventList()) {
        if (const std::optional<ExportedEvent> x = exported(*e, seen))
            uids.insert(x->uid);
    }
    return uids;
}

// Read as a browser reads it: a '<' opens a tag only before a letter, '/', '!' or '?', and
// entities are decoded once the tags are gone, so a decoded '<' is text.
QString plainTextOfEventHtml(const QString& html)
{
    // The content of these elements is dropped, up to their closing tag.
    static const QStringList hidden{QStringLiteral("script"),   QStringLiteral("style"),  QStringLiteral("template"),
                                    QStringLiteral("textarea"), QStringLiteral("title"),  QStringLiteral("svg"),
                                    QStringLiteral("math"),     QStringLiteral("iframe"), QStringLiteral("noscript")};
    // Opening and closing tags of these each give a line break.
    static const QStringList breaking{QStringLiteral("br"), QStringLiteral("p"), QStringLiteral("div")};
    // Only references ended by ';' are decoded; "&amp" without it stays as written.
    static const QRegularExpression entities(QStringLiteral("&(#[xX][0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    const auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    QString s = html;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    const qsizetype n = s.size();
    QString text;
    text.reserve(n);
    qsizetype i = 0;
    // Moves i past the next occurrence of end, ignoring case, or to the end of the input when
    // there is none, so an unclosed comment drops everything after it.
    const auto skipPast = [&](QLatin1String end, qsizetype from) {
        const qsizetype at = s.indexOf(end, from, Qt::CaseInsensitive);
        i = at < 0 ? n : at + end.size();
    };
    while (i < n) {
        const QChar c = s.at(i);
        const QChar next = i + 1 < n ? s.at(i + 1) : QChar();
        if (c != u'<') {
            text += c;
            ++i;
            continue;
        }
        if (QStringView(s).mid(i, 4) == QLatin1String("<!--")) {
            skipPast(QLatin1String("-->"), i + 4);
            continue;
        }
        const bool closing = next == u'/';
        const qsizetype nameAt = i + (closing ? 2 : 1);
        const QChar first = nameAt < n ? s.at(nameAt) : QChar();
        if (next == u'!' || next == u'?' || (closing && !letter(first))) {
            // A declaration, a processing instruction or "</>": dropped up to its '>'.
            skipPast(QLatin1String(">"), i + 1);
            continue;
        }
        // A '<' before anything else is text: "3 < 5" keeps its '<'.
        if (!letter(first)) {
            text += c;
            ++i;
            continue;
        }
        qsizetype j = nameAt;
        while (j < n && !s.at(j).isSpace() && s.at(j) != u'/' && s.at(j) != u'>')
            ++j;
        const QString name = s.mid(nameAt, j - nameAt).toLower();
        // To the tag's '>', past quoted attribute values that may hold one.
        while (j < n && s.at(j) != u'>') {
            if (s.at(j) == u'=') {
                qsizetype k = j + 1;
                while (k < n && s.at(k).isSpace())
                    ++k;
                if (k < n && (s.at(k) == u'"' || s.at(k) == u'\'')) {
                    // A quote without its closing partner runs to the end of the input, which ends
                    // both the tag and the text.
                    const qsizetype close = s.indexOf(s.at(k), k + 1);
                    j = close < 0 ? n : close + 1;
                    continue;
                }
            }
            ++j;
        }
        i = j < n ? j + 1 : n;
        if (breaking.contains(name))
            text += u'\n';
        // Only an opening tag hides: the scan resumes at the matching "</name", then past its '>',
        // so "<script>x</script>y" leaves "y". Without a closing tag the rest of the input is
        // dropped.
        if (!closing && hidden.contains(name)) {
            const qsizetype end = s.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
            i = end < 0 ? n : end;
            skipPast(QLatin1String(">"), i);
        }
    }
    // Entities are decoded only now, after every tag is gone, so "&lt;b&gt;" ends as the text
    // "<b>" and is never read as a tag.
    QString out;
    qsizetype at = 0;
    for (auto it = entities.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(at, m.capturedStart() - at);
        out += entityText(m.captured(1));
        at = m.capturedEnd();
    }
    out += QStringView(text).mid(at);
    QStringList lines;
    // Each line has its whitespace collapsed; leading blank lines go and a run of blank lines
    // keeps one. Example: "<p>A</p><p>B</p>" gives the lines "", "A", "", "B", "", which end as
    // "A\n\nB".
    for (const QString& line : out.split(u'\n')) {
        const QString t = line.simplified();
        if (!t.isEmpty() || (!lines.isEmpty() && !lines.last().isEmpty()))
            lines << t;
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

QByteArray buildICalendarFeed(const CalendarDocument& document, const QDateTime& stamp)
{
    // An invalid stamp means now; the time is taken in UTC and copied field by field into a time
    // marked with libical's UTC zone.
    const QDateTime when = (stamp.isValid() ? stamp : QDateTime::currentDateTimeUtc()).toUTC();
    icaltimetype dtstamp = icaltime_null_time();
    dtstamp.year = when.date().year();
    dtstamp.month = when.date().month();
    dtstamp.day = when.date().day();
    dtstamp.hour = when.time().hour();
    dtstamp.minute = when.time().minute();
    dtstamp.second = when.time().second();
    dtstamp = icaltime_set_timezone(&dtstamp, icaltimezone_get_utc_timezone());

    icalcomponent* calendar = icalcomponent_new_vcalendar();
    icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Quillmoor Software//Quillmoor Datelark//EN"));
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));
    const QString label = document.attributeText(QStringLiteral("calendarlabel"));
    // The label goes out as X-WR-CALNAME only when it is not empty.
    if (!label.isEmpty()) {
        icalproperty* name = icalproperty_new_x(label.toUtf8().constData());
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        icalcomponent_add_property(calendar, name);
    }

    // Fresh for each feed and filled in the same order as icalendarUids, so the UIDs of both
    // agree.
    QHash<QByteArray, int> seen;
    for (const auto& e : document.eventList()) {
        const std::optional<ExportedEvent> x = exported(*e, seen);
        if (!x)
            continue;
        const QDate first = x->first;
        const QDate last = x->last;
        const QString& plain = x->plain;
        QString summary = plain.section(u'\n', 0, 0);
        if (summary.isEmpty())
            summary = QStringLiteral("(no title)");
        const QByteArray& uid = x->uid;

        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(dtstamp));
        addDate(event, true, first);
        // DTEND is the day after the last day: a range from 2024-03-01 to 2024-03-03 gets DTEND
        // 2024-03-04.
        if (last < lastDateTextDay()) {
            addDate(event, false, last.addDays(1));
        } else {
            // The end is exclusive and a date has four-digit years: an event on the last day
            // gives its length instead.
            icaldurationtype length = icaldurationtype_null_duration();
            length.days = uint(first.daysTo(last) + 1);
            icalcomponent_add_property(event, icalproperty_new_duration(length));
        }
        // Only single-day events with a known repeat word reach here; the rule repeats every
        // period for ever, with interval 1 and no COUNT or UNTIL.
        if (x->freq != ICAL_NO_RECURRENCE) {
            icalrecurrencetype rule;
            icalrecurrencetype_clear(&rule);
            rule.freq = x->freq;
            rule.interval = 1;
            icalcomponent_add_property(event, icalproperty_new_rrule(rule));
        }
        icalcomponent_add_property(event, icalproperty_new_summary(summary.toUtf8().constData()));
        // The lines after the summary; an import of the feed gives the same text back.
        const QString details = plain.section(u'\n', 1).trimmed();
        if (!details.isEmpty())
            icalcomponent_add_property(event, icalproperty_new_description(details.toUtf8().constData()));
        // A holiday set's name beside "Holiday": removing the set removes what an import brought back.
        if (x->holiday) {
            icalcomponent_add_property(event, icalproperty_new_categories("Holiday"));
            if (!e->category.isEmpty())
                icalcomponent_add_property(event, icalproperty_new_categories(e->category.toUtf8().constData()));
        }
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar, event);
    }
    // libical hands back a buffer the caller owns; it is copied into out before being freed.
    char* text = icalcomponent_as_ical_string_r(calendar);
    QByteArray out(text);
    icalmemory_free_buffer(text);
    out.replace("\r\n" + StandInStart + ':', "\r\nDTSTART;VALUE=DATE:");
    out.replace("\r\n" + StandInEnd + ':', "\r\nDTEND;VALUE=DATE:");
    icalcomponent_free(calendar);
    return out;
}

void writeICalendarFeed(const CalendarDocument& document, const QString& path)
{
    // No stamp is passed, so every event's DTSTAMP is the time of writing.
    CalendarDocument::writeUtf8File(path, QString::fromUtf8(buildICalendarFeed(document)));
}

} // namespace datelark
