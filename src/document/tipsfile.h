#pragma once

#include "util/appfolders.h"

#include <QString>
#include <QStringList>

namespace datelark {

// The tips file holds one tip a line. Whether tips show at start-up lives in the file's
// name: "tips.txt" means on, "tips2.txt" off.

// The lines of a tips file; a final line break ends the last line and adds no empty tip.
QStringList readTipsFile(const QString& path);
// The folder whose tips file counts: the application folder, or the writable folder when the
// program cannot write beside itself (seeded there from the shipped file).
QString tipsFolder(const AppFolders& folders);
// A file of the folder whose name matches without regard to letter case; empty when none.
QString findFileNoCase(const QString& folder, const QString& name);
// The tips file of the folder while tips are on; empty when they are off or there is none.
QString tipsFileIfOn(const QString& folder);
// Renames a tips file to "tips2.txt" beside it, unless that exists already.
void switchTipsOff(const QString& tipsFile);
// The menu command: renames "tips2.txt" to "tips.txt" (on) or back (off). A missing source
// or an existing target changes nothing.
void switchTipsFile(const AppFolders& folders, bool on);

} // namespace datelark
