/*
 * Builds a five-page dialog that collects a new server profile: a name and server kind, the login,
 * the host with either an FTP connection type and port or S3 bucket fields, a proxy question and a
 * closing page. Pages sit in a stacked widget in the order they are made, so page n is stack index
 * n−1. The Back and Next slots only call goToPage, which also moves focus to that page's first
 * box. Enter in a page's boxes is caught by eventFilter and runs that page's Next slot, whose own
 * checks decide whether to move. On Finish, accept copies the values into the SitesDialog's
 * pendingProfile and starts that dialog's new-profile timer, and the profile is added from that
 * timer.
 */
#include "ui/publish/serverprofilewizard.h"

#include "publish/ftpclient.h"
#include "publish/serverprofiles.h"
#include "publish/uploadrules.h"
#include "ui/mainwindow.h"
#include "ui/publish/proxydialog.h"
#include "ui/publish/publishwindows.h"
#include "ui/publish/sitesdialog.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"
#include "ui/widgets/dialogparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace datelark::ui {

namespace {

// Wizard questions wrap within the page.
QLabel* wrappedBoldLabel(const QString& text, QWidget* parent)
{
    // Word wrap lets a long question or a longer translation break over lines instead of widening
    // the page.
    QLabel* l = boldLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// Every wizard button is made here, so each carries an object name and none becomes the default
// button; Enter is then left to eventFilter.
QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Enter belongs to the boxes of each page, never to a focused button.
    b->setAutoDefault(false);
    return b;
}

// True only for a key press of Return or keypad Enter; releases and other events give false, so
// eventFilter acts once per press.
bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The maker site plus a fixed path; it is the picture's tooltip and the page opened when the
// picture is clicked.
QString ServerProfileWizard::hostingPartnerSite()
{
    return makerSite() + QStringLiteral("/hosting/");
}

// Builds all five pages up front, wires every button and field, applies the first kind's fields
// and shows page 1. The sites dialog is held by reference: its profiles are checked for a
// duplicate name and its pendingProfile receives the result, so it must outlive this wizard.
ServerProfileWizard::ServerProfileWizard(SitesDialog& sites, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_sites(sites)
{
    ensurePublishResources();
    setObjectName(QStringLiteral("serverProfileWizard"));
    setWindowTitle(tr("Server Profile Wizard"));

    // The pages fill the window and have no tabs; only the buttons move.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // Each of pages 1 to 4 gets its own Cancel; all of them close through reject, so nothing
    // reaches pendingProfile and the new-profile timer is not started.
    const auto cancel = [this](QWidget* page) {
        QPushButton* b = button(tr("Cancel"), "cancelButton", page);
        m_cancelButtons << b;
        connect(b, &QPushButton::clicked, this, &ServerProfileWizard::reject);
        return b;
    };
    // Relies on makePage having given the page a QVBoxLayout; the leading stretch pushes the
    // buttons to the right edge, in the order listed.
    const auto buttonRow = [](QWidget* page, std::initializer_list<QPushButton*> list) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(10, 0, 10, 0);
        row->addStretch(1);
        for (QPushButton* b : list)
            row->addWidget(b);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    };
    // Stretch factor 1 gives the content the spare height, so the button row added after it stays
    // at the bottom of the page.
    const auto content = [](QWidget* page) {
        auto* box = new QVBoxLayout;
        box->setContentsMargins(24, 6, 24, 0);
        box->setSpacing(6);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(box, 1);
        return box;
    };

    // Page 1: the name
    QWidget* p1 = makePage(1, tr("Server Profile Name"));
    QVBoxLayout* c1 = content(p1);
    c1->addWidget(wrappedBoldLabel(tr("What would you like to name this server profile?"), p1));
    c1->addSpacing(8);
    c1->addWidget(new QLabel(tr("Profile Name: (example: My Home Site)"), p1));
    m_nameEdit = new QLineEdit(p1);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    c1->addWidget(m_nameEdit);
    c1->addSpacing(8);
    c1->addWidget(new QLabel(tr("Kind of server:"), p1));
    m_kindCombo = new QComboBox(p1);
    m_kindCombo->setObjectName(QStringLiteral("kindCombo"));
    // Each kind stores its FtpProtocol value as item data; accept, enableHostNext and
    // showFieldsOfKind read the kind back from it, not from the item text.
    m_kindCombo->addItem(tr("FTP, FTPS or SFTP"), int(FtpProtocol::Ftp));
    m_kindCombo->addItem(tr("WebDAV"), int(FtpProtocol::WebDav));
    m_kindCombo->addItem(tr("S3-compatible storage"), int(FtpProtocol::S3));
    c1->addWidget(m_kindCombo);
    c1->addStretch(1);
    m_nameNextButton = button(tr("Next >>"), "nameNextButton", p1);
    // Stays disabled until a key release in the name box leaves text in it (see eventFilter).
    m_nameNextButton->setEnabled(false);
    buttonRow(p1, {m_nameNextButton, cancel(p1)});

    // Page 2: the login
    QWidget* p2 = makePage(2, tr("Username and Password"));
    QVBoxLayout* c2 = content(p2);
    c2->addWidget(wrappedBoldLabel(tr("What is your username and password used to connect to this server?"), p2));
    c2->addSpacing(8);
    auto* g2 = new QGridLayout;
    g2->setHorizontalSpacing(10);
    m_userNameEdit = new QLineEdit(p2);
    m_userNameEdit->setObjectName(QStringLiteral("userNameEdit"));
    m_passwordEdit = new QLineEdit(p2);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_anonymousCheck = new QCheckBox(tr("Anonymous"), p2);
    m_anonymousCheck->setObjectName(QStringLiteral("anonymousCheck"));
    m_savePasswordCheck = new QCheckBox(tr("Save Password"), p2);
    m_savePasswordCheck->setObjectName(QStringLiteral("savePasswordCheck"));
    // Ticked by default; accept copies the state into the pending profile.
    m_savePasswordCheck->setChecked(true);
    m_userNameLabel = new QLabel(tr("Username:"), p2);
    m_passwordLabel = new QLabel(tr("Password:"), p2);
    g2->addWidget(m_userNameLabel, 0, 0);
    g2->addWidget(m_userNameEdit, 0, 1);
    g2->addWidget(m_anonymousCheck, 0, 2);
    g2->addWidget(m_passwordLabel, 1, 0);
    g2->addWidget(m_passwordEdit, 1, 1);
    g2->addWidget(m_savePasswordCheck, 1, 2);
    g2->setColumnStretch(1, 1);
    c2->addLayout(g2);
    c2->addStretch(1);
    m_loginBackButton = button(tr("<< Back"), "loginBackButton", p2);
    m_loginNextButton = button(tr("Next >>"), "loginNextButton", p2);
    buttonRow(p2, {m_loginBackButton, m_loginNextButton, cancel(p2)});

    // Page 3: the host
    QWidget* p3 = makePage(3, tr("Hostname"));
    QVBoxLayout* c3 = content(p3);
    c3->addWidget(wrappedBoldLabel(tr("What is the default Hostname for this server?"), p3));
    c3->addSpacing(4);
    m_hostLabel = new QLabel(tr("Hostname: (example: ftp.mysite.com)"), p3);
    c3->addWidget(m_hostLabel);
    m_hostEdit = new QLineEdit(p3);
    m_hostEdit->setObjectName(QStringLiteral("hostEdit"));
    c3->addWidget(m_hostEdit);
    m_protocolCombo = new QComboBox(p3);
    m_protocolCombo->setObjectName(QStringLiteral("protocolCombo"));
    // The web kinds are chosen on the first page; here the types of the FTP kind.
    for (const FtpProtocolNames& names : ftpProtocolNames()) {
        // The connection types offered here are only the non-web ones; the web kinds are picked
        // from the kind combo on page 1.
        if (!isWebProtocol(names.protocol))
            m_protocolCombo->addItem(names.caption, int(names.protocol));
    }
    m_portBox = new QSpinBox(p3);
    m_portBox->setObjectName(QStringLiteral("portBox"));
    // Any valid TCP port, 1 to 65535.
    m_portBox->setRange(1, 65535);
    // Starts at the FTP default, matching m_protocol's initial Ftp value; changeProtocol hands
    // both to portAfterProtocolChange.
    m_portBox->setValue(defaultPort(FtpProtocol::Ftp));
    m_typeRow = new QWidget(p3);
    auto* typeRow = new QHBoxLayout(m_typeRow);
    typeRow->setContentsMargins(0, 0, 0, 0);
    auto* typeLabel = new QLabel(tr("&Connection type:"), m_typeRow);
    // The & in these label texts gives Alt shortcuts that move focus to the buddy combo and spin
    // box.
    typeLabel->setBuddy(m_protocolCombo);
    auto* portLabel = new QLabel(tr("&Port:"), m_typeRow);
    portLabel->setBuddy(m_portBox);
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(m_protocolCombo, 1);
    typeRow->addSpacing(10);
    typeRow->addWidget(portLabel);
    typeRow->addWidget(m_portBox);
    c3->addWidget(m_typeRow);
    m_remoteFolderLabel = new QLabel(tr("Default folder on host: (optional)"), p3);
    c3->addWidget(m_remoteFolderLabel);
    m_remoteFolderEdit = new QLineEdit(p3);
    m_remoteFolderEdit->setObjectName(QStringLiteral("remoteFolderEdit"));
    c3->addWidget(m_remoteFolderEdit);
    // Region, bucket and prefix live in one widget, so showFieldsOfKind can show or hide them
    // together for the S3 kind.
    m_bucketFields = new QWidget(p3);
    m_bucketFields->setObjectName(QStringLiteral("bucketFields"));
    auto* g3 = new QGridLayout(m_bucketFields);
    g3->setContentsMargins(0, 0, 0, 0);
    g3->setVerticalSpacing(4);
    const auto s3Edit = [this](const char* name) {
        auto* e = new QLineEdit(m_bucketFields);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    m_regionEdit = s3Edit("regionEdit");
    m_regionEdit->setPlaceholderText(QStringLiteral("us-east-1"));
    m_bucketEdit = s3Edit("bucketEdit");
    m_prefixEdit = s3Edit("prefixEdit");
    m_prefixEdit->setPlaceholderText(tr("(optional)"));
    g3->addWidget(new QLabel(tr("Region:"), m_bucketFields), 0, 0);
    g3->addWidget(m_regionEdit, 0, 1);
    g3->addWidget(new QLabel(tr("Bucket:"), m_bucketFields), 1, 0);
    g3->addWidget(m_bucketEdit, 1, 1);
    g3->addWidget(new QLabel(tr("Key prefix:"), m_bucketFields), 2, 0);
    g3->addWidget(m_prefixEdit, 2, 1);
    g3->setColumnStretch(1, 1);
    c3->addWidget(m_bucketFields);
    refuseProtocolBreaks(
        {m_userNameEdit, m_passwordEdit, m_hostEdit, m_remoteFolderEdit, m_regionEdit, m_bucketEdit, m_prefixEdit});
    c3->addStretch(1);
    m_hostBackButton = button(tr("<< Back"), "hostBackButton", p3);
    m_hostNextButton = button(tr("Next >>"), "hostNextButton", p3);
    // Disabled until enableHostNext finds a host, and for S3 a bucket; nextFromHostPage checks
    // this same flag, so Enter cannot get past the check.
    m_hostNextButton->setEnabled(false);
    buttonRow(p3, {m_hostBackButton, m_hostNextButton, cancel(p3)});

    // Page 4: the proxy question
    QWidget* p4 = makePage(4, tr("Advanced Settings"));
    QVBoxLayout* c4 = content(p4);
    c4->addWidget(wrappedBoldLabel(tr("Do you use a proxy or socks server to access the internet?"), p4));
    c4->addSpacing(8);
    m_noProxyButton = button(tr("No, I don't even  know what that is."), "noProxyButton", p4);
    m_proxyButton = button(tr("Yes, I use a proxy or socks server."), "proxyButton", p4);
    // Both answers are tall buttons in the content area: Yes opens the proxy settings and stays on
    // page 4, No jumps to page 5.
    for (QPushButton* b : {m_noProxyButton, m_proxyButton}) {
        b->setMinimumHeight(30);
        c4->addWidget(b);
    }
    c4->addStretch(1);
    m_proxyBackButton = button(tr("<< Back"), "proxyBackButton", p4);
    m_proxyNextButton = button(tr("Next >>"), "proxyNextButton", p4);
    buttonRow(p4, {m_proxyBackButton, m_proxyNextButton, cancel(p4)});

    // Page 5: the end
    QWidget* p5 = makePage(5, tr("Congratulations, you have sucessfully completed the server setup."));
    QVBoxLayout* c5 = content(p5);
    m_hostingPicture = new QPushButton(p5);
    m_hostingPicture->setObjectName(QStringLiteral("hostingPicture"));
    m_hostingPicture->setFlat(true);
    m_hostingPicture->setAutoDefault(false);
    m_hostingPicture->setCursor(Qt::PointingHandCursor);
    // The picture is a flat, borderless button so it can be clicked; a click opens
    // hostingPartnerSite.
    m_hostingPicture->setIcon(QIcon(QStringLiteral(":/publish/hosting.svg")));
    m_hostingPicture->setIconSize(QSize(300, 110));
    m_hostingPicture->setToolTip(hostingPartnerSite());
    m_hostingPicture->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    c5->addStretch(1);
    c5->addWidget(m_hostingPicture, 0, Qt::AlignHCenter);
    c5->addStretch(1);
    m_finishBackButton = button(tr("<< Back"), "finishBackButton", p5);
    m_finishButton = button(tr("Finish"), "finishButton", p5);
    // The last page has no Cancel; the ways out are Back, Finish or the window's close button.
    buttonRow(p5, {m_finishBackButton, m_finishButton});

    // These widgets have their events seen by eventFilter before the widget itself; the list must
    // match the widgets eventFilter compares against, or Enter in a missing one does nothing
    // special.
    for (QWidget* w : std::initializer_list<QWidget*>{m_nameEdit, m_userNameEdit, m_passwordEdit, m_anonymousCheck,
                                                      m_savePasswordCheck, m_hostEdit, m_remoteFolderEdit, m_regionEdit,
                                                      m_bucketEdit, m_prefixEdit, m_protocolCombo, m_portBox})
        w->installEventFilter(this);

    connect(m_nameNextButton, &QPushButton::clicked, this, &ServerProfileWizard::nextFromNamePage);
    connect(m_loginNextButton, &QPushButton::clicked, this, &ServerProfileWizard::nextFromLoginPage);
    connect(m_loginBackButton, &QPushButton::clicked, this, &ServerProfileWizard::backToNamePage);
    connect(m_hostNextButton, &QPushButton::clicked, this, &ServerProfileWizard::nextFromHostPage);
    connect(m_hostBackButton, &QPushButton::clicked, this, &ServerProfileWizard::backToLoginPage);
    connect(m_noProxyButton, &QPushButton::clicked, this, &ServerProfileWizard::skipProxy);
    connect(m_proxyButton, &QPushButton::clicked, this, &ServerProfileWizard::setUpProxy);
    connect(m_proxyNextButton, &QPushButton::clicked, this, &ServerProfileWizard::nextFromProxyPage);
    connect(m_proxyBackButton, &QPushButton::clicked, this, &ServerProfileWizard::backToHostPage);
    connect(m_finishBackButton, &QPushButton::clicked, this, &ServerProfileWizard::backToProxyPage);
    connect(m_finishButton, &QPushButton::clicked, this, &ServerProfileWizard::accept);
    connect(m_hostingPicture, &QPushButton::clicked, this, &ServerProfileWizard::openHostingPartnerSite);
    connect(m_anonymousCheck, &QCheckBox::toggled, this, &ServerProfileWizard::setAnonymous);
    connect(m_hostEdit, &QLineEdit::textChanged, this, &ServerProfileWizard::enableHostNext);
    connect(m_bucketEdit, &QLineEdit::textChanged, this, &ServerProfileWizard::enableHostNext);
    // Connected before the direct showFieldsOfKind call below, which applies the labels and
    // visibility of the initial kind, FTP at index 0.
    connect(m_kindCombo, &QComboBox::currentIndexChanged, this, &ServerProfileWizard::showFieldsOfKind);
    showFieldsOfKind();
    // Connected only after the combo was filled, so adding its items does not run changeProtocol
    // and move the port.
    connect(m_protocolCombo, &QComboBox::currentIndexChanged, this, &ServerProfileWizard::changeProtocol);

    goToPage(1);
    setDesignedSize(this, 469, 298);
}

// Each page is a vertical layout with a white banner showing "Step n of 5" and the subtitle, then
// a sunken line; the caller adds content and a button row below. Pages are appended to the stack,
// so they must be made in order 1 to 5 for goToPage and currentPage to map numbers correctly.
QWidget* ServerProfileWizard::makePage(int step, const QString& subtitle)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page%1").arg(step));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(6);

    auto* banner = new QFrame(page);
    banner->setObjectName(QStringLiteral("banner"));
    // autoFillBackground makes the banner paint the white Window colour of its own palette instead
    // of the dialog's background.
    banner->setAutoFillBackground(true);
    QPalette white = banner->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    banner->setPalette(white);
    banner->setFixedHeight(58);
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(14, 6, 10, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* title = wrappedBoldLabel(tr("Server Profile Wizard (Step %1 of 5)").arg(step), banner);
    title->setObjectName(QStringLiteral("stepTitle"));
    auto* sub = new QLabel(subtitle, banner);
    sub->setObjectName(QStringLiteral("stepSubtitle"));
    sub->setWordWrap(true);
    sub->setContentsMargins(12, 0, 0, 0);
    texts->addWidget(title);
    texts->addWidget(sub);
    bannerLayout->addLayout(texts, 1);
    auto* icon = new QLabel(banner);
    icon->setPixmap(QIcon(QStringLiteral(":/publish/wizard.svg")).pixmap(40, 40));
    bannerLayout->addWidget(icon);
    layout->addWidget(banner);
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    m_pages->addWidget(page);
    return page;
}

// Stack index plus one: index 0 reports page 1, index 4 reports page 5.
int ServerProfileWizard::currentPage() const
{
    return m_pages->currentIndex() + 1;
}

// Takes a page number from 1 to 5, so page 3 becomes stack index 2. Pages 4 and 5 have no text
// box, so focus is left where it was.
void ServerProfileWizard::goToPage(int page)
{
    m_pages->setCurrentIndex(page - 1);
    // Each page's own first box gets the keys.
    switch (page) {
    case 1:
        m_nameEdit->setFocus();
        break;
    case 2:
        m_userNameEdit->setFocus();
        break;
    case 3:
        m_hostEdit->setFocus();
        break;
    default:
        break;
    }
}

// Focus given in the constructor, before the dialog was visible, is given again once it shows so
// typing starts in the name box.
void ServerProfileWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_nameEdit->setFocus();
}

// Enter presses are routed by the page the watched widget is on and then consumed, so no combo,
// check box or line edit acts on them itself; Enter on any other object passes on. Key releases in
// the name, host and bucket boxes refresh the Next buttons and are always passed on.
bool ServerProfileWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnter(event)) {
        if (watched == m_nameEdit)
            nextFromNamePage();
        else if (watched == m_userNameEdit || watched == m_passwordEdit || watched == m_anonymousCheck ||
                 watched == m_savePasswordCheck)
            nextFromLoginPage();
        else if (watched == m_hostEdit || watched == m_remoteFolderEdit || watched == m_regionEdit ||
                 watched == m_bucketEdit || watched == m_prefixEdit || watched == m_protocolCombo ||
                 watched == m_portBox)
            nextFromHostPage();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        // The name page's Next follows key releases: typing "a" enables it, deleting back to empty
        // disables it.
        if (watched == m_nameEdit)
            m_nameNextButton->setEnabled(!m_nameEdit->text().isEmpty());
        else if (watched == m_hostEdit || watched == m_bucketEdit)
            enableHostNext();
    }
    return QDialog::eventFilter(watched, event);
}

// An empty name is refused silently, which also covers Enter in an empty box; a name the sites
// dialog's profiles already contain shows a message and keeps the user on page 1.
void ServerProfileWizard::nextFromNamePage()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty())
        return;
    if (m_sites.profiles().contains(name)) {
        Dialogs::information(this, tr("A site with that name already exists, please choose another one."),
                             windowTitle());
        return;
    }
    goToPage(2);
}

// The login page has no required field: an empty username and password still move on to the host.
void ServerProfileWizard::nextFromLoginPage()
{
    goToPage(3);
}

void ServerProfileWizard::backToNamePage()
{
    goToPage(1);
}

// Moves only while the host page's Next button is enabled, so Enter in the host fields obeys the
// same rule as the button.
void ServerProfileWizard::nextFromHostPage()
{
    if (m_hostNextButton->isEnabled())
        goToPage(4);
}

void ServerProfileWizard::backToLoginPage()
{
    goToPage(2);
}

// The No answer goes straight to the final page, the same target as the page's Next button.
void ServerProfileWizard::skipProxy()
{
    goToPage(5);
}

// Opens the shared proxy settings with this wizard as parent and stays on page 4; the user then
// goes on with Next.
void ServerProfileWizard::setUpProxy()
{
    showProxySettings(this);
}

void ServerProfileWizard::nextFromProxyPage()
{
    goToPage(5);
}

void ServerProfileWizard::backToHostPage()
{
    goToPage(3);
}

void ServerProfileWizard::backToProxyPage()
{
    goToPage(4);
}

// Copies the fields into the sites dialog's pendingProfile, closes the wizard, then starts that
// dialog's single-shot new-profile timer, whose addPendingProfile appends the profile. Values are
// read from every page, including boxes the chosen kind hides.
void ServerProfileWizard::accept()
{
    PendingProfile& p = m_sites.pendingProfile;
    p.name = m_nameEdit->text();
    p.host = m_hostEdit->text();
    p.userName = m_userNameEdit->text();
    p.password = m_passwordEdit->text();
    // The kind comes first; for a non-web kind it is replaced below by the connection type chosen
    // on page 3, together with the port.
    p.protocol = FtpProtocol(m_kindCombo->currentData().toInt());
    const bool s3 = p.protocol == FtpProtocol::S3;
    // For S3 the bucket and prefix are joined by s3RemoteFolder into the remote folder and the
    // region is trimmed; other kinds use the folder box and no region.
    p.remoteFolder = s3 ? s3RemoteFolder(m_bucketEdit->text(), m_prefixEdit->text()) : m_remoteFolderEdit->text();
    p.region = s3 ? m_regionEdit->text().trimmed() : QString();
    // Web kinds never carry the anonymous flag, on top of showFieldsOfKind unticking the box when
    // such a kind is chosen.
    p.anonymous = !isWebProtocol(p.protocol) && m_anonymousCheck->isChecked();
    p.savePassword = m_savePasswordCheck->isChecked();
    if (!isWebProtocol(p.protocol)) {
        p.protocol = FtpProtocol(m_protocolCombo->currentData().toInt());
        p.port = m_portBox->value();
    }
    // The pending values are complete before the timer starts; the profile itself is added from
    // the timer, not from here.
    QDialog::accept();
    m_sites.startNewProfileTimer();
}

// Ticking fills fixed anonymous credentials; unticking clears both boxes, including anything typed
// before the tick. This also runs when showFieldsOfKind unticks the box for a web kind.
void ServerProfileWizard::setAnonymous(bool checked)
{
    if (checked) {
        m_userNameEdit->setText(QString::fromLatin1(AnonymousUser));
        m_passwordEdit->setText(QString::fromLatin1(WizardAnonymousPassword));
    } else {
        m_userNameEdit->clear();
        m_passwordEdit->clear();
    }
}

void ServerProfileWizard::enableHostNext()
{
    // An S3 profile without a bucket would upload nowhere.
    const bool s3 = m_kindCombo->currentData().toInt() == int(FtpProtocol::S3);
    // FTP with host "ftp.a.com" enables Next whatever the bucket holds; S3 with that host and a
    // bucket of two spaces stays disabled, since the bucket is trimmed and the host is not.
    m_hostNextButton->setEnabled(!m_hostEdit->text().isEmpty() && (!s3 || !m_bucketEdit->text().trimmed().isEmpty()));
}

// Applies the chosen kind to pages 2 and 3: S3 renames the login labels to keys and swaps the
// folder box for the bucket fields, web kinds hide the anonymous box and the type row, and the
// host label's example follows the kind. It ends by rechecking the host page's Next, because the
// bucket rule depends on the kind.
void ServerProfileWizard::showFieldsOfKind()
{
    const auto kind = FtpProtocol(m_kindCombo->currentData().toInt());
    const bool s3 = kind == FtpProtocol::S3;
    const bool web = isWebProtocol(kind);
    // Unticking goes through setAnonymous, which empties the username and password boxes.
    if (web && m_anonymousCheck->isChecked())
        m_anonymousCheck->setChecked(false);
    m_anonymousCheck->setVisible(!web);
    m_userNameLabel->setText(s3 ? tr("Access key ID:") : tr("Username:"));
    m_passwordLabel->setText(s3 ? tr("Secret key:") : tr("Password:"));
    m_hostLabel->setText(s3    ? tr("Endpoint: (example: https://s3.eu-central-1.amazonaws.com)")
                         : web ? tr("Address: (example: https://dav.mysite.com/site)")
                               : tr("Hostname: (example: ftp.mysite.com)"));
    m_typeRow->setVisible(!web);
    m_remoteFolderLabel->setVisible(!s3);
    m_remoteFolderEdit->setVisible(!s3);
    m_bucketFields->setVisible(s3);
    enableHostNext();
}

// A negative index, as when the combo has no current item, changes nothing. Otherwise the port
// comes from portAfterProtocolChange with the current port and the type it was last set for, and
// m_protocol is updated afterwards so the next change compares against this type.
void ServerProfileWizard::changeProtocol(int index)
{
    if (index < 0)
        return;
    const auto chosen = FtpProtocol(m_protocolCombo->itemData(index).toInt());
    m_portBox->setValue(portAfterProtocolChange(m_portBox->value(), m_protocol, chosen));
    m_protocol = chosen;
}

// Hands the partner address to shellOpen as a URL.
void ServerProfileWizard::openHostingPartnerSite()
{
    shellOpen(QUrl(hostingPartnerSite()));
}

} // namespace datelark::ui
