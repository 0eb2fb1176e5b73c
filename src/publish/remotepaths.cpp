/*
 * Turns user and server paths into resolved remote paths, libcurl URLs, and the FTP or SFTP quote
 * commands that put an upload in place. resolveRemotePath is the base that parentRemotePath and
 * uploadNames build on. uploadNames derives the temporary and kept names that renameCommands,
 * restoreCommands and removeCommand later turn into commands, so those functions expect a filled
 * UploadNames. SFTP commands quote whole paths, while FTP commands are raw UTF-8 text.
 */
#include "publish/remotepaths.h"

#include "publish/uploadrules.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace datelark {

namespace {

// Each segment is percent-encoded on its own and the segments are joined with a literal "/", so a
// space becomes "%20" while the separators stay; segments from split hold no "/".
QByteArray encodeSegments(const QStringList& segs)
{
    QByteArrayList parts;
    for (const QString& s : segs)
        parts << QUrl::toPercentEncoding(s);
    return parts.join('/');
}

QByteArray sftpQuoted(const QString& path)
{
    QString p = path;
    p.replace(u'\\', QLatin1String("\\\\"));
    p.replace(u'"', QLatin1String("\\\""));
    return '"' + p.toUtf8() + '"';
}

} // namespace

bool isValidHostName(const QString& host)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9._-]+$"));
    static const QRegularExpression ipv6(QStringLiteral("^[0-9A-Fa-f:.]+$"));
    // 253 is the length limit of a DNS name.
    if (host.isEmpty() || host.size() > 253)
        return false;
    // The IPv6 pattern alone would accept plain digits and dots, so it is only tried when a colon
    // is present: "::1" passes, and "my host" fails on the space.
    return name.match(host).hasMatch() || (host.contains(u':') && ipv6.match(host).hasMatch());
}

bool isValidRemoteName(const QString& text)
{
    for (QChar c : text) {
        // Everything below 0x20 (CR, LF, NUL and the rest) is refused, and so is DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString resolveRemotePath(const QString& base, const QString& path)
{
    // The result is absolute when the path is, or when the path is relative and the base is
    // absolute.
    const bool absolute = path.startsWith(u'/') || (base.startsWith(u'/') && !path.startsWith(u'/'));
    QStringList segs;
    if (!path.startsWith(u'/'))
        segs = base.split(u'/', Qt::SkipEmptyParts);
    for (const QString& s : path.split(u'/', Qt::SkipEmptyParts)) {
        if (s == QLatin1String("."))
            continue;
        if (s == QLatin1String("..")) {
            // ".." at the root is dropped, so base "/" with ".." stays "/", and base "/x" with
            // "a/../b" gives "/x/b".
            if (!segs.isEmpty())
                segs.removeLast();
            continue;
        }
        segs << s;
    }
    const QString joined = segs.join(u'/');
    // An empty join yields "/" for an absolute path and "" for a relative one.
    return absolute ? u'/' + joined : joined;
}

QString parentRemotePath(const QString& path)
{
    // "/a/b" gives "/a", "/a" gives "/", and "a" gives "".
    return resolveRemotePath(path, QStringLiteral(".."));
}

QString lastRemoteSegment(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // Expects a resolved path with no trailing "/": "/a/b" gives "b", and "b" gives itself.
    return slash < 0 ? path : path.mid(slash + 1);
}

QByteArray serverUrl(FtpProtocol protocol, const QString& host, int port)
{
    // FTP with explicit TLS keeps "ftp"; only implicit TLS uses "ftps".
    QByteArray scheme = "ftp";
    if (protocol == FtpProtocol::Sftp)
        scheme = "sftp";
    else if (protocol == FtpProtocol::FtpSslImplicit)
        scheme = "ftps";
    QByteArray name = host.toUtf8();
    if (name.contains(':'))
        name = '[' + name + ']';
    return scheme + "://" + name + ':' + QByteArray::number(port);
}

QByteArray remoteUrl(const QByteArray& server, FtpProtocol protocol, const QString& path, bool folder)
{
    const bool absolute = path.startsWith(u'/');
    QStringList segs = path.split(u'/', Qt::SkipEmptyParts);
    QString name;
    // A file's last segment is encoded separately and appended without a trailing "/"; for a
    // folder, every segment stays in dir.
    if (!folder && !segs.isEmpty())
        name = segs.takeLast();
    const QByteArray dir = encodeSegments(segs);
    QByteArray url = server;
    if (protocol == FtpProtocol::Sftp) {
        // "/~/" makes a relative SFTP path start at the login's home folder.
        url += absolute ? "/" : "/~/";
        if (!dir.isEmpty())
            url += dir + '/';
    } else if (absolute) {
        // "%2F" makes the path absolute; without it FTP paths start at the login folder.
        url += "/%2F";
        // For FTP, the file "/www/a b.html" gives SERVER/%2Fwww/a%20b.html, and the root folder
        // gives SERVER/%2F/.
        url += dir.isEmpty() ? QByteArray("/") : dir + '/';
    } else {
        url += '/';
        if (!dir.isEmpty())
            url += dir + '/';
    }
    if (!folder)
        url += QUrl::toPercentEncoding(name);
    return url;
}

UploadNames uploadNames(const QString& currentFolder, const QString& remote)
{
    UploadNames n;
    // currentFolder "/www" and remote "cal.html" give target "/www/cal.html", folder "/www", and
    // temporary and old paths in that folder.
    n.target = resolveRemotePath(currentFolder, remote);
    n.name = lastRemoteSegment(n.target);
    n.folder = parentRemotePath(n.target);
    n.tempName = u'.' + n.name + QStringLiteral(".part");
    // A relative single-segment target has an empty folder, so the temporary and old names stand
    // alone.
    n.tempPath = n.folder.isEmpty() ? n.tempName : joinRemotePath(n.folder, n.tempName);
    n.oldName = u'.' + n.name + QStringLiteral(".old");
    n.oldPath = n.folder.isEmpty() ? n.oldName : joinRemotePath(n.folder, n.oldName);
    return n;
}

QByteArrayList renameCommands(FtpProtocol protocol, const UploadNames& names, bool moveAside)
{
    // The order is: drop a leftover old copy, move the live file aside, put the upload in place
    // (the one command without "*", which must succeed), then drop the old copy.
    if (protocol == FtpProtocol::Sftp)
        return {"*rm " + sftpQuoted(names.oldPath),
                "*rename " + sftpQuoted(names.target) + ' ' + sftpQuoted(names.oldPath),
                "rename " + sftpQuoted(names.tempPath) + ' ' + sftpQuoted(names.target),
                "*rm " + sftpQuoted(names.oldPath)};
    // After the transfer FTP renames within the folder it changed into. The commands run
    // before a transfer come before that change, on a connection libcurl may have opened
    // afresh after a refusal: they name whole paths.
    if (!moveAside)
        return {"RNFR " + names.tempName.toUtf8(), "RNTO " + names.name.toUtf8()};
    const QByteArray temp = names.tempPath.toUtf8(), target = names.target.toUtf8(), old = names.oldPath.toUtf8();
    return {"*DELE " + old, "*RNFR " + target, "*RNTO " + old, "RNFR " + temp, "RNTO " + target, "*DELE " + old};
}

QByteArrayList restoreCommands(FtpProtocol protocol, const UploadNames& names)
{
    if (protocol == FtpProtocol::Sftp)
        return {"*rename " + sftpQuoted(names.oldPath) + ' ' + sftpQuoted(names.target)};
    // Both commands may fail, so a missing old copy fails nothing.
    return {"*RNFR " + names.oldPath.toUtf8(), "*RNTO " + names.target.toUtf8()};
}

QByteArray removeCommand(FtpProtocol protocol, const UploadNames& names)
{
    if (protocol == FtpProtocol::Sftp)
        return "rm " + sftpQuoted(names.target);
    // FTP gets the bare name because the command runs inside names.folder; SFTP gets the whole
    // path.
    return "DELE " + names.name.toUtf8();
}

QByteArrayList renamePathCommands(FtpProtocol protocol, const QString& from, const QString& to)
{
    if (protocol == FtpProtocol::Sftp)
        return {"rename " + sftpQuoted(from) + ' ' + sftpQuoted(to)};
    return {"RNFR " + from.toUtf8(), "RNTO " + to.toUtf8()};
}

QByteArray removePathCommand(FtpProtocol protocol, const QString& path)
{
    if (protocol == FtpProtocol::Sftp)
        return "rm " + sftpQuoted(path);
    return "DELE " + path.toUtf8();
}

} // namespace datelark
