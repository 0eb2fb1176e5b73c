// Commands of the other parts of the program (holidays, server profiles, upload) are listed here.
#include "cli.h"

namespace datelark::cli {

QList<Command> holidayCommands();

QList<Command> extraCommands()
{
    QList<Command> commands;
    commands += holidayCommands();
    return commands;
}

} // namespace datelark::cli
