// Upload throughput of FtpClient next to `curl -T`, in the same run, against pyftpdlib on
// 127.0.0.1: one 50 MB file, and a set of 6 small files (a calendar's file set). Each
// measured unit opens its own connection, logs in, uploads and closes, as one curl run does.
//
//   build-dir/bench/ftp_upload_bench [rounds]        (default 5 rounds; the median is reported)
#include "publish/curlftpclient.h"

#include "benchsupport.h"
#include "testservers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace datelark;
using namespace datelark::test;

namespace {

// The connection data both uploaders use; port is filled in once the server has started, and root
// is the folder the server serves.
struct Setup {
    int port = 0;
    QString user = QStringLiteral("bench");
    QString password = QStringLiteral("bench-pass");
    QString root;
};

// Seconds for connect, login, the uploads and the goodbye; -1 on failure. transferOnly gets
// the seconds of the uploads alone.
double uploadWithClient(const Setup& s, const QStringList& files, const QString& remoteFolder, double* transferOnly)
{
    QElapsedTimer clock;
    clock.start();
    CurlFtpClient client;
    FtpConnectionSettings c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = s.port;
    c.user = s.user;
    c.password = s.password;
    c.initialFolder = remoteFolder;
    // A failed connect returns -1 without printing anything.
    if (!client.waitForDone(client.connectToServer(c)).ok())
        return -1;
    // A second clock starts after the login, so the upload step can be reported apart from the
    // connection overhead.
    QElapsedTimer transfer;
    transfer.start();
    for (const QString& f : files) {
        const FtpResult r = client.waitForDone(client.upload(f, remoteFolder + u'/' + QFileInfo(f).fileName()));
        if (!r.ok()) {
            std::fprintf(stderr, "upload failed: %s\n", qPrintable(r.errorText));
            return -1;
        }
    }
    *transferOnly = transfer.nsecsElapsed() / 1e9;
    // The result of the disconnect is not checked, but its time still counts toward the total.
    client.waitForDone(client.disconnectFromServer());
    return clock.nsecsElapsed() / 1e9;
}

double uploadWithCurl(const Setup& s, const QStringList& files, const QString& remoteFolder)
{
    QStringList names;
    for (const QString& f : files)
        names << f;
    // Several files are passed as curl's "{a,b,...}" list, so a single curl run uploads them all,
    // much as the client does over one connection.
    const QString source = files.size() == 1 ? files.first() : u'{' + names.join(u',') + u'}';
    return runTimed(QStringLiteral("curl"),
                    {QStringLiteral("-sS"), QStringLiteral("--ftp-method"), QStringLiteral("singlecwd"),
                     QStringLiteral("-u"), s.user + u':' + s.password, QStringLiteral("-T"), source,
                     QStringLiteral("ftp://127.0.0.1:") + QString::number(s.port) + QStringLiteral("/%2F") +
                         remoteFolder.mid(1) + u'/'});
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Rounds are at least 1; an argument that is not a number gives 0 from atoi and so becomes 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir work;
    Setup s;
    s.root = work.filePath(QStringLiteral("root"));
    for (const char* d : {"/ours-big", "/curl-big", "/ours-small", "/curl-small"})
        QDir().mkpath(s.root + QLatin1String(d));

    const QString local = work.filePath(QStringLiteral("local"));
    const QString big = local + QStringLiteral("/big.bin");
    // A 50 MiB file for the throughput test.
    writePatternFile(big, 50LL * 1024 * 1024, 1);
    // The six sizes add up to 293,241 bytes, about 0.28 MiB.
    const QList<QPair<const char*, qint64>> smallSizes{{"calendar.swf", 29},   {"calendar.html", 716},
                                                       {"calendar.xml", 5200}, {"swfobject.js", 29296},
                                                       {"click.mp3", 48000},   {"backdrop.jpg", 210000}};
    QStringList small;
    qint64 smallBytes = 0;
    for (const auto& [name, size] : smallSizes) {
        small << local + u'/' + QLatin1String(name);
        writePatternFile(small.last(), size, int(size % 7));
        smallBytes += size;
    }

    PyFtpServer server;
    QString error;
    if (!server.start(PyFtpServer::Plain, s.root, s.user, s.password, {}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    s.port = server.port();

    QList<double> oursBig, curlBig, oursSmall, curlSmall, oursBigTransfer;
    for (int i = 0; i < rounds; ++i) {
        // Alternate who goes first, so neither always meets a warmer server.
        const bool oursFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            // The client goes first in even rounds: round 0 runs the client then curl, and round 1
            // runs curl then the client.
            const bool ours = (turn == 0) == oursFirst;
            // Every unit writes new files: neither side pays for replacing the other's.
            for (const QString& d : {QStringLiteral("-big"), QStringLiteral("-small")}) {
                // Only the current side's two folders are emptied before it uploads.
                const QString folder = s.root + (ours ? QStringLiteral("/ours") : QStringLiteral("/curl")) + d;
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
            }
            double transfer = 0;
            double unused = 0;
            const double b = ours ? uploadWithClient(s, {big}, QStringLiteral("/ours-big"), &transfer)
                                  : uploadWithCurl(s, {big}, QStringLiteral("/curl-big"));
            const double m = ours ? uploadWithClient(s, small, QStringLiteral("/ours-small"), &unused)
                                  : uploadWithCurl(s, small, QStringLiteral("/curl-small"));
            if (ours)
                oursBigTransfer << transfer;
            // Any failed upload ends the whole run with exit code 1.
            if (b < 0 || m < 0)
                return 1;
            (ours ? oursBig : curlBig) << b;
            (ours ? oursSmall : curlSmall) << m;
        }
    }
    QStringList smallNames;
    for (const QString& f : small)
        smallNames << QFileInfo(f).fileName();
    const QString below = local + u'/';
    // The last round's uploads are compared byte for byte with the originals.
    if (!sameFiles({QStringLiteral("big.bin")}, below, s.root + QStringLiteral("/ours-big")) ||
        !sameFiles(smallNames, below, s.root + QStringLiteral("/ours-small")) ||
        !sameFiles({QStringLiteral("big.bin")}, below, s.root + QStringLiteral("/curl-big"))) {
        std::fprintf(stderr, "uploaded files differ from the originals\n");
        return 1;
    }

    // "MB" here means 2^20 bytes, matching the 50 MiB file and the 1048576 divisor below.
    const double mb = 50.0;
    const double smallMb = smallBytes / 1048576.0;
    const double ob = median(oursBig), cb = median(curlBig), os = median(oursSmall), cs = median(curlSmall);
    std::printf("FTP upload to pyftpdlib on 127.0.0.1, median of %d rounds (connect, login, upload, quit)\n", rounds);
    std::printf("%-26s %12s %12s %8s\n", "", "FtpClient", "curl -T", "ratio");
    // Throughput is the inverse of time, so cb / ob gives the client's share of curl's rate: 0.50
    // s for the client against 0.45 s for curl shows 90%.
    std::printf("%-26s %9.1f MB/s %7.1f MB/s %7.0f%%\n", "50 MB file", mb / ob, mb / cb, 100.0 * cb / ob);
    std::printf("%-26s %9.1f MB/s %12s\n", "50 MB file, upload step", mb / median(oursBigTransfer), "-");
    // The small set is shown as total time, where connection setup dominates, with the same share
    // computed from the two times.
    std::printf("%-26s %10.1f ms %10.1f ms %7.0f%%\n", "6 small files (total)", os * 1000, cs * 1000, 100.0 * cs / os);
    std::printf("%-26s %9.2f MB/s %7.2f MB/s\n", "6 small files", smallMb / os, smallMb / cs);
    std::printf("ratio = FtpClient throughput as a share of curl's (target: at least 90%%)\n");
    return 0;
}
