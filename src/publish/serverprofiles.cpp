#include "serverprofiles.h"

#include "conversions.h"
#include "settingsstore.h"

namespace datelark {

namespace {

const QString BookmarkPrefix = QStringLiteral("Bookmark ");

QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// As StrToInt reads them: decimal (or $hex), a 32-bit signed number.
qint32 readInteger(const SettingsStore& store, const QStringList& key, const QString& name, const QString& fallback)
{
    const QString text = store.readString(key, name, fallback);
    qint64 value = 0;
    if (!parseInteger(text, &value) || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        throw DatelarkError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return qint32(value);
}

} // namespace

QString profileKeyPath()
{
    return QStringLiteral("Software\\Quillmoor Software\\Internet\\Profiles");
}

QStringList profileKey()
{
    return SettingsStore::path(profileKeyPath());
}

QStringList connectionTypeNames()
{
    return {QStringLiteral("FTP"), QStringLiteral("SFTP"), QStringLiteral("FTP + SSL"),
            QStringLiteral("FTP + SSL + Data"), QStringLiteral("FTP + SSL Implicit")};
}

ServerProfiles::ServerProfiles(const QString& storePath, const QString& keyFile)
    : m_store(std::make_unique<SettingsStore>(storePath.isEmpty() ? SettingsStore::defaultPath() : storePath)),
      m_cipher(keyFile)
{
}

ServerProfiles::~ServerProfiles() = default;

void ServerProfiles::loadServers()
{
    const QStringList root = profileKey();
    if (!m_store->keyExists(root))
        return;
    for (const QString& subKey : m_store->subKeys(root)) {
        const QStringList key = root + QStringList{subKey};
        ServerProfile s;
        s.storeKey = subKey;
        s.HostName = m_store->readString(key, QStringLiteral("HostName"));
        s.ItemName = m_store->readString(key, QStringLiteral("ItemName"), s.HostName);
        s.Password = m_cipher.decrypt(m_store->readString(key, QStringLiteral("Password")));
        s.HostDirName = m_store->readString(key, QStringLiteral("HostDirName"));
        s.LocalDirName = m_store->readString(key, QStringLiteral("LocalDirName"));
        s.Username = m_store->readString(key, QStringLiteral("Username"));
        s.Comment = m_store->readString(key, QStringLiteral("Comment"));
        s.Anonymous = m_store->readString(key, QStringLiteral("Anonymous")) == QLatin1String("1");
        s.PassiveMode = m_store->readString(key, QStringLiteral("PassiveMode")) == QLatin1String("1");
        s.SavePassword = m_store->readString(key, QStringLiteral("SavePassword")) == QLatin1String("1");
        s.Port = readInteger(*m_store, key, QStringLiteral("port"), QStringLiteral("21"));
        s.Timeout = readInteger(*m_store, key, QStringLiteral("Timeout"), QStringLiteral("60"));
        s.UseNoop = m_store->readString(key, QStringLiteral("UseNoop")) == QLatin1String("1");
        s.Secure = m_store->readString(key, QStringLiteral("Secure")) == QLatin1String("1");
        s.Protocol = readInteger(*m_store, key, QStringLiteral("Protocol"), QStringLiteral("0"));
        for (int k = 0;; ++k) {
            const QString mark = m_store->readString(key, BookmarkPrefix + QString::number(k));
            if (mark.isEmpty())
                break;
            s.Bookmarks << mark;
        }
        serverList.append(s);
    }
}

QString ServerProfiles::keyNameFor(int index) const
{
    const QString& name = serverList.at(index).ItemName;
    return name.isEmpty() ? QStringLiteral("Untitled ") + QString::number(index) : name;
}

bool ServerProfiles::keyUsedByOther(const QString& keyName, int exceptIndex) const
{
    for (int i = 0; i < serverList.size(); ++i) {
        if (i != exceptIndex && keyNameFor(i) == keyName)
            return true;
    }
    return false;
}

void ServerProfiles::removeProfileKey(const QString& keyName)
{
    // Never the profiles key itself: a key name is one name, never empty here.
    if (!keyName.isEmpty())
        m_store->deleteKey(profileKey() + QStringList{keyName});
}

void ServerProfiles::saveServers()
{
    const QStringList root = profileKey();
    if (!m_store->createKey(root))
        throw DatelarkError(QString::fromLatin1(SaveProfilesError));
    for (int i = 0; i < serverList.size(); ++i) {
        ServerProfile& s = serverList[i];
        const QString keyName = keyNameFor(i);
        const QStringList key = root + QStringList{keyName};
        try {
            for (int k = 0;; ++k) {
                const QString name = BookmarkPrefix + QString::number(k);
                if (m_store->readString(key, name).isEmpty())
                    break;
                if (!m_store->deleteValue(key, name))
                    throw DatelarkError(QString());
            }
            QList<QPair<QString, QString>> values{
                {QStringLiteral("ItemName"), s.ItemName},
                {QStringLiteral("HostName"), s.HostName},
                {QStringLiteral("Username"), s.Username},
                {QStringLiteral("Port"), QString::number(s.Port)},
                {QStringLiteral("Timeout"), QString::number(s.Timeout)},
                {QStringLiteral("LocalDirName"), s.LocalDirName},
                {QStringLiteral("HostDirName"), s.HostDirName},
                {QStringLiteral("Anonymous"), flagText(s.Anonymous)},
                {QStringLiteral("PassiveMode"), flagText(s.PassiveMode)},
                {QStringLiteral("SavePassword"), flagText(s.SavePassword)},
                {QStringLiteral("Secure"), flagText(s.Secure)},
                {QStringLiteral("Comment"), s.Comment},
                {QStringLiteral("UseNoop"), flagText(s.UseNoop)},
                {QStringLiteral("Protocol"), QString::number(s.Protocol)},
                {QStringLiteral("Password"), s.SavePassword ? m_cipher.encrypt(s.Password) : QString()},
            };
            for (int k = 0; k < s.Bookmarks.size(); ++k)
                values.append({BookmarkPrefix + QString::number(k), s.Bookmarks.at(k)});
            if (!m_store->writeStrings(key, values))
                throw DatelarkError(QString());
        } catch (const DatelarkError&) {
            continue; // this profile only; the others are still written
        }
        // An unnamed profile that moved in the list leaves its old "Untitled N" key behind;
        // without this it would be read back twice.
        if (!s.storeKey.isEmpty() && s.storeKey != keyName && !keyUsedByOther(s.storeKey, i))
            removeProfileKey(s.storeKey);
        s.storeKey = keyName;
    }
}

void ServerProfiles::deleteServer(int index)
{
    if (index < 0 || index >= serverList.size())
        return;
    const ServerProfile& s = serverList.at(index);
    const QString keyName = s.storeKey.isEmpty() ? s.ItemName : s.storeKey;
    if (!keyName.isEmpty() && !keyUsedByOther(keyName, index))
        removeProfileKey(keyName);
    serverList.removeAt(index);
}

void ServerProfiles::renameServer(int index, const QString& newName)
{
    if (index < 0 || index >= serverList.size())
        return;
    ServerProfile& s = serverList[index];
    const QString oldKey = s.storeKey.isEmpty() ? s.ItemName : s.storeKey;
    if (!oldKey.isEmpty() && !keyUsedByOther(oldKey, index))
        removeProfileKey(oldKey);
    s.storeKey.clear();
    s.ItemName = newName;
    saveServers();
}

bool ServerProfiles::serverExists(const QString& name) const
{
    return getserver(name) >= 0;
}

int ServerProfiles::getserver(const QString& name) const
{
    for (int i = 0; i < serverList.size(); ++i) {
        if (serverList.at(i).ItemName == name)
            return i;
    }
    return -1;
}

} // namespace datelark
