#pragma once

#include "serverprofiles.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace datelark::ui {

// The values the wizard leaves on "Finish" for the new profile.
struct PendingServer {
    QString ItemName;
    QString HostName;
    QString Username;
    QString Password;
    QString HostDirName;
    bool Anonymous = false;
    bool SavePassword = false;
};

// "My Sites": the stored server profiles in a tree, the settings of the selected one, and
// the commands to add, delete, rename and connect. Made once, then only hidden.
class SitesDialog : public QDialog {
    Q_OBJECT
public:
    explicit SitesDialog(QWidget* parent = nullptr);
    ~SitesDialog() override;

    QList<ServerProfile>& serverList() { return m_profiles->serverList; }
    ServerProfiles& profiles() { return *m_profiles; }
    int selectedServer() const { return m_selectedServer; }
    bool loading() const { return m_loading; }

    // What "Connect" hands the upload window: the files it was last opened with and the
    // folder they lie in.
    void setRequiredFiles(const QStringList& files, const QString& documentFolder);
    QStringList requiredFiles() const { return m_requiredFiles; }

    PendingServer pendingServer;
    // Started by the wizard's "Finish"; adds pendingServer 100 ms later.
    void startNewProfileTimer() { m_timer2.start(); }
    QTimer& renameTimer() { return m_timer1; }
    QTimer& newProfileTimer() { return m_timer2; }

    QTreeWidget* tvServers;
    QPushButton* btnAdd;
    QPushButton* btnDelete;
    QLineEdit* txtHostName;
    QLineEdit* txtUsername;
    QLineEdit* txtPassword;
    QCheckBox* chkAnonymous;
    QCheckBox* chkPassiveMode;
    QCheckBox* chkSavePassword;
    QCheckBox* noop;
    QLineEdit* txtPort;
    QLineEdit* txtTimeout;
    QToolButton* timeoutUp;
    QToolButton* timeoutDown;
    QComboBox* protocolDrop;
    QLineEdit* txtHostDirName;
    QLineEdit* txtLocalDirName;
    QToolButton* SpeedButton1; // "Browse"
    QLineEdit* txtComment;
    QPushButton* button12; // "Proxy Setup"
    QPushButton* btnOk;    // "Connect"
    QPushButton* Button2;  // "Close"

public Q_SLOTS:
    void showServer(int position);
    void enableSettings();
    void disableSettings();
    void addServer();

    void tvServersChange();
    void tvServersEdited(const QString& text);
    void button1Click(); // connect; also a double click in the tree
    void btnOkClick();
    void Button2Click();
    void btnAddClick();
    void btnDeleteClick();
    void button12Click();
    void SpeedButton1Click();
    void protocolDropChange(int index);
    void chkAnonymousClick(bool checked);
    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tvServersKeyUp(int key);
    void saveServers();
    // Runs change on the shown record, unless a profile is being copied into the controls.
    template <class Change> void editRecord(Change change);
    void stepTimeout(int delta);

    std::unique_ptr<ServerProfiles> m_profiles;
    int m_selectedServer = -1;
    bool m_loading = false;
    QTimer m_timer1; // rename
    QTimer m_timer2; // new profile
    QList<QWidget*> m_settings;
    QList<QWidget*> m_enterConnects;
    QObject* m_enterPressedIn = nullptr;
    QStringList m_requiredFiles;
    QString m_documentFolder;
};

} // namespace datelark::ui
