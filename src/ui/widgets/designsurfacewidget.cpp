/*
 * Shows one SurfaceItem at its component's bounds and turns Qt events into the item's calls. A
 * left press on an edge zone starts a resize loop. Any other left press marks a pending click and
 * goes to the item. A move that the item reports as a drag starts a move loop. Both loops set the
 * component's bounds from the pointer's global offset since the loop began, and the widget follows
 * through boundsChanged. A release ends a running loop, or else gives the click and then the
 * release to the item.
 */
#include "ui/widgets/designsurfacewidget.h"

#include "document/calendarcomponent.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace datelark::ui {

DesignSurfaceWidget::DesignSurfaceWidget(SurfaceItem& item, QWidget* parent) : QWidget(parent), m_item(item)
{
    // The item paints its whole area itself (or leaves it as it is, as a panel would).
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true); // edge cursors
    followGeometry();
    setVisible(item.visible());
    // The loops only call setBounds on the component; this connection is what moves and resizes
    // the widget.
    connect(&m_item.component(), &CalendarComponent::boundsChanged, this, &DesignSurfaceWidget::followGeometry);
    // qOverload picks the no-argument update() from QWidget's overloads.
    connect(&m_item, &SurfaceItem::repaintNeeded, this, qOverload<>(&QWidget::update));
    connect(&m_item, &SurfaceItem::focusRequested, this, [this] { setFocus(Qt::OtherFocusReason); });
    connect(&m_item, &SurfaceItem::sentToBack, this, &QWidget::lower);
}

DesignSurfaceWidget::~DesignSurfaceWidget() = default;

void DesignSurfaceWidget::followGeometry()
{
    setGeometry(m_item.bounds());
}

void DesignSurfaceWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_item.paint(painter);
}

void DesignSurfaceWidget::mousePressEvent(QMouseEvent* event)
{
    // The widget's geometry equals the item's bounds, so widget coordinates are the item's client
    // coordinates.
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // An edge zone belongs to the frame, not the client area: the press starts a resize.
        const HitZone zone = m_item.edgeHitTest(pos);
        if (zone != HitZone::Client) {
            m_loop = Loop::Resize;
            m_zone = zone;
            // Global coordinates are needed because the widget moves under the pointer during the
            // loop, and local positions would shift with it.
            m_loopAnchor = event->globalPosition().toPoint();
            // Each step is computed from these start bounds, not from the last step, so deltas
            // never build up.
            m_loopBounds = m_item.bounds();
            m_clickPending = false;
            return;
        }
        m_clickPending = true;
    }
    // Non-left presses reach the item too; only an edge press is kept from it.
    m_item.mousePressed(pos);
}

void DesignSurfaceWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    switch (m_loop) {
    case Loop::Resize: {
        // An anchor of (100, 50) and a pointer at (130, 55) give a delta of (30, 5); in the Right
        // zone the start bounds grow 30 wider.
        const QRect r = SurfaceItem::resizedBounds(m_loopBounds, m_zone, global - m_loopAnchor);
        m_item.component().setBounds(r.x(), r.y(), r.width(), r.height());
        return;
    }
    case Loop::Move: {
        // Start bounds at (10, 20), an anchor of (200, 200) and a pointer at (215, 190) give (25,
        // 10), and the size is kept.
        const QPoint to = m_loopBounds.topLeft() + (global - m_loopAnchor);
        m_item.component().setBounds(to.x(), to.y(), m_item.bounds().width(), m_item.bounds().height());
        return;
    }
    case Loop::None:
        break;
    }
    // The cursor changes only while no button is held, so it stays put during a press.
    if (event->buttons() == Qt::NoButton)
        showEdgeCursor(m_item.edgeHitTest(event->position().toPoint()));
    const bool left = event->buttons() & Qt::LeftButton;
    // Only a left press taken here counts, so a button pressed elsewhere and dragged in starts no
    // drag.
    if (m_item.mouseMoved(event->position().toPoint(), left && m_clickPending, event->modifiers())) {
        m_loop = Loop::Move;
        m_clickPending = false;
        // The anchor is reset when the drag starts, so the component follows the pointer from
        // here, not from the press.
        m_loopAnchor = global;
        m_loopBounds = m_item.bounds();
    }
}

void DesignSurfaceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_loop != Loop::None) {
        // The move and resize loops take the release for themselves.
        const Loop loop = m_loop;
        m_loop = Loop::None;
        if (loop == Loop::Move)
            m_item.endDrag();
        return;
    }
    // The click comes before the release handling: it still sees the rubber band.
    if (event->button() == Qt::LeftButton && m_clickPending && rect().contains(event->position().toPoint()))
        m_item.click(event->modifiers());
    // The pending click is dropped even when the release falls outside the widget and gives no
    // click.
    if (event->button() == Qt::LeftButton)
        m_clickPending = false;
    m_item.mouseReleased();
}

void DesignSurfaceWidget::keyPressEvent(QKeyEvent* event)
{
    // A key the item does not use goes to QWidget's handling, which passes it on to the parent.
    if (!m_item.keyDown(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void DesignSurfaceWidget::showEdgeCursor(HitZone zone)
{
    // TopLeft and BottomRight resize along the falling diagonal (FDiag); TopRight and BottomLeft
    // resize along the rising one.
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
