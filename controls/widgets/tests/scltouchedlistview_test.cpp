// The widget touch list: the order of the receiver's questions at a reload, rows and grids, the
// touch sequence (press highlight after 200 ms, 10 px drag cancel, tap-and-hold, click order),
// wheel steps, selection operations, header cells, and the insert and remove animations run to
// their end. Timers are manual and animations are finished, so nothing waits.

#include "controls/core/scleventdelivery.h"
#include "controls/widgets/qttouchedlistcell.h"
#include "controls/widgets/qttouchedlistobject.h"
#include "controls/widgets/qttouchedlistview.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/touchlist_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CManualPressTimer;
using testctl::CManualPressTimers;
using testctl::CRecordingListEvents;
using testctl::fixedListPosition;
using Log = std::vector<std::string>;

constexpr int kRowHeight = 40;

class TouchListTest : public ::testing::Test
{
protected:
    void SetUp() override { initWidgetBackend(); }

    void build(int count, int width = 300, int height = 200)
    {
        events.count = count;
        list = std::make_unique<CWidgetTouchedListView>(&events, false);
        list->cellDesc(CStringUtf8()).size = CSize(width, kRowHeight);
        list->headerCellDesc(CStringUtf8()).size = CSize(width, 30);
        list->create(&top, fixedListPosition(0, 0, width, height), CFontDesc(), 0, 1);
        view = list->listView();
        ASSERT_NE(view, nullptr);
        object = view->listObject();
        events.log.clear();
    }

    QtTouchedListViewCell* cell(int index) const { return object->cellAt(index); }
    // A point inside the cell, in scene coordinates.
    QPointF inCell(int index, qreal x = 12, qreal y = 20) const
    {
        return cell(index)->mapToScene(QPointF(x, y));
    }
    CManualPressTimer* pressTimer() const
    {
        return static_cast<CManualPressTimer*>(object->pressTimer());
    }
    void click(int index)
    {
        object->pressAt(inCell(index));
        object->rest();
    }
    std::vector<int> cellIndices() const
    {
        std::vector<int> indices;
        for (QtTouchedListViewCell* c : object->cellsByIndex()) {
            indices.push_back(c->index());
        }
        return indices;
    }

    CManualPressTimers timers;
    testctl::CTestTopLevel top{400, 300};
    CRecordingListEvents events;
    std::unique_ptr<CWidgetTouchedListView> list;
    QtTouchedListView* view = nullptr;
    QtTouchedListObject* object = nullptr;
};

TEST_F(TouchListTest, ReloadAsksInOrderAndEndsWithFinished)
{
    build(3);
    events.logDescIds = true;
    events.header = true;
    list->reloadData(5); // the row argument is not used: a whole reload
    const Log expected{"started",    "count",      "perRow",     "descId 0 0",
                       "descId 1 0", "descId 2 0", "hasHeader",  "descId 0 0",
                       "descId 1 0", "descId 2 0", "headerId 0", "finished"};
    EXPECT_EQ(events.log, expected);
}

TEST_F(TouchListTest, UncreatedListOnlyStoresFlags)
{
    CWidgetTouchedListView uncreated(&events, false);
    uncreated.setHorizontal(true);
    uncreated.reloadData();
    uncreated.scrollToTop();
    EXPECT_TRUE(uncreated.isHorizontal());
    EXPECT_EQ(uncreated.selectedIndex(), -1);
    EXPECT_TRUE(events.log.empty());
}

TEST_F(TouchListTest, HorizontalFlagReloadsOnlyWhenItChanges)
{
    build(2);
    list->setHorizontal(false);
    EXPECT_TRUE(events.log.empty());
    list->setHorizontal(true);
    ASSERT_FALSE(events.log.empty());
    EXPECT_EQ(events.log.front(), "started");
}

TEST_F(TouchListTest, FactoryBuildsOnlyWidgetLists)
{
    struct Case
    {
        int kind;
        bool built;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{-1, false}, Case{0, true}}) {
        std::unique_ptr<ITouchedListView> made(
            ITouchedListView::createInstance(c.kind, &events, false));
        EXPECT_EQ(made != nullptr, c.built) << "kind " << c.kind;
    }
}

TEST_F(TouchListTest, RowsTakeTheHeightOfTheirFirstCell)
{
    CListCellDesc tall(CStringUtf8("tall"));
    tall.size = CSize(300, 64);
    events.perRow = 3;
    events.rowDescIds = {{1, "tall"}};
    events.count = 7;
    list = std::make_unique<CWidgetTouchedListView>(&events, false);
    list->cellDescs().push_back(tall);
    list->cellDesc(CStringUtf8()).size = CSize(100, kRowHeight);
    list->create(&top, fixedListPosition(0, 0, 300, 200), CFontDesc(), 0, 1);
    view = list->listView();
    object = view->listObject();

    ASSERT_EQ(view->rows().size(), 3U);
    EXPECT_EQ(view->rows()[1].top, kRowHeight);
    EXPECT_EQ(view->rows()[1].height, 64);
    EXPECT_EQ(view->rows()[2].top, kRowHeight + 64);
    EXPECT_EQ(view->contentHeight(), 2 * kRowHeight + 64);
    EXPECT_EQ(cellIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Index 6 is row 2, column 0, and the last row holds that one cell.
    EXPECT_EQ(cell(6)->row(), 2);
    EXPECT_EQ(cell(6)->sub(), 0);
    EXPECT_EQ(cell(6)->pos(), QPointF(0, kRowHeight + 64));
    EXPECT_EQ(cell(5)->pos(), QPointF(200, kRowHeight));
}

TEST_F(TouchListTest, GridColumnsShareTheListWidth)
{
    struct Case
    {
        int descWidth;
        std::vector<int> widths;
    };
    for (const Case& c : {Case{120, {103, 103, 104}}, Case{100, {100, 100, 100}}}) {
        events.perRow = 3;
        events.count = 3;
        list = std::make_unique<CWidgetTouchedListView>(&events, false);
        list->cellDesc(CStringUtf8()).size = CSize(c.descWidth, kRowHeight);
        list->create(&top, fixedListPosition(0, 0, 310, 200), CFontDesc(), 0, 1);
        object = list->listView()->listObject();
        std::vector<int> widths;
        for (int sub = 0; sub < 3; ++sub) {
            widths.push_back(cell(sub)->cellWidth(sub));
        }
        EXPECT_EQ(widths, c.widths) << "description width " << c.descWidth;
    }
}

TEST_F(TouchListTest, ClickSelectsThenClicksAndReclickOnlyClicks)
{
    build(5);
    click(1);
    EXPECT_EQ(events.touchEvents(), (Log{"selected 1 0", "clicked 1 0 12 20"}));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(cell(1)->isSelected());

    events.log.clear();
    click(1);
    EXPECT_EQ(events.touchEvents(), (Log{"clicked 1 0 12 20"}));

    events.log.clear();
    click(3);
    EXPECT_EQ(events.touchEvents(), (Log{"selected 3 0", "clicked 3 0 12 20"}));
    EXPECT_FALSE(cell(1)->isSelected());
    EXPECT_TRUE(cell(3)->isSelected());
}

TEST_F(TouchListTest, PressHighlightsAfterItsTimerAndTheReleaseStillClicks)
{
    build(5);
    object->pressAt(inCell(2));
    ASSERT_NE(pressTimer(), nullptr);
    EXPECT_TRUE(pressTimer()->running);
    EXPECT_EQ(pressTimer()->interval, 200);
    EXPECT_FALSE(cell(2)->isSelected());
    pressTimer()->fire();
    EXPECT_TRUE(cell(2)->isSelected());
    // The highlight clears the old selection first; with none pending it reports (-1, -1).
    EXPECT_EQ(events.touchEvents(), (Log{"selected -1 -1"}));
    object->rest();
    EXPECT_EQ(events.touchEvents(), (Log{"selected -1 -1", "selected 2 0", "clicked 2 0 12 20"}));
}

TEST_F(TouchListTest, ReleaseBeforeTheHighlightLeavesTheTimerNothingToDo)
{
    build(5);
    object->pressAt(inCell(2));
    object->rest();
    events.log.clear();
    pressTimer()->fire();
    EXPECT_TRUE(events.touchEvents().empty());
}

TEST_F(TouchListTest, DragOfTenPixelsCancelsThePress)
{
    struct Case
    {
        qreal distance;
        Log touch;
    };
    const Case cases[] = {
        {9, {"selected 0 0", "clicked 0 0 12 20"}},
        {-9, {"selected 0 0", "clicked 0 0 12 20"}},
        {10, {"selected -1 -1"}},
        {25, {"selected -1 -1"}},
    };
    for (const Case& c : cases) {
        build(5);
        const QPointF press = inCell(0);
        object->pressAt(press);
        object->dragTo(press + QPointF(0, c.distance));
        object->dragTo(press + QPointF(0, c.distance)); // repeated moves report once
        object->rest();
        EXPECT_EQ(events.touchEvents(), c.touch) << "distance " << c.distance;
        const bool cancelled = c.touch.size() == 1;
        EXPECT_EQ(view->verticalBar()->barOpacity() > 0, cancelled) << "distance " << c.distance;
        EXPECT_FALSE(pressTimer()->running);
    }
}

TEST_F(TouchListTest, SidewaysMovementDoesNotCancelAVerticalList)
{
    build(5);
    const QPointF press = inCell(0);
    object->pressAt(press);
    object->dragTo(press + QPointF(40, 0));
    object->rest();
    EXPECT_EQ(events.touchEvents(), (Log{"selected 0 0", "clicked 0 0 12 20"}));
}

TEST_F(TouchListTest, TapAndHoldConsumedByTheReceiverEndsThePress)
{
    struct Case
    {
        bool consume;
        Log touch;
    };
    for (const Case& c : {Case{true, {"hold 1 0"}},
                          Case{false, {"hold 1 0", "selected 1 0", "clicked 1 0 12 20"}}}) {
        build(5);
        events.consumeHold = c.consume;
        object->pressAt(inCell(1));
        EXPECT_EQ(object->tapAndHoldAt(inCell(1, 30, 10)), c.consume);
        object->rest();
        EXPECT_EQ(events.touchEvents(), c.touch) << "consumed " << c.consume;
    }
}

TEST_F(TouchListTest, HoldTimerAsksForTapAndHoldAtThePressPoint)
{
    struct Case
    {
        bool consume;
        Log touch;
    };
    for (const Case& c : {Case{true, {"hold 2 0"}},
                          Case{false, {"hold 2 0", "selected 2 0", "clicked 2 0 12 20"}}}) {
        build(5);
        events.consumeHold = c.consume;
        object->pressAt(inCell(2));
        auto* hold = static_cast<CManualPressTimer*>(object->holdTimer());
        EXPECT_TRUE(hold->running);
        hold->fire();
        object->rest();
        EXPECT_EQ(events.touchEvents(), c.touch) << "consumed " << c.consume;
    }
}

TEST_F(TouchListTest, HeaderCellClickReportsItsColumn)
{
    events.header = true;
    build(5);
    ASSERT_EQ(view->headerCells().size(), 1U);
    object->pressAt(QPointF(20, 10));
    object->rest();
    EXPECT_EQ(events.touchEvents(), (Log{"headerClicked 0"}));
}

TEST_F(TouchListTest, HeaderCellsFollowTheColumnsAndGoWithTheHeader)
{
    events.header = true;
    build(6);
    events.perRow = 3;
    list->reloadData();
    EXPECT_EQ(view->headerCells().size(), 3U);
    EXPECT_EQ(object->pos(), QPointF(0, 30));
    events.perRow = 2;
    list->reloadData();
    EXPECT_EQ(view->headerCells().size(), 2U);
    events.header = false;
    list->reloadData();
    EXPECT_TRUE(view->headerCells().empty());
    EXPECT_EQ(object->pos(), QPointF(0, 0));
}

TEST_F(TouchListTest, WheelStepsAreAQuarterOfTheDeltaAndStopAtTheEnds)
{
    struct Case
    {
        int startY;
        int delta;
        qreal endY;
    };
    // 50 rows of 40 in a 200-pixel list: the port moves between -1800 and 0.
    const Case cases[] = {
        {-100, 2, -98}, {-100, -120, -130},   {-100, -7, -101}, {-100, 120, -70},
        {-10, 120, 0},  {-1790, -120, -1800}, {-100, 0, -100},
    };
    build(50);
    for (const Case& c : cases) {
        object->port()->setPos(0, c.startY);
        object->wheel(c.delta);
        EXPECT_EQ(object->port()->y(), c.endY) << "from " << c.startY << " by " << c.delta;
    }
    EXPECT_GT(view->verticalBar()->barOpacity(), 0);
}

TEST_F(TouchListTest, WheelOnAShortListLeavesItAtItsStart)
{
    build(2);
    object->wheel(-120);
    EXPECT_EQ(object->port()->y(), 0);
}

TEST_F(TouchListTest, WheelEventOfTheViewportScrollsThirtyPixelsANotch)
{
    build(50);
    top.widget()->show();
    QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPoint(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(object->port()->y(), -30);
}

TEST_F(TouchListTest, SelectionOperationsReportAsTheControlPromises)
{
    build(6);
    list->setSelectedIndex(4);
    list->setSelectedIndex(4);
    EXPECT_TRUE(events.touchEvents().empty());
    EXPECT_TRUE(cell(4)->isSelected());

    list->clearSelection();
    list->clearSelection();
    EXPECT_EQ(events.touchEvents(), (Log{"selected -1 -1"}));
    EXPECT_FALSE(cell(4)->isSelected());
}

TEST_F(TouchListTest, AnimatedClearSelectsThePostIndexSilently)
{
    build(6);
    list->setSelectedIndex(5);
    list->clearSelectionAnimated(2);
    EXPECT_EQ(list->selectedIndex(), -1);
    view->finishAnimations();
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_TRUE(cell(2)->isSelected());
    EXPECT_FALSE(cell(5)->isSelected());
    EXPECT_DOUBLE_EQ(cell(5)->selectionOpacity(), 1.0);
    EXPECT_TRUE(events.touchEvents().empty());

    list->clearSelectionDelayed();
    EXPECT_TRUE(events.touchEvents().empty());
    static_cast<CManualPressTimer*>(view->delayedClearTimer())->fire();
    EXPECT_EQ(events.touchEvents(), (Log{"selected -1 -1"}));
}

TEST_F(TouchListTest, AnimatedClearWithoutASelectedCellClearsAtOnce)
{
    build(6);
    list->setSelectedIndex(40); // no cell has that index
    list->moveSelectionAnimated(2);
    EXPECT_EQ(events.touchEvents(), (Log{"selected -1 -1"}));
    EXPECT_EQ(list->selectedIndex(), -1);
}

struct ChangeCase
{
    const char* name;
    int before;
    int after;
    int changedRow;
};

class TouchListChangeTest : public TouchListTest, public ::testing::WithParamInterface<ChangeCase>
{};

TEST_P(TouchListChangeTest, AnimationsEndWithEveryCellAtItsIndexAndRow)
{
    const ChangeCase& c = GetParam();
    build(c.before);
    events.count = c.after;
    list->reloadFromRow(c.changedRow);
    view->finishAnimations();
    std::vector<int> expected;
    for (int i = 0; i < c.after; ++i) {
        expected.push_back(i);
    }
    EXPECT_EQ(cellIndices(), expected);
    for (QtTouchedListViewCell* each : object->cellsByIndex()) {
        EXPECT_EQ(each->pos(), QPointF(0, each->index() * kRowHeight)) << each->index();
        EXPECT_DOUBLE_EQ(each->opacity(), 1.0) << each->index();
        EXPECT_FALSE(each->isAnimating()) << each->index();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TouchListChangeTest,
    ::testing::Values(ChangeCase{"InsertOneAfterTheFirst", 5, 6, 0},
                      ChangeCase{"RemoveTwoAfterTheFirst", 5, 3, 0},
                      // Removed at the end: the row the removed cells would slide to is gone.
                      ChangeCase{"RemoveTheLastTwo", 5, 3, 2},
                      ChangeCase{"RemoveTheLastOne", 5, 4, 3},
                      ChangeCase{"InsertAtTheEnd", 4, 6, 3},
                      // A hint past the cells falls back to a plain reload.
                      ChangeCase{"HintPastTheEnd", 3, 5, 7}),
    [](const ::testing::TestParamInfo<ChangeCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(TouchListTest, RemovedCellsFadeWhileTheOthersSlideUp)
{
    build(5);
    QtTouchedListViewCell* third = cell(3);
    events.count = 3;
    list->reloadFromRow(0); // cells 1 and 2 removed
    EXPECT_TRUE(third->isAnimating());
    EXPECT_EQ(third->index(), 1);
    EXPECT_EQ(object->cellAt(1), third);
    view->finishAnimations();
    EXPECT_EQ(third->pos(), QPointF(0, kRowHeight));
}

TEST_F(TouchListTest, ReleaseWhileCellsSlideDoesNotClick)
{
    build(5);
    events.count = 6;
    list->reloadFromRow(0);
    object->pressAt(inCell(0));
    object->rest();
    EXPECT_TRUE(events.touchEvents().empty());
}

TEST_F(TouchListTest, EmptyListHasNoRowsAndNoCells)
{
    build(4);
    object->port()->setPos(0, -60);
    events.count = 0;
    list->reloadData();
    EXPECT_EQ(view->columns(), 1);
    EXPECT_TRUE(view->rows().empty());
    EXPECT_EQ(view->contentHeight(), 0);
    EXPECT_EQ(view->contentWidth(), 300);
    EXPECT_TRUE(object->cellsByIndex().empty());
    EXPECT_EQ(object->port()->pos(), QPointF(0, 0));
}

TEST_F(TouchListTest, ShrinkingContentKeepsTheScrollWhereItStillFits)
{
    build(50);
    object->port()->setPos(0, -1500);
    events.count = 10; // 400 pixels of content in a 200-pixel list
    list->reloadData();
    EXPECT_EQ(object->port()->y(), -200);
}

TEST_F(TouchListTest, ScrollEventsMoveThePortUnlessACellIsTouched)
{
    build(50);
    QScrollEvent scroll(QPointF(0, 80), QPointF(0, 0), QScrollEvent::ScrollUpdated);
    object->event(&scroll);
    EXPECT_EQ(object->port()->y(), -80);
    object->pressAt(inCell(3));
    QScrollEvent more(QPointF(0, 120), QPointF(0, 0), QScrollEvent::ScrollUpdated);
    object->event(&more);
    EXPECT_EQ(object->port()->y(), -80);
    // The system scroll bar's marker means nothing to a list with its own bars.
    object->rest();
    QScrollEvent marked(QPointF(0, 40), QPointF(-777, -777), QScrollEvent::ScrollUpdated);
    object->event(&marked);
    EXPECT_EQ(object->port()->y(), -40 + 777);
}

// Stripes and the selected picture: a 2 x 2 background matrix of plain colours.
TEST_F(TouchListTest, CellsDrawStripesAndTheSelectedPicture)
{
    QImage strip(600, 2 * kRowHeight, QImage::Format_ARGB32);
    {
        QPainter painter(&strip);
        painter.fillRect(0, 0, 300, kRowHeight, QColor(200, 0, 0));
        painter.fillRect(300, 0, 300, kRowHeight, QColor(0, 200, 0));
        painter.fillRect(0, kRowHeight, 600, kRowHeight, QColor(0, 0, 200));
    }
    CImage picture;
    picture.setPixmap(QPixmap::fromImage(strip));
    events.count = 4;
    list = std::make_unique<CWidgetTouchedListView>(&events, false);
    list->cellDesc(CStringUtf8()).size = CSize(300, kRowHeight);
    list->cellDesc(CStringUtf8()).background.loadImage(picture, 2, 2);
    list->create(&top, fixedListPosition(0, 0, 300, 200), CFontDesc(), 0, 1);
    view = list->listView();
    list->setSelectedIndex(2);
    QImage shot(300, 200, QImage::Format_ARGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        view->render(&painter, QRectF(0, 0, 300, 200), QRect(0, 0, 300, 200));
    }
    EXPECT_EQ(QColor(shot.pixel(150, 20)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(150, 60)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(shot.pixel(150, 100)), QColor(0, 0, 200)); // selected
    EXPECT_EQ(QColor(shot.pixel(150, 140)), QColor(0, 200, 0));
    EXPECT_GT(events.prepared, 0);
}

TEST_F(TouchListTest, ScrollBarThumbFollowsContentAndOvershoot)
{
    struct Case
    {
        int rows;
        qreal port;
        qreal start;
        qreal length;
    };
    // Track 200: the view's height without a header.
    const Case cases[] = {
        {50, 0, 0, 20},     // content 10 times the track: a tenth
        {50, -200, 20, 20}, // scrolled one track down
        {50, 30, 0, 17},    // 30 px past the start: shorter by 30 x 0.1
        {500, 0, 0, 7},     // a hundred times: never below 7
        {3, 0, 0, 0},       // content shorter than the track: no thumb
    };
    for (const Case& c : cases) {
        build(c.rows);
        object->port()->setPos(0, c.port);
        qreal start = -1;
        qreal length = -1;
        view->verticalBar()->thumbExtent(start, length);
        EXPECT_DOUBLE_EQ(start, c.start) << c.rows << " rows at " << c.port;
        EXPECT_DOUBLE_EQ(length, c.length) << c.rows << " rows at " << c.port;
    }
}

class CDeletingListEvents : public CRecordingListEvents
{
public:
    void listViewCellSelected(ITouchedListView* list, int row, int col) override
    {
        CRecordingListEvents::listViewCellSelected(list, row, col);
        owner->reset();
    }
    std::unique_ptr<CWidgetTouchedListView>* owner = nullptr;
};

TEST_F(TouchListTest, ReceiverThatDeletesTheListOnSelectionGetsNoClick)
{
    CDeletingListEvents deleting;
    deleting.count = 3;
    deleting.owner = &list;
    list = std::make_unique<CWidgetTouchedListView>(&deleting, false);
    list->cellDesc(CStringUtf8()).size = CSize(300, kRowHeight);
    list->create(&top, fixedListPosition(0, 0, 300, 200), CFontDesc(), 0, 1);
    QPointer<QtTouchedListView> shown = list->listView();
    QtTouchedListObject* target = shown->listObject();
    target->pressAt(target->cellAt(1)->mapToScene(QPointF(5, 5)));
    {
        CEventDeliveryScope delivery; // as inside the scroller's signal
        target->rest();
    }
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(deleting.touchEvents(), (Log{"selected 1 0"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown, nullptr);
}

} // namespace
} // namespace Poker::scl

namespace Poker::scl {
namespace {

// Gives one row a background picture of its own.
class CPictureRowEvents : public testctl::CRecordingListEvents
{
public:
    void listViewPrepareCell(ITouchedListView* list, int row, int col, bool selected,
                             CTouchedListViewCellData& data) override
    {
        CRecordingListEvents::listViewPrepareCell(list, row, col, selected, data);
        if (row == pictureRow) {
            data.background = CImage(300, kRowHeight, 0xFF0000FFU);
        }
    }
    int pictureRow = 0;
};

TEST(TouchListDataTest, ARowsOwnPictureDoesNotStayWithTheCell)
{
    initWidgetBackend();
    testctl::CTestTopLevel top(400, 300);
    CPictureRowEvents events;
    events.count = 3;
    CWidgetTouchedListView list(&events, false);
    list.cellDesc(CStringUtf8()).size = CSize(300, kRowHeight);
    list.create(&top, fixedListPosition(0, 0, 300, 200), CFontDesc(), 0, 1);
    QtTouchedListViewCell* first = list.listView()->listObject()->cellAt(0);
    CTouchedListViewCellData data;
    first->fetchData(data);
    EXPECT_FALSE(data.background.isNull());
    events.pictureRow = 2;
    first->fetchData(data);
    EXPECT_TRUE(data.background.isNull());
    EXPECT_EQ(data.item("leftText")->text, CStringUtf8("Row 0"));
}

} // namespace
} // namespace Poker::scl

namespace Poker::scl {
namespace {

// The whole path of a mouse click: the viewport's press and release reach the scroller, whose
// states run the touch sequence.
TEST(TouchListMouseTest, AMouseClickOnARowSelectsAndClicksIt)
{
    initWidgetBackend();
    testctl::CTestTopLevel top(400, 300);
    testctl::CRecordingListEvents events;
    events.count = 10;
    CWidgetTouchedListView list(&events, false);
    list.cellDesc(CStringUtf8()).size = CSize(300, kRowHeight);
    list.create(&top, fixedListPosition(0, 0, 300, 200), CFontDesc(), 0, 1);
    top.widget()->show();
    QWidget* viewport = list.listView()->viewport();
    const QPoint at(40, kRowHeight + 15);
    QCursor::setPos(viewport->mapToGlobal(at));
    const QPoint global = viewport->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    EXPECT_TRUE(vq_testsupport::waitUntil([&events] { return events.touchEvents().size() >= 2; },
                                          std::chrono::seconds(3)));
    EXPECT_EQ(events.touchEvents(), (Log{"selected 1 0", "clicked 1 0 40 15"}));
}

} // namespace
} // namespace Poker::scl

namespace Poker::scl {
namespace {

TEST_F(TouchListTest, BounceModeTakesEffectAtTheNextReload)
{
    struct Case
    {
        int mode;
        double overshoot;
    };
    build(20);
    for (const Case& c : {Case{1, 0.0}, Case{2, 0.33}, Case{0, 0.0}}) {
        list->setBounceMode(c.mode);
        list->reloadData();
        const QScrollerProperties properties =
            QScroller::scroller(object->scrollerTarget())->scrollerProperties();
        EXPECT_DOUBLE_EQ(
            properties.scrollMetric(QScrollerProperties::OvershootDragDistanceFactor).toDouble(),
            c.overshoot)
            << "mode " << c.mode;
    }
}

TEST_F(TouchListTest, SystemScrollBarMovesTheContentWithoutFeedingBack)
{
    events.count = 50;
    list = std::make_unique<CWidgetTouchedListView>(&events, true);
    list->cellDesc(CStringUtf8()).size = CSize(300, kRowHeight);
    list->create(&top, fixedListPosition(0, 0, 300, 200), CFontDesc(), 0, 1);
    top.widget()->show();
    view = list->listView();
    object = view->listObject();
    EXPECT_EQ(view->verticalBar(), nullptr);
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QScrollBar* bar = view->verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 50 * kRowHeight - 200);
    bar->setValue(120);
    EXPECT_EQ(object->port()->y(), -120);
    EXPECT_EQ(bar->value(), 120);
    // Only the port moved: row 3 stands 120 pixels higher in the viewport.
    EXPECT_EQ(view->mapFromScene(cell(3)->scenePos()).y(), 3 * kRowHeight - 120);
}

} // namespace
} // namespace Poker::scl

namespace Poker::scl {
namespace {

// A mouse drag: once the pointer is 10 pixels away the press is cancelled (the selection is
// cleared, no click follows) and the content follows the pointer.
TEST(TouchListMouseTest, AMouseDragScrollsInsteadOfClicking)
{
    initWidgetBackend();
    testctl::CTestTopLevel top(400, 300);
    testctl::CRecordingListEvents events;
    events.count = 50;
    CWidgetTouchedListView list(&events, false);
    list.cellDesc(CStringUtf8()).size = CSize(300, kRowHeight);
    list.create(&top, fixedListPosition(0, 0, 300, 200), CFontDesc(), 0, 1);
    top.widget()->show();
    QWidget* viewport = list.listView()->viewport();
    QtTouchedListObject* object = list.listView()->listObject();
    auto send = [viewport](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QCursor::setPos(viewport->mapToGlobal(at));
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(40, 150), Qt::LeftButton);
    for (int y = 145; y >= 70; y -= 5) {
        send(QEvent::MouseMove, QPoint(40, y), Qt::LeftButton);
        vq_testsupport::waitUntil([] { return false; }, std::chrono::milliseconds(5));
    }
    send(QEvent::MouseButtonRelease, QPoint(40, 70), Qt::NoButton);
    EXPECT_TRUE(vq_testsupport::waitUntil(
        [object] {
            return QScroller::scroller(object->scrollerTarget())->state() == QScroller::Inactive;
        },
        std::chrono::seconds(5)));
    EXPECT_LT(object->port()->y(), -40);
    const Log touch = events.touchEvents();
    EXPECT_FALSE(touch.empty());
    EXPECT_EQ(std::count(touch.begin(), touch.end(), "selected -1 -1"), 1);
    EXPECT_EQ(std::count_if(touch.begin(), touch.end(),
                            [](const std::string& line) { return line.rfind("clicked", 0) == 0; }),
              0);
}

} // namespace
} // namespace Poker::scl
