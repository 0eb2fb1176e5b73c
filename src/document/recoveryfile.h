#pragma once

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QString>
#include <QThreadPool>

#include <memory>

namespace datelark {

// What a recovery file belongs to, kept in a small record beside it.
struct RecoveryRecord {
    QString id;        // the copy of the program that wrote it
    QString filePath;  // the calendar file; empty for a calendar never saved
    QString title;     // "club.xml", or "Untitled"
    QDateTime savedAt; // when it was written
    qint64 pid = 0;
    QString imageSource; // the background picture and click sound, where they are now
    QString soundSource;
    QString calendarPath; // the recovered calendar (set when read back)
};

// The recovery file of one running copy: the unsaved calendar, written atomically in the
// background, and its record. The copy holds a lock beside them for as long as it runs, so a
// later copy offers only the files of copies that ended without closing.
class RecoveryFile {
public:
    explicit RecoveryFile(const QString& folder);
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    QString id() const { return m_id; }
    QString calendarPath() const;
    QString recordPath() const;

    // Queues a write of the calendar text and its record; writes happen one after another.
    void write(const QString& xml, RecoveryRecord record);
    // Waits for queued writes, then removes this copy's files.
    void remove();
    void waitForWrites();

    // Records left by copies that are no longer running, newest first.
    static QList<RecoveryRecord> leftBehind(const QString& folder);
    // Removes a left-behind recovery file, its record and its lock.
    static void discard(const QString& folder, const RecoveryRecord& record);

private:
    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    QThreadPool m_writer;
};

} // namespace datelark
