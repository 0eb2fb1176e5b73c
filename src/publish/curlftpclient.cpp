/*
 * Runs FTP, FTPS and SFTP sessions over one libcurl easy handle inside a worker, turning each
 * request (connect, list, upload, staged put-in-place, put-back, download, remove, attributes,
 * disconnect) into one or more transfers. Every operation first calls setCommonOptions, then
 * perform or performWithCommands, maps the CURLcode through failure, checks whether the connection
 * survived, and ends with postDone for its id. libcurl's debug traffic comes back through
 * logTraffic, where outgoing lines are masked and incoming lines are assembled into whole server
 * replies. Every operation but connect and disconnect first passes requireConnection, and connect
 * sets the entry path, current folder and MLSD support they rely on.
 */
#include "publish/curlftpclient.h"

#include "publish/curlerrors.h"
#include "publish/curlproxy.h"
#include "publish/curlworker.h"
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
#include <QRegularExpression>

#include <chrono>
#include <cstdio>
#include <curl/curl.h>
#include <thread>

namespace datelark {

namespace {

// Keeps the credentials of HTTP authorization headers out of the log; the prefix test ignores
// case, so "authorization: Basic ..." is masked too, and every other line goes through
// maskedCommand.
QString maskedHeaderLine(const QString& line)
{
    if (line.startsWith(QLatin1String("Proxy-Authorization:"), Qt::CaseInsensitive))
        return QStringLiteral("Proxy-Authorization: ****");
    if (line.startsWith(QLatin1String("Authorization:"), Qt::CaseInsensitive))
        return QStringLiteral("Authorization: ****");
    return maskedCommand(line);
}

} // namespace

// The worker side of CurlFtpClient: holds the connection settings, the easy handle's per-transfer
// state and the reply being assembled, and answers the run* requests.
class CurlFtpClient::FtpWorker final : public CurlWorkerClient::Worker {
public:
    // The base is constructed first, so options.storePath is read before options is moved into
    // m_options.
    FtpWorker(CurlFtpClient* q, CurlFtpClientOptions options)
        : Worker(q, options.storePath), m_options(std::move(options))
    {
    }

private:
    bool isSftp() const { return m_settings.protocol == FtpProtocol::Sftp; }
    // Every protocol other than plain FTP and SFTP is treated as FTP over TLS.
    bool isTls() const { return m_settings.protocol != FtpProtocol::Ftp && !isSftp(); }
    // A port of 0 or below stands for the protocol's default port.
    int port() const { return m_settings.port > 0 ? m_settings.port : defaultPort(m_settings.protocol); }

    QByteArray baseUrl() const { return serverUrl(m_settings.protocol, m_settings.host, port()); }

    QByteArray urlFor(const QString& path, bool folder) const
    {
        return remoteUrl(baseUrl(), m_settings.protocol, path, folder);
    }

    // Receives libcurl's debug traffic: sent header lines are masked and posted as commands,
    // received lines feed the reply assembler, and libcurl's own text is shown only for SFTP,
    // which has no FTP-style reply lines.
    void logTraffic(curl_infotype type, const QByteArray& bytes) override
    {
        switch (type) {
        case CURLINFO_HEADER_OUT:
            // One chunk may hold several CRLF-terminated commands; each non-empty line is logged
            // on its own.
            for (const QByteArray& line : bytes.split('\n')) {
                const QString text = QString::fromUtf8(line).trimmed();
                if (!text.isEmpty())
                    postCommand(maskedHeaderLine(text));
            }
            break;
        case CURLINFO_HEADER_IN:
            // The split leaves an empty last piece after the final newline; replyLine drops it
            // unless a multi-line reply is open.
            for (const QByteArray& line : bytes.split('\n'))
                replyLine(QString::fromUtf8(line).remove(u'\r'));
            break;
        case CURLINFO_TEXT:
            if (isSftp()) {
                const QString text = QString::fromUtf8(bytes).trimmed();
                if (!text.isEmpty())
                    postReply(0, text);
                // libcurl's account of closing the session: "Failed to close libssh2 file: -7 ...".
                static const QRegularExpression socketFailed(QStringLiteral("libssh2 .*: -(7|13|43)\\b"));
                if (socketFailed.match(text).hasMatch())
                    m_sshSocketLost = true;
            }
            break;
        default:
            break;
        }
    }

    // A 211 reply is the FEAT answer; once it offers MLST, m_mlsd stays set until the next connect
    // clears it.
    void noteReply(int code, const QString& text)
    {
        if (code == 211 && offersMlst(text))
            m_mlsd = true;
        postReply(code, text);
    }

    // FTP replies: "123 text", or "123-first" ... "123 last" spread over several lines.
    void replyLine(const QString& line)
    {
        // Three digits followed by a space, a dash or the end of the line; a bare "226" counts as
        // a final line with an empty second capture.
        static const QRegularExpression start(QStringLiteral("^(\\d{3})([ -]|$)"));
        const auto m = start.match(line);
        // While a multi-line reply is open every line joins it, and only a line with the same code
        // and no dash closes it: "211-Features", " MLST size*;", "211 End" become one reply 211 of
        // three lines joined by newlines.
        if (m_replyCode != 0) {
            m_replyText << line;
            if (m.hasMatch() && m.captured(1).toInt() == m_replyCode && m.captured(2) != QLatin1String("-")) {
                noteReply(m_replyCode, m_replyText.join(u'\n'));
                m_replyCode = 0;
                m_replyText.clear();
            }
            return;
        }
        // Blank lines between replies carry nothing and are not posted.
        if (line.trimmed().isEmpty())
            return;
        // Lines without a reply code are still shown, under code 0.
        if (!m.hasMatch()) {
            noteReply(0, line);
            return;
        }
        if (m.captured(2) == QLatin1String("-")) {
            m_replyCode = m.captured(1).toInt();
            m_replyText = QStringList{line};
            return;
        }
        noteReply(m.captured(1).toInt(), line);
    }

    QString knownHostsFile() const
    {
        // An empty option falls back to defaultKnownHostsFile.
        return m_options.knownHostsFile.isEmpty() ? defaultKnownHostsFile() : m_options.knownHostsFile;
    }

    // --- one transfer ---

    void setCommonOptions()
    {
        // Runs before each transfer: after resetHandle, the reply assembler, the collected body
        // and the lost-socket flag are cleared so they describe only the coming transfer.
        resetHandle();
        m_replyCode = 0;
        m_replyText.clear();
        m_body.clear();
        m_sshSocketLost = false;
        const long timeout = timeoutSecs();
        // Whatever libcurl would print (listings, NOBODY "headers") is kept here instead.
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &FtpWorker::collectBody);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, &FtpWorker::discard);
        // Both waits use the same limit: a timeoutSecs of 30 allows 30 s for a server reply and
        // 30000 ms for the server to open an active data connection.
        curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
        curl_easy_setopt(m_curl, CURLOPT_ACCEPTTIMEOUT_MS, timeout * 1000L);
        // Restricts the handle to the chosen protocol family, so a URL cannot switch it to another
        // scheme.
        curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, isSftp() ? "sftp" : "ftp,ftps");
        // Without a user name neither name nor password is set, even if a password is stored.
        if (!m_settings.user.isEmpty()) {
            // libcurl copies option strings, so the temporary UTF-8 buffers may end with the
            // statement.
            curl_easy_setopt(m_curl, CURLOPT_USERNAME, m_settings.user.toUtf8().constData());
            curl_easy_setopt(m_curl, CURLOPT_PASSWORD, m_settings.password.toUtf8().constData());
        }
        if (isSftp()) {
            // Only password and keyboard-interactive logins are offered; no key files are tried.
            curl_easy_setopt(m_curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            setSshOptions(m_curl);
        } else {
            // SINGLECWD sends one CWD to the whole folder path, then the command on the bare file
            // name.
            curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
            // A null FTPPORT leaves libcurl in passive mode; "-" asks for active mode on the
            // default local address.
            curl_easy_setopt(m_curl, CURLOPT_FTPPORT, m_settings.passive ? nullptr : "-");
            if (isTls()) {
                curl_easy_setopt(
                    m_curl, CURLOPT_USE_SSL,
                    long(m_settings.protocol == FtpProtocol::FtpSsl ? CURLUSESSL_CONTROL : CURLUSESSL_ALL));
                setTlsOptions(m_curl, m_options.caFile);
            }
        }
    }

    // Returning the full size tells libcurl the data was taken; any other value would abort the
    // transfer.
    static size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

    // Listings and downloads are gathered whole in memory; runDownload writes them out only after
    // the transfer succeeded.
    static size_t collectBody(char* data, size_t size, size_t n, void* self)
    {
        static_cast<FtpWorker*>(self)->m_body.append(data, qsizetype(size * n));
        return size * n;
    }

    // Keeps the result in m_lastResult for checkConnection and the dropped test of later steps.
    CURLcode perform(const QByteArray& url)
    {
        curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
        const CURLcode rc = curl_easy_perform(m_curl);
        m_lastResult = rc;
        // Posts a reply whose closing line never came, so it is not lost and its lines cannot open
        // the next transfer's reply.
        if (m_replyCode != 0) { // a multi-line reply cut short
            noteReply(m_replyCode, m_replyText.join(u'\n'));
            m_replyCode = 0;
            m_replyText.clear();
        }
        return rc;
    }

    // Runs the transfer with commands sent before (CURLOPT_QUOTE) or after (CURLOPT_POSTQUOTE) it.
    CURLcode performWithCommands(CURLoption when, const QByteArrayList& commands, const QByteArray& url)
    {
        // Each command becomes one slist entry; libcurl lets a command starting with '*' fail
        // without failing the transfer.
        curl_slist* list = nullptr;
        for (const QByteArray& command : commands)
            list = curl_slist_append(list, command.constData());
        curl_easy_setopt(m_curl, when, list);
        const CURLcode rc = perform(url);
        // The option is cleared before the list is freed, so the handle never holds a pointer to
        // freed memory.
        curl_easy_setopt(m_curl, when, nullptr);
        curl_slist_free_all(list);
        return rc;
    }

    // libssh2 reports a connection that broke under an SFTP transfer as a fault of the SSH layer,
    // as it does a refused write (a full disk); only the failed socket tells a cut.
    bool sshCut(CURLcode rc) const { return rc == CURLE_SSH && m_sshSocketLost; }
    // True for a connection that broke under a started transfer, including an SFTP session whose
    // socket libssh2 reported lost.
    bool dropped(CURLcode rc) const { return droppedConnection(rc) || sshCut(rc); }

    // An SFTP cut is reported as CURLE_RECV_ERROR so the user reads a lost connection rather than
    // a server refusal.
    FtpResult failure(CURLcode rc) const { return resultOf(outcome(sshCut(rc) ? CURLE_RECV_ERROR : rc)); }

    // After an operation: a connection that failed underneath is reported as lost. libcurl
    // also closes the connection after a mere refusal of the server (a failed rename, say);
    // then the next operation logs in again on its own, so the user stays connected.
    void checkConnection()
    {
        // Only a transport error on a live session can mean the connection is gone; refusals leave
        // m_connected alone.
        if (!m_connected || !isTransportError(m_lastResult))
            return;
        curl_socket_t socket = CURL_SOCKET_BAD;
        // With no socket left in the handle the session counts as lost and the user is told it
        // disconnected.
        if (curl_easy_getinfo(m_curl, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK || socket == CURL_SOCKET_BAD) {
            m_connected = false;
            postDisconnected();
        }
    }

    // report decides whether a live session's end is posted; runConnect uses it to announce the
    // previous session closing.
    void closeHandle(bool report)
    {
        if (!m_curl)
            return;
        // libcurl sends QUIT through a handle of its own that reports nothing.
        if (m_connected && !isSftp())
            postCommand(QStringLiteral("QUIT"));
        curl_easy_cleanup(m_curl); // sends QUIT on a live FTP connection
        m_curl = nullptr;
        // m_connected is read before clearing, so a handle with no live session posts nothing.
        const bool was = m_connected;
        m_connected = false;
        if (report && was)
            postDisconnected();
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
        // CONNECT_ONLY makes libcurl stop once connected, so no HTTP request is ever sent and the
        // server speaks first.
        curl_easy_setopt(probe, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(probe, CURLOPT_NOSIGNAL, 1L);
        // An empty proxy string turns off any proxy for the probe, including ones from the
        // environment.
        curl_easy_setopt(probe, CURLOPT_PROXY, "");
        curl_easy_setopt(probe, CURLOPT_CONNECTTIMEOUT, 5L);
        QByteArray received;
        if (curl_easy_perform(probe) == CURLE_OK) {
            QElapsedTimer clock;
            clock.start();
            // Reads for at most 5 s, until the first newline arrives or the user cancels;
            // CURLE_AGAIN means no data yet, so it waits 20 ms and polls again.
            while (clock.elapsed() < 5000 && !received.contains('\n') && !cancelled()) {
                char buffer[512];
                size_t n = 0;
                const CURLcode rc = curl_easy_recv(probe, buffer, sizeof buffer, &n);
                if (rc == CURLE_AGAIN) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                // An error, or 0 bytes from a closed connection, ends the read.
                if (rc != CURLE_OK || n == 0)
                    break;
                received.append(buffer, qsizetype(n));
            }
        }
        curl_easy_cleanup(probe);
        static const QRegularExpression reply(QStringLiteral("^[1-5]\\d\\d[ -]"));
        // Without a newline indexOf gives -1 and left(-1) keeps all bytes received, so a partial
        // first line is still tested.
        const QString line = QString::fromUtf8(received.left(received.indexOf('\n'))).trimmed();
        // Only a line shaped like an FTP reply ("220 ready", "220-...") counts as a banner, cut to
        // 200 characters for the message.
        return reply.match(line).hasMatch() ? line.left(200) : QString();
    }

    // Lists a resolved folder; reports the entries and moves the current folder there.
    FtpResult listResolved(const QString& folder)
    {
        // Sent as a listing URL of the folder; for SFTP an "ls" is logged since libcurl reports no
        // command.
        setCommonOptions();
        if (isSftp())
            postCommand(QStringLiteral("ls ") + (folder.isEmpty() ? QStringLiteral(".") : folder));
        // MLSD gives times to the second in UTC and every name; LIST minutes at best.
        const bool mlsd = m_mlsd && !isSftp();
        if (mlsd)
            curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, "MLSD");
        const CURLcode rc = perform(urlFor(folder, true));
        // 500 or 502 means the command was not understood; clearing m_mlsd makes the one recursive
        // call list with LIST, and it cannot recurse again.
        if (mlsd && rc != CURLE_OK && (m_lastReplyCode == 500 || m_lastReplyCode == 502)) {
            m_mlsd = false; // offered, yet not understood
            return listResolved(folder);
        }
        if (rc != CURLE_OK)
            return failure(rc);
        // The parser follows the command that was sent.
        postList(folder, mlsd ? parseMlsdListing(m_body) : parseFtpListing(m_body));
        return FtpResult{};
    }

    void runConnect(int id, const FtpConnectionSettings& settings) override
    {
        // A connect replaces any open session, and that session's end is reported first.
        closeHandle(true);
        m_settings = settings;
        // Every failed connect leaves the state Disconnected before its id is done.
        const auto fail = [&](const FtpResult& r) {
            postState(FtpState::Disconnected);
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
        // Fields are checked in the table's order and the first bad one is reported; the messages
        // are only marked for translation in the table and translated here.
        for (const auto& [value, message] : fields) {
            if (breaksProtocolLine(*value))
                return fail(FtpResult{FtpBadArgument, QCoreApplication::translate("datelark::CoreText", message)});
        }
        // A host that isValidHostName rejects fails as not found before any network access.
        if (!isValidHostName(m_settings.host))
            return fail(FtpResult::fromCode(FtpHostNotFound));
        if (const FtpResult refused = proxyRefusal(proxy); !refused.ok())
            return fail(refused);
        // Only this session's copy of the settings changes; the user is told in the log.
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
        // Cleared so only this server's FEAT reply can turn MLSD on.
        m_mlsd = false;
        // Two attempts at most, and the second only when the user accepted a certificate or host
        // key during the first; a refusal, a plain failure or a cancel ends the loop.
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_acceptedThisAttempt = false;
            setCommonOptions();
            // NOBODY makes the transfer log in and stop without fetching anything.
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
            if (isSftp()) {
                postCommand(QStringLiteral("open %1@%2 port %3").arg(m_settings.user, m_settings.host).arg(port()));
                // "/~/" is the SFTP home folder, so the entry path is the login folder.
                rc = perform(baseUrl() + "/~/");
            } else {
                // Whether the server lists with MLSD; one that does not know FEAT is no failure.
                rc = performWithCommands(CURLOPT_QUOTE, {"*FEAT"}, baseUrl() + '/');
            }
            // A question the user took long to answer may outlast the server's patience; the
            // answer is remembered, so one more try does not ask again.
            if (rc == CURLE_OK || !m_acceptedThisAttempt || cancelled())
                break;
        }
        // Failure before any session: SFTP attempts that were neither cancelled nor unresolved and
        // went without a proxy get probed, and a server that answers like FTP is reported as the
        // wrong protocol.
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
            // A synthetic 530 line makes a refused SFTP login read in the log as it would for FTP.
            if (r.errorCode == FtpLoginFailed && isSftp())
                postReply(530, QStringLiteral("530 Login incorrect."));
            // Freed directly: m_connected is still false, so there is no session to report.
            curl_easy_cleanup(m_curl);
            m_curl = nullptr;
            return fail(r);
        }
        char* entry = nullptr;
        curl_easy_getinfo(m_curl, CURLINFO_FTP_ENTRY_PATH, &entry);
        // A null or empty entry path becomes "/"; a trailing slash is cut except for the root, so
        // "/home/u/" becomes "/home/u".
        m_entryPath = entry && *entry ? QString::fromUtf8(entry) : QStringLiteral("/");
        if (m_entryPath.size() > 1 && m_entryPath.endsWith(u'/'))
            m_entryPath.chop(1);
        m_currentPath = m_entryPath;
        m_connected = true;
        postConnected(m_entryPath);

        // A relative initial folder is resolved against the entry path.
        const QString initial =
            m_settings.initialFolder.isEmpty() ? m_entryPath : resolveRemotePath(m_entryPath, m_settings.initialFolder);
        FtpResult listed = listResolved(initial);
        QString note; // connected, but not into the folder asked for
        // Falls back once to the entry folder; the reason quotes the server's last line when it
        // answered with an error code (400 or above), and otherwise the listing's own error text.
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
        // Being connected is success even if no folder could be listed; only a cancel is passed
        // on, and the fallback note travels with the result.
        postDone(id, listed.errorCode == FtpCancelled ? listed : FtpResult{FtpNoError, note});
    }

    void runList(int id, const QString& path) override
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(path))
            return postDone(id, FtpResult::fromCode(FtpBadArgument));
        // An empty path lists ".", the current folder.
        const FtpResult r = listResolved(resolveRemotePath(m_currentPath, path.isEmpty() ? QStringLiteral(".") : path));
        checkConnection();
        postDone(id, r);
    }

    // stageOnly: the file stays under its temporary name (see FtpClient::stage).
    void runUpload(int id, const QString& localFile, const QString& remote, bool stageOnly) override
    {
        if (!requireConnection(id))
            return;
        // An empty name in uploadNames' result, like an invalid remote name, is refused as a bad
        // argument.
        const UploadNames names = uploadNames(m_currentPath, remote);
        if (!isValidRemoteName(remote) || names.name.isEmpty())
            return postDone(id, FtpResult::fromCode(FtpBadArgument, remote));

        const QFileInfo info(localFile);
        // Only a regular file is opened; libcurl reads it through its default fread-based reader
        // given the FILE pointer.
        FILE* file = info.isFile() ? std::fopen(QFile::encodeName(localFile).constData(), "rb") : nullptr;
        if (!file)
            return postDone(id,
                            FtpResult{FtpLocalFileError, datelark::CoreText::tr("Cannot read the local file \"%1\".")
                                                             .arg(QDir::toNativeSeparators(localFile))});

        // Each send starts from byte 0 and uploads under the temporary name; unless stageOnly, the
        // rename commands run after the upload, on the same connection.
        const auto send = [&] {
            std::rewind(file);
            setCommonOptions();
            if (isSftp())
                postCommand(QStringLiteral("put %1 %2").arg(QDir::toNativeSeparators(localFile), names.target));
            curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(m_curl, CURLOPT_READDATA, file);
            curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(info.size()));
            startProgress(info.size());
            return performWithCommands(CURLOPT_POSTQUOTE,
                                       stageOnly ? QByteArrayList() : renameCommands(m_settings.protocol, names, false),
                                       urlFor(names.tempPath, false));
        };
        CURLcode rc = send();
        // One retry at most, and only for a connection that broke mid-transfer and not when the
        // user cancelled.
        if (dropped(rc) && !cancelled()) {
            // Only the hidden temporary name was touched; the next connection starts it afresh.
            postReply(0, datelark::CoreText::tr("The connection dropped; sending %1 once more.").arg(names.name));
            rc = send();
        }
        // Closed only after both attempts, since the retry reads the same file.
        std::fclose(file);

        FtpResult result = failure(rc);
        // CURLE_QUOTE_ERROR here means the upload went through but a rename after it failed; for
        // FTP the rename is tried again with the existing file moved aside first.
        if (rc == CURLE_QUOTE_ERROR && !isSftp() && m_connected && !stageOnly) {
            // Some servers refuse to rename onto an existing file: move it aside, then rename.
            setCommonOptions();
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
            rc = performWithCommands(CURLOPT_QUOTE, renameCommands(m_settings.protocol, names, true),
                                     urlFor(names.folder, true));
            result = failure(rc);
        }
        // If the rename still fails, the old file is renamed back and the upload is reported as
        // refused, with the server's last reply line quoted when there is one.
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
        // The progress is completed only for an upload that succeeded.
        if (result.ok())
            finishProgress(info.size());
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

    // Builds the rename, restore and remove steps that putStagedInPlace drives; the lambdas hold
    // this worker and copies of the protocol and folder, so they must not outlive the worker.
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
            if (!r.ok() && overNew && !dropped(m_lastResult))
                r = runCommands(QByteArrayList{'*' + removePathCommand(p, n.target)} +
                                    renamePathCommands(p, n.oldPath, n.target),
                                folder);
            return r;
        };
        steps.removeFile = [=, this](const QString& path) { return runCommands({removePathCommand(p, path)}, folder); };
        // Lets putStagedInPlace tell a broken connection from a refusal after any step.
        steps.dropped = [this] { return dropped(m_lastResult) && !cancelled(); };
        // Step notes reach the log as replies with code 0.
        steps.note = [this](const QString& text) { postReply(0, text); };
        return steps;
    }

    void runPutInPlace(int id, const QList<StagedFile>& files) override
    {
        if (!requireConnection(id))
            return;
        // Every name is checked before any rename, so one bad name stops the batch with nothing on
        // the server changed.
        for (const StagedFile& f : files) {
            if (!isValidRemoteName(f.remotePath) || uploadNames(m_currentPath, f.remotePath).name.isEmpty())
                return postDone(id, FtpResult::fromCode(FtpBadArgument, f.remotePath));
        }
        const FtpResult r = putStagedInPlace(files, m_currentPath, commitSteps(m_currentPath));
        checkConnection();
        postDone(id, r);
    }

    void runPutBack(int id, const QString& remote) override
    {
        if (!requireConnection(id))
            return;
        const UploadNames names = uploadNames(m_currentPath, remote);
        if (!isValidRemoteName(remote) || names.name.isEmpty())
            return postDone(id, FtpResult::fromCode(FtpBadArgument, remote));
        // overNew is false, so a refused rename back is reported without removing the current
        // target.
        const FtpResult r = commitSteps(m_currentPath).restoreOld(names, false);
        checkConnection();
        postDone(id, r);
    }

    void runDownload(int id, const QString& remote, const QString& localFile) override
    {
        if (!requireConnection(id))
            return;
        if (!isValidRemoteName(remote))
            return postDone(id, FtpResult::fromCode(FtpBadArgument));
        const QString target = resolveRemotePath(m_currentPath, remote);
        setCommonOptions();
        if (isSftp())
            postCommand(QStringLiteral("get %1 %2").arg(target, QDir::toNativeSeparators(localFile)));
        // The file is fetched whole into m_body.
        const CURLcode rc = perform(urlFor(target, false));
        FtpResult result = failure(rc);
        // A missing file is reported with its resolved path.
        if (rc == CURLE_REMOTE_FILE_NOT_FOUND)
            result = FtpResult::fromCode(FtpRemoteNotFound, target);
        // The local file is written only after a complete download.
        if (result.ok())
            result = writeLocal(localFile, m_body);
        checkConnection();
        postDone(id, result);
    }

    void runRemove(int id, const QString& remote) override
    {
        if (!requireConnection(id))
            return;
        const UploadNames names = uploadNames(m_currentPath, remote);
        if (!isValidRemoteName(remote) || names.name.isEmpty())
            return postDone(id, FtpResult::fromCode(FtpBadArgument, remote));
        setCommonOptions();
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
        // The remove command runs against the file's folder with no transfer of its own.
        const CURLcode rc =
            performWithCommands(CURLOPT_QUOTE, {removeCommand(m_settings.protocol, names)}, urlFor(names.folder, true));
        const FtpResult result = failure(rc);
        checkConnection();
        postDone(id, result);
    }

    // A missing file is no error here: the request succeeds and no attributes are posted.
    void runAttributes(int id, const QString& remote) override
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
            // Lists the parent folder; if several entries match the name, the last one wins, and a
            // folder of that name is skipped.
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
                // A missing parent folder likewise means no attributes rather than an error.
                result = FtpResult{};
            }
        } else {
            setCommonOptions();
            // NOBODY with FILETIME makes libcurl ask for size and modification time without
            // downloading.
            curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(m_curl, CURLOPT_FILETIME, 1L);
            const CURLcode rc = perform(urlFor(target, false));
            if (rc == CURLE_OK) {
                // Both start at -1 so an unknown value stays -1 instead of leaving garbage.
                curl_off_t size = -1;
                curl_off_t time = -1;
                curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
                curl_easy_getinfo(m_curl, CURLINFO_FILETIME_T, &time);
                attributes.size = size;
                // A negative time means the server gave none, and modified stays unset.
                if (time >= 0)
                    attributes.modified = QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
                found = true;
            } else if (rc != CURLE_REMOTE_FILE_NOT_FOUND) {
                result = failure(rc);
            }
        }
        if (found)
            postAttributes(attributes);
        checkConnection();
        postDone(id, result);
    }

    void runDisconnect(int id) override
    {
        // "bye" is logged for SFTP; FTP logs its QUIT in closeHandle.
        if (isSftp() && m_connected)
            postCommand(QStringLiteral("bye"));
        closeHandle(true);
        // Posted even when no session was open, and the request always succeeds.
        postState(FtpState::Disconnected);
        postDone(id, FtpResult{});
    }

    CurlFtpClientOptions m_options;
    QString m_entryPath;
    // Non-zero only between the first and last line of a multi-line reply.
    int m_replyCode = 0; // of a multi-line reply still coming
    // Lines of that open reply, first line included.
    QStringList m_replyText;
    // Everything the last transfer wrote, kept until the next setCommonOptions.
    QByteArray m_body;
    // Result of the last perform, read by checkConnection and the dropped tests.
    CURLcode m_lastResult = CURLE_OK;
    bool m_mlsd = false;          // the server offered MLST in its FEAT reply
    bool m_sshSocketLost = false; // libssh2 lost the socket during this transfer
};

// storePath is read for the base before options is moved into the worker, which then runs for the
// client's lifetime.
CurlFtpClient::CurlFtpClient(CurlFtpClientOptions options, QObject* parent)
    : CurlWorkerClient(options.storePath, parent)
{
    startWorker(std::make_unique<FtpWorker>(this, std::move(options)));
}

CurlFtpClient::~CurlFtpClient() = default;

} // namespace datelark
