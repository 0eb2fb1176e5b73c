#pragma once

// Paths, names and addresses on the server, as the FTP client builds them: pure functions of
// their arguments, nothing here talks to a server.

#include "publish/ftpclient.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace datelark {

// Letters, digits, ".", "-", "_", or an IPv6 literal; at most 253 characters.
bool isValidHostName(const QString& host);
// No control characters: they would end a protocol command early.
bool isValidRemoteName(const QString& text);

// "/a/b/../c" against "/x" and the like; the result has no "." or ".." and no trailing "/"
// (except the root). Relative bases (servers that give no absolute login folder) stay
// relative.
QString resolveRemotePath(const QString& base, const QString& path);
QString parentRemotePath(const QString& path);
QString lastRemoteSegment(const QString& path);

// "scheme://host:port" of a connection; IPv6 hosts in brackets.
QByteArray serverUrl(FtpProtocol protocol, const QString& host, int port);
// URL of a folder (trailing "/") or of a file, from a resolved path, below serverUrl.
QByteArray remoteUrl(const QByteArray& server, FtpProtocol protocol, const QString& path, bool folder);

// An upload goes to a hidden temporary name in the target folder and is renamed when complete.
struct UploadNames {
    QString target;   // resolved path of the file
    QString name;     // its last segment
    QString folder;   // its folder
    QString tempName; // ".name.part"
    QString tempPath; // tempName in folder
    QString oldName;  // ".name.old": the old file while the new one is put in place
    QString oldPath;  // oldName in folder
};
UploadNames uploadNames(const QString& currentFolder, const QString& remote);

// The commands that rename the finished upload onto its name, run after the transfer. SFTP
// always, and FTP when asked (servers that refuse to rename onto an existing file), first move
// the old file aside to oldName and remove it once the new one stands, so that a refused
// rename loses nothing: restoreCommands puts it back. A "*" prefix lets the command fail
// without failing the rest.
QByteArrayList renameCommands(FtpProtocol protocol, const UploadNames& names, bool moveAside);
QByteArrayList restoreCommands(FtpProtocol protocol, const UploadNames& names);
// The command that removes names.target, run in names.folder.
QByteArray removeCommand(FtpProtocol protocol, const UploadNames& names);
// The commands that rename a file, and the one that removes it, naming whole paths (run
// before any change of folder, on a connection libcurl may have opened afresh).
QByteArrayList renamePathCommands(FtpProtocol protocol, const QString& from, const QString& to);
QByteArray removePathCommand(FtpProtocol protocol, const QString& path);

} // namespace datelark
