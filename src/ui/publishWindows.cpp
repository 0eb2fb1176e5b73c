// Creates the files-to-upload window and fills the publishing hooks.
#include "uiglobals.h"

namespace datelark::ui {

void createPublishWindows(QWidget* mainWindow)
{
    Q_UNUSED(mainWindow);
}

} // namespace datelark::ui
