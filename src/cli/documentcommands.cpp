// The document commands: new, info, events, add, set, language, export.
#include "cli/cli.h"
#include "document/backgroundpicture.h"
#include "document/calendardocument.h"
#include "document/calendarlanguage.h"
#include "document/calendarlock.h"
#include "document/clicksound.h"
#include "document/settingfields.h"
#include "util/conversions.h"
#include "util/paths.h"

#include <QDir>
#include <QFileInfo>

namespace datelark::cli {

namespace {

QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// A range is tested first, so an event that is both a range and recurrent is shown as a range.
QString kindOf(const CalendarEvent& e)
{
    if (e.isRange)
        return QStringLiteral("range to ") + e.endDateText;
    if (e.recurrent)
        return QStringLiteral("every ") + e.recurrence;
    return QStringLiteral("day");
}

QString eventLine(const CalendarEvent& e)
{
    // Five tab-separated fields: date, kind, state, category, and the description flattened onto
    // one line by oneLine.
    return QStringList{e.dateText, kindOf(e), e.state, e.category, oneLine(e.text)}.join(u'\t');
}

QString needFile(const Args& a, int count = 1)
{
    // The positional count must match exactly; only the first positional argument is returned,
    // which is the file for every caller here.
    if (a.positional.size() != count)
        throw UsageError(QStringLiteral("wrong number of arguments"));
    return a.positional.first();
}

int runNew(const QStringList& arguments)
{
    const Args a = parseArgs(arguments, {}, {QStringLiteral("--force")});
    const QString path = needFile(a);
    if (path.isEmpty())
        throw UsageError(QStringLiteral("the file name is empty"));
    // A link counts as there even when it leads nowhere (or round in a loop).
    const QFileInfo target(path);
    // A link counts as existing; without --force an existing path ends the command with exit code
    // 1 and leaves the file untouched.
    if ((target.exists() || target.isSymLink()) && !a.has(QStringLiteral("--force"))) {
        err(QStringLiteral("\"%1\" already exists; use --force to replace it.").arg(path));
        return 1;
    }
    CalendarDocument document(AppFolders::forApplicationFolder(applicationFolder()));
    // The document is built with its defaults, and the CalendarLock object lives until the
    // function returns, spanning the write.
    const CalendarLock lock(path);
    saveCalendar(document, path);
    return 0;
}

int runInfo(const QStringList& arguments)
{
    const Args a = parseArgs(arguments, {}, {});
    auto document = openCalendar(needFile(a));
    // Every line is NAME=VALUE up to the event lines, which are tab-separated as eventLine builds
    // them.
    out(QStringLiteral("w=") + QString::number(document->width()));
    out(QStringLiteral("h=") + QString::number(document->height()));
    out(QStringLiteral("size=") + CalendarDocument::sizePresetName(document->sizePreset()).toLower());
    for (const CalendarAttribute& attr : CalendarDocument::calendarAttributes())
        out(attr.name + u'=' + document->attributeText(attr.name));
    out(QStringLiteral("events=") + QString::number(document->eventCount()));
    for (const auto& e : document->eventList())
        out(eventLine(*e));
    return 0;
}

int runEvents(const QStringList& arguments)
{
    const Args a = parseArgs(arguments, {QStringLiteral("--date")}, {});
    auto document = openCalendar(needFile(a));
    // With --date only the events eventsForDate returns for that day are listed; the date must be
    // M/D/YYYY with a four-digit year.
    if (a.has(QStringLiteral("--date"))) {
        for (const CalendarEvent* e :
             document->eventsForDate(dateOption(QStringLiteral("--date"), a.value(QStringLiteral("--date")))))
            out(eventLine(*e));
    } else {
        for (const auto& e : document->eventList())
            out(eventLine(*e));
    }
    return 0;
}

int runAdd(const QStringList& arguments)
{
    const Args a = parseArgs(
        arguments,
        {QStringLiteral("--date"), QStringLiteral("--text"), QStringLiteral("--repeat"), QStringLiteral("--days")},
        {QStringLiteral("--holiday")});
    const QString path = needFile(a);
    // Both options are checked for presence before any value is parsed, so a missing --text is
    // reported even when --date is malformed.
    if (!a.has(QStringLiteral("--date")) || !a.has(QStringLiteral("--text")))
        throw UsageError(QStringLiteral("add needs --date and --text"));
    const QDate date = dateOption(QStringLiteral("--date"), a.value(QStringLiteral("--date")));
    const bool repeat = a.has(QStringLiteral("--repeat"));
    const bool several = a.has(QStringLiteral("--days"));
    // A recurring event and a multi-day range are separate kinds, and the event gets at most one
    // of them.
    if (repeat && several)
        throw UsageError(QStringLiteral("--repeat and --days exclude each other"));
    const QString recurrence = a.value(QStringLiteral("--repeat"));
    if (repeat &&
        !QStringList{QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("month"), QStringLiteral("year")}
             .contains(recurrence))
        throw UsageError(QStringLiteral("--repeat takes day, week, month or year"));
    int days = 1;
    if (several) {
        bool ok = false;
        days = a.value(QStringLiteral("--days")).toInt(&ok);
        if (!ok || days < 1 || days > 100)
            throw UsageError(QStringLiteral("--days takes a number from 1 to 100"));
        // The range's last day must not pass lastDateTextDay(): with the start 10 days before that
        // day, --days 11 ends on it and passes, while --days 12 is refused because 10 < 11.
        if (date.daysTo(lastDateTextDay()) < days - 1)
            throw UsageError(QStringLiteral("%1 days from %2 end after %3, the last day a calendar can hold")
                                 .arg(days)
                                 .arg(formatDateText(date), formatDateText(lastDateTextDay())));
    }
    // Lines of the description are joined by CR LF, as the editor's text box gives them.
    QString text = a.value(QStringLiteral("--text"));
    // Turning CR LF into LF first keeps existing CR LF pairs from becoming CR CR LF in the next
    // step.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    // The check comes after the line ends are rewritten; only a truly empty --text is refused,
    // since a lone line break becomes CR LF.
    if (text.isEmpty())
        throw UsageError(QStringLiteral("--text is empty; an event needs a description"));

    // The lock object lives until the function returns, so the read, the added event and the save
    // all happen while it exists.
    const CalendarLock lock(path);
    auto document = openCalendar(path);

    auto e = std::make_unique<CalendarEvent>();
    e->dateText = formatDateText(date);
    // dateText and startDate hold the same day as text and as a QDate; a range sets both forms of
    // its end as well.
    e->startDate = date;
    e->value = QStringLiteral("up");
    e->text = text;
    if (repeat) {
        e->recurrent = true;
        e->recurrence = recurrence;
    } else if (several) {
        e->isRange = true;
        // The end is inclusive: --days 3 from 3/1/2024 ends on 3/3/2024.
        e->endDate = date.addDays(days - 1);
        e->endDateText = formatDateText(e->endDate);
    }
    e->state = a.has(QStringLiteral("--holiday")) ? QStringLiteral("holiday") : QStringLiteral("event");
    document->addEvent(std::move(e));
    saveCalendar(*document, path);
    return 0;
}

// The file a media setting names, checked as the program's choosers check it: a picture
// that the player cannot show as it is becomes a baseline JPEG in the calendar's folder.
QString mediaFile(const CalendarDocument& document, const QString& name, SettingMedia media, const QString& value)
{
    // A value naming an existing file is used as given; otherwise it is taken relative to the
    // calendar's folder.
    const QString path = QFileInfo(value).isFile() ? value : document.documentFolder() + value;
    if (!QFileInfo(path).isFile())
        throw DatelarkError(QStringLiteral("Bad value for %1: there is no file \"%2\".").arg(name, value));
    if (media == SettingMedia::Sound) {
        if (!isClickSound(path))
            throw DatelarkError(
                QStringLiteral("Bad value for %1: \"%2\" is not a sound (use an MP3 file).").arg(name, value));
        return path;
    }
    if (!isBackgroundPicture(path))
        throw DatelarkError(
            QStringLiteral("Bad value for %1: \"%2\" is not a picture (use a JPEG, GIF, BMP, PNG or TIFF file).")
                .arg(name, value));
    // A picture that is already a baseline JPEG is used where it is; any other picture goes
    // through conversion below.
    if (backgroundPictureKind(path) == BackgroundPictureKind::BaselineJpeg)
        return path;
    const QFileInfo source(path);
    QString target = document.documentFolder() + source.completeBaseName() + QLatin1String(".jpg");
    // When the source is itself NAME.jpg in the calendar's folder, converting onto it would
    // overwrite the source, so the target becomes NAME-baseline.jpg instead.
    if (QFileInfo(target) == source)
        target = document.documentFolder() + source.completeBaseName() + QLatin1String("-baseline.jpg");
    // An existing target is reused without converting, and the user is told so on standard error.
    if (QFileInfo::exists(target)) {
        err(QStringLiteral("Keeping the file \"%1\" already in the calendar's folder.")
                .arg(QFileInfo(target).fileName()));
        return target;
    }
    QString error;
    if (!convertToBaselineJpeg(path, target, &error))
        throw DatelarkError(error);
    out(QStringLiteral("Converted \"%1\" to the baseline JPEG \"%2\".").arg(value, QFileInfo(target).fileName()));
    return target;
}

int runSet(const QStringList& arguments)
{
    const Args a = parseArgs(arguments, {}, {});
    // The first positional argument is the file and every later one an assignment; they are
    // applied in order to the loaded document, and an error on any of them throws before
    // saveCalendar, so the file is left as it was.
    if (a.positional.size() < 2)
        throw UsageError(QStringLiteral("set needs a file and at least one NAME=VALUE"));
    const QString path = a.positional.first();
    const CalendarLock lock(path);
    auto document = openCalendar(path);
    bool mediaChanged = false;
    for (qsizetype i = 1; i < a.positional.size(); ++i) {
        const QString& assignment = a.positional.at(i);
        const qsizetype eq = assignment.indexOf(u'=');
        // eq <= 0 refuses both a missing "=" and an empty name such as "=x"; the value after "="
        // may be empty.
        if (eq <= 0)
            throw UsageError(QStringLiteral("'%1' is not NAME=VALUE").arg(assignment));
        const QString name = assignment.left(eq);
        const QString value = assignment.mid(eq + 1);
        if (name == QLatin1String("size")) {
            const QStringList sizes{QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large")};
            // small, medium and large map to presets 0, 1 and 2; the value is compared in lower
            // case, so "Large" gives 2.
            const int index = int(sizes.indexOf(value.toLower()));
            if (index < 0)
                throw DatelarkError(QStringLiteral("size takes small, medium or large, not '%1'.").arg(value));
            document->setSizePreset(index);
            continue;
        }
        // Width and height are never set on their own; the refusal names the preset sizes instead.
        if (name == QLatin1String("w") || name == QLatin1String("h"))
            throw DatelarkError(QStringLiteral("%1 follows the size: use size=small (200 x 220), medium (400 x 440) "
                                               "or large (600 x 660).")
                                    .arg(name));
        if (!CalendarDocument::hasAttribute(name))
            throw DatelarkError(QStringLiteral("Unknown setting \"%1\".").arg(name));
        QString use = value;
        if (const SettingMedia media = settingMedia(name); media != SettingMedia::None) {
            mediaChanged = true;
            // An empty media value goes to setAttributeText as it is, without any file check.
            if (!value.isEmpty())
                use = mediaFile(*document, name, media, value);
        }
        // A ConversionError is rewrapped as a DatelarkError naming the setting, so main reports it
        // with exit code 1.
        try {
            document->setAttributeText(name, use);
        } catch (const ConversionError& e) {
            throw DatelarkError(QStringLiteral("Bad value for %1: %2.").arg(name, e.message()));
        }
    }
    if (mediaChanged) {
        // As Save does in the program: the calendar's folder gets its own copy, and a file of
        // that name already there is kept.
        const QPair<QString, QString> media[] = {{document->backgroundImageFile(), document->backgroundImageSource()},
                                                 {document->mouseOverSoundFile(), document->mouseOverSoundSource()}};
        for (const auto& [file, source] : media) {
            const QFileInfo target(document->documentFolder() + file);
            // A file of that name already in the folder, and not the chosen source itself, is
            // kept; the warning says so before copyMediaFiles runs.
            if (!file.isEmpty() && target.isFile() && target != QFileInfo(source))
                err(QStringLiteral("Keeping the file \"%1\" already in the calendar's folder.").arg(file));
        }
        document->copyMediaFiles(document->documentFolder());
    }
    saveCalendar(*document, path);
    return 0;
}

// As the settings panel's "Calendar language" does: the language with its month and day names
// and date format.
int runLanguage(const QStringList& arguments)
{
    const Args a = parseArgs(arguments, {}, {});
    if (a.positional.size() != 2)
        throw UsageError(QStringLiteral("language needs a file and a language"));
    const QString path = a.positional.at(0);
    auto document = openCalendar(path);
    try {
        document->setAttributeText(QStringLiteral("language"), a.positional.at(1));
    } catch (const ConversionError& e) {
        throw DatelarkError(QStringLiteral("Bad value for language: %1.").arg(e.message()));
    }
    // The tag is read back from the document's settings, and only a non-empty one pulls in its
    // month names, day names and date format.
    const QString tag = document->settings().language;
    if (!tag.isEmpty())
        applyCalendarLanguage(document->settings(), tag);
    saveCalendar(*document, path);
    return 0;
}

int runExport(const QStringList& arguments)
{
    const Args a = parseArgs(arguments, {}, {QStringLiteral("--preview")});
    if (a.positional.size() != 2)
        throw UsageError(QStringLiteral("export needs a file and a folder"));
    if (a.positional.at(1).isEmpty())
        throw UsageError(QStringLiteral("the folder name is empty"));
    auto document = openCalendar(a.positional.at(0));
    // The folder is made absolute with a trailing slash, and is created with any missing parents
    // if it is not already a directory.
    const QString folder = withTrailingSlash(QDir(a.positional.at(1)).absolutePath());
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw DatelarkError(QStringLiteral("Cannot create the folder \"%1\".").arg(folder));
    // The last argument chooses between the preview's file set and Save's, following --preview.
    document->exportFiles(folder, document->documentName(), a.has(QStringLiteral("--preview")));
    // Every file the export requires is printed, then a missing-files message, if any, makes the
    // exit code 1.
    for (const QString& name : document->listRequiredFiles(folder))
        out(name);
    if (!document->missingFilesMessage().isEmpty()) {
        err(document->missingFilesMessage());
        return 1;
    }
    return 0;
}

} // namespace

QList<Command> documentCommands()
{
    // Help lists the entries in this order; each pairs a command name with its usage line, summary
    // and runner.
    return {
        {QStringLiteral("new"), QStringLiteral("new FILE [--force]"),
         QStringLiteral("write a new calendar with every default"), runNew},
        {QStringLiteral("info"), QStringLiteral("info FILE"),
         QStringLiteral("print every setting as name=value, then the events"), runInfo},
        {QStringLiteral("events"), QStringLiteral("events FILE [--date M/D/YYYY]"),
         QStringLiteral("list the events, or those shown on a date"), runEvents},
        {QStringLiteral("add"),
         QStringLiteral("add FILE --date M/D/YYYY --text TEXT [--repeat day|week|month|year | --days N] [--holiday]"),
         QStringLiteral("add an event as the event editor does"), runAdd},
        {QStringLiteral("set"), QStringLiteral("set FILE NAME=VALUE... (size=small|medium|large)"),
         QStringLiteral("change settings by calendar-file attribute name"), runSet},
        {QStringLiteral("language"), QStringLiteral("language FILE en|de|fr|es|it|nl|pt-BR|pl|ja"),
         QStringLiteral("set the visitors' language with its month and day names and date format"), runLanguage},
        {QStringLiteral("export"), QStringLiteral("export FILE DIR [--preview]"),
         QStringLiteral("write the file set of Save (or of the preview) into DIR"), runExport},
    };
}

} // namespace datelark::cli
