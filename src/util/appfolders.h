#pragma once

#include <QString>

namespace datelark {

// The player script shipped in the application folder; a page that embeds the calendar
// loads it from the page's own folder.
inline constexpr QLatin1String PlayerScriptName("swfobject.js");

// Every folder the program reads from or writes to, computed once at start-up. Paths end
// with "/". Shipped data (player, script, holidays, tips, help, samples) is read from the
// application folder; the writable folders live there too when it is writable and not an
// installed data folder, otherwise in the user's application-data folder, so an installed
// program never writes into its install folder.
struct AppFolders {
    QString application;   // executable and shipped data files
    QString writable;      // application, or the user's data folder
    QString temp;          // writable + "temp/"
    QString colors;        // writable + "colors/"
    QString swf;           // application + "swf/"
    QString calendarFiles; // temp + "calendar_files/"
    QString sounds;        // application + "MouseOver Sounds/"
    QString backgrounds;   // application + "backgrounds/"
    QString recovery;      // the user's data folder + "recovery/": unsaved changes of a copy that died

    QString playerScript() const { return application + PlayerScriptName; }

    // Computes the folders for an application folder without touching the disk.
    static AppFolders forApplicationFolder(const QString& applicationFolder, const QString& fallbackWritable = {});
    // Creates and empties the folders as start-up does, in start-up order.
    void prepare() const;
    // Empties temp and calendar files (before a project is opened).
    void clearTemp() const;
};

} // namespace datelark
