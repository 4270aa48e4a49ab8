// The touch list's indexing (rows of a grid, the last row holding the rest) and the receiver's
// defaults, which every form relies on when it overrides only a few questions.

#include "controls/core/itouchedlistview.h"
#include "controls/core/scllistcelldata.h"

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

TEST(TouchedListIndexingTest, CellsMapToRowsAndColumns)
{
    struct Case
    {
        int index;
        int perRow;
        int row;
        int col;
    };
    const Case cases[] = {
        {6, 3, 2, 0}, {5, 3, 1, 2}, {0, 3, 0, 0}, {4, 1, 4, 0}, {4, 0, 4, 0}, {4, -2, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ITouchedListView::rowOf(c.index, c.perRow), c.row)
            << c.index << " with " << c.perRow;
        EXPECT_EQ(ITouchedListView::colOf(c.index, c.perRow), c.col)
            << c.index << " with " << c.perRow;
    }
}

TEST(TouchedListIndexingTest, RowCountRoundsUpAndEmptyHasNone)
{
    struct Case
    {
        int count;
        int perRow;
        int rows;
    };
    const Case cases[] = {{7, 3, 3}, {6, 3, 2}, {0, 3, 0}, {-4, 1, 0}, {5, 0, 5}, {1, 4, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ITouchedListView::rowCount(c.count, c.perRow), c.rows)
            << c.count << " cells, " << c.perRow << " a row";
    }
}

class CCountOnlyEvents : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView* /*list*/) override { return 4; }
};

TEST(TouchedListEventsTest, DefaultsAskForOneColumnNoHeaderAndConsumeNothing)
{
    CCountOnlyEvents events;
    CTouchedListViewCellData data;
    events.listViewPrepareCell(nullptr, 0, 0, false, data);
    EXPECT_EQ(events.listViewCellsPerRow(nullptr), 1);
    EXPECT_TRUE(events.listViewCellDescId(nullptr, 3, 0).isEmpty());
    EXPECT_FALSE(events.listViewHasHeader(nullptr));
    EXPECT_TRUE(events.listViewHeaderCellDescId(nullptr, 0).isEmpty());
    EXPECT_FALSE(events.listViewCellTapAndHold(nullptr, 0, 0, CPoint(1, 1)));
    EXPECT_EQ(data.item("leftText")->text, orv::base::CStringUtf8());
}

} // namespace
} // namespace Poker::scl
