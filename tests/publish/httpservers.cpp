/*
 * Starts the local servers for the publishing tests and a byte-cutting TCP relay. DavServer::start
 * checks that the program is installed, makes workFolder/www, picks a free port and only then asks
 * the subclass's configure for the program's arguments before ServerProcess launches it; ApacheDav
 * writes a configuration and two user files, RcloneDav puts everything on the command line.
 * S3Server launches s3rver on a private port and sigv4check.js in front of it, and tests talk only
 * to the check's port. CuttingRelay forwards each accepted connection to the target and aborts it
 * after a byte count or just before a matching request.
 */
#include "httpservers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTcpSocket>

#include <unistd.h>

#ifndef DATELARK_TEST_SERVERS
#error DATELARK_TEST_SERVERS must name tests/publish/servers
#endif

namespace datelark::test {

bool DavServer::start(const QString& workFolder, const QString& user, const QString& password, QString* error)
{
    // The reason is stored in *error and doubles as the test: any non-empty reason stops start
    // here.
    if (!(*error = missingProgram(m_program, m_package)).isEmpty())
        return false;
    m_files = workFolder + QStringLiteral("/www");
    QDir().mkpath(m_files);
    // Chosen before configure, which writes port() into the configuration or arguments.
    m_port = freePort();
    QStringList arguments;
    // The process is not started when configure fails, and configure's reason is left in *error.
    return configure(workFolder, user, password, &arguments, error) &&
           m_process.start(m_program, arguments, m_port, error);
}

bool ApacheDav::configure(const QString& workFolder, const QString& user, const QString& password,
                          QStringList* arguments, QString* error)
{
    const QByteArray dir = workFolder.toUtf8();
    const QByteArray realm = "datelark";
    // The Basic user file line: user, then "{SHA}" and the Base64 SHA-1 of the password, the
    // format Apache's authn_file accepts.
    const QByteArray basic =
        user.toUtf8() + ":{SHA}" + QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toBase64();
    // The Digest user file line: user:realm:MD5hex(user:realm:password); realm must be the same as
    // the AuthName written below, or no Digest login succeeds.
    const QByteArray digest =
        user.toUtf8() + ':' + realm + ':' +
        QCryptographicHash::hash(user.toUtf8() + ':' + realm + ':' + password.toUtf8(), QCryptographicHash::Md5)
            .toHex();
    QByteArray conf = "ServerName 127.0.0.1\nListen 127.0.0.1:" + QByteArray::number(port()) + "\n";
    for (const char* module : {"mpm_event", "authz_core", "authz_user", "authn_core", "authn_file", "auth_basic",
                               "auth_digest", "alias", "dav", "dav_fs"})
        conf += QByteArray("LoadModule ") + module + "_module /usr/lib/apache2/modules/mod_" + module + ".so\n";
    // Apache started as root serves as www-data, which is why the work folder is also opened to
    // that user further down.
    if (::getuid() == 0)
        conf += "User www-data\nGroup www-data\n";
    // /basic and /digest are aliases of the same www folder, so a file uploaded through either
    // shows in files() and through the other.
    conf += "PidFile " + dir + "/apache.pid\nErrorLog " + dir + "/error.log\nDefaultRuntimeDir " + dir +
            "\nDAVLockDB " + dir + "/davlock\nDocumentRoot " + dir +
            "/www\n"
            "Alias /basic " +
            dir + "/www\nAlias /digest " + dir +
            "/www\n"
            "<Directory " +
            dir + "/www>\n  DAV On\n  Require valid-user\n  AuthName " + realm +
            "\n</Directory>\n"
            "<Location /basic>\n  AuthType Basic\n  AuthUserFile " +
            dir +
            "/basic.users\n</Location>\n"
            "<Location /digest>\n  AuthType Digest\n  AuthDigestProvider file\n  AuthUserFile " +
            dir + "/digest.users\n</Location>\n";
    // Any of the three writes failing gives the same error and the server is not started.
    if (!writeFile(workFolder + QStringLiteral("/apache.conf"), conf) ||
        !writeFile(workFolder + QStringLiteral("/basic.users"), basic + '\n') ||
        !writeFile(workFolder + QStringLiteral("/digest.users"), digest + '\n')) {
        *error = QStringLiteral("Cannot write the Apache configuration.");
        return false;
    }
    if (::getuid() == 0)
        openFolderTo(workFolder, QStringLiteral("www-data"));
    *arguments = {QStringLiteral("-f"), workFolder + QStringLiteral("/apache.conf"), QStringLiteral("-DFOREGROUND")};
    return true;
}

bool RcloneDav::configure(const QString& workFolder, const QString& user, const QString& password,
                          QStringList* arguments, QString* error)
{
    const QString config = workFolder + QStringLiteral("/rclone.conf");
    // An empty file given as --config, so rclone's settings come from this work folder and the
    // arguments below.
    if (!writeFile(config, QByteArray())) {
        *error = QStringLiteral("Cannot write the rclone configuration.");
        return false;
    }
    *arguments = {QStringLiteral("serve"), QStringLiteral("webdav"), files(), QStringLiteral("--config"), config,
                  QStringLiteral("--addr"), QStringLiteral("127.0.0.1:%1").arg(port()), QStringLiteral("--user"), user,
                  QStringLiteral("--pass"), password,
                  // Files changed behind its back (by the tests) show at once.
                  QStringLiteral("--dir-cache-time"), QStringLiteral("0s")};
    return true;
}

bool S3Server::start(const QString& workFolder, QString* error)
{
    // DATELARK_TEST_SERVERS is fixed at build time; the build stops with an error when it is not
    // defined.
    const QString folder = QStringLiteral(DATELARK_TEST_SERVERS "/s3");
    const QString s3rver = folder + QStringLiteral("/node_modules/s3rver/bin/s3rver.js");
    if (!QFile::exists(s3rver)) {
        *error = QStringLiteral("s3rver is missing: run npm ci in %1").arg(folder);
        return false;
    }
    m_data = workFolder + QStringLiteral("/data");
    QDir().mkpath(m_data);
    // s3rver's own port is only given to the check; tests never connect to it directly.
    const int serverPort = freePort();
    if (!m_server.start(QStringLiteral("node"),
                        {s3rver, QStringLiteral("-d"), m_data, QStringLiteral("-a"), QStringLiteral("127.0.0.1"),
                         QStringLiteral("-p"), QString::number(serverPort), QStringLiteral("-s"),
                         QStringLiteral("--configure-bucket"), QStringLiteral("site")},
                        serverPort, error))
        return false;
    // Started after s3rver, with s3rver's port to forward to and the same key pair to verify each
    // request's signature against.
    m_checkPort = freePort();
    return m_check.start(QStringLiteral("node"),
                         {folder + QStringLiteral("/sigv4check.js"), QString::number(m_checkPort),
                          QString::number(serverPort), QString::fromLatin1(AccessKey), QString::fromLatin1(SecretKey)},
                         m_checkPort, error);
}

QString S3Server::checkLog()
{
    m_log += m_check.output(); // each call reads what came since the last
    return m_log;
}

QByteArray S3Server::object(const QString& key) const
{
    // Read straight from s3rver's data folder, not through the check, as it lays out objects of
    // the bucket "site".
    return fileBytes(m_data + QStringLiteral("/site/") + key + QStringLiteral("._S3rver_object"));
}

QString S3Server::metadata(const QString& key) const
{
    return QString::fromUtf8(
        fileBytes(m_data + QStringLiteral("/site/") + key + QStringLiteral("._S3rver_metadata.json")));
}

// m_cuts is not reset here, so cuts() counts from construction.
bool CuttingRelay::start(int target, qint64 cutAfter, int times)
{
    m_target = target;
    m_cutAfter = cutAfter;
    m_times = times;
    // Runs for every batch of accepted connections; each gets its own outgoing socket and byte
    // count.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* in = m_server.nextPendingConnection()) {
            // Parented to the incoming socket, so deleting in also deletes out.
            auto* out = new QTcpSocket(in);
            // Bytes this connection has sent towards the target, freed when in is destroyed.
            auto* sent = new qint64(0);
            connect(in, &QObject::destroyed, [sent] { delete sent; });
            out->connectToHost(QStringLiteral("127.0.0.1"), quint16(m_target));
            connect(in, &QTcpSocket::readyRead, out, [this, in, out, sent] {
                const QByteArray data = in->readAll();
                *sent += data.size();
                qint64 keep = -1; // bytes of data still forwarded before the cut
                if (m_request.pattern().isEmpty()) {
                    // Example: cutAfter 100, reads of 60 then 70 bytes: after the first sent is 60
                    // and all goes through; after the second sent is 130, keep = 70 - 30 = 40, so
                    // exactly 100 bytes reach the target. A negative m_times never stops cutting.
                    if (*sent > m_cutAfter && (m_times < 0 || m_cuts < m_times))
                        keep = data.size() - (*sent - m_cutAfter);
                } else if (const QRegularExpressionMatch m = m_request.match(QString::fromLatin1(data)); m.hasMatch()) {
                    // Latin-1 gives one character per byte, so the match's start is also the
                    // number of bytes before it.
                    keep = m.capturedStart();
                }
                if (keep >= 0) {
                    // Forward the kept part, flush it, then abort both sides without a graceful
                    // close.
                    ++m_cuts;
                    out->write(data.left(keep));
                    out->flush();
                    out->abort();
                    in->abort();
                    in->deleteLater();
                    return;
                }
                // No cut: the whole read goes through unchanged.
                out->write(data);
            });
            connect(out, &QTcpSocket::readyRead, in, [in, out] { in->write(out->readAll()); });
            // When the target closes, the client side is closed gracefully rather than aborted.
            connect(out, &QTcpSocket::disconnected, in, [in] { in->disconnectFromHost(); });
            // Deleting in on disconnect also deletes out and the byte count.
            connect(in, &QTcpSocket::disconnected, in, [in] { in->deleteLater(); });
        }
    });
    // Any free port on localhost; port() reports which.
    return m_server.listen(QHostAddress::LocalHost);
}

bool CuttingRelay::startCuttingAt(int target, const QRegularExpression& request)
{
    m_request = request;
    // MultilineOption lets ^ and $ anchor at each line inside a read, so a pattern can match a
    // request line in the middle of the data.
    m_request.setPatternOptions(m_request.patternOptions() | QRegularExpression::MultilineOption);
    // The byte limit of 0 is never used because the pattern is not empty.
    return start(target, 0);
}

} // namespace datelark::test
