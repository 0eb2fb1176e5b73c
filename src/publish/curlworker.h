#pragma once

// The worker thread of a CurlWorkerClient, which the kinds' workers derive from; seen only by
// the clients' own sources, so that their headers leave libcurl out.

#include "publish/curlworkerclient.h"
#include "publish/servertrust.h"

#include <QElapsedTimer>
#include <QSet>

#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <deque>
#include <mutex>
#include <thread>

namespace datelark {

struct CurlOutcome;

class CurlWorkerClient::Worker : public ServerTrustCheck {
public:
    Worker(CurlWorkerClient* client, QString storePath);
    ~Worker() override;

    // --- the client's thread ---
    int enqueue(std::function<void(int)> run);
    void cancel();
    enum class Question { Certificate, HostKey };
    void answer(Question question, bool yes);
    // Drops the queue, ends the running operation and joins the thread; the handle is closed.
    void stop();
    // The host whose trusted certificates the settings' server may use.
    virtual QString certificateHost(const FtpConnectionSettings& settings) const;

    // --- the worker thread: each operation ends in exactly one postDone ---
    void setTrusted(const QStringList& fingerprints);
    virtual void runConnect(int id, const FtpConnectionSettings& settings) = 0;
    virtual void runList(int id, const QString& path) = 0;
    // stageOnly: the file stays under its temporary name (see FtpClient::stage).
    virtual void runUpload(int id, const QString& localFile, const QString& remote, bool stageOnly) = 0;
    virtual void runPutInPlace(int id, const QList<StagedFile>& files) = 0;
    virtual void runPutBack(int id, const QString& remote) = 0;
    virtual void runAttributes(int id, const QString& remote) = 0;
    virtual void runDownload(int id, const QString& remote, const QString& localFile) = 0;
    virtual void runRemove(int id, const QString& remote) = 0;
    virtual void runDisconnect(int id) = 0;

protected:
    bool cancelled() const;

    // Runs f on the client's thread, unless the client is going away.
    template <class F> void post(F f)
    {
        if (!m_stopping)
            QMetaObject::invokeMethod(m_client, std::move(f), Qt::QueuedConnection);
    }
    void postDone(int id, const FtpResult& result);
    void postCommand(const QString& command);
    // A reply of the server (code 0 for other lines); the last one with a code is kept for
    // the transfer's outcome.
    void postReply(int code, const QString& text);
    void postState(FtpState state);
    void postConnected(const QString& folder);
    // Moves the current folder there and reports its entries.
    void postList(const QString& folder, const QList<FtpEntry>& entries);
    void postAttributes(const FtpFileAttributes& attributes);
    void postDisconnected();
    // A done with FtpNotConnected unless connected.
    bool requireConnection(int id);

    // --- one transfer ---
    int timeoutSecs() const { return m_settings.timeoutSecs > 0 ? m_settings.timeoutSecs : 60; }
    // A fresh transfer on the handle: its error buffer, the log, the cancel check, progress,
    // the connection timeouts and the proxy. The kind sets its protocol's options after.
    void resetHandle();
    // The request and reply lines libcurl reports (headers, FTP replies, SSH messages).
    virtual void logTraffic(curl_infotype type, const QByteArray& data) = 0;
    // Progress of an upload of total bytes from 0 (told at once) to total.
    void startProgress(qint64 total);
    // After a successful upload: total of total, unless already told.
    void finishProgress(qint64 total);
    CurlOutcome outcome(CURLcode code) const;

    // --- questions to the user ---
    bool trustCertificate(const FtpCertificateInfo& info) override;
    bool acceptHostKey(const FtpHostKeyInfo& info) override;
    void refuseChangedHostKey(const FtpHostKeyInfo& info) override;

    // Worker-thread state
    CURL* m_curl = nullptr;
    FtpConnectionSettings m_settings;
    bool m_connected = false;
    QString m_currentPath;
    // A question was answered yes during this attempt: worth one more try, as the server's
    // patience may have run out meanwhile.
    bool m_acceptedThisAttempt = false;
    int m_lastReplyCode = 0; // of the running transfer
    QString m_lastReplyText;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};

private:
    struct Job {
        int id = 0;
        quint64 generation = 0;
        std::function<void()> run;
    };

    void loop();
    bool isTrusted(const QString& fingerprint) const;
    template <class Emit> bool ask(Question question, Emit emitQuestion, QMetaMethod signal);
    static int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* self);
    static int progressCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);

    CurlWorkerClient* m_client;
    QString m_storePath;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<Job> m_queue;
    quint64 m_generation = 0;
    quint64 m_jobGeneration = 0;
    std::atomic<bool> m_stopping{false};
    // A question to the user (guarded by m_mutex)
    bool m_asking = false;
    Question m_question = Question::Certificate;
    bool m_answered = false;
    bool m_answer = false;
    FtpCertificateInfo m_pendingCertificate;
    QSet<QString> m_trusted;

    QString m_lastCommand;
    qint64 m_uploadTotal = -1;
    qint64 m_lastProgress = -1;
    QElapsedTimer m_progressClock;
};

} // namespace datelark
