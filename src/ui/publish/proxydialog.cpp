/*
 * Edits the proxy server settings in a modal window. The constructor builds five labelled fields
 * and reads the stored settings once into m_settings. Each show the program asks for copies
 * m_settings into the fields, and OK copies the fields back, saves them and closes as accepted. A
 * failed load falls back to default settings after an error message, and a failed save shows its
 * error but still closes the window. PortSpinBox lets the port stay blank, and because the port is
 * kept as text, a port not given stays apart from a typed 0.
 */
#include "ui/publish/proxydialog.h"

#include "ui/seams/dialogs.h"
#include "ui/widgets/dialogparts.h"
#include "util/errors.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace datelark::ui {

// Traced with the range 0 to 30000: "8080" sets both the value and the text; "abc" or "40000"
// shows the current value instead; blank or whitespace-only text leaves the field empty and the
// value as it was.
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
    // Blank text maps to the minimum, 0 here, so value() reads 0 while the field shows nothing.
    return text.isEmpty() ? minimum() : QSpinBox::valueFromText(text);
}

ProxyDialog::ProxyDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("proxyDialog"));
    setWindowTitle(tr("Proxy Server"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    const auto addRow = [this, grid](int row, const QString& label, QWidget* field) {
        auto* l = new QLabel(label, this);
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
    };
    m_hostEdit = new QLineEdit(this);
    m_hostEdit->setObjectName(QStringLiteral("hostEdit"));
    m_loginEdit = new QLineEdit(this);
    m_loginEdit->setObjectName(QStringLiteral("loginEdit"));
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_portSpin = new PortSpinBox(this);
    m_portSpin->setObjectName(QStringLiteral("portSpin"));
    m_portSpin->setRange(0, 30000);
    m_portSpin->setValue(0);
    m_typeCombo = new QComboBox(this);
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    m_typeCombo->addItems(proxyTypeNames());
    // No type is chosen until the stored settings name one that is in the list.
    m_typeCombo->setCurrentIndex(-1);
    addRow(0, tr("Proxy Hostname:"), m_hostEdit);
    addRow(1, tr("Proxy Login:"), m_loginEdit);
    addRow(2, tr("Proxy Password:"), m_passwordEdit);
    addRow(3, tr("Port:"), m_portSpin);
    addRow(4, tr("Type:"), m_typeCombo);

    auto* buttons = okCancelRow(this, &m_okButton, &m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(m_okButton, &QPushButton::clicked, this, &ProxyDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &ProxyDialog::reject);

    loadSettings();
    setDesignedSize(this, 237, 184);
}

void ProxyDialog::loadSettings()
{
    try {
        // Loaded once here, so edits are kept in m_settings between shows of the same window.
        m_settings = datelark::loadProxy();
    } catch (const DatelarkError& e) {
        m_settings = ProxySettings();
        Dialogs::error(this, e.message());
    }
}

void ProxyDialog::saveSettings()
{
    try {
        datelark::saveProxy(m_settings);
    } catch (const DatelarkError& e) {
        Dialogs::error(this, e.message());
    }
}

void ProxyDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        showSettings();
}

void ProxyDialog::showSettings()
{
    m_hostEdit->setFocus();
    m_hostEdit->setText(m_settings.host);
    m_loginEdit->setText(m_settings.login);
    m_passwordEdit->setText(m_settings.password);
    m_portSpin->setText(m_settings.port);
    // Needs an exact, case-sensitive match; a stored type that is not in the list leaves the combo
    // as it was, with nothing chosen on the first show.
    const int type = m_typeCombo->findText(m_settings.type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (type >= 0)
        m_typeCombo->setCurrentIndex(type);
}

void ProxyDialog::accept()
{
    m_settings.host = m_hostEdit->text();
    m_settings.login = m_loginEdit->text();
    m_settings.password = m_passwordEdit->text();
    m_settings.port = m_portSpin->text();
    // No chosen type is stored as an empty string.
    m_settings.type = m_typeCombo->currentIndex() >= 0 ? m_typeCombo->currentText() : QString();
    saveSettings();
    // The save runs first, so a failure message appears while the window is still open; the window
    // closes either way.
    QDialog::accept();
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
    // A new window on the stack for each call, so every call reloads the stored settings, and the
    // window's state goes with it when exec returns.
    ProxyDialog window(parent);
    window.exec();
}

} // namespace datelark::ui
