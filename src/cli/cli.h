#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace datelark {
class CalendarDocument;
}

namespace datelark::cli {

// What a command was given: its arguments after the command name.
struct Args {
    QStringList positional;
    QList<QPair<QString, QString>> options; // --name value, or --flag with an empty value

    bool has(const QString& name) const;
    QString value(const QString& name) const;
    QStringList values(const QString& name) const;
};

// Splits arguments; options named in valueOptions take the next argument as their value.
// Throws UsageError on an unknown option or a missing value.
Args parseArgs(const QStringList& arguments, const QStringList& valueOptions, const QStringList& flagOptions);

class UsageError : public std::exception {
public:
    explicit UsageError(QString message) : m_message(std::move(message)) {}
    QString message() const { return m_message; }
    const char* what() const noexcept override { return "usage"; }

private:
    QString m_message;
};

// The date of a date option: M/D/YYYY with a four-digit year. Throws UsageError naming the
// option otherwise.
QDate dateOption(const QString& option, const QString& text);

// Opens a calendar file as the program's Open does. Throws DatelarkError with the reader's
// message when the file cannot be read; a missing file is an error here too. Events the file
// cannot hold are left out and named on standard error.
std::unique_ptr<CalendarDocument> openCalendar(const QString& path);
// Writes the calendar file back atomically.
void saveCalendar(CalendarDocument& document, const QString& path);

void out(const QString& line);
void err(const QString& line);

struct Command {
    QString name;
    QString usage;
    QString summary;
    std::function<int(const QStringList&)> run;
};

// The commands of each part of the program, and all of them in the order the help lists them.
QList<Command> documentCommands();
QList<Command> holidayCommands();
QList<Command> publishCommands();
QList<Command> icalCommands();
QList<Command> themeCommands();
QList<Command> allCommands();

} // namespace datelark::cli
