#include "publish/passwordvault.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace datelark {

namespace {

struct JobResult {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// QtKeychain only offers asynchronous jobs that report through the event loop; this runs one
// in a local loop for at most timeoutMs. A job that times out deletes itself when it ends.
JobResult runJob(QKeychain::Job* job, int timeoutMs)
{
    JobResult result;
    if (!QCoreApplication::instance()) {
        delete job;
        return result;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // never a plain-text file behind our back
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
        result.finished = true;
        result.error = j->error();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            result.text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // Clicks wait: a window must not change the profiles while its own save is under way.
    if (!result.finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!result.finished)
        QObject::disconnect(job, nullptr, &loop, nullptr);
    return result;
}

} // namespace

QString PasswordVault::siteService()
{
    return QStringLiteral("Quillmoor Datelark");
}

QString PasswordVault::proxyService()
{
    return QStringLiteral("Quillmoor Datelark Proxy");
}

PasswordVault::PasswordVault(QString service, const QString& keyFile, int timeoutMs)
    : m_service(std::move(service)), m_cipher(keyFile), m_timeoutMs(timeoutMs)
{
}

bool PasswordVault::usesKeyring() const
{
    if (!m_available) {
        // A key nobody stores: "not found" proves the keyring answers.
        bool found = false;
        m_available = readEntry(QStringLiteral("Keyring check"), &found).has_value();
    }
    return *m_available;
}

bool PasswordVault::writeEntry(const QString& key, const QString& password) const
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(password);
    const JobResult r = runJob(job, m_timeoutMs);
    if (!r.finished)
        m_available = false;
    return r.finished && r.error == QKeychain::NoError;
}

std::optional<QString> PasswordVault::readEntry(const QString& key, bool* found) const
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    const JobResult r = runJob(job, m_timeoutMs);
    *found = r.finished && r.error == QKeychain::NoError;
    if (!r.finished)
        m_available = false;
    if (*found)
        return r.text;
    if (r.finished && r.error == QKeychain::EntryNotFound)
        return QString();
    return std::nullopt;
}

bool PasswordVault::deleteEntry(const QString& key) const
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    const JobResult r = runJob(job, m_timeoutMs);
    if (!r.finished)
        m_available = false;
    return r.finished && (r.error == QKeychain::NoError || r.error == QKeychain::EntryNotFound);
}

QString PasswordVault::store(const QString& key, const QString& password) const
{
    if (password.isEmpty() && m_unreadable.contains(key))
        return KeyringMarker;
    // A keyring that refuses the write (locked, prompt dismissed) leaves the password to the
    // cipher rather than losing it.
    if (usesKeyring() && writeEntry(key, password)) {
        m_unreadable.remove(key);
        return KeyringMarker;
    }
    return m_cipher.encrypt(password);
}

QString PasswordVault::read(const QString& key, const QString& stored) const
{
    if (stored != KeyringMarker)
        return m_cipher.decrypt(stored);
    bool found = false;
    const std::optional<QString> password = usesKeyring() ? readEntry(key, &found) : std::nullopt;
    if (!password)
        m_unreadable.insert(key);
    return password.value_or(QString());
}

void PasswordVault::rename(const QString& oldKey, const QString& newKey) const
{
    if (oldKey == newKey)
        return;
    if (m_unreadable.remove(oldKey))
        m_unreadable.insert(newKey);
    if (!usesKeyring())
        return;
    bool found = false;
    const std::optional<QString> password = readEntry(oldKey, &found);
    if (!found)
        return;
    // The old entry goes only once the new one is in.
    if (writeEntry(newKey, *password))
        deleteEntry(oldKey);
}

void PasswordVault::remove(const QString& key) const
{
    if (usesKeyring())
        deleteEntry(key);
}

} // namespace datelark
