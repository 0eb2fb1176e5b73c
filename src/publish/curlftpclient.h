#pragma once

#include "publish/ftpclient.h"

#include <memory>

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
class CurlFtpClient final : public FtpClient {
    Q_OBJECT

public:
    explicit CurlFtpClient(CurlFtpClientOptions options = {}, QObject* parent = nullptr);
    ~CurlFtpClient() override;

    FtpState state() const override { return m_state; }
    QString remotePath() const override { return m_remotePath; }

    int connectToServer(const FtpConnectionSettings& settings) override;
    int listFolder(const QString& path) override;
    int refresh() override;
    int upload(const QString& localFile, const QString& remotePath) override;
    int queryAttributes(const QString& remotePath) override;
    int download(const QString& remotePath, const QString& localFile) override;
    int remove(const QString& remotePath) override;
    int stage(const QString& localFile, const QString& remotePath) override;
    int putInPlace(const QList<StagedFile>& files) override;
    int putBack(const QString& remotePath) override;
    int disconnectFromServer() override;
    void cancel() override;
    void answerCertificate(bool trust) override;
    void answerHostKey(bool accept) override;

private:
    class Worker;
    friend class Worker;

    CurlFtpClientOptions m_options;
    FtpState m_state = FtpState::Disconnected;
    QString m_remotePath;
    std::unique_ptr<Worker> m_worker;
};

} // namespace datelark
