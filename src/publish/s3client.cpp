/*
 * Speaks the S3 REST interface for the FTP-style client. Each operation splits a "/BUCKET/KEY"
 * path, builds one URL with urlFor, and sends it through the inherited perform with a payload-hash
 * header; failures become an FtpResult through s3Failure. prepare must run before any request,
 * because urlFor and setKindOptions read the scheme, host, addressing style and signing string it
 * stores. Listings are fetched in pages joined by continuation tokens, uploads hash the local file
 * before sending it, and a move is a server-side copy followed by a delete.
 */
#include "publish/s3client.h"

#include "publish/remotepaths.h"
#include "util/coretext.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

#include <algorithm>
#include <curl/curl.h>
#include <pugixml.hpp>

namespace datelark {

namespace {

// Sent as the payload hash of each request here that carries no body: GET, HEAD, DELETE and the
// copy.
const QByteArray EmptyPayloadHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

QByteArray uriEncode(const QString& text)
{
    return QUrl::toPercentEncoding(text); // leaves only A-Z a-z 0-9 - . _ ~
}

// The name a staged or kept object stands for: ".cal.html.part" and ".cal.html.old" are
// "cal.html", so that they carry its Content-Type.
QString liveName(const QString& name)
{
    for (const QLatin1String suffix : {QLatin1String(".part"), QLatin1String(".old")}) {
        // The length check keeps at least one character between the leading dot and the suffix:
        // ".x.part" gives "x", while ".part" itself is returned unchanged.
        if (name.startsWith(u'.') && name.endsWith(suffix) && name.size() > suffix.size() + 1)
            return name.mid(1, name.size() - suffix.size() - 1);
    }
    return name;
}

QDateTime isoTime(const char* text)
{
    // Text that is not ISO 8601 gives an invalid QDateTime, which is stored as it is.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

} // namespace

QByteArray canonicalQuery(QList<QPair<QByteArray, QByteArray>> parameters)
{
    // Encoding comes before sorting because Signature V4 orders the encoded names. Pairs sort by
    // name, then by value, so {prefix, "a b/"} and {list-type, "2"} give
    // "list-type=2&prefix=a%20b%2F".
    for (auto& p : parameters)
        p = {QUrl::toPercentEncoding(QString::fromUtf8(p.first)), QUrl::toPercentEncoding(QString::fromUtf8(p.second))};
    std::sort(parameters.begin(), parameters.end());
    QByteArrayList parts;
    for (const auto& p : parameters)
        parts << p.first + '=' + p.second;
    return parts.join('&');
}

QList<FtpEntry> parseS3Listing(const QByteArray& xml, const QString& prefix, QByteArray* continuation, bool* ok)
{
    QList<FtpEntry> entries;
    pugi::xml_document doc;
    *ok = bool(doc.load_buffer(xml.constData(), size_t(xml.size())));
    const pugi::xml_node root = doc.document_element();
    // Cleared before anything else, so a parse failure or a last page ends the caller's paging
    // loop.
    continuation->clear();
    if (!*ok)
        return entries;
    // The service root answers with buckets; each is listed as a folder dated by its creation.
    if (std::strcmp(root.name(), "ListAllMyBucketsResult") == 0) {
        for (pugi::xml_node bucket : root.child("Buckets").children("Bucket")) {
            FtpEntry e;
            e.name = QString::fromUtf8(bucket.child_value("Name"));
            e.isFolder = true;
            e.modified = isoTime(bucket.child_value("CreationDate"));
            entries << e;
        }
        return entries;
    }
    // Any other root element, such as an error document, counts as a failed read.
    if (std::strcmp(root.name(), "ListBucketResult") != 0) {
        *ok = false;
        return entries;
    }
    for (pugi::xml_node common : root.children("CommonPrefixes")) {
        // Names are made relative by cutting off the prefix length: prefix "docs/" and Prefix
        // "docs/img/" give "img".
        QString name = QString::fromUtf8(common.child_value("Prefix")).mid(prefix.size());
        if (name.endsWith(u'/'))
            name.chop(1);
        if (!name.isEmpty())
            entries << FtpEntry{name, true, false, -1, QDateTime(), QString(), QByteArray()};
    }
    for (pugi::xml_node object : root.children("Contents")) {
        const QString name = QString::fromUtf8(object.child_value("Key")).mid(prefix.size());
        if (name.isEmpty() || name.contains(u'/')) // the folder's own marker object
            continue;
        FtpEntry e;
        e.name = name;
        e.size = QByteArray(object.child_value("Size")).toLongLong();
        e.modified = isoTime(object.child_value("LastModified"));
        // A single-part object's ETag is the MD5 of its bytes; a multipart one's holds a "-".
        const QByteArray etag = QByteArray(object.child_value("ETag")).replace('"', "").toLower();
        // An ETag such as "…-3", or of any other shape, leaves md5 empty, so only single-part
        // objects get a content hash.
        if (etag.size() == 32 && !etag.contains('-'))
            e.md5 = etag;
        entries << e;
    }
    // Only "true" keeps the listing going; otherwise the token stays empty and the caller's loop
    // stops.
    if (QByteArray(root.child_value("IsTruncated")) == "true")
        *continuation = root.child_value("NextContinuationToken");
    return entries;
}

S3Client::S3Client(CurlHttpClientOptions options, QObject* parent) : CurlHttpClient(std::move(options), parent) {}

S3Client::~S3Client()
{
    // The worker is stopped here, so no request is still running when this object's members go.
    stopWorker();
}

FtpResult S3Client::prepare(const FtpConnectionSettings& settings)
{
    const QUrl url = webAddress(settings.host);
    // An empty URL from webAddress means the host text gave no usable endpoint.
    if (url.isEmpty())
        return FtpResult::fromCode(FtpHostNotFound);
    m_scheme = url.scheme().toLatin1();
    m_host = hostAndPort(url, settings.port);
    // Only hosts under amazonaws.com use virtual-host addressing; any other endpoint, including an
    // IP address, uses path style.
    m_virtualHost = url.host(QUrl::FullyEncoded).endsWith(QLatin1String(".amazonaws.com"));
    // "us-east-1" is used when the region is blank after trimming.
    const QString region =
        settings.region.trimmed().isEmpty() ? QStringLiteral("us-east-1") : settings.region.trimmed();
    m_signing = "aws:amz:" + region.toUtf8() + ":s3";
    return FtpResult{};
}

QByteArray S3Client::urlFor(const QString& bucket, const QString& key, const QByteArray& query) const
{
    QByteArray path;
    // The split keeps empty segments, so "a//b" becomes "/a//b", with each segment encoded on its
    // own.
    for (const QString& s : key.split(u'/'))
        path += '/' + uriEncode(s);
    QByteArray url = m_scheme + "://";
    if (bucket.isEmpty())
        url += m_host + '/';
    else if (m_virtualHost)
        url += uriEncode(bucket) + '.' + m_host + (key.isEmpty() ? QByteArray("/") : path);
    else
        url += m_host + '/' + uriEncode(bucket) + (key.isEmpty() ? QByteArray() : path);
    // The query must already be in canonical form, because libcurl signs it as given.
    if (!query.isEmpty())
        url += '?' + query;
    return url;
}

CurlHttpClient::Request S3Client::request(const QByteArray& method, const QByteArray& url,
                                          const QByteArray& payloadHash) const
{
    Request r;
    r.method = method;
    r.url = url;
    // Each request sets the hash header itself rather than leaving it to libcurl.
    r.headers << "x-amz-content-sha256: " + payloadHash;
    return r;
}

FtpResult S3Client::s3Failure(const Response& response) const
{
    FtpResult r = failure(response);
    pugi::xml_document doc;
    // The body is read only when the transfer completed. An S3 code is appended as, for example, "
    // (AccessDenied)", and NoSuchBucket becomes FtpRemoteNotFound.
    if (response.curlCode == CURLE_OK && doc.load_buffer(response.body.constData(), size_t(response.body.size()))) {
        const QString code = QString::fromUtf8(doc.child("Error").child_value("Code"));
        if (code == QLatin1String("NoSuchBucket"))
            r.errorCode = FtpRemoteNotFound;
        if (!code.isEmpty())
            r.errorText += QStringLiteral(" (%1)").arg(code);
    }
    return r;
}

FtpResult S3Client::list(const QString& folder, QList<FtpEntry>* entries)
{
    entries->clear();
    // "/site/docs" gives bucket "site" and prefix "docs/", and "/site" gives an empty prefix. "/"
    // gives no bucket, which lists the buckets with no query.
    const QStringList segs = folder.split(u'/', Qt::SkipEmptyParts);
    const QString bucket = segs.value(0);
    const QString prefix = segs.size() > 1 ? segs.mid(1).join(u'/') + u'/' : QString();
    QByteArray token;
    // Each page's entries are appended, so after a failed page the earlier pages stay in *entries.
    do {
        QByteArray query;
        if (!bucket.isEmpty()) {
            QList<QPair<QByteArray, QByteArray>> params = {
                {"list-type", "2"}, {"delimiter", "/"}, {"prefix", prefix.toUtf8()}};
            if (!token.isEmpty())
                params.append({"continuation-token", token});
            query = canonicalQuery(params);
        }
        const Response r = perform(request("GET", urlFor(bucket, QString(), query), EmptyPayloadHash));
        if (!r.ok())
            return s3Failure(r);
        bool ok = false;
        *entries += parseS3Listing(r.body, prefix, &token, &ok);
        if (!ok)
            return FtpResult{FtpServerError, datelark::CoreText::tr("The server's folder listing could not be read.")};
    } while (!token.isEmpty());
    return FtpResult{};
}

FtpResult S3Client::put(const QString& localFile, const QString& target)
{
    const QStringList segs = target.split(u'/', Qt::SkipEmptyParts);
    // Fewer than two segments means there is no key, only a bucket or nothing.
    if (segs.size() < 2)
        return FtpResult{FtpBadArgument, datelark::CoreText::tr("Files go into a bucket: %1").arg(target)};
    QFile file(localFile);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The whole file is read once for its SHA-256 before the upload reads it again, because the
    // hash goes into a signed header.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return FtpResult{FtpLocalFileError,
                         datelark::CoreText::tr("Cannot read the local file \"%1\".").arg(localFile)};
    file.close();
    Request r = request("PUT", urlFor(segs.first(), segs.mid(1).join(u'/')), hash.result().toHex());
    r.uploadFile = localFile;
    // The Content-Type comes from the live name, so a staged ".cal.html.part" is sent with the
    // type of "cal.html".
    r.headers << "Content-Type: " + contentTypeFor(liveName(segs.last()));
    const Response response = perform(r);
    return response.ok() ? FtpResult{} : s3Failure(response);
}

FtpResult S3Client::stageFile(const QString& localFile, const QString& target)
{
    // Resolving against "/" keeps an absolute target as it is: "/site/cal.html" is staged as
    // "/site/.cal.html.part".
    return put(localFile, uploadNames(QStringLiteral("/"), target).tempPath);
}

FtpResult S3Client::copyFile(const QString& from, const QString& to)
{
    const QStringList source = from.split(u'/', Qt::SkipEmptyParts);
    const QStringList segs = to.split(u'/', Qt::SkipEmptyParts);
    if (source.size() < 2 || segs.size() < 2)
        return FtpResult{FtpBadArgument, datelark::CoreText::tr("Files lie in a bucket: %1").arg(to)};
    QByteArray sourcePath;
    // The copy source is "/BUCKET/KEY", with each segment encoded.
    for (const QString& s : source)
        sourcePath += '/' + uriEncode(s);
    // A copy on the server: the object's bytes, type and ETag come along.
    Request r = request("PUT", urlFor(segs.first(), segs.mid(1).join(u'/')), EmptyPayloadHash);
    // The metadata (the type the staged object was sent with) comes along; replacing it
    // instead loses s3rver's ETag of the copy.
    r.headers << "x-amz-copy-source: " + sourcePath;
    const Response response = perform(r);
    // A copy that fails late still answers 200, with an error document.
    if (response.ok() && !response.body.contains("<Error>"))
        return FtpResult{};
    // A 200 answer carrying an error document comes back from s3Failure as success, so a general
    // copy error takes its place.
    FtpResult failed = s3Failure(response);
    if (failed.ok())
        failed = FtpResult{FtpServerError, datelark::CoreText::tr("The server could not copy %1.").arg(source.last())};
    return failed;
}

FtpResult S3Client::moveFile(const QString& from, const QString& to)
{
    const FtpResult copied = copyFile(from, to);
    if (copied.ok())
        erase(from); // one left behind is cleaned by the next upload
    return copied;
}

FtpResult S3Client::attributes(const QString& target, FtpFileAttributes* attributes, bool* found)
{
    const QStringList segs = target.split(u'/', Qt::SkipEmptyParts);
    // Without a key there is nothing to look up. The call succeeds and leaves *found as the caller
    // set it, as it also does for a 404.
    if (segs.size() < 2)
        return FtpResult{};
    const Response r = perform(request("HEAD", urlFor(segs.first(), segs.mid(1).join(u'/')), EmptyPayloadHash));
    if (r.curlCode == CURLE_OK && r.status == 404)
        return FtpResult{};
    if (!r.ok())
        return s3Failure(r);
    // A missing header reads as size 0 or an invalid date.
    attributes->size = r.header("Content-Length").toLongLong();
    attributes->modified = QDateTime::fromString(QString::fromLatin1(r.header("Last-Modified")), Qt::RFC2822Date);
    *found = true;
    return FtpResult{};
}

FtpResult S3Client::fetch(const QString& target, QByteArray* bytes)
{
    const QStringList segs = target.split(u'/', Qt::SkipEmptyParts);
    if (segs.size() < 2)
        return FtpResult{FtpBadArgument, datelark::CoreText::tr("Files lie in a bucket: %1").arg(target)};
    // The whole object is held in memory.
    const Response r = perform(request("GET", urlFor(segs.first(), segs.mid(1).join(u'/')), EmptyPayloadHash));
    if (!r.ok())
        return s3Failure(r);
    *bytes = r.body;
    return FtpResult{};
}

FtpResult S3Client::erase(const QString& target)
{
    const QStringList segs = target.split(u'/', Qt::SkipEmptyParts);
    if (segs.size() < 2)
        return FtpResult{FtpBadArgument, datelark::CoreText::tr("Files lie in a bucket: %1").arg(target)};
    const Response r = perform(request("DELETE", urlFor(segs.first(), segs.mid(1).join(u'/')), EmptyPayloadHash));
    return r.ok() ? FtpResult{} : s3Failure(r);
}

void S3Client::setKindOptions(void* handle)
{
    CURL* curl = static_cast<CURL*>(handle);
    const FtpConnectionSettings& s = settings();
    if (s.user.isEmpty())
        return; // a public bucket: nothing to sign
    // libcurl copies string options, so the temporary UTF-8 buffers may end with each statement.
    curl_easy_setopt(curl, CURLOPT_USERNAME, s.user.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, s.password.toUtf8().constData());
    // With a user set, libcurl signs each request using the "aws:amz:REGION:s3" string from
    // prepare.
    curl_easy_setopt(curl, CURLOPT_AWS_SIGV4, m_signing.constData());
}

} // namespace datelark
