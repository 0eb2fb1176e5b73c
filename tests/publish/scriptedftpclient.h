/*
 * Stands in for an FtpClient: each operation writes a line to calls at once, takes an id from
 * nextOperationId and runs its answer later on a zero-delay timer, so done(id, ...) always arrives
 * after the caller holds the id. Tests fill the script fields before starting; the answers read
 * them and report through the same signals a real client emits. State goes from Disconnected to
 * Connecting and then to Connected or back to Disconnected; uploads succeed only while Connected,
 * and staged files count as uploaded only once putInPlace answers.
 */
#pragma once

// An FtpClient that talks to no server: it answers each operation, on the next turn of the
// event loop, as its script says. For tests of whatever drives an FtpClient (the upload
// window, the upload rules).

#include "publish/ftpclient.h"
#include "publish/uploadrules.h"

#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace datelark::test {

class ScriptedFtpClient : public FtpClient {
public:
    // The script
    QSet<QString> existingFiles;             // remote paths queryAttributes finds
    // The text is used both as the 553 reply and as the error passed to done.
    QHash<QString, QString> failingUploads;  // remote path -> error text
    // FtpLoginFailed also emits a 530 reply before the error; this field is not reset by a
    // connect.
    int failConnect = FtpNoError;            // error code of the next connect
    bool dropConnectionOnFailure = false;    // a failed upload also ends the connection
    // Each name becomes one entry with the other fields fixed.
    QHash<QString, QStringList> listedFiles; // folder -> the names of the files listFolder shows

    // What happened
    QStringList calls;    // "connect host", "list path", "stage local -> remote", "put in place remote, ...",
                          // "upload local -> remote", "stat path", "disconnect"
    QStringList uploaded; // remote paths that arrived

    FtpState state() const override { return m_state; }
    QString remotePath() const override { return m_path; }

    // The state is set at once; the outcome comes when the timer fires.
    int connectToServer(const FtpConnectionSettings& s) override
    {
        calls << QStringLiteral("connect ") + s.host;
        m_state = FtpState::Connecting;
        return later([this, s](int id) {
            Q_EMIT commandSent(QStringLiteral("USER ") + s.user);
            Q_EMIT commandSent(QStringLiteral("PASS ") + s.password);
            if (failConnect != FtpNoError) {
                if (failConnect == FtpLoginFailed)
                    Q_EMIT replyReceived(QStringLiteral("PASS ****"), 530, QStringLiteral("530 Login incorrect."));
                m_state = FtpState::Disconnected;
                Q_EMIT done(id, failConnect, errorText(failConnect));
                return;
            }
            Q_EMIT replyReceived(QStringLiteral("PASS ****"), 230, QStringLiteral("230 Login successful."));
            m_state = FtpState::Connected;
            // An empty initial folder starts at "/".
            m_path = s.initialFolder.isEmpty() ? QStringLiteral("/") : s.initialFolder;
            Q_EMIT connected(0, QString());
            // The listing sent on connect is always empty, whatever listedFiles holds.
            Q_EMIT listReceived(m_path, {});
            Q_EMIT done(id, 0, QString());
        });
    }
    // m_path changes only when the answer runs, not when the listing is asked for.
    int listFolder(const QString& path) override
    {
        calls << QStringLiteral("list ") + path;
        return later([this, path](int id) {
            m_path = path;
            QList<FtpEntry> entries;
            for (const QString& name : listedFiles.value(path))
                entries.append(FtpEntry{name, false, false, 100, QDateTime(), QString(), QByteArray()});
            Q_EMIT listReceived(path, entries);
            Q_EMIT done(id, 0, QString());
        });
    }
    int refresh() override { return listFolder(m_path); }
    int upload(const QString& localFile, const QString& remote) override { return send(localFile, remote, false); }
    // Staged files arrive (in `uploaded`) only when put in place.
    int stage(const QString& localFile, const QString& remote) override { return send(localFile, remote, true); }
    // Every path counts as uploaded, staged or not, and the call never fails.
    int putInPlace(const QList<StagedFile>& files) override
    {
        QStringList paths;
        for (const StagedFile& f : files)
            paths << f.remotePath;
        calls << QStringLiteral("put in place ") + paths.join(QStringLiteral(", "));
        return later([this, paths](int id) {
            uploaded += paths;
            Q_EMIT done(id, 0, QString());
        });
    }
    int putBack(const QString& remote) override
    {
        calls << QStringLiteral("put back ") + remote;
        return later([this](int id) { Q_EMIT done(id, 0, QString()); });
    }
    // An unknown path gets no attributes, yet done still reports success.
    int queryAttributes(const QString& remote) override
    {
        calls << QStringLiteral("stat ") + remote;
        return later([this, remote](int id) {
            if (existingFiles.contains(remote))
                Q_EMIT attributesReceived(FtpFileAttributes{remote, 1234, QDateTime()});
            Q_EMIT done(id, 0, QString());
        });
    }
    // Keeps nothing: every download finds no file.
    int download(const QString& remote, const QString&) override
    {
        calls << QStringLiteral("get ") + remote;
        return later([this](int id) { Q_EMIT done(id, FtpRemoteNotFound, errorText(FtpRemoteNotFound)); });
    }
    int remove(const QString& remote) override
    {
        calls << QStringLiteral("rm ") + remote;
        return later([this](int id) { Q_EMIT done(id, 0, QString()); });
    }
    int disconnectFromServer() override
    {
        calls << QStringLiteral("disconnect");
        return later([this](int id) {
            m_state = FtpState::Disconnected;
            Q_EMIT disconnected();
            Q_EMIT done(id, 0, QString());
        });
    }
    // The three answers and cancel do nothing.
    void cancel() override {}
    void answerCertificate(bool) override {}
    void answerHostKey(bool) override {}

private:
    // The call log shows only the local file's name, not its folder.
    int send(const QString& localFile, const QString& remote, bool staged)
    {
        calls << QStringLiteral("%1 %2 -> %3")
                     .arg(staged ? QStringLiteral("stage") : QStringLiteral("upload"), QFileInfo(localFile).fileName(),
                          remote);
        return later([this, localFile, remote, staged](int id) {
            // Checked when the answer runs; zero-delay timers fire in the order they were set, so
            // an upload asked right after connectToServer sees the connect's outcome.
            if (m_state != FtpState::Connected) {
                Q_EMIT done(id, FtpNotConnected, errorText(FtpNotConnected));
                return;
            }
            Q_EMIT commandSent(QStringLiteral("STOR ") + remote);
            const qint64 size = QFileInfo(localFile).size();
            // Progress starts at 0 of the local file's size and reaches size of size only on
            // success.
            Q_EMIT progressChanged(0, size);
            if (failingUploads.contains(remote)) {
                Q_EMIT replyReceived(QStringLiteral("STOR ") + remote, 553, failingUploads.value(remote));
                // With dropConnectionOnFailure, disconnected is emitted before done reports the
                // failed upload.
                if (dropConnectionOnFailure) {
                    m_state = FtpState::Disconnected;
                    Q_EMIT disconnected();
                }
                Q_EMIT done(id, FtpTransferFailed, failingUploads.value(remote));
                return;
            }
            Q_EMIT progressChanged(size, size);
            // A staged file waits for putInPlace before it counts as uploaded.
            if (!staged)
                uploaded << remote;
            Q_EMIT done(id, 0, QString());
        });
    }

    // The id is returned before f runs, and f receives the same id to report with.
    template <class F> int later(F f)
    {
        const int id = nextOperationId();
        QTimer::singleShot(0, this, [f, id] { f(id); });
        return id;
    }

    FtpState m_state = FtpState::Disconnected;
    QString m_path;
};

} // namespace datelark::test
