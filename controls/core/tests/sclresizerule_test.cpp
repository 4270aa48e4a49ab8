#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "controls/core/sclresizerule.h"

#include <gtest/gtest.h>

#include <limits>

namespace Poker::scl {
namespace {

using Rule = CResizeRule;

CResizeRule roundingRule(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    CResizeRule rule(x, y, w, h);
    rule.setRounds(true);
    return rule;
}

enum class Op
{
    PosX,
    PosY,
    Width,
    Height
};

struct ScaleCase
{
    const char* what;
    CSize design;
    CSize current;
    CResizeRule rule;
    Op op;
    std::int32_t value;
    std::int32_t expected;
};

std::int32_t run(const CControlScaler& scaler, Op op, std::int32_t value)
{
    switch (op) {
    case Op::PosX:
        return scaler.scalePosX(value);
    case Op::PosY:
        return scaler.scalePosY(value);
    case Op::Width:
        return scaler.scaleX(value);
    case Op::Height:
        return scaler.scaleY(value);
    }
    return 0;
}

CResizeRule keepAspect(CResizeRule rule, bool positionsToo)
{
    rule.setSaveProportions(true);
    rule.setScalePosOnProportionalResizing(positionsToo);
    return rule;
}

CResizeRule withTable(CResizeRule rule, std::initializer_list<std::pair<float, float>> pairs)
{
    for (const auto& pair : pairs) {
        rule.addScaling(pair.first, pair.second);
    }
    return rule;
}

const CResizeRule kGrow = withTable(Rule(2, 2, 2, 2), {{1.5F, 1.1F}, {2.0F, 1.2F}});
const CResizeRule kShrink = withTable(Rule(2, 2, 2, 2), {{0.5F, 0.9F}, {0.8F, 0.95F}});

const ScaleCase kScaleCases[] = {
    {"K width grows by the ratio", {800, 600}, {1000, 600}, Rule(0, 0, 2, 0), Op::Width, 100, 125},
    {"K full width is the full width",
     {800, 600},
     {1000, 600},
     Rule(0, 0, 2, 0),
     Op::Width,
     800,
     1000},
    // 999 / 1001 by the ratio alone: the full design extent snaps onto the current one.
    {"truncation missing the full width by one",
     {999, 600},
     {1000, 600},
     withTable(Rule(0, 0, 2, 0), {{1.0F, 0.999F}}),
     Op::Width,
     999,
     1000},
    {"rounding missing the full height by one",
     {600, 600},
     {600, 601},
     withTable(roundingRule(0, 0, 0, 2), {{1.0F, 1.002F}}),
     Op::Height,
     600,
     601},
    {"a width off by two is not snapped",
     {800, 600},
     {1000, 600},
     withTable(Rule(0, 0, 2, 0), {{1.0F, 0.998F}}),
     Op::Width,
     800,
     998},
    {"fixed keeps the value", {800, 600}, {1000, 900}, Rule(0, 0, 0, 0), Op::Width, 100, 100},
    {"save-proportions widths take the smaller factor",
     {800, 600},
     {1000, 500},
     keepAspect(roundingRule(2, 2, 2, 2), false),
     Op::Width,
     120,
     100},
    {"save-proportions heights too",
     {800, 600},
     {1000, 500},
     keepAspect(roundingRule(2, 2, 2, 2), false),
     Op::Height,
     600,
     500},
    {"save-proportions alone leaves positions by their axis",
     {800, 600},
     {1000, 500},
     keepAspect(roundingRule(2, 2, 2, 2), false),
     Op::PosX,
     80,
     100},
    {"scale-pos-on-proportional-resizing makes positions keep the aspect",
     {800, 600},
     {1000, 500},
     keepAspect(roundingRule(2, 2, 2, 2), true),
     Op::PosX,
     120,
     100},
    {"proportional result truncated to 0 becomes 1",
     {800, 600},
     {100, 600},
     Rule(0, 0, 2, 0),
     Op::Width,
     5,
     1},
    {"a width of 0 stays 0", {800, 600}, {100, 600}, Rule(0, 0, 2, 0), Op::Width, 0, 0},
    {"a negative current size gives 1 for a positive width",
     {800, 600},
     {-800, 600},
     Rule(0, 0, 2, 0),
     Op::Width,
     100,
     1},
    {"positions may become 0", {800, 600}, {100, 600}, Rule(2, 0, 0, 0), Op::PosX, 5, 0},
    {"D shifts x by the width change",
     {800, 600},
     {1000, 600},
     Rule(1, 0, 0, 0),
     Op::PosX,
     10,
     210},
    {"D shifts y by the height change",
     {800, 600},
     {800, 500},
     Rule(0, 1, 0, 0),
     Op::PosY,
     550,
     450},
    {"D at 0 is moved only",
     {800, 600},
     {1000, 600},
     withTable(Rule(1, 0, 0, 0), {{1.5F, 2.0F}}),
     Op::PosX,
     0,
     200},
    {"D uses the table by the moved ratio",
     {800, 600},
     {1000, 600},
     withTable(Rule(1, 0, 0, 0), {{1.5F, 1.1F}}),
     Op::PosX,
     200,
     440},
    {"growth 1.6 takes the pair from 1.5", {1000, 600}, {1600, 600}, kGrow, Op::PosX, 100, 176},
    {"growth 2.5 takes the pair from 2.0", {1000, 600}, {2500, 600}, kGrow, Op::PosX, 100, 300},
    {"growth 1.2 takes no pair", {1000, 600}, {1200, 600}, kGrow, Op::PosX, 100, 120},
    {"shrink 0.6 takes the pair from 0.8", {1000, 600}, {600, 600}, kShrink, Op::PosX, 1000, 570},
    {"shrink 0.875 takes no pair", {1000, 600}, {875, 600}, kShrink, Op::PosX, 1000, 875},
    {"factor 1 takes no pair",
     {1000, 600},
     {1000, 600},
     withTable(Rule(2, 0, 0, 0), {{1.0F, 3.F}}),
     Op::PosX,
     100,
     100},
    {"rounded half away from zero",
     {800, 600},
     {1000, 600},
     roundingRule(2, 0, 0, 0),
     Op::PosX,
     2,
     3},
    {"truncated toward zero", {800, 600}, {1000, 600}, Rule(2, 0, 0, 0), Op::PosX, 2, 2},
    {"negative values truncate toward zero",
     {800, 600},
     {1000, 600},
     Rule(2, 0, 0, 0),
     Op::PosX,
     -3,
     -3},
    {"a design extent of 0 scales by nothing",
     {0, 0},
     {1000, 600},
     Rule(2, 2, 2, 2),
     Op::Width,
     100,
     100},
    {"a huge factor saturates",
     {1, 600},
     {std::numeric_limits<std::int32_t>::max(), 600},
     Rule(2, 0, 0, 0),
     Op::PosX,
     1000,
     std::numeric_limits<std::int32_t>::max()},
};

TEST(ResizeRuleTest, ScalerMapsDesignValuesByTheRuleOfTheirAxis)
{
    for (const ScaleCase& c : kScaleCases) {
        SCOPED_TRACE(c.what);
        const CControlScaler scaler(c.design, c.current, c.rule);
        EXPECT_EQ(run(scaler, c.op, c.value), c.expected);
    }
}

TEST(ResizeRuleTest, PositionsPointsAndSizesUseTheMatchingAxes)
{
    const CControlScaler scaler({800, 600}, {1600, 1200}, roundingRule(2, 0, 2, 0));
    CPosition position(10, 20, 100, 20, 1, 2);
    position.hasWidth = true;
    scaler.scalePosition(position);
    EXPECT_EQ(position, CPosition(20, 20, 200, 20, 1, 2));
    EXPECT_TRUE(position.hasWidth);
    EXPECT_FALSE(position.hasHeight);

    CPoint point(7, 9);
    scaler.scalePoint(point);
    EXPECT_EQ(point, CPoint(14, 9));
    CSize size(7, 9);
    scaler.scaleSize(size);
    EXPECT_EQ(size, CSize(14, 9));
}

TEST(ResizeRuleTest, FontSizesFollowOnlyAProportionalHeightRule)
{
    struct FontCase
    {
        const char* what;
        CResizeRule rule;
        CSize current;
        double size;
        double expected;
    };
    const FontCase cases[] = {
        {"K height", Rule(0, 0, 0, 2), {800, 900}, 10.0, 15.0},
        {"K height keeping the aspect", keepAspect(Rule(0, 0, 0, 2), false), {400, 900}, 10.0, 5.0},
        {"K width only", Rule(0, 0, 2, 0), {1600, 1200}, 10.0, 10.0},
        {"D height", Rule(0, 0, 0, 1), {800, 1200}, 10.0, 10.0},
        {"shrunk to nothing", Rule(0, 0, 0, 2), {800, 0}, 10.0, 1.0},
        {"no table, no rounding",
         withTable(Rule(0, 0, 0, 2), {{1.1F, 2.0F}}),
         {800, 900},
         9.0,
         13.5},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CControlScaler scaler({800, 600}, c.current, c.rule);
        EXPECT_DOUBLE_EQ(scaler.scaleFontSize(c.size), c.expected);
    }
}

TEST(ResizeRuleTest, ScalingTableStaysSortedAndReplacesAnEqualFrom)
{
    CResizeRule rule;
    rule.addScaling(2.0F, 1.2F);
    rule.addScaling(0.5F, 0.9F);
    rule.addScaling(1.5F, 1.1F);
    rule.addScaling(2.0F, 1.3F);
    const CResizeRule::ScalingTable expected = {{0.5F, 0.9F}, {1.5F, 1.1F}, {2.0F, 1.3F}};
    EXPECT_EQ(rule.scaling(), expected);
    EXPECT_FLOAT_EQ(rule.scalingFactorFor(2.0F), 1.3F);
    rule.clearScaling();
    EXPECT_TRUE(rule.scaling().empty());
}

TEST(ResizeRuleTest, ConstructorsAndCopiesKeepTheWholeRecord)
{
    const CControlScaler plain({800, 600}, {1000, 700});
    EXPECT_EQ(plain.rule(), CResizeRule(0, 0, 0, 0));
    const CControlScaler ruleOnly(Rule(2, 2, 2, 2));
    EXPECT_EQ(ruleOnly.designSize(), CSize());
    EXPECT_EQ(ruleOnly.currentSize(), CSize());

    CResizeRule rule = withTable(roundingRule(2, 1, 2, 1), {{1.5F, 1.1F}});
    rule.setScalingTemplate("tpl.png");
    rule.setApplyToScaled(true);
    const CResizeRule copy = rule;
    EXPECT_EQ(copy, rule);
    CResizeRule assigned;
    assigned = rule;
    EXPECT_EQ(assigned, rule);
    EXPECT_FALSE(CResizeRule(2, 1, 2, 1).rounds());
}

struct LetterCase
{
    const char* text;
    std::int32_t code;
};

TEST(ResizeRuleTest, LettersMapToRuleCodes)
{
    const LetterCase cases[] = {{"K", 2}, {"D", 1}, {"k", 0}, {"d", 0}, {"", 0}, {"KD", 0}};
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CResizeRule::ruleFromLetter(c.text), c.code);
    }
}

orv::base::xml::CXmlElem parseNode(orv::base::xml::CXmlDocument& document, const char* text)
{
    return document.parse(text);
}

TEST(ResizeRuleTest, ReadsARuleFromItsSkinNode)
{
    orv::base::xml::CXmlDocument document;
    const CResizeRule rule = CResizeRule::fromSkinNode(parseNode(
        document, "<resize x=\"K\" y=\"D\" w=\"K\" h=\"x\" apply-to-scaled=\"true\""
                  " save-proportions=\"true\" scale-pos-on-proportional-resizing=\"TRUE\""
                  " scaling-template=\"buttons.png\">"
                  "<scaling from=\"2.0\" factor=\"1.2\"/><scaling from=\"1.5\" factor=\"1.1\"/>"
                  "<scaling from=\"2\" factor=\"1.25\"/></resize>"));
    EXPECT_EQ(rule.xRule(), 2);
    EXPECT_EQ(rule.yRule(), 1);
    EXPECT_EQ(rule.wRule(), 2);
    EXPECT_EQ(rule.hRule(), 0);
    EXPECT_TRUE(rule.applyToScaled());
    EXPECT_TRUE(rule.saveProportions());
    EXPECT_FALSE(rule.scalePosOnProportionalResizing());
    EXPECT_EQ(rule.scalingTemplate(), "buttons.png");
    EXPECT_TRUE(rule.rounds());
    const CResizeRule::ScalingTable expected = {{1.5F, 1.1F}, {2.0F, 1.25F}};
    EXPECT_EQ(rule.scaling(), expected);

    orv::base::xml::CXmlDocument empty;
    const CResizeRule bare = CResizeRule::fromSkinNode(parseNode(empty, "<resize/>"));
    CResizeRule expectedBare;
    expectedBare.setRounds(true);
    EXPECT_EQ(bare, expectedBare);
}

TEST(ResizeRuleTest, BadScalingStepsInTheSkinAreErrors)
{
    orv::base::xml::CXmlDocument missing;
    EXPECT_THROW(CResizeRule::fromSkinNode(
                     parseNode(missing, "<resize x=\"K\"><scaling from=\"1.5\"/></resize>")),
                 orv::base::xml::EAttributeNotFound);
    orv::base::xml::CXmlDocument garbled;
    EXPECT_THROW(CResizeRule::fromSkinNode(parseNode(
                     garbled, "<resize><scaling from=\"1.5x\" factor=\"1.1\"/></resize>")),
                 orv::base::EConversionException);
    EXPECT_THROW(CResizeRule::fromSkinNode(orv::base::xml::CXmlElem()),
                 orv::base::xml::EXmlNullNode);
}

} // namespace
} // namespace Poker::scl
