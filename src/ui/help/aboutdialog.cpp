#include "help/aboutdialog.h"

#include "mainwindow.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace datelark::ui {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("winAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(266, 238);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 12);
    layout->setSpacing(6);

    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    titleLabel->setFont(bold);
    layout->addWidget(titleLabel);

    auto* notice = new QLabel(QStringLiteral("Copyright \u00A9 Quillmoor Software.\nAll rights reserved."), this);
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
    linkLabel = new LinkLabel(QString(site).remove(QStringLiteral("https://")), this);
    linkLabel->setObjectName(QStringLiteral("linkLabel"));
    linkLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(linkLabel);
    layout->addStretch(1);

    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setDefault(true);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);

    connect(linkLabel, &LinkLabel::clicked, this, [site] { shellOpen(QUrl(site + QLatin1Char('/'))); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::setTitle(const QString& title)
{
    titleLabel->setText(title);
}

void showAbout(QWidget* parent)
{
    AboutDialog box(parent);
    box.setTitle(QStringLiteral("Quillmoor Datelark 4.0"));
    box.exec();
}

} // namespace datelark::ui
