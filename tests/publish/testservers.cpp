/*
 * Starts and stops real server programs and the test material they need for the publishing tests.
 * The file-local run() runs a tool once, waits for it and reports its merged output. ServerProcess
 * keeps a long-running server in its own session, waits until its port accepts connections, and
 * kills the server's whole process tree, found through /proc. Each server class picks a port,
 * writes its config into a work folder and hands the program to a ServerProcess. Certificates,
 * system users and host keys must exist on disk before a server that reads them is started.
 */
#include "testservers.h"

#include "document/calendardocument.h"
#include "util/errors.h"
#include "util/paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace datelark::test {

namespace {

// The folder holding ftpserver.py and connectproxy.py comes from a compile-time macro.
const QString ServersFolder = QStringLiteral(DATELARK_TEST_SERVERS);

// Runs program to completion; error may be null when the caller ignores failure. A failure to
// start within 10 s, a crash or a non-zero exit code all return false.
bool run(const QString& program, const QStringList& args, QString* error, const QByteArray& input = QByteArray())
{
    QProcess p;
    // Merges stderr into stdout so the failure message carries everything the program printed.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("%1 could not be started").arg(program);
        return false;
    }
    if (!input.isEmpty())
        p.write(input);
    // Closed even without input, so a program that reads stdin, such as chpasswd, sees end of
    // input instead of waiting.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error =
                QStringLiteral("%1 %2 failed: %3").arg(program, args.join(u' '), QString::fromLocal8Bit(p.readAll()));
        return false;
    }
    return true;
}

// Every process whose parent chain leads to pid, pid included.
QList<pid_t> processTree(pid_t root)
{
    // Maps each parent pid to the pids whose parent it is, built from every numeric /proc entry.
    QHash<pid_t, QList<pid_t>> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const pid_t pid = entry.toInt(&ok);
        // Non-numeric entries are skipped, and so is a process that exits before its stat file is
        // opened.
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name in parentheses may contain spaces or ')', so parsing starts after the
        // last ')': for "123 (a b) S 1 ..." the rest is "S 1 ...", field 1 is "1", and 123 is
        // added under parent 1.
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1)
            children[pid_t(fields.at(1).toInt())] << pid;
    }
    QList<pid_t> tree{root};
    // The list grows while it is walked, so the index loop reaches children, then grandchildren,
    // breadth first; an unknown root comes back alone.
    for (qsizetype i = 0; i < tree.size(); ++i)
        tree += children.value(tree.at(i));
    return tree;
}

QString randomText(int length)
{
    static const char chars[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString s;
    for (int i = 0; i < length; ++i)
        s += QLatin1Char(chars[QRandomGenerator::global()->bounded(int(sizeof chars) - 1)]);
    return s;
}

bool writeText(const QString& path, const QString& text)
{
    return writeFile(path, text.toUtf8());
}

} // namespace

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // A failed mkpath is not checked here; it surfaces as a failed open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // True only if the file opens, every byte is written and the flush succeeds; the file is
    // closed when f leaves scope.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

QString missingProgram(const QString& path, const QString& package)
{
    if (QFileInfo(path).isExecutable())
        return QString();
    return QStringLiteral("%1 is missing: install the Debian package %2 (scripts/install-deps.sh --tests does)")
        .arg(path, package);
}

int freePort()
{
    QTcpServer server;
    // Port 0 lets the system choose an unused port; the listener closes on return, leaving that
    // number free for the server started next.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

bool waitForPort(int port, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Each try waits up to 500 ms for a connection, then sleeps 50 ms; a try begun just before the
    // deadline can run up to 500 ms past it.
    while (clock.elapsed() < timeoutMs) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (s.waitForConnected(500)) {
            // Drops the probe connection at once; only the fact that it was accepted matters.
            s.abort();
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

bool writePatternFile(const QString& path, qint64 size, int seed)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // One 64 KiB block is computed and written repeatedly, so byte k depends only on k mod 65536
    // and seed. With seed 0, byte 1 is 31 and byte 251 is (7781 + 1) & 0xFF = 102; seed 3 adds 21
    // to every byte before masking.
    QByteArray block(65536, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 31 + seed * 7 + i / 251) & 0xFF);
    qint64 left = size;
    while (left > 0) {
        // The last chunk is shorter: size 100000 writes 65536 then 34464 bytes. A size of 0 or
        // less leaves an empty file.
        const qint64 n = std::min<qint64>(left, block.size());
        if (f.write(block.constData(), n) != n)
            return false;
        left -= n;
    }
    return true;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // An unreadable file gives the text <missing> instead of no bytes, so it never compares equal
    // to an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool TestCertificates::make(const QString& folder, QString* error)
{
    if (const QString m = missingProgram(QStringLiteral("/usr/bin/openssl"), QStringLiteral("openssl")); !m.isEmpty()) {
        *error = m;
        return false;
    }
    const QString ossl = QStringLiteral("/usr/bin/openssl");
    QDir().mkpath(folder);
    const auto p = [&](const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); };
    // Each req given these options makes a new P-256 EC key and writes it without a passphrase
    // (-nodes).
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    selfSignedCert = p("self.pem");
    selfSignedKey = p("self.key");
    caCert = p("ca.pem");
    issuedCert = p("issued.pem");
    issuedKey = p("issued.key");
    otherNameCert = p("other.pem");
    otherNameKey = p("other.key");
    if (!run(ossl,
             QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                 QStringList{QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                             QStringLiteral("/CN=localhost/O=Datelark Test"), QStringLiteral("-addext"),
                             QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"),
                             selfSignedKey, QStringLiteral("-out"), selfSignedCert},
             error))
        return false;
    // The authority's key stays in ca.key inside folder and is used only for signing below.
    if (!run(ossl,
             QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                 QStringList{QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                             QStringLiteral("/CN=Datelark Test CA"), QStringLiteral("-keyout"), p("ca.key"),
                             QStringLiteral("-out"), caCert},
             error))
        return false;
    // Writes the subjectAltName extension file, makes a key and signing request, then signs it
    // with the authority; && runs the signing only after the request succeeds. The .csr and .ext
    // files stay beside the certificate, and -CAcreateserial makes a serial file when there is
    // none.
    const auto issue = [&](const QString& cn, const QString& san, const QString& key, const QString& cert) {
        const QString csr = cert + QStringLiteral(".csr");
        const QString ext = cert + QStringLiteral(".ext");
        writeText(ext, QStringLiteral("subjectAltName=") + san + u'\n');
        return run(ossl,
                   QStringList{QStringLiteral("req")} + ec +
                       QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=") + cn, QStringLiteral("-keyout"), key,
                                   QStringLiteral("-out"), csr},
                   error) &&
               run(ossl,
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr, QStringLiteral("-CA"),
                    caCert, QStringLiteral("-CAkey"), p("ca.key"), QStringLiteral("-CAcreateserial"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), ext,
                    QStringLiteral("-out"), cert},
                   error);
    };
    if (!issue(QStringLiteral("localhost"), QStringLiteral("DNS:localhost,IP:127.0.0.1"), issuedKey, issuedCert) ||
        !issue(QStringLiteral("other.invalid"), QStringLiteral("DNS:other.invalid"), otherNameKey, otherNameCert))
        return false;
    selfSignedBoth = p("self-both.pem");
    issuedBoth = p("issued-both.pem");
    // Certificate followed by key in one PEM file, the form passed as certBoth to PyFtpServer. The
    // Latin-1 to UTF-8 round trip leaves ASCII PEM bytes unchanged.
    writeText(selfSignedBoth, QString::fromLatin1(fileBytes(selfSignedCert) + fileBytes(selfSignedKey)));
    writeText(issuedBoth, QString::fromLatin1(fileBytes(issuedCert) + fileBytes(issuedKey)));
    return true;
}

bool ServerProcess::start(const QString& program, const QStringList& args, int port, QString* error)
{
    // Any earlier server of this object is killed first, so calling start again replaces it.
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // A session of its own: the server's own children die with it.
    m_process->setChildProcessModifier([] { ::setsid(); });
    m_process->start(program, args);
    if (!m_process->waitForStarted(10000)) {
        *error = QStringLiteral("%1 could not be started: %2").arg(program, m_process->errorString());
        return false;
    }
    // The port answering is not enough: the child must still be running, since a process that has
    // exited cannot be the one listening. waitForPort's default 15 s timeout applies.
    if (!waitForPort(port) || m_process->state() != QProcess::Running) {
        *error = QStringLiteral("%1 did not start listening on port %2: %3")
                     .arg(program)
                     .arg(port)
                     .arg(QString::fromLocal8Bit(m_process->readAll()));
        // Kills whatever the failed start left behind, after its output was read into error.
        stop();
        return false;
    }
    return true;
}

void ServerProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // The whole tree is listed before any kill, root first, so children orphaned by their
        // parent's death are still in the list.
        for (pid_t pid : processTree(pid_t(m_process->processId())))
            ::kill(pid, SIGKILL);
        // Lets QProcess see the exit before it is destroyed.
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

bool ServerProcess::running() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString ServerProcess::output() const
{
    // readAll consumes what it returns, so each call gives only the output since the previous
    // call.
    return m_process ? QString::fromLocal8Bit(m_process->readAll()) : QString();
}

bool SystemUser::create(const QString& name, const QString& home, QString* error)
{
    if (::geteuid() != 0) {
        *error = QStringLiteral("making the test user %1 needs root").arg(name);
        return false;
    }
    // Removes this object's earlier user, then any account of the same name; userdel's failure is
    // ignored because the name usually does not exist.
    remove();
    run(QStringLiteral("/usr/sbin/userdel"), {name}, nullptr); // a leftover of a killed run
    // The home folder is not made by useradd; the account gets /bin/sh and the existing group
    // nogroup instead of a group of its own.
    if (!run(QStringLiteral("/usr/sbin/useradd"),
             {QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"), home, QStringLiteral("--shell"),
              QStringLiteral("/bin/sh"), QStringLiteral("--no-user-group"), QStringLiteral("--gid"),
              QStringLiteral("nogroup"), name},
             error))
        return false;
    // Set before the password step, so if chpasswd fails remove() still deletes the account.
    m_name = name;
    m_password = randomText(20);
    // chpasswd reads name:password lines from stdin.
    if (!run(QStringLiteral("/usr/sbin/chpasswd"), {}, error, (name + u':' + m_password + u'\n').toUtf8()))
        return false;
    QDir().mkpath(home);
    // Makes the user the owner of home and opens the folders above it.
    openFolderTo(home, name);
    return true;
}

void SystemUser::remove()
{
    // Clearing the name makes a second call a no-op, such as the destructor after an explicit
    // remove().
    if (m_name.isEmpty())
        return;
    run(QStringLiteral("/usr/sbin/userdel"), {m_name}, nullptr);
    m_name.clear();
}

void openFolderTo(const QString& folder, const QString& user)
{
    // The temporary folders above it are root's and closed (0700): open them for reading.
    QDir dir(folder);
    // Only the parents are changed, not folder itself: for /tmp/a/b this adds other-read and
    // other-search to /tmp/a and then /tmp, and stops there. Outside the temp folder the walk goes
    // up to /.
    while (dir.absolutePath() != QDir::tempPath() && dir.cdUp())
        QFile::setPermissions(dir.absolutePath(),
                              QFile::permissions(dir.absolutePath()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
    // Recursive ownership change of folder; its exit code is ignored.
    QProcess::execute(QStringLiteral("/bin/chown"), {QStringLiteral("-R"), user, folder});
}

bool PyFtpServer::start(Mode mode, const QString& root, const QString& user, const QString& password,
                        const QString& certBoth, QString* error, int throttle, int port, const QString& failUploadsWith)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (QString m = missingProgram(python, QStringLiteral("python3")); !m.isEmpty()) {
        *error = m;
        return false;
    }
    // A non-zero exit of the import check means at least one of the two Python modules is missing.
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib, OpenSSL")}) != 0) {
        *error = QStringLiteral("pyftpdlib or PyOpenSSL is missing: install the Debian packages python3-pyftpdlib and "
                                "python3-openssl (scripts/install-deps.sh --tests does)");
        return false;
    }
    // A caller-given port lets a test restart the server on the same port.
    m_port = port > 0 ? port : freePort();
    QStringList args{ServersFolder + QStringLiteral("/ftpserver.py"),
                     QStringLiteral("--port"),
                     QString::number(m_port),
                     QStringLiteral("--root"),
                     root,
                     QStringLiteral("--user"),
                     user,
                     QStringLiteral("--password"),
                     password,
                     QStringLiteral("--mode"),
                     mode == Explicit ? QStringLiteral("explicit") : QStringLiteral("plain")};
    // Only Explicit mode passes a certificate; Plain ignores certBoth.
    if (mode == Explicit)
        args << QStringLiteral("--cert") << certBoth;
    if (throttle > 0)
        args << QStringLiteral("--throttle") << QString::number(throttle);
    if (!failUploadsWith.isEmpty())
        args << QStringLiteral("--fail-uploads") << failUploadsWith;
    // Read only here, so refuseRenamesOfUploads and offerNoMlst must be called before start.
    if (!m_refuseRenames.isEmpty())
        args << QStringLiteral("--refuse-renames") << m_refuseRenames;
    if (m_noMlst)
        args << QStringLiteral("--no-mlst");
    return m_process.start(python, args, m_port, error);
}

bool Vsftpd::start(Mode mode, const QString& work, const QString& cert, const QString& key, const QString& user,
                   QString* error)
{
    const QString program = QStringLiteral("/usr/sbin/vsftpd");
    if (QString m = missingProgram(program, QStringLiteral("vsftpd")); !m.isEmpty()) {
        *error = m;
        return false;
    }
    m_port = freePort();
    // An empty, read-and-search-only folder for vsftpd's secure_chroot_dir.
    const QString empty = QDir(work).filePath(QStringLiteral("vsftpd-empty"));
    QDir().mkpath(empty);
    QFile::setPermissions(empty, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    // Loopback IPv4 only, in the foreground so the child is vsftpd itself; only local accounts,
    // and with userlist_deny=NO the user list is an allow list holding just user. TLS is required
    // for both logins and data.
    QStringList conf{
        QStringLiteral("listen=YES"),
        QStringLiteral("listen_ipv6=NO"),
        QStringLiteral("listen_address=127.0.0.1"),
        QStringLiteral("listen_port=%1").arg(m_port),
        QStringLiteral("background=NO"),
        QStringLiteral("anonymous_enable=NO"),
        QStringLiteral("local_enable=YES"),
        QStringLiteral("write_enable=YES"),
        QStringLiteral("local_umask=022"),
        QStringLiteral("pam_service_name=vsftpd"),
        QStringLiteral("userlist_enable=YES"),
        QStringLiteral("userlist_deny=NO"),
        QStringLiteral("userlist_file=%1").arg(QDir(work).filePath(QStringLiteral("vsftpd.users"))),
        QStringLiteral("seccomp_sandbox=NO"),
        QStringLiteral("isolate=NO"),
        QStringLiteral("isolate_network=NO"),
        QStringLiteral("secure_chroot_dir=%1").arg(empty),
        QStringLiteral("connect_from_port_20=NO"),
        QStringLiteral("xferlog_enable=NO"),
        QStringLiteral("vsftpd_log_file=%1").arg(QDir(work).filePath(QStringLiteral("vsftpd.log"))),
        QStringLiteral("ssl_enable=YES"),
        QStringLiteral("rsa_cert_file=%1").arg(cert),
        QStringLiteral("rsa_private_key_file=%1").arg(key),
        QStringLiteral("allow_anon_ssl=NO"),
        QStringLiteral("force_local_logins_ssl=YES"),
        QStringLiteral("force_local_data_ssl=YES"),
        QStringLiteral("require_ssl_reuse=YES"),
        QStringLiteral("ssl_ciphers=HIGH"),
        QStringLiteral("idle_session_timeout=120"),
    };
    if (mode == Implicit)
        conf << QStringLiteral("implicit_ssl=YES");
    writeText(QDir(work).filePath(QStringLiteral("vsftpd.users")), user + u'\n');
    // Each mode has its own config file, so both can live in one work folder; the user list and
    // log file are shared.
    const QString confFile = QDir(work).filePath(mode == Implicit ? QStringLiteral("vsftpd-implicit.conf")
                                                                  : QStringLiteral("vsftpd-explicit.conf"));
    writeText(confFile, conf.join(u'\n') + u'\n');
    return m_process.start(program, {confFile}, m_port, error);
}

bool ConnectProxy::start(const QString& logFile, const QString& auth, QString* error)
{
    m_port = freePort();
    QStringList args{ServersFolder + QStringLiteral("/connectproxy.py"), QStringLiteral("--port"),
                     QString::number(m_port), QStringLiteral("--log"), logFile};
    // An empty auth starts the proxy without the --auth option.
    if (!auth.isEmpty())
        args << QStringLiteral("--auth") << auth;
    return m_process.start(QStringLiteral("/usr/bin/python3"), args, m_port, error);
}

SavedCalendar makeSavedCalendar(const QString& folder, qint64 bigFileSize, QString* error)
{
    SavedCalendar saved;
    QDir().mkpath(folder);
    const QString image = QDir(folder).filePath(QStringLiteral("source/backdrop.jpg"));
    // The image lies in source/, outside the site folder; a failed write is not checked here.
    writePatternFile(image, bigFileSize, 3);
    try {
        CalendarDocument document(AppFolders::forApplicationFolder(QStringLiteral(DATELARK_APP_DIR)));
        document.setDocumentFolder(withTrailingSlash(QDir(folder).filePath(QStringLiteral("site"))));
        document.setDocumentName(QStringLiteral("club events.xml"));
        QDir().mkpath(document.documentFolder());
        document.setBackgroundImage(image);
        // folder and requiredFiles are set only after saving, so if a DatelarkError is thrown the
        // result stays empty and error holds its message.
        document.saveFiles();
        saved.folder = document.documentFolder();
        saved.requiredFiles = document.listRequiredFiles();
    } catch (const DatelarkError& e) {
        *error = e.message();
    }
    return saved;
}

bool Sshd::start(const QString& work, const QString& user, QString* error, const QString& hostKey, int port)
{
    const QString program = QStringLiteral("/usr/sbin/sshd");
    if (QString m = missingProgram(program, QStringLiteral("openssh-server")); !m.isEmpty()) {
        *error = m;
        return false;
    }
    if (QString m = missingProgram(QStringLiteral("/usr/bin/ssh-keygen"), QStringLiteral("openssh-client"));
        !m.isEmpty()) {
        *error = m;
        return false;
    }
    // The privilege separation folder that a running ssh service would have made.
    QDir().mkpath(QStringLiteral("/run/sshd"));
    m_port = port > 0 ? port : freePort();
    m_hostKey = hostKey;
    // Without a given key, a new ed25519 key with an empty passphrase is made under a fresh random
    // name, so an earlier key in work is never overwritten.
    if (m_hostKey.isEmpty()) {
        m_hostKey = QDir(work).filePath(QStringLiteral("host_key_%1").arg(randomText(6)));
        if (!run(QStringLiteral("/usr/bin/ssh-keygen"),
                 {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
                  QString(), QStringLiteral("-f"), m_hostKey},
                 error))
            return false;
    }
    // Password logins for user only, without PAM and never for root; every session is forced into
    // internal-sftp. StrictModes no skips sshd's checks of file ownership and permissions.
    const QStringList conf{
        QStringLiteral("Port %1").arg(m_port),
        QStringLiteral("ListenAddress 127.0.0.1"),
        QStringLiteral("HostKey %1").arg(m_hostKey),
        QStringLiteral("PidFile %1").arg(QDir(work).filePath(QStringLiteral("sshd.pid"))),
        QStringLiteral("UsePAM no"),
        QStringLiteral("PasswordAuthentication yes"),
        QStringLiteral("KbdInteractiveAuthentication no"),
        QStringLiteral("PubkeyAuthentication no"),
        QStringLiteral("AuthorizedKeysFile none"),
        QStringLiteral("PermitRootLogin no"),
        QStringLiteral("AllowUsers %1").arg(user),
        QStringLiteral("StrictModes no"),
        QStringLiteral("Subsystem sftp internal-sftp"),
        QStringLiteral("ForceCommand internal-sftp"),
        QStringLiteral("LogLevel ERROR"),
    };
    const QString confFile = QDir(work).filePath(QStringLiteral("sshd_config"));
    writeText(confFile, conf.join(u'\n') + u'\n');
    // -D keeps sshd in the foreground as the child itself; -e sends its log to stderr, which
    // output() returns.
    return m_process.start(program, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), confFile},
                           m_port, error);
}

QString Sshd::fingerprint() const
{
    QProcess p;
    // Reads the .pub file beside the key, so a caller-given hostKey needs one too.
    p.start(QStringLiteral("/usr/bin/ssh-keygen"),
            {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"), QStringLiteral("-f"),
             m_hostKey + QStringLiteral(".pub")});
    p.waitForFinished(10000);
    // The output is bits, fingerprint, comment and type separated by spaces, so part 1 is the
    // fingerprint; when ssh-keygen fails the output is empty, split gives one empty part, and an
    // empty string is returned.
    const QStringList parts = QString::fromLatin1(p.readAll()).split(u' ');
    return parts.size() > 1 ? parts.at(1) : QString();
}

} // namespace datelark::test
