// Creates the files-to-upload window and fills the publishing hooks.
#include "publish/publishwindows.h"

#include "curlftpclient.h"
#include "apphooks.h"
#include "publish/remoteserverdialog.h"
#include "publish/filestouploaddialog.h"
#include "publish/sitesdialog.h"

// Resources of a static library must be registered by name, outside any namespace.
static void initPublishResources()
{
    Q_INIT_RESOURCE(publish);
}

static void initDesktopResources()
{
    Q_INIT_RESOURCE(datelark);
}

namespace datelark::ui {

PublishWindows& publishWindows()
{
    static PublishWindows windows;
    return windows;
}

std::function<std::unique_ptr<FtpClient>()>& ftpClientFactory()
{
    static std::function<std::unique_ptr<FtpClient>()> factory = [] {
        return std::unique_ptr<FtpClient>(std::make_unique<CurlFtpClient>());
    };
    return factory;
}

void ensurePublishResources()
{
    static const bool done = [] {
        initPublishResources();
        initDesktopResources();
        return true;
    }();
    Q_UNUSED(done);
}

RemoteServerDialog* ftpWindow(QWidget* owner)
{
    PublishWindows& w = publishWindows();
    if (!w.ftp)
        w.ftp = new RemoteServerDialog(w.mainWindow ? w.mainWindow.data() : owner);
    return w.ftp;
}

void createPublishWindows(QWidget* mainWindow)
{
    ensurePublishResources();
    PublishWindows& w = publishWindows();
    w.mainWindow = mainWindow;
    // Once for the whole run.
    if (!w.reqFiles)
        w.reqFiles = new FilesToUploadDialog(mainWindow);

    AppHooks& hooks = appHooks();
    hooks.showMySites = [](const QStringList& files) { showMySites(files); };
    hooks.showRequiredFiles = [](CalendarDocument& document) { showRequiredFiles(document); };
}

} // namespace datelark::ui
