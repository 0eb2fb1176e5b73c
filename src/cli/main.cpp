/*
 * Entry point: it names the application, collects every command, and runs the one named by the
 * first argument with the remaining arguments. Help goes to standard output and errors to standard
 * error, with exit code 2 for usage mistakes and unknown commands and 1 for failures reported as
 * exceptions.
 */
#include "cli/cli.h"
#include "util/errors.h"

#include <QCoreApplication>

#include <csignal>

using namespace datelark;
using namespace datelark::cli;

namespace {

void printHelp(const QList<Command>& commands)
{
    out(QStringLiteral("datelark-cli - check and script Quillmoor Datelark calendars without a display"));
    out(QString());
    out(QStringLiteral("Usage:"));
    for (const Command& c : commands)
        out(QStringLiteral("  datelark-cli ") + c.usage);
    out(QString());
    for (const Command& c : commands)
        out(QStringLiteral("  %1  %2").arg(c.name, -10).arg(c.summary));
}

} // namespace

int main(int argc, char** argv)
{
    // A file grown past the user's size limit fails its write (and the command) instead of ending it.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillmoor Datelark"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor Software"));
    const QList<Command> commands = allCommands();

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") ||
        args.first() == QLatin1String("help")) {
        printHelp(commands);
        // Help asked for explicitly exits with 0; with no arguments at all it is printed as a
        // usage error, exiting with 2.
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const Command& c : commands) {
        if (c.name != name)
            continue;
        try {
            return c.run(args);
        } catch (const UsageError& e) {
            err(QStringLiteral("datelark-cli %1: %2").arg(name, e.message()));
            err(QStringLiteral("usage: datelark-cli ") + c.usage);
            return 2;
        } catch (const DatelarkError& e) {
            err(e.message());
            return 1;
        } catch (const std::exception& e) {
            err(QString::fromLocal8Bit(e.what()));
            return 1;
        }
    }
    err(QStringLiteral("datelark-cli: unknown command \"%1\"; see datelark-cli --help").arg(name));
    return 2;
}
