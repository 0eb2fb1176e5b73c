#pragma once

#include <QString>

// Paths and folders; "/" and "\" both separate.

namespace datelark {

QString fileNameOf(const QString& path);
QString baseNameOf(const QString& path);
QString withTrailingSlash(const QString& path);
// Drops what a file name on a web server must not hold, separators included.
QString cleanFileName(const QString& text);
// Drops only what a path on this system cannot hold.
QString cleanPath(const QString& text);
QString makeFilePath(const QString& folder, const QString& name, const QString& extension);
// The folder of the shipped data files (player, holidays, tips, help): <prefix>/share/datelark/
// for a program installed in <prefix>/bin, otherwise the executable's own folder (the build tree).
QString applicationFolder();
QString applicationFolderFor(const QString& executableFolder);
// True for the data folder of an installed program, which the program never writes into.
bool isInstalledDataFolder(const QString& folder);
QString documentsFolder();
QString ensureFolder(const QString& path, bool clear);
void deleteFiles(const QString& folder, const QString& mask);
inline constexpr int MaxPathLength = 260;

} // namespace datelark
