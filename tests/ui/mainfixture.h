#pragma once

// Shared set-up of the main window's widget tests: an application folder of its own with the
// shipped player and holiday list, a settings store in a temporary file, the main window made
// as at start-up, and recorders in place of the publishing windows and the desktop shell.

#include "document/calendardocument.h"
#include "ui/customize/previewwindow.h"
#include "ui/customize/settingspanel.h"
#include "ui/events/eventspage.h"
#include "ui/help/tipsdialog.h"
#include "ui/mainwindow.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"
#include "util/appfolders.h"
#include "util/settingsstore.h"

#include "controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace maintest {

using namespace datelark;
using namespace datelark::ui;

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A calendar file as the program writes it, with its own title.
inline QString writeCalendar(const QString& path, const QString& title)
{
    CalendarDocument quiet(AppFolders::forApplicationFolder(QFileInfo(path).absolutePath()));
    quiet.settings().title = title;
    QDir().mkpath(QFileInfo(path).absolutePath());
    CalendarDocument::writeUtf8File(path, quiet.toXml());
    return path;
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MainFixture {
public:
    // prepare runs on the empty application folder before start-up.
    explicit MainFixture(const std::function<void(const QString& appFolder)>& prepare = {})
    {
        Dialogs::setTestMode(true);
        app = dir.path() + QStringLiteral("/app/");
        QDir().mkpath(app);
        for (const char* name : {"swfobject.js", "holidays.xml", "swf/ravirareda.diz"}) {
            const QString shipped = QStringLiteral(DATELARK_APP_DIR "/") + QLatin1String(name);
            if (QFileInfo::exists(shipped))
                writeFile(app + QLatin1String(name), readFile(shipped));
        }
        if (prepare)
            prepare(app);
        settings = std::make_unique<SettingsStore>(dir.path() + QStringLiteral("/settings.ini"));
    }

    ~MainFixture()
    {
        main.reset();
        appHooks().showRequiredFiles = nullptr;
        appHooks().showMySites = nullptr;
        shellOpenHandler() = [](const QUrl&) {};
    }

    // Start-up: folders and the main window; then the first showing.
    void start(bool show = true)
    {
        folders = AppFolders::forApplicationFolder(app);
        // Never the user's own data folder.
        folders.recovery = dir.path() + QStringLiteral("/userdata/recovery/");
        main = startDatelark(folders, *settings);
        appHooks().showRequiredFiles = [this](CalendarDocument& d) { requiredFilesShown << d.documentName(); };
        appHooks().showMySites = [this](const QStringList& files) { sitesShown << files; };
        shellOpenHandler() = [this](const QUrl& url) { opened << url; };
        if (show) {
            main->show();
            QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        }
    }

    CalendarDocument* doc() const { return main->document(); }
    SettingsPanel* panel() const { return main->settingsPanel(); }

    void trigger(const char* actionName)
    {
        auto* action = main->findChild<QAction*>(QLatin1String(actionName));
        QVERIFY2(action, actionName);
        action->trigger();
    }

    // A change the user made, so that the unsaved-changes question comes up.
    void makeChange(const QString& title = QStringLiteral("Changed"))
    {
        doc()->settings().title = title;
        doc()->setModified(true);
    }

    QTemporaryDir dir;
    QString app;
    AppFolders folders;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<MainWindow> main;
    QStringList requiredFilesShown;
    QList<QStringList> sitesShown;
    QList<QUrl> opened;
};

} // namespace maintest
