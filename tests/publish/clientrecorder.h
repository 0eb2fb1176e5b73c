/*
 * Listens to an FtpClient's signals and keeps what each one reports in plain lists, so an
 * integration test can check afterwards the commands sent, the reply codes, how often it connected
 * and disconnected, the last folder listing and every progress step. The lambdas capture this with
 * no context object, so the recorder must outlive every signal the client still emits.
 */
#pragma once

// Records what an FtpClient reports, for the integration tests.

#include "publish/ftpclient.h"

#include <QStringList>

namespace datelark::test {

struct ClientRecorder {
    explicit ClientRecorder(FtpClient& client)
    {
        QObject::connect(&client, &FtpClient::commandSent, [this](const QString& c) {
            commands << c;
            log << QStringLiteral("> ") + c;
        });
        // The signal's first argument is ignored; the reply text goes to the log, marked "< " just
        // as commands are marked "> ".
        QObject::connect(&client, &FtpClient::replyReceived, [this](const QString&, int code, const QString& text) {
            replyCodes << code;
            log << QStringLiteral("< ") + text;
        });
        QObject::connect(&client, &FtpClient::connected, [this] { ++connectedCount; });
        QObject::connect(&client, &FtpClient::disconnected, [this] { ++disconnectedCount; });
        // Only the latest listing is kept: each listReceived replaces both the path and the
        // entries.
        QObject::connect(&client, &FtpClient::listReceived, [this](const QString& path, const QList<FtpEntry>& e) {
            lastListPath = path;
            lastList = e;
        });
        QObject::connect(&client, &FtpClient::progressChanged,
                         [this](qint64 pos, qint64 total) { progress << qMakePair(pos, total); });
    }
    // True only when an entry of the last listing matches both the name and the folder flag, so a
    // file named like the asked folder does not count.
    bool listed(const QString& name, bool folder) const
    {
        for (const FtpEntry& e : lastList) {
            if (e.name == name && e.isFolder == folder)
                return true;
        }
        return false;
    }
    // A substring match against every line of the log, commands and replies alike.
    bool logContains(const QString& text) const
    {
        for (const QString& l : log) {
            if (l.contains(text))
                return true;
        }
        return false;
    }
    // The whole log, one line per report in arrival order, for a failure message.
    QString dump() const { return log.join(u'\n'); }

    QStringList commands;
    QList<int> replyCodes;
    QStringList log;
    int connectedCount = 0;
    int disconnectedCount = 0;
    QString lastListPath;
    QList<FtpEntry> lastList;
    // One (position, total) pair per progressChanged, in emission order.
    QList<QPair<qint64, qint64>> progress;
};

} // namespace datelark::test
