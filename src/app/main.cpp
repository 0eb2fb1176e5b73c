// The desktop program: one copy per user, the main window, the event loop.
#include "ui/mainwindow.h"
#include "ui/singleinstance.h"
#include "ui/uilanguage.h"
#include "util/paths.h"
#include "util/settingsstore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <csignal>

using namespace datelark;

int main(int argc, char** argv)
{
    // A file grown past the user's size limit fails its write (and the save) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // Qt WebEngine asks for it
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor Datelark"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor Software"));
    QApplication::setApplicationVersion(QStringLiteral(DATELARK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("datelark")); // the menu entry's icon and name

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Design an event calendar for your web site, preview it and upload it."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A calendar file (.xml) to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);
    // The running copy has another working folder: it gets absolute paths.
    QStringList files;
    for (const QString& file : parser.positionalArguments())
        files << QFileInfo(file).absoluteFilePath();

    // Checked before the folders are prepared: a second copy must not empty the temp folder
    // that the running copy's preview is showing.
    ui::SingleInstance instance;
    if (instance.activateRunningCopy(files))
        return 0;

    SettingsStore settings;
    ui::installTranslations(ui::chosenUiLanguage(settings));
    const AppFolders folders = AppFolders::forApplicationFolder(applicationFolder());
    std::unique_ptr<ui::MainWindow> mainWindow = ui::startDatelark(folders, settings);
    QObject::connect(&instance, &ui::SingleInstance::activationRequested, mainWindow.get(),
                     &ui::MainWindow::bringToFront);
    // Queued: the question about unsaved changes must not run inside the socket's handler.
    QObject::connect(&instance, &ui::SingleInstance::fileOpenRequested, mainWindow.get(), &ui::MainWindow::openFile,
                     Qt::QueuedConnection);

    // The program ends when the main window closes, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(mainWindow.get(), &ui::MainWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    mainWindow->show();
    for (const QString& file : files)
        mainWindow->openFile(file);
    return app.exec();
}
