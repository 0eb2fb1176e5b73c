#pragma once

#include "appfolders.h"

#include <QStringList>

#include <functional>

namespace datelark {
class CalendarDocument;
}

namespace datelark::ui {

// Stand-ins for the publishing windows. Tests of the main window set them to record what it
// asks for, since "Files to Upload" is modal and "My Sites" reads the user's own profiles;
// while a hook is empty the main window opens its own window.
struct AppHooks {
    std::function<void(const QStringList& files)> showMySites;
    std::function<void(datelark::CalendarDocument&)> showRequiredFiles;
};

AppHooks& appHooks();

// The folders computed at start-up (tests set them to a temporary folder).
AppFolders& appFolders();

} // namespace datelark::ui
