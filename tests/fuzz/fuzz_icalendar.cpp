// The iCalendar feed reader: any bytes import or are refused with a DatelarkError, within the
// limits (no hang, no more days than the window and the limits allow). What an import adds
// saves and opens again, and the calendar's own feed then imports as nothing new.
#include "document/calendardocument.h"
#include "document/icalendarexport.h"
#include "document/icalendarimport.h"
#include "util/errors.h"

#include "fuzzsupport.h"

using namespace datelark;
using namespace datelark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static DocumentHost host;
    static const AppFolders folders = AppFolders::forApplicationFolder(scratchFolder() + QStringLiteral("app"));
    const QByteArray feed = input(data, size);
    // Wide enough for the occurrence limit to matter; the zone from the input's first byte.
    ICalendarImportWindow window{QDate(2020, 1, 1), QDate(2030, 12, 31)};
    window.zone = size > 0 && (data[0] & 1) ? ICalendarZone::Feed : ICalendarZone::Computer;

    CalendarDocument document(folders, &host);
    ICalendarImport import;
    try {
        import = readICalendarImport(feed, document, window, QStringLiteral("feed.ics"));
    } catch (const DatelarkError&) {
        return 0;
    }
    const ICalendarImportSummary& s = import.summary;
    if (int(import.events.size()) != s.added || s.added > MaxICalendarImportEvents)
        fail("the summary does not count what the import adds");
    // Invalid UTF-8 is refused, never turned into replacement characters.
    const bool inputHasReplacement = feed.contains("\xEF\xBF\xBD");
    QMap<QDate, int> perDay;
    for (const auto& e : import.events) {
        // A repeat kept as such may start before the window: its days reach into it.
        const QDate last = e->recurrent ? window.to : e->isRange ? e->endDate : e->startDate;
        if (!e->startDate.isValid() || last < window.from || e->startDate > window.to || last < e->startDate)
            fail("an imported event lies outside the window", e->dateText + u' ' + e->endDateText);
        if (!inputHasReplacement && e->text.contains(QChar::ReplacementCharacter))
            fail("an imported text holds a replacement character", e->text);
        ++perDay[e->startDate];
    }
    // The events come back from the calendar file.
    document.addEvents(std::move(import.events));
    QString saved;
    try {
        saved = document.toXml();
    } catch (const DatelarkError& e) {
        fail("a calendar with imported events cannot be saved", e.message());
    }
    CalendarDocument reopened(folders, &host);
    try {
        reopened.loadFromFile(writeInput(QStringLiteral("calendar.xml"), saved.toUtf8()));
    } catch (const DatelarkError& e) {
        fail("a calendar with imported events does not open again", e.message() + u'\n' + saved);
    }
    if (reopened.eventCount() != document.eventCount())
        fail("imported events were lost on saving", saved);
    // The calendar's own feed adds nothing to it.
    try {
        const ICalendarImport again =
            readICalendarImport(buildICalendarFeed(reopened), reopened, window, QStringLiteral("own.ics"));
        if (again.summary.added != 0)
            fail("the calendar's own feed added events to it", again.events.front()->text);
    } catch (const DatelarkError& e) {
        fail("the calendar's own feed is refused", e.message());
    }
    return 0;
}
