#pragma once

#include "publish/passwordcipher.h"

#include <QSet>
#include <QString>

#include <optional>

namespace datelark {

// Where saved passwords live. With a system keyring that answers (the Secret Service of GNOME
// Keyring, KWallet or KeePassXC, through QtKeychain) the password goes there under the
// service and a key, and the settings file keeps only KeyringMarker. Where none answers (a
// server, CI) the key-file cipher is the fallback and the settings file keeps its "dl1:" text.
// Every call waits for the keyring at most timeoutMs, long enough for the user to answer an
// unlock prompt; a keyring that does not answer in time counts as missing for the rest of this
// object's life.
class PasswordVault {
public:
    // Not "dl1:", so an earlier version reads it as no password rather than a wrong one.
    static inline const QLatin1String KeyringMarker{"keyring:"};
    static constexpr int DefaultTimeoutMs = 30000;

    static QString siteService();  // "Quillmoor Datelark": one entry per profile, by its name
    static QString proxyService(); // "Quillmoor Datelark Proxy": the one proxy entry

    // keyFile empty: the user's key file.
    explicit PasswordVault(QString service = siteService(), const QString& keyFile = QString(),
                           int timeoutMs = DefaultTimeoutMs);

    // True when the keyring answers (asked once, then remembered).
    bool usesKeyring() const;
    // The text for the settings file: the marker when the password went to the keyring, else
    // the cipher's text. An entry that could not be read (keyring locked, prompt dismissed)
    // is not overwritten by the empty password it read as. Throws DatelarkError only when the
    // fallback cannot write its key file.
    QString store(const QString& key, const QString& password) const;
    // The password behind a settings value: the marker reads the keyring, "dl1:" the cipher;
    // anything missing or unreadable is the empty password.
    QString read(const QString& key, const QString& stored) const;
    // Moves the keyring entry, if any, to newKey.
    void rename(const QString& oldKey, const QString& newKey) const;
    // Deletes the keyring entry, if any.
    void remove(const QString& key) const;

    const PasswordCipher& cipher() const { return m_cipher; }
    QString service() const { return m_service; }

private:
    // Synchronous wrappers over QtKeychain's jobs; false/nullopt when the keyring failed.
    bool writeEntry(const QString& key, const QString& password) const;
    std::optional<QString> readEntry(const QString& key, bool* found) const;
    bool deleteEntry(const QString& key) const;

    QString m_service;
    PasswordCipher m_cipher;
    int m_timeoutMs;
    mutable std::optional<bool> m_available;
    mutable QSet<QString> m_unreadable; // keys whose entry was there but could not be read
};

} // namespace datelark
