#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace datelark {

// Held while a calendar file is read, changed and written back (the command line) or
// written (Save), so that two writers never both change the same old text: the second waits
// a few seconds, then throws DatelarkError saying who holds the calendar.
class CalendarLock {
public:
    explicit CalendarLock(const QString& calendarPath, int waitMs = 5000);

    // The lock file beside the calendar: its name plus ".lock", or a short name of its own
    // when that would pass the system's limit for a file name.
    static QString lockPathFor(const QString& calendarPath);

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace datelark
