#include "ui/widgets/dialogparts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace datelark::ui {

QHBoxLayout* okCancelRow(QWidget* parent, QPushButton** ok, QPushButton** cancel, const QString& okText,
                         const QString& cancelText, const QString& okName, const QString& cancelName)
{
    *ok = new QPushButton(okText.isEmpty() ? QCoreApplication::translate("datelark::ui::DialogParts", "Ok") : okText,
                          parent);
    (*ok)->setObjectName(okName);
    (*ok)->setDefault(true);
    *cancel = new QPushButton(
        cancelText.isEmpty() ? QCoreApplication::translate("datelark::ui::DialogParts", "Cancel") : cancelText, parent);
    (*cancel)->setObjectName(cancelName);
    (*cancel)->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(*ok);
    row->addWidget(*cancel);
    return row;
}

void setDesignedSize(QWidget* window, int width, int height)
{
    const QSize needed = window->minimumSizeHint();
    window->setFixedSize(qMax(width, needed.width()), qMax(height, needed.height()));
}

QLabel* boldLabel(const QString& text, QWidget* parent, int extraPoints)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    if (extraPoints)
        f.setPointSizeF(f.pointSizeF() + extraPoints);
    label->setFont(f);
    return label;
}

} // namespace datelark::ui
