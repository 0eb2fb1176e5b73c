#pragma once

#include <QString>
#include <QStringList>

namespace datelark {

// Server certificates the user chose to trust although they could not be verified, kept per
// host and SHA-256 fingerprint under keys::TrustedCertificates. Empty storePath: the user's
// store.
QStringList trustedCertificates(const QString& host, const QString& storePath = QString());
bool rememberCertificate(const QString& host, const QString& sha256Fingerprint, const QString& storePath = QString());

// The program's own known-hosts file for SFTP (OpenSSH format): userConfigFolder() +
// "known_hosts".
QString defaultKnownHostsFile();

// "AB:CD:..." and "abcd..." name the same fingerprint; this gives the first form.
QString normalizedFingerprint(const QString& text);

} // namespace datelark
