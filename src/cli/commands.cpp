// Every command of datelark-cli, in the order the help lists them.
#include "cli/cli.h"

namespace datelark::cli {

QList<Command> allCommands()
{
    QList<Command> commands = documentCommands();
    commands += holidayCommands();
    commands += publishCommands();
    commands += icalCommands();
    commands += themeCommands();
    return commands;
}

} // namespace datelark::cli
