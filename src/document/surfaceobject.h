#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <qnamespace.h>

#include <functional>

class QPainter;

namespace datelark {

// Edges offered for resizing, as bits.
enum ResizeEdge : int { EdgeRight = 1, EdgeLeft = 2, EdgeTop = 4, EdgeBottom = 8, AllEdges = 15 };

// Where a point of an object lies for edge resizing; Client means no edge.
enum class HitZone { Client, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// A message between the objects of a design surface: a registered message id and its two
// parameters, as a window message carries them.
struct SurfaceMessage {
    quint32 id = 0;
    qintptr wParam = 0;
    qintptr lParam = 0;
};

// Returns the id of a message name, registering it on first use; a name keeps its id for the
// life of the process.
quint32 registerSurfaceMessage(const QString& name);

// The ids of "QM_SEL", "QM_DRAG" and "QM_RSEL"; the first object constructed registers them.
struct SurfaceMessageIds {
    quint32 sel;
    quint32 drag;
    quint32 rsel;
};
const SurfaceMessageIds& surfaceMessageIds();

// "QM_RSEL" carries a band corner as low 16 bits x, high 16 bits y; negative coordinates
// become 0 and larger ones are cut to 16 bits.
qintptr packBandPoint(QPoint point);
// The band of two packed corners with the x and the y values ordered as unsigned 16-bit
// numbers; its width and height are right - left and bottom - top.
QRect bandRectangle(qintptr start, qintptr end);

// Delivers a message to every child component of the current document; does nothing when
// no document is open.
void broadcastSurfaceMessage(const SurfaceMessage& message);
// Delivers a message to the current document itself.
void sendToDocument(const SurfaceMessage& message);

// A placeable object of the design surface: its geometry, the modified flag and the switches
// of the design-surface behaviour. The widget that shows it (if any) listens through
// setInvalidateHandler and setGeometryHandler.
class SurfaceObject {
public:
    SurfaceObject();
    virtual ~SurfaceObject();
    SurfaceObject(const SurfaceObject&) = delete;
    SurfaceObject& operator=(const SurfaceObject&) = delete;

    // Geometry of the control, in its parent's coordinates.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QRect bounds() const { return QRect(m_left, m_top, m_width, m_height); }
    void setLeft(int v) { setBounds(v, m_top, m_width, m_height); }
    void setTop(int v) { setBounds(m_left, v, m_width, m_height); }
    void setWidth(int v) { setBounds(m_left, m_top, v, m_height); }
    void setHeight(int v) { setBounds(m_left, m_top, m_width, v); }
    void setSize(int w, int h) { setBounds(m_left, m_top, w, h); }
    void setBounds(int x, int y, int w, int h);

    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    SurfaceObject* parentObject() const { return m_parent; }
    void setParentObject(SurfaceObject* parent) { m_parent = parent; }

    bool modified() const { return m_modified; }
    void setModified(bool value) { m_modified = value; }

    // Design-surface switches and state.
    bool selected = false;
    bool selectable = true;
    bool movable = true;
    bool edgeResize = true;
    int resizeEdges = AllEdges;
    bool keyMove = true;
    bool keyResize = true;
    bool sendToBackAfterDrag = true;
    bool rubberBand = false;
    bool bandActive = false;
    QPoint bandStart;
    QPoint bandEnd;
    bool dragging = false;
    QPoint dragOrigin;

    // Schedules a repaint of whatever shows the object.
    void invalidate();
    void setInvalidateHandler(std::function<void()> handler) { m_onInvalidate = std::move(handler); }
    void setGeometryHandler(std::function<void()> handler) { m_onGeometry = std::move(handler); }
    // Moves the keyboard focus to whatever shows the object.
    void setFocusHandler(std::function<void()> handler) { m_onFocus = std::move(handler); }
    // Puts whatever shows the object at the bottom of its siblings.
    void setSendToBackHandler(std::function<void()> handler) { m_onSendToBack = std::move(handler); }

    // Design-surface behaviour. Positions are in the object's own client coordinates.
    void setSelected(bool value);
    // The left button released without a drag.
    void click(Qt::KeyboardModifiers modifiers);
    void mousePressed(QPoint pos);
    // Returns true when the move starts a drag: the caller then moves the object with the
    // pointer (through setBounds) until the button is released, and calls endDrag.
    virtual bool mouseMoved(QPoint pos, bool leftButtonDown, Qt::KeyboardModifiers modifiers);
    void endDrag();
    void mouseReleased();
    // Arrow keys move or resize; returns false for a key the object does not use.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);
    // Handles "QM_SEL", "QM_DRAG" and "QM_RSEL"; returns false for any other message.
    bool handleMessage(const SurfaceMessage& message);

    // Edge zone under a client point; Client when edgeResize is off.
    HitZone edgeHitTest(QPoint pos) const;
    static HitZone hitTest(QPoint pos, int width, int height, int edges);
    // Bounds after dragging the edges of a zone by delta; never smaller than 1 x 1.
    static QRect resizedBounds(const QRect& start, HitZone zone, QPoint delta);

    // Selection frame and rubber band.
    virtual void paint(QPainter& painter) const;

protected:
    // Called after the size or position changed.
    virtual void resized() {}

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    bool m_modified = false;
    SurfaceObject* m_parent = nullptr;
    std::function<void()> m_onInvalidate;
    std::function<void()> m_onGeometry;
    std::function<void()> m_onFocus;
    std::function<void()> m_onSendToBack;
};

class CalendarDocument;

// Every object of a calendar file: its XML text, its required files, a size-change hook.
class CalendarObject : public SurfaceObject {
public:
    virtual QString toXml() const;
    virtual void collectRequiredFiles(CalendarDocument& document) const;
    virtual void sizeChanged() {}
};

} // namespace datelark
