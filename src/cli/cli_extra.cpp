// Commands of the other parts of the program (holidays, server profiles, upload) are listed here.
#include "cli.h"

namespace datelark::cli {

QList<Command> extraCommands()
{
    return {};
}

} // namespace datelark::cli
