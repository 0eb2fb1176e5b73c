#pragma once

#include "publish/ftpclient.h"
#include "publish/passwordvault.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace datelark {

class SettingsStore;

// One server profile, one key of the user's store (the value names are in settingskeys.h).
// WebDAV: host is the address "http(s)://HOST[:PORT][/PATH]". S3: host is the endpoint, the
// user name the access key id, the password the secret key and the remote folder
// "/BUCKET[/PREFIX]".
struct ServerProfile {
    QString name; // also the name of its key
    QString host;
    QString userName;
    QString password;     // in clear in memory only; stored through the vault when savePassword
    QString remoteFolder; // opened after connecting
    QString localFolder;
    QString comment;
    qint32 port = 0;
    FtpProtocol protocol = FtpProtocol::Ftp; // stored as its number, kept as read
    qint32 timeout = 0;                      // seconds
    bool anonymous = false;
    bool passiveMode = true;
    bool savePassword = false;
    bool secure = false;
    bool keepAlive = false; // "Stay Connected"
    QStringList bookmarks;
    QString region; // S3 only: the signing region; empty: "us-east-1"

    // The subkey this record was read from or last written to (empty for a new record), so
    // that a record stored under "Untitled N" can find its own key again.
    QString storeKey;
};

QStringList profileKey(); // keys::Profiles as a key path

// The connection types' captions in the order of FtpProtocol: "FTP", "SFTP", ..., "WebDAV",
// "S3-compatible".
QStringList connectionTypeNames();
// What a connection type encrypts, in a sentence for the user; empty for a number off the list.
QString connectionTypeProtection(FtpProtocol protocol);

// "/BUCKET/PREFIX" of an S3 profile's remote folder, and back.
struct BucketAndPrefix {
    QString bucket;
    QString prefix; // without leading or trailing "/"
};
BucketAndPrefix bucketAndPrefix(const QString& remoteFolder);
QString s3RemoteFolder(const QString& bucket, const QString& prefix);

// The first field of the profile that reaches the server and holds CR, LF or NUL, named as
// the user knows it ("user name", ...); empty when there is none.
QString fieldBreakingProtocol(const ServerProfile& profile);
// "The user name of the site "Home" holds a line break ...": why such a profile is refused.
QString protocolBreakMessage(const QString& field, const QString& siteName);

// Messages of the store, as shown to the user.
inline const char* const SaveProfilesError =
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error 1: Could not save the server profiles.");

// The profiles of the user's store, in the order the store lists them, profiles added later
// at the end. Errors are thrown as DatelarkError with the text to show.
class ServerProfiles {
public:
    // Empty paths: the user's own store and key file.
    explicit ServerProfiles(const QString& storePath = QString(), const QString& keyFile = QString());
    ~ServerProfiles();
    ServerProfiles(const ServerProfiles&) = delete;
    ServerProfiles& operator=(const ServerProfiles&) = delete;

    QList<ServerProfile> list;

    // Appends every stored profile. A port, timeout or protocol that is not a whole number
    // throws; the profiles read before it stay in the list.
    void load();
    // Writes every profile; throws SaveProfilesError when the profiles key cannot be written.
    // A profile that fails on its own is skipped silently, except one whose host, user name,
    // password or remote folder holds CR, LF or NUL: it is not written, and once the others
    // are, the call throws protocolBreakMessage for it.
    void save();
    // Removes the profile's key (only that one), its keyring entry and the record. Throws
    // saveErrorText() and keeps all three when the store cannot be written.
    void remove(int index);
    // Removes the old key, moves the keyring entry, renames the record and saves every profile.
    void rename(int index, const QString& newName);
    bool contains(const QString& name) const; // exact, letter case counts
    int indexOf(const QString& name) const;   // position of the first exact match, or -1
    // SaveProfilesError with the reason the store gave for its last failed write.
    QString saveErrorText() const;

    SettingsStore& store() { return *m_store; }
    const PasswordVault& vault() const { return m_vault; }

private:
    QString keyNameFor(int index) const;
    bool keyUsedByOther(const QString& keyName, int exceptIndex) const;
    void removeProfileKey(const QString& keyName);

    std::unique_ptr<SettingsStore> m_store;
    PasswordVault m_vault;
};

} // namespace datelark
