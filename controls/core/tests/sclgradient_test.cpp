#include "controls/core/sclcsscolor.h"
#include "controls/core/sclgradient.h"

#include <QBrush>
#include <QGradient>
#include <QObject>

#include <gtest/gtest.h>

#include <limits>

namespace Poker::scl {
namespace {

struct CssCase
{
    std::uint32_t color;
    bool withAlpha;
    const char* css;
};

TEST(CssColorTest, ChannelsComeFromTheLowByteUp)
{
    const CssCase cases[] = {
        {0xFF0000FFU, true, "rgba( 255, 0, 0, 1 )"},
        {0xFF0000FFU, false, "rgb( 255, 0, 0 )"},
        {0x80FF8040U, true, "rgba( 64, 128, 255, 0.5019607843137 )"},
        {0x00123456U, true, "rgba( 86, 52, 18, 0 )"},
        {0x00123456U, false, "rgb( 86, 52, 18 )"},
        {0xFFFFFFFFU, true, "rgba( 255, 255, 255, 1 )"},
    };
    for (const CssCase& c : cases) {
        SCOPED_TRACE(c.css);
        EXPECT_EQ(cssColor(c.color, c.withAlpha), c.css);
    }
}

TEST(GradientTest, LinearStyleSheetListsItsPointsAndStops)
{
    CLinearGradient gradient({0, 0}, {0, 1});
    EXPECT_EQ(gradient.type(), CGradient::kLinear);
    ASSERT_TRUE(gradient.addStop(0.0, 0xFF000000U));
    ASSERT_TRUE(gradient.addStop(1.0, 0x80FFFFFFU));
    EXPECT_EQ(gradient.styleSheet(),
              "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop: 0 rgba( 0, 0, 0, 1 ), "
              "stop: 1 rgba( 255, 255, 255, 0.5019607843137 ))");
}

TEST(GradientTest, StopsAreListedByPositionAndReplacedAtTheSamePosition)
{
    CLinearGradient gradient({-5, 10}, {20, 300});
    EXPECT_TRUE(gradient.isEmpty());
    EXPECT_EQ(gradient.stopsText(), "");
    gradient.addStop(0.75, 0xFF0000FFU);
    gradient.addStop(0.1, 0xFF00FF00U);
    gradient.addStop(0.75, 0xFFFF0000U);
    EXPECT_FALSE(gradient.isEmpty());
    EXPECT_EQ(gradient.stopsText(),
              "stop: 0.1 rgba( 0, 255, 0, 1 ), stop: 0.75 rgba( 0, 0, 255, 1 )");
    EXPECT_EQ(gradient.styleSheet(),
              "qlineargradient(x1:-5, y1:10, x2:20, y2:300, " + gradient.stopsText() + ")");

    const CLinearGradient copy(gradient);
    EXPECT_EQ(copy.styleSheet(), gradient.styleSheet());
    CLinearGradient assigned({0, 0}, {1, 1});
    assigned = gradient;
    EXPECT_EQ(assigned.stopsText(), gradient.stopsText());
}

TEST(GradientTest, PositionsOutsideTheGradientAreRefused)
{
    CLinearGradient gradient({0, 0}, {0, 1});
    for (double position : {-0.01, 1.01, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(gradient.addStop(position, 0xFF000000U));
    }
    EXPECT_TRUE(gradient.isEmpty());
    EXPECT_EQ(gradient.stopsText(), "");
}

struct AppliedGradient
{
    static inline QObject* target = nullptr;
    static inline int stops = 0;
    static void record(QObject* object, const QGradient& gradient)
    {
        target = object;
        stops = gradient.stops().size();
    }
};

TEST(GradientTest, ApplyingNeedsStopsAndTheBackendsApplier)
{
    QObject object;
    CLinearGradient gradient({0, 0}, {0, 1});
    setGradientPaletteApplier(&AppliedGradient::record);
    EXPECT_FALSE(gradient.applyTo(&object));
    EXPECT_EQ(AppliedGradient::target, nullptr);

    gradient.addStop(0.0, 0xFF000000U);
    gradient.addStop(0.5, 0xFF00FF00U);
    EXPECT_TRUE(gradient.applyTo(&object));
    EXPECT_EQ(AppliedGradient::target, &object);
    EXPECT_EQ(AppliedGradient::stops, 2);

    setGradientPaletteApplier(nullptr);
    EXPECT_FALSE(gradient.applyTo(&object));
}

} // namespace
} // namespace Poker::scl
