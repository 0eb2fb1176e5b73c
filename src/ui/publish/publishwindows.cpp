// What the publishing windows share: their pictures.
#include "publish/publishwindows.h"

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

} // namespace datelark::ui
