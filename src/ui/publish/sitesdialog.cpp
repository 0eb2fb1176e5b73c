/*
 * Shows the stored server profiles as a tree on the left and the settings of the selected one on
 * the right, and saves them or connects with one. The tree's top-level rows are built in the same
 * order as profileList(), and m_selectedProfile is the current row's index, so every settings box
 * writes straight into that record through editRecord, except while showProfile fills the boxes
 * under m_loading. New profiles arrive from ServerProfileWizard through pendingProfile and
 * m_newProfileTimer, and in-place renames from the tree's delegate through a queued renameProfile.
 * Close, Escape and Connect save the list; Connect hides the window and asks through
 * uploadWindowRequested for the window that uploads.
 */
#include "ui/publish/sitesdialog.h"

#include "document/calendardocument.h"
#include "publish/uploadrules.h"
#include "ui/publish/proxydialog.h"
#include "ui/publish/publishwindows.h"
#include "ui/publish/remoteserverdialog.h"
#include "ui/publish/serverprofilewizard.h"
#include "ui/seams/dialogs.h"
#include "ui/widgets/dialogparts.h"
#include "util/errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace datelark::ui {

namespace {

// The window's title, also used as the caption of its messages.
QString caption()
{
    return SitesDialog::tr("My Sites");
}

// Parses base 10 after trimming and writes only on success: " 42 " stores 42, while "4x" or ""
// returns false and leaves *value as it was.
bool readInt(const QString& text, qint32* value)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok, 10);
    if (ok)
        *value = n;
    return ok;
}

} // namespace

// Builds the two panes and the buttons, ties each settings box to its ServerProfile field, loads
// the stored profiles and fills the tree, and ends with nothing selected and the settings
// disabled.
SitesDialog::SitesDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowStaysOnTopHint)
{
    ensurePublishResources();
    setObjectName(QStringLiteral("sitesDialog"));
    setWindowTitle(caption());

    // ---- the tree of profiles ----
    auto* sitesTabs = new QTabWidget(this);
    auto* sitesPage = new QWidget;
    sitesTabs->addTab(sitesPage, tr("My Sites"));
    m_profileTree = new QTreeWidget(sitesPage);
    m_profileTree->setObjectName(QStringLiteral("profileTree"));
    m_profileTree->setHeaderHidden(true);
    m_profileTree->setRootIsDecorated(false);
    m_profileTree->setIconSize(QSize(16, 16));
    m_profileTree->setEditTriggers(QAbstractItemView::NoEditTriggers); // F2 only, by the window
    m_profileTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tree's key events and its viewport's mouse events both pass through eventFilter: F2 and
    // Delete on the tree, double-click on the viewport.
    m_profileTree->installEventFilter(this);
    m_profileTree->viewport()->installEventFilter(this);
    m_addButton = new QPushButton(tr("Add"), sitesPage);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_addButton->setFlat(true);
    m_deleteButton = new QPushButton(tr("Delete"), sitesPage);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setFlat(true);
    auto* treeButtons = new QHBoxLayout;
    treeButtons->addWidget(m_addButton);
    treeButtons->addWidget(m_deleteButton);
    auto* sitesLayout = new QVBoxLayout(sitesPage);
    sitesLayout->setContentsMargins(6, 6, 6, 6);
    sitesLayout->addWidget(m_profileTree, 1);
    sitesLayout->addLayout(treeButtons);

    // ---- the settings of the selected profile ----
    auto* settingsTabs = new QTabWidget(this);
    auto* settingsPage = new QWidget;
    settingsTabs->addTab(settingsPage, tr("Settings"));
    auto* grid = new QGridLayout(settingsPage);
    grid->setContentsMargins(6, 6, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    // Each label made here joins m_settings, so it is enabled and disabled together with the boxes
    // it names.
    const auto label = [this, settingsPage](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, settingsPage);
        l->setBuddy(buddy);
        m_settings << l;
        return l;
    };
    const auto edit = [settingsPage](const char* name) {
        auto* e = new QLineEdit(settingsPage);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    const auto check = [settingsPage](const QString& text, const char* name) {
        auto* c = new QCheckBox(text, settingsPage);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    m_hostEdit = edit("hostEdit");
    m_userNameEdit = edit("userNameEdit");
    m_passwordEdit = edit("passwordEdit");
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_anonymousCheck = check(tr("Anonymous"), "anonymousCheck");
    m_passiveModeCheck = check(tr("Passive Mode"), "passiveModeCheck");
    m_savePasswordCheck = check(tr("Save Password"), "savePasswordCheck");
    m_keepAliveCheck = check(tr("Stay Connected"), "keepAliveCheck");
    m_portEdit = edit("portEdit");
    // These defaults show only while no profile is selected; showProfile replaces them with the
    // record's values.
    m_portEdit->setText(QStringLiteral("21"));
    m_timeoutEdit = edit("timeoutEdit");
    // Three characters are enough, since stepTimeout keeps the timeout between 5 and 120.
    m_timeoutEdit->setMaxLength(3);
    m_timeoutEdit->setText(QStringLiteral("60"));
    m_timeoutUpButton = new QToolButton(settingsPage);
    m_timeoutUpButton->setObjectName(QStringLiteral("timeoutUpButton"));
    m_timeoutUpButton->setArrowType(Qt::UpArrow);
    // Holding an arrow repeats clicked, so stepTimeout runs again and again.
    m_timeoutUpButton->setAutoRepeat(true);
    m_timeoutDownButton = new QToolButton(settingsPage);
    m_timeoutDownButton->setObjectName(QStringLiteral("timeoutDownButton"));
    m_timeoutDownButton->setArrowType(Qt::DownArrow);
    m_timeoutDownButton->setAutoRepeat(true);
    for (QToolButton* b : {m_timeoutUpButton, m_timeoutDownButton})
        b->setFixedSize(16, 11);
    m_protocolCombo = new QComboBox(settingsPage);
    m_protocolCombo->setObjectName(QStringLiteral("protocolCombo"));
    // Unlike the wizard, every protocol is listed here, the web ones included; item data holds the
    // FtpProtocol value.
    for (const FtpProtocolNames& names : ftpProtocolNames())
        m_protocolCombo->addItem(names.caption, int(names.protocol));
    m_protocolNote = new QLabel(settingsPage);
    m_protocolNote->setObjectName(QStringLiteral("protocolNote"));
    m_protocolNote->setWordWrap(true);
    m_protocolNote->setAlignment(Qt::AlignLeft | Qt::AlignTop); // under its type, in the room kept for the longest
    m_remoteFolderEdit = edit("remoteFolderEdit");
    m_localFolderEdit = edit("localFolderEdit");
    m_browseButton = new QToolButton(settingsPage);
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    m_browseButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_browseButton->setToolTip(tr("Browse"));
    m_commentEdit = edit("commentEdit");
    m_regionEdit = edit("regionEdit");
    m_regionEdit->setPlaceholderText(QStringLiteral("us-east-1"));
    m_bucketEdit = edit("bucketEdit");
    m_prefixEdit = edit("prefixEdit");
    m_prefixEdit->setPlaceholderText(tr("(optional)"));
    refuseProtocolBreaks(
        {m_hostEdit, m_userNameEdit, m_passwordEdit, m_remoteFolderEdit, m_regionEdit, m_bucketEdit, m_prefixEdit});

    int row = 0;
    m_hostLabel = label(tr("Host Name"), m_hostEdit);
    m_userNameLabel = label(tr("Username"), m_userNameEdit);
    m_passwordLabel = label(tr("Password"), m_passwordEdit);
    grid->addWidget(m_hostLabel, row, 0);
    grid->addWidget(m_hostEdit, row++, 1, 1, 3);
    grid->addWidget(m_userNameLabel, row, 0);
    grid->addWidget(m_userNameEdit, row++, 1, 1, 3);
    grid->addWidget(m_passwordLabel, row, 0);
    grid->addWidget(m_passwordEdit, row++, 1, 1, 3);
    auto* checks = new QGridLayout;
    checks->setContentsMargins(0, 0, 0, 0);
    checks->setVerticalSpacing(2);
    checks->addWidget(m_anonymousCheck, 0, 0);
    checks->addWidget(m_passiveModeCheck, 0, 1);
    checks->addWidget(m_savePasswordCheck, 1, 0);
    checks->addWidget(m_keepAliveCheck, 1, 1);
    grid->addLayout(checks, row++, 0, 1, 4, Qt::AlignHCenter);
    auto* portRow = new QHBoxLayout;
    portRow->setSpacing(4);
    m_portEdit->setFixedWidth(52);
    m_timeoutEdit->setFixedWidth(40);
    auto* upDown = new QVBoxLayout;
    upDown->setSpacing(0);
    upDown->addWidget(m_timeoutUpButton);
    upDown->addWidget(m_timeoutDownButton);
    m_regionEdit->setFixedWidth(110);
    portRow->addWidget(m_portEdit);
    portRow->addWidget(m_regionEdit);
    portRow->addSpacing(6);
    portRow->addWidget(label(tr("Timeout (secs)"), m_timeoutEdit));
    portRow->addWidget(m_timeoutEdit);
    portRow->addLayout(upDown);
    portRow->addStretch(1);
    // The port, or in its place the region of an S3 endpoint.
    m_portLabel = label(tr("Port"), m_portEdit);
    m_regionLabel = label(tr("Region"), m_regionEdit);
    // The Port and Region labels share one cell of column 0, as the port and region boxes share
    // the row; showFieldsFor decides which of them are visible.
    grid->addWidget(m_portLabel, row, 0);
    grid->addWidget(m_regionLabel, row, 0);
    grid->addLayout(portRow, row++, 1, 1, 3);
    grid->addWidget(label(tr("Connection Type:"), m_protocolCombo), row, 0);
    grid->addWidget(m_protocolCombo, row++, 1, 1, 3);
    grid->addWidget(m_protocolNote, row++, 1, 1, 3);
    // The folder, or in its place the bucket and key prefix of S3.
    m_remoteFolderLabel = label(tr("Initial Host Folder"), m_remoteFolderEdit);
    m_bucketLabel = label(tr("Bucket"), m_bucketEdit);
    m_prefixLabel = label(tr("Prefix"), m_prefixEdit);
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(4);
    folderRow->addWidget(m_remoteFolderEdit, 1);
    folderRow->addWidget(m_bucketEdit, 1);
    folderRow->addWidget(m_prefixLabel);
    folderRow->addWidget(m_prefixEdit, 1);
    // The remote folder label and the Bucket label share this cell; showFieldsFor shows the first
    // for non-S3 protocols and the second for S3.
    grid->addWidget(m_remoteFolderLabel, row, 0);
    grid->addWidget(m_bucketLabel, row, 0);
    grid->addLayout(folderRow, row++, 1, 1, 3);
    grid->addWidget(label(tr("Initial Local Folder"), m_localFolderEdit), row, 0);
    auto* localRow = new QHBoxLayout;
    localRow->setSpacing(2);
    localRow->addWidget(m_localFolderEdit, 1);
    localRow->addWidget(m_browseButton);
    grid->addLayout(localRow, row++, 1, 1, 3);
    grid->addWidget(label(tr("Comment"), m_commentEdit), row, 0);
    grid->addWidget(m_commentEdit, row++, 1, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // ---- the window's buttons ----
    m_proxyButton = new QPushButton(tr("Proxy Setup"), this);
    m_proxyButton->setObjectName(QStringLiteral("proxyButton"));
    m_connectButton = new QPushButton(tr("Connect"), this);
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    QFont bold = m_connectButton->font();
    bold.setBold(true);
    m_connectButton->setFont(bold);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter is this window's own key (released in a box it connects); no button takes it.
    for (QPushButton* b : {m_addButton, m_deleteButton, m_proxyButton, m_connectButton, m_closeButton}) {
        // Both flags are cleared so no button, Connect included, reacts to Enter; eventFilter
        // handles it instead.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_proxyButton);
    buttons->addStretch(1);
    buttons->addWidget(m_connectButton);
    buttons->addWidget(m_closeButton);

    // 140, or what the Add and Delete buttons need in a longer translation.
    sitesTabs->setFixedWidth(qMax(140, sitesTabs->minimumSizeHint().width()));
    auto* panes = new QHBoxLayout;
    panes->setSpacing(6);
    panes->addWidget(sitesTabs);
    panes->addWidget(settingsTabs, 1);
    m_passwordPlaceLabel = new QLabel(this);
    m_passwordPlaceLabel->setObjectName(QStringLiteral("passwordPlaceLabel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(panes, 1);
    layout->addWidget(m_passwordPlaceLabel);
    layout->addLayout(buttons);

    // m_settings, with the labels added earlier, is the set switched by enableSettings and
    // disableSettings; Delete and Connect are in it, so they are off whenever no profile is
    // selected.
    m_settings << m_hostEdit << m_userNameEdit << m_passwordEdit << m_anonymousCheck << m_passiveModeCheck
               << m_savePasswordCheck << m_keepAliveCheck << m_portEdit << m_timeoutEdit << m_timeoutUpButton
               << m_timeoutDownButton << m_protocolCombo << m_remoteFolderEdit << m_localFolderEdit << m_browseButton
               << m_commentEdit << m_regionEdit << m_bucketEdit << m_prefixEdit << m_deleteButton << m_connectButton;
    // An Enter pressed and then released in any of these connects to the selected profile (see
    // eventFilter).
    m_enterConnects << m_hostEdit << m_userNameEdit << m_passwordEdit << m_portEdit << m_timeoutEdit
                    << m_remoteFolderEdit << m_localFolderEdit << m_commentEdit << m_anonymousCheck
                    << m_passiveModeCheck << m_savePasswordCheck << m_regionEdit << m_bucketEdit << m_prefixEdit;
    for (QWidget* w : m_enterConnects)
        w->installEventFilter(this);

    // Both timers are single-shot at 100 ms: one reopens the rename editor after a refused name,
    // the other adds the wizard's pending profile after the wizard has closed.
    m_renameTimer.setSingleShot(true);
    m_renameTimer.setInterval(100);
    m_newProfileTimer.setSingleShot(true);
    m_newProfileTimer.setInterval(100);
    connect(&m_renameTimer, &QTimer::timeout, this, &SitesDialog::reopenRenameEditor);
    connect(&m_newProfileTimer, &QTimer::timeout, this, &SitesDialog::addPendingProfile);

    connect(m_profileTree, &QTreeWidget::currentItemChanged, this, &SitesDialog::showCurrentProfile);
    // The end of an in-place edit confirmed by the user (Escape cancels without it). The
    // name is checked on the next turn, once the view has closed the editor: a box opened
    // while the editor is up takes its focus, which commits the edit a second time and
    // closes an editor the view is still closing.
    connect(m_profileTree->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this](QWidget* editor) {
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Ignores editors that are not line edits, edits while loading and a selection outside the
        // list. The position and old name are captured now, so the queued renameProfile can tell
        // whether the list changed before it runs.
        if (!line || m_loading || m_selectedProfile < 0 || m_selectedProfile >= profileList().size())
            return;
        const int position = m_selectedProfile;
        const QString oldName = profileList().at(position).name;
        const QString text = line->text();
        QMetaObject::invokeMethod(
            this, [this, position, oldName, text] { renameProfile(position, oldName, text); }, Qt::QueuedConnection);
    });
    connect(m_addButton, &QPushButton::clicked, this, &SitesDialog::addProfile);
    connect(m_deleteButton, &QPushButton::clicked, this, &SitesDialog::deleteProfile);
    connect(m_connectButton, &QPushButton::clicked, this, &SitesDialog::connectAndSave);
    connect(m_closeButton, &QPushButton::clicked, this, &SitesDialog::saveAndClose);
    connect(m_proxyButton, &QPushButton::clicked, this, &SitesDialog::setUpProxy);
    connect(m_browseButton, &QToolButton::clicked, this, &SitesDialog::browseLocalFolder);
    connect(m_timeoutUpButton, &QToolButton::clicked, this, [this] { stepTimeout(1); });
    connect(m_timeoutDownButton, &QToolButton::clicked, this, [this] { stepTimeout(-1); });
    // Both slots on this signal run in connection order: changeProtocol first updates the record
    // and the port, then the lambda below updates the note and the visible fields.
    connect(m_protocolCombo, &QComboBox::currentIndexChanged, this, &SitesDialog::changeProtocol);
    connect(m_protocolCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto protocol = FtpProtocol(m_protocolCombo->itemData(index).toInt());
        // Unlike changeProtocol this also runs while a profile is loading; an index of -1, from a
        // protocol number not in the list, clears the note and shows the FTP fields.
        m_protocolNote->setText(index < 0 ? QString() : connectionTypeProtection(protocol));
        showFieldsFor(index < 0 ? FtpProtocol::Ftp : protocol);
    });
    // The state for the initial index 0 is applied by hand, since the connection above was made
    // after the combo was filled.
    m_protocolNote->setText(connectionTypeProtection(FtpProtocol(m_protocolCombo->currentData().toInt())));
    showFieldsFor(FtpProtocol(m_protocolCombo->currentData().toInt()));
    connect(m_anonymousCheck, &QCheckBox::toggled, this, &SitesDialog::setAnonymous);
    connect(m_passiveModeCheck, &QCheckBox::toggled, this,
            [this](bool on) { editRecord([on](ServerProfile& r) { r.passiveMode = on; }); });
    connect(m_savePasswordCheck, &QCheckBox::toggled, this,
            [this](bool on) { editRecord([on](ServerProfile& r) { r.savePassword = on; }); });
    connect(m_keepAliveCheck, &QCheckBox::toggled, this,
            [this](bool on) { editRecord([on](ServerProfile& r) { r.keepAlive = on; }); });
    // Binds a line edit to a QString member of ServerProfile: each text change is written into
    // that member of the selected record, unless editRecord drops it.
    const auto text = [this](QLineEdit* box, QString ServerProfile::*field) {
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& t) { editRecord([&](ServerProfile& r) { r.*field = t; }); });
    };
    text(m_hostEdit, &ServerProfile::host);
    text(m_userNameEdit, &ServerProfile::userName);
    text(m_passwordEdit, &ServerProfile::password);
    text(m_remoteFolderEdit, &ServerProfile::remoteFolder);
    text(m_localFolderEdit, &ServerProfile::localFolder);
    text(m_commentEdit, &ServerProfile::comment);
    text(m_regionEdit, &ServerProfile::region);
    // A remote folder typed or loaded is split back into the bucket and prefix boxes;
    // showBucketAndPrefix blocks their signals so they do not write the folder again.
    connect(m_remoteFolderEdit, &QLineEdit::textChanged, this, &SitesDialog::showBucketAndPrefix);
    for (QLineEdit* box : {m_bucketEdit, m_prefixEdit}) {
        // Joins bucket and prefix into the record's remote folder, then updates the folder box
        // with its signals blocked, so neither its record binding nor showBucketAndPrefix runs and
        // echoes the text back into these boxes.
        connect(box, &QLineEdit::textChanged, this, [this] {
            const QString folder = s3RemoteFolder(m_bucketEdit->text(), m_prefixEdit->text());
            editRecord([&](ServerProfile& r) { r.remoteFolder = folder; });
            const QSignalBlocker blocker(m_remoteFolderEdit);
            m_remoteFolderEdit->setText(folder);
        });
    }
    // Binds a line edit to a qint32 member: text readInt cannot parse, such as "" while the box is
    // being retyped, leaves the stored number unchanged.
    const auto number = [this](QLineEdit* box, qint32 ServerProfile::*field) {
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& t) { editRecord([&](ServerProfile& r) { readInt(t, &(r.*field)); }); });
    };
    number(m_portEdit, &ServerProfile::port);
    number(m_timeoutEdit, &ServerProfile::timeout);

    m_profiles = std::make_unique<ServerProfiles>();
    // The line under the panes says where passwords go, chosen by whether the profiles' vault uses
    // the keyring.
    m_passwordPlaceLabel->setText(m_profiles->vault().usesKeyring()
                                      ? tr("Passwords are kept in the system keyring.")
                                      : tr("Passwords are kept enciphered in your settings file."));
    // Settings are disabled before loading, so after a load error the window still has no editable
    // selection.
    disableSettings();
    // A failed load is reported and the window carries on with whatever list m_profiles then
    // holds.
    try {
        m_profiles->load();
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message());
    }
    const QIcon nodeIcon(QStringLiteral(":/publish/server.svg"));
    // Rows are added in list order, so a row's top-level index is its record's position in
    // profileList(); later insertions and deletions keep this pairing.
    for (const ServerProfile& s : m_profiles->list) {
        auto* node = new QTreeWidgetItem(m_profileTree, QStringList{s.name});
        node->setIcon(0, nodeIcon);
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    }
    // No current item, so showProfile(-1) resolves to -1 and disables the settings.
    m_profileTree->setCurrentItem(nullptr);
    showProfile(-1);
    setDesignedSize(this, 511, 386);
}

SitesDialog::~SitesDialog()
{
    // An editor still open would commit its text while the window goes away.
    m_profileTree->itemDelegate()->disconnect(this);
}

// Stored for the upload window; connectToSelected passes these files and folder on to it.
void SitesDialog::setRequiredFiles(const QStringList& files, const QString& documentFolder)
{
    m_requiredFiles = files;
    m_documentFolder = documentFolder;
}

// Applies a change to the selected record only when not loading and the selection lies inside the
// list; otherwise the change is dropped. Every box binding writes through here.
template <class Change> void SitesDialog::editRecord(Change change)
{
    if (m_loading || m_selectedProfile < 0 || m_selectedProfile >= profileList().size())
        return;
    change(profileList()[m_selectedProfile]);
}

// Position -1 means the tree's current item, or none when there is no current item. A position
// outside the list enables and then disables the settings again.
void SitesDialog::showProfile(int position)
{
    if (position == -1) {
        QTreeWidgetItem* node = m_profileTree->currentItem();
        position = node ? m_profileTree->indexOfTopLevelItem(node) : -1;
    }
    m_selectedProfile = position;
    if (m_selectedProfile == -1) {
        disableSettings();
        return;
    }
    enableSettings();
    // m_loading stays set while the boxes are filled, so their textChanged and toggled handlers do
    // not write the values back and changeProtocol does not reset the port.
    m_loading = true;
    if (m_selectedProfile >= 0 && m_selectedProfile < profileList().size()) {
        const ServerProfile& s = profileList().at(m_selectedProfile);
        m_hostEdit->setText(s.host);
        m_userNameEdit->setText(s.userName);
        m_passwordEdit->setText(s.password);
        m_portEdit->setText(QString::number(s.port));
        m_timeoutEdit->setText(QString::number(s.timeout));
        m_remoteFolderEdit->setText(s.remoteFolder);
        // Called directly as well as through the folder box's textChanged, so the S3 boxes follow
        // the record even when that text does not change.
        showBucketAndPrefix(s.remoteFolder);
        m_regionEdit->setText(s.region);
        m_localFolderEdit->setText(s.localFolder);
        m_commentEdit->setText(s.comment);
        m_keepAliveCheck->setChecked(s.keepAlive);
        m_anonymousCheck->setChecked(s.anonymous);
        m_passiveModeCheck->setChecked(s.passiveMode);
        m_savePasswordCheck->setChecked(s.savePassword);
        // A number outside the list selects nothing; the record keeps it.
        m_protocolCombo->setCurrentIndex(m_protocolCombo->findData(int(s.protocol)));
        // A record marked secure shows as SFTP, whatever its stored protocol number.
        if (s.secure)
            m_protocolCombo->setCurrentIndex(m_protocolCombo->findData(int(FtpProtocol::Sftp)));
    } else {
        disableSettings();
    }
    m_loading = false;
}

void SitesDialog::enableSettings()
{
    for (QWidget* w : std::as_const(m_settings))
        w->setEnabled(true);
}

void SitesDialog::disableSettings()
{
    for (QWidget* w : std::as_const(m_settings))
        w->setEnabled(false);
}

// Slot for the tree's currentItemChanged; the selection is read from the tree, not from the
// signal's arguments.
void SitesDialog::showCurrentProfile()
{
    showProfile(-1);
}

// Reserves the note's room once the window is laid out, then, with no profiles, opens the wizard
// on the next turn of the event loop.
void SitesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    reserveNoteRoom();
    // With no profile at all, straight into the wizard, once the window is up.
    if (profileList().isEmpty())
        QTimer::singleShot(0, this, [this] {
            // Checked again in case the window was closed or a profile appeared before the queued
            // call ran.
            if (isVisible() && profileList().isEmpty())
                addProfile();
        });
}

// Escape saves and closes like the Close button instead of rejecting, so edits made before it are
// kept.
void SitesDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        saveAndClose();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Room for the longest note at the note's width, known once the window is laid out: the window
// keeps the size it first showed with, and a longer note chosen later was cut off at the bottom.
void SitesDialog::reserveNoteRoom()
{
    const QMargins margins = m_protocolNote->contentsMargins();
    // The width is the note's current width less its margins and the height is unbounded, so
    // boundingRect returns each note's wrapped height.
    const QRect room(0, 0, m_protocolNote->width() - margins.left() - margins.right(), QWIDGETSIZE_MAX);
    int height = 0;
    // Every protocol's note is measured and the tallest sets the minimum height.
    for (const FtpProtocolNames& names : ftpProtocolNames())
        height = qMax(height, m_protocolNote->fontMetrics()
                                  .boundingRect(room, Qt::TextWordWrap, connectionTypeProtection(names.protocol))
                                  .height());
    m_protocolNote->setMinimumHeight(height + margins.top() + margins.bottom());
    // Activating the layout makes minimumSizeHint reflect the new minimum note height.
    layout()->activate();
    // The old height is kept for the move below: growing from 386 to 406 moves the window up by
    // 10.
    const int before = this->height();
    setFixedHeight(qMax(before, minimumSizeHint().height()));
    // Placed over its opener before this grew: keep it centred there.
    move(x(), y() - (this->height() - before) / 2);
}

bool SitesDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Matches a press or a release of Return or keypad Enter; any other event gives false.
    const bool enter = [event] {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }();
    // For Enter in one of m_enterConnects, the press only records the widget; the matching release
    // in that same widget clears the record and connects. Every other Enter event here goes on to
    // the widget.
    if (enter && m_enterConnects.contains(qobject_cast<QWidget*>(watched))) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only an Enter pressed here: the release of a key that closed another window
        // (the wizard's "Finish") must not connect.
        if (event->type() == QEvent::KeyPress) {
            if (!key->isAutoRepeat())
                m_enterPressedIn = watched;
        } else if (!key->isAutoRepeat() && m_enterPressedIn == watched) {
            m_enterPressedIn = nullptr;
            connectAndSave();
            return true;
        }
        return false;
    }
    if (watched == m_profileTree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys act on release (below), never through the view's own handling.
        if (key == Qt::Key_F2 || key == Qt::Key_Delete)
            return true;
    }
    // A release is acted on only when not auto-repeated, so holding Delete asks once; the release
    // still reaches the view.
    if (watched == m_profileTree && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            treeKeyReleased(key->key());
        return false;
    }
    // A double-click anywhere in the list area connects to the selected profile and is consumed.
    if (watched == m_profileTree->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        connectToSelected();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Does nothing while loading or with no selection; F2 opens the in-place editor on the current
// row, Delete asks to delete the selected profile.
void SitesDialog::treeKeyReleased(int key)
{
    if (m_loading || m_selectedProfile == -1)
        return;
    if (key == Qt::Key_F2) {
        if (QTreeWidgetItem* node = m_profileTree->currentItem())
            m_profileTree->editItem(node);
    } else if (key == Qt::Key_Delete) {
        deleteProfile();
    }
}

// Renames the selected profile, passing its current name as the old name renameProfile checks
// against.
void SitesDialog::renameCurrentProfile(const QString& text)
{
    if (m_loading || m_selectedProfile < 0 || m_selectedProfile >= profileList().size())
        return;
    renameProfile(m_selectedProfile, profileList().at(m_selectedProfile).name, text);
}

// A refused name shows a message and, through m_renameTimer, reopens the editor 100 ms later.
// After an attempt, siteRenamed carries the old name and the name the list holds at that position;
// an error from m_profiles->rename is shown first.
void SitesDialog::renameProfile(int position, const QString& oldName, const QString& text)
{
    // The list may have changed since the edit ended (a deletion, another rename).
    if (m_loading || position < 0 || position >= profileList().size() || profileList().at(position).name != oldName)
        return;
    // The profile's own unchanged name counts too: the user must type another one.
    if (m_profiles->contains(text)) {
        Dialogs::information(this, tr("A site with that name already exists, please choose another one."), caption());
        // The editor reopens from the timer, after the message box has closed and the view has
        // finished closing its own editor.
        m_renameTimer.start();
        return;
    }
    try {
        m_profiles->rename(position, text);
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message(), caption());
    }
    Q_EMIT siteRenamed(oldName, profileList().at(position).name);
}

// Stopped first in case it is called directly; nothing reopens if the window has been hidden or
// closed meanwhile.
void SitesDialog::reopenRenameEditor()
{
    m_renameTimer.stop();
    if (!isVisible())
        return;
    if (QTreeWidgetItem* node = m_profileTree->currentItem())
        m_profileTree->editItem(node);
}

// Run by m_newProfileTimer after the wizard's accept. The row and the record are both appended at
// the end, keeping rows and list in step. Fields the wizard does not ask for keep ServerProfile's
// defaults, the timeout is set to 120 and web protocols get their default port whatever the wizard
// held.
void SitesDialog::addPendingProfile()
{
    auto* node = new QTreeWidgetItem(m_profileTree, QStringList{pendingProfile.name});
    node->setIcon(0, QIcon(QStringLiteral(":/publish/server.svg")));
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    ServerProfile r;
    r.name = pendingProfile.name;
    r.host = pendingProfile.host;
    r.userName = pendingProfile.userName;
    r.password = pendingProfile.password;
    r.anonymous = pendingProfile.anonymous;
    r.savePassword = pendingProfile.savePassword;
    r.remoteFolder = pendingProfile.remoteFolder;
    r.protocol = pendingProfile.protocol;
    r.region = pendingProfile.region;
    r.port = isWebProtocol(r.protocol) ? defaultPort(r.protocol) : pendingProfile.port;
    r.timeout = 120;
    profileList().append(r);
    // The record is appended before the row is made current, so showProfile finds it when the
    // selection changes.
    m_profileTree->setCurrentItem(node);
    showProfile(-1);
}

// Runs the wizard modally; a finished wizard leaves its values in pendingProfile with the timer
// started, and the profile is added once the timer fires.
void SitesDialog::addProfile()
{
    ServerProfileWizard wizard(*this, this);
    wizard.exec();
}

// With No as the default answer, an accidental Enter keeps the profile. The record is removed
// first, and only if that succeeds is the current row deleted, keeping rows and records in step.
void SitesDialog::deleteProfile()
{
    if (m_selectedProfile == -1 || m_selectedProfile >= profileList().size())
        return;
    const QString name = profileList().at(m_selectedProfile).name;
    const auto answer = Dialogs::message(this, QMessageBox::Question, caption(),
                                         tr("Are you sure you want to delete the site profile %1?").arg(name),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::No)
        return;
    try {
        m_profiles->remove(m_selectedProfile);
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message());
        return;
    }
    // Deleting the item moves the current item; showProfile(-1) then reads the new row's index, or
    // -1 when none is left.
    delete m_profileTree->currentItem();
    showProfile(-1);
    if (profileList().isEmpty())
        disableSettings();
}

// Hides this window first, even without a valid selection. uploadWindowRequested gets a pointer to
// fill; a receiver that leaves it null stops the connect.
void SitesDialog::connectToSelected()
{
    hide();
    if (m_selectedProfile < 0 || m_selectedProfile >= profileList().size())
        return;
    RemoteServerDialog* ftp = nullptr;
    Q_EMIT uploadWindowRequested(&ftp);
    if (!ftp)
        return;
    ftp->setRequiredFiles(m_requiredFiles, m_documentFolder);
    // Where the user was looking: over this window, gone a moment ago.
    if (ftp->isVisible())
        ftp->raise();
    else
        centreOver(ftp, this);
    ftp->show();
    ftp->activateWindow();
    // Lets pending events, such as those from showing the upload window, run before the connection
    // starts.
    QCoreApplication::processEvents();
    const int position = m_selectedProfile;
    // A copy is passed, so a password entered while connecting is written back below only if the
    // same profile is still at that position.
    ServerProfile profile = profileList().at(position);
    const QString typedBefore = profile.password;
    ftp->connectToServer(profile);
    // A password asked for while connecting stays with the profile for the rest of the run
    // (and is stored with it when "Save Password" is ticked).
    if (profile.password != typedBefore && position < profileList().size() &&
        profileList().at(position).name == profile.name) {
        profileList()[position].password = profile.password;
        if (position == m_selectedProfile)
            showProfile(position);
    }
}

// Connects first, then saves and closes, so a password learnt while connecting is in the list that
// is saved.
void SitesDialog::connectAndSave()
{
    connectToSelected();
    saveProfiles();
    close();
}

// Used by Close and by Escape; a save error is shown but the window still closes.
void SitesDialog::saveAndClose()
{
    saveProfiles();
    close();
}

void SitesDialog::saveProfiles()
{
    try {
        m_profiles->save();
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message(), caption());
    }
}

void SitesDialog::setUpProxy()
{
    showProxySettings(this);
}

void SitesDialog::browseLocalFolder()
{
    // An empty answer, as from a cancelled chooser, leaves the folder box as it was.
    const QString folder = Dialogs::folderName(this, tr("Initial Local Folder"), m_localFolderEdit->text());
    if (!folder.isEmpty())
        m_localFolderEdit->setText(folder);
}

// Ignored while loading, with no selection or with no item. The record takes the new protocol and
// loses its secure mark; the port box then gets 22 for SFTP, 21 for the other FTP types or the web
// default, and its textChanged binding stores that port in the record.
void SitesDialog::changeProtocol(int index)
{
    if (m_loading || m_selectedProfile == -1 || index < 0)
        return;
    const auto protocol = FtpProtocol(m_protocolCombo->itemData(index).toInt());
    editRecord([protocol](ServerProfile& r) {
        r.protocol = protocol;
        r.secure = false;
    });
    if (isWebProtocol(protocol)) {
        // A web address holds the port; these servers know no anonymous login.
        m_portEdit->setText(QString::number(defaultPort(protocol)));
        m_anonymousCheck->setChecked(false);
    } else {
        m_portEdit->setText(protocol == FtpProtocol::Sftp ? QStringLiteral("22") : QStringLiteral("21"));
    }
}

// Hides anonymous, passive mode and the port for web protocols, shows region, bucket and prefix
// only for S3 in place of the remote folder, and names the host and login boxes for the protocol.
// Only what is visible changes; the record is not touched.
void SitesDialog::showFieldsFor(FtpProtocol protocol)
{
    const bool web = isWebProtocol(protocol);
    const bool s3 = protocol == FtpProtocol::S3;
    for (QWidget* w : std::initializer_list<QWidget*>{m_anonymousCheck, m_passiveModeCheck, m_portLabel, m_portEdit})
        w->setVisible(!web);
    for (QWidget* w : std::initializer_list<QWidget*>{m_regionLabel, m_regionEdit, m_bucketLabel, m_bucketEdit,
                                                      m_prefixLabel, m_prefixEdit})
        w->setVisible(s3);
    m_remoteFolderLabel->setVisible(!s3);
    m_remoteFolderEdit->setVisible(!s3);
    m_hostLabel->setText(s3 ? tr("Endpoint") : web ? tr("Address") : tr("Host Name"));
    m_userNameLabel->setText(s3 ? tr("Access Key ID") : tr("Username"));
    m_passwordLabel->setText(s3 ? tr("Secret Key") : tr("Password"));
    m_hostEdit->setPlaceholderText(s3    ? QStringLiteral("https://s3.eu-central-1.amazonaws.com")
                                   : web ? QStringLiteral("https://dav.example.com/site")
                                         : QString());
}

// Both boxes' signals are blocked, so the split does not run their handlers, which would join them
// back into the remote folder.
void SitesDialog::showBucketAndPrefix(const QString& remoteFolder)
{
    const BucketAndPrefix b = bucketAndPrefix(remoteFolder);
    const QSignalBlocker bucketBlocker(m_bucketEdit);
    const QSignalBlocker prefixBlocker(m_prefixEdit);
    m_bucketEdit->setText(b.bucket);
    m_prefixEdit->setText(b.prefix);
}

// Unlike the wizard, unticking leaves the username and password as they are; ticking sets the
// record's flag and fills the anonymous name and address, which the box bindings then store too.
void SitesDialog::setAnonymous(bool checked)
{
    if (m_loading || m_selectedProfile == -1)
        return;
    editRecord([checked](ServerProfile& r) { r.anonymous = checked; });
    if (checked) {
        m_userNameEdit->setText(QString::fromLatin1(AnonymousUser));
        m_passwordEdit->setText(QString::fromLatin1(AnonymousAddress));
    }
}

// Unreadable text counts as 60: "119" up gives 120, "120" up stays 120, "5" down stays 5 and "x"
// up gives 61. The new text reaches the record through the timeout box's binding.
void SitesDialog::stepTimeout(int delta)
{
    qint32 n = 60;
    if (!readInt(m_timeoutEdit->text(), &n))
        n = 60;
    m_timeoutEdit->setText(QString::number(std::clamp(n + delta, 5, 120)));
}

} // namespace datelark::ui
