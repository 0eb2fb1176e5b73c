#include "proxysettings.h"

#include "errors.h"
#include "passwordcipher.h"
#include "settingsstore.h"

namespace datelark {

namespace {

QString storeFile(const QString& storePath)
{
    return storePath.isEmpty() ? SettingsStore::defaultPath() : storePath;
}

} // namespace

QString proxyKeyPath()
{
    return QStringLiteral("Software\\Quillmoor Software\\Internet\\Proxy");
}

QStringList proxyTypeNames()
{
    return {QStringLiteral("Socks4"), QStringLiteral("Socks5"), QStringLiteral("Web Standard"), QStringLiteral("Relay"),
            QStringLiteral("Socks4a")};
}

ProxySettings loadProxy(const QString& storePath, const QString& keyFile)
{
    SettingsStore store(storeFile(storePath));
    const QStringList key = SettingsStore::path(proxyKeyPath());
    if (!store.keyExists(key) && !store.createKey(key))
        throw DatelarkError(QString::fromLatin1(OpenProxyError));
    ProxySettings p;
    p.proxyHostName = store.readString(key, QStringLiteral("proxyhostname"));
    p.proxyLogin = store.readString(key, QStringLiteral("proxylogin"));
    p.proxyPassword = PasswordCipher(keyFile).decrypt(store.readString(key, QStringLiteral("proxypassword")));
    p.proxyPort = store.readString(key, QStringLiteral("proxyport"));
    p.proxyType = store.readString(key, QStringLiteral("proxytype"));
    return p;
}

void saveProxy(const ProxySettings& proxy, const QString& storePath, const QString& keyFile)
{
    SettingsStore store(storeFile(storePath));
    const QStringList key = SettingsStore::path(proxyKeyPath());
    if (!store.createKey(key))
        throw DatelarkError(QString::fromLatin1(SaveProxyError));
    const QString sealed = PasswordCipher(keyFile).encrypt(proxy.proxyPassword);
    if (!store.writeStrings(key, {{QStringLiteral("proxyhostname"), proxy.proxyHostName},
                                  {QStringLiteral("proxylogin"), proxy.proxyLogin},
                                  {QStringLiteral("proxytype"), proxy.proxyType},
                                  {QStringLiteral("proxyport"), proxy.proxyPort},
                                  {QStringLiteral("proxypassword"), sealed}}))
        throw DatelarkError(QString::fromLatin1(SaveProxyError));
}

} // namespace datelark
