#pragma once

// The FTP client the upload window and the command line talk to: an abstract interface
// (window tests drive the window with a scripted client) and its value types.
//
// Every operation is started from the thread the client lives in (the user-interface
// thread), runs in the background, and ends with exactly one done(operationId, ...). Its
// events arrive before its done, in order, on the client's thread:
//
//   connectToServer  commandSent/replyReceived..., connected, listReceived, done (a success
//                    whose text is not empty: the initial folder could not be opened and
//                    the login folder is shown instead; the text says so)
//   listFolder       commandSent/replyReceived..., listReceived, done
//   upload           commandSent/replyReceived..., progressChanged..., done
//   queryAttributes  ..., attributesReceived (only when the file exists), done
//   download         commandSent/replyReceived..., done
//   remove           commandSent/replyReceived..., done
//   stage            commandSent/replyReceived..., progressChanged..., done
//   putInPlace, putBack  commandSent/replyReceived..., done
//   disconnectFromServer  ..., disconnected, done
//
// Operations queue behind each other; cancel() ends the running one and drops the queued
// ones (each still gets its done, with FtpError::Cancelled).

#include "publish/proxysettings.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace datelark {

struct ServerProfile;

// The connection types, numbered as ServerProfile::protocol.
enum class FtpProtocol : int {
    Ftp = 0,
    Sftp = 1,           // SSH
    FtpSsl = 2,         // explicit TLS on the control connection only
    FtpSslData = 3,     // explicit TLS on control and data
    FtpSslImplicit = 4, // ftps://, port 990 by default
    WebDav = 5,         // WebDAV over http or https (WebDavClient)
    S3 = 6,             // S3-compatible storage (S3Client)
};

// Each connection type's names: as the windows show it, and as datelark-cli's --protocol
// takes it. "ftps" encrypts the files too: a control-only connection leaves them open to
// change on the way, so its name says so.
struct FtpProtocolNames {
    FtpProtocol protocol;
    QString caption;        // "FTP + SSL + Data"
    QString commandName;    // "ftps"
    QString oldCommandName; // still taken: "ftps-data"
    QString commandNote;    // told after the command name in the command line's help
    QString protection;     // what the type encrypts, in a sentence for the user
};
const QList<FtpProtocolNames>& ftpProtocolNames(); // in the order of FtpProtocol
// The entry of a connection type; nullptr for a number off the list (a stored profile may
// hold one: it is kept as it is and connects as plain FTP).
const FtpProtocolNames* protocolNames(FtpProtocol protocol);

// WebDAV and S3: the host is a web address ("https://host[:port][/path]") that holds the port;
// no anonymous login, no passive mode.
bool isWebProtocol(FtpProtocol protocol);

int defaultPort(FtpProtocol protocol); // 21, 22 or 990; 0 (from the address) for WebDAV and S3
// The port once the connection type changes: the new type's default while the port still holds
// the old type's default; a port of the user's own stays.
int portAfterProtocolChange(int port, FtpProtocol from, FtpProtocol to);

enum class FtpState : int { Disconnected = 0, Connecting = 1, Connected = 2 };

// Error codes of done(); 0 is success. errorText(code) gives a short text for each.
enum FtpError : int {
    FtpNoError = 0,
    FtpHostNotFound = 1, // text exactly "Host not found."
    FtpConnectionFailed = 2,
    FtpLoginFailed = 3,
    FtpTimeout = 4,
    FtpCancelled = 5,
    FtpNotConnected = 6,
    FtpCertificateRejected = 7, // the certificate could not be verified and was not trusted
    FtpHostKeyRejected = 8,     // an unknown SSH host key was not accepted
    FtpHostKeyChanged = 9,      // the SSH host key differs from the known one: refused
    FtpProxyNotSupported = 10,  // "Relay"
    FtpProxyFailed = 11,
    FtpLocalFileError = 12,
    FtpRemoteNotFound = 13,
    FtpTransferFailed = 14,
    FtpServerError = 15,
    FtpConnectionLost = 16,
    FtpTlsFailed = 17,
    FtpBadArgument = 18,
    FtpServerFull = 19,      // reply 452/552: no room for the file
    FtpTransferAborted = 20, // reply 426
    FtpWrongProtocol = 21,   // an FTP server where SFTP was asked for
};

// What connectToServer uses. Build it with settingsForProfile().
struct FtpConnectionSettings {
    QString host; // without surrounding blanks or control characters; letters, digits, ".", "-", "_" or an IPv6 literal
    int port = 0; // 0: the protocol's default
    FtpProtocol protocol = FtpProtocol::Ftp;
    bool passive = true;
    QString user; // empty: no login of our own
    QString password;
    int timeoutSecs = 60;  // > 0; bounds the connection and every wait for the server
    QString initialFolder; // listed after connecting; empty: the login folder
    ProxySettings proxy;   // no proxy when !proxy.isSet()
    QString region;        // S3: the signing region; empty: "us-east-1"
};

// True when the text holds CR, LF or NUL: sent in a protocol command such a character ends
// the command early and starts another one of the text's choosing.
bool breaksProtocolLine(const QString& text);

// A message of the FTP library with its "(errno: N)" / "errno N" told in words.
QString readableLibraryMessage(const QString& text);

// A profile's connection with the given login (see chooseLogin) and proxy.
FtpConnectionSettings settingsForProfile(const ServerProfile& profile, const QString& user, const QString& password,
                                         const ProxySettings& proxy);

// One entry of a remote folder.
struct FtpEntry {
    QString name;
    bool isFolder = false;
    bool isLink = false;
    qint64 size = -1;    // -1 when unknown
    QDateTime modified;  // invalid when unknown
    QString permissions; // as listed, "drwxr-xr-x"; empty when unknown
    QByteArray md5;      // hex MD5 of the content when the server tells it (an S3 ETag); else empty
};

struct FtpFileAttributes {
    QString path;
    qint64 size = -1;
    QDateTime modified;
};

// A server certificate that could not be verified (unknown authority, expired, another host
// name, ...), for the user to trust or refuse.
struct FtpCertificateInfo {
    QString host;
    int port = 0;
    QString subject;
    QString issuer;
    QDateTime notBefore;       // UTC
    QDateTime notAfter;        // UTC
    QString sha256Fingerprint; // "AB:CD:..." (32 bytes, upper-case hex)
    QString problem;           // why it could not be verified
};

// An SSH host key that is not in the program's known-hosts file, or that differs from it.
struct FtpHostKeyInfo {
    QString host;
    int port = 0;
    QString keyType;           // "ssh-ed25519", "ssh-rsa", ...
    QString sha256Fingerprint; // "SHA256:" + base64 without padding, as ssh-keygen -l shows it
    QString knownHostsFile;
};

// A file of an all-or-nothing upload, sent to its temporary name by FtpClient::stage.
struct StagedFile {
    QString remotePath;   // the name it goes live under
    bool replaces = true; // a file stands under that name now (false: it is new)
};

struct FtpResult {
    int errorCode = FtpNoError;
    QString errorText;
    bool ok() const { return errorCode == FtpNoError; }
    // The code with FtpClient::errorText(code), and the detail after it when there is one.
    static FtpResult fromCode(int code, const QString& detail = QString());
};

class FtpClient : public QObject {
    Q_OBJECT

public:
    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;

    // State and folder as the events delivered so far tell them.
    virtual FtpState state() const = 0;
    virtual QString remotePath() const = 0;

    // Each returns the operation's id (> 0), the first argument of its done().
    virtual int connectToServer(const FtpConnectionSettings& settings) = 0;
    // An absolute path, a path relative to remotePath(), or ".." for the parent.
    virtual int listFolder(const QString& path) = 0;
    virtual int refresh() = 0; // lists remotePath() again
    // Uploads under a temporary name in the target folder and renames it when complete, so
    // an interrupted upload never leaves a truncated file under the real name.
    virtual int upload(const QString& localFile, const QString& remotePath) = 0;
    virtual int queryAttributes(const QString& remotePath) = 0;
    // Fetches a small remote file (a listing's worth, the upload's manifest) into localFile;
    // FtpRemoteNotFound when the server has no such file.
    virtual int download(const QString& remotePath, const QString& localFile) = 0;
    // Removes a remote file.
    virtual int remove(const QString& remotePath) = 0;
    // All or nothing across the files of one upload. stage sends a file to its temporary name
    // beside remotePath (".NAME.part") and leaves the live file alone; a dropped connection is
    // retried once. putInPlace then puts the staged files in place in one operation: each
    // live file is kept as ".NAME.old" until the staged one stands under NAME. When one cannot
    // be put in place, those already done go back (".NAME.old" onto NAME, a new NAME removed)
    // and the operation fails; when all stand, the ".NAME.old" files are removed.
    virtual int stage(const QString& localFile, const QString& remotePath) = 0;
    virtual int putInPlace(const QList<datelark::StagedFile>& files) = 0;
    // Puts ".NAME.old" back under NAME: what a putInPlace that was cut short left.
    virtual int putBack(const QString& remotePath) = 0;
    virtual int disconnectFromServer() = 0;
    // Ends the running operation and drops the queued ones; refuses a pending question.
    virtual void cancel() = 0;

    // Answers to certificateUnverified and hostKeyUnknown. A yes is remembered (certificates
    // per host and fingerprint in the user's store, host keys in the known-hosts file).
    virtual void answerCertificate(bool trust) = 0;
    virtual void answerHostKey(bool accept) = 0;

    // True when every listed file carries the server's own hash of its bytes (FtpEntry::md5),
    // so that an upload needs no manifest of its own.
    virtual bool listsContentHash() const { return false; }

    static QString errorText(int code);

    // Runs a local event loop until the operation's done has been delivered, as the upload
    // window waits. Events of the client, and everything else, are delivered meanwhile.
    FtpResult waitForDone(int operationId);

Q_SIGNALS:
    void connected(int errorCode, const QString& errorText);
    void disconnected();
    void listReceived(const QString& path, const QList<datelark::FtpEntry>& entries);
    // Every command, before its reply; a PASS command comes as "PASS ****". SFTP sends no FTP
    // commands: it reports what it does ("ls /dir", "put a.xml /dir/a.xml", ...) instead.
    void commandSent(const QString& command);
    // Every server reply: the (masked) command it answers, its code and its text (all lines
    // of a multi-line reply). Lines that are not FTP replies (SFTP messages, a proxy's answer)
    // come with code 0. A refused SFTP login comes as code 530, as FTP's does.
    void replyReceived(const QString& command, int code, const QString& text);
    void progressChanged(qint64 position, qint64 total);
    void attributesReceived(const datelark::FtpFileAttributes& attributes);
    void done(int operationId, int errorCode, const QString& errorText);
    // Questions the window answers with answerCertificate / answerHostKey. Nobody listening
    // counts as no.
    void certificateUnverified(const datelark::FtpCertificateInfo& certificate);
    void hostKeyUnknown(const datelark::FtpHostKeyInfo& key);
    // The host key differs from the known one; the connection is refused (done follows).
    void hostKeyChanged(const datelark::FtpHostKeyInfo& key);

protected:
    int nextOperationId() { return ++m_lastOperation; }

private:
    int m_lastOperation = 0;
    QHash<int, FtpResult> m_finished; // done results not yet collected by waitForDone
};

} // namespace datelark

Q_DECLARE_METATYPE(datelark::FtpEntry)
Q_DECLARE_METATYPE(datelark::FtpFileAttributes)
Q_DECLARE_METATYPE(datelark::FtpCertificateInfo)
Q_DECLARE_METATYPE(datelark::FtpHostKeyInfo)
