// On a real X server (Xvfb): controls made from code stand at their anchored positions on the
// screen, and the window frame is accounted for when a window is placed. The screenshot is
// written beside the test program (controls-anchored.png) for a person to look at.

#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestButton;
using testctl::CTestLabel;
using testctl::CTestTopLevel;

bool waitForExposed(QWidget* widget)
{
    return vq_testsupport::waitUntil([widget] {
        return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
    });
}

void paint(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

CPosition fixedSize(CPosition position)
{
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

TEST(WidgetScreenTest, ControlsStandAtTheirAnchoredPositionsOnScreen)
{
    CTestTopLevel top(320, 200);
    paint(top.widget(), QColor(20, 20, 20));

    // The same point (160, 100) read as the left/top edge, the centre and the right/bottom
    // edge of three 40 x 20 labels, and a button pinned by its bottom-right corner.
    CTestLabel nearEdges;
    CTestLabel centred;
    CTestLabel farEdges;
    CTestButton button;
    nearEdges.create(&top, fixedSize(CPosition(160, 100, 40, 20, 0, 0)), CStringUtf8(" "), 0, 1);
    centred.create(&top, fixedSize(CPosition(160, 100, 41, 21, 1, 1)), CStringUtf8(" "), 0, 2);
    farEdges.create(&top, fixedSize(CPosition(160, 100, 40, 20, 2, 2)), CStringUtf8(" "), 0, 3);
    button.create(&top, fixedSize(CPosition(310, 190, 90, 30, 2, 2)), CStringUtf8("Sit down"), 0,
                  4);
    paint(nearEdges.label(), QColor(220, 30, 30));
    paint(farEdges.label(), QColor(30, 30, 220));
    paint(centred.label(), QColor(30, 200, 30));
    centred.raise(); // the centred one overlaps both others; show it on top

    top.move(50, 50);
    top.setVisible(true);
    ASSERT_TRUE(waitForExposed(top.widget()));
    QWindow* native = top.widget()->windowHandle();
    ASSERT_NE(native, nullptr);
    // Let the X server draw what the widgets painted.
    QImage shot;
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = native->screen()->grabWindow(top.widget()->winId()).toImage();
        return !shot.isNull() && QColor(shot.pixel(5, 5)) == QColor(20, 20, 20);
    }));
    shot.save(QStringLiteral("controls-anchored.png"));
    ASSERT_EQ(shot.size(), QSize(320, 200));

    struct Probe
    {
        QPoint at;
        QColor colour;
    };
    const Probe probes[] = {
        // the centred label, 41 x 21 around (160, 100): the odd pixel falls before the centre,
        // so it covers x 139..179 and y 89..109
        {{160, 100}, QColor(30, 200, 30)},
        {{139, 89}, QColor(30, 200, 30)},
        {{179, 109}, QColor(30, 200, 30)},
        {{180, 109}, QColor(220, 30, 30)},
        // the left/top-anchored label: 160..199 x 100..119, beyond the centred one
        {{195, 115}, QColor(220, 30, 30)},
        {{200, 115}, QColor(20, 20, 20)},
        // the right/bottom-anchored label: 120..159 x 80..99
        {{125, 85}, QColor(30, 30, 220)},
        {{119, 85}, QColor(20, 20, 20)},
        // background between them
        {{100, 150}, QColor(20, 20, 20)},
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(QColor(shot.pixel(probe.at)), probe.colour)
            << probe.at.x() << "," << probe.at.y();
    }
    // The button's bottom-right corner sits at (310, 190), exclusive.
    EXPECT_EQ(button.button()->geometry(), QRect(220, 160, 90, 30));
    EXPECT_NE(QColor(shot.pixel(300, 180)), QColor(20, 20, 20));
    EXPECT_EQ(QColor(shot.pixel(312, 192)), QColor(20, 20, 20));
}

TEST(WidgetScreenTest, ATopLevelIsPlacedByItsOuterRectangle)
{
    CTestTopLevel top(200, 100);
    top.setVisible(true);
    ASSERT_TRUE(waitForExposed(top.widget()));
    top.setGeometry(CPosition(40, 60, 300, 150));
    ASSERT_TRUE(
        vq_testsupport::waitUntil([&] { return top.windowRect() == CPosition(40, 60, 300, 150); }));
    // Without a window manager there is no frame; with one, the client area is smaller.
    const CPosition client = top.clientRect();
    EXPECT_LE(client.width, 300);
    EXPECT_LE(client.height, 150);
}

} // namespace
} // namespace Poker::scl
