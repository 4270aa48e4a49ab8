#include "controls/widgets/qtswipegesture.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Poker::scl {
namespace {

// One user action: press, move or release of the left button at a point, at a clock time.
struct Step
{
    QEvent::Type type;
    QPoint at;
    std::int64_t ms;
    QGestureRecognizer::Result expected;
};

struct SwipeCase
{
    const char* name;
    std::vector<Step> steps;
    int horizontal;
    int vertical;
};

class SwipeGestureTest : public ::testing::TestWithParam<SwipeCase>
{};

TEST_P(SwipeGestureTest, StepsAndReversalsFollowTheThresholds)
{
    const SwipeCase& c = GetParam();
    std::int64_t now = 0;
    QtGestureRecognizer recognizer([&now] { return now; });
    std::unique_ptr<QGesture> gesture(recognizer.create(nullptr));
    auto* swipe = static_cast<QtSwipeGesture*>(gesture.get());
    for (const Step& step : c.steps) {
        now = step.ms;
        const Qt::MouseButton button =
            step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            step.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(step.type, QPointF(step.at), QPointF(step.at), QPointF(step.at), button,
                          held, Qt::NoModifier);
        EXPECT_EQ(recognizer.recognize(gesture.get(), nullptr, &event), step.expected)
            << step.at.x() << "," << step.at.y() << " at " << step.ms;
    }
    EXPECT_EQ(swipe->horizontalDirection(), c.horizontal);
    EXPECT_EQ(swipe->verticalDirection(), c.vertical);
}

using R = QGestureRecognizer;
constexpr QEvent::Type kPress = QEvent::MouseButtonPress;
constexpr QEvent::Type kMove = QEvent::MouseMove;

INSTANTIATE_TEST_SUITE_P(Swipes, SwipeGestureTest,
                         ::testing::Values(SwipeCase{"FiftyPixelsMakeNoStep",
                                                     {{kPress, {100, 100}, 0, R::MayBeGesture},
                                                      {kMove, {150, 150}, 10, R::MayBeGesture}},
                                                     0,
                                                     0},
                                           SwipeCase{"FiftyOnePixelsMakeAStep",
                                                     {{kPress, {100, 100}, 0, R::MayBeGesture},
                                                      {kMove, {151, 100}, 10, R::TriggerGesture}},
                                                     2,
                                                     0},
                                           SwipeCase{"SixPixelsBackChangeNothing",
                                                     {{kPress, {100, 100}, 0, R::MayBeGesture},
                                                      {kMove, {40, 100}, 10, R::TriggerGesture},
                                                      {kMove, {46, 160}, 20, R::TriggerGesture}},
                                                     1,
                                                     4},
                                           SwipeCase{"SevenPixelsBackCancel",
                                                     {{kPress, {100, 100}, 0, R::MayBeGesture},
                                                      {kMove, {40, 100}, 10, R::TriggerGesture},
                                                      {kMove, {47, 160}, 20, R::CancelGesture}},
                                                     2,
                                                     4},
                                           SwipeCase{"APauseOverHalfASecondCancels",
                                                     {{kPress, {100, 100}, 0, R::MayBeGesture},
                                                      {kMove, {100, 200}, 100, R::TriggerGesture},
                                                      {kMove, {100, 300}, 601, R::CancelGesture}},
                                                     0,
                                                     4}),
                         [](const ::testing::TestParamInfo<SwipeCase>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
} // namespace Poker::scl
