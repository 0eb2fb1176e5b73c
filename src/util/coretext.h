#pragma once

#include <QCoreApplication>

namespace datelark {

// The context of the texts the core layers show to the user: datelark::CoreText::tr("...")
// marks them for the windows' translations; the command line installs no translator and
// prints them in English. Written in full, as lupdate files a text under the name as written
// where it cannot follow a file's classes.
struct CoreText {
    Q_DECLARE_TR_FUNCTIONS(datelark::CoreText)
};

} // namespace datelark
