#include "util/appfolders.h"

#include "util/paths.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace datelark {

namespace {

bool folderIsWritable(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral(".write-probe-XXXXXX"));
    return probe.open();
}

} // namespace

AppFolders AppFolders::forApplicationFolder(const QString& applicationFolder, const QString& fallbackWritable)
{
    AppFolders f;
    f.application = withTrailingSlash(QDir::cleanPath(applicationFolder));
    QString fallback = fallbackWritable;
    if (fallback.isEmpty())
        fallback = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/Quillmoor Datelark");
    // Always the user's own folder: an application folder may be shared by several users.
    f.recovery = withTrailingSlash(QDir::cleanPath(fallback)) + QStringLiteral("recovery/");
    // An installed data folder stays untouched even for root: files written there would
    // outlive the package's removal.
    if (!isInstalledDataFolder(f.application) && folderIsWritable(f.application)) {
        f.writable = f.application;
    } else {
        QDir().mkpath(fallback);
        f.writable = withTrailingSlash(QDir::cleanPath(fallback));
    }
    f.temp = f.writable + QStringLiteral("temp/");
    f.colors = f.writable + QStringLiteral("colors/");
    f.swf = f.application + QStringLiteral("swf/");
    f.calendarFiles = f.temp + QStringLiteral("calendar_files/");
    f.sounds = f.application + QStringLiteral("MouseOver Sounds/");
    f.backgrounds = f.application + QStringLiteral("backgrounds/");
    return f;
}

void AppFolders::prepare() const
{
    ensureFolder(temp, true);
    ensureFolder(colors, false);
    ensureFolder(calendarFiles, true);
    // The shipped folders are made only where the program may write: an installed package
    // brings its own.
    if (writable == application) {
        ensureFolder(swf, false);
        ensureFolder(sounds, false);
        ensureFolder(backgrounds, false);
    }
}

void AppFolders::clearTemp() const
{
    ensureFolder(temp, true);
    ensureFolder(calendarFiles, true);
}

} // namespace datelark
