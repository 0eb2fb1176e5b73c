#pragma once

#include "publish/curlhttpclient.h"

namespace datelark {

// FtpClient for S3-compatible storage over libcurl, each request signed with Signature V4
// (CURLOPT_AWS_SIGV4). FtpConnectionSettings::host is the endpoint,
// "http(s)://HOST[:PORT]" (https when no scheme is given), region the signing region
// ("us-east-1" when empty), user the access key id and password the secret key. Remote paths
// are "/BUCKET/KEY": the first folder is the bucket, the root lists the buckets.
// Endpoints under amazonaws.com are addressed virtual-host style (BUCKET.HOST/KEY), every
// other endpoint path style (HOST/BUCKET/KEY).
//
// A PUT replaces an object whole or not at all, so a single upload needs no temporary name;
// an all-or-nothing upload stages objects under ".NAME.part" and copies them on the server. Every
// request carries the SHA-256 of its payload in x-amz-content-sha256 (libcurl 7.88 leaves it
// out), and listing queries are written in canonical form, which is what libcurl signs.
class S3Client final : public CurlHttpClient {
    Q_OBJECT

public:
    explicit S3Client(CurlHttpClientOptions options = {}, QObject* parent = nullptr);
    ~S3Client() override;
    bool listsContentHash() const override { return true; }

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
    QByteArray urlFor(const QString& bucket, const QString& key, const QByteArray& query = QByteArray()) const;
    Request request(const QByteArray& method, const QByteArray& url, const QByteArray& payloadHash) const;
    FtpResult s3Failure(const Response& response) const;

    QByteArray m_scheme; // "https"
    QByteArray m_host;   // "host[:port]"
    bool m_virtualHost = false;
    QByteArray m_signing; // "aws:amz:REGION:s3"
};

// A query string in the canonical form Signature V4 signs: names sorted, names and values
// encoded as RFC 3986 (everything but A-Z a-z 0-9 - . _ ~, "/" too).
QByteArray canonicalQuery(QList<QPair<QByteArray, QByteArray>> parameters);

// A ListObjectsV2 answer: common prefixes as folders, objects as files, names relative to
// prefix. The continuation token is set when the listing goes on.
QList<FtpEntry> parseS3Listing(const QByteArray& xml, const QString& prefix, QByteArray* continuation, bool* ok);

} // namespace datelark
