#include "controls/core/sclcharacterimages.h"
#include "controls/core/tests/sclimage_test_support.h"

#include <gtest/gtest.h>

namespace Poker::scl::imagetest {
namespace {

CImage glyph(int w, int h, const QColor& colour)
{
    CImage image;
    image.setPixmap(QPixmap::fromImage(solid(w, h, colour)));
    return image;
}

TEST(CharacterImagesTest, CharactersStandSideBySideWithTheirTopsAligned)
{
    CCharacterImages font;
    font.setImage("1", glyph(10, 20, Qt::red));
    font.setImage("0", glyph(12, 16, Qt::blue));
    font.setImage("\xe2\x82\xac", glyph(8, 8, Qt::green)); // the euro sign, three bytes

    const CImage text = font.renderText("100");
    EXPECT_EQ(text.sizeRef(), CSize(34, 20));
    const QPixmap& pixels = text.pixmap();
    EXPECT_EQ(pixelAt(pixels, 0, 19), QColor(Qt::red));
    EXPECT_EQ(pixelAt(pixels, 10, 0), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(pixels, 33, 15), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(pixels, 22, 0), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(pixels, 12, 17).alpha(), 0); // below the shorter characters
    EXPECT_EQ(text.subImages().size(), 1u);        // only the last character is a record

    const CImage money = font.renderText("\xe2\x82\xac"
                                         "1?");
    EXPECT_EQ(money.sizeRef(), CSize(18, 20)); // the unknown "?" is skipped
    EXPECT_EQ(pixelAt(money.pixmap(), 0, 0), QColor(Qt::green));
}

TEST(CharacterImagesTest, TextsWithoutKnownCharactersGiveANullImage)
{
    CCharacterImages font;
    font.setImage("7", glyph(5, 5, Qt::red));
    for (const char* text : {"", "abc"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(font.renderText(text).isNull());
    }
    font.setImage("7", glyph(9, 4, Qt::blue)); // replaces
    EXPECT_EQ(font.renderText("7").sizeRef(), CSize(9, 4));
    font.clear();
    EXPECT_TRUE(font.isEmpty());
    EXPECT_TRUE(font.renderText("7").isNull());
}

} // namespace
} // namespace Poker::scl::imagetest
