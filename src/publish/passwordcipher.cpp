/*
 * Seals passwords with libsodium secretbox under a 32-byte key kept in a key file, which encrypt
 * creates when it is absent. encrypt reads or makes the key, draws a random nonce, and returns
 * "dl1:" plus base64 of the nonce followed by the box. decrypt and whyUnreadable both reopen the
 * text through openSealed with the same key file. Key wipes its bytes on every exit path. decrypt
 * turns every failure into an empty string, while whyUnreadable names the cause.
 */
#include "publish/passwordcipher.h"

#include "util/coretext.h"
#include "util/errors.h"
#include "util/settingsstore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace datelark {

namespace {

const QLatin1String Prefix("dl1:");
constexpr int KeySize = crypto_secretbox_KEYBYTES;
static_assert(crypto_secretbox_KEYBYTES == 32);

void initSodium()
{
    // The static runs sodium_init once per process; a failure is then reported on every call.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw DatelarkError(datelark::CoreText::tr("The password cipher could not be started."));
}

// Wipes the key from memory when it goes out of scope.
struct Key {
    unsigned char bytes[KeySize];
    bool valid = false;
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

bool readKey(const QString& path, Key& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Asks for one byte more than the key size, so 32 bytes is valid while 31 or 33 is not.
    const qint64 n = file.read(reinterpret_cast<char*>(key.bytes), KeySize + 1);
    key.valid = n == KeySize;
    // A key file that others may read is closed to them again.
    if (key.valid && (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                            QFileDevice::WriteOther)))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return key.valid;
}

// Makes a new key file next to the target with mode 0600 and moves it into place. With
// replace false an existing file wins (another copy of the program made it first).
void makeKey(const QString& path, bool replace)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray temp = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    // mkstemp replaces the X's with a unique suffix and creates and opens the file exclusively.
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        throw DatelarkError(datelark::CoreText::tr("Cannot create the key file \"%1\": %2")
                                .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // The mode is set to 0600 before any key byte is written.
    fchmod(fd, S_IRUSR | S_IWUSR);
    Key key;
    randombytes_buf(key.bytes, KeySize);
    // fsync puts the key on disk before the file is moved into place.
    const bool written = ::write(fd, key.bytes, KeySize) == KeySize && fsync(fd) == 0;
    ::close(fd);
    bool placed = false;
    if (written) {
        const QByteArray target = QFile::encodeName(path);
        // rename replaces the target atomically. link fails with EEXIST when the target exists,
        // and that counts as placed, leaving the existing file as it is. The temp name is unlinked
        // in both cases.
        placed = replace ? ::rename(temp.constData(), target.constData()) == 0
                         : (::link(temp.constData(), target.constData()) == 0 || errno == EEXIST);
    }
    ::unlink(temp.constData());
    if (!placed)
        throw DatelarkError(datelark::CoreText::tr("Cannot write the key file \"%1\".").arg(path));
}

// Opens "dl1:" text with the key; nullopt when it is damaged or sealed with another key.
std::optional<QString> openSealed(const QString& stored, const Key& key)
{
    const QByteArray sealed =
        QByteArray::fromBase64(stored.mid(Prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // 24 nonce bytes plus 16 MAC bytes is the minimum; base64 errors give an empty array and also
    // end here.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    const qsizetype boxSize = sealed.size() - crypto_secretbox_NONCEBYTES;
    // The plaintext length is the total minus nonce and MAC, so an 8-byte password is sealed into
    // 48 bytes.
    QByteArray plain(boxSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(boxSize), nonce, key.bytes) != 0)
        return std::nullopt;
    const QString password = QString::fromUtf8(plain);
    // The plaintext buffer is wiped once the QString has been built from it.
    sodium_memzero(plain.data(), size_t(plain.size()));
    return password;
}

} // namespace

PasswordCipher::PasswordCipher(QString keyFile) : m_keyFile(keyFile.isEmpty() ? defaultKeyFile() : std::move(keyFile))
{
}

QString PasswordCipher::defaultKeyFile()
{
    return userConfigFolder() + QStringLiteral("datelark.key");
}

QString PasswordCipher::encrypt(const QString& password) const
{
    initSodium();
    Key key;
    if (!readKey(m_keyFile, key)) {
        const QFileInfo info(m_keyFile);
        // A key file of the wrong size opens nothing anyway; one that cannot be read may be
        // good, so it is left alone.
        const bool damaged = info.isFile() && info.isReadable() && info.size() != KeySize;
        // A missing file is created with replace false. A damaged file is replaced. An existing
        // file of the right size that readKey still rejects throws instead.
        if (info.exists() && !damaged)
            throw DatelarkError(datelark::CoreText::tr("Cannot read the key file \"%1\".").arg(m_keyFile));
        makeKey(m_keyFile, damaged);
        // Reads the file again, because a concurrent link may have placed another key; whichever
        // key ends up in the file seals the password.
        if (!readKey(m_keyFile, key))
            throw DatelarkError(datelark::CoreText::tr("Cannot read the key file \"%1\".").arg(m_keyFile));
    }
    QByteArray plain = password.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // A fresh nonce on every call makes two encryptions of the same password differ.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()), quint64(plain.size()), nonce,
                          key.bytes);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return Prefix + QString::fromLatin1(sealed.toBase64());
}

QString PasswordCipher::decrypt(const QString& stored) const
{
    // Empty text, and any text without the prefix, opens to the empty password.
    if (!stored.startsWith(Prefix))
        return QString();
    try {
        initSodium();
    } catch (const DatelarkError&) {
        return QString();
    }
    Key key;
    if (!readKey(m_keyFile, key))
        return QString();
    return openSealed(stored, key).value_or(QString());
}

QString PasswordCipher::whyUnreadable(const QString& stored) const
{
    if (!stored.startsWith(Prefix))
        return QString();
    const QString path = QDir::toNativeSeparators(m_keyFile);
    // Checks run in order: missing file, unreadable or wrong-size key, sodium failure, and then a
    // key mismatch.
    if (!QFileInfo::exists(m_keyFile))
        return QStringLiteral("the key file \"%1\" is missing").arg(path);
    Key key;
    if (!readKey(m_keyFile, key))
        return QStringLiteral("the key file \"%1\" cannot be read").arg(path);
    try {
        initSodium();
    } catch (const DatelarkError& e) {
        return e.message();
    }
    if (openSealed(stored, key))
        return QString();
    return QStringLiteral("the key file \"%1\" does not match the one the password was saved with").arg(path);
}

QString encryptPassword(const QString& password)
{
    // Each call builds a new cipher on the default key file, so the key is read from disk every
    // time.
    return PasswordCipher().encrypt(password);
}

QString decryptPassword(const QString& stored)
{
    return PasswordCipher().decrypt(stored);
}

} // namespace datelark
