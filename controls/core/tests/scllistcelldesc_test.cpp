#include "controls/core/scllistcelldata.h"
#include "controls/core/scllistcelldesc.h"
#include "controls/core/sclresizerule.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using Ids = std::vector<std::string>;

template <class TList> Ids namesOf(const TList& list)
{
    Ids ids;
    for (const auto& entry : list) {
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, CTouchedListViewCellItem>) {
            ids.push_back(entry.name.c_str());
        } else {
            ids.push_back(entry.id.c_str());
        }
    }
    return ids;
}

Ids toIds(const std::vector<CStringUtf8>& ids)
{
    Ids out;
    for (const CStringUtf8& id : ids) {
        out.push_back(id.c_str());
    }
    return out;
}

TEST(ListCellDefaultsTest, NewObjectsHoldTheirDefaultPartsInOrder)
{
    const Ids cellParts = {"leftImage",  "leftText",  "leftSubText",
                           "rightImage", "rightText", "rightSubText"};
    const Ids headerParts = {"text", "rightImage", "rightText", "rightSubText"};
    const struct
    {
        const char* what;
        Ids actual;
        Ids expected;
    } cases[] = {
        {"cell description", namesOf(CListCellDesc("row").subCells.list()), cellParts},
        {"header description", namesOf(CListHeaderCellDesc("hdr").subCells.list()), headerParts},
        {"cell data", namesOf(CTouchedListViewCellData().items), cellParts},
        {"header data", namesOf(CTouchedListViewHeaderCellData().items), headerParts},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }

    const CListCellDesc desc("row");
    EXPECT_EQ(desc.id, "row");
    EXPECT_EQ(desc.controlCenter, CListCellDesc::kCellCenter);
    EXPECT_EQ(desc.designControlCenter, CListCellDesc::kCellCenter);
    EXPECT_EQ(desc.size, CSize());
    EXPECT_EQ(desc.selectedTextColor, 0U);
    EXPECT_TRUE(desc.background.isEmpty());
    for (const CListSubCellDesc& sub : desc.subCells.list()) {
        EXPECT_TRUE(sub.position.isNull()) << sub.id.c_str();
        EXPECT_TRUE(sub.images.isEmpty()) << sub.id.c_str();
        EXPECT_EQ(sub.font.color(), CFontDesc::kDefaultColor) << sub.id.c_str();
    }
}

TEST(ListCellSubCellsTest, SetOverwritesByIdAppendsNewOnesAndIgnoresEmptyIds)
{
    CListCellDesc desc("row");
    CListSubCellDesc text("leftText");
    text.position = CPosition(1, 2, 3, 4);
    text.text = "Seat";
    desc.setSubCellDesc(text);
    desc.setSubCellDesc(CListSubCellDesc("badge"));
    CListSubCellDesc unnamed;
    unnamed.position = CPosition(9, 9, 9, 9);
    desc.setSubCellDesc(unnamed);

    EXPECT_EQ(namesOf(desc.subCells.list()),
              (Ids{"leftImage", "leftText", "leftSubText", "rightImage", "rightText",
                   "rightSubText", "badge"}));
    ASSERT_NE(desc.subCellDesc("leftText"), nullptr);
    EXPECT_EQ(desc.subCellDesc("leftText")->position, CPosition(1, 2, 3, 4));
    EXPECT_EQ(desc.subCellDesc("leftText")->text, "Seat");
    EXPECT_EQ(desc.subCellDesc("LeftText"), nullptr); // case-sensitive
    EXPECT_EQ(desc.subCellDesc(""), nullptr);

    CListHeaderCellDesc header("hdr");
    header.setSubCellDesc(CListSubCellDesc("text"));
    header.setSubCellDesc(CListSubCellDesc("sort"));
    EXPECT_EQ(namesOf(header.subCells.list()),
              (Ids{"text", "rightImage", "rightText", "rightSubText", "sort"}));
}

TEST(ListCellLookupTest, ModifyingLookupFindsAdoptsOrAppends)
{
    const struct
    {
        Ids initial;
        const char* asked;
        const char* returned;
        Ids after;
    } cases[] = {
        {{"a", "b"}, "b", "b", {"a", "b"}},
        {{"a", "b"}, "", "a", {"a", "b"}},
        {{"a", "b"}, "other", "other", {"a", "b", "other"}},
        {{"a", "b"}, "A", "A", {"a", "b", "A"}},
        // The list's default description takes the first id asked for.
        {{""}, "row", "row", {"row"}},
        {{""}, "", "", {""}},
        {{"row"}, "", "row", {"row"}},
    };
    for (const auto& c : cases) {
        std::vector<CListCellDesc> cells;
        std::vector<CListHeaderCellDesc> headers;
        for (const std::string& id : c.initial) {
            cells.emplace_back(CStringUtf8(id.c_str()));
            headers.emplace_back(CStringUtf8(id.c_str()));
        }
        const std::string label = std::string("asked \"") + c.asked + "\"";
        CListCellDesc& cell = cellDescFor(cells, c.asked, "!m_cellDesc.empty()");
        EXPECT_EQ(cell.id, c.returned) << label;
        EXPECT_EQ(toIds(cellDescIdsOf(cells)), c.after) << label;
        EXPECT_EQ(cells.back().subCells.list().size(), 6U) << label;
        CListHeaderCellDesc& header = cellDescFor(headers, c.asked, "!m_headerCellDesc.empty()");
        EXPECT_EQ(header.id, c.returned) << label;
        EXPECT_EQ(toIds(cellDescIdsOf(headers)), c.after) << label;
    }
}

TEST(ListCellLookupTest, ReadingLookupFallsBackToTheFirstAndNeverAdds)
{
    const struct
    {
        const char* asked;
        const char* returned;
        bool has;
    } cases[] = {
        {"b", "b", true},      {"a", "a", true},  {"", "a", false},
        {"other", "a", false}, {"B", "a", false},
    };
    std::vector<CListCellDesc> cells{CListCellDesc("a"), CListCellDesc("b")};
    std::vector<CListHeaderCellDesc> headers{CListHeaderCellDesc("a"), CListHeaderCellDesc("b")};
    const auto& constCells = cells;
    const auto& constHeaders = headers;
    for (const auto& c : cases) {
        EXPECT_EQ(cellDescFor(constCells, c.asked, "!m_cellDesc.empty()").id, c.returned)
            << c.asked;
        EXPECT_EQ(cellDescFor(constHeaders, c.asked, "!m_headerCellDesc.empty()").id, c.returned)
            << c.asked;
        EXPECT_EQ(hasCellDescFor(cells, c.asked), c.has) << c.asked;
        EXPECT_EQ(hasCellDescFor(headers, c.asked), c.has) << c.asked;
    }
    EXPECT_EQ(toIds(cellDescIdsOf(cells)), (Ids{"a", "b"}));
    EXPECT_EQ(toIds(cellDescIdsOf(headers)), (Ids{"a", "b"}));
}

TEST(ListCellLookupDeathTest, AnEmptyListIsAProgrammingError)
{
    std::vector<CListCellDesc> cells;
    EXPECT_DEATH(cellDescFor(cells, "row", "!m_cellDesc.empty()"), "m_cellDesc.empty");
    const std::vector<CListHeaderCellDesc> headers;
    EXPECT_DEATH(cellDescFor(headers, "row", "!m_headerCellDesc.empty()"),
                 "m_headerCellDesc.empty");
}

// A description designed for 100 x 50, shown at 200 x 150: proportional factors 2 and 3,
// shift deltas 100 and 100.
CListCellDesc designedCell(const CResizeRule& cellRule, const CResizeRule& subRule,
                           const CResizeRule& fontRule, CPoint controlCenter)
{
    CListCellDesc desc("row");
    desc.size = CSize(100, 40);
    desc.resizeRules = cellRule;
    desc.altResizeRules = CResizeRule(); // the alternative layout keeps everything
    desc.controlCenter = controlCenter;
    CListSubCellDesc* text = desc.subCellDesc("leftText");
    text->position = CPosition(10, 4, 30, 8, 0, 0);
    text->resizeRules = subRule;
    text->font.setPointSize(12.0);
    text->font.setBasePointSize(12.0);
    text->font.setResizeRules(fontRule);
    text->font.setAltResizeRules(CResizeRule());
    desc.saveDesignGeometry();
    return desc;
}

TEST(ListCellScaleTest, ScalesFromTheDesignValuesWithTheLayoutsRules)
{
    const CResizeRule fixed;
    const CResizeRule prop(CResizeRule::kProportional, CResizeRule::kProportional,
                           CResizeRule::kProportional, CResizeRule::kProportional);
    const CResizeRule shift(CResizeRule::kShift, CResizeRule::kShift, CResizeRule::kShift,
                            CResizeRule::kShift);
    const struct
    {
        const char* what;
        CResizeRule cellRule;
        CResizeRule subRule;
        CResizeRule fontRule;
        bool alt;
        CPoint designCenter;
        CSize size;
        CPoint center;
        CPosition textPos;
        double pointSize;
    } cases[] = {
        {"fixed",
         fixed,
         fixed,
         fixed,
         false,
         {20, 10},
         {100, 40},
         {20, 10},
         {10, 4, 30, 8, 0, 0},
         12.0},
        {"proportional",
         prop,
         prop,
         prop,
         false,
         {20, 10},
         {200, 120},
         {40, 30},
         {20, 12, 60, 24, 0, 0},
         36.0},
        {"shifted sub-cell",
         prop,
         shift,
         fixed,
         false,
         {20, 10},
         {200, 120},
         {40, 30},
         {110, 104, 130, 108, 0, 0},
         12.0},
        {"cell centre kept",
         prop,
         prop,
         prop,
         false,
         CListCellDesc::kCellCenter,
         {200, 120},
         CListCellDesc::kCellCenter,
         {20, 12, 60, 24, 0, 0},
         36.0},
        {"alternative layout",
         prop,
         prop,
         prop,
         true,
         {20, 10},
         {100, 40},
         {20, 10},
         {10, 4, 30, 8, 0, 0},
         12.0},
    };
    for (const auto& c : cases) {
        CListCellDesc desc = designedCell(c.cellRule, c.subRule, c.fontRule, c.designCenter);
        desc.subCellDesc("leftText")->altResizeRules = CResizeRule();
        CControlScaler scaler(CSize(100, 50), CSize(200, 150));
        // Twice: every scaling starts from the design values again.
        for (int pass = 0; pass < 2; ++pass) {
            desc.scale(scaler, c.alt);
            const CListSubCellDesc& text = *desc.subCellDesc("leftText");
            EXPECT_EQ(desc.size, c.size) << c.what << " pass " << pass;
            EXPECT_EQ(desc.controlCenter, c.center) << c.what << " pass " << pass;
            EXPECT_EQ(text.position, c.textPos) << c.what << " pass " << pass;
            EXPECT_DOUBLE_EQ(text.font.pointSize(), c.pointSize) << c.what << " pass " << pass;
            EXPECT_EQ(text.designPosition, CPosition(10, 4, 30, 8, 0, 0)) << c.what;
            EXPECT_EQ(desc.designSize, CSize(100, 40)) << c.what;
        }
    }
}

TEST(ListCellScaleTest, HeaderScalesSizeAndSubCellsFromDesign)
{
    CListHeaderCellDesc header("hdr");
    header.size = CSize(100, 20);
    header.resizeRules = CResizeRule(CResizeRule::kProportional, CResizeRule::kProportional,
                                     CResizeRule::kProportional, CResizeRule::kFixed);
    header.altResizeRules = CResizeRule(CResizeRule::kShift, CResizeRule::kShift,
                                        CResizeRule::kShift, CResizeRule::kShift);
    CListSubCellDesc* text = header.subCellDesc("text");
    text->position = CPosition(5, 5, 50, 10, 0, 0);
    text->resizeRules = header.resizeRules;
    text->altResizeRules = header.altResizeRules;
    header.saveDesignGeometry();

    CControlScaler scaler(CSize(100, 50), CSize(200, 150));
    header.scale(scaler, false);
    EXPECT_EQ(header.size, CSize(200, 20));
    EXPECT_EQ(header.subCellDesc("text")->position, CPosition(10, 15, 100, 10, 0, 0));
    header.scale(scaler, true);
    EXPECT_EQ(header.size, CSize(200, 120));
    EXPECT_EQ(header.subCellDesc("text")->position, CPosition(105, 105, 150, 110, 0, 0));
}

// A 1 x 2 sheet: row 0 red, row 1 blue.
CImageMatrix twoRowMatrix(int cols)
{
    QImage sheet(10 * cols, 20, QImage::Format_ARGB32);
    sheet.fill(Qt::red);
    QPainter painter(&sheet);
    painter.fillRect(0, 10, 10 * cols, 10, Qt::blue);
    painter.end();
    CImage image;
    image.setPixmap(QPixmap::fromImage(sheet));
    CImageMatrix matrix;
    EXPECT_TRUE(matrix.loadImage(image, static_cast<unsigned>(cols), 2));
    return matrix;
}

QColor colourOf(const CImage& image)
{
    return image.isNull() ? QColor() : image.pixmap().toImage().pixelColor(1, 1);
}

TEST(ListCellPresetTest, ItemsFollowTheSubCellsAndTheSelection)
{
    constexpr std::uint32_t kFontColour = 0xFF112233U;
    constexpr std::uint32_t kSelectedText = 0xFFFFFFFFU;
    const struct
    {
        const char* what;
        bool selected;
        std::uint32_t selectedTextColor;
        std::uint32_t textColor;
        QColor picture;
        std::uint32_t fill;
    } cases[] = {
        {"normal", false, kSelectedText, kFontColour, Qt::red, 0xFF0000AAU},
        {"selected", true, kSelectedText, kSelectedText, Qt::blue, 0xFF00AA00U},
        {"selected without colour", true, 0, kFontColour, Qt::blue, 0xFF00AA00U},
        {"selected, transparent colour", true, 0x00FFFFFFU, kFontColour, Qt::blue, 0xFF00AA00U},
    };
    CListCellDesc desc("row");
    desc.normalColor = 0xFF0000AAU;
    desc.selectedColor = 0xFF00AA00U;
    CListSubCellDesc icon("rightImage");
    icon.images = twoRowMatrix(1);
    icon.font.setColor(kFontColour);
    desc.setSubCellDesc(icon);
    CListSubCellDesc label("caption");
    label.text = "Lobby";
    label.font.setColor(kFontColour);
    desc.setSubCellDesc(label);
    CListSubCellDesc single("leftImage");
    CImageMatrix oneRow;
    ASSERT_TRUE(oneRow.loadImage(CImage(10, 10, 0xFF0000FFU), 1, 1)); // red
    single.images = oneRow;
    single.font.setColor(kFontColour);
    desc.setSubCellDesc(single);
    desc.subCells.list().erase(desc.subCells.list().begin() + 1, desc.subCells.list().begin() + 3);
    for (CListSubCellDesc& sub : desc.subCells.list()) {
        sub.font.setColor(kFontColour);
    }

    for (const auto& c : cases) {
        desc.selectedTextColor = c.selectedTextColor;
        CTouchedListViewCellData data;
        data.items.emplace_back("stale");
        presetCellData(desc, c.selected, data);
        EXPECT_EQ(namesOf(data.items),
                  (Ids{"leftImage", "rightImage", "rightText", "rightSubText", "caption"}))
            << c.what;
        EXPECT_EQ(data.backgroundColor, c.fill) << c.what;
        EXPECT_TRUE(data.background.isNull()) << c.what;
        for (const CTouchedListViewCellItem& item : data.items) {
            EXPECT_EQ(item.textColor, c.textColor) << c.what << " " << item.name.c_str();
        }
        EXPECT_EQ(colourOf(data.item("rightImage")->image), c.picture) << c.what;
        EXPECT_EQ(colourOf(data.item("leftImage")->image), QColor(Qt::red)) << c.what;
        EXPECT_TRUE(data.item("rightText")->image.isNull()) << c.what;
        EXPECT_EQ(data.item("caption")->text, "Lobby") << c.what;
        EXPECT_EQ(data.item("stale"), nullptr) << c.what;
    }
}

TEST(ListCellPresetTest, HeaderTakesItsColourAndFontColours)
{
    CListHeaderCellDesc header("hdr");
    header.color = 0xFF445566U;
    header.subCellDesc("text")->text = "Tables";
    header.subCellDesc("text")->font.setColor(0xFF010203U);
    CTouchedListViewHeaderCellData data;
    presetHeaderCellData(header, data);
    EXPECT_EQ(namesOf(data.items), (Ids{"text", "rightImage", "rightText", "rightSubText"}));
    EXPECT_EQ(data.backgroundColor, 0xFF445566U);
    EXPECT_EQ(data.item("text")->text, "Tables");
    EXPECT_EQ(data.item("text")->textColor, 0xFF010203U);
}

TEST(ListCellDataTest, ItemLookupFindsTheFirstWithThatExactName)
{
    CTouchedListViewCellData data;
    data.items.emplace_back("leftText").text = "second";
    data.item("leftText")->text = "first";
    EXPECT_EQ(data.item("leftText")->text, "first");
    EXPECT_EQ(data.item("lefttext"), nullptr);
    EXPECT_EQ(data.item("missing"), nullptr);
    const CTouchedListViewHeaderCellData header;
    EXPECT_NE(header.item("text"), nullptr);
    EXPECT_EQ(header.item("leftText"), nullptr);
}

TEST(ListCellBackgroundTest, PicksTheDataPictureOrTheRowsColumn)
{
    const struct
    {
        const char* what;
        int cols;
        int row;
        bool selected;
        bool ownPicture;
        int col;
        bool overlay;
    } cases[] = {
        {"even row", 2, 0, false, false, 0, false},
        {"odd row, two columns", 2, 1, false, false, 1, false},
        {"odd row, one column", 1, 3, false, false, 0, false},
        {"selected odd row", 2, 1, true, false, 1, true},
        {"data picture wins", 2, 1, true, true, -1, false},
    };
    for (const auto& c : cases) {
        CListCellDesc desc("row");
        desc.background = twoRowMatrix(c.cols);
        CTouchedListViewCellData data;
        if (c.ownPicture) {
            data.background = CImage(4, 4, 0xFF00FF00U);
        }
        const CListCellBackground bg = listCellBackground(desc, data, c.row, c.selected);
        if (c.col < 0) {
            EXPECT_EQ(bg.picture, &data.background) << c.what;
        } else {
            EXPECT_EQ(bg.picture, &desc.background.imageAt(c.col, 0)) << c.what;
        }
        EXPECT_EQ(bg.selectedOverlay, c.overlay ? &desc.background.imageAt(c.col, 1) : nullptr)
            << c.what;
    }
    const CListCellBackground none = listCellBackground(CListCellDesc("row"), {}, 1, true);
    EXPECT_EQ(none.picture, nullptr);
    EXPECT_EQ(none.selectedOverlay, nullptr);
}

} // namespace
} // namespace Poker::scl
