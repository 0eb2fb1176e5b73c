#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

namespace datelark {

// Edges offered for resizing, as bits.
enum ResizeEdge : int { EdgeRight = 1, EdgeLeft = 2, EdgeTop = 4, EdgeBottom = 8, AllEdges = 15 };

// A placeable object of the design surface: its geometry, the modified flag and the switches
// of the design-surface behaviour. The widget that shows it (if any) listens through
// setInvalidateHandler and setGeometryHandler.
class KxobjectBaseClass {
public:
    KxobjectBaseClass();
    virtual ~KxobjectBaseClass();
    KxobjectBaseClass(const KxobjectBaseClass&) = delete;
    KxobjectBaseClass& operator=(const KxobjectBaseClass&) = delete;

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
    KxobjectBaseClass* parentObject() const { return m_parent; }
    void setParentObject(KxobjectBaseClass* parent) { m_parent = parent; }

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
    KxobjectBaseClass* m_parent = nullptr;
    std::function<void()> m_onInvalidate;
    std::function<void()> m_onGeometry;
};

class FflashMovie;

// Every object of a calendar file: its XML text, its required files, a size-change hook.
class FflashObjectBaseClass : public KxobjectBaseClass {
public:
    virtual QString toXml() const;
    virtual void collectRequiredFiles(FflashMovie& document) const;
    virtual void sizeChanged() {}
};

} // namespace datelark
