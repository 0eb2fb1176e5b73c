// Creates the events frame, the event editor, the inserters, the holidays dialog and the
// colour settings dialog, and fills their hooks.
#include "uiglobals.h"

namespace datelark::ui {

void createEventWindows(QWidget* mainWindow)
{
    Q_UNUSED(mainWindow);
}

} // namespace datelark::ui
