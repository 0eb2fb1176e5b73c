#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace datelark::ui {

class SitesDialog;

// "Server Profile Wizard": five pages that make a new server profile (name, login, host,
// proxy question, end). On "Finish" it hands the values to the profiles window, which adds
// the profile 100 ms later.
class ServerProfileWizard : public QDialog {
    Q_OBJECT
public:
    ServerProfileWizard(SitesDialog& servers, QWidget* parent = nullptr);

    // The partner's site opened by the picture of the last page.
    static QString hostingPartnerSite();

    int currentPage() const; // 1 to 5

    QStackedWidget* pages;
    QLineEdit* eNickname;
    QLineEdit* eUser;
    QLineEdit* ePass;
    QCheckBox* cAnon;
    QCheckBox* cSavePass;
    QLineEdit* eHost;
    QLineEdit* eRemotePath;
    QPushButton* Button4;              // page 1 "Next >>"
    QPushButton* Button1;              // page 2 "Next >>"
    QPushButton* Button2;              // page 2 "<< Back"
    QPushButton* Button3;              // page 3 "Next >>"
    QPushButton* Button5;              // page 3 "<< Back"
    QPushButton* Button6;              // page 4 "No, ..."
    QPushButton* Button7;              // page 4 "Yes, ..."
    QPushButton* Button8;              // page 4 "Next >>"
    QPushButton* Button9;              // page 4 "<< Back"
    QPushButton* Button10;             // page 5 "<< Back"
    QPushButton* Button11;             // page 5 "Finish"
    QList<QPushButton*> cancelButtons; // Button12, one on each of pages 1 to 4
    QPushButton* Image11;              // the picture of page 5

public Q_SLOTS:
    void Button4Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void cAnonClick(bool checked);
    void eHostChange();
    void Image11Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makePage(int step, const QString& subtitle);
    void goToPage(int page);

    SitesDialog& m_servers;
};

} // namespace datelark::ui
