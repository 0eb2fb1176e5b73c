#include "publish/curlhttpclient.h"

#include "publish/curlerrors.h"
#include "publish/curlproxy.h"
#include "publish/hosttrust.h"
#include "publish/remotepaths.h"
#include "publish/servertrust.h"
#include "publish/stagedcommit.h"
#include "util/conversions.h"
#include "util/coretext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace datelark {

namespace {

struct Job {
    int id = 0;
    quint64 generation = 0;
    std::function<void()> run;
};

} // namespace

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

QByteArray CurlHttpClient::Response::header(const QByteArray& name) const
{
    for (const QByteArray& line : headers) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

class CurlHttpClient::Worker final : public ServerTrustCheck {
public:
    Worker(CurlHttpClient* q, CurlHttpClientOptions options) : q(q), m_options(std::move(options))
    {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        m_thread = std::thread([this] { loop(); });
    }

    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            ++m_generation;
            m_queue.clear();
        }
        m_cond.notify_all();
        m_thread.join();
        if (m_curl)
            curl_easy_cleanup(m_curl);
    }

    // --- the client's thread ---

    int enqueue(std::function<void(int)> run)
    {
        const int id = q->nextOperationId();
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(Job{id, m_generation, [run = std::move(run), id] { run(id); }});
        }
        m_cond.notify_all();
        return id;
    }

    void cancel()
    {
        std::deque<Job> dropped;
        {
            std::lock_guard lock(m_mutex);
            ++m_generation;
            dropped.swap(m_queue);
        }
        m_cond.notify_all();
        for (const Job& job : dropped)
            postDone(job.id, FtpResult{FtpCancelled, FtpClient::errorText(FtpCancelled)});
    }

    void answer(bool yes)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_asking)
                return;
            if (yes) {
                rememberCertificate(m_pending.host, m_pending.sha256Fingerprint, m_options.storePath);
                m_trusted.insert(m_pending.sha256Fingerprint);
            }
            m_answered = true;
            m_answer = yes;
        }
        m_cond.notify_all();
    }

    // --- the worker thread ---

    bool cancelled() const
    {
        std::lock_guard lock(m_mutex);
        return m_stopping || m_jobGeneration != m_generation;
    }

    template <class F> void post(F f)
    {
        if (!m_stopping)
            QMetaObject::invokeMethod(q, std::move(f), Qt::QueuedConnection);
    }

    void postDone(int id, const FtpResult& r)
    {
        post([q = q, id, r] { Q_EMIT q->done(id, r.errorCode, r.errorText); });
    }

    void postCommand(const QString& command)
    {
        m_lastCommand = command;
        post([q = q, command] { Q_EMIT q->commandSent(command); });
    }

    void postReply(int code, const QString& text)
    {
        post([q = q, command = m_lastCommand, code, text] { Q_EMIT q->replyReceived(command, code, text); });
    }

    void postDisconnected()
    {
        post([q = q] {
            q->m_state = FtpState::Disconnected;
            Q_EMIT q->disconnected();
        });
    }

    void runConnect(int id, const FtpConnectionSettings& settings, const QStringList& trusted)
    {
        if (m_connected)
            postDisconnected();
        m_connected = false;
        m_settings = settings;
        m_settings.host = trimControl(settings.host);
        {
            std::lock_guard lock(m_mutex);
            m_trusted = QSet<QString>(trusted.begin(), trusted.end());
        }
        const auto fail = [&](const FtpResult& r) {
            post([q = q] { q->m_state = FtpState::Disconnected; });
            postDone(id, r);
        };
        const ProxySettings& proxy = m_settings.proxy;
        if (const FtpResult refused = proxyRefusal(proxy); !refused.ok())
            return fail(refused);
        FtpResult r = q->prepare(m_settings);
        if (!r.ok())
            return fail(r);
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
        m_connected = true;
        m_currentPath = initial;
        post([q = q, initial] {
            q->m_state = FtpState::Connected;
            q->m_remotePath = initial;
            Q_EMIT q->connected(0, QString());
        });
        if (missingFolder)
            postReply(0, datelark::CoreText::tr("Could not open the folder %1: %2").arg(initial, r.errorText));
        else
            postList(initial, entries);
        postDone(id, FtpResult{});
    }

    void postList(const QString& folder, const QList<FtpEntry>& entries)
    {
        m_currentPath = folder;
        post([q = q, folder, entries] {
            q->m_remotePath = folder;
            Q_EMIT q->listReceived(folder, entries);
        });
    }

    bool requireConnection(int id)
    {
        if (m_connected)
            return true;
        postDone(id, FtpResult{FtpNotConnected, FtpClient::errorText(FtpNotConnected)});
        return false;
    }

    void runList(int id, const QString& path)
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(path))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument)});
        const QString folder = resolveRemotePath(m_currentPath, path.isEmpty() ? QStringLiteral(".") : path);
        QList<FtpEntry> entries;
        const FtpResult r = q->list(folder, &entries);
        if (r.ok())
            postList(folder, entries);
        postDone(id, r);
    }

    // stageOnly: the file stays under its temporary name (see FtpClient::stage).
    void runUpload(int id, const QString& localFile, const QString& remote, bool stageOnly = false)
    {
        if (!requireConnection(id))
            return;
        const QString target = resolveRemotePath(m_currentPath, remote);
        if (!isValidRemoteName(remote) || target == QLatin1String("/"))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument) + u' ' + remote});
        if (!QFileInfo(localFile).isFile())
            return postDone(id,
                            FtpResult{FtpLocalFileError, datelark::CoreText::tr("Cannot read the local file \"%1\".")
                                                             .arg(QDir::toNativeSeparators(localFile))});
        const auto send = [&] { return stageOnly ? q->stageFile(localFile, target) : q->put(localFile, target); };
        FtpResult r = send();
        if (r.errorCode == FtpConnectionLost && !cancelled()) {
            // Only the temporary name was touched; a fresh connection starts it afresh.
            postReply(
                0,
                datelark::CoreText::tr("The connection dropped; sending %1 once more.").arg(lastRemoteSegment(target)));
            r = send();
        }
        postDone(id, r);
    }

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

    void runPutInPlace(int id, const QList<StagedFile>& files)
    {
        if (!requireConnection(id))
            return;
        for (const StagedFile& f : files) {
            if (!isValidRemoteName(f.remotePath) ||
                resolveRemotePath(m_currentPath, f.remotePath) == QLatin1String("/"))
                return postDone(id,
                                FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument) + u' ' + f.remotePath});
        }
        postDone(id, putStagedInPlace(files, m_currentPath, commitSteps()));
    }

    void runPutBack(int id, const QString& remote)
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote) || resolveRemotePath(m_currentPath, remote) == QLatin1String("/"))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument) + u' ' + remote});
        postDone(id, commitSteps().restoreOld(uploadNames(m_currentPath, remote), false));
    }

    void runDownload(int id, const QString& remote, const QString& localFile)
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument)});
        QByteArray bytes;
        FtpResult r = q->fetch(resolveRemotePath(m_currentPath, remote), &bytes);
        if (r.ok())
            r = writeLocal(localFile, bytes);
        postDone(id, r);
    }

    void runRemove(int id, const QString& remote)
    {
        if (!requireConnection(id))
            return;
        const QString target = resolveRemotePath(m_currentPath, remote);
        if (!isValidRemoteName(remote) || target == QLatin1String("/"))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument) + u' ' + remote});
        postDone(id, q->erase(target));
    }

    void runAttributes(int id, const QString& remote)
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote))
            return postDone(id, FtpResult{FtpBadArgument, FtpClient::errorText(FtpBadArgument)});
        FtpFileAttributes attributes;
        attributes.path = resolveRemotePath(m_currentPath, remote);
        bool found = false;
        const FtpResult r = q->attributes(attributes.path, &attributes, &found);
        if (r.ok() && found)
            post([q = q, attributes] { Q_EMIT q->attributesReceived(attributes); });
        postDone(id, r);
    }

    void runDisconnect(int id)
    {
        if (m_curl) {
            curl_easy_cleanup(m_curl);
            m_curl = nullptr;
        }
        if (m_connected)
            postDisconnected();
        m_connected = false;
        post([q = q] { q->m_state = FtpState::Disconnected; });
        postDone(id, FtpResult{});
    }

    // --- one request ---

    CurlHttpClient::Response perform(const Request& request)
    {
        Response response;
        curl_easy_reset(m_curl);
        m_errorBuffer[0] = 0;
        clearRefusal();
        m_response = &response;
        m_uploadTotal = -1;
        m_lastProgress = -1;
        const long timeout = m_settings.timeoutSecs > 0 ? m_settings.timeoutSecs : 60;
        curl_easy_setopt(m_curl, CURLOPT_URL, request.url.constData());
        curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, &Worker::debugCallback);
        curl_easy_setopt(m_curl, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &Worker::progressCallback);
        curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &Worker::collectBody);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &Worker::collectHeader);
        curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, timeout);
        curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
        setCertificateCheck(m_curl, m_options.caFile);
        setProxyOptions(m_curl, m_settings.proxy);
        q->setKindOptions(m_curl);

        curl_slist* headers = nullptr;
        for (const QByteArray& h : request.headers)
            headers = curl_slist_append(headers, h.constData());
        curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, headers);

        QFile file(request.uploadFile);
        if (!request.uploadFile.isEmpty()) {
            if (!file.open(QIODevice::ReadOnly)) {
                curl_slist_free_all(headers);
                response.curlCode = CURLE_READ_ERROR;
                qstrncpy(m_errorBuffer, "cannot open the local file", CURL_ERROR_SIZE);
                m_response = nullptr;
                return response;
            }
            m_file = &file;
            curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &Worker::readFile);
            curl_easy_setopt(m_curl, CURLOPT_READDATA, this);
            curl_easy_setopt(m_curl, CURLOPT_SEEKFUNCTION, &Worker::seekFile);
            curl_easy_setopt(m_curl, CURLOPT_SEEKDATA, this);
            curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
            m_uploadTotal = file.size();
            m_progressClock.start();
            m_lastProgress = 0;
            post([q = q, total = m_uploadTotal] { Q_EMIT q->progressChanged(0, total); });
        } else if (request.method == "PUT" || !request.body.isEmpty()) {
            curl_easy_setopt(m_curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(m_curl, CURLOPT_COPYPOSTFIELDS, request.body.constData());
        }
        if (request.noBody || request.method == "HEAD")
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
        if (request.method != "GET" && request.method != "HEAD" &&
            !(request.method == "PUT" && !request.uploadFile.isEmpty()))
            curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, request.method.constData());

        response.curlCode = curl_easy_perform(m_curl);
        m_lastDropped = droppedConnection(CURLcode(response.curlCode)) || response.curlCode == CURLE_WEIRD_SERVER_REPLY;
        curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &response.status);
        curl_slist_free_all(headers);
        m_file = nullptr;
        m_response = nullptr;
        if (response.ok() && m_uploadTotal >= 0 && m_lastProgress != m_uploadTotal)
            post([q = q, total = m_uploadTotal] { Q_EMIT q->progressChanged(total, total); });
        return response;
    }

    FtpResult failure(const Response& r) const
    {
        const QString detail = QString::fromUtf8(m_errorBuffer).trimmed();
        const auto withDetail = [&](int code) {
            QString text = FtpClient::errorText(code);
            if (!detail.isEmpty())
                text += u' ' + detail;
            return FtpResult{code, text};
        };
        if (refusal() != FtpNoError)
            return FtpResult{refusal(), FtpClient::errorText(refusal())};
        switch (CURLcode(r.curlCode)) {
        case CURLE_OK:
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            return FtpResult{FtpHostNotFound, FtpClient::errorText(FtpHostNotFound)};
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_PROXY:
            return withDetail(FtpProxyFailed);
        case CURLE_COULDNT_CONNECT:
            return withDetail(m_settings.proxy.isSet() ? FtpProxyFailed : FtpConnectionFailed);
        case CURLE_OPERATION_TIMEDOUT:
            return FtpResult{FtpTimeout, datelark::CoreText::tr("The server did not answer within %1 seconds.")
                                             .arg(m_settings.timeoutSecs > 0 ? m_settings.timeoutSecs : 60)};
        case CURLE_ABORTED_BY_CALLBACK:
            return FtpResult{FtpCancelled, FtpClient::errorText(FtpCancelled)};
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
            return withDetail(FtpTlsFailed);
        case CURLE_READ_ERROR:
            return withDetail(FtpLocalFileError);
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_WEIRD_SERVER_REPLY:
            return withDetail(FtpConnectionLost);
        default:
            return FtpResult{FtpServerError, FtpClient::errorText(FtpServerError) + u' ' +
                                                 QString::fromUtf8(curl_easy_strerror(CURLcode(r.curlCode))) +
                                                 (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail)};
        }
        if (r.status >= 200 && r.status < 300)
            return FtpResult{};
        const QString status = QStringLiteral("HTTP %1").arg(r.status);
        switch (r.status) {
        case 401:
        case 403:
            return FtpResult{FtpLoginFailed, FtpClient::errorText(FtpLoginFailed) + u' ' + status};
        case 404:
        case 409: // a missing parent folder
            return FtpResult{FtpRemoteNotFound, FtpClient::errorText(FtpRemoteNotFound) + u' ' + status};
        case 407:
            return FtpResult{FtpProxyFailed, FtpClient::errorText(FtpProxyFailed) + u' ' + status};
        case 507:
            return FtpResult{FtpTransferFailed,
                             datelark::CoreText::tr("The server has no room left for the file (%1).").arg(status)};
        default:
            return FtpResult{FtpServerError, FtpClient::errorText(FtpServerError) + u' ' + status};
        }
    }

    // --- libcurl callbacks ---

    static int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* self)
    {
        if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN)
            return 0;
        auto* w = static_cast<Worker*>(self);
        const QString text = QString::fromUtf8(data, qsizetype(size));
        // The request line and the status line: the headers (credentials among them) stay out.
        const QString first = text.section(u'\n', 0, 0).trimmed();
        if (type == CURLINFO_HEADER_OUT) {
            w->postCommand(first);
            return 0;
        }
        static const QRegularExpression statusLine(QStringLiteral("^HTTP/[0-9.]+ (\\d{3})"));
        const auto m = statusLine.match(first);
        if (m.hasMatch())
            w->postReply(m.captured(1).toInt(), first);
        return 0;
    }

    static size_t collectBody(char* data, size_t size, size_t n, void* self)
    {
        auto* w = static_cast<Worker*>(self);
        w->m_response->body.append(data, qsizetype(size * n));
        // A listing is small; a server that sends without end is cut off.
        return w->m_response->body.size() > (64 << 20) ? 0 : size * n;
    }

    static size_t collectHeader(char* data, size_t size, size_t n, void* self)
    {
        auto* w = static_cast<Worker*>(self);
        const QByteArray line = QByteArray(data, qsizetype(size * n)).trimmed();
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
        auto* w = static_cast<Worker*>(self);
        const qint64 got = w->m_file->read(buffer, qint64(size * n));
        return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
    }

    static int seekFile(void* self, curl_off_t offset, int origin)
    {
        auto* w = static_cast<Worker*>(self);
        if (origin != SEEK_SET)
            return CURL_SEEKFUNC_CANTSEEK;
        return w->m_file->seek(offset) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
    }

    static int progressCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow)
    {
        auto* w = static_cast<Worker*>(self);
        if (w->cancelled())
            return 1;
        if (w->m_uploadTotal >= 0 && (w->m_progressClock.elapsed() >= 100 || ulnow == w->m_uploadTotal) &&
            ulnow != w->m_lastProgress) {
            w->m_progressClock.restart();
            w->m_lastProgress = ulnow;
            w->post(
                [q = w->q, pos = qint64(ulnow), total = w->m_uploadTotal] { Q_EMIT q->progressChanged(pos, total); });
        }
        return 0;
    }

    // --- questions to the user ---

    bool trustCertificate(const FtpCertificateInfo& info) override
    {
        return isTrusted(info.sha256Fingerprint) || askCertificate(info);
    }
    bool acceptHostKey(const FtpHostKeyInfo&) override { return false; } // no SSH here
    void refuseChangedHostKey(const FtpHostKeyInfo&) override {}

    bool isTrusted(const QString& fingerprint)
    {
        std::lock_guard lock(m_mutex);
        return m_trusted.contains(fingerprint);
    }

    bool askCertificate(const FtpCertificateInfo& info)
    {
        {
            std::lock_guard lock(m_mutex);
            m_asking = true;
            m_answered = false;
            m_answer = false;
            m_pending = info;
        }
        post([this, q = q, info] {
            if (q->isSignalConnected(QMetaMethod::fromSignal(&FtpClient::certificateUnverified)))
                Q_EMIT q->certificateUnverified(info);
            else
                answer(false);
        });
        std::unique_lock lock(m_mutex);
        m_cond.wait(lock, [this] { return m_answered || m_stopping || m_jobGeneration != m_generation; });
        const bool yes = m_answered && m_answer;
        m_asking = false;
        if (yes)
            m_acceptedThisAttempt = true;
        return yes;
    }

    void setServer(const QString& host, int port) { startCheck(host, port, QString()); }

private:
    void loop()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_cond.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_stopping)
                    break;
                job = std::move(m_queue.front());
                m_queue.pop_front();
                m_jobGeneration = job.generation;
                if (job.generation != m_generation) {
                    lock.unlock();
                    postDone(job.id, FtpResult{FtpCancelled, FtpClient::errorText(FtpCancelled)});
                    continue;
                }
            }
            job.run();
        }
    }

    CurlHttpClient* q;
    CurlHttpClientOptions m_options;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<Job> m_queue;
    quint64 m_generation = 0;
    quint64 m_jobGeneration = 0;
    std::atomic<bool> m_stopping{false};
    bool m_asking = false; // a question to the user (guarded by m_mutex)
    bool m_answered = false;
    bool m_answer = false;
    FtpCertificateInfo m_pending;
    QSet<QString> m_trusted;

public:
    // Worker-thread state
    CURL* m_curl = nullptr;
    FtpConnectionSettings m_settings;
    bool m_connected = false;
    QString m_currentPath;
    bool m_lastDropped = false; // the last request's connection broke under it

private:
    QString m_lastCommand;
    Response* m_response = nullptr;
    QFile* m_file = nullptr;
    bool m_acceptedThisAttempt = false;
    qint64 m_uploadTotal = -1;
    qint64 m_lastProgress = -1;
    QElapsedTimer m_progressClock;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options, QObject* parent)
    : FtpClient(parent), m_options(std::move(options)), m_worker(std::make_unique<Worker>(this, m_options))
{
}

CurlHttpClient::~CurlHttpClient()
{
    stopWorker();
}

void CurlHttpClient::stopWorker()
{
    m_worker.reset();
}

const FtpConnectionSettings& CurlHttpClient::settings() const
{
    return m_worker->m_settings;
}

CurlHttpClient::Response CurlHttpClient::perform(const Request& request)
{
    return m_worker->perform(request);
}

FtpResult CurlHttpClient::failure(const Response& response) const
{
    return m_worker->failure(response);
}

void CurlHttpClient::logReply(int code, const QString& text)
{
    m_worker->postReply(code, text);
}

bool CurlHttpClient::cancelled() const
{
    return m_worker->cancelled();
}

int CurlHttpClient::connectToServer(const FtpConnectionSettings& settings)
{
    m_state = FtpState::Connecting;
    const QUrl url(settings.host.trimmed());
    const QString host = url.scheme().isEmpty() ? settings.host.trimmed() : url.host();
    const QStringList trusted = trustedCertificates(host, m_options.storePath);
    Worker* w = m_worker.get();
    return w->enqueue(
        [w, settings, trusted, host, port = url.port(url.scheme() == QLatin1String("http") ? 80 : 443)](int id) {
            w->setServer(host, port);
            w->runConnect(id, settings, trusted);
        });
}

int CurlHttpClient::listFolder(const QString& path)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, path](int id) { w->runList(id, path); });
}

int CurlHttpClient::refresh()
{
    return listFolder(QStringLiteral("."));
}

int CurlHttpClient::upload(const QString& localFile, const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, localFile, remotePath](int id) { w->runUpload(id, localFile, remotePath); });
}

int CurlHttpClient::stage(const QString& localFile, const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, localFile, remotePath](int id) { w->runUpload(id, localFile, remotePath, true); });
}

int CurlHttpClient::putInPlace(const QList<StagedFile>& files)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, files](int id) { w->runPutInPlace(id, files); });
}

int CurlHttpClient::putBack(const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, remotePath](int id) { w->runPutBack(id, remotePath); });
}

int CurlHttpClient::queryAttributes(const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, remotePath](int id) { w->runAttributes(id, remotePath); });
}

int CurlHttpClient::download(const QString& remotePath, const QString& localFile)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, remotePath, localFile](int id) { w->runDownload(id, remotePath, localFile); });
}

int CurlHttpClient::remove(const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, remotePath](int id) { w->runRemove(id, remotePath); });
}

int CurlHttpClient::disconnectFromServer()
{
    Worker* w = m_worker.get();
    return w->enqueue([w](int id) { w->runDisconnect(id); });
}

void CurlHttpClient::cancel()
{
    m_worker->cancel();
}

void CurlHttpClient::answerCertificate(bool trust)
{
    m_worker->answer(trust);
}

} // namespace datelark
