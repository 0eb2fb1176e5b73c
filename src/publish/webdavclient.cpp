/*
 * Speaks WebDAV through the curl-based HTTP client, offering the same folder, upload and file
 * operations as the FTP side. prepare must run first: it turns the host into a base URL and root
 * path segments, and urlFor builds every request URL from them. Listings and file lookups send a
 * PROPFIND whose XML answer parseDavListing turns into entries. An upload PUTs the file under a
 * temporary name, creating missing parent folders and retrying once, then MOVEs it onto the
 * target. Credentials are added to each curl handle only when the settings carry a user name.
 */
#include "publish/webdavclient.h"

#include "publish/remotepaths.h"
#include "util/coretext.h"

#include <QLocale>
#include <QTimeZone>
#include <QUrl>

#include <curl/curl.h>
#include <pugixml.hpp>

namespace datelark {

namespace {

// The element's name without its namespace prefix.
bool named(const pugi::xml_node& node, const char* localName)
{
    // Compares only the part after the last colon, so "D:href" and "href" both match "href".
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return std::strcmp(colon ? colon + 1 : name, localName) == 0;
}

// Returns the first direct child with that local name, or a null node. A null node tests false and
// its text reads as "", so callers can chain lookups without checks.
pugi::xml_node child(const pugi::xml_node& node, const char* localName)
{
    for (pugi::xml_node c : node.children()) {
        if (named(c, localName))
            return c;
    }
    return pugi::xml_node();
}

// Strips trailing slashes but keeps a lone "/": "/site/docs//" becomes "/site/docs". This lets a
// folder href ending in "/" compare equal to the folder's own path.
QString trimmedPath(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QDateTime httpDate(const QString& text)
{
    // RFC 1123, as DAV servers give getlastmodified: "Sun, 06 Nov 1994 08:49:37 GMT".
    QDateTime t = QLocale::c().toDateTime(text.trimmed(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    // setTimeZone keeps the parsed wall-clock time and marks it as UTC instead of converting it
    // from local time. Text that does not parse gives an invalid QDateTime.
    t.setTimeZone(QTimeZone::utc());
    return t;
}

// Asks for only the three properties that parseDavListing reads.
const char PropfindBody[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<D:propfind xmlns:D=\"DAV:\"><D:prop>"
                            "<D:resourcetype/><D:getcontentlength/><D:getlastmodified/>"
                            "</D:prop></D:propfind>";

} // namespace

QList<FtpEntry> parseDavListing(const QByteArray& xml, const QString& folderPath, bool* ok)
{
    QList<FtpEntry> entries;
    pugi::xml_document doc;
    *ok = doc.load_buffer(xml.constData(), size_t(xml.size())) && named(doc.document_element(), "multistatus");
    if (!*ok)
        return entries;
    const QString self = trimmedPath(folderPath);
    for (pugi::xml_node response : doc.document_element().children()) {
        if (!named(response, "response"))
            continue;
        const QString href = QString::fromUtf8(child(response, "href").text().get()).trimmed();
        const QString path = trimmedPath(QUrl::fromPercentEncoding(QUrl(href).path(QUrl::FullyEncoded).toUtf8()));
        if (href.isEmpty() || path == self)
            continue;
        FtpEntry e;
        e.name = path.mid(path.lastIndexOf(u'/') + 1);
        for (pugi::xml_node propstat : response.children()) {
            if (!named(propstat, "propstat"))
                continue;
            // Only propstat blocks with a 200 status, such as "HTTP/1.1 200 OK", supply values.
            // Blocks reporting properties the server lacks are ignored.
            if (!QByteArray(child(propstat, "status").text().get()).contains(" 200"))
                continue;
            const pugi::xml_node prop = child(propstat, "prop");
            if (const pugi::xml_node type = child(prop, "resourcetype"))
                e.isFolder = bool(child(type, "collection"));
            if (const pugi::xml_node length = child(prop, "getcontentlength")) {
                bool numberOk = false;
                // The size is set only when the text parses as a whole number; otherwise the entry
                // keeps its default.
                const qint64 size = QByteArray(length.text().get()).trimmed().toLongLong(&numberOk);
                if (numberOk)
                    e.size = size;
            }
            if (const pugi::xml_node modified = child(prop, "getlastmodified"))
                e.modified = httpDate(QString::fromUtf8(modified.text().get()));
        }
        // A path trimmed to "/" yields an empty name and is dropped.
        if (!e.name.isEmpty())
            entries << e;
    }
    return entries;
}

WebDavClient::WebDavClient(CurlHttpClientOptions options, QObject* parent) : CurlHttpClient(std::move(options), parent)
{
}

WebDavClient::~WebDavClient()
{
    stopWorker();
}

FtpResult WebDavClient::prepare(const FtpConnectionSettings& settings)
{
    const QUrl url = webAddress(settings.host);
    if (url.isEmpty())
        return FtpResult::fromCode(FtpHostNotFound);
    m_base = url.scheme().toLatin1() + "://" + hostAndPort(url, settings.port);
    m_rootSegments = url.path().split(u'/', Qt::SkipEmptyParts);
    return FtpResult{};
}

// Each segment is percent-encoded on its own, and empty segments are skipped, so doubled slashes
// collapse. With root ["dav"], the path "/a b/c.html" gives base + "/dav/a%20b/c.html". Folders
// get a trailing "/".
QByteArray WebDavClient::urlFor(const QString& path, bool folder) const
{
    QByteArray url = m_base;
    for (const QString& s : m_rootSegments + path.split(u'/', Qt::SkipEmptyParts))
        url += '/' + QUrl::toPercentEncoding(s);
    if (folder)
        url += '/';
    return url;
}

CurlHttpClient::Request WebDavClient::request(const QByteArray& method, const QByteArray& url) const
{
    Request r;
    r.method = method;
    r.url = url;
    // No "Expect: 100-continue" pause: the servers read the body anyway.
    r.headers << "Expect:";
    return r;
}

CurlHttpClient::Response WebDavClient::propfind(const QString& path, bool folder, int depth)
{
    Request r = request("PROPFIND", urlFor(path, folder));
    // Depth 1 asks for the folder and its direct children; depth 0 asks for the target alone.
    r.headers << "Depth: " + QByteArray::number(depth) << "Content-Type: application/xml; charset=utf-8";
    r.body = PropfindBody;
    return perform(r);
}

FtpResult WebDavClient::list(const QString& folder, QList<FtpEntry>* entries)
{
    const Response r = propfind(folder, true, 1);
    if (!r.ok())
        return failure(r);
    bool ok = false;
    // The listed folder's full server path, made of the root segments followed by folder.
    // parseDavListing drops the response that matches it.
    QString self = u'/' + m_rootSegments.join(u'/');
    self = resolveRemotePath(self, folder.mid(1));
    *entries = parseDavListing(r.body, self, &ok);
    if (!ok)
        return FtpResult{FtpServerError, datelark::CoreText::tr("The server's folder listing could not be read.")};
    return FtpResult{};
}

FtpResult WebDavClient::makeFolders(const QString& folder)
{
    QString path;
    // MKCOL creates one level at a time, so each ancestor is sent in turn from the top: "/a/b"
    // sends "/a/" and then "/a/b/".
    for (const QString& s : folder.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + s;
        const Response r = perform(request("MKCOL", urlFor(path, true)));
        // 405: the folder is there already.
        if (!r.ok() && !(r.curlCode == CURLE_OK && r.status == 405))
            return failure(r);
    }
    return FtpResult{};
}

FtpResult WebDavClient::stageFile(const QString& localFile, const QString& target)
{
    const UploadNames names = uploadNames(QStringLiteral("/"), target);
    const QString& temp = names.tempPath; // ".name.part" beside it
    Request upload = request("PUT", urlFor(temp, false));
    upload.uploadFile = localFile;
    upload.headers << "Content-Type: " + contentTypeFor(names.name);
    Response r = perform(upload);
    // A parent folder is missing: 409 says so, rclone's server says 404.
    if (r.curlCode == CURLE_OK && (r.status == 409 || r.status == 404)) {
        // After the folders are made, the same PUT is sent once more. A second 409 or 404 is then
        // returned as a failure.
        const FtpResult made = makeFolders(names.folder);
        if (!made.ok())
            return made;
        r = perform(upload);
    }
    if (!r.ok()) {
        const FtpResult failed = failure(r);
        // Except after a cancel or a local file error, the temporary file is deleted. The PUT's
        // failure is returned whatever the DELETE answers.
        if (failed.errorCode != FtpCancelled && failed.errorCode != FtpLocalFileError)
            perform(request("DELETE", urlFor(temp, false))); // what part of it arrived
        return failed;
    }
    return FtpResult{};
}

FtpResult WebDavClient::relocate(const QByteArray& method, const QString& from, const QString& to)
{
    Request r = request(method, urlFor(from, false));
    // "Overwrite: T" lets the destination be replaced when it exists.
    r.headers << "Destination: " + urlFor(to, false) << "Overwrite: T";
    const Response response = perform(r);
    if (response.ok())
        return FtpResult{};
    const FtpResult failed = failure(response);
    // A not-found answer is reported as a server error, with a message naming only the last
    // segments of both paths.
    return FtpResult{failed.errorCode == FtpRemoteNotFound ? FtpServerError : failed.errorCode,
                     (method == "COPY" ? datelark::CoreText::tr("The server refused to copy %1 to %2. %3")
                                       : datelark::CoreText::tr("The server refused to rename %1 to %2. %3"))
                         .arg(lastRemoteSegment(from), lastRemoteSegment(to), failed.errorText)};
}

FtpResult WebDavClient::copyFile(const QString& from, const QString& to)
{
    return relocate("COPY", from, to);
}

FtpResult WebDavClient::moveFile(const QString& from, const QString& to)
{
    return relocate("MOVE", from, to);
}

// The target is replaced only by the MOVE, after the whole body has arrived under the temporary
// name. If the MOVE fails, the temporary file is deleted.
FtpResult WebDavClient::put(const QString& localFile, const QString& target)
{
    const FtpResult staged = stageFile(localFile, target);
    if (!staged.ok())
        return staged;
    const UploadNames names = uploadNames(QStringLiteral("/"), target);
    Request move = request("MOVE", urlFor(names.tempPath, false));
    move.headers << "Destination: " + urlFor(target, false) << "Overwrite: T";
    const Response r = perform(move);
    if (!r.ok()) {
        const FtpResult failed = failure(r);
        perform(request("DELETE", urlFor(names.tempPath, false)));
        return FtpResult{failed.errorCode == FtpRemoteNotFound ? FtpServerError : failed.errorCode,
                         datelark::CoreText::tr("The server refused to rename the uploaded file to %1. %2")
                             .arg(names.name, failed.errorText)};
    }
    return FtpResult{};
}

FtpResult WebDavClient::attributes(const QString& target, FtpFileAttributes* attributes, bool* found)
{
    const Response r = propfind(target, false, 0);
    // A missing file is a success that leaves *found untouched, so *found must be false
    // beforehand; this method only ever sets it true.
    if (r.curlCode == CURLE_OK && r.status == 404)
        return FtpResult{};
    if (!r.ok())
        return failure(r);
    bool ok = false;
    // The file's own entry is the only one: asked for against its parent, it is listed.
    QString parent = u'/' + m_rootSegments.join(u'/');
    parent = resolveRemotePath(parent, parentRemotePath(target).mid(1));
    const QList<FtpEntry> entries = parseDavListing(r.body, parent, &ok);
    if (!ok)
        return FtpResult{FtpServerError, datelark::CoreText::tr("The server's answer could not be read.")};
    // Folder entries are ignored. If several file entries came back, the last one's values are
    // kept.
    for (const FtpEntry& e : entries) {
        if (!e.isFolder) {
            attributes->size = e.size;
            attributes->modified = e.modified;
            *found = true;
        }
    }
    return FtpResult{};
}

FtpResult WebDavClient::fetch(const QString& target, QByteArray* bytes)
{
    const Response r = perform(request("GET", urlFor(target, false)));
    if (!r.ok())
        return failure(r);
    *bytes = r.body;
    return FtpResult{};
}

FtpResult WebDavClient::erase(const QString& target)
{
    const Response r = perform(request("DELETE", urlFor(target, false)));
    // Deleting a file that is already gone counts as success.
    return r.ok() || (r.curlCode == CURLE_OK && r.status == 404) ? FtpResult{} : failure(r);
}

void WebDavClient::setKindOptions(void* handle)
{
    CURL* curl = static_cast<CURL*>(handle);
    const FtpConnectionSettings& s = settings();
    // With an empty user name no credentials are sent. Offering Basic and Digest lets curl use
    // whichever of them the server asks for.
    if (!s.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, s.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, s.password.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
    }
}

} // namespace datelark
