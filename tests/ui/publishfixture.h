#pragma once

// Shared set-up of the publishing windows' tests: the user's store and key file in a
// temporary folder (through XDG_CONFIG_HOME), message boxes answered by the test, a saved
// calendar as the current document, a recorder in place of the desktop shell, and a scripted
// FTP client for the upload window.

#include "dialogs.h"
#include "calendardocument.h"
#include "mainwindow.h"
#include "publish/publishwindows.h"
#include "settingsstore.h"
#include "publish/remoteserverdialog.h"
#include "publish/filestouploaddialog.h"
#include "publish/sitesdialog.h"
#include "serverprofiles.h"

#include "../publish/scriptedftpclient.h"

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
using datelark::test::ScriptedFtpClient;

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
        ftpClientFactory() = [this] {
            auto c = std::make_unique<ScriptedFtpClient>();
            clients << c.get();
            return std::unique_ptr<FtpClient>(std::move(c));
        };
        documentLoading = true;
        document = std::make_unique<CalendarDocument>(AppFolders::forApplicationFolder(dir.filePath(QStringLiteral("app"))));
        documentLoading = false;
        setCurrentDocument(document.get());
    }

    ~PublishFixture()
    {
        PublishWindows& w = publishWindows();
        delete w.ftp.data();
        delete w.servers.data();
        delete w.reqFiles.data();
        w = PublishWindows();
        setCurrentDocument(nullptr);
        document.reset();
        ftpClientFactory() = [] { return std::unique_ptr<FtpClient>(std::make_unique<ScriptedFtpClient>()); };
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
        p.serverList = list;
        p.saveServers();
    }

    static ServerProfile profile(const QString& name, const QString& host = QStringLiteral("ftp.example.com"))
    {
        ServerProfile s;
        s.ItemName = name;
        s.HostName = host;
        s.Username = QStringLiteral("user-") + name;
        s.Password = QStringLiteral("pw-") + name;
        s.SavePassword = true;
        s.Port = 21;
        s.Timeout = 60;
        return s;
    }

    // "My Sites" as showMySites opens it.
    SitesDialog* openMySites(const QStringList& files = {QStringLiteral("party.swf")})
    {
        if (document->documentFolder().isEmpty())
            saveDocument();
        showMySites(files);
        return publishWindows().servers;
    }

    ScriptedFtpClient* lastClient() const { return clients.isEmpty() ? nullptr : clients.constLast(); }

    QTemporaryDir dir;
    std::unique_ptr<CalendarDocument> document;
    QList<QUrl> opened;
    QList<QPointer<ScriptedFtpClient>> clients;
};

} // namespace publishtest
