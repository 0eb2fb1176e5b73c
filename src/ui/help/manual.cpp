/*
 * Picks the manual's contents page for the first listed language whose folder has an index.html,
 * trying "pt_BR" as "pt-BR" and then "pt". It falls back to the English path without checking that
 * it exists.
 */
#include "ui/help/manual.h"

#include <QFileInfo>

namespace datelark::ui {

QString manualIndexPath(const QString& manualFolder, const QStringList& languages)
{
    const auto index = [&manualFolder](const QString& language) {
        return manualFolder + QLatin1Char('/') + language + QStringLiteral("/index.html");
    };
    for (QString tag : languages) {
        tag.replace(QLatin1Char('_'), QLatin1Char('-'));
        for (const QString& candidate : {tag, tag.section(QLatin1Char('-'), 0, 0)})
            if (!candidate.isEmpty() && QFileInfo::exists(index(candidate)))
                return index(candidate);
    }
    return index(QStringLiteral("en"));
}

} // namespace datelark::ui
