#include "mainwindow.h"

#include "dialogs.h"
#include "calendardocument.h"
#include "settingsstore.h"
#include "customize/settingspanel.h"
#include "apphooks.h"
#include "help/aboutdialog.h"
#include "customize/previewwindow.h"
#include "help/tipsdialog.h"
#include "paths.h"
#include "clock.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

// Resources of a static library must be registered by name, outside any namespace.
static void initDatelarkResources()
{
    Q_INIT_RESOURCE(datelark);
}

namespace datelark::ui {

namespace {

const QString OpenDialogKey = QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain\\openXMLdialog");
const QString SaveDialogKey = QStringLiteral("Software\\Quillmoor Software\\Quillmoor Reelwick\\wMain\\SavexmlDialog");
const QString InitialDir = QStringLiteral("InitialDir");
const QString Caption = QStringLiteral("Quillmoor Datelark");

// Clears documentLoading however the scope is left.
struct LoadingScope {
    LoadingScope() { documentLoading = true; }
    ~LoadingScope() { documentLoading = false; }
};

} // namespace

const QString MainWindow::ProjectFilter = QStringLiteral("Quillmoor Datelark Files (*.xml)");

std::function<void(const QUrl&)>& shellOpenHandler()
{
    static std::function<void(const QUrl&)> handler = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return handler;
}

void shellOpen(const QUrl& url)
{
    if (shellOpenHandler())
        shellOpenHandler()(url);
}

QString makerSite()
{
    return QStringLiteral("https://www.quillmoor.example");
}

// ---- construction ------------------------------------------------------------------------

MainWindow::MainWindow(SettingsStore& registry, QWidget* parent) : QMainWindow(parent), m_registry(registry), m_host(*this)
{
    initDatelarkResources();
    setObjectName(QStringLiteral("wMain"));
    setWindowTitle(Caption);
    setWindowIcon(QIcon(QStringLiteral(":/datelark/icons/datelark.svg")));
    resize(799, 570);
    setMinimumSize(618, 500);

    // The custom colours start white for every run and are shared by all colour choosers.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(Qt::white));

    m_openFolder = m_registry.readString(SettingsStore::path(OpenDialogKey), InitialDir);
    if (m_openFolder.isEmpty())
        m_openFolder = documentsFolder();
    m_saveFolder = m_registry.readString(SettingsStore::path(SaveDialogKey), InitialDir);
    if (m_saveFolder.isEmpty())
        m_saveFolder = documentsFolder();

    m_actionNew = makeAction(QStringLiteral("actionNew"), QStringLiteral("&New"), QStringLiteral("new"),
                             QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("New"));
    m_actionOpen = makeAction(QStringLiteral("actionOpen"), QStringLiteral("&Open"), QStringLiteral("open"),
                              QKeySequence(Qt::CTRL | Qt::Key_O), QStringLiteral("Open a File"));
    m_actionSaveAs = makeAction(QStringLiteral("actionSaveAs"), QStringLiteral("&Save"), QStringLiteral("save"),
                                QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("Save"));
    m_actionPreview = makeAction(QStringLiteral("actionPreview"), QStringLiteral("&Preview"), QStringLiteral("preview"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("Preview Flash"));
    m_actionPublish = makeAction(QStringLiteral("actionPublish"), QStringLiteral("&Upload"), QStringLiteral("upload"),
                                 QKeySequence(Qt::CTRL | Qt::Key_U), QStringLiteral("Upload to your Website"));
    m_actionExit = makeAction(QStringLiteral("actionExit"), QStringLiteral("Exit"), QString(), {}, QString());
    m_action1 = makeAction(QStringLiteral("Action1"), QStringLiteral("Help (PDF)"), QStringLiteral("help"),
                           QKeySequence(Qt::Key_F1), QStringLiteral("Show Help File"));
    m_actionOnlineHelp =
        makeAction(QStringLiteral("actionOnlineHelp"), QStringLiteral("Online Help"), QString(), {}, QString());
    m_actionContactUs =
        makeAction(QStringLiteral("actionContactUs"), QStringLiteral("Contact Us"), QString(), {}, QString());
    m_actionAbout = makeAction(QStringLiteral("actionAbout"), QStringLiteral("About"), QString(), {}, QString());
    m_addEventAction = makeAction(QStringLiteral("addEventAction"), QStringLiteral("Add &Event"),
                                  QStringLiteral("addevent"), {}, QStringLiteral("Add an event to your Calendar"));
    m_colourSettingsAction = makeAction(QStringLiteral("colourSettingsAction"), QStringLiteral("Color Settin&gs"),
                                        QStringLiteral("colours"), {}, QStringLiteral("Change Calendar Colors"));
    m_tipsAction =
        makeAction(QStringLiteral("showTipsAction"), QStringLiteral("Show Tips on Startup"), QString(), {}, QString());
    m_tipsAction->setCheckable(true);
    m_tipsAction->setChecked(true);

    connect(m_actionNew, &QAction::triggered, this, &MainWindow::actionNewExecute);
    connect(m_actionOpen, &QAction::triggered, this, &MainWindow::actionOpenExecute);
    connect(m_actionSaveAs, &QAction::triggered, this, &MainWindow::actionSaveAsExecute);
    connect(m_actionPreview, &QAction::triggered, this, &MainWindow::actionPreviewExecute);
    connect(m_actionPublish, &QAction::triggered, this, &MainWindow::actionPublishExecute);
    connect(m_actionExit, &QAction::triggered, this, &MainWindow::actionExitExecute);
    connect(m_action1, &QAction::triggered, this, &MainWindow::Action1Execute);
    connect(m_actionOnlineHelp, &QAction::triggered, this, &MainWindow::actionOnlineHelpExecute);
    connect(m_actionContactUs, &QAction::triggered, this, &MainWindow::actionContactUsExecute);
    connect(m_actionAbout, &QAction::triggered, this, &MainWindow::actionAboutExecute);
    connect(m_addEventAction, &QAction::triggered, this, &MainWindow::addEventClick);
    connect(m_colourSettingsAction, &QAction::triggered, this, &MainWindow::colourSettingsClick);
    connect(m_tipsAction, &QAction::triggered, this, &MainWindow::showTipsOnStartupClick);

    buildMenus();
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addTab(buildEventsPage(), QStringLiteral("Events"));
    m_pages->addTab(buildCustomizePage(), QStringLiteral("Customize"));
    m_pages->setCurrentIndex(0);
    setCentralWidget(m_pages);
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);

    m_panel->setSoundsFolder(appFolders().sounds);
    m_panel->setBackgroundsFolder(appFolders().backgrounds);
    connect(m_panel, &SettingsPanel::colourSettingsRequested, this, &MainWindow::colourSettingsClick);
    appHooks().dateFormatIndex = [panel = m_panel] { return panel->dateFormatList->currentIndex(); };

    installEventsFrame();
    documentLoading = false;
}

MainWindow::~MainWindow()
{
    // The document asks this window's host for everything; it cannot outlive it.
    if (CalendarDocument* d = currentDocument(); d && &d->host() == &m_host)
        d->releaseDocument();
    appHooks().dateFormatIndex = nullptr;
}

QAction* MainWindow::makeAction(const QString& name, const QString& caption, const QString& icon,
                            const QKeySequence& shortcut, const QString& hint)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    if (!icon.isEmpty())
        a->setIcon(QIcon(QStringLiteral(":/datelark/icons/%1.svg").arg(icon)));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    if (!hint.isEmpty()) {
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    a->setIconVisibleInMenu(false);
    addAction(a); // shortcuts work whichever page shows
    return a;
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(m_actionNew);
    file->addAction(m_actionOpen);
    file->addAction(m_actionSaveAs);
    file->addSeparator();
    file->addAction(m_actionExit);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(m_action1);
    help->addAction(m_actionOnlineHelp);
    help->addAction(m_actionContactUs);
    help->addSeparator();
    help->addAction(m_tipsAction);
    help->addSeparator();
    help->addAction(m_actionAbout);
}

QToolBar* MainWindow::makeToolBar(QWidget* page, QAction* middle)
{
    auto* bar = new QToolBar(page);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(32, 32));
    bar->setMovable(false);
    bar->addAction(m_actionNew);
    bar->addAction(m_actionOpen);
    bar->addAction(m_actionSaveAs);
    bar->addSeparator();
    bar->addAction(middle);
    bar->addSeparator();
    bar->addAction(m_actionPreview);
    bar->addAction(m_actionPublish);
    return bar;
}

QWidget* MainWindow::buildEventsPage()
{
    m_eventsPage = new QWidget(this);
    m_eventsPage->setObjectName(QStringLiteral("eventsPage"));
    m_eventsLayout = new QVBoxLayout(m_eventsPage);
    m_eventsLayout->setContentsMargins(0, 0, 0, 0);
    m_eventsLayout->setSpacing(0);
    m_eventsLayout->addWidget(makeToolBar(m_eventsPage, m_addEventAction));
    m_eventsPlaceholder = new QLabel(QStringLiteral("The events of your calendar are listed here."), m_eventsPage);
    m_eventsPlaceholder->setAlignment(Qt::AlignCenter);
    m_eventsLayout->addWidget(m_eventsPlaceholder, 1);
    return m_eventsPage;
}

QWidget* MainWindow::buildCustomizePage()
{
    m_customizePage = new QWidget(this);
    m_customizePage->setObjectName(QStringLiteral("customizePage"));
    auto* layout = new QVBoxLayout(m_customizePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeToolBar(m_customizePage, m_colourSettingsAction));
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(2);
    m_livePreview = new PreviewBrowser(appFolders().application + QLatin1String("swfobject.js"), m_customizePage);
    m_livePreview->setObjectName(QStringLiteral("livePreview"));
    body->addWidget(m_livePreview, 1);
    m_panel = new SettingsPanel(m_customizePage);
    m_panel->setFixedWidth(274);
    body->addWidget(m_panel);
    layout->addLayout(body, 1);
    return m_customizePage;
}

void MainWindow::installEventsFrame()
{
    if (m_eventsFrame || !appHooks().createEventsFrame)
        return;
    QWidget* frame = appHooks().createEventsFrame(m_eventsPage);
    if (!frame)
        return;
    delete m_eventsPlaceholder;
    m_eventsPlaceholder = nullptr;
    m_eventsLayout->addWidget(frame, 1);
    m_eventsFrame = frame;
}

TipsDialog* MainWindow::tipsWindow() const
{
    return m_tips.data();
}

QList<QColor> MainWindow::customColours()
{
    QList<QColor> colours;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        colours << QColorDialog::customColor(i);
    return colours;
}

// ---- document ----------------------------------------------------------------------------

void MainWindow::guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message());
    } catch (const std::exception& e) {
        Dialogs::error(this, QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::createDocument()
{
    // Creating the document fills the settings panel and refreshes the live preview.
    auto* d = new CalendarDocument(appFolders(), &m_host);
    setCurrentDocument(d);
}

bool MainWindow::askSaveChanges()
{
    CalendarDocument* d = currentDocument();
    if (!d)
        return true;
    const auto answer = Dialogs::message(this, QMessageBox::Question, QStringLiteral("Save"),
                                         QStringLiteral("Save changes to your file?"),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
        return true;
    if (answer != QMessageBox::Yes)
        return false;
    // Only a completed save lets the caller drop the document: a cancelled dialog or a failed
    // write keeps the user's work open.
    try {
        return d->saveAs() && !d->modified();
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message());
        return false;
    }
}

void MainWindow::actionNewExecute()
{
    guarded([this] {
        if (CalendarDocument* old = currentDocument()) {
            if (old->modified() && !askSaveChanges())
                return;
            old->releaseDocument();
        }
        {
            LoadingScope loading;
            createDocument();
            if (appHooks().showEventsDate)
                appHooks().showEventsDate(Clock::today());
            currentDocument()->setModified(false);
        }
    });
}

void MainWindow::actionOpenExecute()
{
    guarded([this] {
        if (CalendarDocument* old = currentDocument(); old && old->modified() && !askSaveChanges())
            return;
        appFolders().clearTemp();
        const QString path = Dialogs::openFileName(this, QStringLiteral("Open File"), m_openFolder, ProjectFilter);
        if (path.isEmpty())
            return;
        if (CalendarDocument* old = currentDocument())
            old->releaseDocument();
        {
            LoadingScope loading;
            createDocument();
            currentDocument()->setModified(false);
        }
        currentDocument()->loadFromFile(path);
        if (appHooks().showEventsDate)
            appHooks().showEventsDate(Clock::today());
        m_openFolder = withTrailingSlash(QFileInfo(path).absolutePath());
    });
}

void MainWindow::actionSaveAsExecute()
{
    guarded([] {
        if (CalendarDocument* d = currentDocument())
            d->saveAs();
    });
}

void MainWindow::actionPreviewExecute()
{
    guarded([] {
        if (CalendarDocument* d = currentDocument())
            d->showPreviewWindow();
    });
}

void MainWindow::actionPublishExecute()
{
    CalendarDocument* d = currentDocument();
    if (!d)
        return;
    if (d->modified())
        guarded([d] { d->saveAs(); });
    if (d->documentFolder().isEmpty() || d->modified()) {
        Dialogs::information(this, QStringLiteral("You must save your file before uploading!"));
        return;
    }
    guarded([d] {
        const QStringList files = d->listRequiredFiles();
        if (appHooks().showMySites)
            appHooks().showMySites(files);
    });
}

void MainWindow::actionExitExecute()
{
    close();
}

void MainWindow::Action1Execute()
{
    shellOpen(QUrl::fromLocalFile(appFolders().application + QLatin1String("Quillmoor Datelark.pdf")));
}

void MainWindow::actionOnlineHelpExecute()
{
    shellOpen(QUrl(makerSite() + QLatin1String("/help/")));
}

void MainWindow::actionContactUsExecute()
{
    shellOpen(QUrl(makerSite() + QLatin1String("/contact/")));
}

void MainWindow::actionAboutExecute()
{
    showAbout(this);
}

void MainWindow::addEventClick()
{
    if (currentDocument() && appHooks().addEvent)
        guarded([] { appHooks().addEvent(); });
}

void MainWindow::colourSettingsClick()
{
    if (currentDocument() && appHooks().showColourSettings)
        guarded([] { appHooks().showColourSettings(); });
}

void MainWindow::showTipsOnStartupClick(bool checked)
{
    // The action has already changed its tick; the file follows it.
    switchTipsFile(appFolders(), checked);
}

void MainWindow::openPreviewWindow(const QString& pagePath, int width, int height)
{
    if (!m_previewWindow)
        m_previewWindow = new PreviewWindow(appFolders().application + QLatin1String("swfobject.js"), this);
    m_previewWindow->showPage(pagePath, width, height);
}

void MainWindow::pageChanged(int index)
{
    if (m_pages->widget(index) != m_customizePage)
        return;
    if (CalendarDocument* d = currentDocument())
        d->refreshPreview();
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// ---- showing and closing -----------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (!currentDocument())
        actionNewExecute();
    m_tips = showTips(m_tipsAction, appFolders(), this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (CalendarDocument* d = currentDocument(); d && d->modified() && !askSaveChanges()) {
        event->ignore();
        return;
    }
    if (CalendarDocument* d = currentDocument())
        d->releaseDocument();
    m_registry.writeString(SettingsStore::path(OpenDialogKey), InitialDir, m_openFolder);
    m_registry.writeString(SettingsStore::path(SaveDialogKey), InitialDir, m_saveFolder);
    if (m_previewWindow)
        m_previewWindow->close();
    if (m_tips)
        m_tips->close();
    event->accept();
    Q_EMIT closed();
}

// ---- start-up ----------------------------------------------------------------------------

std::unique_ptr<MainWindow> startDatelark(const AppFolders& folders, SettingsStore& registry)
{
    appFolders() = folders;
    folders.prepare();
    auto main = std::make_unique<MainWindow>(registry);
    createEventWindows(main.get());
    createPublishWindows(main.get());
    main->installEventsFrame();
    return main;
}

} // namespace datelark::ui
