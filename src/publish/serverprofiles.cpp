/*
 * Reads and writes the list of server profiles in the settings store, one subkey per profile under
 * the profiles key, and keeps their passwords in the vault under the same key name. The
 * ProfileValues table drives both directions: load reads each row into its field by type, and save
 * turns the fields back into text, so a new stored value needs only a new row. A profile's key
 * name is its name, or "Untitled N" for an unnamed one at index N. storeKey remembers the key a
 * profile was read or last written under, and remove, rename and save use it to drop stale keys.
 */
#include "publish/serverprofiles.h"

#include "publish/ftpclient.h"
#include "util/conversions.h"
#include "util/coretext.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <optional>
#include <variant>

namespace datelark {

namespace {

// As StrToInt reads them: decimal (or $hex), a 32-bit signed number.
qint32 readInteger(const SettingsStore& store, const QStringList& key, const QString& name, const QString& fallback)
{
    // A missing value reads as the fallback text, such as "21" for the port.
    const QString text = store.readString(key, name, fallback);
    qint64 value = 0;
    // The text is parsed into 64 bits so that out-of-range values are caught: "4294967296" parses
    // but exceeds qint32, so it throws with the text in the message.
    if (!parseInteger(text, &value) || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        throw DatelarkError(datelark::CoreText::tr("'%1' is not a valid integer value").arg(text));
    return qint32(value);
}

// One stored value of a profile and the field it holds. Flags are stored as "1" and "0";
// a number that is missing reads as its fallback. A value of one connection type only is
// written for that type alone, so that profiles of the other types stay as they were.
struct ProfileValue {
    // This is a reference to the key constant itself. isPassword recognizes the password row by
    // its address, so a row must name keys::profile::Password, not a copy of it.
    const QString& name;
    std::variant<QString ServerProfile::*, bool ServerProfile::*, qint32 ServerProfile::*, FtpProtocol ServerProfile::*>
        field;
    // Read only for integer and protocol fields; text reads as empty and a flag as false when
    // missing.
    const char* fallback = "0";
    // Set only for Region, which belongs to S3 profiles alone.
    std::optional<FtpProtocol> onlyFor = std::nullopt;
};

// In the order they are written; the password goes through the vault.
const ProfileValue ProfileValues[] = {
    {keys::profile::ItemName, &ServerProfile::name},
    {keys::profile::HostName, &ServerProfile::host},
    {keys::profile::Username, &ServerProfile::userName},
    {keys::profile::Port, &ServerProfile::port, "21"},
    {keys::profile::Timeout, &ServerProfile::timeout, "60"},
    {keys::profile::LocalDirName, &ServerProfile::localFolder},
    {keys::profile::HostDirName, &ServerProfile::remoteFolder},
    {keys::profile::Anonymous, &ServerProfile::anonymous},
    {keys::profile::PassiveMode, &ServerProfile::passiveMode},
    {keys::profile::SavePassword, &ServerProfile::savePassword},
    {keys::profile::Secure, &ServerProfile::secure},
    {keys::profile::Comment, &ServerProfile::comment},
    {keys::profile::UseNoop, &ServerProfile::keepAlive},
    {keys::profile::Protocol, &ServerProfile::protocol},
    {keys::profile::Password, &ServerProfile::password},
    {keys::profile::Region, &ServerProfile::region, "", FtpProtocol::S3},
};

bool isPassword(const ProfileValue& v)
{
    // Compared by address, not by text, because the table holds references to the key constants.
    return &v.name == &keys::profile::Password;
}

QString bookmarkName(int index)
{
    // BookmarkPrefix followed by 0, 1, 2 and so on.
    return keys::profile::BookmarkPrefix + QString::number(index);
}

} // namespace

QString fieldBreakingProtocol(const ServerProfile& p)
{
    // The captions are untranslated keys that protocolBreakMessage matches, and the first
    // offending field in this order wins.
    const std::pair<const QString*, const char*> fields[] = {{&p.host, "host name"},
                                                             {&p.userName, "user name"},
                                                             {&p.password, "password"},
                                                             {&p.remoteFolder, "remote folder"}};
    for (const auto& [value, caption] : fields) {
        if (breaksProtocolLine(*value))
            return QString::fromLatin1(caption);
    }
    return QString();
}

QString protocolBreakMessage(const QString& field, const QString& siteName)
{
    // A whole sentence per field, so that each language can say it its own way.
    if (field == QLatin1String("host name"))
        return datelark::CoreText::tr("The host name of the site \"%1\" holds a line break or NUL character. The "
                                      "server would read the rest as commands of its own, so it is refused: remove "
                                      "the character.")
            .arg(siteName);
    if (field == QLatin1String("user name"))
        return datelark::CoreText::tr("The user name of the site \"%1\" holds a line break or NUL character. The "
                                      "server would read the rest as commands of its own, so it is refused: remove "
                                      "the character.")
            .arg(siteName);
    if (field == QLatin1String("password"))
        return datelark::CoreText::tr("The password of the site \"%1\" holds a line break or NUL character. The "
                                      "server would read the rest as commands of its own, so it is refused: remove "
                                      "the character.")
            .arg(siteName);
    // Any other caption falls through to the remote-folder sentence.
    return datelark::CoreText::tr("The remote folder of the site \"%1\" holds a line break or NUL character. The "
                                  "server would read the rest as commands of its own, so it is refused: remove the "
                                  "character.")
        .arg(siteName);
}

QStringList profileKey()
{
    return SettingsStore::path(keys::Profiles);
}

QStringList connectionTypeNames()
{
    QStringList captions;
    for (const FtpProtocolNames& names : ftpProtocolNames())
        captions << names.caption;
    return captions;
}

QString connectionTypeProtection(FtpProtocol protocol)
{
    const FtpProtocolNames* names = protocolNames(protocol);
    // The protection text is translated here in the same context as the other core texts; an
    // unknown protocol gives an empty string.
    return names ? QCoreApplication::translate("datelark::CoreText", names->protection.toUtf8().constData())
                 : QString();
}

BucketAndPrefix bucketAndPrefix(const QString& remoteFolder)
{
    // " /site/docs/img/ " gives bucket "site" and prefix "docs/img", and an empty folder gives
    // both empty.
    QStringList segments = remoteFolder.trimmed().split(u'/', Qt::SkipEmptyParts);
    BucketAndPrefix b;
    if (!segments.isEmpty())
        b.bucket = segments.takeFirst();
    b.prefix = segments.join(u'/');
    return b;
}

QString s3RemoteFolder(const QString& bucket, const QString& prefix)
{
    // Joining and then splitting drops stray slashes: "site" and "/docs/" give "/site/docs", while
    // two blank values give an empty string rather than "/".
    const QStringList segments = (bucket.trimmed() + u'/' + prefix.trimmed()).split(u'/', Qt::SkipEmptyParts);
    return segments.isEmpty() ? QString() : u'/' + segments.join(u'/');
}

// An empty store path means the default store.
ServerProfiles::ServerProfiles(const QString& storePath, const QString& keyFile)
    : m_store(std::make_unique<SettingsStore>(storePath.isEmpty() ? SettingsStore::defaultPath() : storePath)),
      m_vault(PasswordVault::siteService(), keyFile)
{
}

ServerProfiles::~ServerProfiles() = default;

void ServerProfiles::load()
{
    const QStringList root = profileKey();
    // With no profiles key there are no profiles, and the list is left as it was.
    if (!m_store->keyExists(root))
        return;
    for (const QString& subKey : m_store->subKeys(root)) {
        const QStringList key = root + QStringList{subKey};
        ServerProfile p;
        // Kept so that save, rename and remove know which key this profile came from.
        p.storeKey = subKey;
        for (const ProfileValue& v : ProfileValues) {
            if (auto text = std::get_if<QString ServerProfile::*>(&v.field)) {
                const QString value = m_store->readString(key, v.name);
                // The stored password text goes through the vault, with the subkey as its entry
                // name.
                p.*(*text) = isPassword(v) ? m_vault.read(subKey, value) : value;
            } else if (auto flag = std::get_if<bool ServerProfile::*>(&v.field)) {
                p.*(*flag) = m_store->readString(key, v.name) == QLatin1String("1");
            } else if (auto number = std::get_if<qint32 ServerProfile::*>(&v.field)) {
                p.*(*number) = readInteger(*m_store, key, v.name, QString::fromLatin1(v.fallback));
            } else {
                p.*std::get<FtpProtocol ServerProfile::*>(v.field) =
                    FtpProtocol(readInteger(*m_store, key, v.name, QString::fromLatin1(v.fallback)));
            }
        }
        // A profile stored without a name goes by its host.
        if (!m_store->hasValue(key, keys::profile::ItemName))
            p.name = p.host;
        // Bookmarks are read in sequence until the first empty value, so a gap ends the list.
        for (int k = 0;; ++k) {
            const QString mark = m_store->readString(key, bookmarkName(k));
            if (mark.isEmpty())
                break;
            p.bookmarks << mark;
        }
        list.append(p);
    }
}

QString ServerProfiles::keyNameFor(int index) const
{
    const QString& name = list.at(index).name;
    // Index 2 with no name gives "Untitled 2", so moving an unnamed profile in the list changes
    // its key name.
    return name.isEmpty() ? QStringLiteral("Untitled ") + QString::number(index) : name;
}

bool ServerProfiles::keyUsedByOther(const QString& keyName, int exceptIndex) const
{
    // Key names are compared, not profile names, so two unnamed profiles at different indexes
    // differ.
    for (int i = 0; i < list.size(); ++i) {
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

void ServerProfiles::save()
{
    const QStringList root = profileKey();
    // The profiles key must exist before any subkey is written.
    if (!m_store->createKey(root))
        throw DatelarkError(saveErrorText());
    QString refused;
    bool unwritten = false;
    for (int i = 0; i < list.size(); ++i) {
        ServerProfile& p = list[i];
        const QString keyName = keyNameFor(i);
        // A profile with a line break or NUL in a protocol field is skipped, not written, and its
        // stored key stays as it was; only the first such message is kept.
        if (const QString field = fieldBreakingProtocol(p); !field.isEmpty()) {
            if (refused.isEmpty())
                refused = protocolBreakMessage(field, p.name);
            continue;
        }
        const QStringList key = root + QStringList{keyName};
        try {
            // Old bookmarks are removed first. With three stored and one kept, the second and
            // third would otherwise survive, and load would read them back.
            for (int k = 0;; ++k) {
                const QString name = bookmarkName(k);
                if (m_store->readString(key, name).isEmpty())
                    break;
                if (!m_store->deleteValue(key, name))
                    throw DatelarkError(QString());
            }
            QList<QPair<QString, QString>> values;
            for (const ProfileValue& v : ProfileValues) {
                // A value of another connection type is never written, only removed when present.
                if (v.onlyFor && *v.onlyFor != p.protocol) {
                    // Left by an earlier type of this profile.
                    if (m_store->hasValue(key, v.name) && !m_store->deleteValue(key, v.name))
                        throw DatelarkError(QString());
                    continue;
                }
                QString value;
                // With Save Password set, the vault returns the text to store in the password's
                // place; otherwise an empty value is stored.
                if (auto text = std::get_if<QString ServerProfile::*>(&v.field))
                    value = !isPassword(v)   ? p.*(*text)
                            : p.savePassword ? m_vault.store(keyName, p.*(*text))
                                             : QString();
                else if (auto flag = std::get_if<bool ServerProfile::*>(&v.field))
                    value = p.*(*flag) ? QStringLiteral("1") : QStringLiteral("0");
                else if (auto number = std::get_if<qint32 ServerProfile::*>(&v.field))
                    value = QString::number(p.*(*number));
                else
                    value = QString::number(int(p.*std::get<FtpProtocol ServerProfile::*>(v.field)));
                values.append({v.name, value});
            }
            for (int k = 0; k < p.bookmarks.size(); ++k)
                values.append({bookmarkName(k), p.bookmarks.at(k)});
            // A profile's table rows and bookmarks all go into one write.
            if (!m_store->writeStrings(key, values))
                throw DatelarkError(QString());
            // "Save Password" cleared: the keyring forgets it too.
            if (!p.savePassword)
                m_vault.remove(keyName);
        } catch (const DatelarkError&) {
            unwritten = true;
            continue; // this profile only; the others are still written
        }
        // An unnamed profile that moved in the list leaves its old "Untitled N" key behind;
        // without this it would be read back twice.
        if (!p.storeKey.isEmpty() && p.storeKey != keyName && !keyUsedByOther(p.storeKey, i)) {
            removeProfileKey(p.storeKey);
            m_vault.remove(p.storeKey);
        }
        // Recorded only after a successful write, so a profile that failed keeps its old key for
        // the next attempt.
        p.storeKey = keyName;
    }
    // When both happen, the refusal message is thrown in preference to the general save error.
    if (!refused.isEmpty())
        throw DatelarkError(refused);
    if (unwritten)
        throw DatelarkError(saveErrorText());
}

void ServerProfiles::remove(int index)
{
    if (index < 0 || index >= list.size())
        return;
    const ServerProfile& s = list.at(index);
    // A profile never saved has no storeKey, so it goes by its name.
    const QString keyName = s.storeKey.isEmpty() ? s.name : s.storeKey;
    // A key that is still another profile's key name is kept, along with its vault entry.
    if (!keyName.isEmpty() && !keyUsedByOther(keyName, index)) {
        // A failed delete throws before the profile leaves the list, so the list is unchanged.
        if (!m_store->deleteKey(profileKey() + QStringList{keyName}))
            throw DatelarkError(saveErrorText());
        m_vault.remove(keyName);
    }
    list.removeAt(index);
}

void ServerProfiles::rename(int index, const QString& newName)
{
    if (index < 0 || index >= list.size())
        return;
    ServerProfile& s = list[index];
    const QString oldKey = s.storeKey.isEmpty() ? s.name : s.storeKey;
    // The old key is dropped only when no other profile maps to it.
    const bool ownKey = !oldKey.isEmpty() && !keyUsedByOther(oldKey, index);
    if (ownKey)
        removeProfileKey(oldKey);
    // Cleared so that save writes the profile under its new key name without treating the old one
    // as stale.
    s.storeKey.clear();
    s.name = newName;
    // Moved first, so the entry survives a save that fails; save() then writes it afresh.
    if (ownKey)
        m_vault.rename(oldKey, keyNameFor(index));
    // save can throw, and by then the in-memory name has already changed.
    save();
}

QString ServerProfiles::saveErrorText() const
{
    const QString reason = m_store->errorString();
    // When the store gives its own error text, it follows the general message.
    return reason.isEmpty() ? datelark::CoreText::tr(SaveProfilesError)
                            : datelark::CoreText::tr(SaveProfilesError) + u' ' + reason;
}

bool ServerProfiles::contains(const QString& name) const
{
    return indexOf(name) >= 0;
}

int ServerProfiles::indexOf(const QString& name) const
{
    for (int i = 0; i < list.size(); ++i) {
        // Returns the first profile with exactly that name; the comparison is case-sensitive.
        if (list.at(i).name == name)
            return i;
    }
    return -1;
}

} // namespace datelark
