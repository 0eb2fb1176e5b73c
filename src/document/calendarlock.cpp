/*
 * Holds a QLockFile beside a calendar file for as long as a CalendarLock lives, and frees it when
 * the QLockFile is destroyed. lockPathFor derives one lock path per real file. The constructor
 * either gets the lock within waitMs or throws DatelarkError with the most specific reason: the
 * holder's program and process, a holder it cannot name, or why the lock file cannot be made.
 */
#include "document/calendarlock.h"

#include "util/atomicfile.h"
#include "util/coretext.h"
#include "util/errors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace datelark {

QString CalendarLock::lockPathFor(const QString& calendarPath)
{
    const QFileInfo info(calendarPath);
    // The same lock for every name of one file (a relative path, a link).
    const QString canonical = info.canonicalFilePath();
    const QFileInfo file(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
    const QString name = file.fileName() + QLatin1String(".lock");
    // The byte count is taken in the file system's encoding, because the name limit counts bytes,
    // not characters.
    if (QFile::encodeName(name).size() <= 255)
        return file.absolutePath() + u'/' + name;
    // A hash of the calendar's file name gives a short name that is still the same for the same
    // file; 16 hex digits keep 8 bytes of the digest.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(file.fileName()), QCryptographicHash::Sha1);
    return file.absolutePath() + QStringLiteral("/.datelark-") + QString::fromLatin1(hash.toHex().left(16)) +
           QLatin1String(".lock");
}

CalendarLock::CalendarLock(const QString& calendarPath, int waitMs)
    : m_lock(std::make_unique<QLockFile>(lockPathFor(calendarPath)))
{
    // A lock left by a copy that died is taken over at once (its process is gone).
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(waitMs))
        return;
    const QString shown = QDir::toNativeSeparators(calendarPath);
    qint64 pid = 0;
    QString host;
    QString application;
    // getLockInfo can fail when the holder's lock file has gone or cannot be read; the next
    // message names no holder.
    if (m_lock->error() == QLockFile::LockFailedError && m_lock->getLockInfo(&pid, &host, &application))
        throw DatelarkError(
            datelark::CoreText::tr("The calendar \"%1\" is being changed by another program (%2, process %3); "
                                   "try again when it has finished.")
                .arg(shown, application.isEmpty() ? datelark::CoreText::tr("unknown") : application)
                .arg(pid));
    if (m_lock->error() == QLockFile::LockFailedError)
        throw DatelarkError(
            datelark::CoreText::tr("The calendar \"%1\" is being changed by another program; try again when "
                                   "it has finished.")
                .arg(shown));
    // Any other error means the lock file itself could not be made; whyNoFileIn names the cause
    // when it can find one.
    const QString lockPath = lockPathFor(calendarPath);
    const QString reason = whyNoFileIn(QFileInfo(lockPath).absolutePath());
    throw DatelarkError(datelark::CoreText::tr("Cannot write \"%1\": %2")
                            .arg(shown, reason.isEmpty() ? datelark::CoreText::tr("the lock file \"%1\" cannot be made")
                                                               .arg(QDir::toNativeSeparators(lockPath))
                                                         : reason));
}

} // namespace datelark
