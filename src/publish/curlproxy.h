#pragma once

// The proxy of a profile, as every libcurl client uses it.

#include "publish/ftpclient.h"

#include <curl/curl.h>

namespace datelark {

// A proxy type we cannot use ("Relay", or one not in proxyTypeNames()) as the failed result
// of connecting; a success for no proxy or a usable one.
FtpResult proxyRefusal(const ProxySettings& proxy);

// No proxy at all when !proxy.isSet() (not even one from the environment); an HTTP proxy
// through a CONNECT tunnel, so that the login never reaches it.
void setProxyOptions(CURL* curl, const ProxySettings& proxy);

} // namespace datelark
