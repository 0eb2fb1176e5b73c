#include "util/paths.h"

#include "util/conversions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace datelark {

namespace {

// Where an installed program's data lies, relative to its executable; the package's install
// rules put it there.
const QString InstalledDataFolder = QStringLiteral("../share/datelark");

bool isPathSeparator(QChar c)
{
    return c == u'/' || c == u'\\' || c == u':';
}

QString removeChars(const QString& text, QStringView chars)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!chars.contains(c))
            out.append(c);
    }
    return out;
}

} // namespace

QString fileNameOf(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isPathSeparator(path.at(i)))
            return path.mid(i + 1);
    }
    return path;
}

QString baseNameOf(const QString& path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return path;
    return name.left(dot);
}

QString withTrailingSlash(const QString& path)
{
    if (path.isEmpty() || path.endsWith(u'/') || path.endsWith(u'\\'))
        return path;
    return path + u'/';
}

QString cleanFileName(const QString& text)
{
    // Names end up in web addresses and on servers of every kind, so they stay portable.
    return trimControl(removeChars(text, QStringView(u"*\":\\/?<>|\0", 10)));
}

QString cleanPath(const QString& text)
{
    // Only what the file system here cannot hold: a folder the user chose must stay that folder.
#ifdef Q_OS_WIN
    return trimControl(removeChars(text, QStringView(u"*\"|?<>\0", 7)));
#else
    return trimControl(removeChars(text, QStringView(u"\0", 1)));
#endif
}

QString makeFilePath(const QString& folder, const QString& name, const QString& extension)
{
    const QString path = cleanPath(withTrailingSlash(folder)) + cleanFileName(name) + cleanFileName(extension);
    if (path.size() > MaxPathLength)
        return QString();
    return path;
}

QString applicationFolderFor(const QString& executableFolder)
{
    const QString installed = QDir::cleanPath(executableFolder + u'/' + InstalledDataFolder);
    if (QFileInfo(installed).isDir())
        return withTrailingSlash(installed);
    return withTrailingSlash(QDir::cleanPath(executableFolder));
}

QString applicationFolder()
{
    return applicationFolderFor(QCoreApplication::applicationDirPath());
}

bool isInstalledDataFolder(const QString& folder)
{
    return QDir::cleanPath(folder).endsWith(QStringView(InstalledDataFolder).mid(2));
}

QString documentsFolder()
{
    // Many Linux accounts have no Documents folder; a dialog pointed at a missing folder
    // would open in whatever folder the program was started from.
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || !QFileInfo(docs).isDir())
        docs = QDir::homePath();
    return docs.isEmpty() || !QFileInfo(docs).isDir() ? QString() : withTrailingSlash(docs);
}

QString ensureFolder(const QString& path, bool clear)
{
    QDir dir(path);
    if (!dir.exists())
        QDir().mkdir(path);
    if (clear)
        deleteFiles(path, QStringLiteral("*"));
    return path;
}

void deleteFiles(const QString& folder, const QString& mask)
{
    QDir dir(folder);
    const QStringList names = dir.entryList({mask}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        dir.remove(name);
}

} // namespace datelark
