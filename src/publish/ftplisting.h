#pragma once

#include "publish/ftpclient.h"

namespace datelark {

// Reads a folder listing as FTP LIST and SFTP give it: Unix "ls -l" lines and Windows/IIS
// ("MM-DD-YY  HH:MMAM  <DIR>  name") lines. "." and "..", "total" lines and lines of no
// known form are left out. Times without a year are taken in the year that makes them not
// lie in the future of `now`.
QList<FtpEntry> parseFtpListing(const QByteArray& listing, const QDateTime& now = QDateTime::currentDateTime());

// Reads an MLSD listing: "fact=value;...; name" lines with the times in UTC to the second (LIST
// gives minutes at best). The folder itself and its parent are left out, as are lines without
// a name.
QList<FtpEntry> parseMlsdListing(const QByteArray& listing);

// The server's FEAT reply offers MLST (and so MLSD).
bool offersMlst(const QString& featReply);

} // namespace datelark
