#pragma once

#include <QByteArray>
#include <QString>

namespace datelark {

// Refuses a feed: "NAME" is not an iCalendar file: why. Nothing was imported.
[[noreturn]] void notICalendarFeed(const QString& fileName, const QString& why);

// The feed as libical reads it in time that grows with its length: within the size limits,
// a VCALENDAR in UTF-8 without null characters, the byte order mark gone and long lines
// folded. Throws DatelarkError, naming fileName, when it is not.
QByteArray preparedICalendarFeed(const QByteArray& feed, const QString& fileName);

} // namespace datelark
