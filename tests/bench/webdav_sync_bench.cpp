// Republishing a 10,000-event calendar after one changed event, on Apache mod_dav at
// 127.0.0.1: our upload (which sends only what changed) next to `rclone copy` of the same
// folder to the same server, in the same run; and the first upload next to `curl -T` and
// rclone. Each measured unit connects, compares, uploads and closes, as one rclone run does.
//
//   build-dir/bench/webdav_sync_bench [rounds]        (default 5 rounds; the median is reported)
#include "document/calendardocument.h"
#include "publish/uploadrules.h"
#include "publish/webdavclient.h"
#include "util/paths.h"

#include "benchcalendar.h"
#include "benchsupport.h"
#include "httpservers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace datelark;
using namespace datelark::test;

namespace {

// Credentials the Apache server is started with; ours, curl and rclone all log in with them.
const QString User = QStringLiteral("bench");
const QString Password = QStringLiteral("bench-pass");

// Seconds for connect, the upload of what changed, and the goodbye; -1 on failure.
double uploadWithClient(int port, const QStringList& files, const QString& local, const QString& remote,
                        UploadReport* report)
{
    QElapsedTimer clock;
    clock.start();
    WebDavClient client;
    FtpConnectionSettings c;
    // The `/basic` path is where the server serves its files, so every client URL in the bench
    // goes through it.
    c.host = QStringLiteral("http://127.0.0.1:%1/basic").arg(port);
    c.protocol = FtpProtocol::WebDav;
    c.user = User;
    c.password = Password;
    c.initialFolder = remote;
    // A failed connect returns -1 before anything is sent, and the report is left as it was.
    if (!client.waitForDone(client.connectToServer(c)).ok())
        return -1;
    *report = uploadRequiredFiles(client, files, local, remote, [](const UploadLogLine& l) {
        // Only failed lines are printed, to stderr; every other log line is dropped.
        if (l.kind == UploadLogLine::Failed)
            std::fprintf(stderr, "%s\n", qPrintable(l.text));
    });
    // The result of the disconnect is not checked, but its time still counts because the clock is
    // read after it.
    client.waitForDone(client.disconnectFromServer());
    // The elapsed time is in nanoseconds, so 250,000,000 ns becomes 0.25 s; a single failed file
    // makes the whole run count as -1 even though its time was measured.
    return report->failed == 0 ? clock.nsecsElapsed() / 1e9 : -1;
}

QStringList rcloneArgs(const QString& config, int port, const QString& obscured, const QString& local,
                       const QString& remote)
{
    return {QStringLiteral("copy"),
            QStringLiteral("--config"),
            config,
            QStringLiteral("--stats-log-level"),
            QStringLiteral("NOTICE"),
            QStringLiteral("--stats-one-line"),
            QStringLiteral("-v"),
            local,
            QStringLiteral(":webdav,url='http://127.0.0.1:%1/basic',user=%2,pass=%3:%4")
                .arg(port)
                .arg(User, obscured, remote)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric or negative argument gives atoi 0 or less, which is clamped to 1 round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    // Holds the server root, the local site and the rclone config; QTemporaryDir deletes it all
    // when main returns.
    QTemporaryDir work;
    QString error;
    ApacheDav server;
    if (!server.start(work.filePath(QStringLiteral("server")), User, Password, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int port = server.port();
    // The on-disk folder lets the bench empty the target folders and compare uploads without going
    // through HTTP.
    const QString served = server.files(); // what /basic/X is on disk

    // The calendar and its file set, saved as Save does.
    CalendarDocument document(AppFolders::forApplicationFolder(QStringLiteral(DATELARK_APP_DIR)));
    // The trailing slash lets `local + f` form a full path for each file name in the set.
    const QString local = withTrailingSlash(work.filePath(QStringLiteral("site")));
    QDir().mkpath(local);
    document.setDocumentFolder(local);
    document.setDocumentName(QStringLiteral("events.xml"));
    addMixedEvents(document, 10000, QDate(2027, 1, 1));
    document.saveFiles();
    // The names are relative to `local`; the same list drives our upload, curl and the file
    // comparisons.
    const QStringList files = document.listRequiredFiles();
    qint64 bytes = 0;
    for (const QString& f : files)
        bytes += QFileInfo(local + f).size();
    // curl -T into a folder URL ending in '/' keeps only each file's base name, so a file in a
    // subfolder would land in the wrong place.
    for (const QString& f : files) {
        if (f.contains(u'/')) {
            std::fprintf(stderr, "the bench expects a flat file set: %s\n", qPrintable(f));
            return 1;
        }
    }

    // Opening the file for writing creates it empty.
    const QString config = work.filePath(QStringLiteral("rclone.conf"));
    QFile(config).open(QIODevice::WriteOnly);
    QByteArray obscured;
    // `rclone obscure` prints the password in the form its `pass=` parameter expects; trimmed()
    // drops the trailing newline.
    if (runTimed(QStringLiteral("rclone"), {QStringLiteral("obscure"), Password}, &obscured) < 0)
        return 1;
    const QString pass = QString::fromUtf8(obscured).trimmed();

    // First upload, each into an empty folder of its own.
    QList<double> oursFirst, curlFirst, rcloneFirst;
    // Each round deletes the three targets directly on disk, so every first upload starts from an
    // empty folder.
    for (int i = 0; i < rounds; ++i) {
        for (const char* d : {"/ours-first", "/curl-first", "/rclone-first"})
            QDir(served + QLatin1String(d)).removeRecursively();
        // Made by the server, whose user may differ from ours.
        if (runTimed(QStringLiteral("curl"),
                     {QStringLiteral("-sSf"), QStringLiteral("-u"), User + u':' + Password, QStringLiteral("-X"),
                      QStringLiteral("MKCOL"), QStringLiteral("http://127.0.0.1:%1/basic/curl-first/").arg(port)}) < 0)
            return 1;
        UploadReport report;
        // In the first-upload rounds the order is always ours, then curl, then rclone; only the
        // republish rounds alternate.
        const double o = uploadWithClient(port, files, local, QStringLiteral("/ours-first"), &report);
        QStringList paths;
        for (const QString& f : files)
            paths << local + f;
        // The brace list is curl's own URL glob, so one curl process sends every file into the
        // folder URL; -f turns HTTP errors into a nonzero exit, which runTimed reports as a
        // negative time.
        const double c =
            runTimed(QStringLiteral("curl"), {QStringLiteral("-sSf"), QStringLiteral("-u"), User + u':' + Password,
                                              QStringLiteral("-T"), u'{' + paths.join(u',') + u'}',
                                              QStringLiteral("http://127.0.0.1:%1/basic/curl-first/").arg(port)});
        const double r =
            runTimed(QStringLiteral("rclone"), rcloneArgs(config, port, pass, local, QStringLiteral("/rclone-first")));
        // Into an empty folder every file is new, so our upload must report that it sent all of
        // them.
        if (o < 0 || c < 0 || r < 0 || report.sent != files.size())
            return 1;
        oursFirst << o;
        curlFirst << c;
        rcloneFirst << r;
    }
    // Checked once after all rounds, so this compares the last round's uploads with the site.
    if (!sameFiles(files, local, served + QStringLiteral("/ours-first")) ||
        !sameFiles(files, local, served + QStringLiteral("/curl-first")) ||
        !sameFiles(files, local, served + QStringLiteral("/rclone-first"))) {
        std::fprintf(stderr, "first uploads differ from the originals\n");
        return 1;
    }

    // Republishing: both folders hold the site; one event changes, then each side sends.
    UploadReport report;
    // An untimed upload fills /ours and /rclone with the full site, so the timed loop measures
    // only the republish.
    if (uploadWithClient(port, files, local, QStringLiteral("/ours"), &report) < 0 ||
        runTimed(QStringLiteral("rclone"), rcloneArgs(config, port, pass, local, QStringLiteral("/rclone"))) < 0)
        return 1;
    QList<double> ours, rclone;
    int oursSent = 0;
    int rcloneSent = 0;
    for (int i = 0; i < rounds; ++i) {
        // Each round changes a different event, for example event 28 in round 4; event i*7 exists
        // only while i*7 < 10000.
        document.eventAt(i * 7)->text = QStringLiteral("<b>Changed</b> in round %1").arg(i);
        // Rewrites the site on disk; the files it changes are what both tools must detect and
        // send.
        document.saveFiles();
        // Alternate who goes first, so neither always meets a warmer server.
        for (int turn = 0; turn < 2; ++turn) {
            // Even rounds run ours at turn 0 and rclone at turn 1; odd rounds swap them (i=1, turn
            // 0: true == false is false, so rclone goes first).
            if ((turn == 0) == (i % 2 == 0)) {
                const double o = uploadWithClient(port, files, local, QStringLiteral("/ours"), &report);
                if (o < 0)
                    return 1;
                ours << o;
                // Overwritten every round, so after the loop it holds the last round's count.
                oursSent = report.sent;
            } else {
                QByteArray out;
                const double r = runTimed(QStringLiteral("rclone"),
                                          rcloneArgs(config, port, pass, local, QStringLiteral("/rclone")), &out);
                if (r < 0)
                    return 1;
                rclone << r;
                // Counts the per-file ": Copied (" lines that -v makes rclone print.
                rcloneSent = int(out.count(": Copied ("));
            }
        }
    }
    if (!sameFiles(files, local, served + QStringLiteral("/ours")) ||
        !sameFiles(files, local, served + QStringLiteral("/rclone"))) {
        std::fprintf(stderr, "republished files differ from the originals\n");
        return 1;
    }

    std::printf("WebDAV (Apache mod_dav on 127.0.0.1), a 10,000-event calendar: %lld files, %.1f MB; "
                "median of %d rounds\n",
                static_cast<long long>(files.size()), bytes / 1048576.0, rounds);
    std::printf("%-34s %10s %10s %10s\n", "", "ours", "rclone", "curl -T");
    std::printf("%-34s %7.0f ms %7.0f ms %7.0f ms\n", "first upload", median(oursFirst) * 1000,
                median(rcloneFirst) * 1000, median(curlFirst) * 1000);
    std::printf("%-34s %7.0f ms %7.0f ms %10s\n", "republish after one changed event", median(ours) * 1000,
                median(rclone) * 1000, "-");
    // `report` is the one shared with the republish loop, so its summary is that of our last
    // republish.
    std::printf("files sent by the last republish: ours %d (\"%s\"), rclone %d\n", oursSent,
                qPrintable(report.summary()), rcloneSent);
    // For example, 0.30 s for ours and 0.40 s for rclone prints 75%.
    std::printf("goal: republishing no slower than rclone copy (ours/rclone = %.0f%%)\n",
                100.0 * median(ours) / median(rclone));
    return 0;
}
