#pragma once

// What every libcurl client shares: one easy handle driven from a worker thread of the
// client's own, the operations queued one after another and cancelled as FtpClient promises,
// questions about the server's certificate or host key put to the user and answered, upload
// progress, and the signals back on the client's thread. Each kind adds only its protocol's
// requests, in a Worker of its own.

#include "publish/ftpclient.h"

#include <functional>
#include <memory>

namespace datelark {

class CurlWorkerClient : public FtpClient {
    Q_OBJECT

public:
    ~CurlWorkerClient() override;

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

protected:
    class Worker; // curlworker.h

    // storePath: the store of trusted certificates; empty: the user's.
    CurlWorkerClient(QString storePath, QObject* parent);
    // Once, from the final class's constructor.
    void startWorker(std::unique_ptr<Worker> worker);
    // Ends the thread after the running operation. A kind whose worker calls the client's own
    // overrides calls this first in its destructor.
    void stopWorker();

private:
    int enqueue(std::function<void(Worker*, int)> run);

    QString m_storePath;
    FtpState m_state = FtpState::Disconnected;
    QString m_remotePath;
    std::unique_ptr<Worker> m_worker;
};

} // namespace datelark
