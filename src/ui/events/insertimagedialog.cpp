#include "events/insertimagedialog.h"

#include "events/eventdialog.h"
#include "widgets/dialogparts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace datelark::ui {

InsertImageDialog::InsertImageDialog(EventDialog* editor) : QDialog(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("imageWindow"));
    setWindowTitle(QStringLiteral("Insert Image"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* group = new QGroupBox(QStringLiteral("Image Options"), this);
    m_fileName = new QLineEdit(group);
    m_fileName->setObjectName(QStringLiteral("fileNameBox"));
    auto* form = new QFormLayout(group);
    form->setContentsMargins(8, 2, 8, 4);
    form->addRow(QStringLiteral("File Name:"), m_fileName);

    auto* buttons = okCancelRow(this, &m_ok, &m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(group);
    layout->addLayout(buttons);
    setFixedSize(317, 88);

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

void InsertImageDialog::accept()
{
    const QString name = m_fileName->text();
    if (m_editor && !name.isEmpty() && name != QLatin1String("http://"))
        m_editor->replaceSelection(QStringLiteral("<img src=\"") + name + QStringLiteral("\"/>"));
    QDialog::accept();
}

} // namespace datelark::ui
