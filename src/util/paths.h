#pragma once

#include <QString>

// Paths and folders; "/" and "\" both separate.

namespace datelark {

QString fileNameOf(const QString& path);
QString baseNameOf(const QString& path);
QString withTrailingSlash(const QString& path);
QString cleanFileName(const QString& text);
QString cleanPath(const QString& text);
QString makeFilePath(const QString& folder, const QString& name, const QString& extension);
QString applicationFolder();
QString documentsFolder();
QString ensureFolder(const QString& path, bool clear);
void deleteFiles(const QString& folder, const QString& mask);
inline constexpr int MaxPathLength = 260;

} // namespace datelark
