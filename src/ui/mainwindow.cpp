/*
 * Holds the one open CalendarDocument and builds the Events and Customize pages, the menus and the
 * dialogs that work on it. The document is replaced only through closeDocument and
 * replaceDocument. These emit documentReplaced, first with null and then with the new document, to
 * every window passed to handDocument, and put the document's undo stack into the undo group.
 * Commands run inside guarded, and any command that drops a modified document first asks
 * askSaveChanges. The first showEvent creates a document, offers recovery and shows a tip.
 * closeEvent asks to save, discards the recovery data and stores the dialog folders.
 */
#include "ui/mainwindow.h"

#include "document/calendardocument.h"
#include "document/recoveryfile.h"
#include "ui/customize/coloursettingsdialog.h"
#include "ui/customize/previewwindow.h"
#include "ui/customize/settingspanel.h"
#include "ui/documentrecovery.h"
#include "ui/events/eventdialog.h"
#include "ui/events/eventspage.h"
#include "ui/events/holidaysdialog.h"
#include "ui/events/icalendaractions.h"
#include "ui/help/aboutdialog.h"
#include "ui/help/manual.h"
#include "ui/help/tipsdialog.h"
#include "ui/publish/filestouploaddialog.h"
#include "ui/publish/publishwindows.h"
#include "ui/publish/remoteserverdialog.h"
#include "ui/publish/sitesdialog.h"
#include "ui/recentfiles.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"
#include "ui/uilanguage.h"
#include "util/clock.h"
#include "util/paths.h"
#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

// Resources of a static library must be registered by name, outside any namespace.
static void initDatelarkResources()
{
    Q_INIT_RESOURCE(datelark);
}

namespace datelark::ui {

namespace {

// The text after the dash in every window title, see updateTitle.
const QString Caption = QStringLiteral("Quillmoor Datelark");

} // namespace

QString MainWindow::projectFilter()
{
    return tr("Quillmoor Datelark Files (*.xml)");
}

// The base that the online help and contact paths are appended to.
QString makerSite()
{
    return QStringLiteral("https://www.quillmoor.example");
}

// ---- construction ------------------------------------------------------------------------

MainWindow::MainWindow(SettingsStore& settings, QWidget* parent)
    : QMainWindow(parent), m_settings(settings), m_host(*this)
{
    // Must run before any ":/datelark/..." path is used, including the window icon below and every
    // action icon.
    initDatelarkResources();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(Caption);
    setWindowIcon(QIcon(QStringLiteral(":/datelark/icons/datelark.svg")));
    resize(799, 570);
    setMinimumSize(618, 500);
    setAcceptDrops(true);

    // The custom colours start white for every run and are shared by all colour choosers.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(Qt::white));

    // An empty stored folder falls back to the documents folder; the same holds for the save
    // folder below.
    m_openFolder = m_settings.readString(SettingsStore::path(keys::OpenDialogFolder), keys::InitialDir);
    if (m_openFolder.isEmpty())
        m_openFolder = documentsFolder();
    m_saveFolder = m_settings.readString(SettingsStore::path(keys::SaveDialogFolder), keys::InitialDir);
    if (m_saveFolder.isEmpty())
        m_saveFolder = documentsFolder();

    m_newAction = makeAction(QStringLiteral("newAction"), tr("&New"), QStringLiteral("new"),
                             QKeySequence(Qt::CTRL | Qt::Key_N), tr("New"));
    m_openAction = makeAction(QStringLiteral("openAction"), tr("&Open"), QStringLiteral("open"),
                              QKeySequence(Qt::CTRL | Qt::Key_O), tr("Open a File"));
    m_saveAction = makeAction(QStringLiteral("saveAction"), tr("&Save"), QStringLiteral("save"),
                              QKeySequence(Qt::CTRL | Qt::Key_S), tr("Save"));
    m_previewAction = makeAction(QStringLiteral("previewAction"), tr("&Preview"), QStringLiteral("preview"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P), tr("Preview Flash"));
    m_uploadAction = makeAction(QStringLiteral("uploadAction"), tr("&Upload"), QStringLiteral("upload"),
                                QKeySequence(Qt::CTRL | Qt::Key_U), tr("Upload to your Website"));
    m_exitAction = makeAction(QStringLiteral("exitAction"), tr("Exit"), QString(), {}, QString());
    m_contentsAction = makeAction(QStringLiteral("contentsAction"), tr("&Contents"), QString(),
                                  QKeySequence(Qt::Key_F1), tr("Show the manual in your web browser"));
    m_helpAction =
        makeAction(QStringLiteral("helpAction"), tr("Help (PDF)"), QStringLiteral("help"), {}, tr("Show Help File"));
    m_onlineHelpAction = makeAction(QStringLiteral("onlineHelpAction"), tr("Online Help"), QString(), {}, QString());
    m_contactAction = makeAction(QStringLiteral("contactAction"), tr("Contact Us"), QString(), {}, QString());
    m_aboutAction = makeAction(QStringLiteral("aboutAction"), tr("About"), QString(), {}, QString());
    m_addEventAction = makeAction(QStringLiteral("addEventAction"), tr("Add &Event"), QStringLiteral("addevent"), {},
                                  tr("Add an event to your Calendar"));
    m_colourSettingsAction = makeAction(QStringLiteral("colourSettingsAction"), tr("Color Settin&gs"),
                                        QStringLiteral("colours"), {}, tr("Change Calendar Colors"));
    m_tipsAction = makeAction(QStringLiteral("showTipsAction"), tr("Show Tips on Startup"), QString(), {}, QString());
    // Starts ticked; showTips unticks it when the tips are switched off.
    m_tipsAction->setCheckable(true);
    m_tipsAction->setChecked(true);
    connect(m_newAction, &QAction::triggered, this, &MainWindow::newDocument);
    connect(m_openAction, &QAction::triggered, this, &MainWindow::openDocument);
    connect(m_saveAction, &QAction::triggered, this, &MainWindow::saveDocument);
    m_saveAsAction = makeAction(QStringLiteral("saveAsAction"), tr("Save &As\u2026"), QString(),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), tr("Save under another name"));
    connect(m_saveAsAction, &QAction::triggered, this, &MainWindow::saveDocumentAs);
    m_filesToUploadAction = makeAction(QStringLiteral("filesToUploadAction"), tr("&Files to Upload\u2026"), QString(),
                                       {}, tr("The files to upload and the HTML code for your page"));
    connect(m_filesToUploadAction, &QAction::triggered, this, &MainWindow::showFilesToUpload);
    connect(m_previewAction, &QAction::triggered, this, &MainWindow::previewCalendar);
    connect(m_uploadAction, &QAction::triggered, this, &MainWindow::publish);
    connect(m_exitAction, &QAction::triggered, this, &MainWindow::close);
    connect(m_contentsAction, &QAction::triggered, this, &MainWindow::showManual);
    connect(m_helpAction, &QAction::triggered, this, &MainWindow::showHelpDocument);
    connect(m_onlineHelpAction, &QAction::triggered, this, &MainWindow::showOnlineHelp);
    connect(m_contactAction, &QAction::triggered, this, &MainWindow::showContactPage);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::showAboutBox);
    connect(m_addEventAction, &QAction::triggered, this, &MainWindow::addEvent);
    connect(m_colourSettingsAction, &QAction::triggered, this, &MainWindow::showColourSettings);
    // triggered carries the action's new checked state into setTipsOnStartup.
    connect(m_tipsAction, &QAction::triggered, this, &MainWindow::setTipsOnStartup);

    // Each document has its own history; the group lets the actions follow the open one.
    m_undoGroup = new QUndoGroup(this);
    // The undo and redo actions take their enabled state and text from whichever stack is active;
    // replaceDocument makes each new document's stack active.
    m_undoAction = m_undoGroup->createUndoAction(this);
    m_undoAction->setObjectName(QStringLiteral("undoAction"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = m_undoGroup->createRedoAction(this);
    m_redoAction->setObjectName(QStringLiteral("redoAction"));
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Shortcuts work whichever page shows; a focused text box keeps Ctrl+Z for its own undo.
    addAction(m_undoAction);
    addAction(m_redoAction);

    // Created before handDocument(m_recovery) below, which needs the object.
    m_recovery = new DocumentRecovery(appFolders().recovery, this);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // These builders create m_eventsPage, the event dialogs, m_panel and m_livePreview, which the
    // ICalendarActions and handDocument calls below rely on.
    m_pages->addTab(buildEventsTab(), tr("Events"));
    m_pages->addTab(buildCustomizePage(), tr("Customize"));
    m_icalendar = new ICalendarActions(m_settings, m_eventsPage, this);
    // No document exists yet, so each window first gets null and receives each later document
    // through documentReplaced.
    handDocument(m_icalendar);
    handDocument(m_recovery);
    handDocument(m_eventsPage);
    handDocument(m_eventDialog.data());
    handDocument(m_holidaysDialog.data());
    handDocument(m_panel);
    // The lambdas read the folders each time they are called, so they see every later change made
    // by opening or saving.
    m_icalendar->setDefaultFolders([this] { return m_openFolder; }, [this] { return m_saveFolder; });
    // Panel edits not yet applied are written into the document before an export.
    connect(m_icalendar, &ICalendarActions::aboutToExport, m_panel, &SettingsPanel::applyPendingEdits);
    // After m_icalendar exists, since the File menu takes its actions.
    buildMenus();
    m_pages->setCurrentIndex(0);
    setCentralWidget(m_pages);
    // From here on, choosing the Customize page refreshes the preview.
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);

    m_panel->setSoundsFolder(appFolders().sounds);
    m_panel->setBackgroundsFolder(appFolders().backgrounds);
    connect(m_panel, &SettingsPanel::colourSettingsRequested, this, &MainWindow::showColourSettings);
    // The format is read from the panel each time it is needed, so later changes in the panel
    // apply.
    m_eventsPage->setDateFormatSource([panel = m_panel] { return panel->dateFormatIndex(); });
    connect(m_panel, &SettingsPanel::firstDayOfWeekChanged, m_eventsPage, &EventsPage::setFirstDayOfWeek);
    // The signal reports only later changes, so the current value is passed once here.
    m_eventsPage->setFirstDayOfWeek(m_panel->firstDayOfWeek());
    // The editor opens once the page has finished with the double click.
    connect(m_livePreview, &PreviewBrowser::dayDoubleClicked, m_eventsPage, &EventsPage::addEventOn,
            Qt::QueuedConnection);
}

MainWindow::~MainWindow()
{
    // The document asks this window's host for everything; it cannot outlive it.
    closeDocument();
}

// Window needs a setDocument slot that takes a CalendarDocument pointer. It receives the current
// document, or null, at once and every replacement after that.
template <class Window> void MainWindow::handDocument(Window* window)
{
    window->setDocument(m_document.get());
    connect(this, &MainWindow::documentReplaced, window, &Window::setDocument);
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
    // Icons show on the toolbars only, not in the menus.
    a->setIconVisibleInMenu(false);
    addAction(a); // shortcuts work whichever page shows
    return a;
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(m_newAction);
    file->addAction(m_openAction);
    file->addAction(m_saveAction);
    file->addAction(m_saveAsAction);
    file->addAction(m_filesToUploadAction);
    file->addSeparator();
    file->addAction(m_icalendar->importAction());
    file->addAction(m_icalendar->exportAction());
    file->addAction(m_icalendar->publishFeedAction());
    file->addSeparator();
    // RecentFiles receives the menu and this separator as its end marker, so the recent entries
    // sit between the two separators.
    QAction* recentEnd = file->addSeparator();
    file->addAction(m_exitAction);
    m_recentFiles = new RecentFiles(m_settings, file, recentEnd, this);
    connect(m_recentFiles, &RecentFiles::openRequested, this, &MainWindow::openFile);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(m_undoAction);
    edit->addAction(m_redoAction);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_contentsAction);
    help->addAction(m_helpAction);
    help->addAction(m_onlineHelpAction);
    help->addAction(m_contactAction);
    help->addSeparator();
    help->addAction(m_tipsAction);
    buildLanguageMenu(help);
    help->addSeparator();
    help->addAction(m_aboutAction);
}

void MainWindow::buildLanguageMenu(QMenu* help)
{
    QMenu* menu = help->addMenu(tr("&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    const QString chosen = chosenUiLanguage(m_settings);
    // An empty code stands for the system language and gives the object name
    // "languageAction_system". The group makes the ticks exclusive, and only the stored choice
    // starts ticked.
    auto add = [this, menu, group, &chosen](const QString& code, const QString& name) {
        QAction* action = menu->addAction(name);
        action->setObjectName(QStringLiteral("languageAction_") + (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(code == chosen);
        group->addAction(action);
        // code is captured by value, because the connection outlives this call.
        connect(action, &QAction::triggered, this, [this, code] { chooseUiLanguage(code); });
    };
    add(QString(), tr("System Language"));
    menu->addSeparator();
    // Each language in its own words, so that a user can find theirs whatever the windows speak.
    add(QStringLiteral("en"), QStringLiteral("English"));
    for (const UiLanguage& language : uiLanguages())
        add(language.code, language.name);
}

void MainWindow::chooseUiLanguage(const QString& code)
{
    // Choosing the language already stored does nothing and shows no message.
    if (code == chosenUiLanguage(m_settings))
        return;
    if (!storeUiLanguage(m_settings, code)) {
        Dialogs::error(this,
                       tr("Cannot store the setting in \"%1\".").arg(QDir::toNativeSeparators(m_settings.fileName())));
        return;
    }
    // Nothing is retranslated now; the stored choice is read only at the next start.
    Dialogs::information(this, tr("The new language is used the next time you start Quillmoor Datelark."));
}

// Both pages get the same buttons; only the one between the separators, middle, differs.
QToolBar* MainWindow::makeToolBar(QWidget* page, QAction* middle)
{
    auto* bar = new QToolBar(page);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(32, 32));
    bar->setMovable(false);
    bar->addAction(m_newAction);
    bar->addAction(m_openAction);
    bar->addAction(m_saveAction);
    bar->addSeparator();
    bar->addAction(middle);
    bar->addSeparator();
    bar->addAction(m_previewAction);
    bar->addAction(m_uploadAction);
    // Qt drops the "&" of a caption but not the "(&N)" that Japanese puts after the word.
    static const QRegularExpression trailingMnemonic(QStringLiteral("\\(&\\w\\)"));
    for (QAction* action : bar->actions()) {
        if (action->text().contains(trailingMnemonic))
            action->setIconText(
                QString(action->text()).remove(trailingMnemonic).remove(QStringLiteral("...")).trimmed());
    }
    return bar;
}

QWidget* MainWindow::buildEventsTab()
{
    m_eventsTab = new QWidget(this);
    m_eventsTab->setObjectName(QStringLiteral("eventsTab"));
    auto* layout = new QVBoxLayout(m_eventsTab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeToolBar(m_eventsTab, m_addEventAction));
    m_eventsPage = new EventsPage(m_eventsTab);
    layout->addWidget(m_eventsPage, 1);
    // Made with the events page, as the program starts: a broken holiday list is reported then.
    m_eventDialog = new EventDialog(m_eventsPage, this);
    m_holidaysDialog = new HolidaysDialog(appFolders().application, this);
    m_eventsPage->setDialogs(m_eventDialog, m_holidaysDialog);
    return m_eventsTab;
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
    m_livePreview = new PreviewBrowser(appFolders().playerScript(), m_customizePage);
    m_livePreview->setObjectName(QStringLiteral("livePreview"));
    m_livePreview->setSingleTabStop(true);
    // The browser's own widgets take drops and would show a dropped calendar file as a page:
    // a calendar file dropped there opens as on the rest of the window.
    m_livePreview->installEventFilter(this);
    // Children that exist now get the filter here; later ones get it from the ChildAdded case in
    // eventFilter.
    for (QWidget* child : m_livePreview->findChildren<QWidget*>())
        child->installEventFilter(this);
    body->addWidget(m_livePreview, 1);
    m_panel = new SettingsPanel(m_customizePage);
    // 274 as designed, wider where a translation needs it.
    m_panel->setFixedWidth(qMax(274, m_panel->minimumSizeHint().width()));
    body->addWidget(m_panel);
    layout->addLayout(body, 1);
    return m_customizePage;
}

EventDialog* MainWindow::eventDialog() const
{
    return m_eventDialog;
}

HolidaysDialog* MainWindow::holidaysDialog() const
{
    return m_holidaysDialog;
}

PreviewWindow* MainWindow::previewWindow() const
{
    return m_previewWindow;
}

TipsDialog* MainWindow::tipsDialog() const
{
    return m_tipsDialog;
}

ColourSettingsDialog* MainWindow::colourSettingsDialog()
{
    // Created on first use and then reused. handDocument gives it the current document at once,
    // since it missed every earlier documentReplaced.
    if (!m_colourSettingsDialog) {
        m_colourSettingsDialog = new ColourSettingsDialog(this);
        handDocument(m_colourSettingsDialog.data());
    }
    return m_colourSettingsDialog;
}

FilesToUploadDialog* MainWindow::filesToUploadDialog()
{
    if (!m_filesToUploadDialog) {
        m_filesToUploadDialog = new FilesToUploadDialog(this);
        handDocument(m_filesToUploadDialog.data());
        // Connected once, when the dialog is created, so a reused dialog does not connect twice.
        connect(m_filesToUploadDialog, &FilesToUploadDialog::mySitesRequested, this, &MainWindow::showMySites);
    }
    return m_filesToUploadDialog;
}

SitesDialog* MainWindow::sitesDialog()
{
    if (!m_sitesDialog) {
        m_sitesDialog = new SitesDialog(this);
        // The slot writes the dialog through the pointer it is given. Sender and receiver live in
        // the same thread, so the connection runs directly and the pointer is set before the emit
        // returns.
        connect(m_sitesDialog, &SitesDialog::uploadWindowRequested, this,
                [this](RemoteServerDialog** window) { *window = remoteServerDialog(); });
        connect(m_sitesDialog, &SitesDialog::siteRenamed, this, [this](const QString& oldName, const QString& newName) {
            // A remote dialog that has not been made yet has no site to rename.
            if (m_remoteServerDialog)
                m_remoteServerDialog->renameSite(oldName, newName);
        });
    }
    return m_sitesDialog;
}

RemoteServerDialog* MainWindow::remoteServerDialog()
{
    if (!m_remoteServerDialog)
        m_remoteServerDialog = new RemoteServerDialog(this);
    return m_remoteServerDialog;
}

QList<QColor> MainWindow::customColours()
{
    QList<QColor> colours;
    // Returns a copy of the shared custom colours, which start white at every run.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        colours << QColorDialog::customColor(i);
    return colours;
}

// ---- document ----------------------------------------------------------------------------

void MainWindow::guarded(const std::function<void()>& command)
{
    Dialogs::guarded(this, command);
}

void MainWindow::closeDocument()
{
    // With no document there is nothing to close and no signal is sent.
    if (!m_document)
        return;
    // The windows let go of it before it goes.
    Q_EMIT documentReplaced(nullptr);
    m_document.reset();
}

std::unique_ptr<CalendarDocument> MainWindow::makeDocument()
{
    // The old document is gone before the new one is built; the caller must pass the result to
    // replaceDocument.
    closeDocument();
    // Creating the document fills the settings panel and refreshes the live preview.
    return std::make_unique<CalendarDocument>(appFolders(), &m_host);
}

CalendarDocument& MainWindow::replaceDocument(std::unique_ptr<CalendarDocument> document)
{
    // Returns at once when makeDocument has already closed the document.
    closeDocument();
    m_document = std::move(document);
    CalendarDocument* d = m_document.get();
    Q_EMIT documentReplaced(d);
    QUndoStack* history = &d->undoStack();
    // The group gains the new stack; the old one was destroyed with its document, which takes it
    // out of the group.
    m_undoGroup->addStack(history);
    m_undoGroup->setActiveStack(history);
    // Every push, undo and redo moves the index, so each change goes through documentChanged.
    connect(history, &QUndoStack::indexChanged, this, &MainWindow::documentChanged);
    connect(history, &QUndoStack::cleanChanged, this, &MainWindow::updateTitle);
    d->setModified(false);
    // A fresh document has nothing to recover, so old recovery data is dropped.
    m_recovery->discard();
    updateTitle();
    return *d;
}

void MainWindow::documentChanged()
{
    updateTitle();
    m_eventsPage->markEventDays();
    m_recovery->scheduleWrite();
}

void MainWindow::updateTitle()
{
    CalendarDocument* d = m_document.get();
    // A document named "Trip" gives "Trip.xml[*] –" followed by the caption; one with no name uses
    // untitledName().
    const QString name = !d || d->documentName().isEmpty() ? untitledName() : d->documentName() + QLatin1String(".xml");
    // "[*]" shows as "*" while there are unsaved changes.
    setWindowTitle(name + QStringLiteral("[*] \u2013 ") + Caption);
    setWindowModified(d && d->modified());
    if (m_filesToUploadAction)
        m_filesToUploadAction->setEnabled(d && !d->documentName().isEmpty());
}

void MainWindow::showDocumentState(CalendarDocument& document)
{
    // Reports about a document that is no longer the open one are ignored.
    if (&document != m_document.get())
        return;
    m_panel->showSettings(document);
    document.markHolidayChecks();
    m_eventsPage->listEventsForDate(m_eventsPage->calendarDate());
    document.refreshPreview();
}

void MainWindow::documentSaved(CalendarDocument& document)
{
    if (&document != m_document.get())
        return;
    m_recovery->discard();
    // Later Save As dialogs start in the folder of the last save; closeEvent stores it.
    m_saveFolder = document.documentFolder();
    updateTitle();
    // Folder and name are joined directly, with ".xml" added, as in updateTitle.
    m_recentFiles->add(document.documentFolder() + document.documentName() + QLatin1String(".xml"));
}

QStringList MainWindow::recentFiles() const
{
    return m_recentFiles->files();
}

void MainWindow::openRecentFile(const QString& path)
{
    m_recentFiles->open(path);
}

// ---- recovery ----------------------------------------------------------------------------

void MainWindow::setRecoveryDelay(int milliseconds)
{
    m_recovery->setDelay(milliseconds);
}

QString MainWindow::recoveryFilePath() const
{
    return m_recovery->calendarPath();
}

void MainWindow::writeRecovery()
{
    m_recovery->write();
}

void MainWindow::offerRecovery()
{
    // The callback reports whether the record was restored.
    m_recovery->offer([this](const RecoveryRecord& record) { return restoreRecovery(record); });
}

bool MainWindow::restoreRecovery(const RecoveryRecord& record)
{
    CalendarDocument* old = m_document.get();
    // Declining to drop unsaved work leaves the current document and returns false.
    if (old && old->modified() && !askSaveChanges())
        return false;
    bool restored = false;
    guarded([&] {
        CalendarDocument& d = replaceDocument(makeDocument());
        d.loadFromFile(record.calendarPath);
        // It belongs to the calendar it was made from, which stays untouched until saved.
        d.setDocumentPath(record.filePath);
        if (!d.backgroundImageFile().isEmpty())
            d.setBackgroundImageSource(record.imageSource);
        if (!d.mouseOverSoundFile().isEmpty())
            d.setMouseOverSoundSource(record.soundSource);
        // resetClean leaves the stack with no clean state, so the restored calendar counts as
        // changed until it is saved.
        d.undoStack().resetClean();
        m_eventsPage->showDate(Clock::today());
        updateTitle();
        restored = true;
    });
    // replaceDocument discarded the recovery data, so the restored content is written again at
    // once.
    if (restored)
        m_recovery->write();
    return restored;
}

// Returns true when the caller may drop the document: after No, or after a Yes whose save
// completed. Cancel, or closing the box, returns false.
bool MainWindow::askSaveChanges()
{
    CalendarDocument* d = m_document.get();
    if (!d)
        return true;
    const auto answer = Dialogs::message(this, QMessageBox::Question, tr("Save"), tr("Save changes to your file?"),
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
        return true;
    if (answer != QMessageBox::Yes)
        return false;
    // Only a completed save lets the caller drop the document: a cancelled dialog or a failed
    // write keeps the user's work open.
    try {
        // A name chosen in the Save As dialog still has to end with no changes left; otherwise
        // false.
        return saveInPlace(*d) && !d->modified();
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message());
        return false;
    }
}

void MainWindow::newDocument()
{
    guarded([this] {
        // Unsaved work is asked about before anything is replaced; a refusal leaves everything as
        // it was.
        if (CalendarDocument* old = m_document.get(); old && old->modified() && !askSaveChanges())
            return;
        replaceDocument(makeDocument());
        m_eventsPage->showDate(Clock::today());
    });
}

void MainWindow::openDocument()
{
    guarded([this] {
        if (CalendarDocument* old = m_document.get(); old && old->modified() && !askSaveChanges())
            return;
        appFolders().clearTemp();
        const QString path = Dialogs::openFileName(this, tr("Open File"), m_openFolder, projectFilter());
        // An empty path means the dialog was cancelled.
        if (path.isEmpty())
            return;
        loadDocument(path);
    });
}

void MainWindow::openFile(const QString& path)
{
    guarded([this, &path] {
        // Checked before the question: a stale path must not cost the open document.
        if (!QFileInfo(path).isFile()) {
            Dialogs::error(this, tr("Cannot find the file %1.").arg(QDir::toNativeSeparators(path)));
            return;
        }
        if (CalendarDocument* old = m_document.get(); old && old->modified() && !askSaveChanges())
            return;
        appFolders().clearTemp();
        // The absolute path is loaded, so the recent list and the open folder get full paths.
        loadDocument(QFileInfo(path).absoluteFilePath());
    });
}

void MainWindow::loadDocument(const QString& path)
{
    // The new document becomes current even when loading fails; only a successful load enters the
    // recent list.
    const bool opened = replaceDocument(makeDocument()).loadFromFile(path);
    m_eventsPage->showDate(Clock::today());
    // The open folder follows the chosen file whether or not it loaded.
    m_openFolder = withTrailingSlash(QFileInfo(path).absolutePath());
    // Kept at once: a run that does not close normally still remembers it.
    m_settings.writeString(SettingsStore::path(keys::OpenDialogFolder), keys::InitialDir, m_openFolder);
    updateTitle();
    if (opened)
        m_recentFiles->add(path);
}

void MainWindow::saveDocument()
{
    // Edits still pending in the panel go into the document before it is written.
    m_panel->applyPendingEdits();
    guarded([this] {
        if (CalendarDocument* d = m_document.get())
            saveInPlace(*d);
    });
}

void MainWindow::saveDocumentAs()
{
    m_panel->applyPendingEdits();
    guarded([this] {
        if (CalendarDocument* d = m_document.get())
            d->saveAs();
    });
}

bool MainWindow::saveInPlace(CalendarDocument& document)
{
    // As every editor saves: a calendar that has its file is written there without a question.
    // Going further than the one Save of old, which asked for the name each time.
    if (document.documentName().isEmpty())
        return document.saveAs();
    document.saveFiles();
    // The message stays for 5000 ms, five seconds.
    statusBar()->showMessage(tr("Saved %1").arg(document.documentName() + QLatin1String(".xml")), 5000);
    return true;
}

void MainWindow::showFilesToUpload()
{
    m_panel->applyPendingEdits();
    // An unnamed calendar shows nothing; updateTitle keeps the action disabled then.
    if (CalendarDocument* d = m_document.get(); d && !d->documentName().isEmpty())
        showRequiredFiles(*d);
}

void MainWindow::previewCalendar()
{
    m_panel->applyPendingEdits();
    guarded([this] {
        if (CalendarDocument* d = m_document.get())
            d->showPreviewWindow();
    });
}

void MainWindow::publish()
{
    CalendarDocument* d = m_document.get();
    if (!d)
        return;
    m_panel->applyPendingEdits();
    // A modified calendar is saved first; a cancelled or failed save leaves it modified, which the
    // check below catches.
    if (d->modified())
        guarded([this, d] { saveInPlace(*d); });
    if (d->documentFolder().isEmpty() || d->modified()) {
        Dialogs::information(this, tr("You must save your file before uploading!"));
        return;
    }
    guarded([this, d] {
        const QStringList files = d->listRequiredFiles();
        // Missing files are thrown as an error, so guarded reports them and the sites window is
        // not opened.
        if (!d->missingFilesMessage().isEmpty())
            throw DatelarkError(d->missingFilesMessage());
        showMySites(files);
    });
}

void MainWindow::showManual()
{
    // Only the language in use is tried, then the English manual.
    shellOpen(
        QUrl::fromLocalFile(manualIndexPath(appFolders().application + QLatin1String("manual"), {uiLanguageInUse()})));
}

void MainWindow::showHelpDocument()
{
    shellOpen(QUrl::fromLocalFile(appFolders().application + QLatin1String("Quillmoor Datelark.pdf")));
}

void MainWindow::showOnlineHelp()
{
    shellOpen(QUrl(makerSite() + QLatin1String("/help/")));
}

void MainWindow::showContactPage()
{
    shellOpen(QUrl(makerSite() + QLatin1String("/contact/")));
}

void MainWindow::showAboutBox()
{
    showAbout(this);
}

void MainWindow::addEvent()
{
    // Without a document nothing happens; the same holds for the colour settings below.
    if (m_document.get())
        guarded([this] { m_eventsPage->addEvent(); });
}

void MainWindow::showColourSettings()
{
    if (m_document.get())
        guarded([this] { colourSettingsDialog()->showColourSettings(); });
}

void MainWindow::setTipsOnStartup(bool on)
{
    // The action has already changed its tick; the file follows it.
    switchTipsFile(appFolders(), on);
}

void MainWindow::openPreviewWindow(const QString& pagePath, int width, int height)
{
    // Created on first use and reused for every later preview.
    if (!m_previewWindow)
        m_previewWindow = new PreviewWindow(appFolders().playerScript(), this);
    m_previewWindow->showPage(pagePath, width, height);
}

void MainWindow::showMySites(const QStringList& files)
{
    // A hook that is set replaces the whole step.
    if (appHooks().showMySites) {
        appHooks().showMySites(files);
        return;
    }
    CalendarDocument* doc = m_document.get();
    // Checked again here because this is also reached from the Files to Upload window's request.
    if (!doc || doc->documentFolder().isEmpty() || doc->modified())
        return;
    SitesDialog* sites = sitesDialog();
    sites->setRequiredFiles(files, doc->documentFolder());
    // An open window is raised, then shown and activated.
    if (sites->isVisible())
        sites->raise();
    sites->show();
    sites->activateWindow();
}

void MainWindow::showRequiredFiles(CalendarDocument& document)
{
    if (appHooks().showRequiredFiles) {
        appHooks().showRequiredFiles(document);
        return;
    }
    // Held by a guarded pointer, so the check after htmlCode sees null if the dialog was destroyed
    // meanwhile.
    QPointer<FilesToUploadDialog> files = filesToUploadDialog();
    // htmlCode of a document never saved saves it first, and that save shows this window
    // itself: then it is not shown a second time.
    const int shownBefore = m_requiredFilesShown;
    QString code;
    try {
        code = document.htmlCode();
    } catch (const DatelarkError& e) {
        Dialogs::error(files, e.message());
    }
    if (!files || files->isVisible() || m_requiredFilesShown != shownBefore)
        return;
    ++m_requiredFilesShown;
    files->setHtmlCode(code);
    // Runs modally until the user closes it.
    files->exec();
}

void MainWindow::pageChanged(int index)
{
    // The preview is refreshed only when the Customize page becomes current.
    if (m_pages->widget(index) != m_customizePage)
        return;
    if (CalendarDocument* d = m_document.get())
        d->refreshPreview();
}

namespace {

// The first local calendar file (*.xml) among the dragged ones.
QString droppedCalendar(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        // Only local paths ending in ".xml", in any case ("A.XML" too), are taken; the first one
        // wins.
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return QString();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Otherwise the enter event is left unaccepted, so the drop is refused.
    if (!droppedCalendar(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedCalendar(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drag has ended: the unsaved-changes question must not run inside the
    // drag-and-drop loop of the source.
    QMetaObject::invokeMethod(
        this, [this, path] { openFile(path); }, Qt::QueuedConnection);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // New child widgets get the filter as they appear; since each child is filtered too, the
        // same happens at every depth.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Returning true
        // keeps the browser's widgets from taking the calendar file.
        if (auto* drag = static_cast<QDragMoveEvent*>(event); !droppedCalendar(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (auto* drop = static_cast<QDropEvent*>(event); !droppedCalendar(drop->mimeData()).isEmpty()) {
            // Handled as a drop on the window itself, then kept from the browser.
            dropEvent(drop);
            return true;
        }
        break;
    default:
        break;
    }
    // Every other event goes on as usual.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::bringToFront()
{
    // A minimized window is restored first, so that raise and activate act on a visible window.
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
    // The start-up steps run on the first show only.
    if (m_shown)
        return;
    m_shown = true;
    // A new document exists before recovery is offered, and the offer may replace it.
    if (!m_document.get())
        newDocument();
    offerRecovery();
    // Null when no tip was shown.
    m_tipsDialog = showTips(m_tipsAction, appFolders(), this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Pending panel edits count as changes for the question below.
    m_panel->applyPendingEdits();
    // Refusing to drop the work keeps the window open.
    if (CalendarDocument* d = m_document.get(); d && d->modified() && !askSaveChanges()) {
        event->ignore();
        return;
    }
    closeDocument();
    // A normal close: nothing is left to recover, whether the changes were saved or not.
    m_recovery->discard();
    // Both dialog folders are stored for the next run.
    m_settings.writeString(SettingsStore::path(keys::OpenDialogFolder), keys::InitialDir, m_openFolder);
    m_settings.writeString(SettingsStore::path(keys::SaveDialogFolder), keys::InitialDir, m_saveFolder);
    if (m_previewWindow)
        m_previewWindow->close();
    if (m_tipsDialog)
        m_tipsDialog->close();
    event->accept();
    // Sent only after the close has been accepted.
    Q_EMIT closed();
}

// ---- start-up ----------------------------------------------------------------------------

std::unique_ptr<MainWindow> startDatelark(const AppFolders& folders, SettingsStore& settings)
{
    // Set before the window is built, because its constructor reads appFolders() for the recovery,
    // sounds and backgrounds folders.
    appFolders() = folders;
    folders.prepare();
    return std::make_unique<MainWindow>(settings);
}

bool MainWindow::publishesFeed() const
{
    // Forwarded to the iCalendar actions, as is the action below.
    return m_icalendar->publishesFeed();
}

QAction* MainWindow::publishFeedAction() const
{
    return m_icalendar->publishFeedAction();
}

} // namespace datelark::ui
