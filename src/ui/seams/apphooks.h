#pragma once

// The seams that tests of the windows replace, in one place: the stand-ins for the publishing
// windows, the desktop's handler of documents and addresses, the maker of the FTP client and
// the folders (message boxes and file dialogs go through Dialogs, beside this file).
#include "util/appfolders.h"

#include <QStringList>

#include <functional>
#include <memory>

class QUrl;

namespace datelark {
class CalendarDocument;
class FtpClient;
enum class FtpProtocol : int;
} // namespace datelark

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

// Opens a document or web address with the desktop's handler. Tests replace the handler.
void shellOpen(const QUrl& url);
std::function<void(const QUrl&)>& shellOpenHandler();

// Makes the client of the upload window for a connection type (makeClient), unless tests put
// another here.
std::function<std::unique_ptr<datelark::FtpClient>(datelark::FtpProtocol)>& ftpClientFactory();

} // namespace datelark::ui
