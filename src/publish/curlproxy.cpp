/*
 * Turns a profile's proxy settings into libcurl options, or into a refusal before any connection
 * starts.
 */
#include "publish/curlproxy.h"

#include "util/coretext.h"

namespace datelark {

FtpResult proxyRefusal(const ProxySettings& proxy)
{
    // Unknown types are refused first; "Relay" is known but still refused.
    if (proxy.isSet() && !proxyTypeNames().contains(proxy.type))
        return FtpResult{FtpProxyNotSupported,
                         datelark::CoreText::tr("The proxy type \"%1\" is not known.").arg(proxy.type)};
    if (proxy.isSet() && proxy.type == QLatin1String("Relay"))
        return FtpResult{FtpProxyNotSupported,
                         datelark::CoreText::tr("The proxy type \"Relay\" is not supported. Choose another type in "
                                                "Proxy Setup, or clear the proxy host name to connect directly.")};
    return FtpResult{};
}

void setProxyOptions(CURL* curl, const ProxySettings& p)
{
    if (!p.isSet()) {
        // An empty proxy, or libcurl would take one from the environment.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        return;
    }
    // Any type other than the SOCKS ones is used as an HTTP proxy. Socks5 resolves host names on
    // the proxy.
    long type = CURLPROXY_HTTP;
    if (p.type == QLatin1String("Socks4"))
        type = CURLPROXY_SOCKS4;
    else if (p.type == QLatin1String("Socks4a"))
        type = CURLPROXY_SOCKS4A;
    else if (p.type == QLatin1String("Socks5"))
        type = CURLPROXY_SOCKS5_HOSTNAME;
    curl_easy_setopt(curl, CURLOPT_PROXY, p.host.trimmed().toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PROXYTYPE, type);
    bool portOk = false;
    const int proxyPort = p.port.trimmed().toInt(&portOk);
    // A port that is not a number, or 0, is left to libcurl's default.
    if (portOk && proxyPort > 0)
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(proxyPort));
    if (!p.login.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, p.login.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, p.password.toUtf8().constData());
    }
    // Through a web proxy only a CONNECT tunnel keeps the login out of a plain request.
    if (type == CURLPROXY_HTTP)
        curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
}

} // namespace datelark
