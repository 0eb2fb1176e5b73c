// Painting of the placeable objects. QPainter works on any paint device, so the widgets and
// the tests (on a QImage) share it.
#include "surfaceobject.h"
#include "calendarcomponent.h"

#include <QLinearGradient>
#include <QPainter>

namespace datelark {

namespace {

QColor toQColor(Colour colour)
{
    return QColor::fromRgb(QRgb(colour & 0xFFFFFF));
}

// The outline of the pixels from (x1, y1) up to, not including, (x2, y2), in either order:
// white first, then dotted black over it, so it shows on any background.
void drawFocusFrame(QPainter& painter, QPoint a, QPoint b)
{
    const QRect r(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                  QPoint(qMax(a.x(), b.x()) - 1, qMax(a.y(), b.y()) - 1));
    if (r.width() < 1 || r.height() < 1)
        return;
    // QPainter's rectangle outline covers width + 1 pixels; the frame stays inside r.
    const QRect outline(r.topLeft(), QSize(r.width() - 1, r.height() - 1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawRect(outline);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(outline);
}

} // namespace

void SurfaceObject::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (selected)
        drawFocusFrame(painter, QPoint(0, 0), QPoint(width(), height()));
    if (rubberBand && bandActive)
        drawFocusFrame(painter, bandStart, bandEnd);
    painter.restore();
}

void CalendarComponent::paint(QPainter& painter) const
{
    if (writeBackground) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int w = width();
        const int h = height();
        const QRect client(0, 0, w, h);
        if (m_fillsWithColour && !m_fillsWithGradient)
            painter.fillRect(client, toQColor(m_fillColour));
        if (m_fillsWithGradient) {
            // Left to right: the editor's painting is only a hint, the player draws the calendar.
            QLinearGradient gradient(0, 0, w, 0);
            gradient.setColorAt(0, toQColor(m_fillColour));
            gradient.setColorAt(1, toQColor(m_gradientColour));
            painter.fillRect(client, gradient);
        }
        if (m_fillsWithImage && m_picture && !m_picture->isNull())
            painter.drawImage(0, 0, *m_picture);
        if (m_drawsBorder) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(toQColor(m_borderColour), 1, m_solidBorder ? Qt::SolidLine : Qt::DotLine));
            const QPoint outline[] = {{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
            painter.drawPolyline(outline, 5);
        }
        painter.restore();
    }
    SurfaceObject::paint(painter);
}

} // namespace datelark
