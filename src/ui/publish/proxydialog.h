#pragma once

#include "proxysettings.h"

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

    void loadProxy();
    void saveProxy();

    // The five values as last read or confirmed.
    ProxySettings settings;

    QLineEdit* hostNameEdit;
    QLineEdit* loginEdit;
    QLineEdit* passwordEdit;
    PortSpinBox* portSpin;
    QComboBox* typeDrop;
    QPushButton* okButton;
    QPushButton* cancelButton;

public Q_SLOTS:
    void Button1Click(); // "Ok"
    void Button2Click(); // "Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
};

// Makes a new proxy window, shows it modally and releases it.
void showProxySettings(QWidget* parent);

} // namespace datelark::ui
