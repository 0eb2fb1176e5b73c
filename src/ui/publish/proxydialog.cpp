#include "publish/proxydialog.h"

#include "dialogs.h"
#include "errors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace datelark::ui {

void PortSpinBox::setText(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok && n >= minimum() && n <= maximum()) {
        setValue(n);
        lineEdit()->setText(textFromValue(n));
    } else {
        lineEdit()->setText(text.trimmed().isEmpty() ? QString() : textFromValue(value()));
    }
}

QValidator::State PortSpinBox::validate(QString& input, int& pos) const
{
    // Empty is a port not given, not a number typed halfway.
    if (input.isEmpty())
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

int PortSpinBox::valueFromText(const QString& text) const
{
    return text.isEmpty() ? minimum() : QSpinBox::valueFromText(text);
}

ProxyDialog::ProxyDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("windowProxy"));
    setWindowTitle(QStringLiteral("Proxy Server"));
    setFixedSize(237, 184);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    const auto addRow = [this, grid](int row, const QString& label, QWidget* field) {
        auto* l = new QLabel(label, this);
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
    };
    hostNameEdit = new QLineEdit(this);
    hostNameEdit->setObjectName(QStringLiteral("txtHostName"));
    loginEdit = new QLineEdit(this);
    loginEdit->setObjectName(QStringLiteral("txtLogin"));
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("txtPassword"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    portSpin = new PortSpinBox(this);
    portSpin->setObjectName(QStringLiteral("spinPort"));
    portSpin->setRange(0, 30000);
    portSpin->setValue(0);
    typeDrop = new QComboBox(this);
    typeDrop->setObjectName(QStringLiteral("dropType"));
    typeDrop->addItems(proxyTypeNames());
    typeDrop->setCurrentIndex(-1);
    addRow(0, QStringLiteral("Proxy Hostname:"), hostNameEdit);
    addRow(1, QStringLiteral("Proxy Login:"), loginEdit);
    addRow(2, QStringLiteral("Proxy Password:"), passwordEdit);
    addRow(3, QStringLiteral("Port:"), portSpin);
    addRow(4, QStringLiteral("Type:"), typeDrop);

    auto* buttons = okCancelRow(this, &okButton, &cancelButton, QStringLiteral("Ok"), QStringLiteral("Cancel"),
                                QStringLiteral("Button1"), QStringLiteral("Button2"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &ProxyDialog::Button1Click);
    connect(cancelButton, &QPushButton::clicked, this, &ProxyDialog::Button2Click);

    // FormCreate
    settings = ProxySettings();
    loadProxy();
}

void ProxyDialog::loadProxy()
{
    try {
        settings = datelark::loadProxy();
    } catch (const DatelarkError& e) {
        settings = ProxySettings();
        Dialogs::error(this, e.message());
    }
}

void ProxyDialog::saveProxy()
{
    try {
        datelark::saveProxy(settings);
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message());
    }
}

void ProxyDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ProxyDialog::FormShow()
{
    hostNameEdit->setFocus();
    hostNameEdit->setText(settings.host);
    loginEdit->setText(settings.login);
    passwordEdit->setText(settings.password);
    portSpin->setText(settings.port);
    const int type = typeDrop->findText(settings.type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (type >= 0)
        typeDrop->setCurrentIndex(type);
}

void ProxyDialog::Button1Click()
{
    settings.host = hostNameEdit->text();
    settings.login = loginEdit->text();
    settings.password = passwordEdit->text();
    settings.port = portSpin->text();
    settings.type = typeDrop->currentIndex() >= 0 ? typeDrop->currentText() : QString();
    saveProxy();
    accept();
}

void ProxyDialog::Button2Click()
{
    reject();
}

void ProxyDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape does not cancel this window; only the button and the close box do.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showProxySettings(QWidget* parent)
{
    ProxyDialog window(parent);
    window.exec();
}

} // namespace datelark::ui
