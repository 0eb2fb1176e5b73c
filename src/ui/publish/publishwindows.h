#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace datelark {
class FtpClient;
}

namespace datelark::ui {

class RemoteServerDialog;
class FilesToUploadDialog;
class SitesDialog;

// The long-lived publishing windows of the run. The files-to-upload window is made at
// start-up, "My Sites" by the first showMySites, "Remote Server" by the first "Connect".
struct PublishWindows {
    QPointer<QWidget> mainWindow; // owner of the windows; may be null in tests
    QPointer<FilesToUploadDialog> reqFiles;
    QPointer<SitesDialog> servers;
    QPointer<RemoteServerDialog> ftp;
};
PublishWindows& publishWindows();

// Makes the client of the upload window: a CurlFtpClient, unless tests put another here.
std::function<std::unique_ptr<datelark::FtpClient>()>& ftpClientFactory();

// The upload window, made on first use.
RemoteServerDialog* ftpWindow(QWidget* owner);

// Registers the pictures of the publishing windows (once).
void ensurePublishResources();

} // namespace datelark::ui
