#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetgrid.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "skins/guiboxlayout.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using scl::CPosition;

// A child window without control position: its geometry is its present position. A hook runs
// after each move, as a window's own event handling would.
class CBoxTestWindow : public scl::CWidgetWindow
{
public:
    CBoxTestWindow(scl::IWindow& parent, const CPosition& position)
    {
        postCreateWindow(new QWidget(static_cast<QWidget*>(parent.qObject())), 0);
        scl::CWidgetWindow::setGeometry(position);
    }
    using scl::CWidgetWindow::setGeometry;
    void setGeometry(const CPosition& position) override
    {
        scl::CWidgetWindow::setGeometry(position);
        ++moves;
        if (afterMove) {
            afterMove();
        }
    }
    int moves = 0;
    std::function<void()> afterMove;
};

class CBoxGridRows : public scl::IGridEvents
{
public:
    int rowCount(scl::CGrid*) override { return 0; }
    CStringUtf8 gridRowColData(scl::CGrid*, int, const CStringUtf8&) override
    {
        return CStringUtf8();
    }
};

class BoxLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { scl::initWidgetBackend(); }

    std::unique_ptr<CBoxTestWindow> window(const CPosition& position)
    {
        return std::make_unique<CBoxTestWindow>(top, position);
    }
    static CBoxLayoutRow rowOf(std::initializer_list<CBoxLayoutItem> items)
    {
        CBoxLayoutRow row;
        for (const CBoxLayoutItem& item : items) {
            row.AddItem(item);
        }
        return row;
    }

    scl::testctl::CTestTopLevel top{800, 800};
};

TEST_F(BoxLayoutTest, StretchRowTakesWhatTheFixedRowsLeave)
{
    auto header = window(CPosition(0, 0, 300, 100));
    auto list = window(CPosition(0, 120, 300, 480));
    std::vector<std::int32_t> reports;
    CBoxLayout layout([&](CBoxLayout&, std::int32_t shift) { reports.push_back(shift); });
    layout.AddRow(rowOf({CBoxLayoutItem(header.get(), false, false)}));
    layout.AddRow(rowOf({CBoxLayoutItem(list.get(), true, false)}));

    layout.Layout();
    EXPECT_EQ(header->geometry(), CPosition(0, 0, 300, 100));
    EXPECT_EQ(list->geometry(), CPosition(0, 100, 300, 500));
    EXPECT_EQ(reports, std::vector<std::int32_t>{-20});

    // A second pass finds everything in place and touches nothing.
    const int moves = list->moves;
    layout.Layout();
    EXPECT_EQ(list->moves, moves);
    EXPECT_EQ(reports.back(), 0);
}

TEST_F(BoxLayoutTest, RowsPackUnderHiddenAndShownRows)
{
    auto header = window(CPosition(0, 0, 300, 100));
    auto panel = window(CPosition(0, 100, 300, 50));
    auto list = window(CPosition(0, 150, 300, 400));
    auto buttons = window(CPosition(10, 560, 100, 40));
    CBoxLayout layout;
    layout.AddRow(rowOf({CBoxLayoutItem(header.get(), false, false)}));
    const std::uint32_t panelRow = layout.AddRow(rowOf({CBoxLayoutItem(panel.get(), false, true)}));
    layout.AddRow(rowOf({CBoxLayoutItem(list.get(), true, false)}));
    layout.AddRow(rowOf({CBoxLayoutItem(buttons.get(), false, true)}));

    layout.HideRow(panelRow);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(layout.VisibleRowCount(), 3);
    layout.Layout();
    // total 0..600; fixed rows 100 + 40; the list gets 460 right under the header
    EXPECT_EQ(list->geometry(), CPosition(0, 100, 300, 460));
    EXPECT_EQ(buttons->geometry(), CPosition(10, 560, 100, 40));

    layout.ShowRow(panelRow);
    EXPECT_FALSE(panel->isHidden());
    layout.UpdatePositions();
    layout.Layout();
    EXPECT_EQ(panel->geometry(), CPosition(0, 100, 300, 50));
    EXPECT_EQ(list->geometry(), CPosition(0, 150, 300, 410));
    EXPECT_EQ(buttons->geometry(), CPosition(10, 560, 100, 40));
}

TEST_F(BoxLayoutTest, NoVisibleRowReportsZeroAndMovesNothing)
{
    auto a = window(CPosition(0, 50, 100, 100));
    std::vector<std::int32_t> reports;
    CBoxLayout layout([&](CBoxLayout&, std::int32_t shift) { reports.push_back(shift); });
    layout.Layout();
    const std::uint32_t id = layout.AddRow(rowOf({CBoxLayoutItem(a.get(), true, true)}));
    layout.HideRow(id);
    layout.Layout();
    EXPECT_EQ(reports, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(a->moves, 0);
}

TEST_F(BoxLayoutTest, StretchItemsShareTheRowAndPushLaterItems)
{
    struct SCase
    {
        const char* name;
        bool secondHidden;
        bool fixedHidden;
        std::int32_t share;
    };
    const SCase cases[] = {
        {"all shown", false, false, 100},
        {"hidden fixed item does not count", false, true, 120},
        {"hidden stretch item still counts", true, false, 100},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = window(CPosition(0, 0, 50, 60));
        auto fixed = window(CPosition(60, 0, 50, 40));
        auto second = window(CPosition(120, 70, 50, 30));
        fixed->showWindow(!c.fixedHidden);
        second->showWindow(!c.secondHidden);
        const CBoxLayoutRow row = rowOf({CBoxLayoutItem(first.get(), true, false),
                                         CBoxLayoutItem(fixed.get(), false, false),
                                         CBoxLayoutItem(second.get(), true, false)});
        EXPECT_EQ(row.LayoutStretch(0, 240), 0);
        EXPECT_EQ(first->geometry(), CPosition(0, 0, 50, c.share));
        // the second moves down by what the first gained
        EXPECT_EQ(second->geometry(), CPosition(120, 70 + c.share - 60, 50, c.share));
        EXPECT_EQ(fixed->geometry(), CPosition(60, 0, 50, 40));
    }
}

TEST_F(BoxLayoutTest, MoveToMovesEveryItemOfTheRow)
{
    auto movable = window(CPosition(0, 200, 50, 20));
    auto plain = window(CPosition(60, 210, 50, 20));
    CBoxLayoutRow row = rowOf(
        {CBoxLayoutItem(movable.get(), false, true), CBoxLayoutItem(plain.get(), false, false)});
    EXPECT_EQ(row.MoveTo(150), -50);
    EXPECT_EQ(movable->geometry(), CPosition(0, 150, 50, 20));
    EXPECT_EQ(plain->geometry(), CPosition(60, 160, 50, 20));
    row.Hide();
    EXPECT_EQ(row.MoveTo(0), 0);
    EXPECT_EQ(movable->geometry(), CPosition(0, 150, 50, 20));
}

TEST_F(BoxLayoutTest, FarMovesSaturateInsteadOfWrapping)
{
    auto far = window(CPosition(0, 2000000000, 50, 10));
    const CBoxLayoutRow row = rowOf({CBoxLayoutItem(far.get(), false, true)});
    EXPECT_EQ(row.MoveTo(-2000000000), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(far->geometry().y, 2000000000 + std::numeric_limits<std::int32_t>::min());
}

TEST_F(BoxLayoutTest, ControlsArePlacedByTheTopEdgeOfTheirDesignPosition)
{
    auto sized = [](CPosition position) {
        position.hasWidth = true;
        position.hasHeight = true;
        return position;
    };
    scl::testctl::CTestLabel centred;
    centred.create(&top, sized(CPosition(0, 50, 100, 20, 0, 1)), CStringUtf8("x"), 0, 3);
    scl::testctl::CTestLabel bottom;
    bottom.create(&top, sized(CPosition(200, 80, 100, 20, 0, 2)), CStringUtf8("y"), 0, 4);
    CBoxLayoutRow row =
        rowOf({CBoxLayoutItem(&centred, false, true), CBoxLayoutItem(&bottom, false, true)});
    EXPECT_EQ(row.LiveBounds(), CPosition(0, 40, 300, 40));
    EXPECT_EQ(row.MoveTo(0), -40);
    EXPECT_EQ(centred.position(), CPosition(0, 10, 100, 20, 0, 1));
    EXPECT_EQ(centred.label()->geometry().top(), 0);
    EXPECT_EQ(bottom.position(), CPosition(200, 40, 100, 20, 0, 2));
    EXPECT_EQ(bottom.label()->geometry().top(), 20);
}

TEST_F(BoxLayoutTest, GridsAreEnabledOnlyWhileShown)
{
    CBoxGridRows rows;
    scl::CGrid grid(&rows);
    grid.create(&top, CPosition(0, 0, 200, 100), scl::CFontDesc(), scl::CFontDesc(), 0, 9);
    CBoxLayout layout;
    const std::uint32_t id = layout.AddRow(rowOf({CBoxLayoutItem(&grid, true, false)}));
    layout.HideRow(id);
    EXPECT_TRUE(grid.isHidden());
    EXPECT_FALSE(grid.isEnabled());
    layout.ShowRow(id);
    EXPECT_FALSE(grid.isHidden());
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(BoxLayoutTest, RowIdsAndPlacement)
{
    CBoxLayout layout;
    const std::uint32_t a = layout.AddRow(CBoxLayoutRow());
    const std::uint32_t b = layout.InsertRowFirst(CBoxLayoutRow());
    const std::uint32_t c = layout.InsertRowBefore(CBoxLayoutRow(), a);
    const std::uint32_t d = layout.InsertRowBefore(CBoxLayoutRow(), 999);
    EXPECT_EQ(layout.RowIds(), (std::vector<std::uint32_t>{d, b, c, a}));
    EXPECT_EQ((std::vector<std::uint32_t>{a, b, c, d}), (std::vector<std::uint32_t>{1, 2, 3, 4}));
    layout.RemoveRow(777);
    layout.RemoveRow(b);
    EXPECT_EQ(layout.FindRow(b), nullptr);
    EXPECT_EQ(layout.RowIds(), (std::vector<std::uint32_t>{d, c, a}));
    layout.Clear();
    EXPECT_TRUE(layout.IsEmpty());
    EXPECT_EQ(layout.AddRow(CBoxLayoutRow()), 5u);

    auto w = window(CPosition(0, 0, 10, 10));
    CBoxLayoutRow row;
    row.AddItem(CBoxLayoutItem(w.get(), false, false));
    row.AddItem(CBoxLayoutItem(nullptr, true, true));
    const CBoxLayoutItem outside(w.get(), false, false);
    row.RemoveItem(&outside);
    EXPECT_EQ(row.Items().size(), 2u);
    row.RemoveItem(row.FindItem(w.get()));
    ASSERT_EQ(row.Items().size(), 1u);
    EXPECT_EQ(row.Items().front().Window(), nullptr);
}

TEST_F(BoxLayoutTest, DestroyedWindowsAreSkipped)
{
    auto header = window(CPosition(0, 0, 300, 100));
    auto panel = window(CPosition(0, 100, 300, 50));
    auto list = window(CPosition(0, 160, 300, 440));
    CBoxLayout layout;
    layout.AddRow(rowOf({CBoxLayoutItem(header.get(), false, false)}));
    const std::uint32_t panelRow = layout.AddRow(rowOf({CBoxLayoutItem(panel.get(), false, true)}));
    layout.AddRow(rowOf({CBoxLayoutItem(list.get(), true, false)}));

    panel.reset(); // the panel went away while still in its row
    EXPECT_EQ(layout.FindRow(panelRow)->Items().front().Window(), nullptr);
    layout.UpdatePositions();
    layout.Layout();
    EXPECT_EQ(list->geometry(), CPosition(0, 100, 300, 500));
    layout.HideRow(panelRow);
    layout.ShowRow(panelRow);
}

TEST_F(BoxLayoutTest, WindowsAndRowsDestroyedDuringAPass)
{
    auto header = window(CPosition(0, 0, 300, 100));
    auto moving = window(CPosition(0, 120, 300, 50));
    auto doomed = window(CPosition(0, 180, 300, 50));
    auto list = window(CPosition(0, 240, 300, 360));
    CBoxLayout layout;
    layout.AddRow(rowOf({CBoxLayoutItem(header.get(), false, false)}));
    layout.AddRow(rowOf({CBoxLayoutItem(moving.get(), false, true)}));
    const std::uint32_t doomedRow =
        layout.AddRow(rowOf({CBoxLayoutItem(doomed.get(), false, true)}));
    layout.AddRow(rowOf({CBoxLayoutItem(list.get(), true, false)}));

    // Moving the first panel destroys the next panel and takes its row out.
    moving->afterMove = [&] {
        doomed.reset();
        layout.RemoveRow(doomedRow);
    };
    layout.Layout();
    EXPECT_EQ(moving->geometry(), CPosition(0, 100, 300, 50));
    EXPECT_EQ(layout.RowIds().size(), 3u);
    // The list was laid out with the share computed at the start of the pass.
    EXPECT_EQ(list->geometry().top(), 150);
}

TEST_F(BoxLayoutTest, LayoutDestroyedByItsOwnCallbackOrAWindow)
{
    auto header = window(CPosition(0, 0, 300, 100));
    auto list = window(CPosition(0, 120, 300, 480));
    std::unique_ptr<CBoxLayout> layout;
    layout = std::make_unique<CBoxLayout>([&](CBoxLayout& self, std::int32_t) {
        // the owner reloads its skin from inside the callback: the layout goes, callback too
        EXPECT_EQ(&self, layout.get());
        layout.reset();
    });
    layout->AddRow(rowOf({CBoxLayoutItem(header.get(), false, false)}));
    layout->AddRow(rowOf({CBoxLayoutItem(list.get(), true, false)}));
    layout->Layout();
    EXPECT_EQ(layout, nullptr);
    EXPECT_EQ(list->geometry(), CPosition(0, 100, 300, 500));

    // A window event during the pass destroys the layout: the pass stops there.
    auto later = window(CPosition(0, 700, 300, 50));
    int reports = 0;
    layout = std::make_unique<CBoxLayout>([&](CBoxLayout&, std::int32_t) { ++reports; });
    layout->AddRow(rowOf({CBoxLayoutItem(header.get(), false, false)}));
    layout->AddRow(rowOf({CBoxLayoutItem(list.get(), false, true)}));
    layout->AddRow(rowOf({CBoxLayoutItem(later.get(), false, true)}));
    list->setGeometry(CPosition(0, 300, 300, 100));
    list->afterMove = [&] { layout.reset(); };
    const int laterMoves = later->moves;
    layout->Layout();
    EXPECT_EQ(layout, nullptr);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(later->moves, laterMoves);
}

} // namespace
} // namespace Poker::gui
