#pragma once

#include "publish/serverprofiles.h"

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

class RemoteServerDialog;

// The values the wizard leaves on "Finish" for the new profile.
struct PendingProfile {
    QString name;
    QString host;
    QString userName;
    QString password;
    QString remoteFolder;
    bool anonymous = false;
    bool savePassword = false;
    FtpProtocol protocol = FtpProtocol::Ftp;
    QString region;
    int port = 21; // for the FTP kinds; web addresses hold their own
};

// "My Sites": the stored server profiles in a tree, the settings of the selected one, and
// the commands to add, delete, rename and connect. Made once, then only hidden.
class SitesDialog : public QDialog {
    Q_OBJECT
public:
    explicit SitesDialog(QWidget* parent = nullptr);
    ~SitesDialog() override;

    QList<ServerProfile>& profileList() { return m_profiles->list; }
    ServerProfiles& profiles() { return *m_profiles; }
    int selectedProfile() const { return m_selectedProfile; }
    bool loading() const { return m_loading; }

    // What "Connect" hands the upload window: the files it was last opened with and the
    // folder they lie in.
    void setRequiredFiles(const QStringList& files, const QString& documentFolder);
    QStringList requiredFiles() const { return m_requiredFiles; }

    PendingProfile pendingProfile;
    // Started by the wizard's "Finish"; adds pendingProfile 100 ms later.
    void startNewProfileTimer() { m_newProfileTimer.start(); }
    QTimer& renameTimer() { return m_renameTimer; }
    QTimer& newProfileTimer() { return m_newProfileTimer; }

public Q_SLOTS:
    void showProfile(int position); // -1: the tree's current node
    void enableSettings();
    void disableSettings();
    void addPendingProfile();

    void showCurrentProfile();
    void renameCurrentProfile(const QString& text);
    void connectToSelected(); // a double click in the tree: hides, connects, saves nothing
    void connectAndSave();    // "Connect" and Enter: then saves the profiles and closes
    void saveAndClose();      // "Close" and Escape (the close box does not save)
    void addProfile();        // through the wizard
    void deleteProfile();
    void setUpProxy();
    void browseLocalFolder();
    void changeProtocol(int index);
    void setAnonymous(bool checked);
    void reopenRenameEditor();

Q_SIGNALS:
    // Connecting asks for the upload window, which belongs to the main window: a direct
    // connection sets *window (it stays null when no one answers).
    void uploadWindowRequested(RemoteServerDialog** window);
    // A profile was renamed: an upload window open on it goes by the new name too.
    void siteRenamed(const QString& oldName, const QString& newName);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reserveNoteRoom();
    void treeKeyReleased(int key);
    // Renames the profile at position, unless it no longer has oldName.
    void renameProfile(int position, const QString& oldName, const QString& text);
    void saveProfiles();
    // Runs change on the shown record, unless a profile is being copied into the controls.
    template <class Change> void editRecord(Change change);
    void stepTimeout(int delta);
    // Shows only the fields of the connection type, named as that type names them.
    void showFieldsFor(FtpProtocol protocol);
    // The S3 bucket and prefix boxes and the remote folder box show the same folder.
    void showBucketAndPrefix(const QString& remoteFolder);

    std::unique_ptr<ServerProfiles> m_profiles;
    int m_selectedProfile = -1;
    bool m_loading = false;
    QTimer m_renameTimer;
    QTimer m_newProfileTimer;
    QTreeWidget* m_profileTree;
    QPushButton* m_addButton;
    QPushButton* m_deleteButton;
    QLineEdit* m_hostEdit;
    QLineEdit* m_userNameEdit;
    QLineEdit* m_passwordEdit;
    QCheckBox* m_anonymousCheck;
    QCheckBox* m_passiveModeCheck;
    QCheckBox* m_savePasswordCheck;
    QCheckBox* m_keepAliveCheck;
    QLineEdit* m_portEdit;
    QLineEdit* m_timeoutEdit;
    QToolButton* m_timeoutUpButton;
    QToolButton* m_timeoutDownButton;
    QLabel* m_protocolNote; // what the chosen type encrypts
    QComboBox* m_protocolCombo;
    QLineEdit* m_remoteFolderEdit;
    QLineEdit* m_localFolderEdit;
    QToolButton* m_browseButton; // "Browse"
    QLineEdit* m_commentEdit;
    QLineEdit* m_regionEdit; // S3
    QLineEdit* m_bucketEdit; // S3
    QLineEdit* m_prefixEdit; // S3
    QLabel* m_hostLabel;
    QLabel* m_userNameLabel;
    QLabel* m_passwordLabel;
    QLabel* m_portLabel;
    QLabel* m_regionLabel;
    QLabel* m_remoteFolderLabel;
    QLabel* m_bucketLabel;
    QLabel* m_prefixLabel;
    QPushButton* m_proxyButton;   // "Proxy Setup"
    QPushButton* m_connectButton; // "Connect"
    QPushButton* m_closeButton;   // "Close"
    QLabel* m_passwordPlaceLabel; // the keyring or the settings file

    QList<QWidget*> m_settings;
    QList<QWidget*> m_enterConnects;
    QObject* m_enterPressedIn = nullptr;
    QStringList m_requiredFiles;
    QString m_documentFolder;
};

} // namespace datelark::ui
