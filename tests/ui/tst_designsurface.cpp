/*
 * Exercises the design surface and its items through Qt Test: plain and Ctrl+click selection,
 * rubber-band selection, dragging a selection, edge hit zones and resize geometry, arrow-key
 * nudging, and painting of fills, borders, the selection frame and the band. The Surface fixture
 * builds a calendar document, whose base item stands for the document itself, and places
 * components on it. The fixture owns those components while the surface hands back the items made
 * for them. The painting tests render one item into a grey image and compare pixels, using outline
 * and verifyDotted to check one-pixel frames. Each slot ending in _data supplies the rows for the
 * slot of the same name.
 */
#include "document/calendardocument.h"
#include "ui/widgets/designsurface.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace datelark;
using namespace datelark::ui;

namespace {

// A design surface made of a calendar document, with a few components placed on it.
struct Surface {
    // Members are built in declaration order and destroyed in reverse, so doc exists before the
    // surface built from it, and the surface goes before the components and document its items
    // refer to.
    CalendarDocument doc{AppFolders::forApplicationFolder(QDir::tempPath())};
    // Each component sits behind a unique_ptr so its address stays fixed when the vector grows,
    // because place receives a reference to it.
    std::vector<std::unique_ptr<CalendarComponent>> parts;
    DesignSurface surface{doc};

    // The base item is the one the surface makes for the document itself; theDocumentIsTheSurface
    // checks its switches.
    SurfaceItem& base() { return surface.baseItem(); }

    // Creates a component with the given bounds, keeps it in parts, places it on the surface and
    // returns the new item.
    SurfaceItem& add(int x, int y, int w, int h)
    {
        parts.push_back(std::make_unique<CalendarComponent>());
        CalendarComponent& c = *parts.back();
        c.setBounds(x, y, w, h);
        return surface.place(c);
    }
};

// The image has the item's size and is filled with opaque grey first, so any pixel the item leaves
// unpainted reads 0x7F7F7F; the tests read pixel (0, 0) as the component's top-left corner.
QImage render(const SurfaceItem& item, QRgb background = 0xFF7F7F7F)
{
    QImage image(item.bounds().width(), item.bounds().height(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    item.paint(painter);
    return image;
}

// Compares only the red, green and blue channels, so alpha never matters; the tolerance absorbs
// gradient rounding, as in the halfway row where 0x7F007F is expected.
bool near(QRgb a, QRgb b, int tolerance = 12)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels of the one-pixel outline of the rectangle from (x1, y1) to (x2, y2) inclusive.
QList<QPoint> outline(int x1, int y1, int x2, int y2)
{
    // The top and bottom rows include the corners and the side columns skip them, so no pixel is
    // listed twice: outline(0, 0, 29, 19) gives 30 * 2 + 18 * 2 = 96 points.
    QList<QPoint> out;
    for (int x = x1; x <= x2; ++x)
        out << QPoint(x, y1) << QPoint(x, y2);
    for (int y = y1 + 1; y < y2; ++y)
        out << QPoint(x1, y) << QPoint(x2, y);
    return out;
}

// Every pixel is one of the two colours and both occur: a dotted line over a background.
void verifyDotted(const QImage& image, const QList<QPoint>& pixels, QRgb ink, QRgb ground)
{
    // Alpha is forced to 0xFF on both sides, so only RGB is compared; QFAIL returns from this
    // helper at the first pixel of a third colour.
    int inks = 0, grounds = 0;
    for (const QPoint& p : pixels) {
        const QRgb c = image.pixel(p) | 0xFF000000;
        if (c == (ink | 0xFF000000))
            ++inks;
        else if (c == (ground | 0xFF000000))
            ++grounds;
        else
            QFAIL(qPrintable(
                QStringLiteral("unexpected colour %1 at %2,%3").arg(c, 8, 16, QLatin1Char('0')).arg(p.x()).arg(p.y())));
    }
    // Requiring both counts above zero means a line drawn all in ink or not drawn at all fails,
    // not just a stray colour.
    QVERIFY2(inks > 0 && grounds > 0, qPrintable(QStringLiteral("%1 ink, %2 ground").arg(inks).arg(grounds)));
}

} // namespace

// Qt Test runs these private slots in declaration order, calling each _data slot to fill the rows
// of its partner.
class TestDesignSurface : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDocumentIsTheSurface();
    void clickAndCtrlClick();
    void selectingAsksForFocus();
    void bandPacking_data();
    void bandPacking();
    void rubberBandSelectsWhatItMeets();
    void bandReleaseCountsAsClickUnlessBothDirectionsMoved_data();
    void bandReleaseCountsAsClickUnlessBothDirectionsMoved();
    void draggingCarriesTheSelectedObjects();
    void hitTest_data();
    void hitTest();
    void edgeResizeOffAnswersClient();
    void edgeDragBounds_data();
    void edgeDragBounds();
    void arrowKeys_data();
    void arrowKeys();
    void paintFillModes_data();
    void paintFillModes();
    void paintBorders_data();
    void paintBorders();
    void paintSelectionFrameAndBand();
};

void TestDesignSurface::theDocumentIsTheSurface()
{
    Surface s;
    // The base item's component is the document object itself, not a copy.
    QCOMPARE(&s.base().component(), static_cast<CalendarComponent*>(&s.doc));
    QVERIFY(!s.base().movable);
    QVERIFY(!s.base().selectable);
    QVERIFY(s.base().rubberBand);
    // A placed component starts with the switches of any item.
    SurfaceItem& a = s.add(0, 0, 10, 10);
    QVERIFY(a.movable && a.selectable && !a.rubberBand);
    // items() lists only placed items; the base item is not in it.
    QCOMPARE(s.surface.items(), QList<SurfaceItem*>{&a});
}

void TestDesignSurface::clickAndCtrlClick()
{
    Surface s;
    SurfaceItem& a = s.add(0, 0, 10, 10);
    SurfaceItem& b = s.add(20, 0, 10, 10);
    SurfaceItem& c = s.add(40, 0, 10, 10);
    SurfaceItem& fixed = s.add(60, 0, 10, 10);
    // setSelected below still selects this item, so selectable only affects clicks.
    fixed.selectable = false;
    a.setSelected(true);
    c.setSelected(true);
    fixed.setSelected(true);

    // Ctrl+click toggles only the clicked object.
    c.click(Qt::ControlModifier);
    QVERIFY(!c.selected);
    QVERIFY(a.selected);
    b.click(Qt::ControlModifier);
    QVERIFY(b.selected);
    QVERIFY(a.selected);

    // A plain click selects and deselects every other selectable object.
    c.click(Qt::NoModifier);
    QVERIFY(c.selected);
    QVERIFY(!a.selected);
    QVERIFY(!b.selected);
    // A plain click leaves a non-selectable item as it was, even when it is selected.
    QVERIFY(fixed.selected);
    // The base item is not selectable, so a click never selects the document.
    QVERIFY(!s.base().selected);

    // Clicking the selected object again keeps it selected.
    c.click(Qt::NoModifier);
    QVERIFY(c.selected);

    // An object that is not selectable ignores clicks.
    fixed.setSelected(false);
    fixed.click(Qt::NoModifier);
    QVERIFY(!fixed.selected);
    QVERIFY(c.selected);
}

void TestDesignSurface::selectingAsksForFocus()
{
    Surface s;
    SurfaceItem& a = s.add(0, 0, 10, 10);
    QSignalSpy focusRequests(&a, &SurfaceItem::focusRequested);
    QSignalSpy repaints(&a, &SurfaceItem::repaintNeeded);
    a.setSelected(true);
    // Only turning selection on asks for focus, once per call.
    QCOMPARE(focusRequests.count(), 1);
    a.setSelected(false);
    QCOMPARE(focusRequests.count(), 1);
    a.setVisible(false);
    a.setSelected(true);
    // A hidden item does not ask for focus even when it becomes selected.
    QCOMPARE(focusRequests.count(), 1);
    // The test fixes the repaint count at three for these four selection and visibility calls.
    QCOMPARE(repaints.count(), 3);
    // A change of the component's appearance is painted too.
    a.component().setFillColour(0x123456);
    QCOMPARE(repaints.count(), 4);

    CalendarComponent component;
    // An item can be built straight from a component with no surface; hitTest, arrowKeys and the
    // paint tests rely on this too.
    SurfaceItem loose(component); // on no surface
    QSignalSpy looseFocusRequests(&loose, &SurfaceItem::focusRequested);
    loose.setSelected(true);
    // With no surface there is nothing to focus, so no request is sent.
    QCOMPARE(looseFocusRequests.count(), 0);
}

void TestDesignSurface::bandPacking_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QRect>("band");

    // The corners are sorted so the rectangle starts at the smaller x and y: x 5..50 gives width
    // 45, y 10..40 gives height 30.
    QTest::newRow("up and left") << QPoint(50, 10) << QPoint(5, 40) << QRect(5, 10, 45, 30);
    // Negative coordinates become 0 before sorting: x from 0 to 20 and y from 0 to 30.
    QTest::newRow("negative raised to 0") << QPoint(-7, 30) << QPoint(20, -2) << QRect(0, 0, 20, 30);
    // 65536 + 12 keeps only its low 16 bits, 12, so x spans 4 to 12 (width 8) and y spans 3 to
    // 65535 (height 65532).
    QTest::newRow("cut to 16 bits") << QPoint(65536 + 12, 3) << QPoint(4, 65535) << QRect(4, 3, 8, 65532);
    // Ordered as unsigned numbers: 65535 stays the largest, it never turns into -1.
    QTest::newRow("unsigned order") << QPoint(65535, 65535) << QPoint(1, 1) << QRect(1, 1, 65534, 65534);
    // Equal corners give a zero-sized rectangle at the press point.
    QTest::newRow("no move") << QPoint(8, 9) << QPoint(8, 9) << QRect(8, 9, 0, 0);
}

void TestDesignSurface::bandPacking()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QRect, band);
    QCOMPARE(bandRectangle(start, end), band);
}

void TestDesignSurface::rubberBandSelectsWhatItMeets()
{
    Surface s;
    // The band below spans x 5..49 and y 10..39; this item covers y 0..9, so it misses by one row.
    SurfaceItem& above = s.add(0, 0, 10, 10); // ends above the band's top row
    SurfaceItem& inside = s.add(20, 20, 10, 10);
    // Covers x 49..53 and y 39..43, meeting the band only at its last pixel.
    SurfaceItem& corner = s.add(49, 39, 5, 5);   // shares only the pixel (49, 39)
    SurfaceItem& beside = s.add(50, 20, 10, 10); // starts where the band ends
    // Lies inside the band but is not selectable, so the band leaves it unselected.
    SurfaceItem& fixed = s.add(10, 15, 5, 5);
    fixed.selectable = false;
    above.setSelected(true);
    beside.setSelected(true);

    // Pressing on an item with rubberBand set starts a band there.
    s.base().mousePressed(QPoint(50, 10));
    QVERIFY(s.base().bandActive);
    // Because the base item is not movable, mouseMoved returns false and only the band end follows
    // the pointer.
    QVERIFY(!s.base().mouseMoved(QPoint(5, 40), true, Qt::NoModifier)); // the document is never dragged
    QCOMPARE(s.base().bandEnd, QPoint(5, 40));
    // The band moved in both directions, so this click changes nothing (see the next test); the
    // release does the selecting.
    s.base().click(Qt::NoModifier);
    // The release selects each selectable item the band meets and deselects the rest.
    s.base().mouseReleased();

    QVERIFY(!s.base().bandActive);
    QVERIFY(!above.selected);
    QVERIFY(inside.selected);
    QVERIFY(corner.selected);
    QVERIFY(!beside.selected);
    QVERIFY(!fixed.selected);
    QVERIFY(!s.base().selected);

    // The pointer may leave the surface: the end is kept as it is and raised to 0 when sent.
    s.base().mousePressed(QPoint(-4, 12));
    QCOMPARE(s.base().bandStart, QPoint(0, 12));
    s.base().mouseMoved(QPoint(12, -6), true, Qt::NoModifier);
    QCOMPARE(s.base().bandEnd, QPoint(12, -6));
    // The sent band runs from (0, 0) to (12, 12) after raising the end, so it meets above (0..9)
    // but not inside (from 20).
    s.base().mouseReleased();
    QVERIFY(above.selected);
    QVERIFY(!inside.selected);

    // A press and release without a move meets nothing and deselects everything.
    s.base().mousePressed(QPoint(25, 25));
    // A zero-sized band meets no item, so every selectable item is deselected.
    s.base().mouseReleased();
    QVERIFY(!above.selected);
    QVERIFY(!corner.selected);
}

void TestDesignSurface::bandReleaseCountsAsClickUnlessBothDirectionsMoved_data()
{
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<bool>("clicked");
    // Moving along one axis only, or not at all, still makes the release count as a click on the
    // banded item.
    QTest::newRow("no move") << QPoint(10, 10) << true;
    QTest::newRow("only horizontally") << QPoint(30, 10) << true;
    QTest::newRow("only vertically") << QPoint(10, 30) << true;
    // With both x and y changed the click is ignored and the band does the selecting.
    QTest::newRow("both directions") << QPoint(30, 30) << false;
}

void TestDesignSurface::bandReleaseCountsAsClickUnlessBothDirectionsMoved()
{
    QFETCH(QPoint, end);
    QFETCH(bool, clicked);
    Surface s;
    SurfaceItem& other = s.add(200, 200, 10, 10);
    // This item both draws a band and is not movable, so moving the mouse over it only stretches
    // the band.
    SurfaceItem& banded = s.add(0, 0, 100, 100);
    banded.rubberBand = true;
    banded.movable = false;
    other.setSelected(true);

    banded.mousePressed(QPoint(10, 10));
    banded.mouseMoved(end, true, Qt::NoModifier);
    banded.click(Qt::NoModifier); // the click comes before the release handling
    // A counted click selects the banded item alone, so the other item is deselected exactly when
    // banded is selected.
    QCOMPARE(banded.selected, clicked);
    QCOMPARE(other.selected, !clicked);
}

void TestDesignSurface::draggingCarriesTheSelectedObjects()
{
    Surface s;
    SurfaceItem& a = s.add(0, 0, 10, 10);
    SurfaceItem& b = s.add(50, 50, 10, 10);
    SurfaceItem& idle = s.add(100, 0, 10, 10);
    SurfaceItem& pinned = s.add(0, 100, 10, 10);
    pinned.movable = false;
    QSignalSpy sentBack(&b, &SurfaceItem::sentToBack);

    // a is selected alone, then pinned is added with Ctrl.
    a.click(Qt::NoModifier);
    pinned.click(Qt::ControlModifier);
    // Moving with the left button down starts a drag; Ctrl adds b to the existing selection
    // instead of replacing it.
    QVERIFY(b.mouseMoved(QPoint(5, 5), true, Qt::ControlModifier)); // Ctrl adds b to the selection
    QVERIFY(b.dragging);
    QVERIFY(a.selected && b.selected && pinned.selected);

    b.component().setBounds(60, 55, 10, 10);
    // From (50, 50) through (60, 55) to (57, 57), b has moved (7, 7) in all; a moves by the same
    // amount to (7, 7).
    b.component().setBounds(57, 57, 10, 10);
    QCOMPARE(a.bounds(), QRect(7, 7, 10, 10));
    QCOMPARE(idle.bounds(), QRect(100, 0, 10, 10));
    // pinned is selected but not movable, and idle is not selected, so neither follows the drag.
    QCOMPARE(pinned.bounds(), QRect(0, 100, 10, 10));
    b.endDrag();
    QVERIFY(!b.dragging);
    // Ending the drag sends b to the back once, since sendToBackAfterDrag has not been turned off.
    QCOMPARE(sentBack.count(), 1);

    // Moving a receiver does not broadcast again, and a resize of the dragged object moves nothing.
    QVERIFY(b.mouseMoved(QPoint(5, 5), true, Qt::NoModifier));
    // Only the size changes, with no offset, so a keeps its place.
    b.component().setSize(20, 20);
    QCOMPARE(a.bounds(), QRect(7, 7, 10, 10));
    b.sendToBackAfterDrag = false;
    b.endDrag();
    // With sendToBackAfterDrag off, endDrag sends nothing.
    QCOMPARE(sentBack.count(), 1);

    // Dragging an unselected object without Ctrl selects it alone, so it moves alone.
    QVERIFY(idle.mouseMoved(QPoint(1, 1), true, Qt::NoModifier));
    QVERIFY(idle.selected);
    QVERIFY(!a.selected && !b.selected);
    idle.component().setBounds(90, 10, 10, 10);
    idle.endDrag();
    QCOMPARE(a.bounds(), QRect(7, 7, 10, 10));

    // Without the left button there is no drag.
    QVERIFY(!a.mouseMoved(QPoint(1, 1), false, Qt::NoModifier));
    QVERIFY(!a.dragging);
}

void TestDesignSurface::hitTest_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("edges");
    QTest::addColumn<HitZone>("zone");
    // A 100 x 80 object: left zone x < 3, right zone x > 97, top y < 3, bottom y > 77.
    QTest::newRow("top-left corner") << QPoint(2, 2) << int(AllEdges) << HitZone::TopLeft;
    // A corner needs both of its edges offered; without the left edge, (2, 2) falls back to the
    // top zone.
    QTest::newRow("corner without the left edge") << QPoint(2, 2) << (AllEdges & ~EdgeLeft) << HitZone::Top;
    QTest::newRow("corner without the top edge") << QPoint(2, 2) << (AllEdges & ~EdgeTop) << HitZone::Left;
    // With neither left nor top offered, the corner point is ordinary client area.
    QTest::newRow("corner without left and top") << QPoint(2, 2) << (EdgeRight | EdgeBottom) << HitZone::Client;
    QTest::newRow("bottom-left corner") << QPoint(0, 78) << int(AllEdges) << HitZone::BottomLeft;
    QTest::newRow("top-right corner") << QPoint(98, 1) << int(AllEdges) << HitZone::TopRight;
    QTest::newRow("bottom-right corner") << QPoint(99, 79) << int(AllEdges) << HitZone::BottomRight;
    QTest::newRow("left border") << QPoint(2, 40) << int(AllEdges) << HitZone::Left;
    QTest::newRow("right border") << QPoint(98, 40) << int(AllEdges) << HitZone::Right;
    QTest::newRow("top border") << QPoint(50, 0) << int(AllEdges) << HitZone::Top;
    QTest::newRow("bottom border") << QPoint(50, 78) << int(AllEdges) << HitZone::Bottom;
    QTest::newRow("just inside the left zone") << QPoint(3, 40) << int(AllEdges) << HitZone::Client;
    QTest::newRow("just inside the right zone") << QPoint(97, 40) << int(AllEdges) << HitZone::Client;
    QTest::newRow("just inside the bottom zone") << QPoint(50, 77) << int(AllEdges) << HitZone::Client;
    QTest::newRow("left border not offered") << QPoint(1, 40) << (AllEdges & ~EdgeLeft) << HitZone::Client;
    QTest::newRow("right corner without the right edge") << QPoint(98, 1) << (AllEdges & ~EdgeRight) << HitZone::Top;
    // Positions are local to the item: its bounds start at (30, 30), yet (2, 2) is its corner.
    QTest::newRow("middle") << QPoint(50, 40) << int(AllEdges) << HitZone::Client;
}

void TestDesignSurface::hitTest()
{
    QFETCH(QPoint, pos);
    QFETCH(int, edges);
    QFETCH(HitZone, zone);
    CalendarComponent c;
    c.setBounds(30, 30, 100, 80);
    SurfaceItem item(c);
    // resizeEdges is a bit mask of Edge flags naming the edges that can be grabbed.
    item.resizeEdges = edges;
    QCOMPARE(item.edgeHitTest(pos), zone);
}

void TestDesignSurface::edgeResizeOffAnswersClient()
{
    CalendarComponent c;
    c.setBounds(0, 0, 100, 80);
    SurfaceItem item(c);
    item.edgeResize = false;
    // With edgeResize off, even the corner pixels answer Client, whatever resizeEdges holds.
    QCOMPARE(item.edgeHitTest(QPoint(1, 1)), HitZone::Client);
    QCOMPARE(item.edgeHitTest(QPoint(99, 79)), HitZone::Client);
}

void TestDesignSurface::edgeDragBounds_data()
{
    QTest::addColumn<HitZone>("zone");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("bounds");
    // Start: (10, 20) 30 x 40.
    QTest::newRow("left inwards") << HitZone::Left << QPoint(5, 9) << QRect(15, 20, 25, 40);
    QTest::newRow("bottom-right outwards") << HitZone::BottomRight << QPoint(4, 6) << QRect(10, 20, 34, 46);
    // The top-left zone moves x and y and keeps the bottom-right corner at (40, 60): width 32,
    // height 37.
    QTest::newRow("top-left keeps the far corner") << HitZone::TopLeft << QPoint(-2, 3) << QRect(8, 23, 32, 37);
    // The left edge cannot pass the right edge: x stops at 39, leaving width 1.
    QTest::newRow("left past the right edge") << HitZone::Left << QPoint(50, 0) << QRect(39, 20, 1, 40);
    // Likewise the top stops at 59, one pixel above the fixed bottom at 60.
    QTest::newRow("top past the bottom edge") << HitZone::Top << QPoint(0, 60) << QRect(10, 59, 30, 1);
}

void TestDesignSurface::edgeDragBounds()
{
    QFETCH(HitZone, zone);
    QFETCH(QPoint, delta);
    QFETCH(QRect, bounds);
    QCOMPARE(SurfaceItem::resizedBounds(QRect(10, 20, 30, 40), zone, delta), bounds);
}

void TestDesignSurface::arrowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("keyResize");
    QTest::addColumn<bool>("keyMove");
    QTest::addColumn<QRect>("bounds");
    const auto none = Qt::KeyboardModifiers();
    // Start: (10, 20) 30 x 40.
    QTest::newRow("left moves") << int(Qt::Key_Left) << none << true << true << QRect(9, 20, 30, 40);
    QTest::newRow("right moves") << int(Qt::Key_Right) << none << true << true << QRect(11, 20, 30, 40);
    QTest::newRow("up moves") << int(Qt::Key_Up) << none << true << true << QRect(10, 19, 30, 40);
    QTest::newRow("down moves") << int(Qt::Key_Down) << none << true << true << QRect(10, 21, 30, 40);
    // Shift with keyResize on grows the right or bottom edge by one pixel instead of moving.
    QTest::newRow("shift+right widens") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true
                                        << true << QRect(10, 20, 31, 40);
    // Without keyResize, Shift is ignored and the arrow moves the item.
    QTest::newRow("shift+right without keyResize moves")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << true << QRect(11, 20, 30, 40);
    // Ctrl shrinks by one pixel, and resizing works even with keyMove off.
    QTest::newRow("ctrl+left narrows") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << true
                                       << false << QRect(10, 20, 29, 40);
    QTest::newRow("ctrl+up shortens") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << true << true
                                      << QRect(10, 20, 30, 39);
    QTest::newRow("shift+down lengthens")
        << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << true << QRect(10, 20, 30, 41);
    // With keyMove off a plain arrow changes nothing, yet keyDown still reports the key as
    // handled.
    QTest::newRow("right without keyMove") << int(Qt::Key_Right) << none << true << false << QRect(10, 20, 30, 40);
    QTest::newRow("shift+left with neither")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false << QRect(10, 20, 30, 40);
    // Keys other than arrows are not handled and leave the bounds alone.
    QTest::newRow("other key") << int(Qt::Key_A) << none << true << true << QRect(10, 20, 30, 40);
}

void TestDesignSurface::arrowKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, keyResize);
    QFETCH(bool, keyMove);
    QFETCH(QRect, bounds);
    CalendarComponent c;
    c.setBounds(10, 20, 30, 40);
    SurfaceItem item(c);
    item.keyResize = keyResize;
    item.keyMove = keyMove;
    // Every arrow row expects true, whether or not the bounds changed.
    QCOMPARE(item.keyDown(key, modifiers), key != Qt::Key_A);
    QCOMPARE(c.bounds(), bounds);
}

// Names the fill setups the paint rows ask for; the switch in paintFillModes turns each one into
// component settings.
enum class Fill { Solid, Gradient, Picture, SolidWithoutBackground };

void TestDesignSurface::paintFillModes_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("expected");
    // 40 x 20 component; red fill, blue gradient colour, an 8 x 8 green picture; grey paper.
    QTest::newRow("solid fill corner") << Fill::Solid << QPoint(0, 0) << QRgb(0xFF0000);
    QTest::newRow("solid fill middle") << Fill::Solid << QPoint(25, 12) << QRgb(0xFF0000);
    QTest::newRow("gradient starts with the fill colour") << Fill::Gradient << QPoint(0, 10) << QRgb(0xFF0000);
    QTest::newRow("gradient ends with the gradient colour") << Fill::Gradient << QPoint(39, 10) << QRgb(0x0000FF);
    // The gradient runs left to right from red to blue, so the middle is about half of each.
    QTest::newRow("gradient halfway") << Fill::Gradient << QPoint(20, 3) << QRgb(0x7F007F);
    QTest::newRow("picture") << Fill::Picture << QPoint(4, 4) << QRgb(0x00FF00);
    // The picture is not stretched: outside its 8 x 8 pixels the grey paper shows.
    QTest::newRow("beside the picture nothing is painted") << Fill::Picture << QPoint(30, 15) << QRgb(0x7F7F7F);
    QTest::newRow("writeBackground off paints nothing")
        << Fill::SolidWithoutBackground << QPoint(10, 10) << QRgb(0x7F7F7F);
}

void TestDesignSurface::paintFillModes()
{
    QFETCH(Fill, fill);
    QFETCH(QPoint, at);
    QFETCH(QRgb, expected);
    // The picture file is written here and removed with the directory when the test returns.
    QTemporaryDir dir;
    CalendarComponent c;
    c.setBounds(0, 0, 40, 20);
    c.setFillColour(0xFF0000);
    c.setGradientColour(0x0000FF);
    switch (fill) {
    case Fill::Solid:
        c.setFillsWithColour(true);
        break;
    case Fill::Gradient:
        c.setFillsWithGradient(true);
        break;
    case Fill::Picture: {
        QImage green(8, 8, QImage::Format_RGB32);
        green.fill(0xFF00FF00);
        const QString path = dir.filePath(QStringLiteral("green.png"));
        // QVERIFY returns from the test at once if the file cannot be written.
        QVERIFY(green.save(path));
        // Autosize is turned off so loading the picture leaves the component at 40 x 20.
        c.setAutoSizeToImage(false);
        c.loadBackgroundImage(path);
        // Loading a picture switches the fill from colour to picture.
        QVERIFY(c.fillsWithImage() && !c.fillsWithColour());
        break;
    }
    case Fill::SolidWithoutBackground:
        c.setFillsWithColour(true);
        c.writeBackground = false;
        break;
    }
    // The temporary item lives until render returns, which is all the painting needs.
    const QImage image = render(SurfaceItem(c));
    QVERIFY2(near(image.pixel(at), expected), qPrintable(QString::number(image.pixel(at) & 0xFFFFFF, 16) +
                                                         QStringLiteral(" != ") + QString::number(expected, 16)));
}

void TestDesignSurface::paintBorders_data()
{
    QTest::addColumn<bool>("solid");
    QTest::newRow("solid") << true;
    QTest::newRow("dotted") << false;
}

void TestDesignSurface::paintBorders()
{
    QFETCH(bool, solid);
    CalendarComponent c;
    c.setBounds(0, 0, 30, 20);
    // A white fill lets the gaps in a dotted border read as white.
    c.setFillColour(0xFFFFFF);
    c.setFillsWithColour(true);
    c.setBorderColour(0x0000FF);
    c.setSolidBorder(solid);
    c.setDrawsBorder(true);
    const SurfaceItem item(c);
    const QImage image = render(item);
    // The border is the outermost ring of the 30 x 20 component.
    const QList<QPoint> border = outline(0, 0, 29, 19);
    if (solid) {
        for (const QPoint& p : border)
            QCOMPARE(image.pixel(p) & 0xFFFFFF, QRgb(0x0000FF));
    } else {
        verifyDotted(image, border, 0x0000FF, 0xFFFFFF);
    }
    // The pen is solid again afterwards: the selection frame is not dotted blue.
    QCOMPARE(image.pixel(1, 1) & 0xFFFFFF, QRgb(0xFFFFFF));
    // The pixels just inside the border show the white fill at opposite corners.
    QCOMPARE(image.pixel(28, 18) & 0xFFFFFF, QRgb(0xFFFFFF));

    // The same item is rendered again after the component changes, and its corner now shows the
    // fill.
    c.setDrawsBorder(false);
    QCOMPARE(render(item).pixel(0, 0) & 0xFFFFFF, QRgb(0xFFFFFF));
}

void TestDesignSurface::paintSelectionFrameAndBand()
{
    CalendarComponent c;
    c.setBounds(0, 0, 30, 20);
    c.setFillColour(0xFFFF00);
    c.setFillsWithColour(true);
    c.setDrawsBorder(true);
    c.setSolidBorder(true);
    c.setBorderColour(0x0000FF);
    SurfaceItem item(c);

    // The frame lies over the border: white, then dotted black.
    item.selected = true;
    QImage image = render(item);
    verifyDotted(image, outline(0, 0, 29, 19), 0x000000, 0xFFFFFF);
    // The frame is one pixel wide: the next pixel in is the yellow fill.
    QCOMPARE(image.pixel(1, 1) & 0xFFFFFF, QRgb(0xFFFF00));

    // The band is drawn between its corners in either order, also on an object that is not selected.
    item.selected = false;
    item.rubberBand = true;
    item.mousePressed(QPoint(20, 4));
    // The band end follows the pointer even with the button up; the corners (20, 4) and (5, 15)
    // give the band x 5..19, y 4..14.
    item.mouseMoved(QPoint(5, 15), false, Qt::NoModifier);
    image = render(item);
    verifyDotted(image, outline(5, 4, 19, 14), 0x000000, 0xFFFFFF);
    // Only the band outline is drawn; its inside keeps the fill.
    QCOMPARE(image.pixel(12, 9) & 0xFFFFFF, QRgb(0xFFFF00));
    QCOMPARE(image.pixel(0, 10) & 0xFFFFFF, QRgb(0x0000FF)); // no selection frame over the border

    // Clearing bandActive stops the band being drawn, so its former corner shows the fill again.
    item.bandActive = false;
    QCOMPARE(render(item).pixel(5, 4) & 0xFFFFFF, QRgb(0xFFFF00));
}

// Runs the slots under a QCoreApplication rather than a GUI application; the moc output is
// included because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestDesignSurface)
#include "tst_designsurface.moc"
