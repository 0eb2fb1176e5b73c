// The calendar file writer: the project file and the player's data file are the same text.
#include "document/calendardocument.h"
#include "util/conversions.h"
#include "util/coretext.h"

#include <QHash>
#include <queue>

#include <map>
#include <set>

namespace datelark {

namespace {

const QLatin1String CRLF("\r\n");

QString withoutLineFeeds(const QString& text)
{
    if (!text.contains(u'\n'))
        return text;
    QString out = text;
    out.remove(u'\n');
    return out;
}

// The rule text of a repeating event for its start date.
void appendRuleText(QString& out, const QString& recurrence, const QDate& d)
{
    if (recurrence == QLatin1String("day") || recurrence == QLatin1String("week")) {
        out += QLatin1String(" day=\"");
        out += QString::number(recurrence == QLatin1String("day") ? d.dayOfYear() : d.dayOfWeek() % 7);
        out += QLatin1String("\" pattern=\"1\"");
    } else if (recurrence == QLatin1String("month") || recurrence == QLatin1String("year")) {
        out += QLatin1String(" monthday=\"");
        out += QString::number(d.day());
        if (recurrence == QLatin1String("year")) {
            out += QLatin1String("\" month=\"");
            out += QString::number(d.month());
        }
        out += QLatin1String("\" pattern=\"1\"");
    }
}

} // namespace

void CalendarDocument::appendEventElement(QString& out, const CalendarEvent& e, const QString& extra) const
{
    if (e.isRange) {
        out += QLatin1String("  <range from=\"");
        out += normalizeDateText(e.dateText);
        out += QLatin1String("\" to=\"");
        out += normalizeDateText(e.endDateText);
        out += QLatin1String("\" state=\"");
    } else if (!e.recurrent) {
        out += QLatin1String("  <day date=\"");
        out += normalizeDateText(e.dateText);
        out += QLatin1String("\" state=\"");
    } else {
        const QDate d = parseDateText(e.dateText);
        out += QLatin1String("  <recurrent date=\"");
        out += normalizeDateText(e.dateText);
        out += QLatin1String("\" type=\"");
        appendXmlAttributeEscaped(out, e.recurrence);
        out += QLatin1String("\"");
        appendRuleText(out, e.recurrence, d);
        out += QLatin1String(" state=\"");
    }
    appendXmlAttributeEscaped(out, e.state);
    out += QLatin1String("\" catagory=\"");
    appendXmlAttributeEscaped(out, e.category);
    out += QLatin1String("\">");
    appendXmlEscaped(out, e.text, true); // line feeds of the text are dropped
    appendXmlEscaped(out, extra);
    out += e.isRange     ? QLatin1String("</range>")
           : e.recurrent ? QLatin1String("</recurrent>")
                         : QLatin1String("</day>");
    out += CRLF;
}

QString CalendarDocument::toXml() const
{
    const size_t n = m_events.size();
    // Every date text must read as a date; the day numbers used below are the events' own.
    for (const auto& e : m_events) {
        e->written = false;
        parseDateText(e->dateText);
        // A five-digit year would make the file unreadable.
        if (e->isRange && e->endDate > lastDateTextDay())
            throw ConversionError(
                datelark::CoreText::tr("The event of %1 ends after %2, the last day a calendar can hold.")
                    .arg(e->dateText, formatDateText(lastDateTextDay())));
    }

    // The file is built in one text; the estimate saves most reallocations of a large file.
    qsizetype estimate = 8000;
    for (const auto& e : m_events) {
        estimate += 120 + e->text.size() + e->text.size() / 4;
        // A range's text also stands in the elements of the days it covers.
        if (e->isRange)
            estimate += (e->text.size() + 10) * 3 * qBound(qint64(1), e->startDate.daysTo(e->endDate) + 1, qint64(31));
    }
    QString out;
    out.reserve(estimate);
    out += QLatin1String("<?xml version=\"1.0\"?>") + CRLF;
    out += CRLF;
    out += QLatin1String("<events init=\"0\" rinit=\"1/1/2000\" from=\"1/1/2000\">") + CRLF;
    QString& events = out;
    events += QLatin1String("<day date=\"0\" state=\"special\" catagory=\"\"></day>") + CRLF;

    // Ranges first, in list order.
    std::vector<size_t> ranges;
    for (size_t i = 0; i < n; ++i) {
        if (m_events[i]->isRange) {
            ranges.push_back(i);
            appendEventElement(events, *m_events[i], QString());
        }
    }

    // Same-day one-day events chained in list order, for the grouping of one-day events below.
    constexpr size_t none = size_t(-1);
    std::vector<size_t> nextSameDay(n, none);
    {
        std::vector<std::pair<qint64, size_t>> oneDay;
        oneDay.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            const CalendarEvent& e = *m_events[i];
            if (!e.recurrent && !e.isRange)
                oneDay.emplace_back(e.startDate.toJulianDay(), i);
        }
        std::sort(oneDay.begin(), oneDay.end());
        for (size_t k = 1; k < oneDay.size(); ++k) {
            if (oneDay[k].first == oneDay[k - 1].first)
                nextSameDay[oneDay[k - 1].second] = oneDay[k].second;
        }
    }

    // The range texts that fall on each day an element is written for, found in
    // one sweep over the days in order instead of one scan of the ranges per event.
    QHash<QDate, QString> rangeTextByDate;
    if (!ranges.empty()) {
        std::set<QDate> days;
        for (const auto& e : m_events) {
            if (!e->isRange)
                days.insert(e->startDate);
        }
        std::vector<size_t> byStart = ranges;
        std::stable_sort(byStart.begin(), byStart.end(),
                         [&](size_t a, size_t b) { return m_events[a]->startDate < m_events[b]->startDate; });
        std::set<size_t> active; // list positions, so texts join in list order
        using Ending = std::pair<QDate, size_t>;
        std::priority_queue<Ending, std::vector<Ending>, std::greater<Ending>> endings;
        size_t next = 0;
        for (const QDate& day : days) {
            while (next < byStart.size() && m_events[byStart[next]]->startDate <= day) {
                const size_t r = byStart[next++];
                active.insert(r);
                endings.emplace(m_events[r]->endDate, r);
            }
            while (!endings.empty() && endings.top().first < day) {
                active.erase(endings.top().second);
                endings.pop();
            }
            if (active.empty())
                continue;
            QString text;
            for (size_t r : active) {
                const CalendarEvent& range = *m_events[r];
                if (!range.text.isEmpty())
                    text += QLatin1String("<Br><Br>") + withoutLineFeeds(range.text);
            }
            if (!text.isEmpty())
                rangeTextByDate.insert(day, text);
        }
    }

    // Then the other events, grouping one-day events of a day into the first of them (the
    // first one not yet written heads its chain).
    QString extra;
    for (size_t i = 0; i < n; ++i) {
        const CalendarEvent& e = *m_events[i];
        if (e.written || e.isRange)
            continue;
        extra.clear();
        if (!e.recurrent) {
            for (size_t f = nextSameDay[i]; f != none; f = nextSameDay[f]) {
                const CalendarEvent& same = *m_events[f];
                if (!same.text.isEmpty()) {
                    extra += QLatin1String("<bR><bR>");
                    extra += withoutLineFeeds(same.text);
                }
                same.written = true;
            }
        }
        if (!rangeTextByDate.isEmpty()) {
            const auto rangeText = rangeTextByDate.constFind(e.startDate);
            if (rangeText != rangeTextByDate.constEnd())
                extra += *rangeText;
        }
        appendEventElement(events, e, extra);
        e.written = true;
    }

    // The viewer size follows the preset, not the actual size.
    int viewerW = 190, viewerH = 210;
    if (m_sizePreset == 1) {
        viewerW = 360;
        viewerH = 400;
    } else if (m_sizePreset == 2) {
        viewerW = 300;
        viewerH = 330;
    }

    // 6.
    out += CRLF;
    out += QLatin1String("<quillmoorcalendar version=\"4.0\">") + CRLF;
    out += CRLF;
    out += QLatin1String("  <calendar") + CRLF;
    out += QLatin1String("   x=\"0\"") + CRLF;
    out += QLatin1String("   y=\"0\"") + CRLF;
    out += QLatin1String("   w=\"") + QString::number(width()) + QLatin1String("\"") + CRLF;
    out += QLatin1String("   h=\"") + QString::number(height()) + QLatin1String("\"") + CRLF;
    for (const CalendarAttribute& a : calendarAttributes()) {
        QString value = attributeText(a.name);
        if (a.omittedValue && value == *a.omittedValue)
            continue;
        if (a.kind == AttrKind::Text)
            value = xmlAttributeEscape(value);
        out += QLatin1String("   ") + a.name + QLatin1String("=\"") + value + QLatin1String("\"") + CRLF;
    }
    out += QLatin1String("  >") + CRLF;
    out += QLatin1String("<dateviewer ") + CRLF;
    out += QLatin1String("x=\"5\"") + CRLF;
    out += QLatin1String("y=\"5\"") + CRLF;
    out += QLatin1String("w=\"") + QString::number(viewerW) + QLatin1String("\"") + CRLF;
    out += QLatin1String("h=\"") + QString::number(viewerH) + QLatin1String("\"") + CRLF;
    for (const char* line :
         {"bkdomask=\"t\"", "bkdobk=\"t\"", "bkdogradient=\"t\"", "bkfillclr=\"0x808080\"", "bkfillalpha=\"100\"",
          "bkgradclr=\"0xc0c0c0\"", "bkgradalpha=\"100\"", "bkgradangle=\"50\"", "bkdoimg=\"f\"", "bkimg=\"\" ",
          "bkdobdr=\"t\"", "bkbdrsolid=\"t\"", "bkbdrcolor=\"0x808080\"", "></dateviewer>"})
        out += QLatin1String(line) + CRLF;
    out += CRLF;
    out += QLatin1String("  </calendar>") + CRLF;
    out += QLatin1String("</quillmoorcalendar></events>");
    return out;
}

} // namespace datelark
