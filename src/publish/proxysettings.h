#pragma once

#include <QString>
#include <QStringList>

namespace datelark {

// The proxy or socks server the user reaches the internet through, held once for the
// program (stored under keys::Proxy).
struct ProxySettings {
    QString host;
    QString login;
    QString password; // in clear in memory only
    QString port;     // decimal text, empty when not given
    QString type;     // one of proxyTypeNames() or empty

    // True when connections should go through the proxy (a host and a type are set).
    bool isSet() const { return !host.trimmed().isEmpty() && !type.isEmpty(); }
};

// "Socks4", "Socks5", "Web Standard", "Relay", "Socks4a", in the order of the type list.
QStringList proxyTypeNames();

inline const char* const OpenProxyError =
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error 4: Could not open the proxy data.");
inline const char* const SaveProxyError =
    QT_TRANSLATE_NOOP("datelark::CoreText", "Error 2: Could not save the proxy data.");

// Reads the five values, creating the empty key when it is missing; throws OpenProxyError
// (as DatelarkError) when the key cannot be opened. Empty paths: the user's store and key file.
ProxySettings loadProxy(const QString& storePath = QString(), const QString& keyFile = QString());
// Writes the five values, the password through the vault (keyring or cipher); throws SaveProxyError when the key
// cannot be written, and then writes nothing.
void saveProxy(const ProxySettings& proxy, const QString& storePath = QString(), const QString& keyFile = QString());

} // namespace datelark
