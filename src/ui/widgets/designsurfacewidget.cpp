#include "widgets/designsurfacewidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace datelark::ui {

DesignSurfaceWidget::DesignSurfaceWidget(SurfaceObject& object, QWidget* parent) : QWidget(parent), m_object(object)
{
    // The object paints its whole area itself (or leaves it as it is, as a panel would).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true); // edge cursors
    followGeometry();
    setVisible(object.visible());
    m_object.setGeometryHandler([this] { followGeometry(); });
    m_object.setInvalidateHandler([this] { update(); });
    m_object.setFocusHandler([this] { setFocus(Qt::OtherFocusReason); });
    m_object.setSendToBackHandler([this] { lower(); });
}

DesignSurfaceWidget::~DesignSurfaceWidget()
{
    m_object.setGeometryHandler({});
    m_object.setInvalidateHandler({});
    m_object.setFocusHandler({});
    m_object.setSendToBackHandler({});
}

void DesignSurfaceWidget::followGeometry()
{
    setGeometry(m_object.bounds());
}

void DesignSurfaceWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_object.paint(painter);
}

void DesignSurfaceWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // An edge zone belongs to the frame, not the client area: the press starts a resize.
        const HitZone zone = m_object.edgeHitTest(pos);
        if (zone != HitZone::Client) {
            m_loop = Loop::Resize;
            m_zone = zone;
            m_loopAnchor = event->globalPosition().toPoint();
            m_loopBounds = m_object.bounds();
            m_clickPending = false;
            return;
        }
        m_clickPending = true;
    }
    m_object.mousePressed(pos);
}

void DesignSurfaceWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    switch (m_loop) {
    case Loop::Resize: {
        const QRect r = SurfaceObject::resizedBounds(m_loopBounds, m_zone, global - m_loopAnchor);
        m_object.setBounds(r.x(), r.y(), r.width(), r.height());
        return;
    }
    case Loop::Move: {
        const QPoint to = m_loopBounds.topLeft() + (global - m_loopAnchor);
        m_object.setBounds(to.x(), to.y(), m_object.width(), m_object.height());
        return;
    }
    case Loop::None:
        break;
    }
    if (event->buttons() == Qt::NoButton)
        showEdgeCursor(m_object.edgeHitTest(event->position().toPoint()));
    const bool left = event->buttons() & Qt::LeftButton;
    if (m_object.mouseMoved(event->position().toPoint(), left && m_clickPending, event->modifiers())) {
        m_loop = Loop::Move;
        m_clickPending = false;
        m_loopAnchor = global;
        m_loopBounds = m_object.bounds();
    }
}

void DesignSurfaceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_loop != Loop::None) {
        // The move and resize loops take the release for themselves.
        const Loop loop = m_loop;
        m_loop = Loop::None;
        if (loop == Loop::Move)
            m_object.endDrag();
        return;
    }
    // The click comes before the release handling: it still sees the rubber band.
    if (event->button() == Qt::LeftButton && m_clickPending && rect().contains(event->position().toPoint()))
        m_object.click(event->modifiers());
    if (event->button() == Qt::LeftButton)
        m_clickPending = false;
    m_object.mouseReleased();
}

void DesignSurfaceWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_object.keyDown(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void DesignSurfaceWidget::showEdgeCursor(HitZone zone)
{
    switch (zone) {
    case HitZone::Left:
    case HitZone::Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case HitZone::Top:
    case HitZone::Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case HitZone::TopLeft:
    case HitZone::BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case HitZone::TopRight:
    case HitZone::BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case HitZone::Client:
        unsetCursor();
        break;
    }
}

} // namespace datelark::ui
