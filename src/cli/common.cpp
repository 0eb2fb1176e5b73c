/*
 * Shared plumbing for every command. parseArgs splits the words after the command name into
 * positional arguments and named options, and Args looks options up by name. openCalendar loads a
 * file through a CliHost that collects what the reader would show, turning any reader message into
 * one DatelarkError and printing skipped events on standard error. saveCalendar writes the
 * document's XML back, and out and err write UTF-8 lines to standard output and standard error.
 */
#include "cli/cli.h"
#include "document/calendardocument.h"
#include "util/conversions.h"
#include "util/paths.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace datelark::cli {

namespace {

// Collects what the reader says instead of showing a box.
class CliHost : public DocumentHost {
public:
    // Any message, not only an error, is kept here, and openCalendar treats a non-empty list as a
    // failed open.
    void showMessage(const QString& text) override { messages << text; }
    void reportError(const QString& text) override { messages << text; }
    void reportSkippedEvents(const QString& text) override { skipped << text; }
    // The same choice as the program's File menu, from the user's settings.
    bool publishesFeed() const override
    {
        // Only the stored text "1" turns publishing on; a missing or other value reads as off.
        return SettingsStore().readString(SettingsStore::path(keys::MainWindow), keys::PublishICalendarFeed) ==
               QLatin1String("1");
    }
    QStringList messages;
    QStringList skipped;
};

} // namespace

bool Args::has(const QString& name) const
{
    for (const auto& o : options) {
        if (o.first == name)
            return true;
    }
    return false;
}

QString Args::value(const QString& name) const
{
    QString v;
    // When an option is given more than once, the last value wins: "--date 1/1/2024 --date
    // 2/1/2024" gives "2/1/2024". An absent option and a flag both give an empty string, so use
    // has() to tell them apart.
    for (const auto& o : options) {
        if (o.first == name)
            v = o.second;
    }
    return v;
}

QStringList Args::values(const QString& name) const
{
    QStringList v;
    for (const auto& o : options) {
        if (o.first == name)
            v << o.second;
    }
    return v;
}

Args parseArgs(const QStringList& arguments, const QStringList& valueOptions, const QStringList& flagOptions)
{
    Args a;
    bool onlyPositional = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // After a bare "--" every later argument is positional, even one that starts with "--".
        if (!onlyPositional && arg == QLatin1String("--")) {
            onlyPositional = true;
        } else if (!onlyPositional && arg.startsWith(QLatin1String("--"))) {
            QString name = arg;
            QString inlineValue;
            const qsizetype eq = arg.indexOf(u'=');
            // An "=" splits an inline value off: "--date=3/1/2024" gives the name "--date" and the
            // value "3/1/2024", which may be empty.
            const bool hasInline = eq > 0;
            if (hasInline) {
                name = arg.left(eq);
                inlineValue = arg.mid(eq + 1);
            }
            if (valueOptions.contains(name)) {
                if (hasInline) {
                    a.options.append({name, inlineValue});
                } else {
                    // A value option at the very end has nothing to take; otherwise the next
                    // argument is consumed even if it begins with "--".
                    if (i + 1 >= arguments.size())
                        throw UsageError(QStringLiteral("%1 needs a value").arg(name));
                    a.options.append({name, arguments.at(++i)});
                }
            } else if (flagOptions.contains(name) && !hasInline) {
                a.options.append({name, QString()});
            } else {
                throw UsageError(QStringLiteral("unknown option %1").arg(arg));
            }
        } else {
            a.positional << arg;
        }
    }
    return a;
}

QDate dateOption(const QString& option, const QString& text)
{
    // Years of one or two digits would be read as years of this century.
    QDate date;
    // section(u'/', 2) is everything after the second slash: "3/14/2025" gives "2025" and goes on
    // to parsing, while "3/14/25" gives "25" and is refused first.
    if (text.trimmed().section(u'/', 2).size() != 4 || !tryParseDateText(text, &date))
        throw UsageError(
            QStringLiteral("%1 '%2' is not a date in the form M/D/YYYY (a four-digit year)").arg(option, text));
    return date;
}

std::unique_ptr<CalendarDocument> openCalendar(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw DatelarkError(QStringLiteral("No calendar file at \"%1\".").arg(path));
    // One host serves every call, so its lists are cleared here and messages from an earlier open
    // cannot leak into this one.
    static CliHost host;
    host.messages.clear();
    host.skipped.clear();
    const AppFolders folders = AppFolders::forApplicationFolder(applicationFolder());
    auto document = std::make_unique<CalendarDocument>(folders, &host);
    document->setModified(false);
    try {
        document->loadFromFile(path);
    } catch (const DatelarkError& e) {
        QStringList lines = host.messages;
        lines << e.message();
        throw DatelarkError(lines.join(u'\n'));
    }
    // A load that returns normally but reported messages still fails the command.
    if (!host.messages.isEmpty())
        throw DatelarkError(host.messages.join(u'\n'));
    for (const QString& line : host.skipped)
        err(line);
    return document;
}

void saveCalendar(CalendarDocument& document, const QString& path)
{
    CalendarDocument::writeUtf8File(path, document.toXml());
}

void out(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void err(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

} // namespace datelark::cli
