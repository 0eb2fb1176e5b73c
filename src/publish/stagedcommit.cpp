/*
 * Walks the staged files in order, keeping each live file aside and moving its staged copy onto
 * the name, and unwinds on the first failure. Every server action goes through the
 * StagedCommitSteps callbacks, so this code only orders them, retries a dropped step once and
 * builds the message.
 */
#include "publish/stagedcommit.h"

#include "util/coretext.h"

namespace datelark {

FtpResult putStagedInPlace(const QList<StagedFile>& files, const QString& currentFolder, const StagedCommitSteps& steps)
{
    bool droppedOnce = false;
    // Runs a step and, when it failed because the connection dropped, once more; droppedOnce then
    // tells the caller that this happened for the last step.
    const auto twice = [&](const auto& step) {
        FtpResult r = step();
        droppedOnce = !r.ok() && steps.dropped();
        if (droppedOnce) {
            steps.note(datelark::CoreText::tr("The connection dropped; trying once more."));
            r = step();
        }
        return r;
    };

    QList<QPair<UploadNames, bool>> done; // with whether each replaced a file
    for (qsizetype i = 0; i < files.size(); ++i) {
        const UploadNames n = uploadNames(currentFolder, files.at(i).remotePath);
        const bool replaces = files.at(i).replaces;
        FtpResult failed;
        bool mayBeAside = false; // the live file may have left its name
        if (replaces) {
            failed = twice([&] { return steps.keepOld(n); });
            // A keepOld that failed after a drop may still have moved NAME aside on the server, so
            // it is treated as aside too.
            mayBeAside = failed.ok() || droppedOnce;
        }
        if (failed.ok())
            failed = twice([&] { return steps.takeStaged(n); });
        if (failed.ok()) {
            done.append({n, replaces});
            continue;
        }

        // Back to what the server held: this file first, then the others, last first.
        QStringList notBack;
        QString why;
        const auto goBack = [&](const UploadNames& names, bool wasThere, bool overNew) {
            const FtpResult r = wasThere ? steps.restoreOld(names, overNew) : steps.removeFile(names.target);
            if (!r.ok()) {
                notBack << names.name;
                if (why.isEmpty())
                    why = r.errorText;
            }
        };
        // With A (replacing), B (new) and C (replacing) where C fails at takeStaged: C's .old
        // comes back first, then B is removed, then A is restored over its new copy.
        if (mayBeAside)
            goBack(n, true, false);
        for (qsizetype d = done.size() - 1; d >= 0; --d)
            goBack(done.at(d).first, done.at(d).second, true);
        // From the failing file on, the staged copies are removed; results are ignored.
        for (qsizetype rest = i; rest < files.size(); ++rest)
            steps.removeFile(uploadNames(currentFolder, files.at(rest).remotePath).tempPath);

        // Whole sentences, so that each language can order them as it needs.
        const QString text =
            notBack.isEmpty()
                ? datelark::CoreText::tr("The upload did not complete: %1 could not be put in place (%2); every "
                                         "file on the server was left as it was.")
                      .arg(n.name, failed.errorText)
                : datelark::CoreText::tr("The upload did not complete: %1 could not be put in place (%2), and %3 "
                                         "could not be put back (%4); the next upload puts the files right.")
                      .arg(n.name, failed.errorText, notBack.join(QStringLiteral(", ")), why);
        return FtpResult{failed.errorCode, text};
    }
    // The .old copies go only once every file stands; a failed removal is ignored.
    for (const auto& [names, replaced] : done) {
        if (replaced)
            steps.removeFile(names.oldPath);
    }
    return FtpResult{};
}

} // namespace datelark
