/*
 * Holds process-wide hooks as function-local statics made on first use and returned by reference,
 * so callers may replace them; shell opening defaults to QDesktopServices and the client factory
 * to makeClient.
 */
#include "ui/seams/apphooks.h"

#include "publish/clientfactory.h"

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
    // An empty handler turns the call into a no-op.
    if (shellOpenHandler())
        shellOpenHandler()(url);
}

std::function<std::unique_ptr<FtpClient>(FtpProtocol)>& ftpClientFactory()
{
    static std::function<std::unique_ptr<FtpClient>(FtpProtocol)> factory = [](FtpProtocol protocol) {
        return makeClient(protocol);
    };
    return factory;
}

} // namespace datelark::ui
