// The calendar file writer: the project file and the player's data file are the same text.
#include "flashDoc.h"

#include <QHash>

#include <map>
#include <queue>
#include <set>

namespace datelark {

namespace {

const QLatin1String CRLF("\r\n");

// Drops line feeds only; carriage returns stay. Text without a line feed is returned without a
// copy.
QString withoutLineFeeds(const QString& text)
{
    if (!text.contains(u'\n'))
        return text;
    QString out = text;
    out.remove(u'\n');
    return out;
}

// The rule text of a repeating event for its start date.
QString ruleText(const QString& recurType, const QDate& d)
{
    // The day type writes the day of the year and the month type the day of the month. The week
    // type uses dayOfWeek % 7, so Sunday (7) becomes 0 and Monday stays 1. The year type writes
    // the day and the month number. Any other type gives no rule text.
    if (recurType == QLatin1String("day"))
        return QStringLiteral(" day=\"%1\" pattern=\"1\"").arg(d.dayOfYear());
    if (recurType == QLatin1String("week"))
        return QStringLiteral(" day=\"%1\" pattern=\"1\"").arg(d.dayOfWeek() % 7);
    if (recurType == QLatin1String("month"))
        return QStringLiteral(" monthday=\"%1\" pattern=\"1\"").arg(d.day());
    if (recurType == QLatin1String("year"))
        return QStringLiteral(" monthday=\"%1\" month=\"%2\" pattern=\"1\"").arg(d.day()).arg(d.month());
    return QString();
}

} // namespace

// Writes one event as a range, day or recurrent element. The extra text follows the event's own
// text, with line feeds removed, and the whole content goes through xmlEscape together.
QString FflashMovie::eventElement(const TeventData& e, const QString& extra) const
{
    const QString content = xmlEscape(withoutLineFeeds(e.text) + extra);
    const QString state = xmlEscape(e.state);
    const QString catagory = xmlEscape(e.catagory);
    if (e.isRange) {
        return QLatin1String("  <range from=\"") + normalizeDateText(e.dateText) + QLatin1String("\" to=\"") +
               normalizeDateText(e.endDateText) + QLatin1String("\" state=\"") + state +
               QLatin1String("\" catagory=\"") + catagory + QLatin1String("\">") + content +
               QLatin1String("</range>") + CRLF;
    }
    if (!e.recurrent) {
        return QLatin1String("  <day date=\"") + normalizeDateText(e.dateText) + QLatin1String("\" state=\"") + state +
               QLatin1String("\" catagory=\"") + catagory + QLatin1String("\">") + content + QLatin1String("</day>") +
               CRLF;
    }
    // The rule comes from the parsed start date, while the date attribute carries the normalised
    // text.
    const QDate d = parseDateText(e.dateText);
    return QLatin1String("  <recurrent date=\"") + normalizeDateText(e.dateText) + QLatin1String("\" type=\"") +
           xmlEscape(e.recurType) + QLatin1String("\"") + ruleText(e.recurType, d) + QLatin1String(" state=\"") +
           state + QLatin1String("\" catagory=\"") + catagory + QLatin1String("\">") + content +
           QLatin1String("</recurrent>") + CRLF;
}

QString FflashMovie::toXml() const
{
    const size_t n = m_events.size();
    // 1. Every date text must read as a date; the day numbers used below are the events' own.
    for (const auto& e : m_events) {
        e->written = false;
        parseDateText(e->dateText);
    }

    QString events;
    // Room for about 96 characters per event, plus the fixed first element.
    events.reserve(int(n) * 96 + 128);
    // Every file starts its event list with this same day-0 element, even when there are no
    // events.
    events += QLatin1String("<day date=\"0\" state=\"special\" catagory=\"\"></day>") + CRLF;

    // 3. Ranges first, in list order.
    std::vector<size_t> ranges;
    for (size_t i = 0; i < n; ++i) {
        if (m_events[i]->isRange) {
            ranges.push_back(i);
            events += eventElement(*m_events[i], QString());
        }
    }

    // Same-day one-day events, in list order, for the grouping of step 4.2.
    QHash<QDate, std::vector<size_t>> oneDayByDate;
    // Indices are added in ascending list order for each start date, which the cursor walk in step
    // 4 relies on.
    for (size_t i = 0; i < n; ++i) {
        const TeventData& e = *m_events[i];
        if (!e.recurrent && !e.isRange)
            oneDayByDate[e.startDate].push_back(i);
    }

    // The range texts that fall on each day an element is written for (step 4.3), found in
    // one sweep over the days in order instead of one scan of the ranges per event.
    QHash<QDate, QString> rangeTextByDate;
    // Maps each start date of a non-range event to the joined texts of every range covering it,
    // where start <= day <= end. Suppose range A at list 0 covers days 3 to 5 and range B at list
    // 1 covers day 4. Day 4 then gets "<Br><Br>A<Br><Br>B" and day 5 gets "<Br><Br>A".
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
            // Ranges join as the sweep reaches their start. The queue, ordered by earliest end,
            // then drops each range that ended before this day, so a range ending before its start
            // never counts.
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
                const TeventData& range = *m_events[r];
                if (!range.text.isEmpty())
                    text += QLatin1String("<Br><Br>") + withoutLineFeeds(range.text);
            }
            // Days whose covering ranges all have empty text get no entry.
            if (!text.isEmpty())
                rangeTextByDate.insert(day, text);
        }
    }

    // 4. The other events, grouping one-day events of a day into the first of them.
    QHash<QDate, size_t> groupCursor;
    // Each non-range event not yet absorbed into an earlier one gets its own element, in list
    // order.
    for (size_t i = 0; i < n; ++i) {
        const TeventData& e = *m_events[i];
        if (e.written || e.isRange)
            continue;
        QString extra;
        if (!e.recurrent) {
            const std::vector<size_t>& sameDay = oneDayByDate[e.startDate];
            // Events of the day before this one were written already; the ones after it join it.
            size_t& cursor = groupCursor[e.startDate];
            // Entries at or before i are this event or were handled earlier. Every later same-day
            // event is appended and marked written, so the loop skips it. For example, one-day
            // events at list 2, 5 and 7 on one date give a single element for 2 holding the texts
            // of 5 and 7. An empty text adds nothing but is still absorbed.
            while (cursor < sameDay.size() && sameDay[cursor] <= i)
                ++cursor;
            for (; cursor < sameDay.size(); ++cursor) {
                const TeventData& f = *m_events[sameDay[cursor]];
                if (!f.text.isEmpty())
                    extra += QLatin1String("<bR><bR>") + withoutLineFeeds(f.text);
                // written is set through const references here and below, so it has to be a
                // mutable member.
                f.written = true;
            }
        }
        // Covering range texts follow the grouped texts. Recurrent events get them too, looked up
        // by their start date only.
        const auto rangeText = rangeTextByDate.constFind(e.startDate);
        if (rangeText != rangeTextByDate.constEnd())
            extra += *rangeText;
        events += eventElement(e, extra);
        e.written = true;
    }

    // 5. The viewer size follows the preset, not the actual size.
    int viewerW = 190, viewerH = 210;
    // Preset 1 gives 360 by 400, preset 2 gives 300 by 330, and any other value keeps the 190 by
    // 210 default.
    if (m_sizePreset == 1) {
        viewerW = 360;
        viewerH = 400;
    } else if (m_sizePreset == 2) {
        viewerW = 300;
        viewerH = 330;
    }

    // 6.
    QString out;
    out.reserve(events.size() + 6000);
    out += QLatin1String("<?xml version=\"1.0\"?>") + CRLF;
    out += CRLF;
    // The events element wraps the whole file, so the calendar element closes inside it at the
    // end.
    out += QLatin1String("<events init=\"0\" rinit=\"1/1/2000\" from=\"1/1/2000\">") + CRLF;
    out += events;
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
        // Only Text attributes are escaped; other kinds are written as attributeText returns them.
        if (a.kind == AttrKind::Text)
            value = xmlEscape(value);
        out += QLatin1String("   ") + a.name + QLatin1String("=\"") + value + QLatin1String("\"") + CRLF;
    }
    out += QLatin1String("  >") + CRLF;
    out += QLatin1String("<dateviewer ") + CRLF;
    out += QLatin1String("x=\"5\"") + CRLF;
    out += QLatin1String("y=\"5\"") + CRLF;
    out += QLatin1String("w=\"") + QString::number(viewerW) + QLatin1String("\"") + CRLF;
    out += QLatin1String("h=\"") + QString::number(viewerH) + QLatin1String("\"") + CRLF;
    // The date viewer's look is fixed here and follows no document setting.
    for (const char* line : {"bkdomask=\"t\"", "bkdobk=\"t\"", "bkdogradient=\"t\"", "bkfillclr=\"0x808080\"",
                             "bkfillalpha=\"100\"", "bkgradclr=\"0xc0c0c0\"", "bkgradalpha=\"100\"",
                             "bkgradangle=\"50\"", "bkdoimg=\"f\"", "bkimg=\"\" ", "bkdobdr=\"t\"",
                             "bkbdrsolid=\"t\"", "bkbdrcolor=\"0x808080\"", "></dateviewer>"})
        out += QLatin1String(line) + CRLF;
    out += CRLF;
    // Hidden components are left out. Visible ones follow in list order, each adding its own toXml
    // text.
    for (const FflashComponentBaseClass* child : m_childComponents) {
        if (child->visible())
            out += child->toXml();
    }
    out += QLatin1String("  </calendar>") + CRLF;
    out += QLatin1String("</quillmoorcalendar></events>");
    return out;
}

} // namespace datelark
