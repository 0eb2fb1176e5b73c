#pragma once

// The keyring as the keyring tests see it (tests/publish/keyring/run.sh sets the expectation).

#include <QSignalSpy>
#include <QString>
#include <qt6keychain/keychain.h>

#include <optional>

namespace datelark::test {

// True inside run.sh's private session with gnome-keyring-daemon; false with no keyring.
inline bool expectKeyring()
{
    return qEnvironmentVariable("DATELARK_EXPECT_KEYRING") == QLatin1String("1");
}

// What the keyring holds, asked through QtKeychain itself rather than the vault. Without a
// keyring every answer is an error, which then counts as no entry.
inline std::optional<QString> keyringEntry(const QString& service, const QString& key)
{
    QKeychain::ReadPasswordJob job(service);
    job.setAutoDelete(false);
    job.setKey(key);
    QSignalSpy done(&job, &QKeychain::Job::finished);
    job.start();
    if (!done.wait(10000))
        return QStringLiteral("<no answer>");
    if (job.error() == QKeychain::EntryNotFound)
        return std::nullopt;
    if (job.error() != QKeychain::NoError)
        return expectKeyring() ? std::optional(QStringLiteral("<error: %1>").arg(job.errorString())) : std::nullopt;
    return job.textData();
}

} // namespace datelark::test
