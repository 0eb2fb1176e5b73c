#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <qnamespace.h>

class QPainter;

namespace datelark {
class CalendarComponent;
}

namespace datelark::ui {

// Edges offered for resizing, as bits.
enum ResizeEdge : int { EdgeRight = 1, EdgeLeft = 2, EdgeTop = 4, EdgeBottom = 8, AllEdges = 15 };

// Where a point of an item lies for edge resizing; Client means no edge.
enum class HitZone { Client, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The rubber band between two corners: negative coordinates become 0 and larger ones are cut
// to 16 bits, then the x and the y values are ordered; width and height are right - left and
// bottom - top.
QRect bandRectangle(QPoint start, QPoint end);

// One component on a design surface: the selection, drag and rubber-band state and the
// switches of its behaviour. It moves and resizes the component through its setters; the
// widget that shows it turns mouse and key events into its calls and follows its signals.
class SurfaceItem : public QObject {
    Q_OBJECT

public:
    // An item made with a parent is placed on that surface; only a placed item asks for focus.
    explicit SurfaceItem(CalendarComponent& component, QObject* parent = nullptr);
    ~SurfaceItem() override;

    CalendarComponent& component() const { return m_component; }
    QRect bounds() const;

    bool visible() const { return m_visible; }
    void setVisible(bool value) { m_visible = value; }

    // Switches and state.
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

    // Positions are in the item's own client coordinates.
    void setSelected(bool value);
    // The left button released without a drag.
    void click(Qt::KeyboardModifiers modifiers);
    void mousePressed(QPoint pos);
    // Returns true when the move starts a drag: the caller then moves the component with the
    // pointer until the button is released, and calls endDrag.
    bool mouseMoved(QPoint pos, bool leftButtonDown, Qt::KeyboardModifiers modifiers);
    void endDrag();
    void mouseReleased();
    // Arrow keys move or resize; returns false for a key the item does not use.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);

    // Edge zone under a client point; Client when edgeResize is off.
    HitZone edgeHitTest(QPoint pos) const;
    static HitZone hitTest(QPoint pos, int width, int height, int edges);
    // Bounds after dragging the edges of a zone by delta; never smaller than 1 x 1.
    static QRect resizedBounds(const QRect& start, HitZone zone, QPoint delta);

    // The component's background, picture and border (when it writes its background), then
    // the selection frame and the rubber band.
    void paint(QPainter& painter) const;

Q_SIGNALS:
    void repaintNeeded();
    void focusRequested();
    // A drag ended: whatever shows the item goes below its siblings.
    void sentToBack();
    // What the surface answers for the other items.
    void selectedAlone(SurfaceItem* item);
    void draggedBy(QPoint offset);
    void bandReleased(QRect band);

private:
    void componentMoved();

    CalendarComponent& m_component;
    bool m_visible = true;
};

// The items of a design surface: the surface's own item, which shows the component the
// surface is made of (the calendar document) and draws the rubber band, and the components
// placed on it. A plain click, a drag and a rubber band on one item reach the others here.
class DesignSurface : public QObject {
    Q_OBJECT

public:
    explicit DesignSurface(CalendarComponent& base, QObject* parent = nullptr);
    ~DesignSurface() override;

    // The item of the surface itself: neither dragged nor selected, with a rubber band.
    SurfaceItem& baseItem() { return m_base; }
    SurfaceItem& place(CalendarComponent& component);
    const QList<SurfaceItem*>& items() const { return m_items; }

private:
    void connectItem(SurfaceItem& item);
    // Every other selectable item, the base item too, is deselected.
    void deselectAllBut(const SurfaceItem* sender);
    // The selected movable placed items that are not dragged themselves follow the drag.
    void moveSelectionBy(QPoint offset);
    // Each selectable placed item is selected when its bounds meet the band, otherwise deselected.
    void selectInBand(const QRect& band);

    SurfaceItem m_base;
    QList<SurfaceItem*> m_items;
};

} // namespace datelark::ui
