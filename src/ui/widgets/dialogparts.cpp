/*
 * Small helpers that dialogs share: an OK and Cancel row, centring a window over its opener on the
 * opener's screen, fixing a designed size, and a bold label.
 */
#include "ui/widgets/dialogparts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace datelark::ui {

// Both buttons come back through the out parameters, parented to parent; the returned layout has
// no parent until the caller adds it.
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

void centreOver(QWidget* window, const QWidget* opener)
{
    const QRect over = opener->frameGeometry();
    // move() places the frame, not known while the window is hidden: the opener's stands in.
    const QSize frame = window->isVisible() ? window->frameSize() : window->size() + (over.size() - opener->size());
    QRect r(QPoint(0, 0), frame);
    r.moveCenter(over.center());
    if (const QScreen* screen = opener->screen()) {
        const QRect avail = screen->availableGeometry();
        // The left edge stays between the screen's left and the spot where the frame just fits. In
        // a 1920-wide area, a 420-wide frame at 1700 moves to 1500. qMax lets the left edge win
        // when the frame is wider than the screen.
        r.moveLeft(qBound(avail.left(), r.left(), qMax(avail.left(), avail.right() + 1 - r.width())));
        r.moveTop(qBound(avail.top(), r.top(), qMax(avail.top(), avail.bottom() + 1 - r.height())));
    }
    window->move(r.topLeft());
}

void setDesignedSize(QWidget* window, int width, int height)
{
    // The minimum size hint reflects the layout, which is why the layout must be complete first.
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
