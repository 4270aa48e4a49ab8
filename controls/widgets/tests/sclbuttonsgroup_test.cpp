#include "controls/core/sclbuttonsgroup.h"
#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetbutton.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CClickRecorder;
using testctl::colourStrip;
using testctl::CTestTopLevel;

// A tab button that counts its pushes.
class CCountingButton : public CWidgetButton
{
public:
    using CWidgetButton::CWidgetButton;
    void applyTextColor() override
    {
        ++looks;
        CWidgetButton::applyTextColor();
    }
    int looks = 0;
};

class ButtonsGroupFixture : public ::testing::Test
{
protected:
    static constexpr unsigned kTabFlags = 0x2 | 0x4 | 0x8;

    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            tabs[i] = std::make_unique<CCountingButton>(&clicks, false, false);
            CPosition position(100 - i * 30, 0, 30, 20);
            position.hasWidth = true;
            position.hasHeight = true;
            tabs[i]->createWithImage(&top, position, CStringUtf8(), CFontDesc(),
                                     colourStrip(30, 20, {Qt::red, Qt::green, Qt::blue}), kTabFlags,
                                     10001 + i);
        }
        unborn = std::make_unique<CCountingButton>(&clicks, false, false);
        group.add(tabs[0].get(), tabs[1].get(), unborn.get(), tabs[2].get(), nullptr);
    }

    std::vector<bool> pushed() const
    {
        std::vector<bool> states;
        for (const auto& tab : tabs) {
            states.push_back(tab->isPushed());
        }
        return states;
    }

    CTestTopLevel top{400, 300};
    CClickRecorder clicks;
    std::unique_ptr<CCountingButton> tabs[3];
    std::unique_ptr<CCountingButton> unborn; // never created: no window
    CButtonsGroup group;
};

TEST_F(ButtonsGroupFixture, PushingOneTabReleasesTheOneBefore)
{
    EXPECT_EQ(group.count(), 4u);
    EXPECT_EQ(group.pushedDlgCtrlID(), -1);
    EXPECT_EQ(group.pushedIndex(), -1);
    EXPECT_EQ(group.pushedButton(), nullptr);

    group.pushById(10002);
    EXPECT_EQ(pushed(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group.pushedIndex(), 1);
    EXPECT_EQ(group.pushedDlgCtrlID(), 10002);
    EXPECT_EQ(group.pushedButton(), tabs[1].get());
    // The pushed look drops the hover bits; the flags come back on release.
    EXPECT_EQ(tabs[1]->styleFlags(), 0x8u);

    const int looks = tabs[1]->looks;
    group.push(tabs[1].get()); // already pushed: nothing, not even a repaint
    EXPECT_EQ(tabs[1]->looks, looks);

    group.pushByIdx(3);
    EXPECT_EQ(pushed(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tabs[1]->styleFlags(), kTabFlags);
    EXPECT_EQ(group.pushedIndex(), 3);

    group.pushById(777); // no such button: nothing changes
    EXPECT_EQ(pushed(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(group.isPushedById(10003));
    EXPECT_FALSE(group.isPushedById(10001));
}

TEST_F(ButtonsGroupFixture, CheckedButtonsStayOutsideTheSelection)
{
    group.pushById(10001);
    group.check(tabs[0].get(), true); // the pushed one: checking it does nothing
    EXPECT_TRUE(group.checkedIndexes().empty());

    group.checkById(10002, true);
    group.checkByIdx(3, true);
    EXPECT_EQ(pushed(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(group.checkedIndexes(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(group.checkedDlgCtrlIDs(), (std::vector<std::int32_t>{10002, 10003}));
    EXPECT_EQ(group.pushedIndex(), 0); // checked buttons are not the pushed one
    EXPECT_TRUE(group.isPushedById(10002));

    // Pushing a checked button unchecks it; the other checked one stays.
    group.push(tabs[1].get());
    EXPECT_EQ(pushed(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(group.pushedIndex(), 1);
    EXPECT_EQ(group.checkedIndexes(), (std::vector<std::int32_t>{3}));

    // Unchecking releases with the flags it had when added.
    group.check(tabs[2].get(), false);
    EXPECT_FALSE(tabs[2]->isPushed());
    EXPECT_EQ(tabs[2]->styleFlags(), kTabFlags);

    group.checkByIdx(0, true);
    group.reset();
    EXPECT_EQ(pushed(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(group.checkedIndexes().empty());
}

TEST_F(ButtonsGroupFixture, LookupsSkipButtonsWithoutAWindow)
{
    EXPECT_EQ(group.buttonIndex(unborn.get()), 2);
    EXPECT_EQ(group.buttonAt(2), unborn.get());
    EXPECT_THROW(group.buttonAt(4), std::out_of_range);
    EXPECT_EQ(group.buttonById(10003), tabs[2].get());
    EXPECT_EQ(group.buttonById(-1), nullptr); // the unborn button's id reads -1
    EXPECT_EQ(group.buttonWithDlgCtlIdIndex(10003), 3);
    EXPECT_EQ(group.buttonWithDlgCtlIdIndex(-1), -1);
    group.pushByIdx(2);
    EXPECT_FALSE(unborn->isPushed());
    EXPECT_EQ(group.pushedIndex(), -1);
    EXPECT_TRUE(group.isWindow());

    group.enableWindow(false);
    for (const auto& tab : tabs) {
        EXPECT_FALSE(tab->isEnabled());
    }
    group.enableWindow(true);
    group.showWindow(false);
    EXPECT_TRUE(tabs[0]->isHidden());
}

TEST_F(ButtonsGroupFixture, TheLeftmostEnabledTabWinsTheFirstAddedOnATie)
{
    // Lefts: tab 0 at 100, tab 1 at 70, tab 2 at 40.
    EXPECT_EQ(group.mostLeftTabButton(), tabs[2].get());
    tabs[2]->setEnabled(false);
    EXPECT_EQ(group.mostLeftTabButton(), tabs[1].get());
    CPosition sameLeft(70, 30, 30, 20);
    sameLeft.hasWidth = true;
    sameLeft.hasHeight = true;
    tabs[0]->setPosition(sameLeft);
    EXPECT_EQ(group.mostLeftTabButton(), tabs[0].get());
}

TEST(ButtonsGroupTest, AGroupWithoutWindowsHasNothing)
{
    CButtonsGroup empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isWindow());
    EXPECT_EQ(empty.mostLeftTabButton(), nullptr);
    EXPECT_EQ(empty.pushedDlgCtrlID(), -1);

    CClickRecorder clicks;
    CWidgetButton unborn(&clicks, false, false);
    CButtonsGroup group;
    group.add(&unborn, nullptr);
    EXPECT_FALSE(group.isWindow());
    EXPECT_EQ(group.mostLeftTabButton(), nullptr);
    group.clear();
    EXPECT_TRUE(group.isEmpty());
    EXPECT_DEATH(group.pushByIdx(0), "ctlIdx < m_btns.size\\(\\).*sclbuttonsgroup.*pushByIdx");
    EXPECT_DEATH(group.add(nullptr, nullptr), "btn != 0.*sclbuttonsgroup.*add");
}

} // namespace
} // namespace Poker::scl
