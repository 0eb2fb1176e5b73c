/*
 * Keeps one running copy's unsaved calendar on disk and finds the calendars of copies that ended
 * without closing. Each copy owns a short random id, and its three files share the name
 * recovery-<id>: .xml holds the calendar, .json the record and .lock the lock. write takes the
 * lock on first use and queues the file writes on a one-thread pool, so they land in call order;
 * remove and the destructor wait for that queue. leftBehind and discard are static and work only
 * from the folder and a record.
 */
#include "document/recoveryfile.h"

#include "util/atomicfile.h"
#include "util/errors.h"
#include "util/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QtDebug>

namespace datelark {

namespace {

const QString Prefix = QStringLiteral("recovery-");

QString pathFor(const QString& folder, const QString& id, const char* extension)
{
    return folder + Prefix + id + QLatin1String(extension);
}

// Turns a failed write into a warning and false, so the background task never throws and the
// caller can skip writing the record.
bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    try {
        writeFileAtomically(path, bytes);
    } catch (const DatelarkError& e) {
        qWarning("Cannot write the recovery file: %s", qPrintable(e.message()));
        return false;
    }
    return true;
}

QByteArray recordBytes(const RecoveryRecord& r)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), r.id);
    o.insert(QStringLiteral("file"), r.filePath);
    o.insert(QStringLiteral("title"), r.title);
    // Stored in UTC with milliseconds, the format readRecord parses back.
    o.insert(QStringLiteral("saved"), r.savedAt.toUTC().toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("pid"), r.pid);
    o.insert(QStringLiteral("image"), r.imageSource);
    o.insert(QStringLiteral("sound"), r.soundSource);
    return QJsonDocument(o).toJson();
}

bool readRecord(const QString& path, RecoveryRecord* r)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
    if (!json.isObject())
        return false;
    const QJsonObject o = json.object();
    r->id = o.value(QStringLiteral("id")).toString();
    r->filePath = o.value(QStringLiteral("file")).toString();
    r->title = o.value(QStringLiteral("title")).toString();
    r->savedAt = QDateTime::fromString(o.value(QStringLiteral("saved")).toString(), Qt::ISODateWithMs);
    r->pid = o.value(QStringLiteral("pid")).toInteger();
    r->imageSource = o.value(QStringLiteral("image")).toString();
    r->soundSource = o.value(QStringLiteral("sound")).toString();
    // A record without an id or with an unreadable time counts as unreadable, so leftBehind skips
    // it.
    return !r->id.isEmpty() && r->savedAt.isValid();
}

} // namespace

// The id is the first 12 characters of a new UUID; one thread in the pool makes queued writes run
// one at a time.
RecoveryFile::RecoveryFile(const QString& folder)
    : m_folder(withTrailingSlash(folder)), m_id(QUuid::createUuid().toString(QUuid::Id128).left(12))
{
    m_writer.setMaxThreadCount(1);
}

RecoveryFile::~RecoveryFile()
{
    // Files that are still here stay for the next start; only the lock goes.
    m_writer.waitForDone();
}

QString RecoveryFile::calendarPath() const
{
    return pathFor(m_folder, m_id, ".xml");
}

QString RecoveryFile::recordPath() const
{
    return pathFor(m_folder, m_id, ".json");
}

void RecoveryFile::write(const QString& xml, RecoveryRecord record)
{
    // The lock is taken lazily, on the first write, after creating the folder; a failed lock only
    // warns, and the write still goes ahead.
    if (!m_lock) {
        QDir().mkpath(m_folder);
        m_lock = std::make_unique<QLockFile>(pathFor(m_folder, m_id, ".lock"));
        m_lock->setStaleLockTime(0);
        if (!m_lock->tryLock(0))
            qWarning("Cannot lock the recovery file %s",
                     qPrintable(m_lock->error() == QLockFile::PermissionError ? m_folder : calendarPath()));
    }
    // The id and pid always come from this copy, whatever the caller passed.
    record.id = m_id;
    record.pid = QCoreApplication::applicationPid();
    const QString calendar = calendarPath();
    const QString recordFile = recordPath();
    // The record is written after the calendar: a record always has its calendar beside it.
    m_writer.start([calendar, recordFile, xml, record] {
        if (writeAtomically(calendar, xml.toUtf8()))
            writeAtomically(recordFile, recordBytes(record));
    });
}

void RecoveryFile::waitForWrites()
{
    m_writer.waitForDone();
}

void RecoveryFile::remove()
{
    // Waiting first keeps a queued write from recreating the files after they are removed; the
    // record goes before its calendar.
    m_writer.waitForDone();
    QFile::remove(recordPath());
    QFile::remove(calendarPath());
}

QList<RecoveryRecord> RecoveryFile::leftBehind(const QString& folder)
{
    const QString where = withTrailingSlash(folder);
    QList<RecoveryRecord> out;
    const QStringList records = QDir(where).entryList({Prefix + QLatin1String("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : records) {
        RecoveryRecord r;
        // A record whose id does not match its own file name, say recovery-abc.json holding id
        // def, is skipped, so paths built from the id name this record's files.
        if (!readRecord(where + name, &r) || where + Prefix + r.id + QLatin1String(".json") != where + name)
            continue;
        r.calendarPath = pathFor(where, r.id, ".xml");
        if (!QFileInfo(r.calendarPath).isFile())
            continue;
        // A lock that can be taken belongs to no running copy.
        QLockFile lock(pathFor(where, r.id, ".lock"));
        lock.setStaleLockTime(0);
        // tryLock(0) fails at once when a running copy holds the lock; a success is released
        // straight away so the files can be offered or discarded.
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        out << r;
    }
    std::sort(out.begin(), out.end(),
              [](const RecoveryRecord& a, const RecoveryRecord& b) { return a.savedAt > b.savedAt; });
    return out;
}

void RecoveryFile::discard(const QString& folder, const RecoveryRecord& record)
{
    const QString where = withTrailingSlash(folder);
    QFile::remove(pathFor(where, record.id, ".json"));
    QFile::remove(pathFor(where, record.id, ".xml"));
    QFile::remove(pathFor(where, record.id, ".lock"));
}

} // namespace datelark
