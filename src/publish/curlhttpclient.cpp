/*
 * Runs the HTTP(S) side shared by the clients that derive from CurlHttpClient, on one libcurl easy
 * handle driven from the client's worker thread. Each queued operation (connect, list, upload,
 * staged commit, download, remove, attributes, disconnect) is checked and resolved against the
 * current folder here, then handed to the kind's virtual methods. Those methods build Requests and
 * send them back through perform, whose callbacks fill the Response that m_response points at
 * while a request runs. Connection state (m_settings, m_connected, m_currentPath) is set by
 * runConnect, and the other operations answer FtpNotConnected until it succeeds.
 */
#include "publish/curlhttpclient.h"

#include "publish/curlerrors.h"
#include "publish/curlproxy.h"
#include "publish/curlworker.h"
#include "publish/remotepaths.h"
#include "publish/stagedcommit.h"
#include "util/conversions.h"
#include "util/coretext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

namespace datelark {

// The extension is the text after the last dot, in lower case: "Index.HTML" gives "html" and
// text/html, "archive.tar.gz" gives "gz" and the octet-stream default, and "README" (no dot) gives
// an empty extension and the same default.
QByteArray contentTypeFor(const QString& fileName)
{
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("htm"), "text/html; charset=utf-8"},
        {QStringLiteral("xml"), "application/xml"},
        {QStringLiteral("js"), "text/javascript"},
        {QStringLiteral("css"), "text/css"},
        {QStringLiteral("json"), "application/json"},
        {QStringLiteral("txt"), "text/plain; charset=utf-8"},
        {QStringLiteral("ics"), "text/calendar"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("webp"), "image/webp"},
        {QStringLiteral("ico"), "image/vnd.microsoft.icon"},
        {QStringLiteral("mp3"), "audio/mpeg"},
        {QStringLiteral("mp4"), "video/mp4"},
        {QStringLiteral("flv"), "video/x-flv"},
        {QStringLiteral("swf"), "application/x-shockwave-flash"},
    };
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    return types.value(extension, "application/octet-stream");
}

QUrl webAddress(const QString& host)
{
    QString address = host.trimmed();
    if (!address.contains(QLatin1String("://")))
        address.prepend(QStringLiteral("https://"));
    QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    url.setScheme(scheme);
    return url;
}

QByteArray hostAndPort(const QUrl& address, int port)
{
    QByteArray host = address.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (const int p = address.port(port > 0 ? port : -1); p > 0)
        host += ':' + QByteArray::number(p);
    return host;
}

// Returns the trimmed value of the first line whose name matches case-insensitively; lines without
// a colon, or starting with one, are skipped. A missing header and an empty value both give an
// empty array.
QByteArray CurlHttpClient::Response::header(const QByteArray& name) const
{
    for (const QByteArray& line : headers) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

class CurlHttpClient::HttpWorker final : public CurlWorkerClient::Worker {
public:
    // q is the client itself, through which each operation reaches the kind's request methods.
    HttpWorker(CurlHttpClient* q, CurlHttpClientOptions options)
        : Worker(q, options.storePath), q(q), m_options(std::move(options))
    {
    }

    QString certificateHost(const FtpConnectionSettings& settings) const override
    {
        const QUrl url(settings.host.trimmed());
        return url.scheme().isEmpty() ? settings.host.trimmed() : url.host();
    }

    void runConnect(int id, const FtpConnectionSettings& settings) override
    {
        const QUrl url(settings.host.trimmed());
        // The certificate check is started before anything else so that a certificate question
        // during the first listing knows the host and port, 80 for an http address and 443
        // otherwise.
        startCheck(certificateHost(settings), url.port(url.scheme() == QLatin1String("http") ? 80 : 443), QString());
        // A connection already up is reported as ended before its settings are replaced.
        if (m_connected)
            postDisconnected();
        m_connected = false;
        m_settings = settings;
        m_settings.host = trimControl(settings.host);
        // Every failure path goes through here, so a failed connect reports Disconnected and then
        // exactly one done.
        const auto fail = [&](const FtpResult& r) {
            postState(FtpState::Disconnected);
            postDone(id, r);
        };
        const ProxySettings& proxy = m_settings.proxy;
        if (const FtpResult refused = proxyRefusal(proxy); !refused.ok())
            return fail(refused);
        FtpResult r = q->prepare(m_settings);
        if (!r.ok())
            return fail(r);
        // The handle is created once and reused by every request until runDisconnect closes it.
        if (!m_curl)
            m_curl = curl_easy_init();
        if (!m_curl)
            return fail(
                FtpResult{FtpServerError, datelark::CoreText::tr("The transfer library could not be started.")});

        // The first listing proves the login; a question answered slowly may outlast the
        // server's patience, so a trusted certificate gets one more try.
        const QString initial = resolveRemotePath(
            q->homeFolder(), m_settings.initialFolder.isEmpty() ? q->homeFolder() : m_settings.initialFolder);
        QList<FtpEntry> entries;
        // At most two tries: the second runs only when the first failed, a question was answered
        // yes during it, and nothing was cancelled. The flag is cleared before each try so that
        // only this try's answers count.
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_acceptedThisAttempt = false;
            r = q->list(initial, &entries);
            if (r.ok() || !m_acceptedThisAttempt || cancelled())
                break;
        }
        // A folder that is missing is reported, the connection stands (as with FTP).
        const bool missingFolder = r.errorCode == FtpRemoteNotFound;
        if (!r.ok() && !missingFolder)
            return fail(r);
        // The state is set before the posts, so the client sees the connection with the initial
        // folder as current, then either the missing-folder reply or its listing.
        m_connected = true;
        m_currentPath = initial;
        postConnected(initial);
        if (missingFolder)
            postReply(0, datelark::CoreText::tr("Could not open the folder %1: %2").arg(initial, r.errorText));
        else
            postList(initial, entries);
        postDone(id, FtpResult{});
    }

    void runList(int id, const QString& path) override
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(path))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument)});
        // An empty path lists the current folder; a relative one is resolved against it. Only a
        // successful listing is posted, which also makes that folder current.
        const QString folder = resolveRemotePath(m_currentPath, path.isEmpty() ? QStringLiteral(".") : path);
        QList<FtpEntry> entries;
        const FtpResult r = q->list(folder, &entries);
        if (r.ok())
            postList(folder, entries);
        postDone(id, r);
    }

    // stageOnly: the file stays under its temporary name (see FtpClient::stage).
    void runUpload(int id, const QString& localFile, const QString& remote, bool stageOnly) override
    {
        if (!requireConnection(id))
            return;
        // The target is resolved before validation so that a name which resolves to the root
        // folder is refused.
        const QString target = resolveRemotePath(m_currentPath, remote);
        if (!isValidRemoteName(remote) || target == QLatin1String("/"))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument) + u' ' + remote});
        if (!QFileInfo(localFile).isFile())
            return postDone(id,
                            FtpResult{FtpLocalFileError, datelark::CoreText::tr("Cannot read the local file \"%1\".")
                                                             .arg(QDir::toNativeSeparators(localFile))});
        const auto send = [&] { return stageOnly ? q->stageFile(localFile, target) : q->put(localFile, target); };
        FtpResult r = send();
        // Only one more try, and only for a dropped connection that was not cancelled.
        if (r.errorCode == FtpConnectionLost && !cancelled()) {
            // Only the temporary name was touched; a fresh connection starts it afresh.
            postReply(
                0,
                datelark::CoreText::tr("The connection dropped; sending %1 once more.").arg(lastRemoteSegment(target)));
            r = send();
        }
        postDone(id, r);
    }

    // The callbacks putStagedInPlace drives: keepOld copies the current file to its old name,
    // takeStaged moves the temporary file over the target, and restoreOld moves the old copy back;
    // restoreOld's flag is not used here. dropped reads the flag perform set for the last request.
    StagedCommitSteps commitSteps()
    {
        StagedCommitSteps steps;
        steps.keepOld = [this](const UploadNames& n) { return q->copyFile(n.target, n.oldPath); };
        steps.takeStaged = [this](const UploadNames& n) { return q->moveFile(n.tempPath, n.target); };
        // Moves replace what stands under the name.
        steps.restoreOld = [this](const UploadNames& n, bool) { return q->moveFile(n.oldPath, n.target); };
        steps.removeFile = [this](const QString& path) { return q->erase(path); };
        steps.dropped = [this] { return m_lastDropped && !cancelled(); };
        steps.note = [this](const QString& text) { postReply(0, text); };
        return steps;
    }

    void runPutInPlace(int id, const QList<StagedFile>& files) override
    {
        if (!requireConnection(id))
            return;
        // Every name is checked before the first step, so one bad name leaves the server
        // untouched.
        for (const StagedFile& f : files) {
            if (!isValidRemoteName(f.remotePath) ||
                resolveRemotePath(m_currentPath, f.remotePath) == QLatin1String("/"))
                return postDone(id,
                                FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument) + u' ' + f.remotePath});
        }
        postDone(id, putStagedInPlace(files, m_currentPath, commitSteps()));
    }

    void runPutBack(int id, const QString& remote) override
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote) || resolveRemotePath(m_currentPath, remote) == QLatin1String("/"))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument) + u' ' + remote});
        // Moves the old copy kept by a staged commit back under remote's name, both names derived
        // by uploadNames from the current folder.
        postDone(id, commitSteps().restoreOld(uploadNames(m_currentPath, remote), false));
    }

    void runDownload(int id, const QString& remote, const QString& localFile) override
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument)});
        QByteArray bytes;
        // The whole file is held in memory, and the local file is written only when the fetch
        // succeeded.
        FtpResult r = q->fetch(resolveRemotePath(m_currentPath, remote), &bytes);
        if (r.ok())
            r = writeLocal(localFile, bytes);
        postDone(id, r);
    }

    void runRemove(int id, const QString& remote) override
    {
        if (!requireConnection(id))
            return;
        const QString target = resolveRemotePath(m_currentPath, remote);
        if (!isValidRemoteName(remote) || target == QLatin1String("/"))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument) + u' ' + remote});
        postDone(id, q->erase(target));
    }

    void runAttributes(int id, const QString& remote) override
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument)});
        FtpFileAttributes attributes;
        attributes.path = resolveRemotePath(m_currentPath, remote);
        bool found = false;
        const FtpResult r = q->attributes(attributes.path, &attributes, &found);
        // A target that is not found still ends in a successful done, just without attributes.
        if (r.ok() && found)
            postAttributes(attributes);
        postDone(id, r);
    }

    void runDisconnect(int id) override
    {
        // Closing the handle means the next connect starts on a new handle and so a new
        // connection. Disconnected and done are posted even when nothing was connected.
        if (m_curl) {
            curl_easy_cleanup(m_curl);
            m_curl = nullptr;
        }
        if (m_connected)
            postDisconnected();
        m_connected = false;
        postState(FtpState::Disconnected);
        postDone(id, FtpResult{});
    }

    // --- one request ---

    CurlHttpClient::Response perform(const Request& request)
    {
        // m_response points at this local only while the request runs, for the callbacks; every
        // return clears it first.
        Response response;
        resetHandle();
        m_response = &response;
        curl_easy_setopt(m_curl, CURLOPT_URL, request.url.constData());
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &HttpWorker::collectBody);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &HttpWorker::collectHeader);
        curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
        setCertificateCheck(m_curl, m_options.caFile);
        // The kind's options come after the common ones and so may override them.
        q->setKindOptions(m_curl);

        // The header list belongs to this call and is freed on both return paths.
        curl_slist* headers = nullptr;
        for (const QByteArray& h : request.headers)
            headers = curl_slist_append(headers, h.constData());
        curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, headers);

        // m_file points at this stack QFile only while the request runs.
        QFile file(request.uploadFile);
        if (!request.uploadFile.isEmpty()) {
            // An unreadable file is reported as CURLE_READ_ERROR with status 0, so ok() is false
            // and failure() reports a transport error.
            if (!file.open(QIODevice::ReadOnly)) {
                curl_slist_free_all(headers);
                response.curlCode = CURLE_READ_ERROR;
                qstrncpy(m_errorBuffer, "cannot open the local file", CURL_ERROR_SIZE);
                m_response = nullptr;
                return response;
            }
            m_file = &file;
            curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &HttpWorker::readFile);
            curl_easy_setopt(m_curl, CURLOPT_READDATA, this);
            curl_easy_setopt(m_curl, CURLOPT_SEEKFUNCTION, &HttpWorker::seekFile);
            curl_easy_setopt(m_curl, CURLOPT_SEEKDATA, this);
            // The known size lets libcurl announce the length; the seek callback lets it rewind
            // the file when the body must be sent again, as after a 401.
            curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
            startProgress(file.size());
        } else if (request.method == "PUT" || !request.body.isEmpty()) {
            curl_easy_setopt(m_curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(m_curl, CURLOPT_COPYPOSTFIELDS, request.body.constData());
        }
        if (request.noBody || request.method == "HEAD")
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
        // The body options above make libcurl POST, so any method but GET, HEAD and a file PUT is
        // named explicitly: "DELETE" or a PUT with bytes is set here, while CURLOPT_UPLOAD already
        // makes a file upload a PUT.
        if (request.method != "GET" && request.method != "HEAD" &&
            !(request.method == "PUT" && !request.uploadFile.isEmpty()))
            curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, request.method.constData());

        response.curlCode = curl_easy_perform(m_curl);
        // An odd server reply counts as a dropped connection too, which steps.dropped reports to
        // the staged commit.
        m_lastDropped = droppedConnection(CURLcode(response.curlCode)) || response.curlCode == CURLE_WEIRD_SERVER_REPLY;
        // Read even after a failure; it stays 0 when no response arrived.
        curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &response.status);
        curl_slist_free_all(headers);
        m_response = nullptr;
        if (response.ok() && m_file)
            finishProgress(file.size());
        m_file = nullptr;
        return response;
    }

    // Combines the transport outcome with the HTTP status into one result.
    FtpResult failure(const Response& r) const { return httpResultOf(outcome(CURLcode(r.curlCode)), r.status); }

    const FtpConnectionSettings& settings() const { return m_settings; }
    using Worker::cancelled;
    using Worker::postReply;

private:
    // --- libcurl callbacks ---

    void logTraffic(curl_infotype type, const QByteArray& data) override
    {
        // Only header traffic is logged; bodies are not.
        if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN)
            return;
        const QString text = QString::fromUtf8(data);
        // The request line and the status line: the headers (credentials among them) stay out.
        const QString first = text.section(u'\n', 0, 0).trimmed();
        // Outgoing headers start with the request line, such as "PUT /site/index.html HTTP/1.1",
        // which is logged as the command.
        if (type == CURLINFO_HEADER_OUT) {
            postCommand(first);
            return;
        }
        // "HTTP/1.1 404 Not Found" or "HTTP/2 200" logs a reply with code 404 or 200; a first line
        // that is not a status line is not logged.
        static const QRegularExpression statusLine(QStringLiteral("^HTTP/[0-9.]+ (\\d{3})"));
        const auto m = statusLine.match(first);
        if (m.hasMatch())
            postReply(m.captured(1).toInt(), first);
    }

    // libcurl delivers the body in chunks; size * n is this chunk's length.
    static size_t collectBody(char* data, size_t size, size_t n, void* self)
    {
        auto* w = static_cast<HttpWorker*>(self);
        w->m_response->body.append(data, qsizetype(size * n));
        // A listing is small; a server that sends without end is cut off.
        return w->m_response->body.size() > (64 << 20) ? 0 : size * n;
    }

    // libcurl calls this once per header line, the status line included.
    static size_t collectHeader(char* data, size_t size, size_t n, void* self)
    {
        auto* w = static_cast<HttpWorker*>(self);
        const QByteArray line = QByteArray(data, qsizetype(size * n)).trimmed();
        // A new status line empties headers and body, so a 401 followed by an authenticated 200,
        // or a followed redirect, leaves only the final response. The blank line ending the
        // headers is skipped.
        if (line.startsWith("HTTP/")) { // a new response (after a 401 or a redirect)
            w->m_response->headers.clear();
            w->m_response->body.clear();
        } else if (!line.isEmpty()) {
            w->m_response->headers << line;
        }
        return size * n;
    }

    static size_t readFile(char* buffer, size_t size, size_t n, void* self)
    {
        auto* w = static_cast<HttpWorker*>(self);
        const qint64 got = w->m_file->read(buffer, qint64(size * n));
        // A read error aborts the transfer; 0 at the end of the file tells libcurl the body is
        // complete.
        return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
    }

    static int seekFile(void* self, curl_off_t offset, int origin)
    {
        auto* w = static_cast<HttpWorker*>(self);
        // Only absolute positions are supported; libcurl uses them to rewind.
        if (origin != SEEK_SET)
            return CURL_SEEKFUNC_CANTSEEK;
        return w->m_file->seek(offset) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
    }

    CurlHttpClient* q;
    CurlHttpClientOptions m_options;
    // m_response and m_file are set only during perform; the callbacks rely on that.
    Response* m_response = nullptr;
    QFile* m_file = nullptr;
    bool m_lastDropped = false; // the last request's connection broke under it
};

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options, QObject* parent)
    : CurlWorkerClient(options.storePath, parent)
{
    // The worker is built before it starts; m_http keeps a pointer while startWorker takes
    // ownership.
    auto worker = std::make_unique<HttpWorker>(this, std::move(options));
    m_http = worker.get();
    startWorker(std::move(worker));
}

CurlHttpClient::~CurlHttpClient() = default;

// These forwards give the kind, running on the worker thread, the worker's settings, requests,
// results, log and cancel check.
const FtpConnectionSettings& CurlHttpClient::settings() const
{
    return m_http->settings();
}

CurlHttpClient::Response CurlHttpClient::perform(const Request& request)
{
    return m_http->perform(request);
}

FtpResult CurlHttpClient::failure(const Response& response) const
{
    return m_http->failure(response);
}

void CurlHttpClient::logReply(int code, const QString& text)
{
    m_http->postReply(code, text);
}

bool CurlHttpClient::cancelled() const
{
    return m_http->cancelled();
}

} // namespace datelark
