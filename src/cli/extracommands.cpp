// Commands of the other parts of the program (holidays, server profiles, upload) are listed here.
#include "cli.h"

namespace datelark::cli {

QList<Command> holidayCommands();
QList<Command> publishCommands();
QList<Command> icalCommands();
QList<Command> themeCommands();

QList<Command> extraCommands()
{
    QList<Command> commands;
    commands += holidayCommands();
    commands += publishCommands();
    commands += icalCommands();
    commands += themeCommands();
    return commands;
}

} // namespace datelark::cli
