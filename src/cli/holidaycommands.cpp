// The holidays command: the holidays dialog's sets, added to or removed from a calendar file.
#include "cli/cli.h"
#include "document/calendardocument.h"
#include "document/calendarlock.h"
#include "document/holidaylist.h"
#include "util/clock.h"
#include "util/paths.h"

#include <optional>

namespace datelark::cli {

namespace {

QString holidayListPath()
{
    return withTrailingSlash(applicationFolder()) + QStringLiteral("holidays.xml");
}

int runHolidays(const QStringList& arguments)
{
    const Args a =
        parseArgs(arguments, {QStringLiteral("--add"), QStringLiteral("--remove")}, {QStringLiteral("--list")});
    if (a.positional.size() != 1)
        throw UsageError(QStringLiteral("wrong number of arguments"));
    // Each action option counts as one, so giving none of them, or two, is a usage error.
    const int actions = int(a.has(QStringLiteral("--add"))) + int(a.has(QStringLiteral("--remove"))) +
                        int(a.has(QStringLiteral("--list")));
    if (actions != 1)
        throw UsageError(QStringLiteral("give exactly one of --add, --remove and --list"));
    const QString path = a.positional.first();

    HolidayList holidays;
    holidays.load(holidayListPath());
    // Only --add and --remove change the calendar, so only they take a lock; --list reads without
    // one.
    std::optional<CalendarLock> lock;
    if (!a.has(QStringLiteral("--list")))
        lock.emplace(path);
    auto document = openCalendar(path);

    if (a.has(QStringLiteral("--list"))) {
        // One line per category, ticked as the dialog ticks it after Open.
        for (int i = 0; i < holidays.count(); ++i) {
            // Each set is ticked "[x]" when isPresentIn finds it in the calendar, followed by its
            // name and holiday count, as in "[x] NAME (12)".
            out(QStringLiteral("[%1] %2 (%3)")
                    .arg(holidays.isPresentIn(i, *document) ? QStringLiteral("x") : QStringLiteral(" "))
                    .arg(holidays.name(i))
                    .arg(holidays.holidayCount(i)));
        }
        return 0;
    }

    const bool adding = a.has(QStringLiteral("--add"));
    const QString name = a.value(adding ? QStringLiteral("--add") : QStringLiteral("--remove"));
    // One name can match several sets of the list, and every matching index is added or removed.
    const QList<int> indexes = holidays.indexesOf(name);
    if (indexes.isEmpty()) {
        err(QStringLiteral("There is no holiday set named \"%1\" in \"%2\".").arg(name, holidayListPath()));
        return 1;
    }

    if (adding) {
        // The dialog shows a set that is already in the calendar ticked: it cannot be added twice.
        if (document->hasEventOfCategory(name)) {
            out(QStringLiteral("\"%1\" is already in the calendar.").arg(name));
            return 0;
        }
        // The holidays are laid out for the current year as the clock gives it.
        const int year = Clock::today().year();
        int added = 0;
        for (int index : indexes)
            added += holidays.addCategory(index, *document, year); // throws before anything is saved
        saveCalendar(*document, path);
        out(QStringLiteral("Added %1 holidays of \"%2\".").arg(added).arg(name));
        return 0;
    }

    int removed = 0;
    for (int index : indexes)
        removed += qMax(0, holidays.removeCategory(index, *document));
    // The file is written only when something was removed, but the message is printed even for
    // zero.
    if (removed > 0)
        saveCalendar(*document, path);
    out(QStringLiteral("Removed %1 holidays of \"%2\".").arg(removed).arg(name));
    return 0;
}

} // namespace

QList<Command> holidayCommands()
{
    return {
        {QStringLiteral("holidays"), QStringLiteral("holidays FILE --add NAME | --remove NAME | --list"),
         QStringLiteral("add or remove a holiday set of holidays.xml, or list the sets"), runHolidays},
    };
}

} // namespace datelark::cli
