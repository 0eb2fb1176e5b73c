/*
 * Keeps, per host, the SHA-256 fingerprints of certificates the user accepted, stored as value
 * names under the TrustedCertificates key of a SettingsStore. Fingerprint text is normalized so
 * that one fingerprint written two ways maps to a single name. Each call opens its own store, from
 * storePath or the default path.
 */
#include "publish/hosttrust.h"

#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <QRegularExpression>

namespace datelark {

namespace {

QStringList trustKey(const QString& host)
{
    // The host is trimmed and lowercased, so " Example.ORG" and "example.org" share one list.
    return SettingsStore::path(keys::TrustedCertificates) + QStringList{host.trimmed().toLower()};
}

QString storeFile(const QString& storePath)
{
    return storePath.isEmpty() ? SettingsStore::defaultPath() : storePath;
}

} // namespace

QString normalizedFingerprint(const QString& text)
{
    QString hex = text.trimmed().toUpper();
    hex.remove(u':');
    static const QRegularExpression isHex(QStringLiteral("^[0-9A-F]+$"));
    // For example, "ab:cd:ef" becomes "ABCDEF" and then "AB:CD:EF". An odd length or a non-hex
    // character returns the trimmed input unchanged.
    if (hex.size() % 2 != 0 || !isHex.match(hex).hasMatch())
        return text.trimmed();
    QStringList pairs;
    for (qsizetype i = 0; i < hex.size(); i += 2)
        pairs << hex.mid(i, 2);
    return pairs.join(u':');
}

QStringList trustedCertificates(const QString& host, const QString& storePath)
{
    SettingsStore store(storeFile(storePath));
    QStringList list;
    const QStringList key = trustKey(host);
    for (const QString& name : store.valueNames(key)) {
        // Only names whose value is "1" count as trusted.
        if (store.readString(key, name) == QLatin1String("1"))
            list << normalizedFingerprint(name);
    }
    return list;
}

bool rememberCertificate(const QString& host, const QString& sha256Fingerprint, const QString& storePath)
{
    SettingsStore store(storeFile(storePath));
    return store.writeString(trustKey(host), normalizedFingerprint(sha256Fingerprint), QStringLiteral("1"));
}

QString defaultKnownHostsFile()
{
    return userConfigFolder() + QStringLiteral("known_hosts");
}

} // namespace datelark
