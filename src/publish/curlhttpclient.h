#pragma once

// What the WebDAV and S3 clients share: one libcurl handle driven from a worker thread of
// the client's own, operations queued and cancelled as FtpClient promises, certificates
// checked (and put to the user) as FTPS does, the proxy, and the log of requests and status
// lines. The kinds add only their requests.

#include "publish/ftpclient.h"

#include <QByteArrayList>
#include <QUrl>

#include <memory>

namespace datelark {

struct CurlHttpClientOptions {
    QString storePath; // store of trusted certificates; empty: the user's store
    QString caFile;    // authorities to verify against; empty: the system's
};

// The Content-Type a file is served with, by its extension ("text/html; charset=utf-8",
// "application/xml", "image/jpeg", ...; "application/octet-stream" when unknown).
QByteArray contentTypeFor(const QString& fileName);

// "http(s)://HOST[:PORT][/PATH]" of a profile's host (https when it names no scheme), the
// scheme in lower case; an empty address when it is not one of these.
QUrl webAddress(const QString& host);

class CurlHttpClient : public FtpClient {
    Q_OBJECT

public:
    ~CurlHttpClient() override;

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
    void answerHostKey(bool) override {}

protected:
    explicit CurlHttpClient(CurlHttpClientOptions options, QObject* parent);
    // Every final class calls this first in its destructor: the worker calls its overrides.
    void stopWorker();

    struct Request {
        QByteArray method = "GET";
        QByteArray url;
        QByteArrayList headers;
        QByteArray body;    // sent when uploadFile is empty and the method is not GET/HEAD
        QString uploadFile; // sent as the body, with progress
        bool noBody = false;
    };
    struct Response {
        int curlCode = 0; // CURLcode
        long status = 0;
        QByteArray body;
        QByteArrayList headers; // "name: value" lines of the last response
        bool ok() const { return curlCode == 0 && status >= 200 && status < 300; }
        QByteArray header(const QByteArray& name) const;
    };

    // --- run on the worker thread ---
    // Checks the settings and fixes the base address; no network yet.
    virtual FtpResult prepare(const FtpConnectionSettings& settings) = 0;
    // The folder to list after connecting when the settings name none.
    virtual QString homeFolder() const { return QStringLiteral("/"); }
    virtual FtpResult list(const QString& folder, QList<FtpEntry>* entries) = 0;
    virtual FtpResult put(const QString& localFile, const QString& target) = 0;
    virtual FtpResult attributes(const QString& target, FtpFileAttributes* attributes, bool* found) = 0;
    virtual FtpResult fetch(const QString& target, QByteArray* bytes) = 0;
    virtual FtpResult erase(const QString& target) = 0;
    // The steps of an all-or-nothing upload: the file to its temporary name (".NAME.part"
    // beside target), and copies and moves on the server that replace what stands under `to`.
    virtual FtpResult stageFile(const QString& localFile, const QString& target) = 0;
    virtual FtpResult copyFile(const QString& from, const QString& to) = 0;
    virtual FtpResult moveFile(const QString& from, const QString& to) = 0;
    // Extra options for every request (authentication, signing).
    virtual void setKindOptions(void* curl) = 0;

    const FtpConnectionSettings& settings() const;
    Response perform(const Request& request);
    // A failed response as a result: the transport error, or the status (401 as a refused
    // login, 404 as not found, ...) with the server's text.
    FtpResult failure(const Response& response) const;
    void logReply(int code, const QString& text);
    bool cancelled() const;

private:
    class Worker;
    friend class Worker;

    CurlHttpClientOptions m_options;
    FtpState m_state = FtpState::Disconnected;
    QString m_remotePath;
    std::unique_ptr<Worker> m_worker;
};

} // namespace datelark
