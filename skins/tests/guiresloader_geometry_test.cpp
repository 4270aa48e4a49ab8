#include "base/exceptions.h"
#include "controls/core/iform.h"
#include "controls/core/istatic.h"
#include "controls/core/iwindow.h"
#include "controls/core/sclcontroltext.h"
#include "skins/guiresloader.h"
#include "skins/tests/guiresloader_testskin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;
using testskin::CTestSkinFolder;

const char* const kNestingSkin = R"(<skin>
  <group><pos x="100" y="50"/>
    <ctl><pos x="10" y="5" w="30" h="8"/></ctl>
    <absctl><pos x="10" y="5" abs="true"/></absctl>
  </group>
  <centred><pos x="100" y="0" w="40" align="center"/>
    <ctl><pos x="10" y="5"/></ctl>
  </centred>
  <outer><pos x="1000" y="1000"/>
    <stop><pos x="100" y="50" abs="true"/>
      <ctl><pos x="10" y="5"/></ctl>
    </stop>
  </outer>
  <anchors><pos x="5" y="6" w="10" h="20" align="right" valign="middle"/></anchors>
  <words><pos align="Right" valign="bottom"/></words>
  <nopos/>
  <badnumber><pos x="ten"/></badnumber>
</skin>)";

// Positions nest: enclosing "pos" elements add their top-left corner unless "abs" stops it.
TEST(ResLoaderGeometry, NestedPositions)
{
    struct Case
    {
        const char* path;
        bool found;
        scl::CPosition expected;
    };
    scl::CPosition sized(110, 55, 30, 8);
    sized.hasWidth = sized.hasHeight = true;
    scl::CPosition anchored(5, 6, 10, 20, 2, 1);
    anchored.hasWidth = anchored.hasHeight = true;
    const Case cases[] = {
        {"/group/ctl", true, sized},
        {"/group/absctl", true, scl::CPosition(10, 5, 100, 20)},
        {"/centred/ctl", true, scl::CPosition(90, 5, 100, 20)},
        {"/outer/stop/ctl", true, scl::CPosition(110, 55, 100, 20)},
        {"/anchors", true, anchored},
        {"/words", true, scl::CPosition(0, 0, 100, 20, 0, 2)},
        {"/nopos", false, scl::CPosition(0, 0, 100, 20)},
    };
    CTestSkinFolder skin;
    skin.loadXml(kNestingSkin);
    for (const Case& c : cases) {
        scl::CPosition position(1, 2, 3, 4);
        EXPECT_EQ(skin.loader().readPosition(c.path, position), c.found) << c.path;
        EXPECT_EQ(position, c.expected) << c.path;
        EXPECT_EQ(position.hasWidth, c.expected.hasWidth) << c.path;
    }
    scl::CPosition position;
    EXPECT_THROW(skin.loader().readPosition("/badnumber", position),
                 orv::base::EConversionException);
    EXPECT_THROW(skin.loader().readPosition("/missing", position),
                 orv::base::xml::EElementNotFound);
}

// The rules scale a position from the design size to the target size.
TEST(ResLoaderGeometry, ResizeRulesScalePositions)
{
    struct Case
    {
        const char* rule;
        scl::CSize target;
        scl::CPosition design;
        scl::CPosition expected;
    };
    const Case cases[] = {
        {R"(<resize x="K" w="K"/>)", {1600, 1200}, {10, 20, 100, 20}, {20, 20, 200, 20}},
        {R"(<resize x="K" y="K" w="K" h="K"/>)",
         {1600, 1200},
         {10, 20, 100, 20},
         {20, 40, 200, 40}},
        {R"(<resize x="K" w="K" h="K" save-proportions="true"/>)",
         {1600, 900},
         {10, 20, 100, 20},
         {20, 20, 150, 30}},
        {R"(<resize x="K" w="K" save-proportions="true"
                     scale-pos-on-proportional-resizing="true"/>)",
         {1600, 900},
         {10, 20, 100, 20},
         {15, 20, 150, 20}},
        {R"(<resize x="D"/>)", {1000, 600}, {700, 20, 100, 20}, {900, 20, 100, 20}},
        {R"(<resize y="D" h="D"/>)", {800, 700}, {0, 500, 100, 20}, {0, 600, 100, 120}},
        {R"(<resize x="k" w="fixed"/>)", {1600, 1200}, {10, 20, 100, 20}, {10, 20, 100, 20}},
        // The factor table corrects a proportional factor of 2 by the entry from 1.5.
        {R"(<resize x="K" w="K"><scaling from="1.5" factor="0.75"/><scaling from="3" factor="9"/>
            </resize>)",
         {1600, 1200},
         {10, 20, 100, 20},
         {15, 20, 150, 20}},
        // Below 1 the entry with the smallest "from" not below the factor applies.
        {R"(<resize w="K"><scaling from="0.25" factor="4"/><scaling from="0.6" factor="2"/>
            </resize>)",
         {400, 300},
         {10, 20, 100, 20},
         {10, 20, 100, 20}},
    };
    for (const Case& c : cases) {
        CTestSkinFolder skin;
        skin.loadXml(std::string("<skin><ctl><pos x=\"") + std::to_string(c.design.x) + "\" y=\"" +
                     std::to_string(c.design.y) + "\" w=\"" + std::to_string(c.design.width) +
                     "\" h=\"" + std::to_string(c.design.height) + "\"/>" + c.rule +
                     "</ctl></skin>");
        skin.loader().setScaling({800, 600}, c.target);
        scl::CPosition position;
        ASSERT_TRUE(skin.loader().readPosition("/ctl", position)) << c.rule;
        EXPECT_EQ(position, c.expected) << c.rule;
    }
}

TEST(ResLoaderGeometry, RulesComeFromTheNearestEnclosingElement)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<skin><resize x="K" w="K"/>
      <dlg><ctl><pos x="10" y="10" w="100" h="10"/></ctl>
        <own><pos x="10" y="10" w="100" h="10"/><resize y="K"/></own></dlg>
      <scaled><resize w="K"><scaling from="1"/></resize></scaled></skin>)");
    skin.loader().setScaling({800, 600}, {1600, 1200});
    scl::CPosition position;
    skin.loader().readPosition("/dlg/ctl", position);
    EXPECT_EQ(position, scl::CPosition(20, 10, 200, 10));
    skin.loader().readPosition("/dlg/own", position);
    EXPECT_EQ(position, scl::CPosition(10, 20, 100, 10));

    scl::CResizeRule rule;
    EXPECT_TRUE(skin.loader().readResize("/dlg/ctl", rule));
    EXPECT_EQ(rule.xRule(), scl::CResizeRule::kProportional);
    EXPECT_TRUE(rule.rounds());
    rule = scl::CResizeRule(1, 1, 1, 1);
    EXPECT_FALSE(skin.loader().readResize("/dlg/ctl", rule, "resize-alt"));
    EXPECT_EQ(rule, scl::CResizeRule(1, 1, 1, 1));
    EXPECT_THROW(skin.loader().readResize("/scaled", rule), orv::base::xml::EAttributeNotFound);

    // Equal sizes: nothing is scaled.
    skin.loader().setScaling({800, 600}, {800, 600});
    EXPECT_FALSE(skin.loader().needsScaling());
    skin.loader().readPosition("/dlg/ctl", position);
    EXPECT_EQ(position, scl::CPosition(10, 10, 100, 10));
}

TEST(ResLoaderGeometry, ScalingStateDecidesWhenToScale)
{
    struct Case
    {
        scl::CSize design;
        scl::CSize target;
        CResLoader::SafeAreaOffsets offsets;
        bool scaling;
    };
    const Case cases[] = {
        {{800, 600}, {1600, 1200}, {}, true},  {{800, 600}, {800, 600}, {}, false},
        {{0, 600}, {1600, 1200}, {}, false},   {{800, 600}, {1600, 0}, {}, false},
        {{0, 0}, {0, 0}, {0, 0, 0, 21}, true},
    };
    CTestSkinFolder skin;
    skin.loadXml("<skin/>");
    for (const Case& c : cases) {
        skin.loader().setScaling(c.design, c.target);
        skin.loader().setOffsets(c.offsets.left, c.offsets.top, c.offsets.right, c.offsets.bottom);
        EXPECT_EQ(skin.loader().needsScaling(), c.scaling)
            << c.design.width << "x" << c.design.height;
    }
    skin.loader().resetOffsets();
    skin.loader().resetDesignSize();
    EXPECT_FALSE(skin.loader().needsScaling());
}

class ResLoaderSafeArea : public ::testing::Test
{
protected:
    void SetUp() override { scl::IForm::setScreenSizeOverride({1920, 1080}); }
    void TearDown() override
    {
        scl::IForm::setScreenSizeOverride({});
        CResLoader::setSafeAreaPanelTest(nullptr);
    }
};

bool resLoaderTestPanelWantsShift(scl::IWindow* parent)
{
    return parent == reinterpret_cast<scl::IWindow*>(0x10);
}

TEST_F(ResLoaderSafeArea, OffsetsReduceTheTargetAndShiftTopLevelControls)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<skin><ctl><pos x="10" y="10" w="100" h="10"/><resize w="K"/></ctl></skin>)");
    CResLoader& loader = skin.loader();
    loader.setOffsets(44, 0, 44, 21);
    const scl::CControlScaler scaler = loader.getScale();
    EXPECT_EQ(scaler.designSize(), scl::CSize(1920, 1080));
    EXPECT_EQ(scaler.currentSize(), scl::CSize(1832, 1059));

    scl::CPosition position(10, 10, 100, 10);
    EXPECT_TRUE(loader.applySafeAreaOffset(nullptr, position));
    EXPECT_EQ(position.x, 54);
    EXPECT_EQ(position.y, 10);

    // A child-form panel gets the shift when its skin asks for it (the dialog layer answers).
    position = scl::CPosition(10, 10, 100, 10);
    auto* panel = reinterpret_cast<scl::IWindow*>(0x10);
    CResLoader::setSafeAreaPanelTest(&resLoaderTestPanelWantsShift);
    EXPECT_TRUE(loader.applySafeAreaOffset(panel, position));
    EXPECT_EQ(position.x, 54);
    // Any other parent: a control that has no Qt object is neither top-level nor a panel.
    std::unique_ptr<scl::IStatic> plain(scl::IStatic::createInstance(0, nullptr));
    position = scl::CPosition(10, 10, 100, 10);
    auto* plainWindow = dynamic_cast<scl::IWindow*>(plain.get());
    ASSERT_NE(plainWindow, nullptr);
    EXPECT_FALSE(loader.applySafeAreaOffset(plainWindow, position));
    EXPECT_EQ(position.x, 10);

    loader.resetOffsets();
    position = scl::CPosition(10, 10, 100, 10);
    EXPECT_FALSE(loader.applySafeAreaOffset(nullptr, position));
    EXPECT_EQ(position.x, 10);
}

TEST(ResLoaderGeometry, OffsetsAlignmentsAndSwitches)
{
    CTestSkinFolder skin;
    skin.loadXml(R"(<skin>
      <a visible="FALSE" tabStop="false"><offset l="4" t="2" r="6"/></a>
      <b visible="false" tabStop="no"><offset l="4" t="2" r="6" b="8"><resize w="K" h="K"/>
        </offset></b>
      <c><pos align="middle" valign="center"/></c>
      <d><offset l="x"/></d>
    </skin>)");
    CResLoader& loader = skin.loader();
    struct Case
    {
        const char* path;
        bool visible;
        bool tabStop;
    };
    const Case switches[] = {{"/a", true, false}, {"/b", false, true}, {"/c", true, true}};
    for (const Case& c : switches) {
        EXPECT_EQ(loader.isVisible(c.path), c.visible) << c.path;
        EXPECT_EQ(loader.isTabStop(c.path), c.tabStop) << c.path;
    }

    scl::CTextOffset margins;
    loader.readOffset(loader.getNode("/a"), margins);
    EXPECT_EQ(margins, (scl::CTextOffset{4, 2, 6, 0}));
    loader.setScaling({800, 600}, {1600, 1200});
    loader.readOffset(loader.getNode("/b"), margins);
    EXPECT_EQ(margins, (scl::CTextOffset{8, 4, 12, 16}));
    loader.readOffset(loader.getNode("/a"), margins);
    EXPECT_EQ(margins, (scl::CTextOffset{4, 2, 6, 0}));
    EXPECT_THROW(loader.readOffset(loader.getNode("/d"), margins), orv::base::EConversionException);
    loader.loadOffsets("/missing", margins);
    EXPECT_EQ(margins, scl::CTextOffset());

    // Words outside their lists leave the anchor as it was.
    const orv::base::xml::CXmlElem pos = loader.getNode("/c/pos");
    std::int32_t anchor = 7;
    EXPECT_FALSE(CResLoader::readAlign(anchor, pos));
    EXPECT_FALSE(CResLoader::readVAlign(anchor, pos));
    EXPECT_EQ(anchor, 7);
    EXPECT_THROW(CResLoader::readAlign(anchor, orv::base::xml::CXmlElem()),
                 orv::base::xml::EXmlNullNode);
}

TEST(ResLoaderGeometry, ShiftByAnchors)
{
    struct Case
    {
        scl::CPosition position;
        bool given;
        scl::CPoint expected;
    };
    const Case cases[] = {
        {{10, 10, 40, 20, 2, 2}, true, {50, 30}},
        {{10, 10, 41, 21, 1, 1}, true, {30, 20}},
        {{10, 10, 40, 20, 0, 0}, true, {10, 10}},
        {{10, 10, 40, 20, 2, 1}, false, {10, 10}},
    };
    for (const Case& c : cases) {
        scl::CPosition position = c.position;
        position.hasWidth = position.hasHeight = c.given;
        shiftByAnchors(position);
        EXPECT_EQ(position.point(), c.expected);
        EXPECT_EQ(position.hAnchor, c.position.hAnchor);
    }
}

} // namespace
} // namespace Poker::gui
