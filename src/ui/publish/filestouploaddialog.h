#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace datelark {
class CalendarDocument;
}

namespace datelark::ui {

class LinkLabel;

// "Files to Upload": the files the calendar needs on the web site, the folder they lie in,
// and the HTML code every page showing the calendar must contain. Made once, on first use.
class FilesToUploadDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilesToUploadDialog(QWidget* parent = nullptr);

    // The open document, which the window works on; null while there is none.
    void setDocument(CalendarDocument* document);
    CalendarDocument* document() const;

    // Whether an entry of the required files is listed: a plain file name, no folder part.
    static bool isListed(const QString& entry);

    // The code shown under "HTML".
    void setHtmlCode(const QString& code);

public Q_SLOTS:
    void openFolder();   // the folder link
    void copyHtmlCode(); // "Copy to Clipboard"
    void openMySites();  // "Upload Now"

Q_SIGNALS:
    // "Upload Now" with the files to upload; the main window opens "My Sites" with them.
    void mySitesRequested(const QStringList& files);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDocumentFiles();

    QListWidget* m_fileList;
    QLabel* m_missingFiles; // the picture or sound the calendar names but its folder lacks
    LinkLabel* m_folderLink;
    QPlainTextEdit* m_htmlCode;
    QPushButton* m_uploadButton;
    QPushButton* m_copyButton;
    QPointer<CalendarDocument> m_document;
};

} // namespace datelark::ui
