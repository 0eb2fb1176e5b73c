// The publishing commands: profiles list | add | remove, and upload.
#include "cli/cli.h"
#include "document/calendardocument.h"
#include "publish/clientfactory.h"
#include "publish/curlhttpclient.h"
#include "publish/hosttrust.h"
#include "publish/proxysettings.h"
#include "publish/serverprofiles.h"
#include "publish/uploadrules.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <iostream>
#include <string>

namespace datelark::cli {

namespace {

// A value that would reach the server inside a command.
void refuseProtocolBreak(const QString& what, const QString& value)
{
    // breaksProtocolLine decides which values are refused; the refusal is a UsageError, so the
    // command exits with code 2 and shows its usage line.
    if (breaksProtocolLine(value))
        throw UsageError(QStringLiteral("%1 holds a line break or NUL character, which the server would read as "
                                        "commands of its own")
                             .arg(what));
}

// One line from standard input, without its line end; passwords never go on the command line.
QString readPasswordLine()
{
    std::string line;
    // getline drops the newline itself, and the loop below drops a CR left by CR LF input; end of
    // input before any line is an error.
    if (!std::getline(std::cin, line))
        throw DatelarkError(QStringLiteral("No password on standard input."));
    QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
    while (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// Loads the profiles; a profile that cannot be read ends the list with a message, as the
// profiles window does.
void loadProfiles(ServerProfiles& profiles)
{
    // The error is printed and not rethrown, so the command goes on with whatever load left in the
    // list.
    try {
        profiles.load();
    } catch (const DatelarkError& e) {
        err(e.message());
    }
}

QString typeCaption(const ServerProfile& s)
{
    const FtpProtocolNames* names = protocolNames(s.protocol);
    // A protocol without names is shown by its number.
    return names ? names->caption : QString::number(int(s.protocol));
}

// A web address holds its own port: one is added only when the profile sets it.
QString hostAndPort(const ServerProfile& s)
{
    // A web profile with port 0 shows just its address, while an FTP profile on host H with port
    // 21 shows "H:21".
    return isWebProtocol(s.protocol) && s.port <= 0 ? s.host : s.host + u':' + QString::number(s.port);
}

// "ftp|sftp|..." for the usage line; with the notes for a message about a wrong name.
QString protocolCommandNames(bool withNotes)
{
    QStringList names;
    for (const FtpProtocolNames& n : ftpProtocolNames())
        names << (withNotes && !n.commandNote.isEmpty() ? n.commandName + QStringLiteral(" (") + n.commandNote + u')'
                                                        : n.commandName);
    if (!withNotes)
        return names.join(u'|');
    // With notes, the names read as a sentence: "A, B or C".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

int runProfilesList(const Args& a)
{
    // positional[0] is the word "list" itself, so a count of one means no further arguments.
    if (a.positional.size() != 1)
        throw UsageError(QStringLiteral("profiles list takes no arguments"));
    ServerProfiles profiles;
    loadProfiles(profiles);
    for (const ServerProfile& s : profiles.list) {
        // Seven tab-separated fields per profile; the password itself is never printed, only
        // whether a non-empty one is saved.
        out(QStringList{s.name, typeCaption(s), hostAndPort(s), s.anonymous ? QStringLiteral("anonymous") : s.userName,
                        s.remoteFolder, s.passiveMode ? QStringLiteral("passive") : QStringLiteral("active"),
                        s.savePassword && !s.password.isEmpty() ? QStringLiteral("password saved")
                                                                : QStringLiteral("no password saved")}
                .join(u'\t'));
    }
    return 0;
}

int runProfilesAdd(const Args& a)
{
    if (a.positional.size() != 2)
        throw UsageError(QStringLiteral("profiles add needs one NAME"));
    const QString name = a.positional.at(1);
    if (name.isEmpty())
        throw UsageError(QStringLiteral("the profile name is empty"));
    // Every argument check comes before the profiles are loaded, so a bad command leaves the
    // stored profiles untouched.
    if (!a.has(QStringLiteral("--host")) || a.value(QStringLiteral("--host")).trimmed().isEmpty())
        throw UsageError(QStringLiteral("profiles add needs --host"));
    if (a.has(QStringLiteral("--passive")) && a.has(QStringLiteral("--active")))
        throw UsageError(QStringLiteral("--passive and --active exclude each other"));
    // Values that end up in server commands are checked for line breaks and NUL; an absent option
    // checks as an empty string.
    for (const QString& option : {QStringLiteral("--host"), QStringLiteral("--user"), QStringLiteral("--remote-dir"),
                                  QStringLiteral("--region")})
        refuseProtocolBreak(option, a.value(option));
    int protocol = -1;
    if (a.has(QStringLiteral("--protocol"))) {
        const QString wanted = a.value(QStringLiteral("--protocol"));
        for (const FtpProtocolNames& names : ftpProtocolNames()) {
            // The loop does not stop at a match, so if two entries share a name the last one wins;
            // an old command name is accepted as well.
            if (wanted == names.commandName || (!names.oldCommandName.isEmpty() && wanted == names.oldCommandName))
                protocol = int(names.protocol);
        }
        if (protocol < 0)
            throw UsageError(QStringLiteral("--protocol takes ") + protocolCommandNames(true));
    }
    // Without --protocol the value stays -1 and becomes 0 here, so the profile gets
    // FtpProtocol(0).
    protocol = std::max(protocol, 0);
    const auto type = FtpProtocol(protocol);
    if (isWebProtocol(type)) {
        // The scheme is said here: the clients would take https for one left out.
        const QString host = a.value(QStringLiteral("--host"));
        if (!host.contains(QLatin1String("://")) || webAddress(host).isEmpty())
            throw UsageError(type == FtpProtocol::S3
                                 ? QStringLiteral("--host of an s3 profile takes http(s)://ENDPOINT")
                                 : QStringLiteral("--host of a webdav profile takes "
                                                  "http(s)://HOST[:PORT][/PATH]"));
    }
    // An S3 profile keeps its bucket in the remote folder, as --remote-dir /BUCKET/PREFIX, and an
    // empty bucket is refused.
    if (type == FtpProtocol::S3 && bucketAndPrefix(a.value(QStringLiteral("--remote-dir"))).bucket.isEmpty())
        throw UsageError(QStringLiteral("an s3 profile needs --remote-dir /BUCKET[/PREFIX]"));
    if (a.has(QStringLiteral("--region")) && type != FtpProtocol::S3)
        throw UsageError(QStringLiteral("--region applies to s3 profiles only"));
    // The protocol's default port applies unless --port gives a number from 1 to 65535.
    int port = defaultPort(type);
    if (a.has(QStringLiteral("--port"))) {
        bool ok = false;
        port = a.value(QStringLiteral("--port")).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            throw UsageError(QStringLiteral("--port takes a number from 1 to 65535"));
    }

    ServerProfiles profiles;
    loadProfiles(profiles);
    // An existing name ends the command with code 1 before anything is written.
    if (profiles.contains(name)) {
        err(QStringLiteral("A site with that name already exists, please choose another one."));
        return 1;
    }
    // A new profile as the wizard makes it, with what the options add.
    ServerProfile s;
    s.name = name;
    s.host = a.value(QStringLiteral("--host")).trimmed();
    s.userName = a.value(QStringLiteral("--user"));
    s.remoteFolder = a.value(QStringLiteral("--remote-dir"));
    s.port = port;
    // Every new profile gets a timeout of 120, and passive mode unless --active is given.
    s.timeout = 120;
    s.protocol = type;
    s.region = a.value(QStringLiteral("--region")).trimmed();
    s.passiveMode = !a.has(QStringLiteral("--active"));
    // A password is read and saved only with --password-stdin, and its line is checked like the
    // other server values.
    if (a.has(QStringLiteral("--password-stdin"))) {
        s.password = readPasswordLine();
        refuseProtocolBreak(QStringLiteral("The password on standard input"), s.password);
        s.savePassword = true;
    }
    profiles.list.append(s);
    profiles.save();
    // The save is confirmed by loading a fresh copy: when the new name is not found there,
    // saveErrorText is printed and the exit code is 1.
    ServerProfiles check;
    loadProfiles(check);
    if (!check.contains(name)) {
        err(profiles.saveErrorText());
        return 1;
    }
    return 0;
}

// The position of the profile that "profiles show" or "remove" names; -1, said, when none.
int namedProfile(const Args& a, const ServerProfiles& profiles)
{
    // positional[0] is "show" or "remove", which the usage message repeats.
    if (a.positional.size() != 2)
        throw UsageError(QStringLiteral("profiles %1 needs one NAME").arg(a.positional.at(0)));
    const int index = profiles.indexOf(a.positional.at(1));
    // The message is printed here, so callers need only return 1 on -1.
    if (index < 0)
        err(QStringLiteral("No site profile named \"%1\".").arg(a.positional.at(1)));
    return index;
}

int runProfilesShow(const Args& a)
{
    ServerProfiles profiles;
    loadProfiles(profiles);
    const int index = namedProfile(a, profiles);
    if (index < 0)
        return 1;
    const ServerProfile& s = profiles.list.at(index);
    const bool s3 = s.protocol == FtpProtocol::S3;
    // A password counts as saved only when saving is on and the stored text is not empty.
    const bool saved = s.savePassword && !s.password.isEmpty();
    QList<QPair<QString, QString>> lines{{QStringLiteral("Name"), s.name},
                                         {QStringLiteral("Type"), typeCaption(s)},
                                         {s3 ? QStringLiteral("Endpoint") : QStringLiteral("Host"), hostAndPort(s)}};
    if (s3) {
        const BucketAndPrefix b = bucketAndPrefix(s.remoteFolder);
        // An S3 profile is shown in S3 terms: the user name is the access key ID, and an empty
        // region is shown as us-east-1.
        lines << QPair{QStringLiteral("Region"), s.region.isEmpty() ? QStringLiteral("us-east-1") : s.region}
              << QPair{QStringLiteral("Bucket"), b.bucket} << QPair{QStringLiteral("Prefix"), b.prefix}
              << QPair{QStringLiteral("Access key ID"), s.userName}
              << QPair{QStringLiteral("Secret key"), saved ? QStringLiteral("saved") : QStringLiteral("not saved")};
    } else {
        lines << QPair{QStringLiteral("User"), s.anonymous ? QStringLiteral("anonymous") : s.userName}
              << QPair{QStringLiteral("Password"), saved ? QStringLiteral("saved") : QStringLiteral("not saved")}
              << QPair{QStringLiteral("Remote folder"), s.remoteFolder};
        // Active or passive mode is shown only for profiles that are not web ones.
        if (!isWebProtocol(s.protocol))
            lines << QPair{QStringLiteral("Mode"),
                           s.passiveMode ? QStringLiteral("passive") : QStringLiteral("active")};
    }
    lines << QPair{QStringLiteral("Local folder"), s.localFolder} << QPair{QStringLiteral("Comment"), s.comment};
    for (const auto& [caption, value] : lines)
        out(caption + QStringLiteral(": ") + value);
    return 0;
}

int runProfilesRemove(const Args& a)
{
    ServerProfiles profiles;
    loadProfiles(profiles);
    const int index = namedProfile(a, profiles);
    if (index < 0)
        return 1;
    // Nothing is printed on success, and the exit code is 0.
    profiles.remove(index);
    return 0;
}

int runProfiles(const QStringList& arguments)
{
    // One parse covers every subcommand, so the options of add are also accepted, and ignored, by
    // list, show and remove.
    const Args a =
        parseArgs(arguments,
                  {QStringLiteral("--host"), QStringLiteral("--user"), QStringLiteral("--port"),
                   QStringLiteral("--protocol"), QStringLiteral("--remote-dir"), QStringLiteral("--region")},
                  {QStringLiteral("--password-stdin"), QStringLiteral("--passive"), QStringLiteral("--active")});
    // value(0) gives an empty string when no subcommand is given, which falls through to the usage
    // error.
    const QString sub = a.positional.value(0);
    if (sub == QLatin1String("list"))
        return runProfilesList(a);
    if (sub == QLatin1String("add"))
        return runProfilesAdd(a);
    if (sub == QLatin1String("show"))
        return runProfilesShow(a);
    if (sub == QLatin1String("remove"))
        return runProfilesRemove(a);
    throw UsageError(QStringLiteral("profiles takes list, show, add or remove"));
}

QString certificateText(const FtpCertificateInfo& c)
{
    // Five lines: the failure with host, port and problem, then subject, issuer, validity as ISO
    // dates, and the SHA-256 fingerprint.
    return QStringList{
        QStringLiteral("The certificate of %1:%2 could not be verified: %3").arg(c.host).arg(c.port).arg(c.problem),
        QStringLiteral("  Subject:  ") + c.subject, QStringLiteral("  Issuer:   ") + c.issuer,
        QStringLiteral("  Valid:    %1 to %2").arg(c.notBefore.toString(Qt::ISODate), c.notAfter.toString(Qt::ISODate)),
        QStringLiteral("  SHA-256:  ") + c.sha256Fingerprint}
        .join(u'\n');
}

int runUpload(const QStringList& arguments)
{
    const Args a = parseArgs(
        arguments, {QStringLiteral("--profile"), QStringLiteral("--remote-dir"), QStringLiteral("--trust-fingerprint")},
        {QStringLiteral("--password-stdin"), QStringLiteral("--all"), QStringLiteral("--dry-run")});
    if (a.positional.size() != 1)
        throw UsageError(QStringLiteral("upload needs one calendar FILE"));
    if (!a.has(QStringLiteral("--profile")))
        throw UsageError(QStringLiteral("upload needs --profile NAME"));
    // An absent --trust-fingerprint gives an empty string, which trusts nothing below.
    const QString trust = a.value(QStringLiteral("--trust-fingerprint")).trimmed();
    refuseProtocolBreak(QStringLiteral("--remote-dir"), a.value(QStringLiteral("--remote-dir")));

    ServerProfiles profiles;
    loadProfiles(profiles);
    const int index = profiles.indexOf(a.value(QStringLiteral("--profile")));
    if (index < 0) {
        err(QStringLiteral("No site profile named \"%1\".").arg(a.value(QStringLiteral("--profile"))));
        return 1;
    }
    const ServerProfile& profile = profiles.list.at(index);
    // Plain FTP has no certificate or host key, so the option is refused for it rather than
    // ignored.
    if (!trust.isEmpty() && profile.protocol == FtpProtocol::Ftp)
        throw UsageError(QStringLiteral("--trust-fingerprint applies to FTPS and SFTP profiles only; \"%1\" uses plain "
                                        "FTP, which has no certificate or host key to trust")
                             .arg(profile.name));
    LoginChoice login = chooseLogin(profile);
    // An anonymous profile keeps the login chooseLogin gives it even with --password-stdin, and
    // standard input is then not read.
    if (a.has(QStringLiteral("--password-stdin")) && !profile.anonymous) {
        login.password = readPasswordLine();
        login.askPassword = false;
    }
    // When a password is still needed the command stops before any file is written, and the
    // message says whether a stored password exists but cannot be read, with the reason, or is
    // absent.
    if (login.askPassword) {
        const QString stored =
            profiles.store().readString(profileKey() + QStringList{profile.storeKey}, keys::profile::Password);
        const QString unreadable = profiles.vault().cipher().whyUnreadable(stored);
        if (!unreadable.isEmpty())
            err(QStringLiteral("The saved password of the profile \"%1\" cannot be read: %2. Give it with "
                               "--password-stdin, or save it again with \"profiles add\".")
                    .arg(profile.name, unreadable));
        else
            err(QStringLiteral("The profile \"%1\" has no saved password; give it with --password-stdin.")
                    .arg(profile.name));
        return 1;
    }
    const ProxySettings proxy = loadProxy();

    // The file set, written as Save writes it, into the calendar's own folder.
    auto document = openCalendar(a.positional.at(0));
    // saveFiles writes the calendar's file set into its own folder first, so the upload sends what
    // Save would have written; listRequiredFiles then names the files to send.
    document->saveFiles();
    const QStringList files = document->listRequiredFiles();
    const QString folder = document->documentFolder();
    if (!document->missingFilesMessage().isEmpty()) {
        err(document->missingFilesMessage());
        return 1;
    }

    const std::unique_ptr<FtpClient> clientOfType = makeClient(profile.protocol);
    FtpClient& client = *clientOfType;
    // Commands are echoed through maskedCommand and replies as received; a 530 reply adds the
    // login error message on standard error.
    QObject::connect(&client, &FtpClient::commandSent, [](const QString& c) { out(maskedCommand(c)); });
    QObject::connect(&client, &FtpClient::replyReceived, [](const QString&, int code, const QString& text) {
        out(text);
        if (code == 530)
            err(QString::fromLatin1(LoginErrorMessage));
    });
    QElapsedTimer progressClock;
    progressClock.start();
    // pos == total always prints, so the final line appears even within the same second; every
    // print restarts the one-second clock.
    QObject::connect(&client, &FtpClient::progressChanged, [&progressClock](qint64 pos, qint64 total) {
        // One line a second, and the last one.
        if (pos == total || progressClock.elapsed() >= 1000) {
            progressClock.restart();
            out(progressValues(pos, total).line);
        }
    });
    QObject::connect(&client, &FtpClient::certificateUnverified, [&](const FtpCertificateInfo& c) {
        // The given fingerprint is normalised before it is compared with the certificate's, while
        // a host key's fingerprint below is compared with the text as given.
        if (!trust.isEmpty() && normalizedFingerprint(trust) == c.sha256Fingerprint) {
            out(QStringLiteral("Trusting the certificate of %1 (SHA-256 %2).").arg(c.host, c.sha256Fingerprint));
            client.answerCertificate(true);
            return;
        }
        err(certificateText(c));
        err(QStringLiteral("To trust it, run again with --trust-fingerprint %1").arg(c.sha256Fingerprint));
        // Each prompt gets an answer: true only for a matching fingerprint, otherwise false, along
        // with the fingerprint to pass on a later run.
        client.answerCertificate(false);
    });
    QObject::connect(&client, &FtpClient::hostKeyUnknown, [&](const FtpHostKeyInfo& k) {
        if (!trust.isEmpty() && trust == k.sha256Fingerprint) {
            out(QStringLiteral("Accepting the host key of %1 (%2 %3).").arg(k.host, k.keyType, k.sha256Fingerprint));
            client.answerHostKey(true);
            return;
        }
        err(QStringLiteral("The host key of %1:%2 is not known: %3 %4")
                .arg(k.host)
                .arg(k.port)
                .arg(k.keyType, k.sha256Fingerprint));
        err(QStringLiteral("To accept it, run again with --trust-fingerprint %1").arg(k.sha256Fingerprint));
        client.answerHostKey(false);
    });

    FtpConnectionSettings settings = settingsForProfile(profile, login.user, login.password, proxy);
    // --remote-dir replaces the profile's folder for this run only; the profile itself is not
    // saved.
    const bool ownFolder = a.has(QStringLiteral("--remote-dir"));
    if (ownFolder)
        settings.initialFolder.clear(); // opened below, where a missing folder is an error
    out(connectingLogLine(profile.host));
    const FtpResult connected = client.waitForDone(client.connectToServer(settings));
    // Success needs both an ok result and the Connected state; a host-not-found error adds the
    // site-not-found hint.
    if (!connected.ok() || client.state() != FtpState::Connected) {
        err(QStringLiteral("Error Connecting: ") + connected.errorText);
        if (connected.errorText == QLatin1String(HostNotFoundText))
            err(QString::fromLatin1(SiteNotFoundMessage));
        return 1;
    }
    out(QStringLiteral("Connected."));
    out(QStringLiteral("Remote Path: ") + client.remotePath());
    if (!connected.errorText.isEmpty()) {
        // The profile's folder is missing: the files would land somewhere else.
        err(connected.errorText + QStringLiteral(" Nothing was uploaded."));
        // Each return after a successful connect disconnects first.
        client.waitForDone(client.disconnectFromServer());
        return 1;
    }
    if (ownFolder) {
        const QString dir = a.value(QStringLiteral("--remote-dir"));
        // The listing result decides whether the folder can be used; remotePath() is read again
        // afterwards and is what the upload below targets.
        const FtpResult listed = client.waitForDone(client.listFolder(dir));
        if (!listed.ok()) {
            err(QStringLiteral("The remote folder \"%1\" could not be opened: %2").arg(dir, listed.errorText));
            client.waitForDone(client.disconnectFromServer());
            return 1;
        }
        out(QStringLiteral("Remote Path: ") + client.remotePath());
    }
    UploadOptions options;
    // --all sends every file, not only those the server lacks; --dry-run lists what would be sent
    // without sending it.
    options.sendAll = a.has(QStringLiteral("--all"));
    options.dryRun = a.has(QStringLiteral("--dry-run"));
    const UploadReport report = uploadRequiredFiles(
        client, files, folder, client.remotePath(),
        [](const UploadLogLine& line) {
            // Failed lines go to standard error and all others to standard output.
            if (line.kind == UploadLogLine::Failed)
                err(line.text);
            else
                out(line.text);
        },
        {}, options);
    // The disconnect completes before the summary of sent and unchanged files and the status line
    // are printed.
    client.waitForDone(client.disconnectFromServer());
    if (options.dryRun)
        out(QStringLiteral("Dry run: %1 to send, %2 unchanged; nothing was sent.")
                .arg(report.sent)
                .arg(report.unchanged));
    else
        out(report.summary());
    out(report.status());
    // Any failed file makes the exit code 1.
    return report.failed == 0 ? 0 : 1;
}

} // namespace

QList<Command> publishCommands()
{
    // The profiles usage line lists the protocol command names joined by "|", without notes.
    return {
        {QStringLiteral("profiles"),
         QStringLiteral("profiles list | show NAME | add NAME --host H [--user U] [--password-stdin] [--port N] "
                        "[--protocol %1] [--remote-dir D] [--region R] [--passive|--active] | remove NAME")
             .arg(protocolCommandNames(false)),
         QStringLiteral("list, add and remove the server profiles (\"My Sites\")"), runProfiles},
        {QStringLiteral("upload"),
         QStringLiteral("upload FILE --profile NAME [--remote-dir DIR] [--trust-fingerprint SHA256] [--password-stdin] "
                        "[--all] [--dry-run]"),
         QStringLiteral("save FILE's file set and upload what the server does not hold yet (--all: every file; "
                        "--dry-run: list what would be sent)"),
         runUpload},
    };
}

} // namespace datelark::cli
