#pragma once

#include "ui/widgets/designsurface.h"

#include <QWidget>

namespace datelark::ui {

// Shows one item of a design surface and turns the mouse, key and paint events into the
// item's calls. The item keeps the rules, its component the geometry; the widget follows
// them. The widgets of the placed items are children of the widget of the surface's item.
class DesignSurfaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit DesignSurfaceWidget(SurfaceItem& item, QWidget* parent = nullptr);
    ~DesignSurfaceWidget() override;

    SurfaceItem& item() const { return m_item; }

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

    SurfaceItem& m_item;
    Loop m_loop = Loop::None;
    bool m_clickPending = false; // the left button went down here and no loop took it
    HitZone m_zone = HitZone::Client;
    QPoint m_loopAnchor; // pointer position in global coordinates when the loop began
    QRect m_loopBounds;  // the component's bounds when the loop began
};

} // namespace datelark::ui
