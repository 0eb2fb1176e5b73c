#pragma once

#include <QByteArrayView>
#include <QString>

namespace datelark {

// The one way this program writes a file: the bytes go into a temporary file beside the
// target, which replaces the target only once every write, the flush to disk and the close
// have succeeded. Every step is checked; a failure throws DatelarkError naming the file and
// the system's reason ("No space left on device") and leaves the old file as it was.
//
// The temporary name is short, so a file whose own name is as long as the system allows can
// be saved again. A replaced file keeps its mode and, where the system permits, its owner and
// group. A symbolic link is written through to its target; a loop of links, a target that is
// not a regular file (a folder, a FIFO, a device) and a file that may not be written are
// refused.
class AtomicFile {
public:
    // newFileMode: the permissions of a file that does not exist yet, before the umask.
    explicit AtomicFile(const QString& path, int newFileMode = 0666);
    ~AtomicFile(); // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(QByteArrayView bytes);
    void commit();

private:
    [[noreturn]] void fail(int error);

    QString m_path;   // as given, for messages
    QString m_target; // after symbolic links
    QString m_temp;
    int m_fd = -1;
    bool m_existed = false;
    unsigned m_mode = 0;
    unsigned m_owner = 0;
    unsigned m_group = 0;
};

// The system's reason why no file can be made and written in folder (a full disk, a folder
// that may not be written), empty when one can: QLockFile does not say why it failed.
QString whyNoFileIn(const QString& folder);

// Writes all of bytes to path through AtomicFile.
void writeFileAtomically(const QString& path, QByteArrayView bytes, int newFileMode = 0666);
// Copies a file through AtomicFile; throws when the source cannot be read.
void copyFileAtomically(const QString& source, const QString& target);
// As above, but an existing target is kept and a missing source is no error.
void copyFileIfMissing(const QString& source, const QString& target);

} // namespace datelark
