#pragma once

#include "document/calendarevent.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace datelark {

class CalendarDocument;

// Where a feed's times are shown: the day and time an event gets in the calendar.
enum class ICalendarZone { Computer, Feed };

// What an import of an iCalendar feed would do, counted before anything is applied.
struct ICalendarImportSummary {
    int added = 0;               // calendar events the import adds, of every kind
    int repeatsKept = 0;         // of those, rules the calendar repeats itself
    int occurrencesExpanded = 0; // of those, single days unrolled from other rules
    int duplicates = 0;          // already in the calendar (same UID, or same day and text)
    int unsupported = 0;
    QMap<QString, int> unsupportedReasons; // reason -> count
    int cancelled = 0;
    int todos = 0;
    QStringList cutShort;                         // one line per event whose days were cut short
    ICalendarZone zone = ICalendarZone::Computer; // the zone the times are shown in
    QString computerZone;                         // its name, and the other's
    QString feedZone;

    // One line per count, as the import window and the command line show it.
    QStringList lines() const;
    // "Europe/Berlin (the feed's zone)"
    QString zoneText(ICalendarZone which) const;
};

// Days outside the window are not unrolled from rules, and single events outside it are left out.
struct ICalendarImportWindow {
    QDate from;
    QDate to;
    ICalendarZone zone = ICalendarZone::Computer;
    // One year back to two years ahead of the given day.
    static ICalendarImportWindow around(const QDate& today);
};

// The events an iCalendar feed becomes, not yet in the document: apply them with one call to
// CalendarDocument::addEvents.
struct ICalendarImport {
    std::vector<std::unique_ptr<CalendarEvent>> events;
    ICalendarImportSummary summary;
};

// What one import reads at most: beyond these a feed is refused, and a rule keeps its first days.
inline constexpr qint64 MaxICalendarFeedBytes = 16 * 1024 * 1024;
inline constexpr int MaxICalendarFeedLines = 200000;
inline constexpr int MaxICalendarOccurrences = 1000;
inline constexpr int MaxICalendarImportEvents = 50000;

// Reads a feed against the document's events. Throws DatelarkError, naming the file, when the
// text is not an iCalendar calendar; the document is never touched.
ICalendarImport readICalendarImport(const QByteArray& feed, const CalendarDocument& document,
                                    const ICalendarImportWindow& window, const QString& fileName);
// The bytes of a feed file, refused before reading when larger than one import takes.
QByteArray readICalendarFeedFile(const QString& path);
ICalendarImport readICalendarImportFile(const QString& path, const CalendarDocument& document,
                                        const ICalendarImportWindow& window);

} // namespace datelark
