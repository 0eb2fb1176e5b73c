#pragma once

#include "publish/ftpclient.h"

#include <QColor>
#include <QDialog>
#include <QSet>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace datelark {
struct ServerProfile;
}

namespace datelark::ui {

// "Remote Server": connects to the chosen profile's server, shows its folders so that the
// user can move to the one the calendar belongs in, and uploads the required files there,
// with a coloured log of every command and reply and the progress of the file being sent.
// Made by the first "Connect" and kept for the rest of the run, with its client (replaced when
// a profile of another kind connects: FTP, WebDAV or S3).
class RemoteServerDialog : public QDialog {
    Q_OBJECT
public:
    // Log colours
    static inline const QColor CommandColour{0, 0, 255};
    static inline const QColor ReplyColour{0, 0, 0};
    static inline const QColor UploadColour{0, 128, 0};
    static inline const QColor ErrorColour{255, 0, 0};

    explicit RemoteServerDialog(QWidget* parent = nullptr);
    ~RemoteServerDialog() override;

    FtpClient* client() const { return m_client.get(); }

    // The entries "Upload Files Here" sends, and the folder their local files lie in.
    void setRequiredFiles(const QStringList& files, const QString& documentFolder);
    QStringList requiredFiles() const { return m_files; }

    // Connects to the profile's server and waits until the connection is made or has failed.
    // A profile with a user name but no password asks for one; the answer is left in
    // profile.password. False when no connection was made.
    bool connectToServer(ServerProfile& profile);
    bool uploading() const { return m_uploading; }
    // "My Sites" renamed a profile: the title follows when it names that profile.
    void renameSite(const QString& oldName, const QString& newName);

public Q_SLOTS:
    void uploadFiles();                         // "Upload Files Here"
    void openRemoteFolder(const QString& name); // a name in the folder shown, or ".."
    void refreshRemoteFolder();

    // Every way of closing the window ("Close", the close box, Escape) disconnects.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The client's events.
    void updateAfterConnect();
    void showDisconnected();
    void showFolder(const QString& path, const QList<datelark::FtpEntry>& entries);
    void logCommand(const QString& command);
    void logReply(const QString& command, int replyCode, const QString& replyText);
    void logOperationDone(int operationId, int errorCode, const QString& errorText);
    void showProgress(qint64 position, qint64 total);
    void askToTrustCertificate(const datelark::FtpCertificateInfo& certificate);
    void askToAcceptHostKey(const datelark::FtpHostKeyInfo& key);
    void warnHostKeyChanged(const datelark::FtpHostKeyInfo& key);

    void openActivatedItem(QTreeWidgetItem* item);
    void appendLog(const QString& text, const QColor& colour);
    void setStatusLine(const QString& text);
    void setPathLine(const QString& path); // "Remote Path: /www"
    FtpResult waitFor(int operationId);
    // Ends whatever runs (the wait, an upload) and disconnects.
    void stopAndDisconnect();
    void updateControls();
    // Takes a client for the connection type's kind (FTP, WebDAV or S3) unless it has one.
    void useClientFor(FtpProtocol protocol);
    void listenToClient();

    std::unique_ptr<FtpClient> m_client;
    FtpProtocol m_clientKind = FtpProtocol::Ftp;
    QTabWidget* m_tabs;
    QTreeWidget* m_remoteView;
    QToolButton* m_parentButton;
    QToolButton* m_refreshButton;
    QTextEdit* m_log;
    QLabel* m_statusLine;
    QLabel* m_pathLine;
    QLabel* m_progressLine;
    QProgressBar* m_fileProgress;
    QPushButton* m_uploadButton;
    QPushButton* m_closeButton;
    QStringList m_files;
    QString m_documentFolder;
    QString m_initialRemoteFolder;
    QString m_siteName;           // of the last connection, as the title shows it
    QString m_shownPath;          // the folder whose listing the view shows
    QSet<int> m_folderOperations; // listings the user asked for; their errors go to the log
    int m_waitingFor = 0;
    int m_logLines = 0;
    bool m_uploading = false;
    // Moves on with every connection and every stop, so that a wait or an upload that a
    // newer one has overtaken ends quietly instead of acting on the new connection.
    int m_generation = 0;
};

} // namespace datelark::ui
