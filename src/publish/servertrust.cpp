/*
 * Checks a server's identity while libcurl connects. setCertificateCheck (also reached through
 * setTlsOptions) gives libcurl a context callback, which stores this object in the SSL_CTX and
 * installs verifyCallback. verifyCallback gathers OpenSSL's chain errors, adds its own host-name
 * check at the server's certificate and, when anything is wrong, hands the details to
 * trustCertificate. setSshOptions points libcurl at the known-hosts file and sends every key that
 * is not an exact match through sshKeyCallback. startCheck must run before the options are set,
 * because the callbacks read the host, port and known-hosts path it stores; a refusal is left in
 * m_refusal for the client to read.
 */
#include "publish/servertrust.h"

#include "publish/hosttrust.h"
#include "util/coretext.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace datelark {

namespace {

// One ex-data slot for all SSL contexts, allocated on first use; the static keeps the index the
// same for the writer in sslContextCallback and the reader in verifyCallback.
int sslExIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

QString x509Name(X509_NAME* name)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // RFC 2253 order and escaping, with the flag that escapes bytes above 127 masked out so that
    // UTF-8 names come out as text.
    X509_NAME_print_ex(bio, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    const QString text = QString::fromUtf8(data, int(n));
    BIO_free(bio);
    return text;
}

QDateTime asn1Time(const ASN1_TIME* t)
{
    struct tm tm = {};
    // An absent or unreadable time gives an invalid QDateTime rather than a wrong one.
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
        return QDateTime();
    // struct tm counts years from 1900 and months from 0; the fields are UTC, hence Qt::UTC.
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), QTime(tm.tm_hour, tm.tm_min, tm.tm_sec),
                     Qt::UTC);
}

QString certFingerprint(X509* cert)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    X509_digest(cert, EVP_sha256(), md, &len);
    return normalizedFingerprint(QString::fromLatin1(QByteArray(reinterpret_cast<char*>(md), int(len)).toHex()));
}

bool certificateNamesHost(X509* cert, const QString& host)
{
    const QByteArray name = host.toUtf8();
    const bool isIp = host.contains(u':') || QRegularExpression(QStringLiteral("^[0-9.]+$")).match(host).hasMatch();
    return isIp ? X509_check_ip_asc(cert, name.constData(), 0) == 1
                : X509_check_host(cert, name.constData(), size_t(name.size()), 0, nullptr) == 1;
}

// The key type named inside an SSH public key blob (a length-prefixed string first).
QString sshKeyType(const QByteArray& blob)
{
    if (blob.size() < 4)
        return QString();
    // The length is a big-endian 32-bit number, as in the SSH wire format.
    const quint32 n = (quint32(quint8(blob[0])) << 24) | (quint32(quint8(blob[1])) << 16) |
                      (quint32(quint8(blob[2])) << 8) | quint32(quint8(blob[3]));
    // A length of 7 needs at least 11 bytes; a length over 64 or past the end gives an empty type
    // instead of reading beyond the blob.
    if (n > 64 || qsizetype(4 + n) > blob.size())
        return QString();
    return QString::fromLatin1(blob.mid(4, qsizetype(n)));
}

} // namespace

void ServerTrustCheck::startCheck(const QString& host, int port, const QString& knownHostsFile)
{
    m_host = host;
    m_port = port;
    m_knownHostsFile = knownHostsFile;
    // Only the refusal is reset here; the chain problems are reset for each TLS context in
    // sslContextCallback.
    m_refusal = FtpNoError;
}

void ServerTrustCheck::setTlsOptions(CURL* curl, const QString& caFile)
{
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    // TLS 1.3 breaks data connections of servers that demand session reuse.
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
    // With the session-ID cache on, data connections can resume the control connection's TLS
    // session.
    curl_easy_setopt(curl, CURLOPT_SSL_SESSIONID_CACHE, 1L);
    setCertificateCheck(curl, caFile);
}

void ServerTrustCheck::setCertificateCheck(CURL* curl, const QString& caFile)
{
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // Peer verification stays on so OpenSSL reports chain errors, but libcurl's own name check is
    // off so that a mismatch is not a hard failure.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L); // checked in verifyCallback
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &ServerTrustCheck::sslContextCallback);
    // libcurl keeps this pointer for the callback, so the object must outlive every transfer that
    // uses these options.
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, this);
    // libcurl copies string options, so the temporary encoded name only has to last for the call.
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(caFile).constData());
}

void ServerTrustCheck::setSshOptions(CURL* curl)
{
    // The path is the one given to startCheck, so startCheck must come first.
    curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(m_knownHostsFile).constData());
    curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, &ServerTrustCheck::sshKeyCallback);
    curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, this);
}

CURLcode ServerTrustCheck::sslContextCallback(CURL*, void* ctx, void* self)
{
    auto* check = static_cast<ServerTrustCheck*>(self);
    auto* sslCtx = static_cast<SSL_CTX*>(ctx);
    // The check is stored where verifyCallback can reach it from the SSL object; clearing the list
    // keeps an earlier handshake's problems from carrying over.
    SSL_CTX_set_ex_data(sslCtx, sslExIndex(), check);
    SSL_CTX_set_verify(sslCtx, SSL_VERIFY_PEER, &ServerTrustCheck::verifyCallback);
    check->m_chainProblems.clear();
    return CURLE_OK;
}

// Called by OpenSSL for every certificate of the chain and every problem found; the last call
// is for the server's own certificate with preverify 1. libcurl's own host name check is off:
// it is done here, so that a name mismatch reaches the user too.
int ServerTrustCheck::verifyCallback(int preverifyOk, X509_STORE_CTX* store)
{
    // From the store to its SSL, that SSL's context and the slot set in sslContextCallback;
    // without a check, OpenSSL's own verdict stands.
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* check =
        ssl ? static_cast<ServerTrustCheck*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), sslExIndex())) : nullptr;
    if (!check)
        return preverifyOk;
    const int depth = X509_STORE_CTX_get_error_depth(store);
    // A failing certificate is recorded and accepted for now, so the handshake reaches depth 0,
    // where all problems are judged together.
    if (!preverifyOk) {
        check->m_chainProblems << QString::fromUtf8(X509_verify_cert_error_string(X509_STORE_CTX_get_error(store)));
        return 1; // decided at the server's certificate
    }
    if (depth > 0)
        return 1;
    X509* cert = X509_STORE_CTX_get_current_cert(store);
    QStringList problems = check->m_chainProblems;
    // For example, a valid chain for another name still yields one problem, and the user is asked.
    if (!certificateNamesHost(cert, check->m_host))
        problems << QStringLiteral("the certificate is not for the host name %1").arg(check->m_host);
    if (problems.isEmpty())
        return 1;

    FtpCertificateInfo info;
    info.host = check->m_host;
    info.port = check->m_port;
    info.subject = x509Name(X509_get_subject_name(cert));
    info.issuer = x509Name(X509_get_issuer_name(cert));
    info.notBefore = asn1Time(X509_get0_notBefore(cert));
    info.notAfter = asn1Time(X509_get0_notAfter(cert));
    info.sha256Fingerprint = certFingerprint(cert);
    // OpenSSL can report the same error for more than one certificate, so duplicates go before the
    // problems are joined with "; ".
    problems.removeDuplicates();
    info.problem = problems.join(QStringLiteral("; "));
    // Resetting the error makes libcurl treat the peer as verified once the user accepts.
    if (check->trustCertificate(info)) {
        X509_STORE_CTX_set_error(store, X509_V_OK);
        return 1;
    }
    // Returning 0 aborts the handshake; the recorded refusal lets the client tell a rejection
    // apart from another TLS error.
    check->m_refusal = FtpCertificateRejected;
    return 0;
}

int ServerTrustCheck::sshKeyCallback(CURL*, const struct curl_khkey*, const struct curl_khkey* found,
                                     enum curl_khmatch match, void* self)
{
    auto* check = static_cast<ServerTrustCheck*>(self);
    // A key that matches the known-hosts file passes without asking.
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    // A curl_khkey with len 0 holds a zero-terminated base64 key, otherwise raw bytes; both become
    // the raw blob that is typed and hashed.
    const QByteArray blob =
        found->len ? QByteArray(found->key, qsizetype(found->len)) : QByteArray::fromBase64(QByteArray(found->key));
    FtpHostKeyInfo info;
    info.host = check->m_host;
    info.port = check->m_port;
    info.keyType = sshKeyType(blob);
    // OpenSSH style: "SHA256:" followed by the base64 digest without trailing "=".
    info.sha256Fingerprint =
        QStringLiteral("SHA256:") +
        QString::fromLatin1(
            QCryptographicHash::hash(blob, QCryptographicHash::Sha256).toBase64(QByteArray::OmitTrailingEquals));
    info.knownHostsFile = check->m_knownHostsFile;
    // A changed key is never put to the user as a question: it is refused and reported.
    if (match == CURLKHMATCH_MISMATCH) {
        check->m_refusal = FtpHostKeyChanged;
        check->refuseChangedHostKey(info);
        return CURLKHSTAT_REJECT;
    }
    // An unknown key that is accepted is written to the known-hosts file by libcurl.
    if (check->acceptHostKey(info))
        return CURLKHSTAT_FINE_ADD_TO_FILE;
    check->m_refusal = FtpHostKeyRejected;
    return CURLKHSTAT_REJECT;
}

QString changedHostKeyWarning(const FtpHostKeyInfo& key)
{
    return datelark::CoreText::tr(
               "WARNING: the host key of %1 has changed (%2 %3). It may be an attacker; the connection was "
               "refused. If the server really got a new key, remove its line from %4.")
        .arg(key.host, key.keyType, key.sha256Fingerprint, key.knownHostsFile);
}

} // namespace datelark
