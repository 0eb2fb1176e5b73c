/*
 * Keeps one AppHooks and one AppFolders, each built on its first call.
 */
#include "apphooks.h"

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

} // namespace datelark::ui
