#pragma once

// Real servers on 127.0.0.1 for the publishing tests: pyftpdlib (plain FTP, explicit FTPS on
// the control connection), vsftpd (explicit FTPS on control and data, implicit FTPS) and
// OpenSSH's sshd (SFTP), each on a free high port with throw-away certificates, host keys and
// users, stopped again by the test. A missing server program is a test failure with a message
// naming the package.

#include "publish/ftpclient.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace datelark::test {

// The reason a needed program is missing, or empty when it is there.
QString missingProgram(const QString& path, const QString& package);

int freePort();
// Waits until something accepts connections on 127.0.0.1:port.
bool waitForPort(int port, int timeoutMs = 15000);
// Writes bytes to path, making its folder; false when it could not be written whole.
bool writeFile(const QString& path, const QByteArray& bytes);
// Writes size bytes of a repeatable pattern.
bool writePatternFile(const QString& path, qint64 size, int seed = 0);
QByteArray fileBytes(const QString& path);

// A self-signed certificate and key (PEM), and a certificate issued by a test authority.
struct TestCertificates {
    QString selfSignedCert, selfSignedKey, selfSignedBoth; // for CN=localhost, IP 127.0.0.1
    QString caCert;                                        // the authority
    QString issuedCert, issuedKey, issuedBoth;             // CN=localhost issued by caCert
    QString otherNameCert, otherNameKey;                   // issued by caCert for "other.invalid"
    bool make(const QString& folder, QString* error);
};

// A child process in a session of its own, stopped with every process it started.
class ServerProcess {
public:
    ~ServerProcess() { stop(); }
    bool start(const QString& program, const QStringList& args, int port, QString* error);
    void stop(); // SIGKILL to the whole tree
    bool running() const;
    QString output() const;

private:
    std::unique_ptr<QProcess> m_process;
};

// A system user made for the test, with a password and a home folder; removed again.
// Needs root.
class SystemUser {
public:
    ~SystemUser() { remove(); }
    bool create(const QString& name, const QString& home, QString* error);
    void remove();
    QString name() const { return m_name; }
    QString password() const { return m_password; }

private:
    QString m_name;
    QString m_password;
};

// Makes a folder (and its parents inside base) reachable by another user.
void openFolderTo(const QString& folder, const QString& user);

class PyFtpServer {
public:
    enum Mode { Plain, Explicit };
    bool start(Mode mode, const QString& root, const QString& user, const QString& password, const QString& certBoth,
               QString* error, int throttleBytesPerSecond = 0, int port = 0,
               const QString& failUploadsWith = QString());
    void stop() { m_process.stop(); }
    int port() const { return m_port; }
    // Before start: every rename of an upload's temporary name is refused with reply.
    void refuseRenamesOfUploads(const QString& reply) { m_refuseRenames = reply; }
    // Before start: the server offers no MLST or MLSD (as vsftpd), so clients list with LIST.
    void offerNoMlst() { m_noMlst = true; }

private:
    ServerProcess m_process;
    int m_port = 0;
    QString m_refuseRenames;
    bool m_noMlst = false;
};

class Vsftpd {
public:
    enum Mode { ExplicitData, Implicit };
    bool start(Mode mode, const QString& workFolder, const QString& cert, const QString& key, const QString& user,
               QString* error);
    void stop() { m_process.stop(); }
    int port() const { return m_port; }

private:
    ServerProcess m_process;
    int m_port = 0;
};

// A web proxy that only tunnels (CONNECT) to 127.0.0.1 and logs the request lines it got.
class ConnectProxy {
public:
    bool start(const QString& logFile, const QString& auth, QString* error);
    int port() const { return m_port; }

private:
    ServerProcess m_process;
    int m_port = 0;
};

// A calendar saved as Save does, with a background image of bigFileSize bytes: its folder
// and its list of files to upload.
struct SavedCalendar {
    QString folder;
    QStringList requiredFiles;
};
SavedCalendar makeSavedCalendar(const QString& folder, qint64 bigFileSize, QString* error);

class Sshd {
public:
    // hostKey: an existing private key file, or empty to make a new ed25519 key.
    bool start(const QString& workFolder, const QString& user, QString* error, const QString& hostKey = QString(),
               int port = 0);
    void stop() { m_process.stop(); }
    int port() const { return m_port; }
    QString hostKey() const { return m_hostKey; }
    // "SHA256:..." as ssh-keygen -l shows it
    QString fingerprint() const;

private:
    ServerProcess m_process;
    int m_port = 0;
    QString m_hostKey;
};

// The connection to one of these servers: 127.0.0.1, a port, a protocol and a login.
inline FtpConnectionSettings loopbackConnection(int port, FtpProtocol protocol, const QString& user,
                                                const QString& password, int timeoutSecs)
{
    FtpConnectionSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.protocol = protocol;
    s.user = user;
    s.password = password;
    s.timeoutSecs = timeoutSecs;
    return s;
}

} // namespace datelark::test
