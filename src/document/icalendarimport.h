#pragma once

#include "calendarevent.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

namespace datelark {

class CalendarDocument;

// What an import of an iCalendar feed would do, counted before anything is applied.
struct ICalendarImportSummary {
    int added = 0;               // calendar events the import adds, of every kind
    int repeatsKept = 0;         // of those, rules the calendar repeats itself
    int occurrencesExpanded = 0; // of those, single days unrolled from other rules
    int duplicates = 0;          // already in the calendar (same date and text)
    int unsupported = 0;
    QMap<QString, int> unsupportedReasons; // reason -> count

    // One line per count, as the import window and the command line show it.
    QStringList lines() const;
};

// Days outside the window are not unrolled from rules, and single events outside it are left out.
struct ICalendarImportWindow {
    QDate from;
    QDate to;
    // One year back to two years ahead of the given day.
    static ICalendarImportWindow around(const QDate& today);
};

// The events an iCalendar feed becomes, not yet in the document: apply them with one call to
// CalendarDocument::addEvents.
struct ICalendarImport {
    std::vector<std::unique_ptr<CalendarEvent>> events;
    ICalendarImportSummary summary;
};

// Reads a feed against the document's events. Throws DatelarkError, naming the file, when the
// text is not an iCalendar calendar; the document is never touched.
ICalendarImport readICalendarImport(const QByteArray& feed, const CalendarDocument& document,
                                    const ICalendarImportWindow& window, const QString& fileName);
ICalendarImport readICalendarImportFile(const QString& path, const CalendarDocument& document,
                                        const ICalendarImportWindow& window);

} // namespace datelark
