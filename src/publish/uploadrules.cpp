/*
 * Small helpers format sizes, progress and log lines, choose the login and order the upload, and
 * uploadRequiredFiles drives an FtpClient through a whole upload. That runs in phases: list each
 * target folder, reading its manifest when comparing, and clear temporary names left by a cut
 * upload; skip, fail or stage each planned file under its temporary name; only if nothing stopped,
 * put all staged files in place with one putInPlace call; last, rewrite each folder's manifest.
 * Every client call is made synchronous with waitForDone. Listings, manifests and sums pass
 * between the phases in local hashes keyed by folder or remote path.
 */
#include "publish/uploadrules.h"

#include "publish/serverprofiles.h"
#include "util/conversions.h"
#include "util/coretext.h"

#include <cmath>

namespace datelark {

namespace {

// Two decimals, grouped, and no more than 7 significant digits.
QString unitText(double value, const QLocale& locale)
{
    // Above five integer digits the decimals shrink to keep seven significant: 12345.6 keeps 2,
    // 123456.7 gets 1, 1234567.8 gets 0. Values below 1 count as one digit.
    int decimals = 2;
    const double integerDigits = value >= 1 ? std::floor(std::log10(value)) + 1 : 1;
    if (integerDigits > 5)
        decimals = std::max(0, 7 - int(integerDigits));
    QLocale grouped = locale;
    // Group separators are switched on whatever the caller's locale options say.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(value, 'f', decimals);
}

} // namespace

QString formatFileSize(qint64 n, const QLocale& locale)
{
    // Zero and negative sizes show as a bare "0" with no unit.
    if (n <= 0)
        return QStringLiteral("0");
    if (n < 1024)
        return QString::number(n) + QStringLiteral(" Bytes");
    // KB is whole kibibytes, truncated: 1536 gives "1 KB"; MB and GB go through unitText, so
    // 1572864 gives "1.50 MB".
    if (n < 1048576)
        return QString::number(n / 1024) + QStringLiteral(" KB");
    if (n < 1073741824)
        return unitText(double(n) / 1048576.0, locale) + QStringLiteral(" MB");
    return unitText(double(n) / 1073741824.0, locale) + QStringLiteral(" GB");
}

QString remoteFileName(const QString& entry)
{
    // Cuts after the later of the last slash or colon: "img/a.png" and "c:a.png" both give
    // "a.png"; with neither, both indexes are -1 and the entry stays whole.
    const qsizetype cut = std::max(entry.lastIndexOf(u'/'), entry.lastIndexOf(u':'));
    return cut < 0 ? entry : entry.mid(cut + 1);
}

bool isBareEntry(const QString& entry)
{
    return !entry.contains(u'/') && !entry.contains(u':');
}

bool needsExistenceCheck(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only a lowercase ".flv" ending asks for the check; "a.FLV" and "a.flv.bak" do not.
    return dot >= 0 && QStringView(name).mid(dot) == u".flv";
}

QString maskedCommand(const QString& command)
{
    // Any letter case: the password must never reach the log.
    if (command.startsWith(QLatin1String("PASS"), Qt::CaseInsensitive))
        return QStringLiteral("PASS ****");
    return command;
}

ProgressValues progressValues(qint64 position, qint64 total, const QLocale& locale)
{
    ProgressValues v;
    v.line = formatFileSize(position, locale) + QStringLiteral(" of ") + formatFileSize(total, locale) +
             QStringLiteral(" complete");
    const auto bar = [](qint64 n) {
        // The bar counts thousands of bytes so that large sizes fit an int: 5,000,000 bytes gives
        // 5000; negative gives 0, and larger values clamp to the int maximum.
        return n < 0 ? 0 : int(std::min<qint64>(n / 1000, std::numeric_limits<int>::max()));
    };
    v.barMaximum = bar(total);
    v.barPosition = bar(position);
    return v;
}

QString connectingLogLine(const QString& host, const QDateTime& when, const QLocale& locale)
{
    return QStringLiteral("Connecting to ") + host + QString(9, u' ') +
           locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(when.time(), QLocale::LongFormat);
}

QString joinRemotePath(const QString& folder, const QString& name)
{
    // An empty folder leaves the name relative, and a trailing slash is not doubled: "/site/" and
    // "/site" both give "/site/a".
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QList<UploadStep> planUpload(const QStringList& requiredFiles, const QString& remoteFolder)
{
    QList<UploadStep> steps;
    // Bare entries come first in reverse list order, then entries with a path in list order,
    // flattened into remoteFolder by their last segment: ["a", "img/b.flv", "c"] with "/site"
    // plans c, a, then /site/b.flv with checkFirst set.
    for (qsizetype i = requiredFiles.size() - 1; i >= 0; --i) {
        const QString& entry = requiredFiles.at(i);
        if (isBareEntry(entry))
            steps.append({entry, joinRemotePath(remoteFolder, entry), false});
    }
    for (const QString& entry : requiredFiles) {
        if (isBareEntry(entry))
            continue;
        const QString name = remoteFileName(entry);
        steps.append({entry, joinRemotePath(remoteFolder, name), needsExistenceCheck(name)});
    }
    return steps;
}

QString uploadDoneStatus(int failed, int total)
{
    // A zero or negative failure count reads as plain success.
    if (failed <= 0)
        return datelark::CoreText::tr("Done.");
    return datelark::CoreText::tr("Done with errors: %1 of %2 files failed.").arg(failed).arg(total);
}

LoginChoice chooseLogin(const ServerProfile& profile)
{
    LoginChoice c;
    if (profile.anonymous) {
        c.user = QString::fromLatin1(AnonymousUser);
        c.password = QString::fromLatin1(AnonymousAddress);
        return c;
    }
    c.user = trimControl(profile.userName);
    c.password = trimControl(profile.password);
    // Without a user the login carries no credentials, so a stored password is dropped; a user
    // without a password makes the caller ask for one.
    if (c.user.isEmpty())
        c.password.clear();
    else if (c.password.isEmpty())
        c.askPassword = true;
    return c;
}

} // namespace datelark

#include "publish/ftpclient.h"
#include "publish/remotepaths.h"
#include "publish/uploadmanifest.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace datelark {

namespace {

// The folder's entries as the server lists them now; empty when it is missing. False when the
// listing failed otherwise.
bool listNow(FtpClient& client, const QString& folder, QList<FtpEntry>* entries)
{
    // Cleared first, so a missing folder, which counts as success, yields an empty list. The
    // connection lasts only for this request.
    entries->clear();
    const auto c = QObject::connect(&client, &FtpClient::listReceived,
                                    [entries](const QString&, const QList<FtpEntry>& e) { *entries = e; });
    const FtpResult r = client.waitForDone(client.listFolder(folder));
    QObject::disconnect(c);
    return r.ok() || r.errorCode == FtpRemoteNotFound;
}

const FtpEntry* findFile(const QList<FtpEntry>& entries, const QString& name)
{
    // Only files match, since a folder of that name is not a file to replace; the pointer stays
    // valid only while the list is unchanged.
    for (const FtpEntry& e : entries) {
        if (e.name == name && !e.isFolder)
            return &e;
    }
    return nullptr;
}

UploadManifest readManifest(FtpClient& client, const QString& folder)
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("sums"));
    // No temporary folder, no manifest or a failed download all give an empty manifest, so every
    // file in that folder compares as changed.
    if (!dir.isValid() ||
        !client.waitForDone(client.download(joinRemotePath(folder, QLatin1String(ManifestName)), local)).ok())
        return {};
    QFile file(local);
    // At most 1 MiB is read.
    return file.open(QIODevice::ReadOnly) ? parseManifest(file.read(1 << 20)) : UploadManifest{};
}

FtpResult writeManifest(FtpClient& client, const QString& folder, const UploadManifest& manifest)
{
    QTemporaryDir dir;
    // The temporary file has the manifest's own name; QTemporaryDir removes it on return, after
    // the upload has finished.
    const QString local = dir.filePath(QLatin1String(ManifestName));
    QFile file(local);
    const QByteArray text = formatManifest(manifest);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return FtpResult{FtpLocalFileError, datelark::CoreText::tr("Cannot write a temporary file.")};
    // Closed so that the bytes are flushed before the client reads the file.
    file.close();
    return client.waitForDone(client.upload(local, joinRemotePath(folder, QLatin1String(ManifestName))));
}

} // namespace

QString UploadReport::summary() const
{
    // With 1 sent and 3 unchanged: "Sent 1 file, 3 unchanged".
    return QStringLiteral("Sent %1 %2, %3 unchanged")
        .arg(sent)
        .arg(sent == 1 ? QStringLiteral("file") : QStringLiteral("files"))
        .arg(unchanged);
}

UploadReport uploadRequiredFiles(FtpClient& client, const QStringList& requiredFiles, const QString& documentFolder,
                                 const QString& remoteFolder, const std::function<void(const UploadLogLine&)>& log,
                                 const std::function<bool()>& stopRequested, const UploadOptions& options)
{
    UploadReport report;
    const QList<UploadStep> plan = planUpload(requiredFiles, remoteFolder);
    report.total = int(plan.size());
    // Counts and logs a failure; the callers decide whether it also stops the upload.
    const auto fail = [&](const UploadStep& step, const QString& reason) {
        ++report.failed;
        report.failedEntries << step.entry;
        log({UploadLogLine::Failed, QStringLiteral("FAILED: %1: %2").arg(step.entry, reason)});
    };

    // What the server holds now, folder by folder (the plan may name more than one).
    QHash<QString, QList<FtpEntry>> listings;
    QHash<QString, UploadManifest> manifests;
    QSet<QString> unreadable; // folders whose listing failed: everything there is sent
    // Comparing needs a connected client and is off when everything is to be sent.
    const bool compare = !options.sendAll && client.state() == FtpState::Connected;
    // A real upload lists even without comparing: the listing finds leftovers and tells which
    // files replace a live one. A dry run without comparing lists nothing.
    if (compare || !options.dryRun) {
        QSet<QString> names;
        for (const UploadStep& step : plan)
            names.insert(step.remotePath);
        for (const UploadStep& step : plan) {
            const QString folder = parentRemotePath(step.remotePath);
            // One listing per folder; a folder whose listing failed is not retried, and a lost
            // connection ends the listing.
            if (listings.contains(folder) || unreadable.contains(folder) || client.state() != FtpState::Connected)
                continue;
            QList<FtpEntry> entries;
            if (!listNow(client, folder, &entries)) {
                unreadable.insert(folder);
                continue;
            }
            listings.insert(folder, entries);
            // The manifest is read only when the server has no content hash of its own.
            if (compare && !client.listsContentHash())
                manifests.insert(folder, readManifest(client, folder));
            // A dry run leaves leftovers alone.
            if (options.dryRun)
                continue;
            // Temporary names of these files, left by an upload that was cut: a staged copy
            // goes; a kept old file goes back when its name is empty, else it goes too.
            bool putBackAny = false;
            for (const FtpEntry& e : entries) {
                const bool part = e.name.endsWith(QLatin1String(".part"));
                // Only hidden files named .NAME.part or .NAME.old are considered.
                if (e.isFolder || !e.name.startsWith(u'.') || !(part || e.name.endsWith(QLatin1String(".old"))))
                    continue;
                // Drops the leading dot and the suffix: ".a.txt.part" (11 characters) keeps 11 - 6
                // = 5 from position 1, "a.txt"; ".a.txt.old" keeps 10 - 5.
                const QString realName = e.name.mid(1, e.name.size() - (part ? 6 : 5));
                const QString real = joinRemotePath(folder, realName);
                // Leftovers of files outside this plan stay, except the manifest's own.
                if (!names.contains(real) && realName != QLatin1String(ManifestName))
                    continue;
                // An .old whose live name is missing is put back; an .old beside a live file, and
                // any .part, is removed.
                if (!part && !findFile(entries, realName)) {
                    const FtpResult r = client.waitForDone(client.putBack(real));
                    putBackAny = putBackAny || r.ok();
                    log({r.ok() ? UploadLogLine::Skipped : UploadLogLine::Failed,
                         r.ok() ? QStringLiteral("PUT BACK: %1, left aside by an upload that was cut").arg(realName)
                                : datelark::CoreText::tr("Could not put back %1: %2").arg(e.name, r.errorText)});
                    continue;
                }
                const FtpResult r = client.waitForDone(client.remove(joinRemotePath(folder, e.name)));
                log({r.ok() ? UploadLogLine::Skipped : UploadLogLine::Failed,
                     r.ok() ? QStringLiteral("REMOVED: %1, left by an upload that was cut").arg(e.name)
                            : datelark::CoreText::tr("Could not remove %1: %2").arg(e.name, r.errorText)});
            }
            // Listed again after a put-back, so later steps see the restored file as a live one to
            // replace.
            if (putBackAny && listNow(client, folder, &entries))
                listings.insert(folder, entries);
        }
    }

    // Every file goes to its temporary name first; only when all have arrived are they put in
    // place, together. Until then the live files stay as they are.
    QHash<QString, QByteArray> sentSums; // remote path -> SHA-256 of what arrived or was there
    QHash<QString, QByteArray> stagedSums;
    QList<StagedFile> staged;
    QStringList stagedEntries;
    bool stopped = false; // a file failed or the user stopped: nothing more is sent
    for (const UploadStep& step : plan) {
        // On a stop by the user the current step counts as failed; later steps go through the
        // stopped branches below.
        if (!stopped && stopRequested && stopRequested()) {
            stopped = true;
            ++report.failed;
            report.failedEntries << step.entry;
            continue;
        }
        if (!stopped && client.state() == FtpState::Disconnected) {
            fail(step, FtpClient::errorText(FtpNotConnected));
            stopped = true;
            continue;
        }
        // An existing checkFirst file is skipped without counting as sent, unchanged or failed; a
        // lookup error other than not-found stops the upload.
        if (step.checkFirst && !stopped) {
            bool exists = false;
            const auto c = QObject::connect(&client, &FtpClient::attributesReceived,
                                            [&exists](const FtpFileAttributes&) { exists = true; });
            const FtpResult r = client.waitForDone(client.queryAttributes(step.remotePath));
            QObject::disconnect(c);
            if (exists) {
                log({UploadLogLine::Skipped, QStringLiteral("SKIPPED: %1 is already on the server").arg(step.entry)});
                continue;
            }
            if (!r.ok() && r.errorCode != FtpRemoteNotFound) {
                fail(step, r.errorText);
                stopped = true;
                continue;
            }
        }
        const QString local = QDir(documentFolder).filePath(step.entry);
        const QString folder = parentRemotePath(step.remotePath);
        const QString name = lastRemoteSegment(step.remotePath);
        const LocalSums sums = localSums(local);
        const QList<FtpEntry> listed = listings.value(folder);
        const auto sameName = std::find_if(listed.cbegin(), listed.cend(),
                                           [&name](const FtpEntry& e) { return e.name == name && e.isFolder; });
        if (sameName != listed.cend() && !stopped) {
            // Never moved aside or replaced: it is the user's.
            fail(step,
                 datelark::CoreText::tr("A folder on the server has the name %1; it was left as it is.").arg(name));
            stopped = true;
            continue;
        }
        // Comparing goes on after a stop, so files the server already holds count as unchanged
        // rather than failed; their sums go into sentSums so that the manifest keeps them.
        if (compare && listings.contains(folder)) {
            const UploadManifest& manifest = manifests[folder];
            const auto recorded = manifest.constFind(name);
            if (serverHoldsSame(findFile(listings.value(folder), name),
                                recorded == manifest.cend() ? nullptr : &recorded.value(), sums)) {
                ++report.unchanged;
                sentSums.insert(step.remotePath, sums.sha256);
                log({UploadLogLine::Skipped, QStringLiteral("UNCHANGED: ") + step.entry});
                continue;
            }
        }
        if (stopped) {
            ++report.failed;
            report.failedEntries << step.entry;
            continue;
        }
        // A dry run counts the would-be sends as sent and transfers nothing.
        if (options.dryRun) {
            ++report.sent;
            log({UploadLogLine::Uploading, QStringLiteral("WOULD SEND: ") + local});
            continue;
        }
        log({UploadLogLine::Uploading, QStringLiteral("UPLOADING: ") + local});
        // The file goes to its temporary name; the live file is untouched until putInPlace.
        const FtpResult r = client.waitForDone(client.stage(local, step.remotePath));
        if (!r.ok()) {
            fail(step, r.errorText);
            stopped = true;
            continue;
        }
        // A folder that could not be listed may hold the file: it is kept aside, not lost.
        staged.append({step.remotePath, !listings.contains(folder) || findFile(listed, name)});
        stagedEntries << step.entry;
        // A file whose local sums failed is staged but gets no manifest entry.
        if (sums.ok())
            stagedSums.insert(step.remotePath, sums.sha256);
    }

    // Counts every staged file as failed, logs that the server was left as it was, and returns a
    // copy of the report.
    const auto undone = [&] {
        report.failed += int(staged.size());
        report.failedEntries += stagedEntries;
        log({UploadLogLine::Failed,
             datelark::CoreText::tr("The upload did not complete; every file on the server was left as it was.")});
        return report;
    };
    if (stopped) {
        // The staged copies go; one that stays is removed by the next upload. After a stop
        // by the user nothing more is asked of the client.
        if (!(stopRequested && stopRequested())) {
            for (const StagedFile& f : staged) {
                // remotePath is already complete, hence the empty folder given to uploadNames.
                if (client.state() == FtpState::Connected)
                    client.waitForDone(client.remove(uploadNames(QString(), f.remotePath).tempPath));
            }
        }
        return undone();
    }
    if (!staged.isEmpty()) {
        // One call commits every staged file; if it fails, all of them count as failed and the
        // client's message is logged.
        const FtpResult r = client.waitForDone(client.putInPlace(staged));
        if (!r.ok()) {
            report.failed += int(staged.size());
            report.failedEntries += stagedEntries;
            log({UploadLogLine::Failed, r.errorText});
            return report;
        }
        report.sent += int(staged.size());
        // The staged sums join those of unchanged files, giving every file the manifest should
        // describe.
        sentSums.insert(stagedSums);
    }

    // The manifest, after the files: each file as the server lists it now, with the sum of
    // the bytes sent. Entries of other files still listed as they were are kept.
    if (options.dryRun || client.listsContentHash() || report.sent == 0)
        return report;
    // Reached only after a real upload that sent files to a server without its own hash. Folders
    // go in sorted order; a lost connection ends the loop and a folder that cannot be relisted
    // keeps its old manifest.
    QStringList folders = listings.keys();
    folders.sort();
    for (const QString& folder : folders) {
        if (client.state() != FtpState::Connected)
            break;
        QList<FtpEntry> entries;
        if (!listNow(client, folder, &entries))
            continue;
        UploadManifest manifest;
        const UploadManifest old = manifests.value(folder);
        for (auto it = old.cbegin(); it != old.cend(); ++it) {
            // An old entry stays only when its file is still listed with the same size and time
            // and was not sent or skipped now; manifestEntry puts the listed time in UTC as the
            // parsed one is.
            const FtpEntry* now = findFile(entries, it.key());
            if (now && !sentSums.contains(joinRemotePath(folder, it.key())) &&
                manifestEntry(*now, it->sha256).size == it->size &&
                manifestEntry(*now, it->sha256).modified == it->modified)
                manifest.insert(it.key(), *it);
        }
        // sentSums spans every folder, so only this folder's paths are taken, each with its fresh
        // listing; a file no longer listed gets no entry.
        for (auto it = sentSums.cbegin(); it != sentSums.cend(); ++it) {
            if (parentRemotePath(it.key()) != folder)
                continue;
            const QString name = lastRemoteSegment(it.key());
            if (const FtpEntry* now = findFile(entries, name))
                manifest.insert(name, manifestEntry(*now, it.value()));
        }
        // A failed write is only logged: the files themselves are already in place.
        const FtpResult r = writeManifest(client, folder, manifest);
        if (!r.ok())
            log({UploadLogLine::Failed,
                 datelark::CoreText::tr(
                     "The list of sent files could not be written (%1); the next upload sends every file "
                     "again.")
                     .arg(r.errorText)});
    }
    return report;
}

} // namespace datelark
