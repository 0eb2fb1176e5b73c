#include "publish/serverprofilewizard.h"

#include "dialogs.h"
#include "mainwindow.h"
#include "publish/proxydialog.h"
#include "publish/publishwindows.h"
#include "publish/sitesdialog.h"
#include "uploadrules.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

ServerProfileWizard::ServerProfileWizard(SitesDialog& servers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_servers(servers)
{
    ensurePublishResources();
    setObjectName(QStringLiteral("winServerWizard"));
    setWindowTitle(QStringLiteral("Server Profile Wizard"));
    setFixedSize(469, 298);

    // FormCreate: the pages fill the window and have no tabs; only the buttons move.
    pages = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);

    const auto cancel = [this](QWidget* page) {
        QPushButton* b = button(QStringLiteral("Cancel"), "Button12", page);
        cancelButtons << b;
        connect(b, &QPushButton::clicked, this, &ServerProfileWizard::Button12Click);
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
    eNickname = new QLineEdit(p1);
    eNickname->setObjectName(QStringLiteral("eNickname"));
    c1->addWidget(eNickname);
    c1->addStretch(1);
    Button4 = button(QStringLiteral("Next >>"), "Button4", p1);
    Button4->setEnabled(false);
    buttonRow(p1, {Button4, cancel(p1)});

    // Page 2: the login
    QWidget* p2 = makePage(2, QStringLiteral("Username and Password"));
    QVBoxLayout* c2 = content(p2);
    c2->addWidget(
        wrappedBoldLabel(QStringLiteral("What is your username and password used to connect to this server?"), p2));
    c2->addSpacing(8);
    auto* g2 = new QGridLayout;
    g2->setHorizontalSpacing(10);
    eUser = new QLineEdit(p2);
    eUser->setObjectName(QStringLiteral("eUser"));
    ePass = new QLineEdit(p2);
    ePass->setObjectName(QStringLiteral("ePass"));
    ePass->setEchoMode(QLineEdit::Password);
    cAnon = new QCheckBox(QStringLiteral("Anonymous"), p2);
    cAnon->setObjectName(QStringLiteral("cAnon"));
    cSavePass = new QCheckBox(QStringLiteral("Save Password"), p2);
    cSavePass->setObjectName(QStringLiteral("cSavePass"));
    cSavePass->setChecked(true);
    g2->addWidget(new QLabel(QStringLiteral("Username:"), p2), 0, 0);
    g2->addWidget(eUser, 0, 1);
    g2->addWidget(cAnon, 0, 2);
    g2->addWidget(new QLabel(QStringLiteral("Password:"), p2), 1, 0);
    g2->addWidget(ePass, 1, 1);
    g2->addWidget(cSavePass, 1, 2);
    g2->setColumnStretch(1, 1);
    c2->addLayout(g2);
    c2->addStretch(1);
    Button2 = button(QStringLiteral("<< Back"), "Button2", p2);
    Button1 = button(QStringLiteral("Next >>"), "Button1", p2);
    buttonRow(p2, {Button2, Button1, cancel(p2)});

    // Page 3: the host
    QWidget* p3 = makePage(3, QStringLiteral("Hostname"));
    QVBoxLayout* c3 = content(p3);
    c3->addWidget(wrappedBoldLabel(QStringLiteral("What is the default Hostname for this server?"), p3));
    c3->addSpacing(4);
    c3->addWidget(new QLabel(QStringLiteral("Hostname: (example: ftp.mysite.com)"), p3));
    eHost = new QLineEdit(p3);
    eHost->setObjectName(QStringLiteral("eHost"));
    c3->addWidget(eHost);
    c3->addWidget(new QLabel(QStringLiteral("Default folder on host: (optional)"), p3));
    eRemotePath = new QLineEdit(p3);
    eRemotePath->setObjectName(QStringLiteral("eRemotePath"));
    c3->addWidget(eRemotePath);
    c3->addStretch(1);
    Button5 = button(QStringLiteral("<< Back"), "Button5", p3);
    Button3 = button(QStringLiteral("Next >>"), "Button3", p3);
    Button3->setEnabled(false);
    buttonRow(p3, {Button5, Button3, cancel(p3)});

    // Page 4: the proxy question
    QWidget* p4 = makePage(4, QStringLiteral("Advanced Settings"));
    QVBoxLayout* c4 = content(p4);
    c4->addWidget(wrappedBoldLabel(QStringLiteral("Do you use a proxy or socks server to access the internet?"), p4));
    c4->addSpacing(8);
    Button6 = button(QStringLiteral("No, I don't even  know what that is."), "Button6", p4);
    Button7 = button(QStringLiteral("Yes, I use a proxy or socks server."), "Button7", p4);
    for (QPushButton* b : {Button6, Button7}) {
        b->setMinimumHeight(30);
        c4->addWidget(b);
    }
    c4->addStretch(1);
    Button9 = button(QStringLiteral("<< Back"), "Button9", p4);
    Button8 = button(QStringLiteral("Next >>"), "Button8", p4);
    buttonRow(p4, {Button9, Button8, cancel(p4)});

    // Page 5: the end
    QWidget* p5 = makePage(5, QStringLiteral("Congratulations, you have sucessfully completed the server setup."));
    QVBoxLayout* c5 = content(p5);
    Image11 = new QPushButton(p5);
    Image11->setObjectName(QStringLiteral("Image11"));
    Image11->setFlat(true);
    Image11->setAutoDefault(false);
    Image11->setCursor(Qt::PointingHandCursor);
    Image11->setIcon(QIcon(QStringLiteral(":/publish/hosting.svg")));
    Image11->setIconSize(QSize(300, 110));
    Image11->setToolTip(hostingPartnerSite());
    Image11->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    c5->addStretch(1);
    c5->addWidget(Image11, 0, Qt::AlignHCenter);
    c5->addStretch(1);
    Button10 = button(QStringLiteral("<< Back"), "Button10", p5);
    Button11 = button(QStringLiteral("Finish"), "Button11", p5);
    buttonRow(p5, {Button10, Button11});

    for (QWidget* w : std::initializer_list<QWidget*>{eNickname, eUser, ePass, cAnon, cSavePass, eHost, eRemotePath})
        w->installEventFilter(this);

    connect(Button4, &QPushButton::clicked, this, &ServerProfileWizard::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &ServerProfileWizard::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ServerProfileWizard::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &ServerProfileWizard::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &ServerProfileWizard::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &ServerProfileWizard::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &ServerProfileWizard::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &ServerProfileWizard::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &ServerProfileWizard::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &ServerProfileWizard::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &ServerProfileWizard::Button11Click);
    connect(Image11, &QPushButton::clicked, this, &ServerProfileWizard::Image11Click);
    connect(cAnon, &QCheckBox::toggled, this, &ServerProfileWizard::cAnonClick);
    connect(eHost, &QLineEdit::textChanged, this, &ServerProfileWizard::eHostChange);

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

    pages->addWidget(page);
    return page;
}

int ServerProfileWizard::currentPage() const
{
    return pages->currentIndex() + 1;
}

void ServerProfileWizard::goToPage(int page)
{
    pages->setCurrentIndex(page - 1);
    // Each page's own first box gets the keys.
    switch (page) {
    case 1:
        eNickname->setFocus();
        break;
    case 2:
        eUser->setFocus();
        break;
    case 3:
        eHost->setFocus();
        break;
    default:
        break;
    }
}

void ServerProfileWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    eNickname->setFocus();
}

bool ServerProfileWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnter(event)) {
        if (watched == eNickname)
            Button4Click();
        else if (watched == eUser || watched == ePass || watched == cAnon || watched == cSavePass)
            Button1Click();
        else if (watched == eHost || watched == eRemotePath)
            Button3Click();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        if (watched == eNickname) // eNicknameKeyUp
            Button4->setEnabled(!eNickname->text().isEmpty());
        else if (watched == eHost) // eHostKeyUp
            eHostChange();
    }
    return QDialog::eventFilter(watched, event);
}

void ServerProfileWizard::Button4Click()
{
    const QString name = eNickname->text();
    if (name.isEmpty())
        return;
    if (m_servers.profiles().contains(name)) {
        Dialogs::information(this, QStringLiteral("A site with that name already exists, please choose another one."),
                             windowTitle());
        return;
    }
    goToPage(2);
}

void ServerProfileWizard::Button1Click()
{
    goToPage(3);
}

void ServerProfileWizard::Button2Click()
{
    goToPage(1);
}

void ServerProfileWizard::Button3Click()
{
    if (!eHost->text().isEmpty())
        goToPage(4);
}

void ServerProfileWizard::Button5Click()
{
    goToPage(2);
}

void ServerProfileWizard::Button6Click()
{
    goToPage(5);
}

void ServerProfileWizard::Button7Click()
{
    showProxySettings(this);
}

void ServerProfileWizard::Button8Click()
{
    goToPage(5);
}

void ServerProfileWizard::Button9Click()
{
    goToPage(3);
}

void ServerProfileWizard::Button10Click()
{
    goToPage(4);
}

void ServerProfileWizard::Button11Click()
{
    PendingServer& p = m_servers.pendingServer;
    p.name = eNickname->text();
    p.host = eHost->text();
    p.userName = eUser->text();
    p.password = ePass->text();
    p.remoteFolder = eRemotePath->text();
    p.anonymous = cAnon->isChecked();
    p.savePassword = cSavePass->isChecked();
    accept();
    m_servers.startNewProfileTimer();
}

void ServerProfileWizard::Button12Click()
{
    reject();
}

void ServerProfileWizard::cAnonClick(bool checked)
{
    if (checked) {
        eUser->setText(QString::fromLatin1(AnonymousUser));
        ePass->setText(QString::fromLatin1(WizardAnonymousPassword));
    } else {
        eUser->clear();
        ePass->clear();
    }
}

void ServerProfileWizard::eHostChange()
{
    Button3->setEnabled(!eHost->text().isEmpty());
}

void ServerProfileWizard::Image11Click()
{
    shellOpen(QUrl(hostingPartnerSite()));
}

} // namespace datelark::ui
