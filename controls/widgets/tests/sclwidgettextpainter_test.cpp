#include "controls/core/scltextpainter.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgettextpainter.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;

// A text part with nothing but fonts and offsets, as painted items have.
class CTextPart : public CControlText
{
public:
    void getText(CStringUtf8& out) const override { out = m_text; }
    void setText(const CStringUtf8& text) override { m_text = text; }

private:
    CStringUtf8 m_text;
};

CFontDesc blackFont(double points = 12)
{
    CFontDesc font;
    font.setPointSize(points);
    font.setColor(0xFF000000);
    return font;
}

QImage paint(const QString& text, const CPosition& rect, int hAnchor, int vAnchor,
             const CFontDesc& font, int options, const CControlText& part)
{
    QImage image(rect.width + 20, rect.height + 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawControlText(painter, text, rect, hAnchor, vAnchor, font, part, options);
    return image;
}

// The rows holding a pixel that is not transparent: [first, last], or (-1, -1).
std::pair<int, int> inkedRows(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                if (first < 0) {
                    first = y;
                }
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

class TextPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initWidgetBackend();
        clearTextPainterCaches();
    }
    CTextPart part;
};

TEST_F(TextPainterTest, TheWidgetBackendInstallsThePainter)
{
    // Through the core's hook the shrinking reaches a text far too long for its box.
    const QString text = QStringLiteral("A very long text that cannot fit a tiny rectangle at all");
    QImage image(40, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintControlText(painter, text, CPosition(0, 0, 40, 10), 0, 0, blackFont(), part,
                     textPainterShrinkToFit);
    EXPECT_EQ(textPainterCacheCounts().fittedSizes, 1);
}

TEST_F(TextPainterTest, ShrinkToFitStopsAtSixPixels)
{
    struct Case
    {
        const char* text;
        QRect rect;
        bool fitsAtOwnSize;
    };
    const Case cases[] = {
        {"A very long text that cannot fit a tiny rectangle at all", QRect(0, 0, 40, 10), false},
        {"Hi", QRect(0, 0, 200, 60), true},
    };
    QFont font = blackFont(18).qFont();
    const int own = QFontInfo(font).pixelSize();
    for (const Case& c : cases) {
        const int flags = Qt::TextDontClip | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop;
        const int size = fittedPixelSize(QString::fromUtf8(c.text), c.rect, flags, font);
        if (c.fitsAtOwnSize) {
            EXPECT_EQ(size, own) << c.text;
        } else {
            EXPECT_EQ(size, kMinimumFittedPixelSize) << c.text;
        }
    }
}

TEST_F(TextPainterTest, ShrinkToFitFindsTheLargestSizeThatFits)
{
    QFont font = blackFont(24).qFont();
    const QString text = QStringLiteral("Tournament");
    const int flags = Qt::TextDontClip | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop;
    const QRect rect(0, 0, 60, 40);
    const int size = fittedPixelSize(text, rect, flags, font);
    ASSERT_GT(size, kMinimumFittedPixelSize);
    QFont fitted = font;
    fitted.setPixelSize(size);
    EXPECT_TRUE(rect.contains(QFontMetrics(fitted).boundingRect(rect, flags, text)));
    fitted.setPixelSize(size + 1);
    EXPECT_FALSE(rect.contains(QFontMetrics(fitted).boundingRect(rect, flags, text)));
}

TEST_F(TextPainterTest, ShadowImageIsLargerByTheOffset)
{
    struct Case
    {
        int dx;
        int dy;
        int radius;
    };
    const Case cases[] = {{2, 2, 0}, {3, 1, 4}, {0, 0, 3}};
    for (const Case& c : cases) {
        CFontDesc font = blackFont();
        font.setShadowOffset(CPoint(c.dx, c.dy));
        font.setShadowBlurRadius(c.radius);
        font.setShadowColor(0xFF0000FF); // red
        const QImage shadow =
            plainTextShadow(QStringLiteral("Shadow"), CSize(80, 20), Qt::AlignLeft | Qt::AlignTop,
                            font.qFont(), font, 1.0);
        EXPECT_EQ(shadow.size(), QSize(80 + c.dx, 20 + c.dy));
        // Only the shadow colour, wherever the blurred text left some alpha.
        int inked = 0;
        for (int y = 0; y < shadow.height(); ++y) {
            for (int x = 0; x < shadow.width(); ++x) {
                const QRgb pixel = shadow.pixel(x, y);
                if (qAlpha(pixel) != 0) {
                    ++inked;
                    EXPECT_EQ(qGreen(pixel), 0);
                    EXPECT_EQ(qBlue(pixel), 0);
                    EXPECT_GT(qRed(pixel), 0);
                }
            }
        }
        EXPECT_GT(inked, 10) << c.dx << "," << c.dy << " r" << c.radius;
    }
}

TEST_F(TextPainterTest, RepaintsReuseTheFittedSizeAndTheShadow)
{
    CFontDesc font = blackFont();
    font.setShadowOffset(CPoint(1, 1));
    font.setShadowBlurRadius(2);
    for (int i = 0; i < 3; ++i) {
        paint(QStringLiteral("Seat 4"), CPosition(0, 0, 60, 20), 1, 1, font, textPainterShrinkToFit,
              part);
    }
    EXPECT_EQ(textPainterCacheCounts().fittedSizes, 1);
    EXPECT_EQ(textPainterCacheCounts().shadows, 1);
    paint(QStringLiteral("Seat 5"), CPosition(0, 0, 60, 20), 1, 1, font, textPainterShrinkToFit,
          part);
    EXPECT_EQ(textPainterCacheCounts().shadows, 2);
}

TEST_F(TextPainterTest, LineBreaks)
{
    const CFontDesc font = blackFont();
    const CPosition rect(0, 0, 200, 100);
    // A lone line break draws nothing.
    EXPECT_EQ(inkedRows(paint(QStringLiteral("\n"), rect, 0, 0, font, 0, part)),
              std::make_pair(-1, -1));
    // A trailing break does not make a text multi-line: centred as one line.
    const auto oneLine = inkedRows(paint(QStringLiteral("Lobby\n"), rect, 0, 1, font, 0, part));
    const auto plain = inkedRows(paint(QStringLiteral("Lobby"), rect, 0, 1, font, 0, part));
    EXPECT_EQ(oneLine, plain);
    EXPECT_GT(oneLine.first, 20);
    // Two lines at the bottom: the block ends at the rectangle's bottom.
    const auto twoLines =
        inkedRows(paint(QStringLiteral("First\nSecond"), rect, 0, 2, font, 0, part));
    EXPECT_GT(twoLines.first, 40);
    EXPECT_LE(twoLines.second, 99);
    EXPECT_GT(twoLines.second, 80);
}

TEST_F(TextPainterTest, PlainTextOptionNeverRendersMarkup)
{
    const CFontDesc font = blackFont();
    const CPosition rect(0, 0, 200, 30);
    const QImage rich = paint(QStringLiteral("<b>Bob</b>"), rect, 0, 0, font, 0, part);
    const QImage plain =
        paint(QStringLiteral("<b>Bob</b>"), rect, 0, 0, font, textPainterPlainText, part);
    const QImage tags = paint(QStringLiteral("&lt;b&gt;Bob&lt;/b&gt;"), rect, 0, 0, font, 0, part);
    EXPECT_NE(rich, plain);
    // The tags are drawn as characters: as wide as the escaped text drawn as rich text.
    auto inkWidth = [](const QImage& image) {
        int right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() - 1; x > right; --x) {
                if (qAlpha(image.pixel(x, y)) != 0) {
                    right = x;
                    break;
                }
            }
        }
        return right;
    };
    EXPECT_GT(inkWidth(plain), inkWidth(rich) + 20);
    EXPECT_GT(inkWidth(tags), inkWidth(rich) + 20);
}

TEST_F(TextPainterTest, RichTextIsCentredAndLeavesThePainterAsItWas)
{
    const CFontDesc font = blackFont();
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(0.5);
    drawControlText(painter, QStringLiteral("<b>Bold</b>"), CPosition(0, 0, 200, 40), 1, 1, font,
                    part, 0);
    EXPECT_DOUBLE_EQ(painter.opacity(), 0.5);
    painter.end();
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, left);
    EXPECT_NEAR(left + right, 200, 8); // centred
}

TEST_F(TextPainterTest, PlainTextKeepsTheOpacityAtNinetyFivePercent)
{
    QImage image(100, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawControlText(painter, QStringLiteral("x"), CPosition(0, 0, 100, 20), 0, 0, blackFont(), part,
                    0);
    EXPECT_DOUBLE_EQ(painter.opacity(), 0.95);
}

} // namespace
} // namespace Poker::scl
