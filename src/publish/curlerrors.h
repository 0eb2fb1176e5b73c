#pragma once

// How a libcurl transfer's end, and the server's last reply, become the FtpResult the user
// reads.

#include "publish/ftpclient.h"

#include <curl/curl.h>

namespace datelark {

// What a transfer left behind.
struct CurlOutcome {
    CURLcode code = CURLE_OK;
    QString libraryMessage;   // libcurl's error buffer
    int refusal = FtpNoError; // a certificate or host key the user or the client refused
    int lastReplyCode = 0;    // of the server, during this transfer
    QString lastReplyText;    // all lines of that reply
    const FtpConnectionSettings* settings = nullptr;
};

FtpResult resultOf(const CurlOutcome& outcome);
// The same for a web request, and then its HTTP status: 401 or 403 a refused login, 404 or 409
// (a missing parent folder) not found, 407 the proxy's refusal, 507 a full server.
FtpResult httpResultOf(CurlOutcome outcome, long status);

// The last line of a (multi-line) server reply, as quoted to the user.
QString lastReplyLine(const QString& replyText);

// A failure of the connection underneath rather than a refusal of the server.
bool isTransportError(CURLcode code);
// The connection broke under a transfer that had started: worth one more try.
bool droppedConnection(CURLcode code);

// A downloaded file written to localFile whole or not at all.
FtpResult writeLocal(const QString& localFile, const QByteArray& bytes);

} // namespace datelark
