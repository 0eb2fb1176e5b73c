#pragma once

// What the upload benchmarks share: the median of the rounds, timing another program (curl,
// rclone) and checking that the files arrived whole.

#include "testservers.h"

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace datelark::test {

inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// Seconds the program took; -1 when it failed (its error output is printed). output gets what
// it printed.
inline double runTimed(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    QProcess p;
    p.start(program, args);
    p.waitForFinished(600000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const QByteArray errors = p.readAllStandardError();
    if (output)
        *output = errors + p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), errors.constData());
        return -1;
    }
    return seconds;
}

// Each of files (paths below local) is in folder with the same bytes.
inline bool sameFiles(const QStringList& files, const QString& local, const QString& folder)
{
    return std::all_of(files.cbegin(), files.cend(),
                       [&](const QString& f) { return fileBytes(local + f) == fileBytes(folder + u'/' + f); });
}

} // namespace datelark::test
