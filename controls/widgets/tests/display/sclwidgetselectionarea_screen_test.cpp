// The selection area over a picture on a real X server: the handles and the marching dashes
// invert what lies beneath, the picture inside and outside the selection stays as it is
// (selection_area.png, for a person to look at).

#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetselectionarea.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestLabel;
using testctl::CTestTopLevel;

TEST(SelectionAreaScreen, HandlesInvertThePictureBeneath)
{
    CTestTopLevel top(300, 240);
    CTestLabel target;
    CPosition at(40, 40, 160, 160);
    at.hasWidth = true;
    at.hasHeight = true;
    target.create(&top, at, CStringUtf8(), 0, 1);
    QPixmap picture(160, 160);
    picture.fill(QColor(0, 0, 255));
    target.label()->setPixmap(picture);

    CSelectionArea area(&target, nullptr);
    area.create(&top, CStringUtf8(), CFontDesc(), 0, 2);
    area.dragBy(CSelectionArea::regionBottomRight, -60, 0); // 100 x 100
    area.moveBy(20, 20);
    ASSERT_EQ(area.selection(), CPosition(22, 22, 100, 100));

    top.move(40, 40);
    top.setVisible(true);
    QWidget* widget = top.widget();
    ASSERT_TRUE(vq_testsupport::waitUntil([widget] {
        return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
    }));
    // The outer rectangle's top-left handle, in the window: control (38, 38) + (20, 20).
    const QPoint handle(58, 58);
    QImage shot;
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = widget->screen()->grabWindow(widget->winId()).toImage();
        return !shot.isNull() && QColor(shot.pixel(handle)) == QColor(255, 255, 255);
    }));
    shot.save(QStringLiteral("selection_area.png"));
    const QColor blue(0, 0, 255);
    EXPECT_EQ(QColor(shot.pixel(110, 110)), blue);                 // inside the selection
    EXPECT_EQ(QColor(shot.pixel(190, 190)), blue);                 // picture outside it
    EXPECT_EQ(QColor(shot.pixel(108, 58)), QColor(255, 255, 255)); // top middle handle
    EXPECT_NE(QColor(shot.pixel(20, 20)), blue);                   // the form around the picture
}

} // namespace
} // namespace Poker::scl
