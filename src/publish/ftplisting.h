#pragma once

#include "publish/ftpclient.h"

namespace datelark {

// Reads a folder listing as FTP LIST and SFTP give it: Unix "ls -l" lines and Windows/IIS
// ("MM-DD-YY  HH:MMAM  <DIR>  name") lines. "." and "..", "total" lines and lines of no
// known form are left out. Times without a year are taken in the year that makes them not
// lie in the future of `now`.
QList<FtpEntry> parseFtpListing(const QByteArray& listing, const QDateTime& now = QDateTime::currentDateTime());

} // namespace datelark
