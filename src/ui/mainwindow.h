#pragma once

#include "appfolders.h"
#include "apphost.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTabWidget;
class QToolBar;
class QVBoxLayout;

namespace datelark {
class SettingsStore;
}

namespace datelark::ui {

class PreviewBrowser;
class PreviewWindow;
class SettingsPanel;
class TipsDialog;

// Opens a document or web address with the desktop's handler. Tests replace the handler.
void shellOpen(const QUrl& url);
std::function<void(const QUrl&)>& shellOpenHandler();

// The maker's web site; the online help and contact pages lie below it.
QString makerSite();

// The main window: file and publishing commands, the "Events" page with the events frame and
// the "Customize" page with the live preview and the settings panel. It owns the lifetime of
// the calendar document (currentDocument).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static const QString ProjectFilter;

    explicit MainWindow(SettingsStore& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the other windows reach.
    SettingsPanel* settingsPanel() const { return m_panel; }
    PreviewBrowser* livePreview() const { return m_livePreview; }
    PreviewWindow* previewWindow() const { return m_previewWindow; } // null before the first Preview
    QTabWidget* pages() const { return m_pages; }
    QWidget* eventsPage() const { return m_eventsPage; }
    QWidget* customizePage() const { return m_customizePage; }
    QWidget* eventsFrame() const { return m_eventsFrame; } // null while the placeholder shows
    DocumentHost& documentHost() { return m_host; }
    QAction* showTipsAction() const { return m_tipsAction; }
    TipsDialog* tipsWindow() const; // the tips window while it is open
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
    // Puts the events frame of the events windows on the "Events" page once it exists.
    void installEventsFrame();

public Q_SLOTS:
    void actionNewExecute();
    void actionOpenExecute();
    void actionSaveAsExecute();
    void actionPreviewExecute();
    void actionPublishExecute();
    void actionExitExecute();
    void Action1Execute(); // "Help (PDF)"
    void actionOnlineHelpExecute();
    void actionContactUsExecute();
    void actionAboutExecute();
    void addEventClick();
    void colourSettingsClick();
    void showTipsOnStartupClick(bool checked);
    // A second start of the program asked for this window.
    void bringToFront();

Q_SIGNALS:
    // The window closed after the unsaved-changes question; the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* makeAction(const QString& name, const QString& caption, const QString& icon, const QKeySequence& shortcut,
                        const QString& hint);
    QToolBar* makeToolBar(QWidget* page, QAction* middle);
    void buildMenus();
    QWidget* buildEventsPage();
    QWidget* buildCustomizePage();
    void createDocument();
    void pageChanged(int index);
    // Runs a command and shows the text of an error it raises.
    void guarded(const std::function<void()>& command);

    SettingsStore& m_settings;
    AppHost m_host;
    QTabWidget* m_pages = nullptr;
    QWidget* m_eventsPage = nullptr;
    QVBoxLayout* m_eventsLayout = nullptr;
    QLabel* m_eventsPlaceholder = nullptr;
    QWidget* m_eventsFrame = nullptr;
    QWidget* m_customizePage = nullptr;
    PreviewBrowser* m_livePreview = nullptr;
    SettingsPanel* m_panel = nullptr;
    PreviewWindow* m_previewWindow = nullptr;
    QPointer<TipsDialog> m_tips;
    QString m_openFolder;
    QString m_saveFolder;
    bool m_shown = false;

    QAction* m_actionNew = nullptr;
    QAction* m_actionOpen = nullptr;
    QAction* m_actionSaveAs = nullptr;
    QAction* m_actionPreview = nullptr;
    QAction* m_actionPublish = nullptr;
    QAction* m_actionExit = nullptr;
    QAction* m_action1 = nullptr;
    QAction* m_actionOnlineHelp = nullptr;
    QAction* m_actionContactUs = nullptr;
    QAction* m_actionAbout = nullptr;
    QAction* m_addEventAction = nullptr;
    QAction* m_colourSettingsAction = nullptr;
    QAction* m_tipsAction = nullptr;
};

// Start-up once the application object exists: prepares the folders (creating them, emptying
// the temp folders), creates the main window and the long-lived windows of the other parts.
// The caller shows the window; its first showing makes the first document and shows the tips.
std::unique_ptr<MainWindow> startDatelark(const AppFolders& folders, SettingsStore& settings);

} // namespace datelark::ui
