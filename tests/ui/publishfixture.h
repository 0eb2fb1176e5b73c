#pragma once

// Shared set-up of the publishing windows' tests: the user's store and key file in a
// temporary folder (through XDG_CONFIG_HOME), message boxes answered by the test, a saved
// calendar open in the (hidden) main window, which owns it and the publishing windows, a
// recorder in place of the desktop shell, and a scripted FTP client for the
// upload window.

#include "document/calendardocument.h"
#include "publish/serverprofiles.h"
#include "ui/mainwindow.h"
#include "ui/publish/filestouploaddialog.h"
#include "ui/publish/publishwindows.h"
#include "ui/publish/remoteserverdialog.h"
#include "ui/publish/sitesdialog.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include "../publish/scriptedftpclient.h"
#include "publishwidgets.h"
#include "testprofiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace publishtest {

using namespace datelark;
using namespace datelark::ui;
using namespace datelark::test;

// Runs action on the next modal dialog of type T as soon as it is up (inside its exec()).
// seen, when given, tells afterwards whether it came.
template <class T> void onNextModal(std::function<void(T*)> action, bool* seen = nullptr)
{
    if (seen)
        *seen = false;
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, seen, tries] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++*tries > 500) // 5 s: give up rather than hang the test
                timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (seen)
            *seen = true;
        action(dialog);
    });
    timer->start();
}

class PublishFixture {
public:
    PublishFixture()
    {
        Dialogs::setTestMode(true);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("xdg"))));
        QDir().mkpath(configFolder());
        shellOpenHandler() = [this](const QUrl& url) { opened << url; };
        ftpClientFactory() = [this](FtpProtocol) {
            auto c = std::make_unique<ScriptedFtpClient>();
            clients << c.get();
            return std::unique_ptr<FtpClient>(std::move(c));
        };
        appFolders() = AppFolders::forApplicationFolder(dir.filePath(QStringLiteral("app")));
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
        main = std::make_unique<MainWindow>(*settings);
        document = &main->replaceDocument(std::make_unique<CalendarDocument>(appFolders()));
    }

    ~PublishFixture()
    {
        main.reset();
        ftpClientFactory() = [](FtpProtocol) {
            return std::unique_ptr<FtpClient>(std::make_unique<ScriptedFtpClient>());
        };
        shellOpenHandler() = [](const QUrl&) {};
        Dialogs::setTestMode(true);
    }

    QString configFolder() const { return dir.filePath(QStringLiteral("xdg/Quillmoor Software/")); }
    QString storePath() const { return configFolder() + QStringLiteral("Datelark.ini"); }
    QString storeText() const
    {
        QFile f(storePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Makes the store unwritable: its file is a folder.
    void blockStore() const
    {
        QFile::remove(storePath());
        QDir().mkpath(storePath());
    }

    // Makes the document one that was saved into a folder and not changed since.
    void saveDocument(const QString& name = QStringLiteral("party.xml"))
    {
        const QString folder = dir.filePath(QStringLiteral("site/"));
        QDir().mkpath(folder);
        document->setDocumentFolder(folder);
        document->setDocumentName(name);
        document->setModified(false);
    }

    // Stores profiles as a previous run left them.
    void storeProfiles(const QList<ServerProfile>& list) const
    {
        ServerProfiles p;
        p.list = list;
        p.save();
    }

    static ServerProfile profile(const QString& name, const QString& host = QStringLiteral("ftp.example.com"))
    {
        ServerProfile s = makeProfile(name, host, 21, 60);
        s.userName = QStringLiteral("user-") + name;
        s.password = QStringLiteral("pw-") + name;
        s.savePassword = true;
        return s;
    }

    // "My Sites" as the main window opens it.
    SitesDialog* openMySites(const QStringList& files = {QStringLiteral("party.swf")})
    {
        if (document->documentFolder().isEmpty())
            saveDocument();
        main->showMySites(files);
        return made<SitesDialog>();
    }

    // A window of the main window if it has been made, without making it.
    template <class T> T* made() const { return main->findChild<T*>(QString(), Qt::FindDirectChildrenOnly); }

    ScriptedFtpClient* lastClient() const { return clients.isEmpty() ? nullptr : clients.constLast(); }

    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<MainWindow> main;
    CalendarDocument* document = nullptr; // owned by the main window
    QList<QUrl> opened;
    QList<QPointer<ScriptedFtpClient>> clients;
};

} // namespace publishtest
