/*
 * Keeps the show-tips switch as a file name: tips.txt in the tips folder means tips are on,
 * tips2.txt means off, and names are matched ignoring case. tipsFolder picks the separate writable
 * folder when there is one, seeding it once with a copy of the shipped file so the switch starts
 * as shipped. Switching renames the file in place, and readTipsFile turns the file into one string
 * per line.
 */
#include "document/tipsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace datelark {

namespace {

const QString TipsOn = QStringLiteral("tips.txt");
const QString TipsOff = QStringLiteral("tips2.txt");

// Renames within the folder; nothing happens when the source is missing or the target exists.
void renameNoCase(const QString& folder, const QString& from, const QString& to)
{
    // The target keeps the spelling of to; the folder must end with a separator, since the path is
    // joined by plain concatenation.
    const QString source = findFileNoCase(folder, from);
    if (source.isEmpty() || !findFileNoCase(folder, to).isEmpty())
        return;
    QFile::rename(source, folder + to);
}

} // namespace

QString findFileNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // An exact match is tried first; otherwise the first file, hidden ones included, whose name
    // matches ignoring case.
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString tipsFolder(const AppFolders& folders)
{
    // Without a separate writable folder the application folder is used as it is.
    if (folders.writable.isEmpty() || folders.writable == folders.application)
        return folders.application;
    // Copies only when the writable folder has neither file, trying tips.txt before tips2.txt, so
    // a switch made there is never overwritten. The writable folder is returned even when nothing
    // was copied.
    if (findFileNoCase(folders.writable, TipsOn).isEmpty() && findFileNoCase(folders.writable, TipsOff).isEmpty()) {
        for (const QString& name : {TipsOn, TipsOff}) {
            const QString shipped = findFileNoCase(folders.application, name);
            if (!shipped.isEmpty()) {
                QFile::copy(shipped, folders.writable + name);
                break;
            }
        }
    }
    return folders.writable;
}

QStringList readTipsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // CRLF is replaced before a lone CR; the other order would turn each CRLF into two line breaks
    // and add empty tips.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    // One final newline is dropped so it makes no empty last tip: "a\nb\n" gives two tips, "a\n\n"
    // gives "a" and an empty one.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QString tipsFileIfOn(const QString& folder)
{
    return findFileNoCase(folder, TipsOn);
}

void switchTipsOff(const QString& tipsFile)
{
    const QFileInfo info(tipsFile);
    // The file is renamed to tips2.txt in its own folder, whatever case its name had.
    renameNoCase(info.absolutePath() + QLatin1Char('/'), info.fileName(), TipsOff);
}

void switchTipsFile(const AppFolders& folders, bool on)
{
    const QString folder = tipsFolder(folders);
    // When the switch is already in the wanted state the source is missing and nothing changes;
    // with both files present nothing changes either.
    if (on)
        renameNoCase(folder, TipsOff, TipsOn);
    else
        renameNoCase(folder, TipsOn, TipsOff);
}

} // namespace datelark
