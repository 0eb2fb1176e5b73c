#include "seams/apphooks.h"

#include "curlftpclient.h"

#include <QDesktopServices>
#include <QUrl>

namespace datelark::ui {

AppHooks& appHooks()
{
    static AppHooks hooks;
    return hooks;
}

AppFolders& appFolders()
{
    static AppFolders folders;
    return folders;
}

std::function<void(const QUrl&)>& shellOpenHandler()
{
    static std::function<void(const QUrl&)> handler = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return handler;
}

void shellOpen(const QUrl& url)
{
    if (shellOpenHandler())
        shellOpenHandler()(url);
}

std::function<std::unique_ptr<FtpClient>()>& ftpClientFactory()
{
    static std::function<std::unique_ptr<FtpClient>()> factory = [] {
        return std::unique_ptr<FtpClient>(std::make_unique<CurlFtpClient>());
    };
    return factory;
}

} // namespace datelark::ui
