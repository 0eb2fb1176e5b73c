// The theme command: one of the ready-made looks onto a calendar, or the list of them.
#include "cli/cli.h"
#include "document/calendardocument.h"
#include "document/calendartheme.h"

namespace datelark::cli {

namespace {

// Joins every theme name with ", " for the error that lists the valid choices, e.g. "a, b, c".
QString themeNames()
{
    QStringList names;
    for (const CalendarTheme& theme : calendarThemes())
        names << theme.name;
    return names.join(QStringLiteral(", "));
}

int runTheme(const QStringList& arguments)
{
    const Args a = parseArgs(arguments, {}, {QStringLiteral("--list")});
    if (a.has(QStringLiteral("--list"))) {
        // With --list, any positional argument is a usage error. The list prints one name, a tab
        // and the caption per line, and returns 0 without opening any file.
        if (!a.positional.isEmpty())
            throw UsageError(QStringLiteral("--list takes no file or name"));
        for (const CalendarTheme& theme : calendarThemes())
            out(theme.name + u'\t' + theme.caption);
        return 0;
    }
    // Positionals must be exactly the file and then the theme name. The name is checked before the
    // calendar is opened, so an unknown name fails without reading the file.
    if (a.positional.size() != 2)
        throw UsageError(QStringLiteral("theme needs a file and a theme name"));
    const QString& path = a.positional.at(0);
    const CalendarTheme* theme = findTheme(a.positional.at(1));
    if (!theme)
        throw DatelarkError(
            QStringLiteral("There is no theme \"%1\"; the themes are %2.").arg(a.positional.at(1), themeNames()));
    // The themed calendar is saved back to the same path it was read from.
    auto document = openCalendar(path);
    applyTheme(*document, *theme);
    saveCalendar(*document, path);
    return 0;
}

} // namespace

QList<Command> themeCommands()
{
    return {{QStringLiteral("theme"), QStringLiteral("theme FILE NAME | theme --list"),
             QStringLiteral("set every colour, font and border of a ready-made theme"), runTheme}};
}

} // namespace datelark::cli
