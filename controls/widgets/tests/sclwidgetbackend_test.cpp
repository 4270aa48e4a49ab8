#include "controls/core/sclgradient.h"
#include "controls/widgets/sclwidgetbackend.h"

#include <QLinearGradient>
#include <QWidget>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

TEST(WidgetBackendTest, GradientsPaintAWidgetsBackgroundOnceInstalled)
{
    initWidgetBackend();
    QWidget widget;
    CLinearGradient gradient(CPoint(0, 0), CPoint(0, 1));
    EXPECT_FALSE(gradient.applyTo(&widget)); // no stops yet
    gradient.addStop(0.0, 0xFF0000FFu);
    gradient.addStop(1.0, 0xFFFF0000u);
    ASSERT_TRUE(gradient.applyTo(&widget));
    const QBrush brush = widget.palette().brush(QPalette::Inactive, QPalette::Window);
    ASSERT_NE(brush.gradient(), nullptr);
    EXPECT_EQ(brush.gradient()->stops().size(), 2);
    EXPECT_EQ(brush.gradient()->stops().front().second, QColor(255, 0, 0));
}

} // namespace
} // namespace Poker::scl
