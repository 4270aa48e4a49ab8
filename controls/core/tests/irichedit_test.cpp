#include "controls/core/irichedit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;

// What a piece list reads like: text pieces as they are, images as [key].
std::string describePieces(const std::vector<CRichTextPiece>& pieces)
{
    std::string out;
    for (const CRichTextPiece& piece : pieces) {
        if (piece.key.isEmpty()) {
            out += piece.text.toStdString();
        } else {
            out += "[" + std::string(piece.key.view()) + "]";
        }
    }
    return out;
}

TEST(RichEditKeyExtractionTest, ImagesComeBackAsTheirKeysAndTextAsTyped)
{
    const struct
    {
        const char* what;
        const char* html;
        const char* expected;
    } cases[] = {
        {"a document with images between words",
         "<!DOCTYPE HTML><html><head><style>p { white-space: pre-wrap; }</style></head>"
         "<body style=\" font-size:9pt;\">\n<p style=\"margin:0px;\">hi <img src=\":)\" /> "
         "<img src=\":)\" /></p></body></html>",
         "hi :) :)"},
        {"paragraphs keep one line feed between them, none at the ends",
         "<html><body>\n<p>one</p>\n<p>two</p>\n\n</body></html>", "one\ntwo"},
        {"a fragment with only an image",
         "<html><body>\n<!--StartFragment--><img src=\":(\" width=\"16\" /><!--EndFragment-->"
         "</body></html>",
         ":("},
        {"typed entity texts stay as typed", "<body><p>a &amp;lt; b &amp;amp; c</p></body>",
         "a &lt; b &amp; c"},
        {"a typed &apos; is not decoded twice", "<body><p>&amp;apos;</p></body>", "&apos;"},
        {"escaped characters come back",
         "<body><p>&lt;b&gt;x&lt;/b&gt; &quot;q&quot; &apos;s&apos; &amp;</p></body>",
         "<b>x</b> \"q\" 's' &"},
        {"a key with escaped characters", "<body><p><img src=\"&lt;3&quot;\" /></p></body>",
         "<3\""},
        {"soft line breaks go with the tags", "<body><p>a<br />b</p></body>", "ab"},
        {"no body: the whole text", "<p>plain</p>", "plain"},
        {"an unclosed tag keeps the rest", "<body><p>a < b", "a < b"},
        {"an empty document", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IRichEdit::extractTextWithImageKeys(QString::fromUtf8(c.html)),
                  CStringUtf8(c.expected))
            << c.what;
    }
}

TEST(RichEditPlacementSplitTest, TextIsCutAtTheImagesByCharacters)
{
    using P = CImagePlacement;
    const struct
    {
        const char* what;
        const char* text;
        std::vector<P> placements;
        const char* expected;
    } cases[] = {
        {"no images", "hello", {}, "hello"},
        {"images between words", "hi :) :)", {P{3, 2, ":)"}, P{6, 2, ":)"}}, "hi [:)] [:)]"},
        {"an image first and last", ":)x:)", {P{0, 2, ":)"}, P{3, 2, ":)"}}, "[:)]x[:)]"},
        {"positions count characters, not bytes",
         "\xE2\x82\xAC\xC3\xBC:)!",
         {P{2, 2, ":)"}},
         "\xE2\x82\xAC\xC3\xBC[:)]!"},
        {"an overlapping placement is skipped", "abcd", {P{0, 3, "k"}, P{1, 1, "j"}}, "[k]d"},
        {"a placement past the end is skipped", "ab", {P{5, 1, "k"}}, "ab"},
        {"a length past the end is cut", "ab", {P{1, 9, "k"}}, "a[k]"},
        {"a placement without a key is skipped", "ab", {P{0, 1, ""}}, "ab"},
        {"a negative length is skipped", "ab", {P{0, -1, "k"}}, "ab"},
        {"empty text", "", {P{0, 1, "k"}}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describePieces(IRichEdit::splitAtPlacements(CStringUtf8(c.text), c.placements)),
                  std::string(c.expected))
            << c.what;
    }
}

} // namespace
} // namespace Poker::scl
