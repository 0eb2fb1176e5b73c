/*
 * Turns libcurl outcomes into FtpResult codes with user-readable texts, and holds small helpers
 * the transfer clients share. resultOf checks, in order: a refusal the program recorded, FTP
 * replies that explain a failure better than the libcurl code, proxy failures, and finally the
 * code itself. httpResultOf reuses it for the transport before reading the HTTP status.
 * droppedConnection and isTransportError classify codes, and writeLocal saves downloaded bytes to
 * a file.
 */
#include "publish/curlerrors.h"

#include "util/coretext.h"

#include <QDir>
#include <QSaveFile>

namespace datelark {

QString lastReplyLine(const QString& replyText)
{
    // Returns the last line of a reply, trimmed; for example, "220-Hi\n550 No such file" gives
    // "550 No such file", and text without a line break is returned whole.
    return replyText.section(u'\n', -1).trimmed();
}

FtpResult resultOf(const CurlOutcome& outcome)
{
    const CURLcode rc = outcome.code;
    // outcome.settings is dereferenced without a check, so it must point to the settings the
    // transfer used.
    const FtpConnectionSettings& settings = *outcome.settings;
    const ProxySettings& proxy = settings.proxy;
    const QString detail = readableLibraryMessage(outcome.libraryMessage.trimmed());
    // A refusal recorded by the program takes precedence over every libcurl code.
    if (outcome.refusal != FtpNoError)
        return FtpResult::fromCode(outcome.refusal);
    // libcurl calls these a partial file or a lost connection; the server said more.
    if (rc != CURLE_OK && settings.protocol != FtpProtocol::Sftp) {
        const QString reply = lastReplyLine(outcome.lastReplyText);
        // The reply checks apply only when the transfer failed and not over SFTP. 452 and 552 are
        // FTP's out-of-storage replies, and 426 means the transfer was closed.
        if (outcome.lastReplyCode == 452 || outcome.lastReplyCode == 552)
            return FtpResult{
                FtpServerFull,
                datelark::CoreText::tr("The server has no room for the file (it answered \"%1\").").arg(reply)};
        if (outcome.lastReplyCode == 426)
            return FtpResult{
                FtpTransferAborted,
                datelark::CoreText::tr("The server aborted the transfer (it answered \"%1\").").arg(reply)};
    }
    // With a proxy set, failing to connect or resolve is blamed on the proxy, naming host and
    // port; for example, host "gate" and port " 8080 " give "gate:8080".
    if (proxy.isSet() && (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_PROXY)) {
        const QString address =
            proxy.host.trimmed() + (proxy.port.trimmed().isEmpty() ? QString() : u':' + proxy.port.trimmed());
        return FtpResult{FtpProxyFailed,
                         datelark::CoreText::tr("The proxy server %1 (%2) did not answer. Check Proxy Setup, or "
                                                "clear the proxy host name to connect directly.")
                             .arg(address, proxy.type)};
    }
    switch (rc) {
    case CURLE_OK:
        return FtpResult{};
    case CURLE_COULDNT_RESOLVE_HOST:
        return FtpResult::fromCode(FtpHostNotFound);
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY:
        return FtpResult::fromCode(FtpProxyFailed, detail);
    case CURLE_COULDNT_CONNECT:
        return FtpResult::fromCode(FtpConnectionFailed, detail);
    case CURLE_OPERATION_TIMEDOUT:
        // A timeout setting of zero or less is reported as 60 seconds.
        return FtpResult{FtpTimeout, datelark::CoreText::tr("The server did not answer within %1 seconds.")
                                         .arg(settings.timeoutSecs > 0 ? settings.timeoutSecs : 60)};
    case CURLE_LOGIN_DENIED:
        return FtpResult::fromCode(FtpLoginFailed);
    case CURLE_ABORTED_BY_CALLBACK:
        return FtpResult::fromCode(FtpCancelled);
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return FtpResult::fromCode(FtpTlsFailed, detail);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return FtpResult::fromCode(FtpRemoteNotFound, detail);
    case CURLE_REMOTE_ACCESS_DENIED:
        // libcurl's "Access denied" for any refused CWD: the server's own words say which.
        if (outcome.lastReplyCode >= 400)
            return FtpResult{
                FtpRemoteNotFound,
                datelark::CoreText::tr("The server answered \"%1\".").arg(lastReplyLine(outcome.lastReplyText))};
        // No error reply was recorded, so libcurl's detail is all there is to show.
        return FtpResult::fromCode(FtpServerError, detail);
    case CURLE_READ_ERROR:
        return FtpResult::fromCode(FtpLocalFileError, detail);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
        return FtpResult::fromCode(FtpConnectionLost, detail);
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_227_FORMAT:
        return FtpResult::fromCode(FtpTransferFailed, detail);
    default: {
        // Codes not listed above get the general server text plus libcurl's own description, with
        // any detail after a colon.
        QString text = FtpClient::errorText(FtpServerError) + u' ' + QString::fromUtf8(curl_easy_strerror(rc));
        if (!detail.isEmpty())
            text += QStringLiteral(": ") + detail;
        return FtpResult{FtpServerError, text};
    }
    }
}

FtpResult httpResultOf(CurlOutcome outcome, long status)
{
    // The status lines are not FTP replies: what the server said is the status below.
    outcome.lastReplyCode = 0;
    outcome.lastReplyText.clear();
    // Any transport failure wins over the HTTP status.
    if (FtpResult transport = resultOf(outcome); !transport.ok())
        return transport;
    // Any 2xx status counts as success, for example 201 after an upload.
    if (status >= 200 && status < 300)
        return FtpResult{};
    const QString text = QStringLiteral("HTTP %1").arg(status);
    switch (status) {
    case 401:
    case 403:
        return FtpResult::fromCode(FtpLoginFailed, text);
    case 404:
    case 409: // a missing parent folder
        return FtpResult::fromCode(FtpRemoteNotFound, text);
    case 407:
        return FtpResult::fromCode(FtpProxyFailed, text);
    // HTTP 507 (insufficient storage) is reported as a failed transfer with its own text, not as
    // FtpServerFull.
    case 507:
        return FtpResult{FtpTransferFailed,
                         datelark::CoreText::tr("The server has no room left for the file (%1).").arg(text)};
    default:
        return FtpResult::fromCode(FtpServerError, text);
    }
}

// Codes where the connection broke partway through; every one of them is also in isTransportError.
bool droppedConnection(CURLcode code)
{
    switch (code) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return true;
    default:
        return false;
    }
}

FtpResult writeLocal(const QString& localFile, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file untouched.
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return FtpResult{FtpLocalFileError, datelark::CoreText::tr("Cannot write the local file \"%1\": %2")
                                                .arg(QDir::toNativeSeparators(localFile), file.errorString())};
    return FtpResult{};
}

// Codes about reaching or talking to the server, including proxy, TLS, SSH and login failures,
// rather than a refused file operation.
bool isTransportError(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_LOGIN_DENIED:
    case CURLE_SSH:
    case CURLE_PROXY:
        return true;
    default:
        return false;
    }
}

} // namespace datelark
