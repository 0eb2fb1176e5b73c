#include "publish/sitesdialog.h"

#include "dialogs.h"
#include "calendardocument.h"
#include "errors.h"
#include "publish/publishwindows.h"
#include "publish/remoteserverdialog.h"
#include "uploadrules.h"
#include "publish/proxydialog.h"
#include "publish/serverprofilewizard.h"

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
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace datelark::ui {

namespace {

const QString Caption = QStringLiteral("My Sites");

bool readInt(const QString& text, qint32* value)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok, 10);
    if (ok)
        *value = n;
    return ok;
}

} // namespace

SitesDialog::SitesDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    ensurePublishResources();
    setObjectName(QStringLiteral("winServers"));
    setWindowTitle(Caption);
    setFixedSize(511, 386);

    // ---- the tree of profiles ----
    auto* sitesTabs = new QTabWidget(this);
    auto* sitesPage = new QWidget;
    sitesTabs->addTab(sitesPage, QStringLiteral("My Sites"));
    tvServers = new QTreeWidget(sitesPage);
    tvServers->setObjectName(QStringLiteral("tvServers"));
    tvServers->setHeaderHidden(true);
    tvServers->setRootIsDecorated(false);
    tvServers->setIconSize(QSize(16, 16));
    tvServers->setEditTriggers(QAbstractItemView::NoEditTriggers); // F2 only, by the window
    tvServers->setSelectionMode(QAbstractItemView::SingleSelection);
    tvServers->installEventFilter(this);
    tvServers->viewport()->installEventFilter(this);
    btnAdd = new QPushButton(QStringLiteral("Add"), sitesPage);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setFlat(true);
    btnDelete = new QPushButton(QStringLiteral("Delete"), sitesPage);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->setFlat(true);
    auto* treeButtons = new QHBoxLayout;
    treeButtons->addWidget(btnAdd);
    treeButtons->addWidget(btnDelete);
    auto* sitesLayout = new QVBoxLayout(sitesPage);
    sitesLayout->setContentsMargins(6, 6, 6, 6);
    sitesLayout->addWidget(tvServers, 1);
    sitesLayout->addLayout(treeButtons);

    // ---- the settings of the selected profile ----
    auto* settingsTabs = new QTabWidget(this);
    auto* settingsPage = new QWidget;
    settingsTabs->addTab(settingsPage, QStringLiteral("Settings"));
    auto* grid = new QGridLayout(settingsPage);
    grid->setContentsMargins(6, 6, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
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
    txtHostName = edit("txtHostName");
    txtUsername = edit("txtUsername");
    txtPassword = edit("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    chkAnonymous = check(QStringLiteral("Anonymous"), "chkAnonymous");
    chkPassiveMode = check(QStringLiteral("Passive Mode"), "chkPassiveMode");
    chkSavePassword = check(QStringLiteral("Save Password"), "chkSavePassword");
    noop = check(QStringLiteral("Stay Connected"), "noop");
    txtPort = edit("txtPort");
    txtPort->setText(QStringLiteral("21"));
    txtTimeout = edit("txtTimeout");
    txtTimeout->setMaxLength(3);
    txtTimeout->setText(QStringLiteral("60"));
    timeoutUp = new QToolButton(settingsPage);
    timeoutUp->setObjectName(QStringLiteral("timeoutUp"));
    timeoutUp->setArrowType(Qt::UpArrow);
    timeoutUp->setAutoRepeat(true);
    timeoutDown = new QToolButton(settingsPage);
    timeoutDown->setObjectName(QStringLiteral("timeoutDown"));
    timeoutDown->setArrowType(Qt::DownArrow);
    timeoutDown->setAutoRepeat(true);
    for (QToolButton* b : {timeoutUp, timeoutDown})
        b->setFixedSize(16, 11);
    protocolDrop = new QComboBox(settingsPage);
    protocolDrop->setObjectName(QStringLiteral("protocolDrop"));
    protocolDrop->addItems(connectionTypeNames());
    txtHostDirName = edit("txtHostDirName");
    txtLocalDirName = edit("txtLocalDirName");
    SpeedButton1 = new QToolButton(settingsPage);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SpeedButton1->setToolTip(QStringLiteral("Browse"));
    txtComment = edit("txtComment");

    int row = 0;
    grid->addWidget(label(QStringLiteral("Host Name"), txtHostName), row, 0);
    grid->addWidget(txtHostName, row++, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Username"), txtUsername), row, 0);
    grid->addWidget(txtUsername, row++, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Password"), txtPassword), row, 0);
    grid->addWidget(txtPassword, row++, 1, 1, 3);
    auto* checks = new QGridLayout;
    checks->setContentsMargins(0, 0, 0, 0);
    checks->setVerticalSpacing(2);
    checks->addWidget(chkAnonymous, 0, 0);
    checks->addWidget(chkPassiveMode, 0, 1);
    checks->addWidget(chkSavePassword, 1, 0);
    checks->addWidget(noop, 1, 1);
    grid->addLayout(checks, row++, 0, 1, 4, Qt::AlignHCenter);
    auto* portRow = new QHBoxLayout;
    portRow->setSpacing(4);
    txtPort->setFixedWidth(52);
    txtTimeout->setFixedWidth(40);
    auto* upDown = new QVBoxLayout;
    upDown->setSpacing(0);
    upDown->addWidget(timeoutUp);
    upDown->addWidget(timeoutDown);
    portRow->addWidget(txtPort);
    portRow->addSpacing(6);
    portRow->addWidget(label(QStringLiteral("Timeout (secs)"), txtTimeout));
    portRow->addWidget(txtTimeout);
    portRow->addLayout(upDown);
    portRow->addStretch(1);
    grid->addWidget(label(QStringLiteral("Port"), txtPort), row, 0);
    grid->addLayout(portRow, row++, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Connection Type:"), protocolDrop), row, 0);
    grid->addWidget(protocolDrop, row++, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Initial Host Folder"), txtHostDirName), row, 0);
    grid->addWidget(txtHostDirName, row++, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Initial Local Folder"), txtLocalDirName), row, 0);
    auto* localRow = new QHBoxLayout;
    localRow->setSpacing(2);
    localRow->addWidget(txtLocalDirName, 1);
    localRow->addWidget(SpeedButton1);
    grid->addLayout(localRow, row++, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Comment"), txtComment), row, 0);
    grid->addWidget(txtComment, row++, 1, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // ---- the window's buttons ----
    button12 = new QPushButton(QStringLiteral("Proxy Setup"), this);
    button12->setObjectName(QStringLiteral("button12"));
    btnOk = new QPushButton(QStringLiteral("Connect"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    QFont bold = btnOk->font();
    bold.setBold(true);
    btnOk->setFont(bold);
    Button2 = new QPushButton(QStringLiteral("Close"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Enter is this window's own key (released in a box it connects); no button takes it.
    for (QPushButton* b : {btnAdd, btnDelete, button12, btnOk, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button12);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(Button2);

    sitesTabs->setFixedWidth(140);
    auto* panes = new QHBoxLayout;
    panes->setSpacing(6);
    panes->addWidget(sitesTabs);
    panes->addWidget(settingsTabs, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);

    m_settings << txtHostName << txtUsername << txtPassword << chkAnonymous << chkPassiveMode << chkSavePassword << noop
               << txtPort << txtTimeout << timeoutUp << timeoutDown << protocolDrop << txtHostDirName << txtLocalDirName
               << SpeedButton1 << txtComment << btnDelete << btnOk;
    m_enterConnects << txtHostName << txtUsername << txtPassword << txtPort << txtTimeout << txtHostDirName
                    << txtLocalDirName << txtComment << chkAnonymous << chkPassiveMode << chkSavePassword;
    for (QWidget* w : m_enterConnects)
        w->installEventFilter(this);

    m_timer1.setSingleShot(true);
    m_timer1.setInterval(100);
    m_timer2.setSingleShot(true);
    m_timer2.setInterval(100);
    connect(&m_timer1, &QTimer::timeout, this, &SitesDialog::Timer1Timer);
    connect(&m_timer2, &QTimer::timeout, this, &SitesDialog::Timer2Timer);

    connect(tvServers, &QTreeWidget::currentItemChanged, this, &SitesDialog::tvServersChange);
    // The end of an in-place edit confirmed by the user (Escape cancels without it).
    connect(tvServers->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this](QWidget* editor) {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            tvServersEdited(line->text());
    });
    connect(btnAdd, &QPushButton::clicked, this, &SitesDialog::btnAddClick);
    connect(btnDelete, &QPushButton::clicked, this, &SitesDialog::btnDeleteClick);
    connect(btnOk, &QPushButton::clicked, this, &SitesDialog::btnOkClick);
    connect(Button2, &QPushButton::clicked, this, &SitesDialog::Button2Click);
    connect(button12, &QPushButton::clicked, this, &SitesDialog::button12Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &SitesDialog::SpeedButton1Click);
    connect(timeoutUp, &QToolButton::clicked, this, [this] { stepTimeout(1); });
    connect(timeoutDown, &QToolButton::clicked, this, [this] { stepTimeout(-1); });
    connect(protocolDrop, &QComboBox::currentIndexChanged, this, &SitesDialog::protocolDropChange);
    connect(chkAnonymous, &QCheckBox::toggled, this, &SitesDialog::chkAnonymousClick);
    connect(chkPassiveMode, &QCheckBox::toggled, this,
            [this](bool on) { editRecord([on](ServerProfile& r) { r.PassiveMode = on; }); });
    connect(chkSavePassword, &QCheckBox::toggled, this,
            [this](bool on) { editRecord([on](ServerProfile& r) { r.SavePassword = on; }); });
    connect(noop, &QCheckBox::toggled, this,
            [this](bool on) { editRecord([on](ServerProfile& r) { r.UseNoop = on; }); });
    const auto text = [this](QLineEdit* box, QString ServerProfile::*field) {
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& t) { editRecord([&](ServerProfile& r) { r.*field = t; }); });
    };
    text(txtHostName, &ServerProfile::HostName);
    text(txtUsername, &ServerProfile::Username);
    text(txtPassword, &ServerProfile::Password);
    text(txtHostDirName, &ServerProfile::HostDirName);
    text(txtLocalDirName, &ServerProfile::LocalDirName);
    text(txtComment, &ServerProfile::Comment);
    const auto number = [this](QLineEdit* box, qint32 ServerProfile::*field) {
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& t) { editRecord([&](ServerProfile& r) { readInt(t, &(r.*field)); }); });
    };
    number(txtPort, &ServerProfile::Port);
    number(txtTimeout, &ServerProfile::Timeout);

    // FormCreate
    m_profiles = std::make_unique<ServerProfiles>();
    disableSettings();
    try {
        m_profiles->loadServers();
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message());
    }
    const QIcon nodeIcon(QStringLiteral(":/publish/server.svg"));
    for (const ServerProfile& s : m_profiles->serverList) {
        auto* node = new QTreeWidgetItem(tvServers, QStringList{s.ItemName});
        node->setIcon(0, nodeIcon);
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    }
    tvServers->setCurrentItem(nullptr);
    showServer(-1);
}

SitesDialog::~SitesDialog()
{
    // An editor still open would commit its text while the window goes away.
    tvServers->itemDelegate()->disconnect(this);
}

void SitesDialog::setRequiredFiles(const QStringList& files, const QString& documentFolder)
{
    m_requiredFiles = files;
    m_documentFolder = documentFolder;
}

template <class Change> void SitesDialog::editRecord(Change change)
{
    if (m_loading || m_selectedServer < 0 || m_selectedServer >= serverList().size())
        return;
    change(serverList()[m_selectedServer]);
}

void SitesDialog::showServer(int position)
{
    if (position == -1) {
        QTreeWidgetItem* node = tvServers->currentItem();
        position = node ? tvServers->indexOfTopLevelItem(node) : -1;
    }
    m_selectedServer = position;
    if (m_selectedServer == -1) {
        disableSettings();
        return;
    }
    enableSettings();
    m_loading = true;
    if (m_selectedServer >= 0 && m_selectedServer < serverList().size()) {
        const ServerProfile& s = serverList().at(m_selectedServer);
        txtHostName->setText(s.HostName);
        txtUsername->setText(s.Username);
        txtPassword->setText(s.Password);
        txtPort->setText(QString::number(s.Port));
        txtTimeout->setText(QString::number(s.Timeout));
        txtHostDirName->setText(s.HostDirName);
        txtLocalDirName->setText(s.LocalDirName);
        txtComment->setText(s.Comment);
        noop->setChecked(s.UseNoop);
        chkAnonymous->setChecked(s.Anonymous);
        chkPassiveMode->setChecked(s.PassiveMode);
        chkSavePassword->setChecked(s.SavePassword);
        // A number outside the list selects nothing; the record keeps it.
        protocolDrop->setCurrentIndex(s.Protocol >= 0 && s.Protocol < protocolDrop->count() ? s.Protocol : -1);
        if (s.Secure)
            protocolDrop->setCurrentIndex(1);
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

void SitesDialog::tvServersChange()
{
    showServer(-1);
}

void SitesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow: with no profile at all, straight into the wizard, once the window is up.
    if (serverList().isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && serverList().isEmpty())
                btnAddClick();
        });
}

void SitesDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Button2Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SitesDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool enter = [event] {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }();
    if (enter && m_enterConnects.contains(qobject_cast<QWidget*>(watched))) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only an Enter pressed here: the release of a key that closed another window
        // (the wizard's "Finish") must not connect.
        if (event->type() == QEvent::KeyPress) {
            if (!key->isAutoRepeat())
                m_enterPressedIn = watched;
        } else if (!key->isAutoRepeat() && m_enterPressedIn == watched) {
            m_enterPressedIn = nullptr;
            btnOkClick();
            return true;
        }
        return false;
    }
    if (watched == tvServers && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys act on release (below), never through the view's own handling.
        if (key == Qt::Key_F2 || key == Qt::Key_Delete)
            return true;
    }
    if (watched == tvServers && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            tvServersKeyUp(key->key());
        return false;
    }
    if (watched == tvServers->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        button1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SitesDialog::tvServersKeyUp(int key)
{
    if (m_loading || m_selectedServer == -1)
        return;
    if (key == Qt::Key_F2) {
        if (QTreeWidgetItem* node = tvServers->currentItem())
            tvServers->editItem(node);
    } else if (key == Qt::Key_Delete) {
        btnDeleteClick();
    }
}

void SitesDialog::tvServersEdited(const QString& text)
{
    if (m_loading || m_selectedServer == -1)
        return;
    // The profile's own unchanged name counts too: the user must type another one.
    if (m_profiles->serverExists(text)) {
        Dialogs::information(this, QStringLiteral("A site with that name already exists, please choose another one."),
                             Caption);
        m_timer1.start();
        return;
    }
    try {
        m_profiles->renameServer(m_selectedServer, text);
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message(), Caption);
    }
}

void SitesDialog::Timer1Timer()
{
    m_timer1.stop();
    if (QTreeWidgetItem* node = tvServers->currentItem())
        tvServers->editItem(node);
}

void SitesDialog::Timer2Timer()
{
    m_timer2.stop();
    addServer();
}

void SitesDialog::addServer()
{
    auto* node = new QTreeWidgetItem(tvServers, QStringList{pendingServer.ItemName});
    node->setIcon(0, QIcon(QStringLiteral(":/publish/server.svg")));
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    ServerProfile r;
    r.ItemName = pendingServer.ItemName;
    r.HostName = pendingServer.HostName;
    r.Username = pendingServer.Username;
    r.Password = pendingServer.Password;
    r.Anonymous = pendingServer.Anonymous;
    r.SavePassword = pendingServer.SavePassword;
    r.HostDirName = pendingServer.HostDirName;
    r.Port = 21;
    r.Timeout = 120;
    serverList().append(r);
    tvServers->setCurrentItem(node);
    showServer(-1);
}

void SitesDialog::btnAddClick()
{
    ServerProfileWizard wizard(*this, this);
    wizard.exec();
}

void SitesDialog::btnDeleteClick()
{
    if (m_selectedServer == -1 || m_selectedServer >= serverList().size())
        return;
    const QString name = serverList().at(m_selectedServer).ItemName;
    const auto answer =
        Dialogs::message(this, QMessageBox::Question, Caption,
                         QStringLiteral("Are you sure you want to delete the site profile ") + name + QLatin1Char('?'),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::No)
        return;
    m_profiles->deleteServer(m_selectedServer);
    delete tvServers->currentItem();
    showServer(-1);
    if (serverList().isEmpty())
        disableSettings();
}

void SitesDialog::button1Click()
{
    hide();
    if (m_selectedServer < 0 || m_selectedServer >= serverList().size())
        return;
    RemoteServerDialog* ftp = ftpWindow(this);
    ftp->setRequiredFiles(m_requiredFiles, m_documentFolder);
    if (ftp->isVisible())
        ftp->raise();
    ftp->show();
    ftp->activateWindow();
    QCoreApplication::processEvents();
    const int position = m_selectedServer;
    ServerProfile profile = serverList().at(position);
    const QString typedBefore = profile.Password;
    ftp->connectServer(profile);
    // A password asked for while connecting stays with the profile for the rest of the run
    // (and is stored with it when "Save Password" is ticked).
    if (profile.Password != typedBefore && position < serverList().size() &&
        serverList().at(position).ItemName == profile.ItemName) {
        serverList()[position].Password = profile.Password;
        if (position == m_selectedServer)
            showServer(position);
    }
}

void SitesDialog::btnOkClick()
{
    button1Click();
    saveServers();
    close();
}

void SitesDialog::Button2Click()
{
    saveServers();
    close();
}

void SitesDialog::saveServers()
{
    try {
        m_profiles->saveServers();
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message(), Caption);
    }
}

void SitesDialog::button12Click()
{
    showProxySettings(this);
}

void SitesDialog::SpeedButton1Click()
{
    const QString folder = Dialogs::folderName(this, QStringLiteral("Initial Local Folder"), txtLocalDirName->text());
    if (!folder.isEmpty())
        txtLocalDirName->setText(folder);
}

void SitesDialog::protocolDropChange(int index)
{
    if (m_loading || m_selectedServer == -1 || index < 0)
        return;
    editRecord([index](ServerProfile& r) {
        r.Protocol = index;
        r.Secure = false;
    });
    txtPort->setText(index == 1 ? QStringLiteral("22") : QStringLiteral("21"));
}

void SitesDialog::chkAnonymousClick(bool checked)
{
    if (m_loading || m_selectedServer == -1)
        return;
    editRecord([checked](ServerProfile& r) { r.Anonymous = checked; });
    if (checked) {
        txtUsername->setText(QString::fromLatin1(AnonymousUser));
        txtPassword->setText(QString::fromLatin1(AnonymousAddress));
    }
}

void SitesDialog::stepTimeout(int delta)
{
    qint32 n = 60;
    if (!readInt(txtTimeout->text(), &n))
        n = 60;
    txtTimeout->setText(QString::number(std::clamp(n + delta, 5, 120)));
}

void showMySites(const QStringList& files)
{
    CalendarDocument* doc = currentDocument();
    if (!doc || doc->documentFolder().isEmpty() || doc->modified())
        return;
    PublishWindows& w = publishWindows();
    if (!w.servers)
        w.servers = new SitesDialog(w.mainWindow);
    w.servers->setRequiredFiles(files, doc->documentFolder());
    if (w.servers->isVisible())
        w.servers->raise();
    w.servers->show();
    w.servers->activateWindow();
}

} // namespace datelark::ui
