#pragma once

// The rules of the upload window that need no window: texts, the order and targets of the
// uploads, progress arithmetic and log masking.

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace datelark {

struct ServerProfile;

// Fixed texts of the upload window.
// Marked for the desktop program's translations; the command line prints them as they are.
inline const char* const LoginErrorMessage = QT_TRANSLATE_NOOP(
    "datelark::ui::RemoteServerDialog", "Login Error: The Username and/or Password supplied are incorrect.\r\n"
                                        "Please check your server settings and try again.");
inline const char* const SiteNotFoundMessage = QT_TRANSLATE_NOOP(
    "datelark::ui::RemoteServerDialog",
    "Site not found. Make sure you are connected to the internet and your hostname is spelled correctly.");
inline const char* const HostNotFoundText = "Host not found."; // FtpClient's text for an unknown host
inline const char* const AnonymousUser = "anonymous";
// Sent as the password of anonymous logins (profiles window and upload window).
inline const char* const AnonymousAddress = "datelark@quillmoor.invalid";
// Put into the password box by the wizard's "Anonymous" (13 characters ending in "@").
inline const char* const WizardAnonymousPassword = "datelarkuser@";

// "0", "1023 Bytes", "1 KB", "1.00 MB", "1,024.00 MB" (grouped, two decimals, in the locale's
// number format), "1.00 GB".
QString formatFileSize(qint64 bytes, const QLocale& locale = QLocale());

// The part of an entry behind its last "/" or ":" (the whole entry when it has neither).
QString remoteFileName(const QString& entry);
// An entry with neither "/" nor ":".
bool isBareEntry(const QString& entry);
// Names whose extension, from the last ".", is exactly ".flv" are looked up on the server
// first and skipped when they exist there.
bool needsExistenceCheck(const QString& name);

// What the log shows for a command: "PASS ****" for a PASS command, else the command.
QString maskedCommand(const QString& command);

// The progress line and bar of one transfer.
struct ProgressValues {
    QString line;        // "<pos> of <total> complete"
    int barMaximum = 0;  // total / 1000, 0 when negative
    int barPosition = 0; // position / 1000, 0 when negative
};
ProgressValues progressValues(qint64 position, qint64 total, const QLocale& locale = QLocale());

// "Connecting to HOST" + nine spaces + the local date (short) and time (long).
QString connectingLogLine(const QString& host, const QDateTime& when = QDateTime::currentDateTime(),
                          const QLocale& locale = QLocale());

// Joins a remote folder and a name with one "/".
QString joinRemotePath(const QString& folder, const QString& name);

// One file of an upload, in the order they are sent.
struct UploadStep {
    QString entry;           // the required-files entry; the local file is documentFolder + entry
    QString remotePath;      // absolute path on the server
    bool checkFirst = false; // look the name up first; skip the file when it exists
};
// The uploads of "Upload Files Here" into remoteFolder: bare entries from the last to the
// first, then the other entries from the first to the last under their file names, those
// ending in ".flv" after a look-up. The list itself is left as it is, so every upload sends
// every file.
QList<UploadStep> planUpload(const QStringList& requiredFiles, const QString& remoteFolder);

// The status line after an upload: "Done." when every file arrived, else
// "Done with errors: F of N files failed.".
QString uploadDoneStatus(int failed, int total);

// The login a profile connects with.
struct LoginChoice {
    QString user;
    QString password;
    bool askPassword = false; // a user name without a password: ask the user for it
};
// Anonymous profiles send AnonymousUser and AnonymousAddress; a user name with a password
// sends both (trimmed); a user name alone asks for the password (never one of an earlier
// connection); no user name sends no login (the server's own anonymous login).
LoginChoice chooseLogin(const ServerProfile& profile);

} // namespace datelark

namespace datelark {

class FtpClient;

// One line of the upload log, with the colour the window gives it.
struct UploadLogLine {
    enum Kind { Uploading, Skipped, Failed } kind;
    QString text;
};

struct UploadReport {
    int total = 0;     // files of the plan
    int failed = 0;    // files that did not arrive
    int sent = 0;      // files sent (or, in a dry run, that would be sent)
    int unchanged = 0; // files the server already held, byte for byte
    QStringList failedEntries;
    QString status() const { return uploadDoneStatus(failed, total); }
    // "Sent 1 file, 3 unchanged" (the windows say it through tr()).
    QString summary() const;
};

struct UploadOptions {
    bool sendAll = false; // send every file, held by the server or not
    bool dryRun = false;  // only report what would be sent; nothing on the server changes
};

// "Upload Files Here" without the window: uploads planUpload(requiredFiles, remoteFolder)
// through the client one file at a time, waiting for each in a local event loop as the
// window does, local files taken from documentFolder. Reports "UPLOADING: name"
// before each file, each failure with its reason, and skipped ".flv" files.
//
// All or nothing: every file goes to its temporary name first (FtpClient::stage) and only when
// all have arrived are they put in place together (putInPlace). The first file that fails, or
// a stop (stopRequested answering true before a file), ends the sending; then no live file
// changes and every file not put in place counts as failed.
//
// Unless options.sendAll, a file the server already holds is left alone ("UNCHANGED: name"):
// the folder is listed afresh and each file compared by size and content hash (the server's
// own, or the manifest ManifestName that the upload writes after its files are in place).
// Temporary names that an earlier, cut upload left for these files are cleared first: a
// ".NAME.old" whose NAME is missing is put back, the others are removed.
UploadReport uploadRequiredFiles(FtpClient& client, const QStringList& requiredFiles, const QString& documentFolder,
                                 const QString& remoteFolder, const std::function<void(const UploadLogLine&)>& log,
                                 const std::function<bool()>& stopRequested = {}, const UploadOptions& options = {});

} // namespace datelark
