#include "publish/serverprofilewizard.h"

#include "ftpclient.h"
#include "mainwindow.h"
#include "publish/proxydialog.h"
#include "publish/publishwindows.h"
#include "publish/sitesdialog.h"
#include "seams/apphooks.h"
#include "seams/dialogs.h"
#include "serverprofiles.h"
#include "uploadrules.h"
#include "widgets/dialogparts.h"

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
    QLabel* l = boldLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Enter belongs to the boxes of each page, never to a focused button.
    b->setAutoDefault(false);
    return b;
}

bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

QString ServerProfileWizard::hostingPartnerSite()
{
    return makerSite() + QStringLiteral("/hosting/");
}

ServerProfileWizard::ServerProfileWizard(SitesDialog& sites, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_sites(sites)
{
    ensurePublishResources();
    setObjectName(QStringLiteral("serverProfileWizard"));
    setWindowTitle(QStringLiteral("Server Profile Wizard"));
    setFixedSize(469, 298);

    // The pages fill the window and have no tabs; only the buttons move.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    const auto cancel = [this](QWidget* page) {
        QPushButton* b = button(QStringLiteral("Cancel"), "cancelButton", page);
        m_cancelButtons << b;
        connect(b, &QPushButton::clicked, this, &ServerProfileWizard::reject);
        return b;
    };
    const auto buttonRow = [](QWidget* page, std::initializer_list<QPushButton*> list) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(10, 0, 10, 0);
        row->addStretch(1);
        for (QPushButton* b : list)
            row->addWidget(b);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    };
    const auto content = [](QWidget* page) {
        auto* box = new QVBoxLayout;
        box->setContentsMargins(24, 6, 24, 0);
        box->setSpacing(6);
        static_cast<QVBoxLayout*>(page->layout())->addLayout(box, 1);
        return box;
    };

    // Page 1: the name
    QWidget* p1 = makePage(1, QStringLiteral("Server Profile Name"));
    QVBoxLayout* c1 = content(p1);
    c1->addWidget(wrappedBoldLabel(QStringLiteral("What would you like to name this server profile?"), p1));
    c1->addSpacing(8);
    c1->addWidget(new QLabel(QStringLiteral("Profile Name: (example: My Home Site)"), p1));
    m_nameEdit = new QLineEdit(p1);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    c1->addWidget(m_nameEdit);
    c1->addStretch(1);
    m_nameNextButton = button(QStringLiteral("Next >>"), "nameNextButton", p1);
    m_nameNextButton->setEnabled(false);
    buttonRow(p1, {m_nameNextButton, cancel(p1)});

    // Page 2: the login
    QWidget* p2 = makePage(2, QStringLiteral("Username and Password"));
    QVBoxLayout* c2 = content(p2);
    c2->addWidget(
        wrappedBoldLabel(QStringLiteral("What is your username and password used to connect to this server?"), p2));
    c2->addSpacing(8);
    auto* g2 = new QGridLayout;
    g2->setHorizontalSpacing(10);
    m_userNameEdit = new QLineEdit(p2);
    m_userNameEdit->setObjectName(QStringLiteral("userNameEdit"));
    m_passwordEdit = new QLineEdit(p2);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_anonymousCheck = new QCheckBox(QStringLiteral("Anonymous"), p2);
    m_anonymousCheck->setObjectName(QStringLiteral("anonymousCheck"));
    m_savePasswordCheck = new QCheckBox(QStringLiteral("Save Password"), p2);
    m_savePasswordCheck->setObjectName(QStringLiteral("savePasswordCheck"));
    m_savePasswordCheck->setChecked(true);
    g2->addWidget(new QLabel(QStringLiteral("Username:"), p2), 0, 0);
    g2->addWidget(m_userNameEdit, 0, 1);
    g2->addWidget(m_anonymousCheck, 0, 2);
    g2->addWidget(new QLabel(QStringLiteral("Password:"), p2), 1, 0);
    g2->addWidget(m_passwordEdit, 1, 1);
    g2->addWidget(m_savePasswordCheck, 1, 2);
    g2->setColumnStretch(1, 1);
    c2->addLayout(g2);
    c2->addStretch(1);
    m_loginBackButton = button(QStringLiteral("<< Back"), "loginBackButton", p2);
    m_loginNextButton = button(QStringLiteral("Next >>"), "loginNextButton", p2);
    buttonRow(p2, {m_loginBackButton, m_loginNextButton, cancel(p2)});

    // Page 3: the host
    QWidget* p3 = makePage(3, QStringLiteral("Hostname"));
    QVBoxLayout* c3 = content(p3);
    c3->addWidget(wrappedBoldLabel(QStringLiteral("What is the default Hostname for this server?"), p3));
    c3->addSpacing(4);
    c3->addWidget(new QLabel(QStringLiteral("Hostname: (example: ftp.mysite.com)"), p3));
    m_hostEdit = new QLineEdit(p3);
    m_hostEdit->setObjectName(QStringLiteral("hostEdit"));
    c3->addWidget(m_hostEdit);
    m_protocolCombo = new QComboBox(p3);
    m_protocolCombo->setObjectName(QStringLiteral("protocolCombo"));
    m_protocolCombo->addItems(connectionTypeNames());
    m_portBox = new QSpinBox(p3);
    m_portBox->setObjectName(QStringLiteral("portBox"));
    m_portBox->setRange(1, 65535);
    m_portBox->setValue(defaultPort(FtpProtocol::Ftp));
    auto* typeRow = new QHBoxLayout;
    auto* typeLabel = new QLabel(tr("&Connection type:"), p3);
    typeLabel->setBuddy(m_protocolCombo);
    auto* portLabel = new QLabel(tr("&Port:"), p3);
    portLabel->setBuddy(m_portBox);
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(m_protocolCombo, 1);
    typeRow->addSpacing(10);
    typeRow->addWidget(portLabel);
    typeRow->addWidget(m_portBox);
    c3->addLayout(typeRow);
    c3->addWidget(new QLabel(QStringLiteral("Default folder on host: (optional)"), p3));
    m_remoteFolderEdit = new QLineEdit(p3);
    m_remoteFolderEdit->setObjectName(QStringLiteral("remoteFolderEdit"));
    refuseProtocolBreaks({m_userNameEdit, m_passwordEdit, m_hostEdit, m_remoteFolderEdit});
    c3->addWidget(m_remoteFolderEdit);
    c3->addStretch(1);
    m_hostBackButton = button(QStringLiteral("<< Back"), "hostBackButton", p3);
    m_hostNextButton = button(QStringLiteral("Next >>"), "hostNextButton", p3);
    m_hostNextButton->setEnabled(false);
    buttonRow(p3, {m_hostBackButton, m_hostNextButton, cancel(p3)});

    // Page 4: the proxy question
    QWidget* p4 = makePage(4, QStringLiteral("Advanced Settings"));
    QVBoxLayout* c4 = content(p4);
    c4->addWidget(wrappedBoldLabel(QStringLiteral("Do you use a proxy or socks server to access the internet?"), p4));
    c4->addSpacing(8);
    m_noProxyButton = button(QStringLiteral("No, I don't even  know what that is."), "noProxyButton", p4);
    m_proxyButton = button(QStringLiteral("Yes, I use a proxy or socks server."), "proxyButton", p4);
    for (QPushButton* b : {m_noProxyButton, m_proxyButton}) {
        b->setMinimumHeight(30);
        c4->addWidget(b);
    }
    c4->addStretch(1);
    m_proxyBackButton = button(QStringLiteral("<< Back"), "proxyBackButton", p4);
    m_proxyNextButton = button(QStringLiteral("Next >>"), "proxyNextButton", p4);
    buttonRow(p4, {m_proxyBackButton, m_proxyNextButton, cancel(p4)});

    // Page 5: the end
    QWidget* p5 = makePage(5, QStringLiteral("Congratulations, you have sucessfully completed the server setup."));
    QVBoxLayout* c5 = content(p5);
    m_hostingPicture = new QPushButton(p5);
    m_hostingPicture->setObjectName(QStringLiteral("hostingPicture"));
    m_hostingPicture->setFlat(true);
    m_hostingPicture->setAutoDefault(false);
    m_hostingPicture->setCursor(Qt::PointingHandCursor);
    m_hostingPicture->setIcon(QIcon(QStringLiteral(":/publish/hosting.svg")));
    m_hostingPicture->setIconSize(QSize(300, 110));
    m_hostingPicture->setToolTip(hostingPartnerSite());
    m_hostingPicture->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    c5->addStretch(1);
    c5->addWidget(m_hostingPicture, 0, Qt::AlignHCenter);
    c5->addStretch(1);
    m_finishBackButton = button(QStringLiteral("<< Back"), "finishBackButton", p5);
    m_finishButton = button(QStringLiteral("Finish"), "finishButton", p5);
    buttonRow(p5, {m_finishBackButton, m_finishButton});

    for (QWidget* w : std::initializer_list<QWidget*>{m_nameEdit, m_userNameEdit, m_passwordEdit, m_anonymousCheck,
                                                      m_savePasswordCheck, m_hostEdit, m_remoteFolderEdit,
                                                      m_protocolCombo, m_portBox})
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
    connect(m_protocolCombo, &QComboBox::currentIndexChanged, this, &ServerProfileWizard::changeProtocol);

    goToPage(1);
}

QWidget* ServerProfileWizard::makePage(int step, const QString& subtitle)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page%1").arg(step));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(6);

    auto* banner = new QFrame(page);
    banner->setObjectName(QStringLiteral("banner"));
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
    QLabel* title = wrappedBoldLabel(QStringLiteral("Server Profile Wizard (Step %1 of 5)").arg(step), banner);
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

int ServerProfileWizard::currentPage() const
{
    return m_pages->currentIndex() + 1;
}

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

void ServerProfileWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_nameEdit->setFocus();
}

bool ServerProfileWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnter(event)) {
        if (watched == m_nameEdit)
            nextFromNamePage();
        else if (watched == m_userNameEdit || watched == m_passwordEdit || watched == m_anonymousCheck ||
                 watched == m_savePasswordCheck)
            nextFromLoginPage();
        else if (watched == m_hostEdit || watched == m_remoteFolderEdit || watched == m_protocolCombo ||
                 watched == m_portBox)
            nextFromHostPage();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        if (watched == m_nameEdit)
            m_nameNextButton->setEnabled(!m_nameEdit->text().isEmpty());
        else if (watched == m_hostEdit)
            enableHostNext();
    }
    return QDialog::eventFilter(watched, event);
}

void ServerProfileWizard::nextFromNamePage()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty())
        return;
    if (m_sites.profiles().contains(name)) {
        Dialogs::information(this, QStringLiteral("A site with that name already exists, please choose another one."),
                             windowTitle());
        return;
    }
    goToPage(2);
}

void ServerProfileWizard::nextFromLoginPage()
{
    goToPage(3);
}

void ServerProfileWizard::backToNamePage()
{
    goToPage(1);
}

void ServerProfileWizard::nextFromHostPage()
{
    if (!m_hostEdit->text().isEmpty())
        goToPage(4);
}

void ServerProfileWizard::backToLoginPage()
{
    goToPage(2);
}

void ServerProfileWizard::skipProxy()
{
    goToPage(5);
}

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

void ServerProfileWizard::accept()
{
    PendingProfile& p = m_sites.pendingProfile;
    p.name = m_nameEdit->text();
    p.host = m_hostEdit->text();
    p.userName = m_userNameEdit->text();
    p.password = m_passwordEdit->text();
    p.remoteFolder = m_remoteFolderEdit->text();
    p.anonymous = m_anonymousCheck->isChecked();
    p.savePassword = m_savePasswordCheck->isChecked();
    p.protocol = m_protocolCombo->currentIndex();
    p.port = m_portBox->value();
    QDialog::accept();
    m_sites.startNewProfileTimer();
}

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
    m_hostNextButton->setEnabled(!m_hostEdit->text().isEmpty());
}

void ServerProfileWizard::changeProtocol(int index)
{
    if (index < 0)
        return;
    m_portBox->setValue(portAfterProtocolChange(m_portBox->value(), FtpProtocol(m_protocol), FtpProtocol(index)));
    m_protocol = index;
}

void ServerProfileWizard::openHostingPartnerSite()
{
    shellOpen(QUrl(hostingPartnerSite()));
}

} // namespace datelark::ui
