/*
 * Writes a file by filling a temporary file in the target's folder, then syncing it and renaming
 * it over the target, so the target holds either its old or its new content. The constructor
 * follows links, checks the target and chooses the final mode and owner. write and then commit
 * finish the file. If commit is never reached, the destructor removes the temporary file. Every
 * failure throws a DatelarkError naming the path as given.
 */
#include "util/atomicfile.h"

#include "util/coretext.h"
#include "util/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace datelark {

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotWrite(const QString& path, const QString& why)
{
    return datelark::CoreText::tr("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), why);
}

// The file a path names once symbolic links are followed; the last link may dangle.
QString followLinks(const QString& path, const QString& shownPath)
{
    QString current = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        // A missing path, or a final link that dangles, ends the walk: that path is the one the
        // file gets created at.
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // After 40 links the walk stops with the system's "too many links" reason.
        if (hops == 40)
            throw DatelarkError(cannotWrite(shownPath, reason(ELOOP)));
        QByteArray link(4096, '\0');
        // readlink does not end the text with a zero, so only its n bytes are used.
        const ssize_t n = ::readlink(QFile::encodeName(current).constData(), link.data(), size_t(link.size()));
        if (n < 0)
            throw DatelarkError(cannotWrite(shownPath, reason(errno)));
        const QString next = QFile::decodeName(link.left(n));
        // A relative link is resolved against the folder of the link, not the working folder.
        current = QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + u'/' + next;
    }
}

mode_t currentUmask()
{
    static const mode_t mask = [] {
        // The umask can only be read by setting it, so it is set back at once; the first value
        // read is kept for the process.
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return mask;
}

} // namespace

AtomicFile::AtomicFile(const QString& path, int newFileMode) : m_path(path)
{
    if (path.isEmpty())
        throw DatelarkError(datelark::CoreText::tr("Cannot write a file without a name."));
    // rename on the link's own path would replace the link, so the resolved file is the one
    // written.
    m_target = followLinks(path, path);
    const QByteArray target = QFile::encodeName(m_target);
    struct stat st {};
    if (::stat(target.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            throw DatelarkError(cannotWrite(path, datelark::CoreText::tr("it is not a regular file")));
        // The rename only needs the folder to be writable, so a read-only file is refused here
        // instead of being replaced.
        if (::access(target.constData(), W_OK) != 0)
            fail(errno);
        m_existed = true;
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
        m_mode = st.st_mode & 07777;
        m_owner = st.st_uid;
        m_group = st.st_gid;
    } else if (errno != ENOENT) {
        fail(errno);
    } else {
        // A newFileMode of 0666 with a umask of 022 gives 0644.
        m_mode = mode_t(newFileMode) & ~currentUmask();
    }
    // A short name of its own: one derived from the target's name would pass the system's
    // limit for a long file name.
    QByteArray temp = QFile::encodeName(QFileInfo(m_target).absolutePath() + QStringLiteral("/.datelark-XXXXXX"));
    // mkstemp fills in the Xs in the buffer itself and creates the file, which is why the name is
    // read back afterwards. Staying in the target's folder keeps the rename on one file system.
    m_fd = ::mkstemp(temp.data());
    if (m_fd < 0)
        fail(errno);
    m_temp = QFile::decodeName(temp);
}

AtomicFile::~AtomicFile()
{
    // After a commit both fields are cleared and nothing happens here. After a failure the
    // temporary file goes and the target stays untouched.
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temp.isEmpty())
        ::unlink(QFile::encodeName(m_temp).constData());
}

void AtomicFile::fail(int error)
{
    throw DatelarkError(cannotWrite(m_path, reason(error)));
}

void AtomicFile::write(QByteArrayView bytes)
{
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes no bytes is reported as a full disk.
        if (n <= 0)
            fail(n < 0 ? errno : ENOSPC);
        at += n;
        left -= n;
    }
}

void AtomicFile::commit()
{
    if (m_existed && ::fchown(m_fd, m_owner, m_group) != 0)
        (void)::fchown(m_fd, uid_t(-1), m_group); // only root gives a file away; a group of one's own is allowed
    // The sync comes before the rename, so the name never points to content that has not reached
    // the disk.
    if (::fchmod(m_fd, m_mode) != 0 || ::fsync(m_fd) != 0)
        fail(errno);
    const int fd = m_fd;
    // Cleared before close, so the destructor never closes the descriptor a second time, even when
    // close fails.
    m_fd = -1;
    if (::close(fd) != 0)
        fail(errno);
    if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        fail(errno);
    // Once renamed, the temporary name must not be unlinked by the destructor.
    m_temp.clear();
}

// QLockFile does not say why it could not make its file; a file made the same way beside it
// finds the system's reason (a full disk, a folder that may not be written).
QString whyNoFileIn(const QString& folder)
{
    QByteArray name = QFile::encodeName(folder + QStringLiteral("/.datelark-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // Writing one byte also finds a full disk, which creating an empty file may not.
        if (::write(fd, "0", 1) != 1)
            error = errno;
        ::close(fd);
        ::unlink(name.constData());
    }
    // An empty string means the file could be made and written.
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

void writeFileAtomically(const QString& path, QByteArrayView bytes, int newFileMode)
{
    AtomicFile file(path, newFileMode);
    file.write(bytes);
    file.commit();
}

void copyFileAtomically(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw DatelarkError(
            datelark::CoreText::tr("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(source), in.errorString()));
    AtomicFile out(target);
    QByteArray chunk;
    // Reading goes in 1 MiB chunks; an empty read means the end or an error, told apart below.
    while (!(chunk = in.read(1 << 20)).isEmpty())
        out.write(chunk);
    if (in.error() != QFileDevice::NoError)
        throw DatelarkError(
            datelark::CoreText::tr("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(source), in.errorString()));
    out.commit();
}

void copyFileIfMissing(const QString& source, const QString& target)
{
    // Does nothing, with no error, when the target exists or the source is not a regular file.
    if (!QFileInfo::exists(target) && QFileInfo(source).isFile())
        copyFileAtomically(source, target);
}

} // namespace datelark
