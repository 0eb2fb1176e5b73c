#pragma once

// What decides that a file need not be sent again: the server's fresh listing together with
// a content hash, either the server's own (an S3 ETag) or the one in a small manifest that
// each upload leaves in the target folder after its files. Pure functions; nothing here talks
// to a server.

#include "publish/ftpclient.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

namespace datelark {

// The manifest's name in the target folder (hidden on Unix servers).
inline const char* const ManifestName = ".datelark-sums";

struct ManifestEntry {
    QByteArray sha256;  // hex, of the bytes sent
    qint64 size = -1;   // as the server listed the file after the upload
    QDateTime modified; // as the server listed it after the upload; invalid when it lists none
};
using UploadManifest = QHash<QString, ManifestEntry>; // by file name

// One line a file: "SHA256 SIZE TIME NAME", TIME in ISO 8601 UTC or "-". Lines that cannot be
// read are left out (the files they named are then sent again).
UploadManifest parseManifest(const QByteArray& text);
QByteArray formatManifest(const UploadManifest& manifest);

struct LocalSums {
    qint64 size = -1;
    QByteArray sha256; // hex
    QByteArray md5;    // hex
    bool ok() const { return size >= 0; }
};
LocalSums localSums(const QString& path);

// True when the server holds exactly the local bytes: the file is listed with the local size,
// and either the server's own MD5 matches, or the manifest records the same SHA-256 with the
// listed size and time. A listing or manifest that says less than that means "send".
bool serverHoldsSame(const FtpEntry* listed, const ManifestEntry* recorded, const LocalSums& local);

// The manifest entry of a file as the server lists it now.
ManifestEntry manifestEntry(const FtpEntry& listed, const QByteArray& sha256);

} // namespace datelark
