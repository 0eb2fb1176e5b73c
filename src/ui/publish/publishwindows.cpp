// What the publishing windows share: their pictures.
#include "ui/publish/publishwindows.h"

#include "publish/ftpclient.h"

#include <QLineEdit>
#include <QValidator>
#include <QtGlobal>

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
