#pragma once

#include "publish/ftpclient.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace datelark::ui {

class SitesDialog;

// "Server Profile Wizard": five pages that make a new server profile (name, login, host,
// proxy question, end). On "Finish" it hands the values to the profiles window, which adds
// the profile 100 ms later.
class ServerProfileWizard : public QDialog {
    Q_OBJECT
public:
    ServerProfileWizard(SitesDialog& sites, QWidget* parent = nullptr);

    // The partner's site opened by the picture of the last page.
    static QString hostingPartnerSite();

    int currentPage() const; // 1 to 5

    // "Finish": hands the values to the profiles window and starts its new-profile timer.
    void accept() override;

public Q_SLOTS:
    void nextFromNamePage(); // refuses a name that is taken
    void nextFromLoginPage();
    void backToNamePage();
    void nextFromHostPage();
    void backToLoginPage();
    void skipProxy();
    void setUpProxy();
    void nextFromProxyPage();
    void backToHostPage();
    void backToProxyPage();
    void setAnonymous(bool checked);
    void enableHostNext();
    // The port follows the connection type while it holds the previous type's default.
    void changeProtocol(int index);
    void openHostingPartnerSite();
    // The kind of server chosen on the first page: its fields on the later pages.
    void showFieldsOfKind();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makePage(int step, const QString& subtitle);
    void goToPage(int page);

    SitesDialog& m_sites;
    QStackedWidget* m_pages;
    QLineEdit* m_nameEdit;
    QLineEdit* m_userNameEdit;
    QLineEdit* m_passwordEdit;
    QCheckBox* m_anonymousCheck;
    QCheckBox* m_savePasswordCheck;
    QLineEdit* m_hostEdit;
    QLineEdit* m_remoteFolderEdit;
    QComboBox* m_kindCombo;  // FTP (the type is set in "My Sites"), WebDAV or S3
    QLineEdit* m_regionEdit; // S3
    QLineEdit* m_bucketEdit; // S3
    QLineEdit* m_prefixEdit; // S3
    QLabel* m_userNameLabel;
    QLabel* m_passwordLabel;
    QLabel* m_hostLabel;
    QLabel* m_remoteFolderLabel;
    QWidget* m_bucketFields; // the region, bucket and prefix with their labels
    QComboBox* m_protocolCombo;
    QSpinBox* m_portBox;
    FtpProtocol m_protocol = FtpProtocol::Ftp; // the type the port was last set for
    QWidget* m_typeRow;                        // the connection type and port of the FTP kinds
    QPushButton* m_nameNextButton;
    QPushButton* m_loginNextButton;
    QPushButton* m_loginBackButton;
    QPushButton* m_hostNextButton;
    QPushButton* m_hostBackButton;
    QPushButton* m_noProxyButton; // "No, ..."
    QPushButton* m_proxyButton;   // "Yes, ...": the proxy window
    QPushButton* m_proxyNextButton;
    QPushButton* m_proxyBackButton;
    QPushButton* m_finishBackButton;
    QPushButton* m_finishButton;
    QList<QPushButton*> m_cancelButtons; // one on each of the pages 1 to 4
    QPushButton* m_hostingPicture;       // the picture of page 5
};

} // namespace datelark::ui
