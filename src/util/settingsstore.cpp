/*
 * Keeps a registry-like tree of keys and string values in an INI-style file and keeps it in step
 * with the disk. Every read goes through find, which calls refresh. refresh compares a stat stamp
 * (inode, size and nanosecond modification time) with the one last parsed, and reparses the whole
 * file into m_root when they differ. Every write goes through modify: it takes a lock file beside
 * the store, forces a reread, lets a lambda change the tree, serializes one section per key below
 * the root and replaces the file atomically, then rereads it. Names are percent-encoded on the way
 * out and decoded on the way in, so names holding brackets, backslashes or "=" survive a round
 * trip.
 */
#include "util/settingsstore.h"

#include "util/atomicfile.h"
#include "util/coretext.h"
#include "util/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cstring>
#include <sys/stat.h>

namespace datelark {

namespace {

// Characters that would break the file's lines, sections or "name=value" pairs are
// percent-encoded; everything else stays readable.
QByteArray encode(const QString& text, const char* special)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        // Works on UTF-8 bytes, so the bytes of multibyte characters (0x80 and up) pass through
        // unchanged. Only control bytes, DEL, "%" itself and the caller's special characters are
        // escaped. For example "[" (0x5B) becomes "%5B", and a tab becomes "%09" through
        // rightJustified. Escaping "%" keeps a literal "%41" in a name from turning into "A" on
        // decode.
        if (c < 0x20 || c == 0x7F || c == '%' || std::strchr(special, ch))
            out += '%' + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        else
            out += ch;
    }
    return out;
}

QString decode(const QByteArray& text)
{
    // fromPercentEncoding turns each "%XX" back into its byte before the UTF-8 decoding. Because
    // encode escapes every "%", a literal percent comes back unchanged.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QByteArray encodeKeyName(const QString& name)
{
    // Inside a section header "\" separates names and "[" or "]" would end or open one, so these
    // three are escaped in key names; "/" stays as it is.
    return encode(name, "\\[]");
}

// A value name also never starts a comment or a section, nor holds "=".
QByteArray encodeValueName(const QString& name)
{
    return encode(name, "=[];");
}

QByteArray encodeValue(const QString& value)
{
    // Values need only line and percent safety: parse splits at the first "=" and checks ";" only
    // at the start of a line, which always holds the name.
    QByteArray v = encode(value, "");
    return v;
}

qsizetype indexOfValue(const QList<QPair<QString, QString>>& values, const QString& name)
{
    // A linear, case-insensitive search that returns the first match or -1. This is what makes
    // value names match without regard to case while they keep the order they were added in.
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillmoor Software/");
}

// The path is made absolute once, so the folder and lock file that modify derives from it do not
// move if the working directory changes later.
SettingsStore::SettingsStore(const QString& iniPath) : m_path(QFileInfo(iniPath).absoluteFilePath()) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath()
{
    return userConfigFolder() + QStringLiteral("Datelark.ini");
}

QStringList SettingsStore::path(const QString& backslashPath)
{
    // SkipEmptyParts drops the empty names that a leading, trailing or doubled "\" would give:
    // "\A\\B\" yields {"A", "B"}.
    return backslashPath.split(u'\\', Qt::SkipEmptyParts);
}

SettingsStore::Stamp SettingsStore::stampOf() const
{
    struct stat st {};
    // A missing or unreadable file gives the default stamp with every field at -1.
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return Stamp{};
    // Seconds and nanoseconds are folded into one count so that two writes in the same second
    // still differ. The inode changes when an atomic replace renames a new file in, even when size
    // and time match.
    return Stamp{qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

void SettingsStore::refresh() const
{
    const Stamp now = stampOf();
    // Only a matching stamp of an existing file skips the reparse. A missing file (inode -1) is
    // rechecked on every call, and callers force a reread by resetting m_stamp to Stamp{}.
    if (now == m_stamp && now.inode != -1)
        return;
    // The tree is cleared before the open, so a file that cannot be opened yields an empty tree
    // rather than stale content.
    m_root = Node();
    m_stamp = now;
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly))
        parse(file.readAll(), m_root);
}

void SettingsStore::parse(const QByteArray& text, Node& root)
{
    Node* current = nullptr;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            current = &root;
            // Each header walks down from the root and creates any missing children. A header such
            // as "[]", whose names are all empty, leaves current at the root.
            for (const QByteArray& name : line.mid(1, line.size() - 2).split('\\')) {
                if (!name.isEmpty())
                    current = &current->children[decode(name)];
            }
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Lines are dropped when they come before any section, when they sit under a header that
        // named only the root, or when they have no name before "=" (eq 0) or no "=" at all (eq
        // -1).
        if (!current || current == &root || eq <= 0)
            continue;
        const QString name = decode(line.left(eq));
        const QString value = decode(line.mid(eq + 1));
        // A repeated name in one section, in any letter case, replaces the earlier value but keeps
        // the first spelling and position: "Port=21" followed by "port=22" leaves Port=22.
        const qsizetype at = indexOfValue(current->values, name);
        if (at >= 0)
            current->values[at].second = value;
        else
            current->values.append({name, value});
    }
}

void SettingsStore::serialize(const Node& node, QStringList& names, QByteArray& out)
{
    // The walk is depth-first. names holds the path to the node and is pushed before each child
    // and popped after it, so it is back as given on return. The root has no names and gets no
    // section. Children follow QMap's case-sensitive order, and every other node gets a header
    // even when it holds no values.
    if (!names.isEmpty()) {
        QByteArrayList parts;
        for (const QString& n : names)
            parts << encodeKeyName(n);
        out += '[' + parts.join('\\') + "]\n";
        for (const auto& [name, value] : node.values)
            out += encodeValueName(name) + '=' + encodeValue(value) + '\n';
        out += '\n';
    }
    for (auto it = node.children.cbegin(); it != node.children.cend(); ++it) {
        names.append(it.key());
        serialize(it.value(), names, out);
        names.removeLast();
    }
}

const SettingsStore::Node* SettingsStore::find(const QStringList& key) const
{
    refresh();
    // Key names match case-sensitively. An empty key returns the root itself. The pointer points
    // into m_root and is valid only until the next refresh.
    const Node* node = &m_root;
    for (const QString& name : key) {
        const auto it = node->children.constFind(name);
        if (it == node->children.cend())
            return nullptr;
        node = &it.value();
    }
    return node;
}

// Reads the file afresh under the lock, applies the change and replaces the file. On any
// failure the change is dropped and the store shows what the file holds.
template <class Change> bool SettingsStore::modify(Change change)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // The error is cleared so that errorString describes this call alone.
    m_error.clear();
    if (!QDir().mkpath(folder)) {
        m_error = datelark::CoreText::tr("Cannot create the folder \"%1\".").arg(QDir::toNativeSeparators(folder));
        m_stamp = Stamp{};
        refresh();
        return false;
    }
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // A lock older than 10 s counts as stale and may be taken over; tryLock waits up to 5 s for
    // it.
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000)) {
        const QString reason = whyNoFileIn(folder);
        // LockFailedError means another process holds the lock. Any other error means the lock
        // file could not be made, and the message then uses the folder's reason or a general text
        // when that reason is empty.
        m_error = lock.error() == QLockFile::LockFailedError
                      ? datelark::CoreText::tr("The settings file \"%1\" is being written by another program.")
                            .arg(QDir::toNativeSeparators(m_path))
                      : datelark::CoreText::tr("Cannot write \"%1\": %2")
                            .arg(QDir::toNativeSeparators(m_path),
                                 reason.isEmpty() ? datelark::CoreText::tr("its lock file cannot be made") : reason);
        return false;
    }
    // The reread happens under the lock, so whatever other writers saved since the last read is
    // kept and this change applies on top of it.
    m_stamp = Stamp{};
    refresh();
    // A change returns false when there is nothing to do, such as a delete of a missing key or
    // value. That counts as success and leaves the file untouched.
    if (!change(m_root))
        return true; // nothing to change
    QStringList names;
    // The header line starts with ";", which parse skips.
    QByteArray text = "; Quillmoor Datelark settings\n\n";
    serialize(m_root, names, text);
    bool ok = true;
    try {
        // The file is readable by its owner only (0600), since profiles and the proxy keep
        // passwords here.
        writeFileAtomically(m_path, text, 0600);
    } catch (const DatelarkError& e) {
        m_error = e.message();
        ok = false;
    }
    m_stamp = Stamp{};
    // Rereading after either outcome makes m_root drop a change that failed to save, and records
    // the stamp of a file that was written.
    refresh();
    return ok;
}

bool SettingsStore::keyExists(const QStringList& key) const
{
    return find(key) != nullptr;
}

QStringList SettingsStore::subKeys(const QStringList& key) const
{
    const Node* node = find(key);
    if (!node)
        return {};
    QStringList names = node->children.keys();
    // Names are sorted without regard to case, and ties are broken case-sensitively so the order
    // stays stable. For example {"b", "Site", "a", "site"} gives {"a", "b", "Site", "site"}.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QStringList SettingsStore::valueNames(const QStringList& key) const
{
    QStringList names;
    if (const Node* node = find(key)) {
        // The names come in stored order and with their stored spelling.
        for (const auto& v : node->values)
            names << v.first;
    }
    return names;
}

bool SettingsStore::hasValue(const QStringList& key, const QString& name) const
{
    const Node* node = find(key);
    return node && indexOfValue(node->values, name) >= 0;
}

QString SettingsStore::readString(const QStringList& key, const QString& name, const QString& fallback) const
{
    const Node* node = find(key);
    if (!node)
        return fallback;
    const qsizetype at = indexOfValue(node->values, name);
    // The fallback is returned only when the key or the value is missing; a value that is present
    // but empty comes back empty.
    return at < 0 ? fallback : node->values.at(at).second;
}

bool SettingsStore::writeStrings(const QStringList& key, const QList<QPair<QString, QString>>& values)
{
    // An empty key is refused because parse drops values at the root and serialize writes no
    // section for it.
    if (key.isEmpty())
        return false;
    return modify([&](Node& root) {
        Node* node = &root;
        // operator[] creates every missing key along the path, so a write also creates the key's
        // parents.
        for (const QString& name : key)
            node = &node->children[name];
        for (const auto& [name, value] : values) {
            const qsizetype at = indexOfValue(node->values, name);
            if (at >= 0)
                node->values[at] = {name, value}; // the writer's spelling of the name wins
            else
                node->values.append({name, value});
        }
        return true;
    });
}

bool SettingsStore::writeString(const QStringList& key, const QString& name, const QString& value)
{
    return writeStrings(key, {{name, value}});
}

bool SettingsStore::createKey(const QStringList& key)
{
    if (key.isEmpty())
        return false;
    // No write is needed for an existing key. The result still reports whether the file is
    // writable, as a write would.
    if (keyExists(key))
        return QFileInfo(m_path).isWritable();
    return modify([&](Node& root) {
        Node* node = &root;
        for (const QString& name : key)
            node = &node->children[name];
        return true;
    });
}

bool SettingsStore::deleteKey(const QStringList& key)
{
    if (key.isEmpty())
        return false;
    return modify([&](Node& root) {
        Node* parent = &root;
        // The walk covers every name but the last. A missing parent returns false, so nothing is
        // written. remove then drops the whole subtree.
        for (qsizetype i = 0; i + 1 < key.size(); ++i) {
            const auto it = parent->children.find(key.at(i));
            if (it == parent->children.end())
                return false;
            parent = &it.value();
        }
        return parent->children.remove(key.last()) > 0;
    });
}

bool SettingsStore::deleteValue(const QStringList& key, const QString& name)
{
    return modify([&](Node& root) {
        Node* node = &root;
        for (const QString& n : key) {
            const auto it = node->children.find(n);
            if (it == node->children.end())
                return false;
            node = &it.value();
        }
        const qsizetype at = indexOfValue(node->values, name);
        if (at < 0)
            return false;
        // Removing the one match is enough, because parse and writeStrings keep one entry per name
        // regardless of case.
        node->values.removeAt(at);
        return true;
    });
}

} // namespace datelark
