#pragma once

#include "ui/apphost.h"
#include "util/appfolders.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QAction;
class QTabWidget;
class QToolBar;
class QUndoGroup;

namespace datelark {
struct RecoveryRecord;
class SettingsStore;
} // namespace datelark

namespace datelark::ui {

class ColourSettingsDialog;
class DocumentRecovery;
class EventDialog;
class EventsPage;
class FilesToUploadDialog;
class HolidaysDialog;
class ICalendarActions;
class PreviewBrowser;
class PreviewWindow;
class RecentFiles;
class RemoteServerDialog;
class SettingsPanel;
class SitesDialog;
class TipsDialog;

// The maker's web site; the online help and contact pages lie below it.
QString makerSite();

// The main window: file and publishing commands, the "Events" tab with the events page and
// the "Customize" page with the live preview and the settings panel. It owns the calendar
// document, hands it to the other windows, and owns the program's other long-lived windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static QString projectFilter();

    explicit MainWindow(SettingsStore& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The open document; null before the first showing and after closing.
    CalendarDocument* document() const { return m_document.get(); }
    // Lets go of the open document: the window has none until the next New or Open.
    void closeDocument();
    // Makes document the open one in place of the one open now, with nothing to recover yet;
    // the caller has asked about unsaved changes.
    CalendarDocument& replaceDocument(std::unique_ptr<CalendarDocument> document);

    // What the other windows reach.
    SettingsPanel* settingsPanel() const { return m_panel; }
    PreviewBrowser* livePreview() const { return m_livePreview; }
    QTabWidget* pages() const { return m_pages; }
    QWidget* eventsTab() const { return m_eventsTab; }
    QWidget* customizePage() const { return m_customizePage; }
    EventsPage* eventsPage() const { return m_eventsPage; }
    DocumentHost& documentHost() { return m_host; }
    QAction* showTipsAction() const { return m_tipsAction; }
    QAction* publishFeedAction() const;

    // The long-lived windows, one of each for the run. The event editor and the holidays
    // dialog come with the events page; the others are made on first use.
    EventDialog* eventDialog() const;
    HolidaysDialog* holidaysDialog() const;
    ColourSettingsDialog* colourSettingsDialog();
    FilesToUploadDialog* filesToUploadDialog();
    SitesDialog* sitesDialog();
    RemoteServerDialog* remoteServerDialog();
    PreviewWindow* previewWindow() const; // null before the first Preview
    TipsDialog* tipsDialog() const;       // the tips window while it is open
    // The sixteen custom colours offered by every colour chooser of the program.
    static QList<QColor> customColours();

    // The remembered folders of the open and the save dialog.
    QString openDialogFolder() const { return m_openFolder; }
    QString saveDialogFolder() const { return m_saveFolder; }
    void setOpenDialogFolder(const QString& folder) { m_openFolder = folder; }
    void setSaveDialogFolder(const QString& folder) { m_saveFolder = folder; }

    // Asks "Save changes to your file?" and saves on Yes. True when the caller may go on:
    // No, or Yes with the save completed.
    bool askSaveChanges();
    void openPreviewWindow(const QString& pagePath, int width, int height);
    // Opens "My Sites" for a document that is saved and has no unsaved changes; otherwise does
    // nothing. files: what "Connect" will upload.
    void showMySites(const QStringList& files);
    // Puts the document's HTML code into "Files to Upload" and shows it modally.
    void showRequiredFiles(CalendarDocument& document);

    // After an undo or a redo: the settings panel, the events list, the holiday ticks and the
    // live preview show the document again.
    void showDocumentState(CalendarDocument& document);
    // The document was written to its file: it joins the recent files, its recovery file goes.
    void documentSaved(CalendarDocument& document);

    // The calendars opened or saved last, newest first (at most eight).
    QStringList recentFiles() const;
    // Opens a recent file after the unsaved-changes question; a vanished one leaves the list.
    void openRecentFile(const QString& path);
    // The delay between the last change and the writing of the recovery file.
    void setRecoveryDelay(int milliseconds);
    // Offers the recovery files left by copies that did not close (done at the first showing).
    void offerRecovery();
    // Writes the recovery file now (or removes it when nothing is unsaved).
    void writeRecovery();
    QString recoveryFilePath() const;

public Q_SLOTS:
    void newDocument();
    void openDocument();
    // Opens the calendar file at path (a start argument, a second start, a dropped file),
    // asking about unsaved changes as Open does.
    void openFile(const QString& path);
    // Save: in place for a calendar that has its file, as Save As for a new one.
    void saveDocument();
    // Asks for the name, writes the file set there and shows Files to Upload.
    void saveDocumentAs();
    void showFilesToUpload();
    void previewCalendar();
    void publish();
    void showManual();       // Help > Contents: the HTML manual in the user's browser
    void showHelpDocument(); // "Help (PDF)"
    void showOnlineHelp();
    void showContactPage();
    void showAboutBox();
    void addEvent();
    void showColourSettings();
    void setTipsOnStartup(bool on);
    // "Also publish an iCalendar feed", kept in the user's settings.
    bool publishesFeed() const;
    // A second start of the program asked for this window.
    void bringToFront();

Q_SIGNALS:
    // Another document is open now (null: none); every window works on it from now on.
    void documentReplaced(CalendarDocument* document);
    // The window closed after the unsaved-changes question; the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* makeAction(const QString& name, const QString& caption, const QString& icon, const QKeySequence& shortcut,
                        const QString& hint);
    QToolBar* makeToolBar(QWidget* page, QAction* middle);
    void buildMenus();
    // Help > Language: the system's language, English, and each translation.
    void buildLanguageMenu(QMenu* help);
    // Stores the choice for the next start; the windows built already keep their texts.
    void chooseUiLanguage(const QString& code);
    QWidget* buildEventsTab();
    QWidget* buildCustomizePage();
    // A new document of this window, made once the open one is gone: the windows fill from
    // the new one as it is made.
    std::unique_ptr<CalendarDocument> makeDocument();
    // Gives a window the open document now and each one that replaces it.
    template <class Window> void handDocument(Window* window);
    // The title and the bold days follow every step; the recovery file is written a little later.
    void documentChanged();
    void updateTitle();
    bool restoreRecovery(const RecoveryRecord& record);
    // Replaces the document with the one read from path; the caller has asked about changes.
    void loadDocument(const QString& path);
    void pageChanged(int index);
    // Writes the calendar to its file, or asks for one when it has none; false when cancelled.
    // Throws DatelarkError when the write fails.
    bool saveInPlace(CalendarDocument& document);
    // Runs a command and shows the text of an error it raises.
    void guarded(const std::function<void()>& command);

    SettingsStore& m_settings;
    AppHost m_host;
    std::unique_ptr<CalendarDocument> m_document;
    QTabWidget* m_pages = nullptr;
    QWidget* m_eventsTab = nullptr;
    EventsPage* m_eventsPage = nullptr;
    QWidget* m_customizePage = nullptr;
    PreviewBrowser* m_livePreview = nullptr;
    SettingsPanel* m_panel = nullptr;
    QPointer<EventDialog> m_eventDialog;
    QPointer<HolidaysDialog> m_holidaysDialog;
    QPointer<ColourSettingsDialog> m_colourSettingsDialog;
    QPointer<FilesToUploadDialog> m_filesToUploadDialog;
    QPointer<SitesDialog> m_sitesDialog;
    QPointer<RemoteServerDialog> m_remoteServerDialog;
    QPointer<PreviewWindow> m_previewWindow;
    QPointer<TipsDialog> m_tipsDialog;
    int m_requiredFilesShown = 0;
    QString m_openFolder;
    QString m_saveFolder;
    bool m_shown = false;

    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_filesToUploadAction = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_uploadAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_contentsAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_onlineHelpAction = nullptr;
    QAction* m_contactAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_addEventAction = nullptr;
    QAction* m_colourSettingsAction = nullptr;
    QAction* m_tipsAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QUndoGroup* m_undoGroup = nullptr;
    RecentFiles* m_recentFiles = nullptr;
    DocumentRecovery* m_recovery = nullptr;
    ICalendarActions* m_icalendar = nullptr;
};

// Start-up once the application object exists: prepares the folders (creating them, emptying
// the temp folders) and creates the main window.
// The caller shows the window; its first showing makes the first document and shows the tips.
std::unique_ptr<MainWindow> startDatelark(const AppFolders& folders, SettingsStore& settings);

} // namespace datelark::ui
