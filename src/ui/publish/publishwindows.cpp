// What the publishing windows share: the maker of their FTP client and their pictures.
#include "publish/publishwindows.h"

#include "curlftpclient.h"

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

} // namespace datelark::ui
