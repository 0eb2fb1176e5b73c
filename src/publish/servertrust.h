#pragma once

// Whether to trust the server: the TLS certificate of FTPS and the host key of SFTP, checked
// while libcurl connects. What cannot be verified is described and put to the one who asks
// (the FTP client, which asks the user); its answer decides.

#include "publish/ftpclient.h"

#include <curl/curl.h>

struct x509_store_ctx_st; // OpenSSL's X509_STORE_CTX

namespace datelark {

class ServerTrustCheck {
public:
    virtual ~ServerTrustCheck() = default;

    // For the next connection: the host and port the certificate or key must belong to.
    void startCheck(const QString& host, int port, const QString& knownHostsFile);
    // The certificate verified against caFile (empty: the system's authorities) and the host
    // name, anything wrong put to trustCertificate.
    void setCertificateCheck(CURL* curl, const QString& caFile);
    // FTPS: TLS 1.2 and the certificate check.
    void setTlsOptions(CURL* curl, const QString& caFile);
    // SFTP: the host key checked against the known-hosts file; unknown keys are put to
    // acceptHostKey and added when accepted, changed keys refused.
    void setSshOptions(CURL* curl);

    // FtpCertificateRejected, FtpHostKeyRejected or FtpHostKeyChanged once refused.
    int refusal() const { return m_refusal; }
    void clearRefusal() { m_refusal = FtpNoError; }

protected:
    // Called on the thread that runs the transfer, and may block it until answered.
    virtual bool trustCertificate(const FtpCertificateInfo& certificate) = 0;
    virtual bool acceptHostKey(const FtpHostKeyInfo& key) = 0;
    virtual void refuseChangedHostKey(const FtpHostKeyInfo& key) = 0;

private:
    static CURLcode sslContextCallback(CURL*, void* ctx, void* self);
    static int verifyCallback(int preverifyOk, x509_store_ctx_st* store);
    static int sshKeyCallback(CURL*, const struct curl_khkey*, const struct curl_khkey* found, enum curl_khmatch match,
                              void* self);

    QString m_host;
    int m_port = 0;
    QString m_knownHostsFile;
    QStringList m_chainProblems;
    int m_refusal = FtpNoError;
};

// The warning shown when a host key differs from the known one.
QString changedHostKeyWarning(const FtpHostKeyInfo& key);

} // namespace datelark
