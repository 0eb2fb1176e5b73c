/*
 * Runs the "Remote Server" window: a tab with the remote folder view and a tab with the coloured
 * log, status lines, a progress bar and the upload and close buttons, all driven by one FtpClient
 * that a factory makes per protocol kind and whose signals feed the view and the log.
 * connectToServer ends any old connection, swaps the client when the kind changes, clears what was
 * shown, may ask for a password, then blocks in waitFor until the client reports the result.
 * uploadFiles hands the client to uploadRequiredFiles with a log callback and a stop test.
 * m_generation is raised by every connect and every stop, and each blocking call compares it, and
 * a QPointer to the dialog, after returning, so an overtaken wait or upload leaves the window
 * alone. Listings the user started are kept in m_folderOperations, which both routes their errors
 * to the log and lets only one folder change run at a time.
 */
#include "ui/publish/remoteserverdialog.h"

#include "publish/proxysettings.h"
#include "publish/serverprofiles.h"
#include "publish/uploadrules.h"
#include "ui/publish/publishwindows.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"
#include "util/conversions.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace datelark::ui {

namespace {

// The bare window title, also the prefix of "Remote Server - <site>" once connected, and the
// caption of every message box.
QString caption()
{
    return RemoteServerDialog::tr("Remote Server");
}

// Columns of the remote view; IsFolderRole marks the rows that activation may open (folders, links
// and the ".." row).
enum RemoteColumn { NameColumn, SizeColumn, ModifiedColumn };
constexpr int IsFolderRole = Qt::UserRole + 1;

// Validity range of a certificate in the user's locale; a missing end shows "?", so an unknown
// notAfter gives "<start> to ?".
QString validity(const FtpCertificateInfo& c)
{
    const QLocale locale;
    const auto when = [&locale](const QDateTime& t) {
        return t.isValid() ? locale.toString(t.toLocalTime(), QLocale::ShortFormat) : QStringLiteral("?");
    };
    return RemoteServerDialog::tr("%1 to %2").arg(when(c.notBefore), when(c.notAfter));
}

// "/a/b" -> "/a", "/a" -> "/"
QString parentFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // lastIndexOf finds the last slash: "/a/b" has it at 2 and gives "/a"; "/a" has it at 0 and
    // gives "/"; a path with no slash gives -1 and also "/".
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

// Non-modal and kept on top, so the main window stays usable while the server view is open.
RemoteServerDialog::RemoteServerDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowStaysOnTopHint)
{
    // Registers the resources before the upload icon below is loaded from them.
    ensurePublishResources();
    setObjectName(QStringLiteral("remoteServerDialog"));
    setWindowTitle(caption());
    setMinimumSize(400, 300);
    resize(560, 440);
    setModal(false);

    // The remote folder view
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    auto* directoryPage = new QWidget;
    m_parentButton = new QToolButton(directoryPage);
    m_parentButton->setObjectName(QStringLiteral("parentButton"));
    m_parentButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    m_parentButton->setText(tr("Up"));
    m_parentButton->setToolTip(tr("Parent Folder"));
    m_parentButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_refreshButton = new QToolButton(directoryPage);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_refreshButton->setText(tr("Refresh"));
    m_refreshButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_remoteView = new QTreeWidget(directoryPage);
    m_remoteView->setObjectName(QStringLiteral("remoteView"));
    m_remoteView->setRootIsDecorated(false);
    m_remoteView->setUniformRowHeights(true);
    m_remoteView->setHeaderLabels({tr("Name"), tr("Size"), tr("Modified")});
    m_remoteView->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_remoteView->header()->setSectionResizeMode(SizeColumn, QHeaderView::ResizeToContents);
    m_remoteView->header()->setSectionResizeMode(ModifiedColumn, QHeaderView::ResizeToContents);
    m_remoteView->header()->setStretchLastSection(false);
    auto* viewBar = new QHBoxLayout;
    viewBar->setSpacing(2);
    viewBar->addWidget(m_parentButton);
    viewBar->addWidget(m_refreshButton);
    viewBar->addStretch(1);
    auto* directoryLayout = new QVBoxLayout(directoryPage);
    directoryLayout->setContentsMargins(4, 4, 4, 4);
    directoryLayout->setSpacing(2);
    directoryLayout->addLayout(viewBar);
    directoryLayout->addWidget(m_remoteView, 1);
    m_tabs->addTab(directoryPage, tr("Server Directory"));

    // The log
    m_log = new QTextEdit;
    m_log->setObjectName(QStringLiteral("logView"));
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QTextEdit::NoWrap);
    m_log->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_tabs->addTab(m_log, tr("Log"));

    m_statusLine = new QLabel(tr("Status:"), this);
    m_statusLine->setObjectName(QStringLiteral("statusLine"));
    m_progressLine = new QLabel(this);
    m_progressLine->setObjectName(QStringLiteral("progressLine"));
    m_pathLine = new QLabel(tr("Remote Path:"), this);
    m_pathLine->setObjectName(QStringLiteral("pathLine"));
    for (QLabel* l : {m_statusLine, m_progressLine, m_pathLine}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A long text is cut at the buttons rather than widening the row under them.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumWidth(0);
    }
    m_fileProgress = new QProgressBar(this);
    m_fileProgress->setObjectName(QStringLiteral("fileProgress"));
    m_fileProgress->setTextVisible(false);
    // An equal minimum and maximum of 0 make the bar a busy indicator until showProgress sets a
    // real maximum.
    m_fileProgress->setRange(0, 0);
    m_fileProgress->setValue(0);
    m_fileProgress->hide();

    m_uploadButton = new QPushButton(tr("Upload Files Here"), this);
    m_uploadButton->setObjectName(QStringLiteral("uploadButton"));
    m_uploadButton->setIcon(QIcon(QStringLiteral(":/datelark/icons/upload.svg")));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // Not auto-default, so Enter in the window does not start an upload or close it.
    for (QPushButton* b : {m_uploadButton, m_closeButton})
        b->setAutoDefault(false);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(m_statusLine);
    lines->addWidget(m_progressLine);
    lines->addWidget(m_pathLine);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(lines, 1);
    buttons->addWidget(m_uploadButton, 0, Qt::AlignBottom);
    buttons->addWidget(m_closeButton, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_fileProgress);
    layout->addLayout(buttons);

    // The first client is of the default kind, Ftp; it must exist before updateControls below,
    // which reads its state.
    m_client = ftpClientFactory()(m_clientKind);
    listenToClient();

    connect(m_uploadButton, &QPushButton::clicked, this, &RemoteServerDialog::uploadFiles);
    connect(m_closeButton, &QPushButton::clicked, this, &RemoteServerDialog::close);
    // ".." is turned into the parent of the shown path by openRemoteFolder.
    connect(m_parentButton, &QToolButton::clicked, this, [this] { openRemoteFolder(QStringLiteral("..")); });
    connect(m_refreshButton, &QToolButton::clicked, this, &RemoteServerDialog::refreshRemoteFolder);
    connect(m_remoteView, &QTreeWidget::itemActivated, this, &RemoteServerDialog::openActivatedItem);
    updateControls();
}

RemoteServerDialog::~RemoteServerDialog()
{
    // The client's last events must not reach a half-destroyed window.
    if (m_client)
        m_client->disconnect(this);
}

void RemoteServerDialog::useClientFor(FtpProtocol protocol)
{
    // Every protocol that isWebProtocol rejects shares the Ftp client, so switching between two of
    // them keeps the same client and its connections.
    const FtpProtocol kind = isWebProtocol(protocol) ? protocol : FtpProtocol::Ftp;
    if (kind == m_clientKind)
        return;
    // Later: a wait of the last connection may still be running on the old client.
    m_client->disconnect(this);
    // release() takes the object out of the unique_ptr so it is not deleted on the spot;
    // deleteLater frees it only after control is back in the event loop.
    m_client.release()->deleteLater();
    m_client = ftpClientFactory()(kind);
    m_clientKind = kind;
    // The old client's connections were cut above, so the new one must be wired again.
    listenToClient();
}

// Called once per client object; connecting the same client twice would deliver every event twice.
void RemoteServerDialog::listenToClient()
{
    FtpClient* c = m_client.get();
    connect(c, &FtpClient::connected, this, &RemoteServerDialog::updateAfterConnect);
    connect(c, &FtpClient::disconnected, this, &RemoteServerDialog::showDisconnected);
    connect(c, &FtpClient::listReceived, this, &RemoteServerDialog::showFolder);
    connect(c, &FtpClient::commandSent, this, &RemoteServerDialog::logCommand);
    connect(c, &FtpClient::replyReceived, this, &RemoteServerDialog::logReply);
    connect(c, &FtpClient::done, this, &RemoteServerDialog::logOperationDone);
    connect(c, &FtpClient::progressChanged, this, &RemoteServerDialog::showProgress);
    connect(c, &FtpClient::certificateUnverified, this, &RemoteServerDialog::askToTrustCertificate);
    connect(c, &FtpClient::hostKeyUnknown, this, &RemoteServerDialog::askToAcceptHostKey);
    connect(c, &FtpClient::hostKeyChanged, this, &RemoteServerDialog::warnHostKeyChanged);
}

// Only stored; the next uploadFiles reads both.
void RemoteServerDialog::setRequiredFiles(const QStringList& files, const QString& documentFolder)
{
    m_files = files;
    m_documentFolder = documentFolder;
}

void RemoteServerDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show (the window system restoring it) keeps the last figures; only a show
    // asked for by the program starts the progress line afresh.
    if (!event->spontaneous()) {
        m_progressLine->clear();
        m_fileProgress->setValue(0);
    }
}

void RemoteServerDialog::appendLog(const QString& text, const QColor& colour)
{
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
    // The empty document already holds one block, so the first line goes into it and each later
    // line opens a new block; connectToServer resets the count together with the log.
    if (m_logLines++ > 0)
        cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.setCharFormat(format);
    cursor.insertText(text, format);
    // Followed at the start of the last line: at its end, a long line would leave the log
    // scrolled sideways (also when it is shown later).
    m_log->moveCursor(QTextCursor::End);
    m_log->moveCursor(QTextCursor::StartOfBlock);
    m_log->ensureCursorVisible();
}

FtpResult RemoteServerDialog::waitFor(int operationId)
{
    // The QPointer guards the reset: if the dialog was destroyed while waitForDone ran, its
    // members are not touched.
    m_waitingFor = operationId;
    QPointer<RemoteServerDialog> self(this);
    const FtpResult r = m_client->waitForDone(operationId);
    if (self)
        m_waitingFor = 0;
    return r;
}

bool RemoteServerDialog::connectToServer(ServerProfile& profile)
{
    // Example: a connection to A is waiting with generation 1 when the user connects to B, making
    // it 2; A's wait returns, sees 1 != 2 and returns false without touching the view.
    const int generation = ++m_generation;
    m_initialRemoteFolder = profile.remoteFolder;
    QPointer<RemoteServerDialog> self(this);
    // Whatever the client still runs is cancelled before the old connection is closed.
    m_client->cancel();
    if (m_client->state() != FtpState::Disconnected) {
        waitFor(m_client->disconnectFromServer());
        // The disconnect wait can itself be overtaken by another connect or a stop, or outlive the
        // dialog.
        if (!self || generation != m_generation)
            return false;
    }
    // Only now, with the old connection gone, may the client be replaced.
    useClientFor(profile.protocol);
    // Nothing of the last server stays on show: a failed connection lists no folder.
    m_remoteView->clear();
    m_shownPath.clear();
    m_folderOperations.clear();
    setPathLine(QString());
    setStatusLine(tr("Connecting to %1").arg(profile.host));
    m_log->clear();
    m_logLines = 0;
    appendLog(connectingLogLine(profile.host), ReplyColour);

    // chooseLogin decides user and password; askPassword is set for a user with no stored
    // password.
    LoginChoice login = chooseLogin(profile);
    if (login.askPassword) {
        QString typed;
        const QString prompt = profile.protocol == FtpProtocol::S3
                                   ? tr("Secret key for %1 on %2:").arg(login.user, trimControl(profile.host))
                                   : tr("Password for %1 on %2:").arg(login.user, trimControl(profile.host));
        // Cancelling the prompt ends the attempt before anything is sent to the server.
        if (!Dialogs::textInput(this, caption(), prompt, true, &typed)) {
            setStatusLine(tr("Error Connecting"));
            appendLog(tr("No password given; not connected."), ErrorColour);
            return false;
        }
        // The profile keeps exactly what was typed; the connection gets it through trimControl.
        profile.password = typed;
        login.password = trimControl(typed);
    }
    ProxySettings proxy;
    // A proxy store that cannot be read is logged, and the connection goes ahead with default
    // ProxySettings.
    try {
        proxy = loadProxy();
    } catch (const DatelarkError& e) {
        appendLog(e.message(), ErrorColour);
    }
    const FtpConnectionSettings settings = settingsForProfile(profile, login.user, login.password, proxy);
    // Read before the wait, so the title shows the name the connection was made with.
    const QString itemName = profile.name;
    updateControls();

    const FtpResult r = waitFor(m_client->connectToServer(settings));
    // Same test as after the disconnect wait: an overtaken connection reports failure and leaves
    // the window to the newer one.
    if (!self || generation != m_generation)
        return false;
    if (!r.ok()) {
        // A half-made connection is closed without waiting for it.
        if (m_client->state() != FtpState::Disconnected)
            m_client->disconnectFromServer();
        setStatusLine(tr("Error Connecting"));
        appendLog(r.errorText, ErrorColour);
        // Compared with the client's text in the current language: the log shows it translated.
        if (r.errorText == FtpClient::errorText(FtpHostNotFound))
            Dialogs::error(this, tr(SiteNotFoundMessage), caption());
        updateControls();
        return false;
    }
    // renameSite compares against this name, so the title can follow a later renaming of the
    // profile.
    m_siteName = itemName;
    setWindowTitle(caption() + QStringLiteral(" - ") + itemName);
    setStatusLine(tr("Connected"));
    appendLog(tr("Connected."), ReplyColour);
    updateControls();
    // Connected, but not where the profile said (its folder is missing, say).
    if (!r.errorText.isEmpty())
        Dialogs::error(this, r.errorText, caption());
    return true;
}

void RemoteServerDialog::uploadFiles()
{
    // Uploading runs blocking waits, so a second click could arrive during one; the flag refuses
    // it.
    if (m_uploading)
        return;
    // Captured so the stop test below sees a new connection or a stop made during the upload.
    const int generation = m_generation;
    m_uploading = true;
    updateControls();
    m_fileProgress->setRange(0, 0);
    m_fileProgress->setValue(0);
    m_fileProgress->show();
    QPointer<RemoteServerDialog> self(this);
    const UploadReport report = uploadRequiredFiles(
        *m_client, m_files, m_documentFolder, m_client->remotePath(),
        [this, self](const UploadLogLine& line) {
            if (!self)
                return;
            switch (line.kind) {
            case UploadLogLine::Uploading: {
                // Drops the line's first word to name the file; a text without a space gives
                // indexOf -1, and mid(0) keeps it whole.
                const QString local = line.text.mid(line.text.indexOf(u' ') + 1);
                setStatusLine(tr("Uploading %1...").arg(local));
                appendLog(line.text, UploadColour);
                break;
            }
            case UploadLogLine::Skipped:
                appendLog(line.text, UploadColour);
                break;
            case UploadLogLine::Failed:
                appendLog(line.text, ErrorColour);
                break;
            }
        },
        [this, self, generation] { return !self || generation != m_generation; });
    // The dialog was destroyed during the upload: none of its members may be touched.
    if (!self)
        return;
    m_fileProgress->hide();
    m_uploading = false;
    // An overtaken upload writes no summary and does not refresh, leaving the status as the stop
    // or new connection set it; the refresh also needs the connection to be still up.
    if (generation == m_generation) {
        appendLog(tr("Sent %n file(s), %1 unchanged", "upload summary", report.sent).arg(report.unchanged),
                  UploadColour);
        if (m_client->state() == FtpState::Connected)
            refreshRemoteFolder();
        setStatusLine(report.status());
    }
    updateControls();
}

void RemoteServerDialog::reject()
{
    stopAndDisconnect();
    QDialog::reject();
}

void RemoteServerDialog::stopAndDisconnect()
{
    // Raising the generation makes a running connect or upload end quietly when its wait returns.
    ++m_generation;
    m_client->cancel();
    // Disconnects without waiting, so closing the window does not block.
    if (m_client->state() != FtpState::Disconnected)
        m_client->disconnectFromServer();
}

void RemoteServerDialog::renameSite(const QString& oldName, const QString& newName)
{
    // An empty name means no connection has succeeded yet, so there is no title to follow.
    if (m_siteName.isEmpty() || m_siteName != oldName)
        return;
    m_siteName = newName;
    setWindowTitle(caption() + QStringLiteral(" - ") + newName);
}

void RemoteServerDialog::openRemoteFolder(const QString& name)
{
    // One folder at a time: a name of the listing on show means nothing once another arrived.
    if (m_uploading || m_client->state() != FtpState::Connected || !m_folderOperations.isEmpty())
        return;
    // Taken from the folder on show, not from wherever the client is by the time it runs.
    QString path = name;
    // Only a relative name under an absolute shown path is joined: with "/www" on show, "img" asks
    // for joinRemotePath("/www", "img") and ".." for "/"; any other name goes to the client
    // unchanged.
    if (m_shownPath.startsWith(u'/') && !name.startsWith(u'/'))
        path = name == QLatin1String("..") ? parentFolder(m_shownPath) : joinRemotePath(m_shownPath, name);
    // The id is kept so the listing's error reaches the log and further folder changes wait for
    // it.
    m_folderOperations.insert(m_client->listFolder(path));
}

void RemoteServerDialog::setStatusLine(const QString& text)
{
    m_statusLine->setText(text);
    m_statusLine->setToolTip(text);
}

void RemoteServerDialog::setPathLine(const QString& path)
{
    // An empty path leaves the label at "Remote Path:" with no trailing space.
    const QString text = tr("Remote Path:") + (path.isEmpty() ? QString() : u' ' + path);
    m_pathLine->setText(text);
    m_pathLine->setToolTip(text);
}

void RemoteServerDialog::refreshRemoteFolder()
{
    if (m_client->state() != FtpState::Connected)
        return;
    // Tracked like a folder change: its error is logged, and openRemoteFolder waits until it ends.
    m_folderOperations.insert(m_client->refresh());
}

void RemoteServerDialog::openActivatedItem(QTreeWidgetItem* item)
{
    // Plain files do nothing when activated; only rows marked in showFolder open.
    if (!item || !item->data(NameColumn, IsFolderRole).toBool())
        return;
    openRemoteFolder(item->text(NameColumn));
}

void RemoteServerDialog::updateControls()
{
    const bool connected = m_client->state() == FtpState::Connected;
    const bool browse = connected && !m_uploading;
    // The upload button depends only on the upload flag, not on the connection.
    m_uploadButton->setEnabled(!m_uploading);
    m_remoteView->setEnabled(browse);
    // Uses the client's current path, not the shown one, to disable "Up" at the root.
    m_parentButton->setEnabled(browse && m_client->remotePath() != QLatin1String("/"));
    m_refreshButton->setEnabled(browse);
}

// ---- the client's events ---------------------------------------------------------------

void RemoteServerDialog::updateAfterConnect()
{
    // The client opens the profile's initial folder itself (FtpConnectionSettings::initialFolder).
    updateControls();
}

void RemoteServerDialog::showDisconnected()
{
    // The view keeps the last listing; only the status line and the controls change.
    setStatusLine(tr("Disconnected"));
    updateControls();
}

void RemoteServerDialog::showFolder(const QString& path, const QList<FtpEntry>& entries)
{
    // The path and the listing of one event: they always belong together.
    m_shownPath = path;
    setPathLine(path);
    m_remoteView->clear();
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    const QLocale locale;
    // Every folder but the root gets a ".." row marked as a folder, so activating it opens the
    // parent.
    if (path != QLatin1String("/")) {
        auto* up = new QTreeWidgetItem(m_remoteView, QStringList{QStringLiteral("..")});
        up->setIcon(NameColumn, style()->standardIcon(QStyle::SP_FileDialogToParent));
        up->setData(NameColumn, IsFolderRole, true);
    }
    QList<FtpEntry> sorted = entries;
    // Folders sort before files, then names compare ignoring case; the stable sort keeps the
    // server's order for names equal apart from case. Example: "b.txt", "Docs", "a.txt" become
    // Docs, a.txt, b.txt.
    std::stable_sort(sorted.begin(), sorted.end(), [](const FtpEntry& a, const FtpEntry& b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    for (const FtpEntry& e : std::as_const(sorted)) {
        auto* item = new QTreeWidgetItem(m_remoteView);
        item->setText(NameColumn, e.name);
        item->setIcon(NameColumn, e.isFolder ? folderIcon : fileIcon);
        // A link may lead to a folder: opening it is tried, a file answers with an error.
        item->setData(NameColumn, IsFolderRole, e.isFolder || e.isLink);
        // Folders and files of unknown (negative) size leave the size column empty.
        if (!e.isFolder && e.size >= 0) {
            item->setText(SizeColumn, formatFileSize(e.size));
            item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        }
        // An invalid time leaves the column empty; a valid one is shown in local time.
        if (e.modified.isValid())
            item->setText(ModifiedColumn, locale.toString(e.modified.toLocalTime(), QLocale::ShortFormat));
    }
    // The whole view is painted anew, not only the rows the click touched.
    m_remoteView->scrollToTop();
    m_remoteView->viewport()->update();
    updateControls();
}

void RemoteServerDialog::logCommand(const QString& command)
{
    appendLog(maskedCommand(command), CommandColour);
}

void RemoteServerDialog::logReply(const QString&, int replyCode, const QString& replyText)
{
    appendLog(replyText, ReplyColour);
    // 530 is the FTP reply for a refused login; each such reply shows the login error box as well
    // as the log line.
    if (replyCode == 530)
        Dialogs::error(this, tr(LoginErrorMessage), caption());
}

void RemoteServerDialog::logOperationDone(int operationId, int errorCode, const QString& errorText)
{
    // remove() is true only for listings the user started; their errors go to the log unless the
    // operation succeeded or was cancelled.
    if (m_folderOperations.remove(operationId) && errorCode != FtpNoError && errorCode != FtpCancelled)
        appendLog(errorText, ErrorColour);
    // An empty line follows every finished operation, separating operations in the log.
    appendLog(QString(), ReplyColour);
}

void RemoteServerDialog::showProgress(qint64 position, qint64 total)
{
    // Nothing to show for an empty transfer (the sums file's start, an empty file): the line
    // keeps the last file's figures. An unknown size (negative) still shows.
    if (total == 0)
        return;
    // progressValues turns the two byte counts into the progress line's text and the bar's maximum
    // and position.
    const ProgressValues v = progressValues(position, total);
    m_progressLine->setText(v.line);
    m_fileProgress->setMaximum(v.barMaximum);
    m_fileProgress->setValue(v.barPosition);
}

void RemoteServerDialog::askToTrustCertificate(const FtpCertificateInfo& c)
{
    appendLog(tr("The certificate of %1 could not be verified: %2").arg(c.host, c.problem), ErrorColour);
    const QString text =
        tr("The server's certificate could not be verified:\n%1\n\n"
           "Host: %2:%3\nSubject: %4\nIssuer: %5\nValid: %6\nSHA-256 fingerprint:\n%7\n\n"
           "Connect only if you know this certificate to be the server's own. "
           "Do you trust it and want to connect?")
            .arg(c.problem, c.host, QString::number(c.port), c.subject, c.issuer, validity(c), c.sha256Fingerprint);
    // No is the default, so Enter refuses the certificate.
    const bool trust = Dialogs::message(this, QMessageBox::Warning, caption(), text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) == QMessageBox::Yes;
    appendLog(trust ? tr("Certificate trusted by the user.") : tr("Certificate refused."),
              trust ? ReplyColour : ErrorColour);
    // The user's answer goes back to the client, which waits for it before going on.
    m_client->answerCertificate(trust);
}

void RemoteServerDialog::askToAcceptHostKey(const FtpHostKeyInfo& k)
{
    appendLog(tr("The host key of %1 is not known yet (%2 %3).").arg(k.host, k.keyType, k.sha256Fingerprint),
              ErrorColour);
    const QString text = tr("The server's host key is not known yet.\n\n"
                            "Host: %1:%2\nKey type: %3\nSHA-256 fingerprint:\n%4\n\n"
                            "Compare the fingerprint with the one your host gives you. "
                            "Do you accept this key and want to connect?")
                             .arg(k.host, QString::number(k.port), k.keyType, k.sha256Fingerprint);
    // Refusal is the default, as for certificates.
    const bool accept = Dialogs::message(this, QMessageBox::Warning, caption(), text,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    appendLog(accept ? tr("Host key accepted by the user.") : tr("Host key refused."),
              accept ? ReplyColour : ErrorColour);
    m_client->answerHostKey(accept);
}

void RemoteServerDialog::warnHostKeyChanged(const FtpHostKeyInfo& k)
{
    appendLog(
        tr("The host key of %1 has changed (%2 %3); connection refused.").arg(k.host, k.keyType, k.sha256Fingerprint),
        ErrorColour);
    // Only informs: unlike the two questions above, no answer goes back to the client, and the log
    // line already states that the connection was refused.
    Dialogs::message(this, QMessageBox::Critical, caption(),
                     tr("WARNING: the server's host key has changed!\n\n"
                        "Host: %1:%2\nKey type: %3\nSHA-256 fingerprint now:\n%4\n\n"
                        "Someone may be pretending to be your server, so the connection was refused. "
                        "If your host has really changed its key, remove the line of %1 from %5 and "
                        "connect again.")
                         .arg(k.host, QString::number(k.port), k.keyType, k.sha256Fingerprint, k.knownHostsFile));
}

} // namespace datelark::ui
