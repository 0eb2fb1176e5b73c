/*
 * Keeps registry-style keys and string values in an INI file through QSettings. Each key name
 * becomes one group level through encodeName, so a name's own "/" or "\" never splits a group, and
 * decodeName reverses it for listings. Reads find a value name without regard to case through
 * actualValueName and then use its stored spelling. Every write ends in flush, which syncs to disk
 * and reopens the file on failure, so memory matches what was saved. A key exists while anything
 * lies under its group, which is why createKey and writeStrings store the marker entry.
 */
#include "registrystore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace datelark {

namespace {

// QSettings treats "/" and "\" as group separators and folds some characters, so every name
// is stored percent-encoded; "~" marks a key so that an empty key still exists.
QString encodeName(const QString& name)
{
    QString out;
    const QByteArray utf8 = name.toUtf8();
    // Only ASCII letters, digits, '-', '_', '.' and space pass unchanged. Every other UTF-8 byte,
    // '~' and '^' among them, becomes a hexadecimal escape, so no encoded name can equal the
    // marker or carry a stray case mark.
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == ' ')
            out += QLatin1Char(static_cast<char>(c));
        else
            out += QStringLiteral("%%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    // Upper-case letters are marked so that names differing only in case never meet in
    // stores that fold case.
    QString marked;
    // Upper-case hex digits in the escapes are marked too; decodeName removes every mark.
    for (QChar c : out) {
        if (c.isUpper())
            marked += u'^';
        marked += c;
    }
    return marked;
}

QString decodeName(const QString& encoded)
{
    QString plain;
    for (QChar c : encoded) {
        if (c != u'^')
            plain += c;
    }
    // Every '^' here came from the case marking, since a name's own '^' was escaped; what remains
    // is decoded back to UTF-8.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(plain.toLatin1()));
}

const QString KeyMarker = QStringLiteral("~key");

} // namespace

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillmoor Software/");
}

RegistryStore::RegistryStore(const QString& iniPath) : m_path(iniPath)
{
    // Creates the file's folder first so that the first write can succeed.
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    reopen();
}

void RegistryStore::reopen()
{
    // A new QSettings object drops anything the old one held in memory and rereads the file.
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

RegistryStore::~RegistryStore() = default;

QString RegistryStore::defaultPath()
{
    return userConfigFolder() + QStringLiteral("Datelark.ini");
}

QStringList RegistryStore::path(const QString& backslashPath)
{
    // Empty parts are skipped, so "\Software\\Site\" gives {"Software", "Site"}.
    return backslashPath.split(u'\\', Qt::SkipEmptyParts);
}

QString RegistryStore::fileName() const
{
    return m_settings->fileName();
}

QString RegistryStore::group(const QStringList& key) const
{
    QStringList parts;
    parts.reserve(key.size());
    for (const QString& name : key)
        parts << encodeName(name);
    return parts.join(u'/');
}

bool RegistryStore::keyExists(const QStringList& key) const
{
    // The empty key is the root, which always exists.
    if (key.isEmpty())
        return true;
    m_settings->beginGroup(group(key));
    // allKeys includes keys in nested groups, so a key that holds only sub-keys still exists.
    const bool exists = !m_settings->allKeys().isEmpty();
    m_settings->endGroup();
    return exists;
}

QStringList RegistryStore::subKeys(const QStringList& key) const
{
    m_settings->beginGroup(group(key));
    const QStringList groups = m_settings->childGroups();
    m_settings->endGroup();
    QStringList names;
    for (const QString& g : groups)
        names << decodeName(g);
    // Sorts without regard to case; an exact comparison breaks ties, so "Site" always comes before
    // "site".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QStringList RegistryStore::valueNames(const QStringList& key) const
{
    m_settings->beginGroup(group(key));
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    QStringList names;
    for (const QString& k : keys) {
        // The marker only keeps the key in existence and is not a value.
        if (k != KeyMarker)
            names << decodeName(k);
    }
    return names;
}

QString RegistryStore::actualValueName(const QStringList& key, const QString& name) const
{
    // Returns the first match in its stored spelling, or a null string when there is none.
    for (const QString& existing : valueNames(key)) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return existing;
    }
    return QString();
}

bool RegistryStore::hasValue(const QStringList& key, const QString& name) const
{
    return !actualValueName(key, name).isNull();
}

QString RegistryStore::readString(const QStringList& key, const QString& name, const QString& fallback) const
{
    const QString actual = actualValueName(key, name);
    if (actual.isNull())
        return fallback;
    return m_settings->value(group(key) + u'/' + encodeName(actual)).toString();
}

bool RegistryStore::writeStrings(const QStringList& key, const QList<QPair<QString, QString>>& values)
{
    const QString g = group(key);
    // The marker makes the key exist even when values is empty.
    m_settings->setValue(g + u'/' + KeyMarker, QString());
    for (const auto& [name, value] : values) {
        const QString existing = actualValueName(key, name);
        // A name stored in other letter case is removed first, so writing "color" over "Color"
        // leaves one value, under "color".
        if (!existing.isNull() && existing != name)
            m_settings->remove(g + u'/' + encodeName(existing));
        m_settings->setValue(g + u'/' + encodeName(name), value);
    }
    return flush();
}

bool RegistryStore::writeString(const QStringList& key, const QString& name, const QString& value)
{
    return writeStrings(key, {{name, value}});
}

bool RegistryStore::createKey(const QStringList& key)
{
    m_settings->setValue(group(key) + u'/' + KeyMarker, QString());
    return flush();
}

bool RegistryStore::deleteKey(const QStringList& key)
{
    // The empty key would be the whole store, so it is refused with false.
    if (key.isEmpty())
        return false;
    m_settings->remove(group(key));
    return flush();
}

bool RegistryStore::deleteValue(const QStringList& key, const QString& name)
{
    const QString actual = actualValueName(key, name);
    // A missing value counts as already deleted: the call returns true and writes nothing.
    if (actual.isNull())
        return true;
    m_settings->remove(group(key) + u'/' + encodeName(actual));
    return flush();
}

bool RegistryStore::flush()
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    // QSettings keeps unsaved changes in memory and would show them to later reads (and try
    // to write them again); drop them so the store tells what the file really holds.
    reopen();
    return false;
}

} // namespace datelark
