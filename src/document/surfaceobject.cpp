/*
 * Selection, dragging, rubber-band picking and edge resizing for objects on the design surface,
 * coordinated by window-style messages. An object acts on its own input, then broadcasts QM_SEL,
 * QM_DRAG or QM_RSEL to every child component of the current document, and each receiver's
 * handleMessage applies the change to itself if its switches allow. Message ids come from a
 * process-wide table of names. Geometry changes go through setBounds, which calls resized and the
 * geometry handler and, during a drag, carries the other selected objects along.
 */
#include "surfaceobject.h"
#include "calendardocument.h"

#include <QHash>
#include <QString>

namespace datelark {

// The first name gets 0xC000 and each new name the next number; a repeated name returns its stored
// id.
quint32 registerSurfaceMessage(const QString& name)
{
    // Ids from the range of registered window messages, so they never meet a fixed message.
    static QHash<QString, quint32> ids;
    auto it = ids.constFind(name);
    if (it != ids.constEnd())
        return *it;
    const quint32 id = 0xC000 + quint32(ids.size());
    ids.insert(name, id);
    return id;
}

const SurfaceMessageIds& surfaceMessageIds()
{
    // Registered once, in this order, so when no other name came first they are 0xC000, 0xC001 and
    // 0xC002.
    static const SurfaceMessageIds ids{registerSurfaceMessage(QStringLiteral("QM_SEL")),
                                       registerSurfaceMessage(QStringLiteral("QM_DRAG")),
                                       registerSurfaceMessage(QStringLiteral("QM_RSEL"))};
    return ids;
}

qintptr packBandPoint(QPoint point)
{
    // Example: (10, 20) packs to 10 | 20 << 16 = 1310730; (-4, 70000) packs to 0 | 4464 << 16,
    // since 70000 & 0xFFFF is 4464.
    const quint32 x = quint32(qMax(0, point.x())) & 0xFFFF;
    const quint32 y = quint32(qMax(0, point.y())) & 0xFFFF;
    return qintptr(x | (y << 16));
}

QRect bandRectangle(qintptr start, qintptr end)
{
    const auto lo = [](qintptr v) { return int(quint16(v & 0xFFFF)); };
    const auto hi = [](qintptr v) { return int(quint16((v >> 16) & 0xFFFF)); };
    // Corners (30, 40) and (10, 5) give QRect(10, 5, 20, 35), so the band can be drawn from any
    // corner.
    const int x1 = lo(start), y1 = hi(start), x2 = lo(end), y2 = hi(end);
    const int left = qMin(x1, x2), top = qMin(y1, y2);
    return QRect(left, top, qMax(x1, x2) - left, qMax(y1, y2) - top);
}

void broadcastSurfaceMessage(const SurfaceMessage& message)
{
    CalendarDocument* doc = currentDocument();
    if (!doc)
        return;
    // A receiver may change the list (a later caller could add a component); walk a copy.
    const QList<CalendarComponent*> children = doc->childComponents();
    // Only the document's children receive it; the document itself is reached through
    // sendToDocument.
    for (CalendarComponent* child : children)
        child->handleMessage(message);
}

void sendToDocument(const SurfaceMessage& message)
{
    if (CalendarDocument* doc = currentDocument())
        doc->handleMessage(message);
}

SurfaceObject::SurfaceObject()
{
    // Constructing any object registers the three ids before its first message.
    surfaceMessageIds();
}

SurfaceObject::~SurfaceObject() = default;

void SurfaceObject::setBounds(int x, int y, int w, int h)
{
    // An unchanged call returns before any handler runs or any drag step is broadcast.
    if (x == m_left && y == m_top && w == m_width && h == m_height)
        return;
    const bool moved = x != m_left || y != m_top;
    m_left = x;
    m_top = y;
    m_width = w;
    m_height = h;
    resized();
    if (m_onGeometry)
        m_onGeometry();
    // While dragged, every step of the move carries the other selected objects along.
    if (moved && dragging) {
        // Each step is measured from the last position and dragOrigin moves up, so a broadcast
        // carries only the newest step: from (10, 10) to (13, 8) sends dx 3, dy -2. dy goes in
        // wParam and dx in lParam, the order handleMessage reads them back.
        const int dx = m_left - dragOrigin.x();
        const int dy = m_top - dragOrigin.y();
        dragOrigin = QPoint(m_left, m_top);
        broadcastSurfaceMessage({surfaceMessageIds().drag, dy, dx});
    }
}

void SurfaceObject::invalidate()
{
    if (m_onInvalidate)
        m_onInvalidate();
}

void SurfaceObject::setSelected(bool value)
{
    selected = value;
    // Focus moves only when the object is being selected, shown and has a parent; the repaint
    // happens on every call, even when the value is unchanged.
    if (value && m_visible && m_parent && m_onFocus)
        m_onFocus();
    invalidate();
}

void SurfaceObject::click(Qt::KeyboardModifiers modifiers)
{
    if (!selectable)
        return;
    // The release that ends a rubber-band drag is no click.
    if (rubberBand && bandActive && bandStart.x() != bandEnd.x() && bandStart.y() != bandEnd.y())
        return;
    // Ctrl toggles this object and leaves the others' selection as it is.
    if (modifiers & Qt::ControlModifier) {
        setSelected(!selected);
        return;
    }
    setSelected(true);
    // wParam 0 tells every other selectable object to deselect; lParam carries this object's
    // address, so handleMessage lets the sender keep its selection. The document gets the same
    // message.
    const SurfaceMessage deselectOthers{surfaceMessageIds().sel, 0, reinterpret_cast<qintptr>(this)};
    broadcastSurfaceMessage(deselectOthers);
    sendToDocument(deselectOthers);
}

void SurfaceObject::mousePressed(QPoint pos)
{
    if (!rubberBand)
        return;
    // A negative start is clipped to 0; the end is kept as given until packBandPoint clips it on
    // release.
    bandStart = QPoint(qMax(0, pos.x()), qMax(0, pos.y()));
    bandEnd = bandStart;
    bandActive = true;
}

bool SurfaceObject::mouseMoved(QPoint pos, bool leftButtonDown, Qt::KeyboardModifiers modifiers)
{
    if (movable && leftButtonDown) {
        // Every move with the button down restarts dragOrigin at the current position, so
        // setBounds measures the next step from here. An unselected object is clicked first, which
        // deselects the others unless Ctrl is held.
        dragging = true;
        dragOrigin = QPoint(m_left, m_top);
        if (selectable && !selected)
            click(modifiers);
        return true;
    }
    if (rubberBand && bandActive) {
        bandEnd = pos;
        invalidate();
    }
    return false;
}

void SurfaceObject::endDrag()
{
    dragging = false;
    if (sendToBackAfterDrag && m_onSendToBack)
        m_onSendToBack();
    invalidate();
}

void SurfaceObject::mouseReleased()
{
    if (!(rubberBand && bandActive))
        return;
    // The corners are packed into the two parameters; each selectable child then compares the band
    // with its own bounds.
    broadcastSurfaceMessage({surfaceMessageIds().rsel, packBandPoint(bandStart), packBandPoint(bandEnd)});
    bandActive = false;
    invalidate();
}

bool SurfaceObject::keyDown(int key, Qt::KeyboardModifiers modifiers)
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
    // Ctrl or Shift resizes by one pixel, never below 0; without keyResize the same keys move
    // instead. An arrow is reported as used even when neither moving nor resizing is allowed.
    if ((modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) && keyResize)
        setSize(qMax(0, m_width + dx), qMax(0, m_height + dy));
    else if (keyMove)
        setBounds(m_left + dx, m_top + dy, m_width, m_height);
    return true;
}

bool SurfaceObject::handleMessage(const SurfaceMessage& message)
{
    const SurfaceMessageIds& ids = surfaceMessageIds();
    if (message.id == ids.sel) {
        // The sender, known by its address, is skipped; the others take their selection from
        // wParam. A known id returns true even when the object ignored it.
        if (message.lParam != reinterpret_cast<qintptr>(this) && selectable)
            setSelected(message.wParam != 0);
        return true;
    }
    if (message.id == ids.drag) {
        // Only selected, movable objects follow, and never the one being dragged, which has
        // already moved by this step.
        if (selected && movable && !dragging)
            setBounds(m_left + int(message.lParam), m_top + int(message.wParam), m_width, m_height);
        return true;
    }
    if (message.id == ids.rsel) {
        if (selectable) {
            // Objects meeting the band are selected and all others deselected, so the band
            // replaces the previous selection.
            if (bandRectangle(message.wParam, message.lParam).intersects(bounds()))
                setSelected(true);
            else if (selected)
                setSelected(false);
        }
        return true;
    }
    return false;
}

HitZone SurfaceObject::edgeHitTest(QPoint pos) const
{
    return edgeResize ? hitTest(pos, m_width, m_height, resizeEdges) : HitZone::Client;
}

HitZone SurfaceObject::hitTest(QPoint pos, int width, int height, int edges)
{
    // A 3-pixel strip along each offered edge: with width 100, x from 0 to 2 is left and x from 98
    // up is right.
    const bool left = pos.x() < 3 && (edges & EdgeLeft);
    const bool right = pos.x() > width - 3 && (edges & EdgeRight);
    const bool top = pos.y() < 3 && (edges & EdgeTop);
    const bool bottom = pos.y() > height - 3 && (edges & EdgeBottom);
    // Left and right are tested before top and bottom, so corner zones only come out of these two
    // branches.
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

QRect SurfaceObject::resizedBounds(const QRect& start, HitZone zone, QPoint delta)
{
    int x1 = start.left(), y1 = start.top();
    int x2 = x1 + start.width(), y2 = y1 + start.height();
    switch (zone) {
    case HitZone::Left:
        // Each moved edge stops one pixel short of the opposite edge: Left on (10, 10, 50, 40)
        // with delta (60, 0) gives x1 = min(70, 59) = 59, width 1.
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
        // Corners move the vertical edge, then the horizontal one on that result; each step keeps
        // the 1-pixel minimum.
        return resizedBounds(resizedBounds(start, HitZone::Top, delta), HitZone::Left, delta);
    case HitZone::TopRight:
        return resizedBounds(resizedBounds(start, HitZone::Top, delta), HitZone::Right, delta);
    case HitZone::BottomLeft:
        return resizedBounds(resizedBounds(start, HitZone::Bottom, delta), HitZone::Left, delta);
    case HitZone::BottomRight:
        return resizedBounds(resizedBounds(start, HitZone::Bottom, delta), HitZone::Right, delta);
    // Client leaves the bounds as they were.
    case HitZone::Client:
        break;
    }
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

QString CalendarObject::toXml() const
{
    // The base object contributes empty XML and no required files.
    return QString();
}

void CalendarObject::collectRequiredFiles(CalendarDocument&) const {}

} // namespace datelark
