/*
 * Holds what every FtpClient kind shares. It has the table of connection types with their names
 * and texts, default ports, a check for characters that would split a protocol command, the
 * rewording of library errno messages, and the step from a stored profile to connection settings.
 * The FtpClient base records each done result by operation id. waitForDone either takes a stored
 * result or runs a local event loop until that id's done arrives.
 */
#include "publish/ftpclient.h"

#include "publish/serverprofiles.h"
#include "util/conversions.h"
#include "util/coretext.h"

#include <QEventLoop>
#include <QPointer>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

namespace datelark {

const QList<FtpProtocolNames>& ftpProtocolNames()
{
    // QT_TRANSLATE_NOOP only marks the sentences for the translation tools; the table holds the
    // English text, translated where it is shown, with entries in FtpProtocol's order.
    static const QList<FtpProtocolNames> names{
        {FtpProtocol::Ftp,
         QStringLiteral("FTP"),
         QStringLiteral("ftp"),
         {},
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("datelark::CoreText",
                                          "Nothing is encrypted: the password and the files travel in clear."))},
        {FtpProtocol::Sftp,
         QStringLiteral("SFTP"),
         QStringLiteral("sftp"),
         {},
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("datelark::CoreText", "The login and the files are encrypted (SSH)."))},
        {FtpProtocol::FtpSsl,
         QStringLiteral("FTP + SSL"),
         QStringLiteral("ftps-control-only"),
         {},
         QStringLiteral("the files travel in clear"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("datelark::CoreText",
                               "Only the login and the commands are encrypted: the files travel in clear, where they "
                               "can be read and changed on the way."))},
        {FtpProtocol::FtpSslData, QStringLiteral("FTP + SSL + Data"), QStringLiteral("ftps"),
         QStringLiteral("ftps-data"), QStringLiteral("control and files encrypted"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("datelark::CoreText", "The login, the commands and the files are encrypted."))},
        {FtpProtocol::FtpSslImplicit,
         QStringLiteral("FTP + SSL Implicit"),
         QStringLiteral("ftps-implicit"),
         {},
         {},
         QStringLiteral(QT_TRANSLATE_NOOP(
             "datelark::CoreText",
             "The login, the commands and the files are encrypted (from the first byte, port 990)."))},
        {FtpProtocol::WebDav,
         QStringLiteral("WebDAV"),
         QStringLiteral("webdav"),
         {},
         {},
         QStringLiteral(QT_TRANSLATE_NOOP(
             "datelark::CoreText", "With an https:// address the login and the files are encrypted; with http:// they "
                                   "travel in clear."))},
        {FtpProtocol::S3,
         QStringLiteral("S3-compatible"),
         QStringLiteral("s3"),
         {},
         {},
         QStringLiteral(QT_TRANSLATE_NOOP(
             "datelark::CoreText",
             "Every request is signed, so the secret key never travels; with an https:// endpoint the "
             "files are encrypted too."))},
    };
    // Built on the first call and kept to the program's end, so pointers returned by protocolNames
    // stay valid.
    return names;
}

const FtpProtocolNames* protocolNames(FtpProtocol protocol)
{
    // A linear search over the seven entries.
    for (const FtpProtocolNames& names : ftpProtocolNames()) {
        if (names.protocol == protocol)
            return &names;
    }
    return nullptr;
}

bool isWebProtocol(FtpProtocol protocol)
{
    return protocol == FtpProtocol::WebDav || protocol == FtpProtocol::S3;
}

int defaultPort(FtpProtocol protocol)
{
    switch (protocol) {
    case FtpProtocol::Sftp:
        return 22;
    case FtpProtocol::FtpSslImplicit:
        return 990;
    case FtpProtocol::WebDav:
    case FtpProtocol::S3:
        return 0;
    // Plain FTP, both explicit-TLS kinds and any number off the list use 21.
    default:
        return 21;
    }
}

int portAfterProtocolChange(int port, FtpProtocol from, FtpProtocol to)
{
    // From Ftp to Sftp, port 21 becomes 22 while 2121 stays; from WebDav to Ftp, port 0 matches
    // WebDAV's default 0 and becomes 21.
    return port == defaultPort(from) ? defaultPort(to) : port;
}

bool breaksProtocolLine(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

QString readableLibraryMessage(const QString& text)
{
    // Matches "(errno: N)", "errno: N" and "errno N", with or without the parentheses.
    static const QRegularExpression number(QStringLiteral("\\(?errno:? (\\d+)\\)?"));
    // libcurl says this when the server closed the connection; its errno is a stale one.
    static const QRegularExpression hangUp(QStringLiteral("response reading failed \\(errno: \\d+\\)"));
    QString result = text;
    // Runs first, so the whole phrase, its errno included, is replaced before the loop below
    // rewords the rest.
    result.replace(hangUp, QStringLiteral("the server closed the connection without answering"));
    QRegularExpressionMatch m;
    // Each pass replaces the first remaining match; the replacement holds no "errno", so the loop
    // ends once every match is reworded.
    while ((m = number.match(result)).hasMatch()) {
        const int code = m.captured(1).toInt();
        // The one a socket reports when it was dropped while still connecting.
        const QString words = code == EINPROGRESS ? QStringLiteral("the connection was not yet set up")
                                                  : QString::fromLocal8Bit(std::strerror(code));
        // An "errno N" without parentheses comes out parenthesised too.
        result.replace(m.capturedStart(), m.capturedLength(), u'(' + words + u')');
    }
    return result;
}

FtpConnectionSettings settingsForProfile(const ServerProfile& profile, const QString& user, const QString& password,
                                         const ProxySettings& proxy)
{
    FtpConnectionSettings s;
    s.host = trimControl(profile.host);
    s.port = profile.port;
    // A protocol number off the list connects as plain FTP.
    s.protocol = protocolNames(profile.protocol) ? profile.protocol : FtpProtocol::Ftp;
    s.passive = profile.passiveMode;
    s.user = user;
    s.password = password;
    // A zero or negative timeout becomes 60 seconds, keeping timeoutSecs above 0.
    s.timeoutSecs = profile.timeout > 0 ? profile.timeout : 60;
    s.initialFolder = profile.remoteFolder.trimmed();
    s.proxy = proxy;
    // The region is used only for S3 and stays empty otherwise.
    if (s.protocol == FtpProtocol::S3)
        s.region = profile.region.trimmed();
    return s;
}

FtpClient::FtpClient(QObject* parent) : QObject(parent)
{
    // Registering the types lets signals that carry them be queued and their values held in
    // QVariant.
    qRegisterMetaType<datelark::FtpEntry>();
    qRegisterMetaType<QList<datelark::FtpEntry>>();
    qRegisterMetaType<datelark::FtpFileAttributes>();
    qRegisterMetaType<datelark::FtpCertificateInfo>();
    qRegisterMetaType<datelark::FtpHostKeyInfo>();
    // Connected in the base constructor, this slot is the first on done, so the result is recorded
    // before any later slot runs, waitForDone's included.
    connect(this, &FtpClient::done, this, [this](int id, int code, const QString& text) {
        m_finished.insert(id, FtpResult{code, text});
        // Results nobody waits for do not pile up.
        if (m_finished.size() > 256) {
            for (auto it = m_finished.begin(); it != m_finished.end();)
                it = it.key() < m_lastOperation - 128 ? m_finished.erase(it) : std::next(it);
        }
    });
}

FtpClient::~FtpClient() = default;

QString FtpClient::errorText(int code)
{
    switch (code) {
    case FtpNoError:
        return QString();
    case FtpHostNotFound:
        return datelark::CoreText::tr("Host not found.");
    case FtpConnectionFailed:
        return datelark::CoreText::tr("Could not connect to the server.");
    case FtpLoginFailed:
        return datelark::CoreText::tr("The server refused the user name or password.");
    case FtpTimeout:
        return datelark::CoreText::tr("The server did not answer in time.");
    case FtpCancelled:
        return datelark::CoreText::tr("Cancelled.");
    case FtpNotConnected:
        return datelark::CoreText::tr("Not connected.");
    case FtpCertificateRejected:
        return datelark::CoreText::tr("The server's certificate could not be verified and was not trusted.");
    case FtpHostKeyRejected:
        return datelark::CoreText::tr("The server's host key is unknown and was not accepted.");
    case FtpHostKeyChanged:
        return datelark::CoreText::tr("The server's host key has changed; the connection was refused.");
    case FtpProxyNotSupported:
        return datelark::CoreText::tr("This proxy type is not supported.");
    case FtpProxyFailed:
        return datelark::CoreText::tr("The proxy server could not be used.");
    case FtpLocalFileError:
        return datelark::CoreText::tr("The local file could not be read.");
    case FtpRemoteNotFound:
        return datelark::CoreText::tr("The remote file or folder does not exist.");
    case FtpTransferFailed:
        return datelark::CoreText::tr("The transfer failed.");
    case FtpServerError:
        return datelark::CoreText::tr("The server reported an error.");
    case FtpConnectionLost:
        return datelark::CoreText::tr("The connection to the server was lost.");
    case FtpTlsFailed:
        return datelark::CoreText::tr("The secure connection could not be set up.");
    case FtpBadArgument:
        return datelark::CoreText::tr("Invalid name or path.");
    case FtpServerFull:
        return datelark::CoreText::tr("The server has no room for the file.");
    case FtpTransferAborted:
        return datelark::CoreText::tr("The server aborted the transfer.");
    case FtpWrongProtocol:
        return datelark::CoreText::tr("The server speaks another protocol than the one chosen.");
    default:
        // Codes off the list come out as "Error N." with the number.
        return datelark::CoreText::tr("Error %1.").arg(code);
    }
}

FtpResult FtpResult::fromCode(int code, const QString& detail)
{
    QString text = FtpClient::errorText(code);
    // fromCode(FtpTimeout, "x") gives "The server did not answer in time. x"; an empty detail adds
    // nothing.
    if (!detail.isEmpty())
        text += u' ' + detail;
    return FtpResult{code, text};
}

FtpResult FtpClient::waitForDone(int operationId)
{
    // A done delivered before the wait began is taken from the store, which also removes it.
    if (auto it = m_finished.constFind(operationId); it != m_finished.cend())
        return m_finished.take(operationId);
    QEventLoop loop;
    // A slot run by the nested loop may destroy the client; the guard tells that case apart after
    // exec returns.
    QPointer<FtpClient> self(this);
    // The loop is the receiver, so the connection ends with it; since the constructor's recording
    // slot runs first, the result is already stored when the loop quits.
    const auto c = connect(this, &FtpClient::done, &loop, [&loop, operationId](int id) {
        if (id == operationId)
            loop.quit();
    });
    // Destruction ends the loop too; otherwise it would wait for a done that never comes.
    const auto d = connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    // Once the client is gone its members are not touched, and the caller gets FtpCancelled.
    if (!self)
        return FtpResult::fromCode(FtpCancelled);
    disconnect(c);
    disconnect(d);
    return m_finished.take(operationId);
}

} // namespace datelark
