/*
 * Builds the "Files to Upload" window: a white header band, the files the calendar needs with the
 * folder they lie in and any missing-file warning, and the read-only HTML code with a copy button.
 * The document is held through a QPointer set by setDocument, so a document that has been
 * destroyed reads as null. Each show the program asks for refills the list, the warning and the
 * folder link from the document, while the HTML text changes only through setHtmlCode. "Upload
 * Now" checks for missing files again before it emits mySitesRequested and closes.
 */
#include "ui/publish/filestouploaddialog.h"

#include "document/calendardocument.h"
#include "ui/help/aboutdialog.h"
#include "ui/publish/publishwindows.h"
#include "ui/publish/sitesdialog.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"
#include "ui/widgets/dialogparts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace datelark::ui {

FilesToUploadDialog::FilesToUploadDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    ensurePublishResources();
    setObjectName(QStringLiteral("filesToUploadDialog"));
    setWindowTitle(tr("Files to Upload"));

    // Header band
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    header->setAutoFillBackground(true);
    // A palette of its own with automatic background filling paints the band white whatever the
    // dialog's style; without setAutoFillBackground the Window colour would not be drawn.
    QPalette white = header->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(white);
    header->setFixedHeight(48);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 6, 12, 6);
    auto* icon = new QLabel(header);
    icon->setPixmap(QIcon(QStringLiteral(":/datelark/icons/upload.svg")).pixmap(32, 32));
    auto* title = new QLabel(tr("Files to Upload"), header);
    title->setObjectName(QStringLiteral("title"));
    QFont big = title->font();
    big.setBold(true);
    // The title is 1.3 times the inherited size; for example, 9 points becomes 11.7.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
    headerLayout->addWidget(icon);
    headerLayout->addWidget(title, 1);

    // Required files
    auto* filesGroup = new QGroupBox(tr("Required Files"), this);
    auto* filesLayout = new QVBoxLayout(filesGroup);
    filesLayout->setSpacing(4);
    auto* intro = new QLabel(tr("For your calendar to work properly on your website, upload all of these files now."),
                             filesGroup);
    intro->setWordWrap(true);
    filesLayout->addWidget(intro);
    filesLayout->addWidget(new QLabel(tr("These files are located in:"), filesGroup));
    m_folderLink = new LinkLabel(QString(), filesGroup);
    m_folderLink->setObjectName(QStringLiteral("folderLink"));
    m_folderLink->setWordWrap(true);
    QFont linkFont = m_folderLink->font();
    linkFont.setBold(true);
    m_folderLink->setFont(linkFont);
    // Copies the dialog's own text colour onto the link's WindowText role, so only the bold font
    // sets the folder apart.
    QPalette plain = m_folderLink->palette();
    plain.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    m_folderLink->setPalette(plain);
    filesLayout->addWidget(m_folderLink);
    m_fileList = new QListWidget(filesGroup);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    filesLayout->addWidget(m_fileList, 1);
    m_missingFiles = new QLabel(filesGroup);
    m_missingFiles->setObjectName(QStringLiteral("missingFiles"));
    m_missingFiles->setWordWrap(true);
    QPalette red = m_missingFiles->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_missingFiles->setPalette(red);
    // Stays hidden until showDocumentFiles gets a non-empty missing-files message.
    m_missingFiles->hide();
    filesLayout->addWidget(m_missingFiles);

    // HTML code
    auto* htmlGroup = new QGroupBox(tr("HTML"), this);
    auto* htmlLayout = new QVBoxLayout(htmlGroup);
    QLabel* must =
        new QLabel(tr("You must copy and paste this code on every page you want your calendar to appear."), htmlGroup);
    QFont bold = must->font();
    bold.setBold(true);
    must->setFont(bold);
    must->setWordWrap(true);
    htmlLayout->addWidget(must);
    m_htmlCode = new QPlainTextEdit(htmlGroup);
    m_htmlCode->setObjectName(QStringLiteral("htmlCode"));
    m_htmlCode->setReadOnly(true);
    m_htmlCode->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    htmlLayout->addWidget(m_htmlCode, 1);

    m_uploadButton = new QPushButton(tr("Upload Now"), this);
    m_uploadButton->setObjectName(QStringLiteral("uploadButton"));
    m_uploadButton->setIcon(QIcon(QStringLiteral(":/datelark/icons/upload.svg")));
    m_copyButton = new QPushButton(tr("Copy to Clipboard"), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    // With auto-default off, neither button takes the Enter key when it has focus, so Enter cannot
    // start an upload or a copy by accident.
    for (QPushButton* b : {m_uploadButton, m_copyButton})
        b->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(filesGroup, 1);
    left->addWidget(m_uploadButton, 0, Qt::AlignRight);
    auto* right = new QVBoxLayout;
    right->addWidget(htmlGroup, 1);
    right->addWidget(m_copyButton, 0, Qt::AlignRight);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 6, 8, 8);
    // Equal stretch factors give the files column and the HTML column half the width each.
    body->addLayout(left, 1);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addLayout(body, 1);

    connect(m_folderLink, &LinkLabel::clicked, this, &FilesToUploadDialog::openFolder);
    connect(m_copyButton, &QPushButton::clicked, this, &FilesToUploadDialog::copyHtmlCode);
    connect(m_uploadButton, &QPushButton::clicked, this, &FilesToUploadDialog::openMySites);
    setDesignedSize(this, 642, 342);
}

// Keeps plain names only; for example, "logo.png" is listed, while "images\logo.png", "C:x.png"
// and "img/logo.png" are left out.
bool FilesToUploadDialog::isListed(const QString& entry)
{
    // "\" and ":" as on the system the lists come from, and "/" as here.
    return !entry.contains(QLatin1Char('\\')) && !entry.contains(QLatin1Char(':')) && !entry.contains(QLatin1Char('/'));
}

void FilesToUploadDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimised; only shows
    // the program requests refill the list, so a restore keeps the list as it was.
    if (!event->spontaneous())
        showDocumentFiles();
}

void FilesToUploadDialog::showDocumentFiles()
{
    CalendarDocument* doc = m_document.data();
    // With no document, the list, the warning and the folder keep what the last show put there.
    if (!doc)
        return;
    const QStringList files = doc->listRequiredFiles();
    // Clearing first stops a repeated show from adding every entry a second time.
    m_fileList->clear();
    for (const QString& entry : files) {
        if (isListed(entry))
            m_fileList->addItem(entry);
    }
    m_missingFiles->setText(doc->missingFilesMessage());
    // An empty message hides the red label, so it takes no space in the layout.
    m_missingFiles->setVisible(!doc->missingFilesMessage().isEmpty());
    // openFolder reads the folder back from this text.
    m_folderLink->setText(doc->documentFolder());
}

void FilesToUploadDialog::setHtmlCode(const QString& code)
{
    m_htmlCode->setPlainText(code);
}

void FilesToUploadDialog::openFolder()
{
    // An empty link, such as before the first show, opens nothing.
    if (!m_folderLink->text().isEmpty())
        shellOpen(QUrl::fromLocalFile(m_folderLink->text()));
}

void FilesToUploadDialog::copyHtmlCode()
{
    // Selecting everything first makes copy() place the whole code on the clipboard; the selection
    // stays visible afterwards.
    m_htmlCode->selectAll();
    m_htmlCode->copy();
}

void FilesToUploadDialog::openMySites()
{
    if (CalendarDocument* doc = m_document.data()) {
        const QStringList files = doc->listRequiredFiles();
        // A missing file stops the upload: the error is shown and the window stays open, because
        // the return skips the close below.
        if (!doc->missingFilesMessage().isEmpty()) {
            Dialogs::error(this, doc->missingFilesMessage());
            return;
        }
        Q_EMIT mySitesRequested(files);
    }
    // Reached after the signal, or at once when there is no document.
    close();
}

void FilesToUploadDialog::setDocument(CalendarDocument* document)
{
    // A null argument clears the document, so later shows leave the contents alone.
    m_document = document;
}

CalendarDocument* FilesToUploadDialog::document() const
{
    return m_document;
}

} // namespace datelark::ui
