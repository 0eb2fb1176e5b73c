#pragma once

#include <QString>
#include <QStringList>

namespace datelark {

// The proxy or socks server the user reaches the internet through, held once for the
// program. proxyPort is decimal text; proxyType is one of proxyTypeNames() or empty.
struct ProxySettings {
    QString proxyHostName;
    QString proxyLogin;
    QString proxyPassword; // in clear in memory only
    QString proxyPort;
    QString proxyType;

    // True when connections should go through the proxy (a host and a type are set).
    bool isSet() const { return !proxyHostName.trimmed().isEmpty() && !proxyType.isEmpty(); }
};

// "Software\Quillmoor Software\Internet\Proxy"
QString proxyKeyPath();
// "Socks4", "Socks5", "Web Standard", "Relay", "Socks4a", in the order of the type list.
QStringList proxyTypeNames();

inline const char* const OpenProxyError = "Error 4: Could not open the proxy data.";
inline const char* const SaveProxyError = "Error 2: Could not save the proxy data.";

// Reads the five values, creating the empty key when it is missing; throws OpenProxyError
// (as DatelarkError) when the key cannot be opened. Empty paths: the user's store and key file.
ProxySettings loadProxy(const QString& storePath = QString(), const QString& keyFile = QString());
// Writes the five values, the password through the cipher; throws SaveProxyError when the key
// cannot be written, and then writes nothing.
void saveProxy(const ProxySettings& proxy, const QString& storePath = QString(), const QString& keyFile = QString());

} // namespace datelark
