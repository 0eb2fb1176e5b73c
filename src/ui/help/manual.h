#pragma once

#include <QString>
#include <QStringList>

namespace datelark::ui {

// The contents page of the installed manual (manualFolder/LANGUAGE/index.html) in the first of
// languages ("de-DE", "pt_BR", "ja") it has been made in, trying each tag and then its
// language alone; the English manual when there is none.
QString manualIndexPath(const QString& manualFolder, const QStringList& languages);

} // namespace datelark::ui
