/*
 * Turns mouse and key input on a calendar's layout into moves, resizes and selection changes of
 * its components. Each SurfaceItem wraps one CalendarComponent, holds its flags and its drag or
 * rubber-band state, and reports through signals. The DesignSurface owns the items; its base item
 * serves as a rubber band that can be neither moved nor selected. When a dragged component moves,
 * its item emits the offset and the surface moves the other selected, movable items by the same
 * amount. A released band selects the items it touches, and a plain click deselects all others.
 */
#include "ui/widgets/designsurface.h"

#include "document/calendarcomponent.h"

namespace datelark::ui {

QRect bandRectangle(QPoint start, QPoint end)
{
    // Unsigned: a corner at 65535 stays the largest, it never turns into -1.
    const auto cut = [](int v) { return int(quint16(quint32(qMax(0, v)) & 0xFFFF)); };
    const int x1 = cut(start.x()), y1 = cut(start.y()), x2 = cut(end.x()), y2 = cut(end.y());
    // Example: a drag from (50,40) back to (10,60) gives a rectangle at (10,40), 40 wide and 20
    // high. Negative coordinates become 0 first.
    const int left = qMin(x1, x2), top = qMin(y1, y2);
    return QRect(left, top, qMax(x1, x2) - left, qMax(y1, y2) - top);
}

// ---- one item --------------------------------------------------------------------------

SurfaceItem::SurfaceItem(CalendarComponent& component, QObject* parent) : QObject(parent), m_component(component)
{
    // Only bounds changes drive drags; appearance changes just ask for a repaint.
    connect(&m_component, &CalendarComponent::boundsChanged, this, &SurfaceItem::componentMoved);
    connect(&m_component, &CalendarComponent::appearanceChanged, this, &SurfaceItem::repaintNeeded);
}

SurfaceItem::~SurfaceItem() = default;

QRect SurfaceItem::bounds() const
{
    return m_component.bounds();
}

void SurfaceItem::componentMoved()
{
    // While dragged, every step of the move carries the other selected items along.
    if (!dragging || QPoint(m_component.left(), m_component.top()) == dragOrigin)
        return;
    // The origin moves along with each step, so each offset covers that step alone. With origin
    // (10,10) and the component now at (14,12), the item emits (4,2) and (14,12) becomes the new
    // origin.
    const QPoint offset = QPoint(m_component.left(), m_component.top()) - dragOrigin;
    dragOrigin = QPoint(m_component.left(), m_component.top());
    Q_EMIT draggedBy(offset);
}

void SurfaceItem::setSelected(bool value)
{
    selected = value;
    // Focus is asked for only when a shown item with a parent becomes selected; deselecting never
    // asks for it.
    if (value && m_visible && parent())
        Q_EMIT focusRequested();
    Q_EMIT repaintNeeded();
}

void SurfaceItem::click(Qt::KeyboardModifiers modifiers)
{
    if (!selectable)
        return;
    // The release that ends a rubber-band drag is no click.
    if (rubberBand && bandActive && bandStart.x() != bandEnd.x() && bandStart.y() != bandEnd.y())
        return;
    // Ctrl toggles this item and leaves the others alone. A plain click selects it and, through
    // selectedAlone, makes the surface deselect every other item.
    if (modifiers & Qt::ControlModifier) {
        setSelected(!selected);
        return;
    }
    setSelected(true);
    Q_EMIT selectedAlone(this);
}

void SurfaceItem::mousePressed(QPoint pos)
{
    if (!rubberBand)
        return;
    // The band's start is clamped to non-negative coordinates. Its end stays unclamped until
    // bandRectangle cuts it.
    bandStart = QPoint(qMax(0, pos.x()), qMax(0, pos.y()));
    bandEnd = bandStart;
    bandActive = true;
}

bool SurfaceItem::mouseMoved(QPoint pos, bool leftButtonDown, Qt::KeyboardModifiers modifiers)
{
    if (movable && leftButtonDown) {
        dragging = true;
        // Each move with the left button down records the component's current corner as the origin
        // the next boundsChanged is measured from.
        dragOrigin = QPoint(m_component.left(), m_component.top());
        // An unselected item is selected by the drag itself, with the same modifiers a click would
        // use.
        if (selectable && !selected)
            click(modifiers);
        // True tells the caller the move is taken as a drag; a band move returns false.
        return true;
    }
    if (rubberBand && bandActive) {
        bandEnd = pos;
        Q_EMIT repaintNeeded();
    }
    return false;
}

void SurfaceItem::endDrag()
{
    dragging = false;
    if (sendToBackAfterDrag)
        Q_EMIT sentToBack();
    Q_EMIT repaintNeeded();
}

void SurfaceItem::mouseReleased()
{
    if (!(rubberBand && bandActive))
        return;
    // The band is reported before it is cleared; the surface handles it in selectInBand.
    Q_EMIT bandReleased(bandRectangle(bandStart, bandEnd));
    bandActive = false;
    Q_EMIT repaintNeeded();
}

bool SurfaceItem::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return false;
    }
    const QRect r = m_component.bounds();
    // Ctrl or Shift with an arrow resizes by one pixel, never below zero, and a plain arrow moves
    // by one pixel. Arrow keys count as handled even when the item allows neither.
    if ((modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) && keyResize)
        m_component.setSize(qMax(0, r.width() + dx), qMax(0, r.height() + dy));
    else if (keyMove)
        m_component.setBounds(r.x() + dx, r.y() + dy, r.width(), r.height());
    return true;
}

HitZone SurfaceItem::edgeHitTest(QPoint pos) const
{
    // Items without edge resizing treat every point as inside.
    return edgeResize ? hitTest(pos, m_component.width(), m_component.height(), resizeEdges) : HitZone::Client;
}

HitZone SurfaceItem::hitTest(QPoint pos, int width, int height, int edges)
{
    // The grip is three pixels deep along each enabled edge. On a 100-wide item, x 98 is on the
    // right edge and x 97 is not.
    const bool left = pos.x() < 3 && (edges & EdgeLeft);
    const bool right = pos.x() > width - 3 && (edges & EdgeRight);
    const bool top = pos.y() < 3 && (edges & EdgeTop);
    const bool bottom = pos.y() > height - 3 && (edges & EdgeBottom);
    // Corners win over sides. On an item small enough for both grips, left wins over right and top
    // over bottom.
    if (left)
        return top ? HitZone::TopLeft : bottom ? HitZone::BottomLeft : HitZone::Left;
    if (right)
        return top ? HitZone::TopRight : bottom ? HitZone::BottomRight : HitZone::Right;
    if (top)
        return HitZone::Top;
    if (bottom)
        return HitZone::Bottom;
    return HitZone::Client;
}

QRect SurfaceItem::resizedBounds(const QRect& start, HitZone zone, QPoint delta)
{
    // Works on edges, not sizes: x2 and y2 lie one past the right and bottom.
    int x1 = start.left(), y1 = start.top();
    int x2 = x1 + start.width(), y2 = y1 + start.height();
    switch (zone) {
    case HitZone::Left:
        // Each moved edge stops one pixel short of the opposite one, so width and height stay at
        // least 1. Dragging the left edge of (10,10,50,40) right by 60 gives x1 59 and width 1.
        x1 = qMin(x1 + delta.x(), x2 - 1);
        break;
    case HitZone::Right:
        x2 = qMax(x2 + delta.x(), x1 + 1);
        break;
    case HitZone::Top:
        y1 = qMin(y1 + delta.y(), y2 - 1);
        break;
    case HitZone::Bottom:
        y2 = qMax(y2 + delta.y(), y1 + 1);
        break;
    case HitZone::TopLeft:
        // Corners apply the vertical edge first, then the horizontal edge to that result.
        return resizedBounds(resizedBounds(start, HitZone::Top, delta), HitZone::Left, delta);
    case HitZone::TopRight:
        return resizedBounds(resizedBounds(start, HitZone::Top, delta), HitZone::Right, delta);
    case HitZone::BottomLeft:
        return resizedBounds(resizedBounds(start, HitZone::Bottom, delta), HitZone::Left, delta);
    case HitZone::BottomRight:
        return resizedBounds(resizedBounds(start, HitZone::Bottom, delta), HitZone::Right, delta);
    case HitZone::Client:
        break;
    }
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

// ---- the surface -----------------------------------------------------------------------

DesignSurface::DesignSurface(CalendarComponent& base, QObject* parent) : QObject(parent), m_base(base)
{
    // The base item only draws rubber bands: it can be neither moved nor selected.
    m_base.movable = false;
    m_base.selectable = false;
    m_base.rubberBand = true;
    connectItem(m_base);
}

DesignSurface::~DesignSurface() = default;

SurfaceItem& DesignSurface::place(CalendarComponent& component)
{
    auto* item = new SurfaceItem(component, this);
    m_items.append(item);
    // Each item is a QObject child of the surface and stays in m_items in the order placed.
    connectItem(*item);
    return *item;
}

void DesignSurface::connectItem(SurfaceItem& item)
{
    connect(&item, &SurfaceItem::selectedAlone, this, &DesignSurface::deselectAllBut);
    connect(&item, &SurfaceItem::draggedBy, this, &DesignSurface::moveSelectionBy);
    connect(&item, &SurfaceItem::bandReleased, this, &DesignSurface::selectInBand);
}

void DesignSurface::deselectAllBut(const SurfaceItem* sender)
{
    // A receiver may change the list (it could place a component); walk a copy.
    const QList<SurfaceItem*> items = m_items;
    for (SurfaceItem* item : items) {
        if (item != sender && item->selectable)
            item->setSelected(false);
    }
    // The base item is checked too, though the surface makes it unselectable.
    if (&m_base != sender && m_base.selectable)
        m_base.setSelected(false);
}

void DesignSurface::moveSelectionBy(QPoint offset)
{
    const QList<SurfaceItem*> items = m_items;
    for (SurfaceItem* item : items) {
        // The dragged item is skipped because its component has already moved. The others' moves
        // emit boundsChanged, which their own items ignore while they are not dragging.
        if (item->selected && item->movable && !item->dragging) {
            const QRect r = item->bounds();
            item->component().setBounds(r.x() + offset.x(), r.y() + offset.y(), r.width(), r.height());
        }
    }
}

void DesignSurface::selectInBand(const QRect& band)
{
    const QList<SurfaceItem*> items = m_items;
    for (SurfaceItem* item : items) {
        if (!item->selectable)
            continue;
        // A band touching any part of an item selects it, and selectable items outside it are
        // deselected, so the band replaces the selection rather than adding to it.
        if (band.intersects(item->bounds()))
            item->setSelected(true);
        else if (item->selected)
            item->setSelected(false);
    }
}

} // namespace datelark::ui
