/*
 * Chooses the upload client for a connection type and passes it the options it uses. WebDAV and S3
 * get the certificate store and CA file; any other value gets the FTP client, which also receives
 * the known-hosts file.
 */
#include "publish/clientfactory.h"

#include "publish/curlftpclient.h"
#include "publish/s3client.h"
#include "publish/webdavclient.h"

namespace datelark {

std::unique_ptr<FtpClient> makeClient(FtpProtocol protocol, const ClientOptions& options)
{
    const CurlHttpClientOptions web{options.storePath, options.caFile};
    switch (protocol) {
    case FtpProtocol::WebDav:
        return std::make_unique<WebDavClient>(web);
    case FtpProtocol::S3:
        return std::make_unique<S3Client>(web);
    default:
        return std::make_unique<CurlFtpClient>(
            CurlFtpClientOptions{options.knownHostsFile, options.storePath, options.caFile});
    }
}

} // namespace datelark
