// The iCalendar commands: import a feed into a calendar file, write a calendar's feed.
#include "cli/cli.h"
#include "document/calendardocument.h"
#include "document/calendarlock.h"
#include "document/icalendarexport.h"
#include "document/icalendarimport.h"
#include "util/clock.h"
#include "util/conversions.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace datelark::cli {

namespace {

// Also true for a second name (a hard or symbolic link) of one file.
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa {};
    struct stat sb {};
    // Both paths must stat successfully and share device and inode; if either stat fails the
    // answer is false.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QDate windowDate(const Args& a, const QString& option, const QDate& fallback)
{
    // A given option must parse as M/D/YYYY; an absent one keeps the window's default.
    return a.has(option) ? dateOption(option, a.value(option)) : fallback;
}

// Where times are shown: this computer's zone, as the window offers first, or the feed's own.
ICalendarZone zoneOption(const Args& a)
{
    const QString zone = a.value(QStringLiteral("--zone"));
    // An absent --zone and "computer" both choose the computer's zone; any value other than
    // "computer" or "feed" is a usage error.
    if (!a.has(QStringLiteral("--zone")) || zone == QLatin1String("computer"))
        return ICalendarZone::Computer;
    if (zone == QLatin1String("feed"))
        return ICalendarZone::Feed;
    throw UsageError(QStringLiteral("--zone is \"computer\" or \"feed\", not '%1'").arg(zone));
}

int runImport(const QStringList& arguments)
{
    const Args a =
        parseArgs(arguments, {QStringLiteral("--from"), QStringLiteral("--to"), QStringLiteral("--zone")}, {});
    if (a.positional.size() != 2)
        throw UsageError(QStringLiteral("import needs a calendar file and an iCalendar file"));
    const QString path = a.positional.at(0);
    // The window starts around today; --from and --to replace either end, and an end before the
    // start is refused before the file is locked.
    ICalendarImportWindow window = ICalendarImportWindow::around(Clock::today());
    window.from = windowDate(a, QStringLiteral("--from"), window.from);
    window.to = windowDate(a, QStringLiteral("--to"), window.to);
    if (window.to < window.from)
        throw UsageError(QStringLiteral("--to is before --from"));
    window.zone = zoneOption(a);

    // The lock object lives across the read of the calendar, the import and the save.
    const CalendarLock lock(path);
    auto document = openCalendar(path);
    ICalendarImport import = readICalendarImportFile(a.positional.at(1), *document, window);
    // The summary is copied before the events are moved out of the import.
    const ICalendarImportSummary summary = import.summary;
    // With nothing to add the calendar is not rewritten, but the summary is still printed and the
    // exit code is 0.
    if (!import.events.empty()) {
        document->addEvents(std::move(import.events));
        saveCalendar(*document, path);
    }
    for (const QString& line : summary.lines())
        out(line);
    return 0;
}

int runIcs(const QStringList& arguments)
{
    const Args a = parseArgs(arguments, {}, {QStringLiteral("--force")});
    if (a.positional.size() != 2)
        throw UsageError(QStringLiteral("ics needs a calendar file and the iCalendar file to write"));
    const QString output = a.positional.at(1);
    if (output.isEmpty())
        throw UsageError(QStringLiteral("the iCalendar file name is empty"));
    auto document = openCalendar(a.positional.at(0));
    const QFileInfo target(output);
    // A dangling link counts as existing here too, so replacing it also needs --force.
    if (target.exists() || target.isSymLink()) {
        // Writing the feed over the calendar file, under any of its names, is refused even with
        // --force.
        if (sameFile(output, a.positional.at(0))) {
            err(QStringLiteral("\"%1\" is the calendar itself; name another file for the iCalendar feed.").arg(output));
            return 1;
        }
        // An existing directory or other non-regular file is refused before --force is consulted.
        if (target.exists() && !target.isFile()) {
            err(QStringLiteral("\"%1\" is not a regular file; name a file for the iCalendar feed.").arg(output));
            return 1;
        }
        if (!a.has(QStringLiteral("--force"))) {
            err(QStringLiteral("\"%1\" already exists; use --force to replace it.").arg(output));
            return 1;
        }
    }
    writeICalendarFeed(*document, output);
    return 0;
}

} // namespace

QList<Command> icalCommands()
{
    return {
        {QStringLiteral("import"),
         QStringLiteral("import FILE FEED.ics [--from M/D/YYYY] [--to M/D/YYYY] [--zone computer|feed]"),
         QStringLiteral("add the events of an iCalendar file, then print what was added and skipped; times are "
                        "shown in this computer's zone, or with --zone feed in the feed's own"),
         runImport},
        {QStringLiteral("ics"), QStringLiteral("ics FILE FEED.ics [--force]"),
         QStringLiteral("write every event of the calendar as an iCalendar file"), runIcs},
    };
}

} // namespace datelark::cli
