#pragma once

// Runs the built datelark-cli (DATELARK_CLI) and collects what it printed.
#include <QProcess>
#include <QString>
#include <QStringList>

struct Run {
    int code = -1;
    QString out;
    QString err;
};

inline Run cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(DATELARK_CLI), args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
