// On a real X server (Xvfb): a lobby-like list of 2,000 striped rows under a header, flung
// downwards by its scroller, comes to rest with the rows still striped and the header on top.
// The screenshot is written beside the test program (touchlist.png) for a person to look at.

#include "controls/core/scllistcelldata.h"
#include "controls/widgets/qttouchedlistobject.h"
#include "controls/widgets/qttouchedlistview.h"
#include "controls/widgets/scltouchedlistview.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScroller>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

const QColor kEvenRow(38, 52, 70);
const QColor kOddRow(52, 70, 94);
const QColor kHeader(150, 40, 40);

class CLobbyScreenEvents : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView* /*list*/) override { return 2000; }
    bool listViewHasHeader(ITouchedListView* /*list*/) override { return true; }
    void listViewPrepareCell(ITouchedListView* /*list*/, int row, int /*col*/, bool /*selected*/,
                             CTouchedListViewCellData& data) override
    {
        data.item("leftText")->text = CStringUtf8(("Table " + std::to_string(row)).c_str());
        data.item("rightText")->text = CStringUtf8("$0.50/$1  6/9");
    }
    void listViewPrepareHeaderCell(ITouchedListView* /*list*/, int /*column*/,
                                   CTouchedListViewHeaderCellData& data) override
    {
        data.item("text")->text = CStringUtf8("Cash tables");
    }
};

// A 2 x 1 matrix: the even and the odd stripe.
CImage stripes()
{
    QPixmap pixmap(2 * 400, 36);
    pixmap.fill(kEvenRow);
    {
        QPainter painter(&pixmap);
        painter.fillRect(400, 0, 400, 36, kOddRow);
    }
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

CFontDesc whiteFont(double points)
{
    CFontDesc font;
    font.setColor(0xFFFFFFFFU);
    font.setPointSize(points);
    return font;
}

TEST(TouchListScreenTest, LobbyListFlungDownStaysStriped)
{
    initWidgetBackend();
    CTestTopLevel top(420, 380);
    CLobbyScreenEvents events;
    CWidgetTouchedListView list(&events, false);
    CListCellDesc& desc = list.cellDesc(CStringUtf8());
    desc.size = CSize(400, 36);
    desc.background.loadImage(stripes(), 2, 1);
    // Anchored positions: x is the left edge, y the vertical centre (anchor 1).
    desc.subCellDesc("leftText")->position = CPosition(10, 18, 240, 36, 0, 1);
    desc.subCellDesc("leftText")->font = whiteFont(11);
    desc.subCellDesc("rightText")->position = CPosition(390, 18, 140, 36, 2, 1);
    desc.subCellDesc("rightText")->font = whiteFont(10);
    CListHeaderCellDesc& header = list.headerCellDesc(CStringUtf8());
    header.size = CSize(400, 30);
    header.color = 0xFF000000U | (40U << 16) | (40U << 8) | 150U;
    header.subCellDesc("text")->position = CPosition(10, 15, 380, 30, 0, 1);
    header.subCellDesc("text")->font = whiteFont(11);
    CPosition position(10, 10, 400, 360);
    position.hasWidth = true;
    position.hasHeight = true;
    list.create(&top, position, whiteFont(11), 0, 1);
    QWidget* widget = top.widget();
    widget->show();
    ASSERT_TRUE(vq_testsupport::waitUntil([widget] { return widget->isVisible(); }));

    QtTouchedListView* view = list.listView();
    QtTouchedListObject* object = view->listObject();
    ASSERT_TRUE(QScroller::hasScroller(object->scrollerTarget()));
    QScroller* scroller = QScroller::scroller(object->scrollerTarget());
    scroller->scrollTo(QPointF(0, 5000), 400);
    ASSERT_TRUE(
        vq_testsupport::waitUntil([scroller] { return scroller->state() == QScroller::Inactive; }));

    QImage shot;
    QWindow* native = widget->windowHandle();
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = native->screen()->grabWindow(widget->winId()).toImage();
        return !shot.isNull() && QColor(shot.pixel(405, 25)) == kHeader;
    }));
    shot.save(QStringLiteral("touchlist.png"));
    // The first row whose top lies inside the list, below the 30-pixel header.
    const int scrolled = static_cast<int>(-object->port()->y());
    EXPECT_GE(scrolled, 4900);
    const int firstRow = (scrolled + 35) / 36;
    const int firstWhole = 10 + 30 + firstRow * 36 - scrolled;
    SCOPED_TRACE("scrolled " + std::to_string(scrolled));
    auto at = [&shot](int x, int y) { return QColor(shot.pixel(x, y)); };
    for (int k = 0; k < 3; ++k) {
        const QColor stripe = (firstRow + k) % 2 != 0 ? kOddRow : kEvenRow;
        EXPECT_EQ(at(300, firstWhole + k * 36 + 2), stripe) << "row " << firstRow + k;
    }
    EXPECT_EQ(at(300, 15), kHeader);
}

} // namespace
} // namespace Poker::scl
