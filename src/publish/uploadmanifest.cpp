/*
 * Reads and writes the manifest's line format, hashes a local file, and makes the send-or-skip
 * decision from a listing, a manifest entry and the local sums. formatManifest writes what
 * parseManifest reads back, and manifestEntry keeps times in UTC, so the time comparison in
 * serverHoldsSame still holds after that round trip.
 */
#include "publish/uploadmanifest.h"

#include <QCryptographicHash>
#include <QFile>

namespace datelark {

UploadManifest parseManifest(const QByteArray& text)
{
    UploadManifest manifest;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const QList<QByteArray> parts = line.split(' ');
        // 64 characters is the hex length of a SHA-256; fewer than four fields means there is no
        // name.
        if (parts.size() < 4 || parts.at(0).size() != 64)
            continue;
        bool ok = false;
        ManifestEntry e;
        e.sha256 = parts.at(0).toLower();
        e.size = parts.at(1).toLongLong(&ok);
        if (!ok || e.size < 0)
            continue;
        if (parts.at(2) != "-") {
            e.modified = QDateTime::fromString(QString::fromLatin1(parts.at(2)), Qt::ISODate);
            if (!e.modified.isValid())
                continue;
        }
        // The name is the rest of the line: it may hold spaces.
        const QString name =
            QString::fromUtf8(line.mid(parts.at(0).size() + parts.at(1).size() + parts.at(2).size() + 3));
        // The name starts after three fields and three spaces: "<64 hex> 120 - my file.txt" gives
        // "my file.txt" with no time. A repeated name keeps its last line.
        if (!name.isEmpty())
            manifest.insert(name, e);
    }
    return manifest;
}

QByteArray formatManifest(const UploadManifest& manifest)
{
    QStringList names = manifest.keys();
    // Sorted, so the same manifest always gives the same bytes.
    names.sort();
    QByteArray text;
    for (const QString& name : names) {
        const ManifestEntry& e = manifest.value(name);
        const QByteArray time = e.modified.isValid() ? e.modified.toUTC().toString(Qt::ISODate).toLatin1() : "-";
        text += e.sha256 + ' ' + QByteArray::number(e.size) + ' ' + time + ' ' + name.toUtf8() + '\n';
    }
    return text;
}

LocalSums localSums(const QString& path)
{
    LocalSums sums;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sums;
    QCryptographicHash sha(QCryptographicHash::Sha256);
    QCryptographicHash md5(QCryptographicHash::Md5);
    // 64 KiB reads feed both hashes in one pass; a failed open or read leaves size at -1, so ok()
    // is false and serverHoldsSame says send.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return sums;
        if (n == 0)
            break;
        sha.addData(QByteArrayView(buffer.constData(), n));
        md5.addData(QByteArrayView(buffer.constData(), n));
        total += n;
    }
    sums.size = total;
    sums.sha256 = sha.result().toHex();
    sums.md5 = md5.result().toHex();
    return sums;
}

bool serverHoldsSame(const FtpEntry* listed, const ManifestEntry* recorded, const LocalSums& local)
{
    if (!listed || listed->isFolder || !local.ok() || listed->size != local.size)
        return false;
    // A server MD5 decides on its own; the manifest is consulted only when the listing has none.
    if (!listed->md5.isEmpty())
        return listed->md5 == local.md5;
    // Times are compared in whole seconds, so a sub-second difference does not force a send; when
    // neither side has a time, hash and size decide.
    if (!recorded || recorded->sha256 != local.sha256 || recorded->size != listed->size ||
        recorded->modified.isValid() != listed->modified.isValid())
        return false;
    // A file replaced by hand with as many bytes shows in its time.
    return !listed->modified.isValid() || recorded->modified.toSecsSinceEpoch() == listed->modified.toSecsSinceEpoch();
}

ManifestEntry manifestEntry(const FtpEntry& listed, const QByteArray& sha256)
{
    ManifestEntry e;
    e.sha256 = sha256;
    e.size = listed.size;
    e.modified = listed.modified.toUTC();
    return e;
}

} // namespace datelark
