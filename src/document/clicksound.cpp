/*
 * Detects MP3 audio from the file's bytes; subtypes of audio/mpeg also match.
 */
#include "document/clicksound.h"

#include <QMimeDatabase>

namespace datelark {

bool isClickSound(const QString& path)
{
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).inherits(QStringLiteral("audio/mpeg"));
}

} // namespace datelark
