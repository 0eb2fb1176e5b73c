#pragma once

#include "publish/ftpclient.h"

#include <memory>

namespace datelark {

// Where a client keeps what the user trusts and what it verifies against; empty: the user's own.
struct ClientOptions {
    QString knownHostsFile; // SFTP host keys
    QString storePath;      // trusted certificates
    QString caFile;         // authorities; empty: the system's
};

// The client that speaks a connection type: CurlFtpClient for FTP, FTPS and SFTP (and a
// number off the list, which connects as FTP), WebDavClient, S3Client.
std::unique_ptr<FtpClient> makeClient(FtpProtocol protocol, const ClientOptions& options = {});

} // namespace datelark
