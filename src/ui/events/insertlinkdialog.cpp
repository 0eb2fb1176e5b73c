/*
 * Builds an HTML anchor from a link text, an address and an optional target, and puts it in place
 * of the event editor's selection. Each target entry pairs a translatable caption with the value
 * of the target attribute. The box shows the captions, and buildLink maps the chosen caption back
 * to its value by position. prepare refills the text and address on each use, while the target box
 * keeps its last choice.
 */
#include "ui/events/insertlinkdialog.h"

#include "ui/events/eventdialog.h"
#include "ui/widgets/dialogparts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace datelark::ui {

namespace {

// One entry of the target box: the untranslated caption and the value written into the target
// attribute.
struct TargetEntry {
    const char* caption;
    const char* target;
};

// Order matters: buildLink indexes this table with the row of the chosen caption, and row 0 stands
// for no target attribute. The captions are marked for translation under the dialog's class
// context, so tr in the constructor finds them.
const TargetEntry Targets[] = {
    {QT_TRANSLATE_NOOP("datelark::ui::InsertLinkDialog", "Page Default (none)"), ""},
    {QT_TRANSLATE_NOOP("datelark::ui::InsertLinkDialog", "Same Frame (TARGET=_self)"), "_self"},
    {QT_TRANSLATE_NOOP("datelark::ui::InsertLinkDialog", "Whole Page (TARGET=_top)"), "_top"},
    {QT_TRANSLATE_NOOP("datelark::ui::InsertLinkDialog", "New Browser Window (TARGET=_blank)"), "_blank"},
    {QT_TRANSLATE_NOOP("datelark::ui::InsertLinkDialog", "Parent Frame (TARGET=_parent)"), "_parent"},
};

} // namespace

InsertLinkDialog::InsertLinkDialog(EventDialog* editor) : QDialog(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("linkWindow"));
    setWindowTitle(tr("Insert Link"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* textGroup = new QGroupBox(tr("Link Text"), this);
    m_linkText = new QPlainTextEdit(textGroup);
    m_linkText->setObjectName(QStringLiteral("linkText"));
    m_linkText->setTabChangesFocus(true);
    auto* textLayout = new QVBoxLayout(textGroup);
    textLayout->setContentsMargins(8, 4, 8, 8);
    textLayout->addWidget(m_linkText);

    auto* optionsGroup = new QGroupBox(tr("Link Options"), this);
    m_url = new QLineEdit(optionsGroup);
    m_url->setObjectName(QStringLiteral("urlBox"));
    m_target = new QComboBox(optionsGroup);
    m_target->setObjectName(QStringLiteral("targetBox"));
    // Editable so a target can be typed, but typed text is never added as a new entry.
    m_target->setEditable(true);
    m_target->setInsertPolicy(QComboBox::NoInsert);
    // The entries are long: the box asks for the width of the longest.
    m_target->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Captions are added in table order, so row n of the box matches Targets[n].
    for (const TargetEntry& t : Targets)
        m_target->addItem(tr(t.caption));
    m_target->setCurrentIndex(-1); // no entry until the first choice
    auto* options = new QFormLayout(optionsGroup);
    options->setContentsMargins(8, 4, 8, 8);
    options->addRow(tr("URL:"), m_url);
    options->addRow(tr("Target:"), m_target);

    auto* buttons = okCancelRow(this, &m_ok, &m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addWidget(textGroup, 1);
    layout->addWidget(optionsGroup);
    layout->addLayout(buttons);
    // Wider where the system font needs it to show whole entries.
    setFixedSize(qMax(314, sizeHint().width()), qMax(219, minimumSizeHint().height()));

    connect(m_ok, &QPushButton::clicked, this, &InsertLinkDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &InsertLinkDialog::reject);
}

InsertLinkDialog::~InsertLinkDialog() = default;

void InsertLinkDialog::prepare(const QString& text)
{
    m_linkText->setPlainText(text);
    m_url->setText(QStringLiteral("http://"));
    m_linkText->setFocus();
}

void InsertLinkDialog::insertLink(const QString& text)
{
    prepare(text);
    exec();
}

QString InsertLinkDialog::buildLink() const
{
    // Text typed into the target box that names no entry gives no target.
    QString target;
    // Looks the shown text up among the captions: -1 for no match and 0 for the page default both
    // give no attribute, while choosing the New Browser Window entry gives row 3 and
    // target="_blank".
    const int entry = m_target->findText(m_target->currentText(), Qt::MatchExactly);
    if (entry > 0)
        target = QStringLiteral(" target=\"%1\"").arg(QString::fromLatin1(Targets[entry].target));
    // toRawText keeps the Unicode paragraph and line separators between lines, which are turned
    // into plain newlines below.
    QString text = m_linkText->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    // Neither part is checked or escaped: they go in as typed.
    return QStringLiteral("<a href=\"") + m_url->text() + u'"' + target + u'>' + text + QStringLiteral("</a>");
}

void InsertLinkDialog::accept()
{
    // Without an editor, OK only closes the dialog.
    if (m_editor)
        m_editor->replaceSelection(buildLink());
    QDialog::accept();
}

} // namespace datelark::ui
