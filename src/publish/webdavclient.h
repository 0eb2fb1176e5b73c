#pragma once

#include "publish/curlhttpclient.h"

#include <QSet>

namespace datelark {

// FtpClient for WebDAV servers over libcurl. FtpConnectionSettings::host is the server's
// address, "http(s)://HOST[:PORT][/PATH]" (https when no scheme is given); remote paths are
// below PATH. Basic and Digest logins; certificates are checked as for FTPS.
//
// An upload goes to ".NAME.part" in the target folder and is then moved onto NAME with
// "Overwrite: T", so that a cut transfer never leaves a truncated file under the real name.
// Folders that are missing are made (MKCOL); listings come from PROPFIND with Depth 1.
class WebDavClient final : public CurlHttpClient {
    Q_OBJECT

public:
    explicit WebDavClient(CurlHttpClientOptions options = {}, QObject* parent = nullptr);
    ~WebDavClient() override;

protected:
    FtpResult prepare(const FtpConnectionSettings& settings) override;
    FtpResult list(const QString& folder, QList<FtpEntry>* entries) override;
    FtpResult put(const QString& localFile, const QString& target) override;
    FtpResult attributes(const QString& target, FtpFileAttributes* attributes, bool* found) override;
    FtpResult fetch(const QString& target, QByteArray* bytes) override;
    FtpResult erase(const QString& target) override;
    FtpResult stageFile(const QString& localFile, const QString& target) override;
    FtpResult copyFile(const QString& from, const QString& to) override;
    FtpResult moveFile(const QString& from, const QString& to) override;
    void setKindOptions(void* curl) override;

private:
    FtpResult relocate(const QByteArray& method, const QString& from, const QString& to);
    QByteArray urlFor(const QString& path, bool folder) const;
    Response propfind(const QString& path, bool folder, int depth);
    FtpResult makeFolders(const QString& folder);
    Request request(const QByteArray& method, const QByteArray& url) const;

    QByteArray m_base;          // "https://host:port"
    QStringList m_rootSegments; // of the address's path, decoded
};

// Reads a PROPFIND answer (a DAV multistatus document): the entries below `folder` (its own
// entry, whose path is `folder`, left out). Namespace prefixes may be any.
QList<FtpEntry> parseDavListing(const QByteArray& xml, const QString& folderPath, bool* ok);

} // namespace datelark
