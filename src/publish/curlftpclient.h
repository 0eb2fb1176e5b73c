#pragma once

#include "publish/curlworkerclient.h"

namespace datelark {

struct CurlFtpClientOptions {
    QString knownHostsFile; // empty: defaultKnownHostsFile()
    QString storePath;      // store of trusted certificates; empty: the user's store
    QString caFile;         // authorities to verify against; empty: the system's
};

// FtpClient over libcurl. One easy handle, and so one server connection (and one TLS
// session), serves every operation from connectToServer to disconnectFromServer; the
// transfers run in a worker thread of the client's own.
//
// Security: FTPS is limited to TLS 1.2 (servers that demand TLS session reuse on data
// connections fail under 1.3 with this libcurl) and verifies the certificate and host name
// against the authorities; a certificate that fails is put to the user through
// certificateUnverified before any login is sent. SFTP checks the host key against the
// program's known-hosts file: unknown keys go to hostKeyUnknown, changed keys are refused.
// Profiles without a proxy connect directly, never through proxy environment variables.
class CurlFtpClient final : public CurlWorkerClient {
    Q_OBJECT

public:
    explicit CurlFtpClient(CurlFtpClientOptions options = {}, QObject* parent = nullptr);
    ~CurlFtpClient() override;

private:
    class FtpWorker;
};

} // namespace datelark
