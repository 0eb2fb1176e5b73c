/*
 * Drives a design surface widget with real mouse and key events sent to the test window's native
 * handle, then checks the selection, drag, band and size state of the surface items and the pixels
 * their widgets paint. Each test gets a fresh window from init: a document with bounds 10,10
 * 200x220 and three 40x30 components, a red one at 20,20, a blue one at 100,20 and a green one at
 * 20,120. Points are written in surface coordinates and mapped into window coordinates with at, so
 * events reach the child widgets through Qt's normal hit testing. cleanup destroys the window, so
 * no state carries from one test to the next.
 */
#include "document/calendardocument.h"
#include "ui/widgets/designsurfacewidget.h"

#include <QWidget>
#include <QtTest>

#include <memory>
#include <vector>

using namespace datelark;
using namespace datelark::ui;

namespace {

// A window with a calendar document as the design surface and three components on it, each
// shown by its own widget, as the program would place them if the calendar held any.
class DesignSurfaceTestWindow : public QWidget {
public:
    // doc is declared before designSurface, so it is built first and is ready when designSurface
    // is constructed from it.
    DesignSurfaceTestWindow() : doc(AppFolders::forApplicationFolder(QDir::tempPath())), designSurface(doc)
    {
        resize(240, 260);
        doc.setBounds(10, 10, 200, 220);
        // The surface widget shows the base item and is a child of the window; each component
        // widget made in add becomes a child of this widget.
        surface = new DesignSurfaceWidget(designSurface.baseItem(), this);
        // The fills are plain RGB values; the paint checks compare them with pixels masked to
        // their RGB bits.
        a = &add(20, 20, 40, 30, 0xFF0000);
        b = &add(100, 20, 40, 30, 0x0000FF);
        c = &add(20, 120, 40, 30, 0x00FF00);
    }
    // Members are destroyed before the QWidget base deletes its children, so without this delete
    // the widgets would outlive designSurface and the components.
    ~DesignSurfaceTestWindow() override
    {
        delete surface; // the widgets go before the items they show
    }

    // Keeps the component alive in parts, places it on the design surface, and gives the resulting
    // item its own widget under the surface widget.
    SurfaceItem& add(int x, int y, int w, int h, Colour fill)
    {
        parts.push_back(std::make_unique<CalendarComponent>());
        CalendarComponent& part = *parts.back();
        part.setBounds(x, y, w, h);
        part.setFillColour(fill);
        SurfaceItem& item = designSurface.place(part);
        // The Qt parent owns the widget, so no pointer is kept; panel finds it again by its item.
        new DesignSurfaceWidget(item, surface);
        return item;
    }

    // Scans every descendant design widget of the surface, since findChildren is recursive, and
    // returns null when none shows the item.
    DesignSurfaceWidget* panel(const SurfaceItem* item) const
    {
        for (auto* w : surface->findChildren<DesignSurfaceWidget*>())
            if (&w->item() == item)
                return w;
        return nullptr;
    }

    // Surface coordinates to window coordinates, for events that travel the real way.
    QPoint at(QPoint surfacePoint) const { return surface->mapTo(this, surfacePoint); }
    // For a at 20,20 with size 40x30, QRect::center gives 39,34 in surface coordinates, which at
    // then maps into the window.
    QPoint centreOf(const SurfaceItem* item) const { return at(item->bounds().center()); }

    SurfaceItem& docItem() { return designSurface.baseItem(); }

    CalendarDocument doc;
    std::vector<std::unique_ptr<CalendarComponent>> parts;
    // Declared after parts, so it is destroyed before the components it placed.
    DesignSurface designSurface;
    DesignSurfaceWidget* surface = nullptr;
    SurfaceItem* a = nullptr;
    SurfaceItem* b = nullptr;
    SurfaceItem* c = nullptr;
};

// A pixel counts as frame colour when it is pure black or pure white, whatever its alpha.
bool isFrameColour(QRgb c)
{
    c &= 0xFFFFFF;
    return c == 0x000000 || c == 0xFFFFFF;
}

} // namespace

class TestDesignSurfaceWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clicksSelectAndPaintTheFrame();
    void rubberBandOnTheDocument();
    void draggingMovesTheSelectionTogether();
    void edgeDragResizes();
    void arrowKeysMoveAndResize();

private:
    std::unique_ptr<DesignSurfaceTestWindow> m_window;
    // Events go to the native window, so Qt delivers each one to the widget under its point, as it
    // would for a user.
    QWindow* handle() const { return m_window->windowHandle(); }
};

void TestDesignSurfaceWidget::init()
{
    m_window = std::make_unique<DesignSurfaceTestWindow>();
    m_window->show();
    // Events sent before the window is exposed may never arrive, so every test waits for it first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDesignSurfaceWidget::cleanup()
{
    m_window.reset();
}

void TestDesignSurfaceWidget::clicksSelectAndPaintTheFrame()
{
    DesignSurfaceTestWindow& w = *m_window;
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, w.centreOf(w.a));
    QVERIFY(w.a->selected);
    QCOMPARE(w.focusWidget(), w.panel(w.a));
    QImage image = w.panel(w.a)->grab().toImage();
    // 0,0 and 39,29 are the corners of the 40x30 widget where the frame is painted, while 10,10
    // lies inside it and still shows the red fill.
    QVERIFY(isFrameColour(image.pixel(0, 0)));
    QVERIFY(isFrameColour(image.pixel(39, 29)));
    QCOMPARE(image.pixel(10, 10) & 0xFFFFFF, QRgb(0xFF0000));
    // An unselected component shows its fill right into the corner.
    QCOMPARE(w.panel(w.b)->grab().toImage().pixel(0, 0) & 0xFFFFFF, QRgb(0x0000FF));

    // Ctrl adds an item to the selection, and a second Ctrl click on a selected item takes it out
    // again.
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::ControlModifier, w.centreOf(w.b));
    QVERIFY(w.a->selected && w.b->selected);
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::ControlModifier, w.centreOf(w.a));
    QVERIFY(!w.a->selected && w.b->selected);

    // A plain click replaces the whole selection with the clicked item.
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, w.centreOf(w.c));
    QVERIFY(w.c->selected);
    QVERIFY(!w.a->selected && !w.b->selected);
    QCOMPARE(w.panel(w.b)->grab().toImage().pixel(0, 0) & 0xFFFFFF, QRgb(0x0000FF));

    // The document itself is never selected; a click on the bare surface clears the selection.
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, w.at(QPoint(180, 200)));
    QVERIFY(!w.docItem().selected);
    QVERIFY(!w.c->selected);
}

void TestDesignSurfaceWidget::rubberBandOnTheDocument()
{
    DesignSurfaceTestWindow& w = *m_window;
    w.b->setSelected(true);
    // 50,10 is on the document above every component, so the press starts a band instead of a
    // drag.
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, w.at(QPoint(50, 10)));
    QTest::mouseMove(handle(), w.at(QPoint(20, 30)));
    // The band from 50,10 to 5,40 overlaps a but neither b nor c; after the release only a is
    // selected, so the earlier selection of b is dropped.
    QTest::mouseMove(handle(), w.at(QPoint(5, 40)));
    QVERIFY(w.docItem().bandActive);
    QCOMPARE(w.docItem().bandEnd, QPoint(5, 40));
    // The band is drawn on the surface: its top edge runs above the first component.
    const auto blackOnTopEdge = [&w] {
        const QImage image = w.surface->grab().toImage();
        int black = 0;
        // Row 10, x 5 to 19, is the band's top edge left of component a; any pixel that is neither
        // black nor white gives -1.
        for (int x = 5; x < 20; ++x) {
            if (!isFrameColour(image.pixel(x, 10)))
                return -1;
            black += (image.pixel(x, 10) & 0xFFFFFF) == 0;
        }
        return black;
    };
    QVERIFY(blackOnTopEdge() > 0);
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, w.at(QPoint(5, 40)));
    // Zero rather than -1: the row still holds only frame colours, but none of its pixels is
    // black.
    QCOMPARE(blackOnTopEdge(), 0); // the band is gone with the release

    QVERIFY(!w.docItem().bandActive);
    QVERIFY(w.a->selected);
    QVERIFY(!w.b->selected);
    QVERIFY(!w.c->selected);
}

void TestDesignSurfaceWidget::draggingMovesTheSelectionTogether()
{
    DesignSurfaceTestWindow& w = *m_window;
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, w.centreOf(w.a));
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::ControlModifier, w.centreOf(w.b));
    const QRect a0 = w.a->bounds();
    const QRect b0 = w.b->bounds();
    const QRect c0 = w.c->bounds();

    const QPoint start = w.centreOf(w.b);
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(handle(), start + QPoint(1, 0)); // the first move starts the drag
    QVERIFY(w.b->dragging);
    QTest::mouseMove(handle(), start + QPoint(9, 4));
    QTest::mouseMove(handle(), start + QPoint(16, 11));
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, start + QPoint(16, 11));

    QVERIFY(!w.b->dragging);
    // The offset is 15,11 rather than 16,11, because the first one-pixel move only starts the drag
    // and later moves are measured from there.
    QCOMPARE(w.b->bounds(), b0.translated(15, 11));
    QCOMPARE(w.a->bounds(), a0.translated(15, 11));
    // c was not selected, so it stays where it was.
    QCOMPARE(w.c->bounds(), c0);
    QCOMPARE(w.panel(w.a)->geometry(), w.a->bounds());
    QVERIFY(w.a->selected && w.b->selected); // the release of a drag is no click
    // Sent to the back: the first child of the surface is the lowest.
    const QList<QObject*> order = w.surface->children();
    QVERIFY(order.indexOf(w.panel(w.b)) < order.indexOf(w.panel(w.a)));
    QVERIFY(order.indexOf(w.panel(w.b)) < order.indexOf(w.panel(w.c)));
}

void TestDesignSurfaceWidget::edgeDragResizes()
{
    DesignSurfaceTestWindow& w = *m_window;
    const QRect a0 = w.a->bounds(); // 40 x 30
    // 38 pixels into the 40-wide item, at half its height, falls on the right edge of the frame.
    const QPoint rightEdge = w.at(QPoint(a0.left() + 38, a0.top() + 15));
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, rightEdge);
    QTest::mouseMove(handle(), rightEdge + QPoint(12, 5));
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, rightEdge + QPoint(12, 5));
    // Only the right edge is held, so the 12 pixel horizontal move widens a from 40 to 52 and the
    // 5 pixel vertical move is ignored.
    QCOMPARE(w.a->bounds(), QRect(a0.left(), a0.top(), 52, 30));
    QVERIFY(!w.a->selected); // the frame is no client area: no click

    // One pixel inside the top-left corner catches both the top and the left edge.
    const QPoint topLeft = w.at(a0.topLeft() + QPoint(1, 1));
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, topLeft);
    QTest::mouseMove(handle(), topLeft + QPoint(5, -4));
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, topLeft + QPoint(5, -4));
    // Moving by 5,-4 moves the left edge right by 5 and the top up by 4: width 52 - 5 = 47, height
    // 30 + 4 = 34.
    QCOMPARE(w.a->bounds(), QRect(a0.left() + 5, a0.top() - 4, 47, 34));

    // Without edge resizing the same press drags the object.
    w.b->edgeResize = false;
    const QRect b0 = w.b->bounds();
    // The same spot on b's left edge would resize it if edgeResize were still on.
    const QPoint bEdge = w.at(b0.topLeft() + QPoint(1, 15));
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, bEdge);
    QTest::mouseMove(handle(), bEdge + QPoint(1, 0));
    QTest::mouseMove(handle(), bEdge + QPoint(6, 0));
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, bEdge + QPoint(6, 0));
    // Again 5 rather than 6: the first one-pixel move only starts the drag.
    QCOMPARE(w.b->bounds(), b0.translated(5, 0));
}

void TestDesignSurfaceWidget::arrowKeysMoveAndResize()
{
    DesignSurfaceTestWindow& w = *m_window;
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, w.centreOf(w.c));
    QWidget* focused = w.focusWidget();
    QCOMPARE(focused, w.panel(w.c));
    const QRect c0 = w.c->bounds();
    // With Shift, Right grows the width by one and keeps the position.
    QTest::keyClick(focused, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w.c->bounds(), QRect(c0.x(), c0.y(), c0.width() + 1, c0.height()));
    // Without Shift, Up moves the item one pixel up and keeps its size.
    QTest::keyClick(focused, Qt::Key_Up);
    QCOMPARE(w.c->bounds(), QRect(c0.x(), c0.y() - 1, c0.width() + 1, c0.height()));
    w.c->keyResize = false;
    // With keyResize off, Shift+Right moves the item instead of widening it.
    QTest::keyClick(focused, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w.c->bounds(), QRect(c0.x() + 1, c0.y() - 1, c0.width() + 1, c0.height()));
    QCOMPARE(w.panel(w.c)->geometry(), w.c->bounds());
}

QTEST_MAIN(TestDesignSurfaceWidget)
#include "tst_designsurfacewidget.moc"
