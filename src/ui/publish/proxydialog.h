#pragma once

#include "publish/proxysettings.h"

#include <QDialog>
#include <QSpinBox>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace datelark::ui {

// A port box that may also stand empty, as an empty stored port shows.
class PortSpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    void setText(const QString& text);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
};

// "Proxy Server": host, login, password, port and type of the proxy or socks server, kept
// in the user's store. Every opening makes a new window.
class ProxyDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProxyDialog(QWidget* parent = nullptr);

    // The five values as last read or confirmed.
    const ProxySettings& settings() const { return m_settings; }

    // "Ok": takes the boxes' values and saves them.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadSettings();
    void saveSettings();
    void showSettings();

    ProxySettings m_settings;
    QLineEdit* m_hostEdit;
    QLineEdit* m_loginEdit;
    QLineEdit* m_passwordEdit;
    PortSpinBox* m_portSpin;
    QComboBox* m_typeCombo;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

// Makes a new proxy window, shows it modally and releases it.
void showProxySettings(QWidget* parent);

} // namespace datelark::ui
