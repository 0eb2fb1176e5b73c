// The desktop program: one copy per user, the main window, the event loop.
#include "mainwindow.h"
#include "paths.h"
#include "settingsstore.h"
#include "singleinstance.h"

#include <QApplication>

using namespace datelark;

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // Qt WebEngine asks for it
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor Datelark"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor Software"));
    QApplication::setApplicationVersion(QStringLiteral("4.0"));

    // Checked before the folders are prepared: a second copy must not empty the temp folder
    // that the running copy's preview is showing.
    ui::SingleInstance instance;
    if (instance.activateRunningCopy())
        return 0;

    SettingsStore settings;
    const AppFolders folders = AppFolders::forApplicationFolder(applicationFolder());
    std::unique_ptr<ui::MainWindow> mainWindow = ui::startDatelark(folders, settings);
    QObject::connect(&instance, &ui::SingleInstance::activationRequested, mainWindow.get(),
                     &ui::MainWindow::bringToFront);

    // The program ends when the main window closes, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(mainWindow.get(), &ui::MainWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    mainWindow->show();
    return app.exec();
}
