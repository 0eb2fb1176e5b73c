// What the publishing windows share: the maker of their FTP client and their pictures.
#include "publish/publishwindows.h"

#include "curlftpclient.h"

#include <QLineEdit>
#include <QValidator>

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

namespace {

class ProtocolLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override { return breaksProtocolLine(text) ? Invalid : Acceptable; }
};

} // namespace

void refuseProtocolBreaks(const QList<QLineEdit*>& boxes)
{
    for (QLineEdit* box : boxes)
        box->setValidator(new ProtocolLineValidator(box));
}

} // namespace datelark::ui
