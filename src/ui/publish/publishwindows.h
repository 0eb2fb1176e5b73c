#pragma once

#include <QList>

#include <functional>
#include <memory>

class QLineEdit;

namespace datelark {
class FtpClient;
}

namespace datelark::ui {

// Makes the client of the upload window: a CurlFtpClient, unless tests put another here.
std::function<std::unique_ptr<datelark::FtpClient>()>& ftpClientFactory();

// Registers the pictures of the publishing windows (once).
void ensurePublishResources();

// Boxes whose text reaches the server inside a command take no CR, LF or NUL (typed or pasted):
// such a character would let the text send commands of its own.
void refuseProtocolBreaks(const QList<QLineEdit*>& boxes);

} // namespace datelark::ui
