// On a real X server (Xvfb): statics with pictures (stretched, letterboxed, cropped to cover)
// and texts (plain, shadowed, shrunk to fit, outside data with tags), a hyperlink and a shown
// info tip stand where they were placed. The screenshot is written beside the test program
// (statics.png) for a person to look at.

#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgethyperlink.h"
#include "controls/widgets/sclwidgetinfotip.h"
#include "controls/widgets/sclwidgetstatic.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

CPosition fixedStaticSize(CPosition position)
{
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

// A 100 x 50 picture: left half red, right half blue.
CImage halvesPicture()
{
    QPixmap pixmap(100, 50);
    pixmap.fill(QColor(220, 30, 30));
    {
        QPainter painter(&pixmap);
        painter.fillRect(50, 0, 50, 50, QColor(30, 30, 220));
    }
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

CFontDesc textFont(std::uint32_t colour, double points = 12)
{
    CFontDesc font;
    font.setColor(colour);
    font.setPointSize(points);
    return font;
}

class CNoLinkEvents : public IHyperLinkEvents
{
public:
    bool hyperLinkClicked(IHyperLink* /*sender*/) override { return true; }
};

TEST(StaticScreenTest, PicturesTextsLinkAndTipStandWherePlaced)
{
    initWidgetBackend();
    CTestTopLevel top(480, 300);
    {
        QPalette palette = top.widget()->palette();
        palette.setColor(QPalette::Window, QColor(20, 90, 40));
        top.widget()->setPalette(palette);
        top.widget()->setAutoFillBackground(true);
    }

    CWidgetStatic stretched;
    stretched.createWithImage(&top, fixedStaticSize(CPosition(10, 10, 100, 100)), CStringUtf8(),
                              CFontDesc(), halvesPicture(), 0, 1);
    CWidgetStatic letterboxed;
    letterboxed.setKeepAspectRatio(true);
    letterboxed.createWithImage(&top, fixedStaticSize(CPosition(120, 10, 100, 100)), CStringUtf8(),
                                CFontDesc(), halvesPicture(), 0, 2);
    CWidgetStatic covering;
    covering.setKeepAspectRatioByExpanding(true);
    covering.createWithImage(&top, fixedStaticSize(CPosition(230, 10, 100, 100)), CStringUtf8(),
                             CFontDesc(), halvesPicture(), 0, 3);

    CWidgetStatic caption;
    caption.create(&top, fixedStaticSize(CPosition(10, 130, 200, 24)), CStringUtf8("Table Aurora"),
                   textFont(0xFFFFFFFF, 14), 0, 4);
    CFontDesc shadowed = textFont(0xFF00D7FF, 16);
    shadowed.setShadowColor(0xFF000000);
    shadowed.setShadowBlurRadius(3);
    shadowed.setShadowOffset(CPoint(2, 2));
    CWidgetStatic pot;
    pot.create(&top, fixedStaticSize(CPosition(10, 160, 200, 30)), CStringUtf8("Pot: 1,250"),
               shadowed, 0, 5);
    CWidgetStatic shrunk;
    shrunk.setAdjustFont(true);
    shrunk.create(&top, fixedStaticSize(CPosition(10, 200, 120, 20)),
                  CStringUtf8("A long tournament name shrunk to fit"), textFont(0xFFFFFFFF, 14), 0,
                  6);
    CWidgetStatic player;
    player.create(&top, fixedStaticSize(CPosition(10, 230, 200, 24)), CStringUtf8(),
                  textFont(0xFFFFFFFF, 12), 0, 7);
    player.setPlainText(CStringUtf8("<b>Bob</b> & co"));

    CNoLinkEvents linkEvents;
    CWidgetHyperLink link(&linkEvents);
    link.create(&top, CPosition(250, 140, 0, 0), CStringUtf8("Terms and conditions"),
                CStringUtf8("https://example.com/terms"), textFont(0xFFFFC000, 12),
                textFont(0xFF00FFFF, 12), 0, 8);

    CWidgetInfoTip tip;
    tip.create(&top, CPosition(0, 0, 0, 0), CStringUtf8("Your turn to act"), textFont(0xFF000000),
               0, 9);
    tip.setText(CStringUtf8("Your turn to act"));
    tip.showAt(CPosition(360, 230, 0, 0, 1, 1));

    top.move(40, 40);
    top.setVisible(true);
    QWidget* widget = top.widget();
    ASSERT_TRUE(vq_testsupport::waitUntil([widget] {
        return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
    }));
    QWindow* native = widget->windowHandle();
    QImage shot;
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = native->screen()->grabWindow(widget->winId()).toImage();
        return !shot.isNull() && QColor(shot.pixel(470, 5)) == QColor(20, 90, 40);
    }));
    shot.save(QStringLiteral("statics.png"));
    ASSERT_EQ(shot.size(), QSize(480, 300));

    const QColor red(220, 30, 30);
    const QColor blue(30, 30, 220);
    const QColor table(20, 90, 40);
    auto at = [&shot](int x, int y) { return QColor(shot.pixel(x, y)); };
    // Stretched: the whole control, red left, blue right.
    EXPECT_EQ(at(20, 100), red);
    EXPECT_EQ(at(100, 20), blue);
    // Letterboxed: a 100 x 50 band in the middle, the table above and below.
    EXPECT_EQ(at(170, 15), table);
    EXPECT_EQ(at(125, 60), red);
    EXPECT_EQ(at(215, 60), blue);
    EXPECT_EQ(at(170, 105), table);
    // Covering: the middle 50 x 50 of the picture fills the control: red then blue.
    EXPECT_EQ(at(235, 15), red);
    EXPECT_EQ(at(325, 105), blue);

    // Texts leave ink in their boxes.
    auto inkedIn = [&](const QRect& box) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                count += at(x, y) != table ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(inkedIn(QRect(10, 130, 200, 24)), 20);
    EXPECT_GT(inkedIn(QRect(10, 160, 200, 30)), 20);
    EXPECT_GT(inkedIn(QRect(10, 200, 120, 20)), 20);
    EXPECT_EQ(inkedIn(QRect(131, 200, 60, 20)), 0); // shrunk, not spilling over
    EXPECT_GT(inkedIn(QRect(10, 230, 200, 24)), 20);
    const CPosition linkRect = link.windowRect();
    EXPECT_EQ(linkRect.topLeft(), CPoint(250, 140));
    EXPECT_GT(inkedIn(QRect(linkRect.x, linkRect.y, linkRect.width, linkRect.height)), 20);
    // The info tip's panel is centred on its point and is not the table's colour.
    const CPosition tipRect = tip.windowRect();
    EXPECT_NEAR(tipRect.x + tipRect.width / 2, 360, 1);
    EXPECT_NEAR(tipRect.y + tipRect.height / 2, 230, 1);
    EXPECT_NE(at(tipRect.x + 3, tipRect.y + tipRect.height / 2), table);
}

} // namespace
} // namespace Poker::scl
