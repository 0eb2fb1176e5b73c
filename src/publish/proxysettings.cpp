/*
 * Loads and saves the proxy settings as strings under the Proxy key of a SettingsStore, looping
 * over the ProxyValues table, which pairs each settings name with a ProxySettings member. Only the
 * password passes through a PasswordVault for the proxy service under the entry "Proxy", so its
 * stored text is either the keyring marker or cipher text. Failure to open or write the key throws
 * DatelarkError.
 */
#include "publish/proxysettings.h"

#include "publish/passwordvault.h"
#include "util/coretext.h"
#include "util/errors.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <utility>

namespace datelark {

namespace {

QString storeFile(const QString& storePath)
{
    return storePath.isEmpty() ? SettingsStore::defaultPath() : storePath;
}

// The proxy's one entry in the keyring.
const QLatin1String ProxyKey("Proxy");

// In the order they are written; the password goes through the vault.
const std::pair<const QString&, QString ProxySettings::*> ProxyValues[] = {
    {keys::proxy::HostName, &ProxySettings::host},     {keys::proxy::Login, &ProxySettings::login},
    {keys::proxy::Type, &ProxySettings::type},         {keys::proxy::Port, &ProxySettings::port},
    {keys::proxy::Password, &ProxySettings::password},
};

} // namespace

QStringList proxyTypeNames()
{
    return {QStringLiteral("Socks4"), QStringLiteral("Socks5"), QStringLiteral("Web Standard"), QStringLiteral("Relay"),
            QStringLiteral("Socks4a")};
}

ProxySettings loadProxy(const QString& storePath, const QString& keyFile)
{
    SettingsStore store(storeFile(storePath));
    const QStringList key = SettingsStore::path(keys::Proxy);
    // Loading creates the Proxy key when it is missing and throws only if that creation fails.
    if (!store.keyExists(key) && !store.createKey(key))
        throw DatelarkError(datelark::CoreText::tr(OpenProxyError));
    const PasswordVault vault(PasswordVault::proxyService(), keyFile);
    ProxySettings proxy;
    for (const auto& [name, field] : ProxyValues) {
        const QString value = store.readString(key, name);
        // Only the password field is resolved through the vault; the others are copied as stored.
        proxy.*field = field == &ProxySettings::password ? vault.read(ProxyKey, value) : value;
    }
    return proxy;
}

void saveProxy(const ProxySettings& proxy, const QString& storePath, const QString& keyFile)
{
    SettingsStore store(storeFile(storePath));
    const QStringList key = SettingsStore::path(keys::Proxy);
    if (!store.createKey(key))
        throw DatelarkError(datelark::CoreText::tr(SaveProxyError));
    const PasswordVault vault(PasswordVault::proxyService(), keyFile);
    QList<QPair<QString, QString>> values;
    for (const auto& [name, field] : ProxyValues)
        values.append({name, field == &ProxySettings::password ? vault.store(ProxyKey, proxy.*field) : proxy.*field});
    // All five values are written in one writeStrings call.
    if (!store.writeStrings(key, values))
        throw DatelarkError(datelark::CoreText::tr(SaveProxyError));
}

} // namespace datelark
