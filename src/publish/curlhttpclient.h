#pragma once

// What the WebDAV and S3 clients share over CurlWorkerClient: requests and their responses,
// certificates checked (and put to the user) as FTPS does, and the log of request and status
// lines. The kinds add only their requests.

#include "publish/curlworkerclient.h"

#include <QByteArrayList>
#include <QUrl>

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

// "HOST[:PORT]" of such an address as a request names it: an IPv6 literal in brackets, and
// port when the address names none (none when port is 0).
QByteArray hostAndPort(const QUrl& address, int port);

class CurlHttpClient : public CurlWorkerClient {
    Q_OBJECT

public:
    ~CurlHttpClient() override;

protected:
    // Every final class calls stopWorker() first in its destructor: the worker calls its
    // overrides.
    explicit CurlHttpClient(CurlHttpClientOptions options, QObject* parent);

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
    class HttpWorker;

    HttpWorker* m_http; // owned by CurlWorkerClient
};

} // namespace datelark
