// Painting of the items of a design surface. QPainter works on any paint device, so the
// widgets and the tests (on a QImage) share it.
#include "document/calendarcomponent.h"
#include "ui/widgets/colourbuttons.h"
#include "ui/widgets/designsurface.h"

#include <QLinearGradient>
#include <QPainter>

namespace datelark::ui {

namespace {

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

void paintComponent(QPainter& painter, const CalendarComponent& component)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = component.width();
    const int h = component.height();
    const QRect client(0, 0, w, h);
    if (component.fillsWithColour() && !component.fillsWithGradient())
        painter.fillRect(client, toQColor(component.fillColour()));
    if (component.fillsWithGradient()) {
        // Left to right: the editor's painting is only a hint, the player draws the calendar.
        QLinearGradient gradient(0, 0, w, 0);
        gradient.setColorAt(0, toQColor(component.fillColour()));
        gradient.setColorAt(1, toQColor(component.gradientColour()));
        painter.fillRect(client, gradient);
    }
    if (component.fillsWithImage() && component.picture() && !component.picture()->isNull())
        painter.drawImage(0, 0, *component.picture());
    if (component.drawsBorder()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(toQColor(component.borderColour()), 1, component.solidBorder() ? Qt::SolidLine : Qt::DotLine));
        const QPoint outline[] = {{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
        painter.drawPolyline(outline, 5);
    }
    painter.restore();
}

} // namespace

void SurfaceItem::paint(QPainter& painter) const
{
    if (m_component.writeBackground)
        paintComponent(painter, m_component);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (selected)
        drawFocusFrame(painter, QPoint(0, 0), QPoint(m_component.width(), m_component.height()));
    if (rubberBand && bandActive)
        drawFocusFrame(painter, bandStart, bandEnd);
    painter.restore();
}

} // namespace datelark::ui
