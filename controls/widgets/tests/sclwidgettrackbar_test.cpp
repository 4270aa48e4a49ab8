#include "controls/widgets/sclwidgetprogressbar.h"
#include "controls/widgets/sclwidgettrackbar.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::colourStrip;
using testctl::CTestTopLevel;
using testctl::CTrackRecorder;
using testctl::sendMouse;

CPosition fixedSize(int x, int y, int w, int h)
{
    CPosition position(x, y, w, h);
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

class TrackBarFixture : public ::testing::Test
{
protected:
    std::unique_ptr<CWidgetTrackBar> makeSlider(bool pictures, bool fill = true, unsigned flags = 0)
    {
        auto slider = std::make_unique<CWidgetTrackBar>(&events);
        CImage groove;
        CImage thumb;
        if (pictures) {
            groove = colourStrip(120, 20, {QColor(30, 30, 30)});
            thumb = colourStrip(20, 20, {QColor(250, 250, 250), QColor(250, 250, 0)});
            if (fill) {
                slider->progressImages().loadImage(colourStrip(120, 20, {QColor(0, 160, 0)}), 1, 1);
            }
        }
        slider->createWithImage(&top, fixedSize(10, 10, 120, 20), groove, thumb, flags, 6);
        return slider;
    }

    CTestTopLevel top{400, 300};
    CTrackRecorder events;
};

TEST_F(TrackBarFixture, ProgramMadeChangesNeverReport)
{
    auto slider = makeSlider(false);
    slider->setMinimum(-10);
    slider->setMaximum(500);
    slider->setValue(250);
    slider->setSingleStep(5);
    slider->setPageStep(50);
    slider->setSliderDown(true);
    slider->setSliderDown(false);
    slider->setMaximum(100); // clamps the value: still silent
    EXPECT_EQ(slider->value(), 100);
    EXPECT_TRUE(events.values.empty());
    EXPECT_EQ(events.releases, 0);
    EXPECT_EQ(ITrackBar::thumbRowCount(0x8), 2);
    EXPECT_EQ(ITrackBar::thumbRowCount(0), 1);
}

TEST_F(TrackBarFixture, DraggingReportsEachValueAndThenOneRelease)
{
    auto slider = makeSlider(true);
    slider->setMaximum(50); // fewer values than pixels: each pixel moves by at most one
    slider->setValue(10);
    auto* widget = static_cast<QtCustomSlider*>(slider->slider());
    widget->ensurePolished();
    const QRect handle = widget->handleRect();
    QPoint at = handle.center();
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(slider->isSliderDown());
    EXPECT_NE(slider->visualState() & visualPressed, 0);
    // Pixel by pixel to the right until the value reaches 13.
    for (int step = 0; step < 200 && slider->value() < 13; ++step) {
        at.rx() += 1;
        sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(events.values, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(events.releases, 1);
}

TEST_F(TrackBarFixture, LeftAndMiddleClicksOnTheGrooveMoveByAPage)
{
    const struct
    {
        Qt::MouseButton button;
        int expected;
    } cases[] = {{Qt::LeftButton, 60}, {Qt::MiddleButton, 60}, {Qt::RightButton, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto slider = makeSlider(false);
        slider->setMaximum(100);
        slider->setPageStep(10);
        slider->setValue(50);
        QSlider* widget = slider->slider();
        // Far right of the handle: a jump would land near the maximum.
        const QPoint at(widget->width() - 2, widget->height() / 2);
        sendMouse(widget, QEvent::MouseButtonPress, at, c.button, c.button);
        sendMouse(widget, QEvent::MouseButtonRelease, at, c.button, Qt::NoButton);
        EXPECT_EQ(slider->value(), c.expected);
    }
}

TEST_F(TrackBarFixture, ReCreationKeepsRangeStepsAndValue)
{
    auto slider = makeSlider(false);
    slider->setMaximum(500);
    slider->setValue(250);
    slider->setSingleStep(5);
    slider->setPageStep(50);
    QPointer<QSlider> first = slider->slider();
    slider->create(&top, fixedSize(10, 10, 120, 20), 0, 6);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 500);
    EXPECT_EQ(slider->value(), 250);
    EXPECT_EQ(slider->singleStep(), 5);
    EXPECT_EQ(slider->pageStep(), 50);
    EXPECT_TRUE(events.values.empty());
}

TEST_F(TrackBarFixture, TheSizeIsThePositionsWithoutPicturesAndTheGroovesWithThem)
{
    auto plain = std::make_unique<CWidgetTrackBar>(&events);
    plain->create(&top, CPosition(0, 0, 90, 24), 0, 1);
    EXPECT_TRUE(plain->isDefaultDrawing());
    EXPECT_EQ(plain->windowRect(), CPosition(0, 0, 90, 24));
    EXPECT_TRUE(plain->slider()->styleSheet().isEmpty());

    auto pictured = std::make_unique<CWidgetTrackBar>(&events);
    pictured->createWithImage(&top, CPosition(0, 40, 0, 0), colourStrip(120, 20, {Qt::gray}),
                              colourStrip(20, 20, {Qt::white}), 0, 2);
    EXPECT_FALSE(pictured->isDefaultDrawing());
    EXPECT_EQ(pictured->windowRect(), CPosition(0, 40, 120, 20));
}

TEST_F(TrackBarFixture, TheStyleSheetGivesTheHandleThePicturesLength)
{
    auto horizontal = makeSlider(true);
    horizontal->setTextOffset(1, 2, 3, 4);
    horizontal->applyTextColor();
    EXPECT_EQ(horizontal->slider()->styleSheet(),
              QStringLiteral("QSlider::groove:horizontal { border: 1px solid #808080; } "
                             "QSlider::handle:horizontal {  border: 1px solid #808080;  "
                             "width: 20px;  margin-left: 1px;  margin-top: 2px;  "
                             "margin-right: 3px;  margin-bottom: 4px; }"));

    auto vertical = std::make_unique<CWidgetTrackBar>(&events);
    vertical->setVertical(true);
    vertical->createWithImage(&top, fixedSize(0, 0, 20, 120), colourStrip(20, 120, {Qt::gray}),
                              colourStrip(20, 14, {Qt::white}), 0, 7);
    EXPECT_EQ(vertical->slider()->orientation(), Qt::Vertical);
    EXPECT_EQ(vertical->slider()->styleSheet(),
              QStringLiteral("QSlider::groove:vertical { border: 1px solid #808080; } "
                             "QSlider::handle:vertical { border: 1px solid #808080; height: "
                             "14px; margin-left: 0px; margin-top: 0px; margin-right: 0px; "
                             "margin-bottom: 0px; }"));
}

TEST(SliderStyleSheetTest, PercentSignsAreReplacedOrDropped)
{
    const struct
    {
        const char* sheet;
        const char* expected;
    } cases[] = {
        {"%1 %2 %3 %4 %5", "10 20 30 40 50"},
        {"w: %1px%", "w: 10px"},
        {"100%% %6 %a", "100% 6 a"},
        {"%1%1", "1010"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatSliderStyleSheet(c.sheet, 10, 20, 30, 40, 50), CStringUtf8(c.expected))
            << c.sheet;
    }
}

TEST_F(TrackBarFixture, TheFillRunsToTheMiddleOfTheHandle)
{
    auto slider = makeSlider(true);
    slider->setMaximum(100);
    slider->setValue(50);
    auto* widget = static_cast<QtCustomSlider*>(slider->slider());
    const QImage shot = widget->grab().toImage();
    const QRect handle = widget->handleRect();
    const int middle = (handle.left() + handle.right()) / 2;
    // Left of the handle: the fill; the handle: its picture; right of it: the groove.
    EXPECT_EQ(QColor(shot.pixel(handle.left() - 1, 2)), QColor(0, 160, 0));
    EXPECT_EQ(QColor(shot.pixel(middle, handle.top() + 1)), QColor(250, 250, 250));
    EXPECT_EQ(QColor(shot.pixel(handle.right() + 2, 2)), QColor(30, 30, 30));
}

TEST_F(TrackBarFixture, ASkinWithoutAFillPictureDrawsGrooveAndHandleOnly)
{
    auto slider = makeSlider(true, false);
    slider->setMaximum(100);
    slider->setValue(50);
    auto* widget = static_cast<QtCustomSlider*>(slider->slider());
    const QImage shot = widget->grab().toImage();
    const QRect handle = widget->handleRect();
    EXPECT_EQ(QColor(shot.pixel(handle.left() - 1, 2)), QColor(30, 30, 30));
    EXPECT_EQ(QColor(shot.pixel(handle.center())), QColor(250, 250, 250));
}

class ProgressBarFixture : public ::testing::Test
{
protected:
    std::unique_ptr<CWidgetProgressBar> makeBar(int orientation, const std::vector<QColor>& rows,
                                                const CPosition& position)
    {
        auto bar = std::make_unique<CWidgetProgressBar>(orientation);
        if (!rows.empty()) {
            bar->images().loadImage(colourStrip(position.width, position.height, rows), 1,
                                    static_cast<unsigned>(rows.size()));
        }
        bar->create(&top, position, CFontDesc(), 0, 9);
        return bar;
    }

    CTestTopLevel top{400, 300};
};

TEST_F(ProgressBarFixture, ANewBarShowsZeroOfAHundred)
{
    auto bar = makeBar(1, {}, CPosition(0, 0, 100, 20));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->format(), CStringUtf8("%1%%"));
    bar->setValue(42);
    EXPECT_EQ(bar->valueText(), CStringUtf8("42%"));
    EXPECT_EQ(IProgressBar::imageStateCount(0x4000), 1);
    EXPECT_EQ(IProgressBar::imageStateCount(0), 2);
}

TEST_F(ProgressBarFixture, AnyOrientationButOneIsVertical)
{
    const struct
    {
        int code;
        Qt::Orientation expected;
    } cases[] = {{1, Qt::Horizontal}, {2, Qt::Vertical}, {0, Qt::Vertical}, {-1, Qt::Vertical}};
    auto bar = makeBar(1, {}, CPosition(0, 0, 100, 20));
    for (const auto& c : cases) {
        bar->setOrientation(c.code);
        EXPECT_EQ(bar->progressBar()->orientation(), c.expected) << c.code;
        EXPECT_EQ(bar->orientation(), c.code);
    }
}

TEST_F(ProgressBarFixture, ReCreationKeepsRangeValueAndTextVisibility)
{
    auto bar = makeBar(1, {}, CPosition(0, 0, 100, 20));
    bar->setMinimum(10);
    bar->setMaximum(300);
    bar->setValue(120);
    bar->setTextVisible(false);
    bar->create(&top, CPosition(0, 0, 100, 20), CFontDesc(), 0, 9);
    EXPECT_EQ(bar->minimum(), 10);
    EXPECT_EQ(bar->maximum(), 300);
    EXPECT_EQ(bar->value(), 120);
    EXPECT_FALSE(bar->isTextVisible());
}

TEST_F(ProgressBarFixture, TheFillCoversTheValuesShareOfTheRange)
{
    const struct
    {
        int orientation;
        int minimum;
        int maximum;
        int value;
        CPosition expected;
    } cases[] = {
        {1, 0, 200, 50, CPosition(0, 0, 25, 20)},
        {1, 0, 100, 100, CPosition(0, 0, 100, 20)},
        {2, 0, 200, 50, CPosition(0, 0, 100, 5)},
        {1, 7, 7, 7, CPosition()}, // an empty range: nothing to fill, nothing divided
    };
    for (const auto& c : cases) {
        auto bar = makeBar(c.orientation, {QColor(20, 20, 20), QColor(0, 150, 0)},
                           fixedSize(0, 0, 100, 20));
        bar->setMinimum(c.minimum);
        bar->setMaximum(c.maximum);
        bar->setValue(c.value);
        EXPECT_EQ(bar->fillArea(), c.expected) << c.maximum << " " << c.value;
    }
}

TEST_F(ProgressBarFixture, PicturesDrawTrackFillAndText)
{
    auto bar = makeBar(1, {QColor(20, 20, 20), QColor(0, 150, 0)}, fixedSize(0, 0, 100, 20));
    bar->setTextVisible(false);
    bar->setMaximum(200);
    bar->setValue(50);
    QImage shot = bar->progressBar()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(24, 10)), QColor(0, 150, 0));
    EXPECT_EQ(QColor(shot.pixel(25, 10)), QColor(20, 20, 20));

    // An empty range shows the track only.
    bar->setMinimum(200);
    shot = bar->progressBar()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 10)), QColor(20, 20, 20));

    // One row: the fill only, no track under the rest.
    auto fillOnly = makeBar(1, {QColor(0, 150, 0)}, fixedSize(0, 40, 100, 20));
    fillOnly->setTextVisible(false);
    fillOnly->setValue(50);
    shot = fillOnly->progressBar()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(10, 10)), QColor(0, 150, 0));
    EXPECT_NE(QColor(shot.pixel(80, 10)), QColor(0, 150, 0));

    // The text is drawn over the middle of the bar.
    bar->setMinimum(0);
    bar->setTextVisible(true);
    CFontDesc white;
    white.setColor(0xFFFFFFFF);
    bar->setFont(white);
    shot = bar->progressBar()->grab().toImage();
    bool textPixel = false;
    for (int x = 35; x < 65 && !textPixel; ++x) {
        for (int y = 2; y < 18 && !textPixel; ++y) {
            textPixel = QColor(shot.pixel(x, y)).lightness() > 128;
        }
    }
    EXPECT_TRUE(textPixel);
}

} // namespace
} // namespace Poker::scl
