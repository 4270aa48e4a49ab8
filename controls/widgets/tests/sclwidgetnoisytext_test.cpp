#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetnoisytext.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

// Pixels with at least the given alpha.
int pixelsWithAlpha(const QImage& image, int minimumAlpha)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) >= minimumAlpha ? 1 : 0;
        }
    }
    return count;
}

int opaquePixels(const QImage& image)
{
    return pixelsWithAlpha(image, 255);
}

class NoisyTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initWidgetBackend();
        CFontDesc red;
        red.setColor(0xFF0000FF);
        red.setPointSize(14);
        noisy.create(&top, CPosition(0, 0, 90, 30), CStringUtf8(), red, 0, 4);
        CPosition position(0, 0, 90, 30, 1, 1);
        position.moveLeft(0);
        position.moveTop(0);
        position.hasWidth = true;
        position.hasHeight = true;
        noisy.setPosition(position);
        noisy.setNoiseSeed(1234u);
    }
    CTestTopLevel top;
    CWidgetNoisyGraphicsText noisy;
};

TEST(NoisyTextFactoryTest, WidgetsOnly)
{
    EXPECT_EQ(INoisyGraphicsText::createInstance(uiKindQuick), nullptr);
    EXPECT_EQ(INoisyGraphicsText::createInstance(7), nullptr);
    std::unique_ptr<INoisyGraphicsText> noisy(INoisyGraphicsText::createInstance(uiKindWidgets));
    EXPECT_NE(noisy, nullptr);
}

TEST_F(NoisyTextTest, DotsAreShadesOfTheFontColourAtMostOnePerStep)
{
    struct Case
    {
        int width;
        int height;
        int dots;
    };
    const Case cases[] = {{3, 2, 1}, {10, 10, 20}, {90, 30, 450}, {91, 31, 496}};
    for (const Case& c : cases) {
        CImage image(c.width, c.height);
        noisy.addNoise(image);
        const QImage pixels = image.pixmap().toImage();
        const int opaque = opaquePixels(pixels);
        EXPECT_LE(opaque, c.dots) << c.width << "x" << c.height;
        EXPECT_GE(opaque, c.dots == 1 ? 1 : c.dots / 2) << c.width << "x" << c.height;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb pixel = pixels.pixel(x, y);
                if (qAlpha(pixel) != 0) {
                    EXPECT_GE(qRed(pixel), 160);
                    EXPECT_LE(qRed(pixel), 254);
                    EXPECT_EQ(qGreen(pixel), 0);
                    EXPECT_EQ(qBlue(pixel), 0);
                }
            }
        }
    }
}

TEST_F(NoisyTextTest, TheDotsUseTheirOwnGeneratorNotTheProcessOne)
{
    std::srand(42);
    const int expected = std::rand();
    std::srand(42);
    CImage image(30, 30);
    noisy.setNoiseSeed(std::nullopt);
    noisy.addNoise(image);
    EXPECT_EQ(std::rand(), expected);

    // Unseeded renders differ even within one second.
    CImage first(60, 20);
    CImage second(60, 20);
    noisy.addNoise(first);
    noisy.addNoise(second);
    EXPECT_NE(first.pixmap().toImage(), second.pixmap().toImage());

    // A fixed seed repeats.
    noisy.setNoiseSeed(7u);
    CImage a(60, 20);
    CImage b(60, 20);
    noisy.addNoise(a);
    noisy.addNoise(b);
    EXPECT_EQ(a.pixmap().toImage(), b.pixmap().toImage());
}

TEST_F(NoisyTextTest, RenderShowsTheTextAsAPictureOnly)
{
    noisy.setText(CStringUtf8("4711"));
    noisy.render();
    ASSERT_FALSE(noisy.images().isEmpty());
    const QImage clean = noisy.images().imageAt(0, 0).pixmap().toImage();
    EXPECT_EQ(clean.size(), QSize(90, 30));
    EXPECT_GT(pixelsWithAlpha(clean, 1), 20);
    EXPECT_TRUE(noisy.label()->text().isEmpty()); // never shown as text

    noisy.m_addNoise = true;
    noisy.render();
    const QImage speckled = noisy.images().imageAt(0, 0).pixmap().toImage();
    EXPECT_NE(clean, speckled);

    // Clearing the text leaves the picture as it is.
    noisy.setText(CStringUtf8());
    EXPECT_EQ(noisy.images().imageAt(0, 0).pixmap().toImage(), speckled);
    CStringUtf8 text;
    noisy.getText(text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(NoisyTextTest, BothHalvesCoverTheSameRectangle)
{
    CPosition position(5, 6, 70, 20);
    position.hasWidth = true;
    position.hasHeight = true;
    noisy.setPosition(position);
    EXPECT_EQ(noisy.CGraphicsText::position(), position);
    EXPECT_EQ(noisy.CWidgetStatic::position(), position);
    EXPECT_EQ(noisy.windowRect(), CPosition(5, 6, 70, 20));
}

} // namespace
} // namespace Poker::scl
