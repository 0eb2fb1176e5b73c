#pragma once

// Every key path and value name of the user's settings store, in one place. These are the
// spellings stores already on disk hold: never change one. Key paths use "\" between names
// (SettingsStore::path splits them).

#include <QString>

namespace datelark::keys {

// The folders the main window's open and save dialogs showed last.
inline const QString OpenDialogFolder =
    QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain\\openXMLdialog");
inline const QString SaveDialogFolder =
    QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain\\SavexmlDialog");
inline const QString InitialDir = QStringLiteral("InitialDir");

// The calendars opened or saved last, newest first: values "File1" to "File8".
inline const QString RecentFiles = QStringLiteral("Software\\Quillmoor Software\\Quillmoor Datelark\\Recent Files");
inline const QString RecentFilePrefix = QStringLiteral("File");
// Choices of the main window: "1" or "0".
inline const QString MainWindow = QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain");
// "Also publish an iCalendar feed": NAME.ics beside the page; off when missing.
inline const QString PublishICalendarFeed = QStringLiteral("PublishICalendarFeed");
// The language of the windows chosen in Help > Language ("de", "pt_BR", "en"); the system's
// language when missing or empty.
inline const QString UiLanguage = QStringLiteral("Language");
// The folder the iCalendar import and export dialogs showed last.
inline const QString ICalendarFolder = QStringLiteral("ICalendarFolder");

// One subkey per server profile, named after the profile.
inline const QString Profiles = QStringLiteral("Software\\Quillmoor Software\\Internet\\Profiles");
namespace profile {
inline const QString HostName = QStringLiteral("HostName");
inline const QString ItemName = QStringLiteral("ItemName");
inline const QString Username = QStringLiteral("Username");
inline const QString Password = QStringLiteral("Password");
inline const QString HostDirName = QStringLiteral("HostDirName");
inline const QString LocalDirName = QStringLiteral("LocalDirName");
inline const QString Comment = QStringLiteral("Comment");
inline const QString Port = QStringLiteral("Port");
inline const QString Timeout = QStringLiteral("Timeout");
inline const QString Protocol = QStringLiteral("Protocol");
inline const QString Anonymous = QStringLiteral("Anonymous");
inline const QString PassiveMode = QStringLiteral("PassiveMode");
inline const QString SavePassword = QStringLiteral("SavePassword");
inline const QString Secure = QStringLiteral("Secure");
inline const QString UseNoop = QStringLiteral("UseNoop");
inline const QString Region = QStringLiteral("Region"); // S3 profiles only
// Followed by 0, 1, 2, ... up to the first missing or empty one.
inline const QString BookmarkPrefix = QStringLiteral("Bookmark ");
} // namespace profile

inline const QString Proxy = QStringLiteral("Software\\Quillmoor Software\\Internet\\Proxy");
namespace proxy {
inline const QString HostName = QStringLiteral("proxyhostname");
inline const QString Login = QStringLiteral("proxylogin");
inline const QString Password = QStringLiteral("proxypassword");
inline const QString Port = QStringLiteral("proxyport");
inline const QString Type = QStringLiteral("proxytype");
} // namespace proxy

// One subkey per host (trimmed, lower case); one value per trusted SHA-256 fingerprint.
inline const QString TrustedCertificates =
    QStringLiteral("Software\\Quillmoor Software\\Internet\\Trusted Certificates");

} // namespace datelark::keys
