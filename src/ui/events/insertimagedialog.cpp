/*
 * Lets the user give a picture, as a web address or as a file on the computer, and inserts an img
 * tag for it in place of the event editor's selection. Browse fills the name box and remembers the
 * folder for the next browse while this dialog lives. On OK, a local picture is first handed to
 * the editor's document through addEventPicture, and the name it returns goes into the tag; any
 * other address goes in as typed.
 */
#include "ui/events/insertimagedialog.h"

#include "document/calendardocument.h"
#include "ui/events/eventdialog.h"
#include "ui/seams/dialogs.h"
#include "ui/widgets/dialogparts.h"
#include "util/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace datelark::ui {

InsertImageDialog::InsertImageDialog(EventDialog* editor) : QDialog(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("imageWindow"));
    setWindowTitle(tr("Insert Image"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* group = new QGroupBox(tr("Image Options"), this);
    m_fileName = new QLineEdit(group);
    m_fileName->setObjectName(QStringLiteral("fileNameBox"));
    m_browse = new QPushButton(tr("Browse..."), group);
    m_browse->setObjectName(QStringLiteral("imageBrowseButton"));
    // Not auto-default, so it never becomes the button that Enter presses.
    m_browse->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(m_fileName, 1);
    row->addWidget(m_browse);
    auto* form = new QFormLayout(group);
    form->setContentsMargins(8, 2, 8, 4);
    form->addRow(tr("File Name:"), row);

    auto* buttons = okCancelRow(this, &m_ok, &m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // Fixed size of at least 317 by 88, larger only when the layout asks for more, for instance
    // with a bigger system font.
    setFixedSize(qMax(317, sizeHint().width()), qMax(88, minimumSizeHint().height()));

    connect(m_browse, &QPushButton::clicked, this, &InsertImageDialog::choosePicture);
    connect(m_ok, &QPushButton::clicked, this, &InsertImageDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &InsertImageDialog::reject);
}

InsertImageDialog::~InsertImageDialog() = default;

void InsertImageDialog::prepare()
{
    m_fileName->setText(QStringLiteral("http://"));
    m_fileName->setFocus();
}

void InsertImageDialog::insertImage()
{
    prepare();
    exec();
}

void InsertImageDialog::choosePicture()
{
    // Starts in the folder of the last picture chosen in this dialog; the first time, m_folder is
    // empty.
    const QString path = Dialogs::openFileName(this, tr("Insert Image"), m_folder,
                                               tr("Pictures (*.jpg *.jpeg *.gif *.png *.webp *.svg *.bmp)"));
    if (path.isEmpty())
        return;
    m_folder = withTrailingSlash(QFileInfo(path).absolutePath());
    m_fileName->setText(QDir::toNativeSeparators(path));
}

void InsertImageDialog::accept()
{
    QString name = m_fileName->text().trimmed();
    if (m_editor && !name.isEmpty() && name != QLatin1String("http://")) {
        // A path on this computer, or a file address: the picture travels with the calendar.
        const QUrl url(name);
        QString local;
        if (url.isLocalFile())
            local = url.toLocalFile();
        else if (QDir::isAbsolutePath(name))
            local = name;
        if (!local.isEmpty()) {
            CalendarDocument* document = m_editor->document();
            if (!document)
                return;
            try {
                // The tag then names the picture by what the document returns, not by the path on
                // this computer.
                name = document->addEventPicture(local);
            } catch (const DatelarkError& e) {
                // On failure the error is shown and the dialog stays open with focus on the name
                // box, so nothing is inserted.
                Dialogs::error(this, e.message());
                m_fileName->setFocus();
                return;
            }
        }
        // The name goes between the double quotes of src as it stands.
        m_editor->replaceSelection(QStringLiteral("<img src=\"") + name + QStringLiteral("\"/>"));
    }
    QDialog::accept();
}

} // namespace datelark::ui
