/*
 * Shows the About box: a bold title set by the caller, a fixed notice and contact block, and a
 * clickable web address. LinkLabel is a plain label styled as a link that emits clicked when a
 * left click is released over it, and the dialog connects that signal to opening the maker's site.
 * showAbout builds the box on the stack, sets the title with the version and runs it modally.
 */
#include "ui/help/aboutdialog.h"

#include "ui/mainwindow.h"
#include "ui/seams/apphooks.h"
#include "ui/widgets/dialogparts.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace datelark::ui {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Plain text, so the label never interprets markup; the underline, pointing cursor and blue
    // text give it the look of a link.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    setPalette(p);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Fires only when the left button is released inside the label, so pressing and then dragging
    // off it cancels the click; the base handler still runs afterwards.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 12);
    layout->setSpacing(6);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    // 1.2 times the base size: a 9-point font becomes 10.8 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_titleLabel->setFont(bold);
    layout->addWidget(m_titleLabel);

    auto* notice = new QLabel(tr("Copyright \u00A9 Quillmoor Software.\nAll rights reserved."), this);
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);

    auto* address = new QLabel(QStringLiteral("Quillmoor Software\n"
                                              "27 Ferrier Lane, Suite 4\n"
                                              "Harrowgate, HG2 7QX\n"
                                              "Tel. +1 555 010 4820\n"
                                              "Fax +1 555 010 4821"),
                               this);
    address->setAlignment(Qt::AlignCenter);
    layout->addWidget(address);

    const QString site = makerSite();
    m_linkLabel = new LinkLabel(QString(site).remove(QStringLiteral("https://")), this);
    m_linkLabel->setObjectName(QStringLiteral("linkLabel"));
    m_linkLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_linkLabel);
    layout->addStretch(1);

    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setDefault(true);
    layout->addWidget(m_closeButton, 0, Qt::AlignHCenter);

    // site is captured by value, so the lambda keeps its own copy after the constructor returns.
    connect(m_linkLabel, &LinkLabel::clicked, this, [site] { shellOpen(QUrl(site + QLatin1Char('/'))); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    setDesignedSize(this, 266, 238);
}

void AboutDialog::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void showAbout(QWidget* parent)
{
    AboutDialog box(parent);
    // The title is joined at compile time from a string literal and DATELARK_VERSION, so that
    // macro must expand to a string literal.
    box.setTitle(QStringLiteral("Quillmoor Datelark " DATELARK_VERSION));
    box.exec();
}

} // namespace datelark::ui
