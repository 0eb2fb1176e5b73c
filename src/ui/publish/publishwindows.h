#pragma once

#include <functional>
#include <memory>

namespace datelark {
class FtpClient;
}

namespace datelark::ui {

// Makes the client of the upload window: a CurlFtpClient, unless tests put another here.
std::function<std::unique_ptr<datelark::FtpClient>()>& ftpClientFactory();

// Registers the pictures of the publishing windows (once).
void ensurePublishResources();

} // namespace datelark::ui
