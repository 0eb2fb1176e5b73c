#pragma once

// WebDAV and S3 servers on 127.0.0.1 for the publishing tests: Apache 2 with mod_dav (a
// generated configuration, Basic and Digest users), and s3rver behind sigv4check.js, which
// refuses every request whose Signature V4 or payload hash is wrong. And a TCP relay that
// cuts a connection after a number of bytes, for the cut-transfer cases.

#include "testservers.h"

#include <QRegularExpression>
#include <QTcpServer>

namespace datelark::test {

// A WebDAV server on 127.0.0.1 that serves workFolder/www (files()) with one user, until
// stop(). The kinds differ only in the program and how it is told what to serve.
class DavServer {
public:
    virtual ~DavServer() = default;
    bool start(const QString& workFolder, const QString& user, const QString& password, QString* error);
    void stop() { m_process.stop(); }
    int port() const { return m_port; }
    QString files() const { return m_files; }

protected:
    DavServer(QString program, QString package) : m_program(std::move(program)), m_package(std::move(package)) {}
    // The program's arguments, once port() and files() are set; false with the reason.
    virtual bool configure(const QString& workFolder, const QString& user, const QString& password,
                           QStringList* arguments, QString* error) = 0;

private:
    const QString m_program;
    const QString m_package;
    ServerProcess m_process;
    int m_port = 0;
    QString m_files;
};

// Apache with mod_dav: files() under /basic (Basic login) and /digest (Digest login).
class ApacheDav final : public DavServer {
public:
    ApacheDav() : DavServer(QStringLiteral("/usr/sbin/apache2"), QStringLiteral("apache2")) {}

private:
    bool configure(const QString& workFolder, const QString& user, const QString& password, QStringList* arguments,
                   QString* error) override;
};

// `rclone serve webdav` with a Basic login; the address's path is the root.
class RcloneDav final : public DavServer {
public:
    RcloneDav() : DavServer(QStringLiteral("/usr/bin/rclone"), QStringLiteral("rclone")) {}

private:
    bool configure(const QString& workFolder, const QString& user, const QString& password, QStringList* arguments,
                   QString* error) override;
};

class S3Server {
public:
    static constexpr const char* AccessKey = "S3RVER"; // s3rver's own key pair
    static constexpr const char* SecretKey = "S3RVER";
    // The bucket "site", stored in workFolder/data.
    bool start(const QString& workFolder, QString* error);
    int port() const { return m_checkPort; } // of the check in front
    // Every line of the check so far ("OK GET /site?..." or "REFUSED ...").
    QString checkLog();
    QByteArray object(const QString& key) const;
    QString metadata(const QString& key) const; // s3rver's record of the object (JSON)

private:
    ServerProcess m_server;
    ServerProcess m_check;
    int m_checkPort = 0;
    QString m_data;
    QString m_log;
};

// Forwards 127.0.0.1:port() to 127.0.0.1:target; a connection that has sent more than
// cutAfter bytes towards the target is closed on both sides. Runs in the test's event loop.
class CuttingRelay : public QObject {
public:
    // Cuts the first `times` connections that go past cutAfter bytes (-1: every one).
    bool start(int target, qint64 cutAfter, int times = -1);
    // Cuts a connection just before it sends what `request` matches (a request line, an FTP
    // command, a header), every time; the bytes before it still reach the target.
    bool startCuttingAt(int target, const QRegularExpression& request);
    int port() const { return m_server.serverPort(); }
    int cuts() const { return m_cuts; }

private:
    QTcpServer m_server;
    int m_target = 0;
    qint64 m_cutAfter = 0;
    int m_times = -1;
    int m_cuts = 0;
    QRegularExpression m_request;
};

} // namespace datelark::test
