#include "publish/filestouploaddialog.h"

#include "dialogs.h"
#include "calendardocument.h"
#include "mainwindow.h"
#include "publish/publishwindows.h"
#include "help/aboutdialog.h"
#include "publish/sitesdialog.h"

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
    setObjectName(QStringLiteral("winReqFiles"));
    setWindowTitle(QStringLiteral("Files to Upload"));
    setFixedSize(642, 342);

    // Header band
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    header->setAutoFillBackground(true);
    QPalette white = header->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(white);
    header->setFixedHeight(48);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 6, 12, 6);
    auto* icon = new QLabel(header);
    icon->setPixmap(QIcon(QStringLiteral(":/datelark/icons/upload.svg")).pixmap(32, 32));
    auto* title = new QLabel(QStringLiteral("Files to Upload"), header);
    title->setObjectName(QStringLiteral("title"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
    headerLayout->addWidget(icon);
    headerLayout->addWidget(title, 1);

    // Required files
    auto* filesGroup = new QGroupBox(QStringLiteral("Required Files"), this);
    auto* filesLayout = new QVBoxLayout(filesGroup);
    filesLayout->setSpacing(4);
    auto* intro =
        new QLabel(QStringLiteral("For your calendar to work properly on your website, upload all of these files now."),
                   filesGroup);
    intro->setWordWrap(true);
    filesLayout->addWidget(intro);
    filesLayout->addWidget(new QLabel(QStringLiteral("These files are located in:"), filesGroup));
    Label1 = new LinkLabel(QString(), filesGroup);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    QFont linkFont = Label1->font();
    linkFont.setBold(true);
    Label1->setFont(linkFont);
    QPalette plain = Label1->palette();
    plain.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    Label1->setPalette(plain);
    filesLayout->addWidget(Label1);
    RzListBox1 = new QListWidget(filesGroup);
    RzListBox1->setObjectName(QStringLiteral("RzListBox1"));
    filesLayout->addWidget(RzListBox1, 1);

    // HTML code
    auto* htmlGroup = new QGroupBox(QStringLiteral("HTML"), this);
    auto* htmlLayout = new QVBoxLayout(htmlGroup);
    QLabel* must = new QLabel(
        QStringLiteral("You must copy and paste this code on every page you want your calendar to appear."), htmlGroup);
    QFont bold = must->font();
    bold.setBold(true);
    must->setFont(bold);
    must->setWordWrap(true);
    htmlLayout->addWidget(must);
    Memo1 = new QPlainTextEdit(htmlGroup);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    htmlLayout->addWidget(Memo1, 1);

    RzButton3 = new QPushButton(QStringLiteral("Upload Now"), this);
    RzButton3->setObjectName(QStringLiteral("RzButton3"));
    RzButton3->setIcon(QIcon(QStringLiteral(":/datelark/icons/upload.svg")));
    RzBitBtn2 = new QPushButton(QStringLiteral("Copy to Clipboard"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    for (QPushButton* b : {RzButton3, RzBitBtn2})
        b->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(filesGroup, 1);
    left->addWidget(RzButton3, 0, Qt::AlignRight);
    auto* right = new QVBoxLayout;
    right->addWidget(htmlGroup, 1);
    right->addWidget(RzBitBtn2, 0, Qt::AlignRight);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 6, 8, 8);
    body->addLayout(left, 1);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addLayout(body, 1);

    connect(Label1, &LinkLabel::clicked, this, &FilesToUploadDialog::Label1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &FilesToUploadDialog::RzBitBtn2Click);
    connect(RzButton3, &QPushButton::clicked, this, &FilesToUploadDialog::RzButton3Click);
}

bool FilesToUploadDialog::isListed(const QString& entry)
{
    // "\" and ":" as on the system the lists come from, and "/" as here.
    return !entry.contains(QLatin1Char('\\')) && !entry.contains(QLatin1Char(':')) && !entry.contains(QLatin1Char('/'));
}

void FilesToUploadDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void FilesToUploadDialog::FormShow()
{
    CalendarDocument* doc = currentDocument();
    if (!doc)
        return;
    const QStringList files = doc->listRequiredFiles();
    RzListBox1->clear();
    for (const QString& entry : files) {
        if (isListed(entry))
            RzListBox1->addItem(entry);
    }
    Label1->setText(doc->documentFolder());
}

void FilesToUploadDialog::Label1Click()
{
    if (!Label1->text().isEmpty())
        shellOpen(QUrl::fromLocalFile(Label1->text()));
}

void FilesToUploadDialog::RzBitBtn2Click()
{
    Memo1->selectAll();
    Memo1->copy();
}

void FilesToUploadDialog::RzButton3Click()
{
    if (CalendarDocument* doc = currentDocument())
        showMySites(doc->listRequiredFiles());
    close();
}

void showRequiredFiles(CalendarDocument& document)
{
    PublishWindows& w = publishWindows();
    if (!w.reqFiles)
        w.reqFiles = new FilesToUploadDialog(w.mainWindow);
    // htmlCode of a document never saved saves it first, and that save shows this window
    // itself: then it is not shown a second time.
    static int shown = 0;
    const int shownBefore = shown;
    QString code;
    try {
        code = document.htmlCode();
    } catch (const DatelarkError& e) {
        Dialogs::error(w.reqFiles, e.message());
    }
    if (!w.reqFiles || w.reqFiles->isVisible() || shown != shownBefore)
        return;
    ++shown;
    w.reqFiles->Memo1->setPlainText(code);
    w.reqFiles->exec();
}

} // namespace datelark::ui
