#pragma once

#include <QString>
#include <QWebEngineView>
#include <QWidget>

class QWebEngineDownloadRequest;

namespace datelark::ui {

// The embedded browser of the live preview and of the preview window. The pages the program
// writes embed the calendar as a Flash <object>; the browser injects the HTML5 player
// (application folder + "swfobject.js") into every page it loads, and the player draws the
// calendar in place of that object.
class PreviewBrowser : public QWebEngineView {
    Q_OBJECT
public:
    explicit PreviewBrowser(const QString& playerScriptPath, QWidget* parent = nullptr);

    // Loads a local page; an empty path loads an empty page.
    void navigate(const QString& pagePath);
    // Whether the player script was found and is injected.
    bool injectsPlayer() const { return m_injects; }
    // Makes the browser one stop of its window's Tab chain: Tab and Shift+Tab leave it for the
    // next or previous control instead of walking the page (which never hands the focus back).
    void setSingleTabStop(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // Emitted for every navigation the program asks for, before the page has loaded.
    void navigationRequested(const QUrl& url);
    // A day of the calendar was double-clicked in the page.
    void dayDoubleClicked(const QDate& date);

private:
    // A file the page offers ("Add to my calendar"): saved where the user says, as a browser
    // does, starting in the Downloads folder.
    void saveDownload(QWebEngineDownloadRequest* download);

    bool m_injects = false;
    bool m_singleTabStop = false;
};

// The separate preview window: a browser sized to the calendar, kept for the whole run.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(const QString& playerScriptPath, QWidget* mainWindow);

    PreviewBrowser* browser() const { return m_browser; }
    // Loads the page, sets the client area to width + 80 by height + 55 and shows the
    // window without blocking; the first time it is centred over the main window.
    void showPage(const QString& pagePath, int width, int height);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window; the page gets it first (the player closes its date viewer).
    void keyPressEvent(QKeyEvent* event) override;

private:
    PreviewBrowser* m_browser;
    QWidget* m_mainWindow;
    bool m_placed = false;
};

} // namespace datelark::ui
