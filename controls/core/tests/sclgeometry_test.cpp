#include "controls/core/sclgeometry.h"

#include <QRect>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

struct EdgeCase
{
    std::int32_t at;
    std::int32_t extent;
    std::int32_t anchor;
    std::int32_t nearEdge;
    std::int32_t centre;
    std::int32_t farEdge;
};

// Odd extents put their extra pixel before the centre; negative ones halve away from zero.
const EdgeCase kEdgeCases[] = {
    {100, 5, 0, 100, 103, 105}, {100, 5, 1, 97, 100, 102}, {100, 5, 2, 95, 98, 100},
    {100, 4, 0, 100, 102, 104}, {100, 4, 1, 98, 100, 102}, {100, 4, 2, 96, 98, 100},
    {0, -5, 1, 3, 0, -2},       {0, -5, 0, 0, -3, -5},     {7, 0, 2, 7, 7, 7},
    {100, 5, 7, 95, 98, 100}, // any anchor other than 0 and 1 reads the far edge
};

TEST(GeometryTest, EdgesAndCentresOnBothAxesFollowTheAnchor)
{
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(testing::Message()
                     << "at " << c.at << " extent " << c.extent << " anchor " << c.anchor);
        const CPosition horizontal(c.at, 0, c.extent, 0, c.anchor, 0);
        EXPECT_EQ(horizontal.left(), c.nearEdge);
        EXPECT_EQ(horizontal.centerX(), c.centre);
        EXPECT_EQ(horizontal.right(), c.farEdge);
        const CPosition vertical(0, c.at, 0, c.extent, 0, c.anchor);
        EXPECT_EQ(vertical.top(), c.nearEdge);
        EXPECT_EQ(vertical.centerY(), c.centre);
        EXPECT_EQ(vertical.bottom(), c.farEdge);
    }
}

TEST(GeometryTest, MovesPutTheNamedEdgeAtTheValueWhateverTheAnchor)
{
    for (std::int32_t anchor : {0, 1, 2}) {
        for (std::int32_t extent : {5, 4, -5, 0}) {
            SCOPED_TRACE(testing::Message() << "anchor " << anchor << " extent " << extent);
            CPosition p(11, 13, extent, extent, anchor, anchor);
            p.moveLeft(40);
            EXPECT_EQ(p.left(), 40);
            p.moveCenterX(50);
            EXPECT_EQ(p.centerX(), 50);
            p.moveRight(60);
            EXPECT_EQ(p.right(), 60);
            p.moveTop(-40);
            EXPECT_EQ(p.top(), -40);
            p.moveCenterY(-50);
            EXPECT_EQ(p.centerY(), -50);
            p.moveBottom(-60);
            EXPECT_EQ(p.bottom(), -60);
            EXPECT_EQ(p.width, extent);
            EXPECT_EQ(p.hAnchor, anchor);
        }
    }
    CPosition leftAnchored(0, 0, 5, 5, 0, 0);
    leftAnchored.moveCenterX(50);
    EXPECT_EQ(leftAnchored.x, 47);
    CPosition rightAnchored(0, 0, 5, 5, 2, 0);
    rightAnchored.moveCenterX(50);
    EXPECT_EQ(rightAnchored.x, 52);
}

TEST(GeometryTest, UnitedTakesANullSideUnchangedAndOtherwiseTheBoundingBox)
{
    const CPosition centred(10, 10, 5, 5, 1, 1);
    const CPosition united = CPosition().united(centred);
    EXPECT_EQ(united, centred);
    EXPECT_EQ(united.hAnchor, 1);
    EXPECT_EQ(centred.united(CPosition()), centred);
    EXPECT_EQ(CPosition(0, 0, 10, 10).united(CPosition(20, 20, 10, 10)), CPosition(0, 0, 30, 30));
    // A zero-sized rectangle away from the origin is not null, so it counts.
    EXPECT_EQ(CPosition(50, 50, 0, 0).united(CPosition(0, 0, 10, 10)), CPosition(0, 0, 50, 50));
    // Anchored rectangles unite by their edges, and the result has anchors 0.
    EXPECT_EQ(CPosition(10, 10, 4, 4, 2, 2).united(CPosition(20, 20, 4, 4, 1, 1)),
              CPosition(6, 6, 16, 16));
}

TEST(GeometryTest, IntersectedQRectRoundTripAndContains)
{
    EXPECT_EQ(CPosition(0, 0, 10, 10).intersected(CPosition(20, 20, 5, 5)), CPosition());
    EXPECT_EQ(CPosition(0, 0, 10, 10).intersected(CPosition(5, 5, 10, 10, 0, 0)),
              CPosition(5, 5, 5, 5));
    EXPECT_EQ(CPosition(10, 10, 10, 10, 1, 1).intersected(CPosition(0, 0, 100, 100)),
              CPosition(5, 5, 10, 10));

    const CPosition fromRect(QRect(10, 20, 30, 40), 1, 0);
    EXPECT_EQ(fromRect.x, 10);
    EXPECT_EQ(fromRect.hAnchor, 1);
    EXPECT_EQ(fromRect.left(), -5);
    EXPECT_EQ(CPosition(3, 4, 5, 6).toQRect(), QRect(3, 4, 5, 6));
    EXPECT_EQ(CPosition(3, 4, 5, 6).toQRect().right(), 7);

    const CPosition box(10, 10, 4, 4, 1, 1); // 8..11 on both axes
    EXPECT_TRUE(box.contains({8, 8}));
    EXPECT_TRUE(box.contains({11, 11}));
    EXPECT_FALSE(box.contains({12, 11}));
    EXPECT_FALSE(box.contains({7, 9}));
    EXPECT_FALSE(CPosition(0, 0, -4, 4).contains({-2, 1}));
}

TEST(GeometryTest, ScaledTruncatesOrRoundsHalvesAwayFromZeroAndKeepsAnchors)
{
    const CPosition p(3, -3, 5, 5, 1, 2);
    EXPECT_EQ(p.scaled(1.5, false), CPosition(4, -4, 7, 7, 1, 2));
    EXPECT_EQ(p.scaled(1.5, true), CPosition(5, -5, 8, 8, 1, 2));
    CPosition flagged = p;
    flagged.hasWidth = true;
    flagged.hasHeight = true;
    EXPECT_FALSE(flagged.scaled(2.0, true).hasWidth);
    EXPECT_FALSE(flagged.scaled(2.0, true).hasHeight);
}

TEST(GeometryTest, EqualityIgnoresTheExplicitSizeFlagsButNotTheAnchors)
{
    CPosition a(1, 2, 3, 4, 0, 0);
    CPosition b = a;
    b.hasWidth = true;
    EXPECT_EQ(a, b);
    b.hAnchor = 1;
    EXPECT_NE(a, b);
    EXPECT_TRUE(CPosition(0, 0, 0, 0, 2, 2).isNull());
    EXPECT_FALSE(CPosition(1, 0, 0, 0).isNull());
}

} // namespace
} // namespace Poker::scl
