#include "publish/curlftpclient.h"

#include "publish/curlerrors.h"
#include "publish/curlproxy.h"
#include "publish/ftplisting.h"
#include "publish/hosttrust.h"
#include "publish/remotepaths.h"
#include "publish/servertrust.h"
#include "publish/stagedcommit.h"
#include "publish/uploadrules.h"
#include "util/coretext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <curl/curl.h>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace datelark {

namespace {

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString maskedHeaderLine(const QString& line)
{
    if (line.startsWith(QLatin1String("Proxy-Authorization:"), Qt::CaseInsensitive))
        return QStringLiteral("Proxy-Authorization: ****");
    if (line.startsWith(QLatin1String("Authorization:"), Qt::CaseInsensitive))
        return QStringLiteral("Authorization: ****");
    return maskedCommand(line);
}

struct Job {
    int id = 0;
    quint64 generation = 0;
    std::function<void()> run;
};

} // namespace

class CurlFtpClient::Worker final : public ServerTrustCheck {
public:
    Worker(CurlFtpClient* q, CurlFtpClientOptions options) : q(q), m_options(std::move(options))
    {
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
    }

    // --- called on the client's thread ---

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
            postDone(job.id, FtpResult::fromCode(FtpCancelled));
    }

    void answer(bool yes)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_asking)
                return;
            if (yes && m_askingCertificate) {
                rememberCertificate(m_pendingCertificate.host, m_pendingCertificate.sha256Fingerprint,
                                    m_options.storePath);
                m_trusted.insert(m_pendingCertificate.sha256Fingerprint);
            }
            m_answered = true;
            m_answer = yes;
        }
        m_cond.notify_all();
    }

    // --- the worker thread ---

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
                    postDone(job.id, FtpResult::fromCode(FtpCancelled));
                    continue;
                }
            }
            job.run();
        }
        closeHandle(false);
    }

    bool cancelled() const
    {
        std::lock_guard lock(m_mutex);
        return m_stopping || m_jobGeneration != m_generation;
    }

    template <class F> void post(F f)
    {
        if (m_stopping)
            return;
        QMetaObject::invokeMethod(q, std::move(f), Qt::QueuedConnection);
    }

    void postDone(int id, const FtpResult& result)
    {
        post([q = q, id, result] { Q_EMIT q->done(id, result.errorCode, result.errorText); });
    }

    void postCommand(const QString& command)
    {
        m_lastCommand = command;
        post([q = q, command] { Q_EMIT q->commandSent(command); });
    }

    void postReply(int code, const QString& text)
    {
        if (code != 0) {
            m_lastReplyCode = code;
            m_lastReplyText = text;
        }
        post([q = q, command = m_lastCommand, code, text] { Q_EMIT q->replyReceived(command, code, text); });
    }

    void postDisconnected()
    {
        post([q = q] {
            q->m_state = FtpState::Disconnected;
            Q_EMIT q->disconnected();
        });
    }

    bool isSftp() const { return m_settings.protocol == FtpProtocol::Sftp; }
    bool isTls() const { return m_settings.protocol != FtpProtocol::Ftp && !isSftp(); }
    int port() const { return m_settings.port > 0 ? m_settings.port : defaultPort(m_settings.protocol); }

    QByteArray baseUrl() const { return serverUrl(m_settings.protocol, m_settings.host, port()); }

    QByteArray urlFor(const QString& path, bool folder) const
    {
        return remoteUrl(baseUrl(), m_settings.protocol, path, folder);
    }

    // --- libcurl callbacks ---

    static int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* self)
    {
        // Called for every chunk of file data too: nothing is copied before the type is known.
        if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN && type != CURLINFO_TEXT)
            return 0;
        auto* w = static_cast<Worker*>(self);
        const QByteArray bytes(data, qsizetype(size));
        switch (type) {
        case CURLINFO_HEADER_OUT:
            for (const QByteArray& line : bytes.split('\n')) {
                const QString text = QString::fromUtf8(line).trimmed();
                if (!text.isEmpty())
                    w->postCommand(maskedHeaderLine(text));
            }
            break;
        case CURLINFO_HEADER_IN:
            for (const QByteArray& line : bytes.split('\n'))
                w->replyLine(QString::fromUtf8(line).remove(u'\r'));
            break;
        case CURLINFO_TEXT:
            if (w->isSftp()) {
                const QString text = QString::fromUtf8(bytes).trimmed();
                if (!text.isEmpty())
                    w->postReply(0, text);
            }
            break;
        default:
            break;
        }
        return 0;
    }

    // FTP replies: "123 text", or "123-first" ... "123 last" spread over several lines.
    void replyLine(const QString& line)
    {
        static const QRegularExpression start(QStringLiteral("^(\\d{3})([ -]|$)"));
        const auto m = start.match(line);
        if (m_replyCode != 0) {
            m_replyText << line;
            if (m.hasMatch() && m.captured(1).toInt() == m_replyCode && m.captured(2) != QLatin1String("-")) {
                postReply(m_replyCode, m_replyText.join(u'\n'));
                m_replyCode = 0;
                m_replyText.clear();
            }
            return;
        }
        if (line.trimmed().isEmpty())
            return;
        if (!m.hasMatch()) {
            postReply(0, line);
            return;
        }
        if (m.captured(2) == QLatin1String("-")) {
            m_replyCode = m.captured(1).toInt();
            m_replyText = QStringList{line};
            return;
        }
        postReply(m.captured(1).toInt(), line);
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

    bool acceptHostKey(const FtpHostKeyInfo& info) override { return askHostKey(info); }

    void refuseChangedHostKey(const FtpHostKeyInfo& info) override
    {
        post([q = q, info] { Q_EMIT q->hostKeyChanged(info); });
        postReply(0, changedHostKeyWarning(info));
    }

    bool isTrusted(const QString& fingerprint)
    {
        std::lock_guard lock(m_mutex);
        return m_trusted.contains(fingerprint);
    }

    template <class Emit> bool ask(Emit emitQuestion, QMetaMethod signal)
    {
        {
            std::lock_guard lock(m_mutex);
            m_asking = true;
            m_answered = false;
            m_answer = false;
        }
        post([this, q = q, emitQuestion, signal] {
            if (q->isSignalConnected(signal))
                emitQuestion();
            else
                answer(false);
        });
        std::unique_lock lock(m_mutex);
        m_cond.wait(lock, [this] { return m_answered || m_stopping || m_jobGeneration != m_generation; });
        const bool yes = m_answered && m_answer;
        m_asking = false;
        m_askingCertificate = false;
        if (yes)
            m_acceptedThisAttempt = true;
        return yes;
    }

    bool askCertificate(const FtpCertificateInfo& info)
    {
        {
            std::lock_guard lock(m_mutex);
            m_askingCertificate = true;
            m_pendingCertificate = info;
        }
        return ask([q = q, info] { Q_EMIT q->certificateUnverified(info); },
                   QMetaMethod::fromSignal(&FtpClient::certificateUnverified));
    }

    bool askHostKey(const FtpHostKeyInfo& info)
    {
        return ask([q = q, info] { Q_EMIT q->hostKeyUnknown(info); },
                   QMetaMethod::fromSignal(&FtpClient::hostKeyUnknown));
    }

    QString knownHostsFile() const
    {
        return m_options.knownHostsFile.isEmpty() ? defaultKnownHostsFile() : m_options.knownHostsFile;
    }

    // --- one transfer ---

    void setCommonOptions()
    {
        curl_easy_reset(m_curl);
        m_errorBuffer[0] = 0;
        clearRefusal();
        m_replyCode = 0;
        m_replyText.clear();
        m_lastReplyCode = 0;
        m_lastReplyText.clear();
        m_uploadTotal = -1;
        m_lastProgress = -1;
        m_body.clear();
        const long timeout = m_settings.timeoutSecs;
        curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, &Worker::debugCallback);
        curl_easy_setopt(m_curl, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &Worker::progressCallback);
        curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
        // Whatever libcurl would print (listings, NOBODY "headers") is kept here instead.
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &Worker::collectBody);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &Worker::discard);
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
        curl_easy_setopt(m_curl, CURLOPT_ACCEPTTIMEOUT_MS, timeout * 1000L);
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, timeout);
        curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, isSftp() ? "sftp" : "ftp,ftps");
        if (!m_settings.user.isEmpty()) {
            curl_easy_setopt(m_curl, CURLOPT_USERNAME, m_settings.user.toUtf8().constData());
            curl_easy_setopt(m_curl, CURLOPT_PASSWORD, m_settings.password.toUtf8().constData());
        }
        setProxyOptions(m_curl, m_settings.proxy);
        if (isSftp()) {
            curl_easy_setopt(m_curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            setSshOptions(m_curl);
        } else {
            curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
            curl_easy_setopt(m_curl, CURLOPT_FTPPORT, m_settings.passive ? nullptr : "-");
            if (isTls()) {
                curl_easy_setopt(
                    m_curl, CURLOPT_USE_SSL,
                    long(m_settings.protocol == FtpProtocol::FtpSsl ? CURLUSESSL_CONTROL : CURLUSESSL_ALL));
                setTlsOptions(m_curl, m_options.caFile);
            }
        }
    }

    static size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

    static size_t collectBody(char* data, size_t size, size_t n, void* self)
    {
        static_cast<Worker*>(self)->m_body.append(data, qsizetype(size * n));
        return size * n;
    }

    CURLcode perform(const QByteArray& url)
    {
        curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
        const CURLcode rc = curl_easy_perform(m_curl);
        m_lastResult = rc;
        if (m_replyCode != 0) { // a multi-line reply cut short
            postReply(m_replyCode, m_replyText.join(u'\n'));
            m_replyCode = 0;
            m_replyText.clear();
        }
        return rc;
    }

    // Runs the transfer with commands sent before (CURLOPT_QUOTE) or after (CURLOPT_POSTQUOTE) it.
    CURLcode performWithCommands(CURLoption when, const QByteArrayList& commands, const QByteArray& url)
    {
        curl_slist* list = nullptr;
        for (const QByteArray& command : commands)
            list = curl_slist_append(list, command.constData());
        curl_easy_setopt(m_curl, when, list);
        const CURLcode rc = perform(url);
        curl_easy_setopt(m_curl, when, nullptr);
        curl_slist_free_all(list);
        return rc;
    }

    FtpResult failure(CURLcode rc) const
    {
        return resultOf(CurlOutcome{rc, QString::fromUtf8(m_errorBuffer), refusal(), m_lastReplyCode, m_lastReplyText,
                                    &m_settings});
    }

    // After an operation: a connection that failed underneath is reported as lost. libcurl
    // also closes the connection after a mere refusal of the server (a failed rename, say);
    // then the next operation logs in again on its own, so the user stays connected.
    void checkConnection()
    {
        if (!m_connected || !isTransportError(m_lastResult))
            return;
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(m_curl, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK || socket == CURL_SOCKET_BAD) {
            m_connected = false;
            postDisconnected();
        }
    }

    void closeHandle(bool report)
    {
        if (!m_curl)
            return;
        // libcurl sends QUIT through a handle of its own that reports nothing.
        if (m_connected && !isSftp())
            postCommand(QStringLiteral("QUIT"));
        curl_easy_cleanup(m_curl); // sends QUIT on a live FTP connection
        m_curl = nullptr;
        const bool was = m_connected;
        m_connected = false;
        if (report && was)
            postDisconnected();
    }

    bool requireConnection(int id)
    {
        if (m_curl && m_connected)
            return true;
        postDone(id, FtpResult::fromCode(FtpNotConnected));
        return false;
    }

    // The first line of an FTP server at the SFTP address, or empty. libssh2 waits for an SSH
    // banner past any other line, so a server of the wrong kind only shows as a timeout.
    QString ftpBanner()
    {
        CURL* probe = curl_easy_init();
        if (!probe)
            return QString();
        const QByteArray url = "http" + serverUrl(FtpProtocol::Ftp, m_settings.host, port()).mid(3) + '/';
        curl_easy_setopt(probe, CURLOPT_URL, url.constData());
        curl_easy_setopt(probe, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(probe, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(probe, CURLOPT_PROXY, "");
        curl_easy_setopt(probe, CURLOPT_CONNECTTIMEOUT, 5L);
        QByteArray received;
        if (curl_easy_perform(probe) == CURLE_OK) {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 5000 && !received.contains('\n') && !cancelled()) {
                char buffer[512];
                size_t n = 0;
                const CURLcode rc = curl_easy_recv(probe, buffer, sizeof buffer, &n);
                if (rc == CURLE_AGAIN) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                if (rc != CURLE_OK || n == 0)
                    break;
                received.append(buffer, qsizetype(n));
            }
        }
        curl_easy_cleanup(probe);
        static const QRegularExpression reply(QStringLiteral("^[1-5]\\d\\d[ -]"));
        const QString line = QString::fromUtf8(received.left(received.indexOf('\n'))).trimmed();
        return reply.match(line).hasMatch() ? line.left(200) : QString();
    }

    // Lists a resolved folder; reports the entries and moves the current folder there.
    FtpResult listResolved(const QString& folder)
    {
        setCommonOptions();
        if (isSftp())
            postCommand(QStringLiteral("ls ") + (folder.isEmpty() ? QStringLiteral(".") : folder));
        const CURLcode rc = perform(urlFor(folder, true));
        if (rc != CURLE_OK)
            return failure(rc);
        const QList<FtpEntry> entries = parseFtpListing(m_body);
        m_currentPath = folder;
        post([q = q, folder, entries] {
            q->m_remotePath = folder;
            Q_EMIT q->listReceived(folder, entries);
        });
        return FtpResult{};
    }

public:
    void runConnect(int id, const FtpConnectionSettings& settings, const QStringList& trusted)
    {
        closeHandle(true);
        m_settings = settings;
        {
            std::lock_guard lock(m_mutex);
            m_trusted = QSet<QString>(trusted.begin(), trusted.end());
        }
        const auto fail = [&](const FtpResult& r) {
            post([q = q] { q->m_state = FtpState::Disconnected; });
            postDone(id, r);
        };
        const ProxySettings& proxy = m_settings.proxy;
        // The last line of defence: such a field would smuggle commands of its own to the server.
        const std::pair<const QString*, const char*> fields[] = {
            {&m_settings.host,
             QT_TRANSLATE_NOOP("datelark::CoreText",
                               "The host name holds a line break or NUL character; nothing was sent to the server.")},
            {&m_settings.user,
             QT_TRANSLATE_NOOP("datelark::CoreText",
                               "The user name holds a line break or NUL character; nothing was sent to the server.")},
            {&m_settings.password,
             QT_TRANSLATE_NOOP("datelark::CoreText",
                               "The password holds a line break or NUL character; nothing was sent to the server.")},
            {&m_settings.initialFolder,
             QT_TRANSLATE_NOOP("datelark::CoreText", "The remote folder holds a line break or NUL character; nothing "
                                                     "was sent to the server.")},
            {&proxy.host,
             QT_TRANSLATE_NOOP("datelark::CoreText",
                               "The proxy host holds a line break or NUL character; nothing was sent to the server.")},
            {&proxy.login,
             QT_TRANSLATE_NOOP("datelark::CoreText", "The proxy user name holds a line break or NUL character; "
                                                     "nothing was sent to the server.")},
            {&proxy.password,
             QT_TRANSLATE_NOOP("datelark::CoreText", "The proxy password holds a line break or NUL character; nothing "
                                                     "was sent to the server.")}};
        for (const auto& [value, message] : fields) {
            if (breaksProtocolLine(*value))
                return fail(FtpResult{FtpBadArgument, QCoreApplication::translate("datelark::CoreText", message)});
        }
        if (!isValidHostName(m_settings.host))
            return fail(FtpResult::fromCode(FtpHostNotFound));
        if (const FtpResult refused = proxyRefusal(proxy); !refused.ok())
            return fail(refused);
        if (m_settings.protocol == FtpProtocol::FtpSslData && !m_settings.passive) {
            // Active data connections under TLS hang with this libcurl.
            m_settings.passive = true;
            postReply(0, QStringLiteral("Active mode does not work with \"FTP + SSL + Data\"; using passive mode."));
        }
        startCheck(m_settings.host, port(), knownHostsFile());
        if (isSftp())
            QDir().mkpath(QFileInfo(knownHostsFile()).absolutePath());

        m_curl = curl_easy_init();
        if (!m_curl)
            return fail(FtpResult{FtpServerError, datelark::CoreText::tr("The FTP library could not be started.")});
        CURLcode rc = CURLE_OK;
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_acceptedThisAttempt = false;
            setCommonOptions();
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
            if (isSftp())
                postCommand(QStringLiteral("open %1@%2 port %3").arg(m_settings.user, m_settings.host).arg(port()));
            rc = perform(isSftp() ? baseUrl() + "/~/" : baseUrl() + '/');
            // A question the user took long to answer may outlast the server's patience; the
            // answer is remembered, so one more try does not ask again.
            if (rc == CURLE_OK || !m_acceptedThisAttempt || cancelled())
                break;
        }
        if (rc != CURLE_OK) {
            FtpResult r = failure(rc);
            if (isSftp() && r.errorCode != FtpCancelled && r.errorCode != FtpHostNotFound &&
                !m_settings.proxy.isSet()) {
                if (const QString banner = ftpBanner(); !banner.isEmpty())
                    r = FtpResult{
                        FtpWrongProtocol,
                        datelark::CoreText::tr("The server at %1 port %2 speaks FTP, not SFTP (it answered \"%3\"). "
                                               "Choose an FTP connection type for this site, or the server's SFTP "
                                               "port.")
                            .arg(m_settings.host)
                            .arg(port())
                            .arg(banner)};
            }
            if (r.errorCode == FtpLoginFailed && isSftp())
                postReply(530, QStringLiteral("530 Login incorrect."));
            curl_easy_cleanup(m_curl);
            m_curl = nullptr;
            return fail(r);
        }
        char* entry = nullptr;
        curl_easy_getinfo(m_curl, CURLINFO_FTP_ENTRY_PATH, &entry);
        m_entryPath = entry && *entry ? QString::fromUtf8(entry) : QStringLiteral("/");
        if (m_entryPath.size() > 1 && m_entryPath.endsWith(u'/'))
            m_entryPath.chop(1);
        m_currentPath = m_entryPath;
        m_connected = true;
        post([q = q, path = m_entryPath] {
            q->m_state = FtpState::Connected;
            q->m_remotePath = path;
            Q_EMIT q->connected(0, QString());
        });

        const QString initial =
            m_settings.initialFolder.isEmpty() ? m_entryPath : resolveRemotePath(m_entryPath, m_settings.initialFolder);
        FtpResult listed = listResolved(initial);
        QString note; // connected, but not into the folder asked for
        if (!listed.ok() && listed.errorCode != FtpCancelled && initial != m_entryPath) {
            const QString reason =
                m_lastReplyCode >= 400
                    ? datelark::CoreText::tr("the server answered \"%1\"").arg(lastReplyLine(m_lastReplyText))
                    : listed.errorText;
            note = datelark::CoreText::tr("The folder \"%1\" could not be opened (%2); \"%3\" is open instead.")
                       .arg(initial, reason, m_entryPath);
            postReply(0, note);
            listed = listResolved(m_entryPath);
        }
        if (!listed.ok() && listed.errorCode != FtpCancelled)
            postReply(0, datelark::CoreText::tr("Could not list the folder: %1").arg(listed.errorText));
        checkConnection();
        postDone(id, listed.errorCode == FtpCancelled ? listed : FtpResult{FtpNoError, note});
    }

    void runList(int id, const QString& path)
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(path))
            return postDone(id, FtpResult::fromCode(FtpBadArgument));
        const FtpResult r = listResolved(resolveRemotePath(m_currentPath, path.isEmpty() ? QStringLiteral(".") : path));
        checkConnection();
        postDone(id, r);
    }

    // stageOnly: the file stays under its temporary name (see FtpClient::stage).
    void runUpload(int id, const QString& localFile, const QString& remote, bool stageOnly = false)
    {
        if (!requireConnection(id))
            return;
        const UploadNames names = uploadNames(m_currentPath, remote);
        if (!isValidRemoteName(remote) || names.name.isEmpty())
            return postDone(id, FtpResult::fromCode(FtpBadArgument, remote));

        const QFileInfo info(localFile);
        FILE* file = info.isFile() ? std::fopen(QFile::encodeName(localFile).constData(), "rb") : nullptr;
        if (!file)
            return postDone(id,
                            FtpResult{FtpLocalFileError, datelark::CoreText::tr("Cannot read the local file \"%1\".")
                                                             .arg(QDir::toNativeSeparators(localFile))});

        const auto send = [&] {
            std::rewind(file);
            setCommonOptions();
            if (isSftp())
                postCommand(QStringLiteral("put %1 %2").arg(QDir::toNativeSeparators(localFile), names.target));
            curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(m_curl, CURLOPT_READDATA, file);
            curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(info.size()));
            m_uploadTotal = info.size();
            m_progressClock.start();
            m_lastProgress = 0;
            post([q = q, total = m_uploadTotal] { Q_EMIT q->progressChanged(0, total); });
            return performWithCommands(CURLOPT_POSTQUOTE,
                                       stageOnly ? QByteArrayList() : renameCommands(m_settings.protocol, names, false),
                                       urlFor(names.tempPath, false));
        };
        CURLcode rc = send();
        if (droppedConnection(rc) && !cancelled()) {
            // Only the hidden temporary name was touched; the next connection starts it afresh.
            postReply(0, datelark::CoreText::tr("The connection dropped; sending %1 once more.").arg(names.name));
            rc = send();
        }
        std::fclose(file);

        FtpResult result = failure(rc);
        if (rc == CURLE_QUOTE_ERROR && !isSftp() && m_connected && !stageOnly) {
            // Some servers refuse to rename onto an existing file: move it aside, then rename.
            setCommonOptions();
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
            rc = performWithCommands(CURLOPT_QUOTE, renameCommands(m_settings.protocol, names, true),
                                     urlFor(names.folder, true));
            result = failure(rc);
        }
        if (rc == CURLE_QUOTE_ERROR && m_connected && !stageOnly) {
            // The new file could not be put in place: the old one goes back under its name.
            const QString answer = lastReplyLine(m_lastReplyText);
            setCommonOptions();
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
            performWithCommands(CURLOPT_QUOTE, restoreCommands(m_settings.protocol, names), urlFor(names.folder, true));
            result = FtpResult{
                FtpServerError,
                datelark::CoreText::tr("The server refused to put the uploaded file in place as %1%2; the file "
                                       "on the server was left as it was.")
                    .arg(names.name,
                         answer.isEmpty() ? QString() : datelark::CoreText::tr(" (it answered \"%1\")").arg(answer))};
        }
        if (result.ok() && m_lastProgress != info.size())
            post([q = q, total = info.size()] { Q_EMIT q->progressChanged(total, total); });
        checkConnection();
        postDone(id, result);
    }

    // Commands run on the server alone (no transfer); a connection that dropped is opened
    // again by libcurl.
    FtpResult runCommands(const QByteArrayList& commands, const QString& folder)
    {
        setCommonOptions();
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
        const CURLcode rc = performWithCommands(CURLOPT_QUOTE, commands, urlFor(folder, true));
        if (rc == CURLE_QUOTE_ERROR && !m_lastReplyText.isEmpty())
            return FtpResult{FtpServerError,
                             datelark::CoreText::tr("the server answered \"%1\"").arg(lastReplyLine(m_lastReplyText))};
        return failure(rc);
    }

    StagedCommitSteps commitSteps(const QString& folder)
    {
        const FtpProtocol p = m_settings.protocol;
        StagedCommitSteps steps;
        steps.keepOld = [=, this](const UploadNames& n) {
            return runCommands(renamePathCommands(p, n.target, n.oldPath), folder);
        };
        steps.takeStaged = [=, this](const UploadNames& n) {
            return runCommands(renamePathCommands(p, n.tempPath, n.target), folder);
        };
        steps.restoreOld = [=, this](const UploadNames& n, bool overNew) {
            FtpResult r = runCommands(renamePathCommands(p, n.oldPath, n.target), folder);
            // SFTP, and some FTP servers, rename onto no existing file.
            if (!r.ok() && overNew && !droppedConnection(m_lastResult))
                r = runCommands(QByteArrayList{'*' + removePathCommand(p, n.target)} +
                                    renamePathCommands(p, n.oldPath, n.target),
                                folder);
            return r;
        };
        steps.removeFile = [=, this](const QString& path) { return runCommands({removePathCommand(p, path)}, folder); };
        steps.dropped = [this] { return droppedConnection(m_lastResult) && !cancelled(); };
        steps.note = [this](const QString& text) { postReply(0, text); };
        return steps;
    }

    void runPutInPlace(int id, const QList<StagedFile>& files)
    {
        if (!requireConnection(id))
            return;
        for (const StagedFile& f : files) {
            if (!isValidRemoteName(f.remotePath) || uploadNames(m_currentPath, f.remotePath).name.isEmpty())
                return postDone(id, FtpResult::fromCode(FtpBadArgument, f.remotePath));
        }
        const FtpResult r = putStagedInPlace(files, m_currentPath, commitSteps(m_currentPath));
        checkConnection();
        postDone(id, r);
    }

    void runPutBack(int id, const QString& remote)
    {
        if (!requireConnection(id))
            return;
        const UploadNames names = uploadNames(m_currentPath, remote);
        if (!isValidRemoteName(remote) || names.name.isEmpty())
            return postDone(id, FtpResult::fromCode(FtpBadArgument, remote));
        const FtpResult r = commitSteps(m_currentPath).restoreOld(names, false);
        checkConnection();
        postDone(id, r);
    }

    void runDownload(int id, const QString& remote, const QString& localFile)
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote))
            return postDone(id, FtpResult::fromCode(FtpBadArgument));
        const QString target = resolveRemotePath(m_currentPath, remote);
        setCommonOptions();
        if (isSftp())
            postCommand(QStringLiteral("get %1 %2").arg(target, QDir::toNativeSeparators(localFile)));
        const CURLcode rc = perform(urlFor(target, false));
        FtpResult result = failure(rc);
        if (rc == CURLE_REMOTE_FILE_NOT_FOUND)
            result = FtpResult::fromCode(FtpRemoteNotFound, target);
        if (result.ok())
            result = writeLocal(localFile, m_body);
        checkConnection();
        postDone(id, result);
    }

    void runRemove(int id, const QString& remote)
    {
        if (!requireConnection(id))
            return;
        const UploadNames names = uploadNames(m_currentPath, remote);
        if (!isValidRemoteName(remote) || names.name.isEmpty())
            return postDone(id, FtpResult::fromCode(FtpBadArgument, remote));
        setCommonOptions();
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
        const CURLcode rc =
            performWithCommands(CURLOPT_QUOTE, {removeCommand(m_settings.protocol, names)}, urlFor(names.folder, true));
        const FtpResult result = failure(rc);
        checkConnection();
        postDone(id, result);
    }

    void runAttributes(int id, const QString& remote)
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote))
            return postDone(id, FtpResult::fromCode(FtpBadArgument));
        const QString target = resolveRemotePath(m_currentPath, remote);
        FtpFileAttributes attributes;
        attributes.path = target;
        bool found = false;
        FtpResult result;
        if (isSftp()) {
            // Looked up in its folder's listing: SFTP has no SIZE command here.
            setCommonOptions();
            postCommand(QStringLiteral("stat ") + target);
            const CURLcode rc = perform(urlFor(parentRemotePath(target), true));
            result = failure(rc);
            if (rc == CURLE_OK) {
                const QString name = lastRemoteSegment(target);
                for (const FtpEntry& e : parseFtpListing(m_body)) {
                    if (e.name == name && !e.isFolder) {
                        attributes.size = e.size;
                        attributes.modified = e.modified;
                        found = true;
                    }
                }
            } else if (result.errorCode == FtpRemoteNotFound) {
                result = FtpResult{};
            }
        } else {
            setCommonOptions();
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(m_curl, CURLOPT_FILETIME, 1L);
            const CURLcode rc = perform(urlFor(target, false));
            if (rc == CURLE_OK) {
                curl_off_t size = -1;
                curl_off_t time = -1;
                curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
                curl_easy_getinfo(m_curl, CURLINFO_FILETIME_T, &time);
                attributes.size = size;
                if (time >= 0)
                    attributes.modified = QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
                found = true;
            } else if (rc != CURLE_REMOTE_FILE_NOT_FOUND) {
                result = failure(rc);
            }
        }
        if (found)
            post([q = q, attributes] { Q_EMIT q->attributesReceived(attributes); });
        checkConnection();
        postDone(id, result);
    }

    void runDisconnect(int id)
    {
        if (isSftp() && m_connected)
            postCommand(QStringLiteral("bye"));
        closeHandle(true);
        post([q = q] { q->m_state = FtpState::Disconnected; });
        postDone(id, FtpResult{});
    }

private:
    CurlFtpClient* q;
    CurlFtpClientOptions m_options;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::deque<Job> m_queue;
    quint64 m_generation = 0;
    quint64 m_jobGeneration = 0;
    std::atomic<bool> m_stopping{false};
    // A question to the user (guarded by m_mutex)
    bool m_asking = false;
    bool m_askingCertificate = false;
    bool m_answered = false;
    bool m_answer = false;
    FtpCertificateInfo m_pendingCertificate;
    QSet<QString> m_trusted;

    // Worker-thread state
    CURL* m_curl = nullptr;
    FtpConnectionSettings m_settings;
    bool m_connected = false;
    QString m_entryPath;
    QString m_currentPath;
    QString m_lastCommand;
    int m_replyCode = 0;
    QStringList m_replyText;
    int m_lastReplyCode = 0; // of the running transfer
    QString m_lastReplyText;
    QByteArray m_body;
    CURLcode m_lastResult = CURLE_OK;
    bool m_acceptedThisAttempt = false;
    qint64 m_uploadTotal = -1;
    qint64 m_lastProgress = -1;
    QElapsedTimer m_progressClock;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

CurlFtpClient::CurlFtpClient(CurlFtpClientOptions options, QObject* parent)
    : FtpClient(parent), m_options(std::move(options))
{
    globalInit();
    m_worker = std::make_unique<Worker>(this, m_options);
}

CurlFtpClient::~CurlFtpClient()
{
    m_worker.reset();
}

int CurlFtpClient::connectToServer(const FtpConnectionSettings& settings)
{
    m_state = FtpState::Connecting;
    const QStringList trusted = trustedCertificates(settings.host, m_options.storePath);
    Worker* w = m_worker.get();
    return w->enqueue([w, settings, trusted](int id) { w->runConnect(id, settings, trusted); });
}

int CurlFtpClient::listFolder(const QString& path)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, path](int id) { w->runList(id, path); });
}

int CurlFtpClient::refresh()
{
    return listFolder(QStringLiteral("."));
}

int CurlFtpClient::upload(const QString& localFile, const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, localFile, remotePath](int id) { w->runUpload(id, localFile, remotePath); });
}

int CurlFtpClient::stage(const QString& localFile, const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, localFile, remotePath](int id) { w->runUpload(id, localFile, remotePath, true); });
}

int CurlFtpClient::putInPlace(const QList<StagedFile>& files)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, files](int id) { w->runPutInPlace(id, files); });
}

int CurlFtpClient::putBack(const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, remotePath](int id) { w->runPutBack(id, remotePath); });
}

int CurlFtpClient::queryAttributes(const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, remotePath](int id) { w->runAttributes(id, remotePath); });
}

int CurlFtpClient::download(const QString& remotePath, const QString& localFile)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, remotePath, localFile](int id) { w->runDownload(id, remotePath, localFile); });
}

int CurlFtpClient::remove(const QString& remotePath)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, remotePath](int id) { w->runRemove(id, remotePath); });
}

int CurlFtpClient::disconnectFromServer()
{
    Worker* w = m_worker.get();
    return w->enqueue([w](int id) { w->runDisconnect(id); });
}

void CurlFtpClient::cancel()
{
    m_worker->cancel();
}

void CurlFtpClient::answerCertificate(bool trust)
{
    m_worker->answer(trust);
}

void CurlFtpClient::answerHostKey(bool accept)
{
    m_worker->answer(accept);
}

} // namespace datelark
