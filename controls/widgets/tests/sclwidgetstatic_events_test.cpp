#include "base/qt_text.h"
#include "controls/widgets/qtcustomgraphicsopacityeffect.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetstatic.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

TEST(StaticLookTest, ADisabledStaticDrawsAtReducedOpacity)
{
    initWidgetBackend();
    CTestTopLevel top;
    CWidgetStatic shown;
    shown.createWithImage(&top, CPosition(0, 0, 0, 0), CStringUtf8(), CFontDesc(),
                          CImage(20, 10, 0xFFFFFFFF), 0, 1);
    EXPECT_EQ(qAlpha(shown.label()->grab().toImage().pixel(5, 5)), 255);
    shown.setEnabled(false);
    EXPECT_NEAR(qAlpha(shown.label()->grab().toImage().pixel(5, 5)), 144, 1);
}

TEST(StaticLookTest, AnAnimatedCellPlaysAsAMovieUntilAStillCellIsShown)
{
    initWidgetBackend();
    CTestTopLevel top;
    CWidgetStatic shown;
    CImage animated;
    ASSERT_TRUE(animated.load(CStringUtf8(VQ_CONTROLS_CORE_TEST_DATA "/two_frames.gif")));
    shown.createWithImage(&top, CPosition(0, 0, 0, 0), CStringUtf8(), CFontDesc(), animated, 0, 1);
    QMovie* movie = shown.label()->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->state(), QMovie::Running);
    shown.showImage(0, 0);
    EXPECT_EQ(shown.label()->movie(), movie); // the same file keeps playing

    shown.images().loadImage(CImage(4, 3, 0xFF00FF00), 1, 1);
    shown.showImage(0, 0);
    EXPECT_EQ(shown.label()->movie(), nullptr);
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
}

TEST(FadeEffectTest, AGroupOwnsTheAnimationOtherwiseItRunsAtOnce)
{
    QParallelAnimationGroup group;
    std::unique_ptr<QtCustomGraphicsOpacityEffect> grouped(createFadeEffect(&group, 1.0, 0.0));
    EXPECT_DOUBLE_EQ(grouped->opacity(), 0.0);
    ASSERT_EQ(group.animationCount(), 1);
    auto* animation = qobject_cast<QPropertyAnimation*>(group.animationAt(0));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->duration(), 150);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::InSine);
    EXPECT_EQ(animation->propertyName(), QByteArrayLiteral("opacity"));
    EXPECT_EQ(animation->endValue().toDouble(), 1.0);
    EXPECT_EQ(animation->state(), QAbstractAnimation::Stopped);
    group.clear(); // the animations go before the effect they animate

    // Without a group the fade runs at once and ends at the end opacity.
    QLabel target;
    auto* running = createFadeEffect(nullptr, 0.0, 1.0);
    target.setGraphicsEffect(running);
    EXPECT_TRUE(vq_testsupport::waitUntil([running] { return running->opacity() == 0.0; }));
}

} // namespace
} // namespace Poker::scl
