#pragma once

#include "surfaceobject.h"

#include <QWidget>

namespace datelark::ui {

// Shows one placeable object of the design surface and turns the mouse, key and paint events
// into the object's own calls. The object keeps the rules and the geometry; the widget
// follows it. The objects placed on a surface are children of the surface's widget.
class DesignSurfaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit DesignSurfaceWidget(SurfaceObject& object, QWidget* parent = nullptr);
    ~DesignSurfaceWidget() override;

    SurfaceObject& object() const { return m_object; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Loop { None, Move, Resize };

    void followGeometry();
    void showEdgeCursor(HitZone zone);

    SurfaceObject& m_object;
    Loop m_loop = Loop::None;
    bool m_clickPending = false; // the left button went down here and no loop took it
    HitZone m_zone = HitZone::Client;
    QPoint m_loopAnchor; // pointer position in global coordinates when the loop began
    QRect m_loopBounds;  // the object's bounds when the loop began
};

} // namespace datelark::ui
