#pragma once

// Putting the staged files of one upload in place, all or nothing, over the few steps each
// kind of server offers (a rename, a server-side copy, a removal). The clients run it in
// their worker thread with their own steps; nothing here talks to a server.

#include "publish/ftpclient.h"
#include "publish/remotepaths.h"

#include <functional>

namespace datelark {

struct StagedCommitSteps {
    // NAME kept as .NAME.old: a copy where the server can copy, else a rename.
    std::function<FtpResult(const UploadNames&)> keepOld;
    // .NAME.part onto NAME.
    std::function<FtpResult(const UploadNames&)> takeStaged;
    // .NAME.old back onto NAME; overNew: NAME holds the new file, which may go first.
    std::function<FtpResult(const UploadNames&, bool overNew)> restoreOld;
    // Removes a file.
    std::function<FtpResult(const QString& path)> removeFile;
    // True when the step failed because the connection dropped under it: it is tried once more.
    std::function<bool()> dropped;
    std::function<void(const QString&)> note; // a line for the log
};

// Puts each file's .NAME.part in place as NAME, keeping the live file as .NAME.old. When one
// fails, those done go back and the failure says whether every file on the server is as it
// was; the staged names not put in place are removed. When all stand, the .NAME.old are
// removed (a removal that fails is left for the next upload to clean).
FtpResult putStagedInPlace(const QList<StagedFile>& files, const QString& currentFolder,
                           const StagedCommitSteps& steps);

} // namespace datelark
