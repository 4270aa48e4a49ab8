#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetselectionarea.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Poker::scl {

namespace {

using orv::base::CStringUtf8;
using testctl::CTestLabel;
using testctl::CTestTopLevel;
using SelectionLimits = CSelectionArea::CDragLimits;

class CSelectionRecorder : public ISelectionAreaEvents
{
public:
    void selectionAreaChanged(CSelectionArea* /*area*/, const CPosition& selection) override
    {
        changes.push_back(selection);
    }
    std::vector<CPosition> changes;
};

// A target of exactly this size (not its natural one).
CPosition selectionTargetAt(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height);
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

SelectionLimits selectionLimits(const CPosition& bounds, const CPosition& maximum, CSize minimum,
                                std::int64_t ratioWidth, std::int64_t ratioHeight)
{
    SelectionLimits limits;
    limits.bounds = bounds;
    limits.maximum = maximum;
    limits.minimum = minimum;
    limits.ratioWidth = ratioWidth;
    limits.ratioHeight = ratioHeight;
    return limits;
}

TEST(SelectionHitTest, CornersComeBeforeEdges)
{
    const CPosition outer(0, 0, 104, 104);
    const struct
    {
        CPoint point;
        int region;
    } cases[] = {
        {{0, 0}, 6},  {{4, 4}, 6},   {{103, 103}, 7}, {{99, 99}, 7}, {{0, 103}, 8},  {{103, 0}, 9},
        {{0, 50}, 2}, {{4, 5}, 2},   {{103, 50}, 3},  {{50, 0}, 4},  {{50, 103}, 5}, {{50, 50}, 1},
        {{5, 5}, 1},  {{98, 98}, 1}, {{104, 50}, 0},  {{-1, 0}, 0},  {{50, 104}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSelectionArea::hitTest(outer, c.point), c.region)
            << c.point.x << "," << c.point.y;
    }
}

TEST(SelectionDrag, EachHandleResizesWithinTheLimits)
{
    const SelectionLimits square =
        selectionLimits(CPosition(0, 0, 104, 104), CPosition(0, 0, 104, 104), CSize(), 1, 1);
    const SelectionLimits squareMin30 =
        selectionLimits(CPosition(0, 0, 104, 104), CPosition(0, 0, 104, 104), CSize(30, 30), 1, 1);
    // A 200 x 100 picture: the selection keeps its 2 : 1 proportions.
    const SelectionLimits wide =
        selectionLimits(CPosition(0, 0, 204, 104), CPosition(0, 0, 204, 104), CSize(), 2, 1);
    const struct
    {
        const char* what;
        const SelectionLimits& limits;
        CPosition start;
        int region;
        int dx;
        int dy;
        CPosition expected;
        CPoint correction;
    } cases[] = {
        {"right", square, {20, 20, 54, 54}, 3, 10, 0, {20, 20, 64, 64}, {}},
        {"left", square, {20, 20, 54, 54}, 2, -10, 0, {10, 20, 64, 64}, {}},
        {"left past the bounds", square, {20, 20, 54, 54}, 2, -30, 0, {0, 20, 74, 74}, {}},
        {"bottom", square, {20, 20, 54, 54}, 5, 0, 10, {20, 20, 64, 64}, {}},
        {"top", square, {20, 20, 54, 54}, 4, 0, -10, {20, 10, 64, 64}, {}},
        {"bottom-right past the bounds", square, {20, 20, 54, 54}, 7, 60, 0, {20, 20, 84, 84}, {}},
        {"bottom-right pushed up", square, {20, 40, 54, 54}, 7, 40, 0, {20, 20, 84, 84}, {0, -20}},
        {"bottom-left", square, {20, 20, 54, 54}, 8, -10, 0, {10, 20, 64, 64}, {}},
        {"top-left diagonal", square, {20, 20, 54, 54}, 6, -10, -10, {10, 10, 64, 64}, {}},
        {"top-right diagonal", square, {20, 20, 54, 54}, 9, 10, -10, {20, 10, 64, 64}, {}},
        {"move held inside", square, {20, 20, 54, 54}, 1, 100, -100, {50, 0, 54, 54}, {}},
        {"outside does nothing", square, {20, 20, 54, 54}, 0, 10, 10, {20, 20, 54, 54}, {}},
        {"minimum, right", squareMin30, {20, 20, 44, 44}, 3, -20, 0, {20, 20, 34, 34}, {}},
        {"minimum, bottom-right", squareMin30, {20, 20, 44, 44}, 7, -20, 0, {20, 20, 34, 34}, {}},
        {"minimum, top-right", squareMin30, {20, 20, 44, 44}, 9, -20, 0, {20, 20, 34, 34}, {}},
        {"minimum, left", squareMin30, {20, 20, 44, 44}, 2, 20, 0, {30, 20, 34, 34}, {}},
        {"minimum, bottom", squareMin30, {20, 20, 44, 44}, 5, 0, -20, {20, 20, 34, 34}, {}},
        {"wide, right", wide, {20, 20, 104, 54}, 3, 20, 0, {20, 20, 124, 64}, {}},
        {"wide, bottom", wide, {20, 20, 104, 54}, 5, 0, 10, {20, 20, 124, 64}, {}},
        {"wide, left", wide, {20, 20, 104, 54}, 2, 10, 0, {30, 20, 94, 49}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPosition outer = c.start;
        const CPoint correction = CSelectionArea::dragOuter(outer, c.region, c.dx, c.dy, c.limits);
        EXPECT_EQ(outer, c.expected);
        EXPECT_EQ(correction, c.correction);
    }
}

class SelectionAreaFixture : public ::testing::Test
{
protected:
    void makeArea(const CPosition& targetPosition)
    {
        target.create(&top, targetPosition, CStringUtf8(), 0, 1);
        area = std::make_unique<CSelectionArea>(&target, &recorder);
        area->create(&top, CStringUtf8(), CFontDesc(), 0, 2);
    }
    QWidget* widget() const { return static_cast<QWidget*>(area->qObject()); }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget(), &event);
    }
    void drag(QPoint from, QPoint to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(widget(), &event);
    }

    CTestTopLevel top{400, 300};
    CTestLabel target;
    CSelectionRecorder recorder;
    std::unique_ptr<CSelectionArea> area;
};

TEST_F(SelectionAreaFixture, StartsOverTheWholePicture)
{
    makeArea(selectionTargetAt(50, 40, 100, 100));
    EXPECT_EQ(area->position(), CPosition(48, 38, 104, 104));
    EXPECT_EQ(area->windowRect(), CPosition(48, 38, 104, 104));
    EXPECT_EQ(area->selection(), CPosition(2, 2, 100, 100));
    EXPECT_EQ(area->selectionInPicture(), CPosition(0, 0, 100, 100));
    EXPECT_TRUE(area->isSquareMode());
    EXPECT_TRUE(recorder.changes.empty());
}

TEST_F(SelectionAreaFixture, SquareMinimumCentresASquareOnAWidePicture)
{
    target.create(&top, selectionTargetAt(20, 20, 200, 100), CStringUtf8(), 0, 1);
    area = std::make_unique<CSelectionArea>(&target, &recorder);
    area->setMinimumSelectionSize(20, 20);
    area->create(&top, CStringUtf8(), CFontDesc(), 0, 2);
    EXPECT_TRUE(area->isSquareMode());
    EXPECT_EQ(area->selection(), CPosition(52, 2, 100, 100));
    EXPECT_EQ(area->selectionInPicture(), CPosition(50, 0, 100, 100));
}

TEST_F(SelectionAreaFixture, MouseDragResizesAndReportsEachStep)
{
    makeArea(selectionTargetAt(50, 40, 100, 100));
    mouse(QEvent::MouseMove, QPoint(101, 50), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(widget()->cursor().shape(), Qt::SizeHorCursor);
    drag(QPoint(101, 50), QPoint(71, 50));
    EXPECT_EQ(area->selection(), CPosition(2, 2, 70, 70));
    ASSERT_EQ(recorder.changes.size(), 1U);
    EXPECT_EQ(recorder.changes[0], CPosition(2, 2, 70, 70));

    // The region grabbed at the press holds while the pointer crosses others.
    recorder.changes.clear();
    mouse(QEvent::MouseButtonPress, QPoint(73, 40), Qt::LeftButton, Qt::LeftButton);
    auto* qArea = qobject_cast<QtSelectionArea*>(widget());
    ASSERT_NE(qArea, nullptr);
    EXPECT_EQ(qArea->region(), CSelectionArea::regionRight);
    mouse(QEvent::MouseMove, QPoint(63, 4), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(qArea->region(), CSelectionArea::regionRight);
    mouse(QEvent::MouseMove, QPoint(53, 4), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(53, 4), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(qArea->isDragging());
    EXPECT_EQ(area->selection(), CPosition(2, 2, 50, 50));
    EXPECT_EQ(recorder.changes.size(), 2U);

    // Moving from inside.
    recorder.changes.clear();
    drag(QPoint(20, 20), QPoint(35, 30));
    EXPECT_EQ(area->selection(), CPosition(17, 12, 50, 50));
    EXPECT_EQ(recorder.changes.size(), 1U);

    // A press outside the handles starts nothing.
    recorder.changes.clear();
    drag(QPoint(100, 100), QPoint(80, 80));
    EXPECT_EQ(area->selection(), CPosition(17, 12, 50, 50));
    EXPECT_TRUE(recorder.changes.empty());
}

TEST_F(SelectionAreaFixture, KeysMoveWithoutResizing)
{
    makeArea(selectionTargetAt(50, 40, 100, 100));
    area->dragBy(CSelectionArea::regionRight, -30, 0);
    ASSERT_EQ(area->selection(), CPosition(2, 2, 70, 70));
    recorder.changes.clear();
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        CPosition expected;
    } cases[] = {
        {Qt::Key_End, Qt::NoModifier, {32, 32, 70, 70}},
        {Qt::Key_Right, Qt::NoModifier, {32, 32, 70, 70}},
        {Qt::Key_Home, Qt::NoModifier, {2, 2, 70, 70}},
        {Qt::Key_Up, Qt::NoModifier, {2, 2, 70, 70}},
        {Qt::Key_Right, Qt::ControlModifier, {12, 2, 70, 70}},
        {Qt::Key_Right, Qt::NoModifier, {13, 2, 70, 70}},
        {Qt::Key_Down, Qt::NoModifier, {13, 3, 70, 70}},
        {Qt::Key_PageDown, Qt::NoModifier, {13, 13, 70, 70}},
        {Qt::Key_PageUp, Qt::NoModifier, {13, 3, 70, 70}},
        {Qt::Key_Left, Qt::NoModifier, {12, 3, 70, 70}},
        {Qt::Key_Home, Qt::ControlModifier, {2, 2, 70, 70}},
        {Qt::Key_End, Qt::ControlModifier, {32, 32, 70, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::size_t before = recorder.changes.size();
        key(c.key, c.modifiers);
        EXPECT_EQ(area->selection(), c.expected);
        EXPECT_EQ(recorder.changes.size(), before + 1);
    }
    // Other keys are the label's and report nothing.
    const std::size_t before = recorder.changes.size();
    key(Qt::Key_A);
    EXPECT_EQ(recorder.changes.size(), before);
}

TEST_F(SelectionAreaFixture, WidePictureKeepsItsProportions)
{
    makeArea(selectionTargetAt(20, 20, 200, 100));
    EXPECT_FALSE(area->isSquareMode());
    EXPECT_EQ(area->selection(), CPosition(2, 2, 200, 100));
    // Bottom-right corner (outer 0..203 x 0..103) dragged 100 px left.
    drag(QPoint(202, 102), QPoint(102, 102));
    EXPECT_EQ(area->selection(), CPosition(2, 2, 100, 50));
    // Bottom edge dragged down 20 px: the width follows at 2 : 1.
    drag(QPoint(30, 53), QPoint(30, 73));
    EXPECT_EQ(area->selection(), CPosition(2, 2, 140, 70));
}

TEST_F(SelectionAreaFixture, SquareTargetStaysSquareThroughEveryHandle)
{
    makeArea(selectionTargetAt(50, 40, 100, 100));
    area->dragBy(CSelectionArea::regionRight, -40, 0);
    area->moveBy(20, 20);
    for (int region = CSelectionArea::regionLeft; region <= CSelectionArea::regionTopRight;
         ++region) {
        SCOPED_TRACE(region);
        area->dragBy(region, 7, -5);
        EXPECT_EQ(area->selection().width, area->selection().height);
        area->dragBy(region, -9, 6);
        EXPECT_EQ(area->selection().width, area->selection().height);
        const CPosition s = area->selection();
        EXPECT_GE(s.x, 2);
        EXPECT_GE(s.y, 2);
        EXPECT_LE(s.x + s.width, 102);
        EXPECT_LE(s.y + s.height, 102);
    }
}

TEST_F(SelectionAreaFixture, TextAndDetach)
{
    makeArea(selectionTargetAt(50, 40, 100, 100));
    area->setText(CStringUtf8("two\nlines"));
    CStringUtf8 text;
    area->getText(text);
    EXPECT_EQ(text, CStringUtf8("two\nlines"));
    auto* label = qobject_cast<QLabel*>(widget());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->text(), QStringLiteral("two\nlines"));

    mouse(QEvent::MouseButtonPress, QPoint(101, 50), Qt::LeftButton, Qt::LeftButton);
    QPointer<QtSelectionArea> qArea = qobject_cast<QtSelectionArea*>(widget());
    ASSERT_TRUE(qArea);
    EXPECT_TRUE(qArea->isDragging());
    area->detach();
    EXPECT_FALSE(qArea->isDragging());
    // A late move finds no wrapper and changes nothing.
    QMouseEvent late(QEvent::MouseMove, QPointF(60, 50), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(qArea, &late);
    EXPECT_TRUE(recorder.changes.empty());
    delete qArea.data();
}

} // namespace
} // namespace Poker::scl
