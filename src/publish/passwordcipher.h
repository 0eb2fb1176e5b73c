#pragma once

#include <QString>

namespace datelark {

// Turns a password into the printable text kept in the store and back. The text is
// "dl1:" + base64(nonce | secretbox(password)), sealed with a random 32-byte key that is made
// on first use in a key file only its owner may read. A stored text that is empty, damaged or
// sealed with another key opens to the empty password.
class PasswordCipher {
public:
    // keyFile empty: the user's key file, defaultKeyFile().
    explicit PasswordCipher(QString keyFile = QString());

    static QString defaultKeyFile(); // userConfigFolder() + "datelark.key"

    QString keyFile() const { return m_keyFile; }
    // Throws DatelarkError when no key can be read or made (folder not writable, ...).
    QString encrypt(const QString& password) const;
    QString decrypt(const QString& stored) const; // never throws
    // Why a stored "dl1:" text opens to nothing: the key file is missing, or it is not the
    // key the text was sealed with. Empty when the text opens, or is no cipher text at all.
    QString whyUnreadable(const QString& stored) const;

private:
    QString m_keyFile;
};

// The user's cipher; the same one serves profile and proxy passwords.
QString encryptPassword(const QString& password);
QString decryptPassword(const QString& stored);

} // namespace datelark
