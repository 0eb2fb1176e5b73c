#include "ui/customize/previewwindow.h"

#include "ui/seams/dialogs.h"
#include "ui/widgets/dialogparts.h"
#include "util/paths.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <functional>

namespace datelark::ui {

namespace {

// What the page says on the console when a day of the calendar is double-clicked.
const QString DayMessage = QStringLiteral("datelark-day:");

// The player marks each day of its grid with data-date="yyyy-MM-dd"; a double click on one is
// told to the program through the console, the one channel a page has without a web channel.
// While a month slides in, the cells move under the pointer (the browser then sends the double
// click to what holds both presses) and the month going out takes no clicks: the day is the
// cell drawn under the pointer, within the box that clips the sliding months. The month laid
// out ahead (class dlk-pre) lies under the shown one with its contents skipped, which leaves
// them "visible" to getComputedStyle; it never counts.
const QString DayScript = QStringLiteral(
    "document.addEventListener('dblclick', function (e) {"
    "  var cell = e.target && e.target.closest ? e.target.closest('[data-date]') : null;"
    "  function under(el) {"
    "    var r = el.getBoundingClientRect();"
    "    return e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;"
    "  }"
    "  function shown(el) {"
    "    for (var p = el.parentElement; p; p = p.parentElement)"
    "      if (getComputedStyle(p).overflow !== 'visible') return under(p);"
    "    return true;"
    "  }"
    "  if (!cell) {"
    "    var cells = document.querySelectorAll('[data-date]');"
    "    for (var i = 0; i < cells.length && !cell; ++i)"
    "      if (getComputedStyle(cells[i]).visibility === 'visible' && !cells[i].closest('.dlk-pre') &&"
    "          under(cells[i]) && shown(cells[i]))"
    "        cell = cells[i];"
    "  }"
    "  if (cell) console.info('%1' + cell.getAttribute('data-date'));"
    "}, true);");

class PreviewPage : public QWebEnginePage {
public:
    PreviewPage(std::function<void(const QDate&)> dayDoubleClicked, QObject* parent)
        : QWebEnginePage(parent), m_dayDoubleClicked(std::move(dayDoubleClicked))
    {
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        if (level == InfoMessageLevel && message.startsWith(DayMessage)) {
            const QDate date = QDate::fromString(message.mid(DayMessage.size()), Qt::ISODate);
            if (date.isValid())
                m_dayDoubleClicked(date);
            return;
        }
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

private:
    std::function<void(const QDate&)> m_dayDoubleClicked;
};

} // namespace

PreviewBrowser::PreviewBrowser(const QString& playerScriptPath, QWidget* parent) : QWebEngineView(parent)
{
    setPage(new PreviewPage([this](const QDate& date) { Q_EMIT dayDoubleClicked(date); }, this));
    QWebEngineScript days;
    days.setName(QStringLiteral("datelark-days"));
    days.setSourceCode(DayScript.arg(DayMessage));
    days.setInjectionPoint(QWebEngineScript::DocumentReady);
    days.setWorldId(QWebEngineScript::MainWorld);
    days.setRunsOnSubFrames(false);
    page()->scripts().insert(days);

    // The preview page lies in the temp folder and the player reads the calendar file next to
    // it with fetch(); Chromium refuses file:// requests from file:// pages unless told.
    page()->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    page()->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);

    QFile script(playerScriptPath);
    if (script.open(QIODevice::ReadOnly)) {
        QWebEngineScript player;
        player.setName(QStringLiteral("datelark-player"));
        player.setSourceCode(QString::fromUtf8(script.readAll()));
        // At DocumentReady the <object> of the page exists and no script of the page has
        // waited for load yet; the main world lets the page's own script see SWFObject.
        player.setInjectionPoint(QWebEngineScript::DocumentReady);
        player.setWorldId(QWebEngineScript::MainWorld);
        player.setRunsOnSubFrames(false);
        page()->scripts().insert(player);
        m_injects = true;
    }
    // Both browsers share the profile: each takes the downloads of its own page.
    connect(page()->profile(), &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadRequest* download) {
                if (download->page() == page())
                    saveDownload(download);
            });
}

void PreviewBrowser::setSingleTabStop(bool on)
{
    m_singleTabStop = on;
    // The page's widget that takes the keys is made and remade by the browser.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool PreviewBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (m_singleTabStop) {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                child->installEventFilter(this);
            }
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                if (event->type() == QEvent::KeyPress)
                    focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                event->accept();
                return true;
            }
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

void PreviewBrowser::saveDownload(QWebEngineDownloadRequest* download)
{
    // A request left unanswered here is cancelled: the dialog opens inside the signal.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = documentsFolder();
    const QString path = Dialogs::saveFileName(window(), tr("Save Download"), withTrailingSlash(folder),
                                               download->suggestedFileName(), tr("All Files (*)"));
    if (path.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(path);
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    download->accept();
}

void PreviewBrowser::navigate(const QString& pagePath)
{
    const QUrl url = pagePath.isEmpty() ? QUrl(QStringLiteral("about:blank")) : QUrl::fromLocalFile(pagePath);
    // A new look of the same page keeps the month the user turned to, which the player keeps
    // in the fragment; loading that address again would only move within the old page.
    const QUrl shown = this->url();
    if (!pagePath.isEmpty() && shown.hasFragment() && shown.adjusted(QUrl::RemoveFragment) == url) {
        Q_EMIT navigationRequested(shown);
        triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
        return;
    }
    Q_EMIT navigationRequested(url);
    load(url);
}

PreviewWindow::PreviewWindow(const QString& playerScriptPath, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_browser(new PreviewBrowser(playerScriptPath, this)), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(tr("Preview"));
    setMinimumSize(400, 200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);

    auto* close = new QAction(this);
    // Ctrl+W everywhere, and what closes a window on this desktop; one sequence twice would
    // make the shortcut ambiguous.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        keys << QKeySequence(Qt::CTRL | Qt::Key_W);
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    // The page gets the keys first and passes on those it leaves, Ctrl+W among them: the
    // shortcut never sees a key the browser has taken.
    if ((event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
        event->matches(QKeySequence::Close) ||
        QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_W)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreviewWindow::showPage(const QString& pagePath, int width, int height)
{
    m_browser->navigate(pagePath);
    resize(qMax(width + 80, minimumWidth()), qMax(height + 55, minimumHeight()));
    if (!m_placed && m_mainWindow) {
        centreOver(this, m_mainWindow);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    // The window stays for the next preview; only its page is dropped.
    m_browser->navigate(QString());
    event->accept();
}

} // namespace datelark::ui
