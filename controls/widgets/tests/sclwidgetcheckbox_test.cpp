#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetcheckbox.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QButtonGroup>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CCheckRecorder;
using testctl::colourStrip;
using testctl::CTestTopLevel;
using testctl::grabbedColour;

const QColor kUnchecked(200, 40, 40);
const QColor kChecked(40, 200, 40);

// A check box whose text measures a set size.
class CMeasuredCheckBox : public CWidgetCheckBox
{
public:
    using CWidgetCheckBox::CWidgetCheckBox;
    using CWidgetCheckBox::textSize;

    CSize textSize(const CStringUtf8& /*text*/, std::int32_t /*maxWidth*/,
                   const CFontDesc* /*font*/) const override
    {
        return measured;
    }
    CSize measured{50, 14};
};

class CheckBoxFixture : public ::testing::Test
{
protected:
    std::unique_ptr<CMeasuredCheckBox> makeBox(unsigned flags, bool pictures = false,
                                               IWindow* parent = nullptr, int id = 4)
    {
        auto box = std::make_unique<CMeasuredCheckBox>(&changes);
        if (pictures) {
            box->images().loadImage(colourStrip(16, 16, {kUnchecked, kChecked}), 1, 2);
        }
        box->create(parent != nullptr ? parent : &top, CPosition(0, 0, 0, 0),
                    CStringUtf8("Auto-rebuy"), CFontDesc(), flags, id);
        return box;
    }

    CTestTopLevel top{400, 300};
    CCheckRecorder changes;
};

TEST_F(CheckBoxFixture, SettingTheStateReportsOnlyWhenAskedAndEnabled)
{
    const struct
    {
        const char* what;
        bool startChecked;
        bool enabled;
        bool checked;
        bool notify;
        bool endChecked;
        std::size_t reports;
    } cases[] = {
        {"silent check", false, true, true, false, true, 0},
        {"notifying check", false, true, true, true, true, 1},
        {"notifying check of a disabled box", false, false, true, true, true, 0},
        {"notifying uncheck of an unchecked box", false, true, false, true, false, 0},
        {"notifying uncheck", true, true, false, true, false, 1},
        {"silent uncheck", true, true, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = makeBox(0);
        box->setChecked(c.startChecked, false);
        box->setEnabled(c.enabled);
        changes.changes.clear();
        box->setChecked(c.checked, c.notify);
        EXPECT_EQ(box->isChecked(), c.endChecked);
        EXPECT_EQ(changes.changes.size(), c.reports);
    }
}

TEST_F(CheckBoxFixture, APartlyCheckedBoxCountsAsUnchecked)
{
    auto box = makeBox(0);
    static_cast<QCheckBox*>(box->abstractButton())->setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(box->isChecked());
}

TEST_F(CheckBoxFixture, RadioButtonsFromTheNewGroupFlagOnAreExclusive)
{
    auto first = makeBox(styleRadioNewGroup, false, nullptr, 1);
    auto second = makeBox(styleRadio, false, nullptr, 2);
    auto third = makeBox(styleRadio, false, nullptr, 3);
    CTestTopLevel other;
    auto elsewhere = makeBox(styleRadio, false, &other, 4);
    for (auto* radio : {first.get(), second.get(), third.get(), elsewhere.get()}) {
        EXPECT_TRUE(radio->isRadio());
        EXPECT_NE(qobject_cast<QRadioButton*>(radio->abstractButton()), nullptr);
    }
    QButtonGroup* group = first->abstractButton()->group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parent(), top.widget());
    EXPECT_EQ(second->abstractButton()->group(), group);
    EXPECT_EQ(third->abstractButton()->group(), group);
    EXPECT_EQ(elsewhere->abstractButton()->group(), nullptr);

    // Another new-group flag under the same parent starts a second group.
    auto secondGroupFirst = makeBox(styleRadioNewGroup, false, nullptr, 5);
    auto secondGroupNext = makeBox(styleRadio, false, nullptr, 6);
    QButtonGroup* secondGroup = secondGroupFirst->abstractButton()->group();
    ASSERT_NE(secondGroup, nullptr);
    EXPECT_NE(secondGroup, group);
    EXPECT_EQ(secondGroupNext->abstractButton()->group(), secondGroup);

    // Only the one becoming checked reports; the one losing its check does not.
    first->setChecked(true, true);
    ASSERT_EQ(changes.changes.size(), 1u);
    EXPECT_EQ(changes.changes[0], first.get());
    testctl::mouseClick(third->abstractButton(), QPoint(5, 5));
    EXPECT_TRUE(third->isChecked());
    EXPECT_FALSE(first->isChecked());
    ASSERT_EQ(changes.changes.size(), 2u);
    EXPECT_EQ(changes.changes[1], third.get());
}

TEST_F(CheckBoxFixture, ARadioButtonWithoutAGroupStaysAlone)
{
    // The group of the last test window is gone with its parent.
    auto lone = makeBox(styleRadio);
    EXPECT_EQ(lone->abstractButton()->group(), nullptr);
    EXPECT_EQ(currentRadioGroup(), nullptr);
}

TEST_F(CheckBoxFixture, ReCreationKeepsTheStateAndTheRadioStyle)
{
    auto box = makeBox(0);
    box->setChecked(true, false);
    box->setEnabled(false);
    box->create(&top, CPosition(0, 0, 0, 0), CStringUtf8(), CFontDesc(), styleRadio, 4);
    EXPECT_FALSE(box->isRadio()); // the flags ask for a radio only at the first creation
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->text(), CStringUtf8("Auto-rebuy"));

    auto radio = makeBox(styleRadio);
    radio->setChecked(true, false);
    radio->create(&top, CPosition(0, 0, 0, 0), CStringUtf8(), CFontDesc(), styleRadio, 5);
    EXPECT_TRUE(radio->isRadio());
    EXPECT_TRUE(radio->isChecked());
    EXPECT_TRUE(changes.changes.empty());
}

TEST_F(CheckBoxFixture, PictureRowsAndTheTextOrigin)
{
    const struct
    {
        unsigned flags;
        int rows;
    } rowCases[] = {{0, 2}, {0x8, 3}, {0x20, 3}, {0x28, 4}};
    for (const auto& c : rowCases) {
        EXPECT_EQ(ICheckBox::imageRowCount(c.flags), c.rows) << c.flags;
    }

    auto plain = makeBox(0);
    EXPECT_TRUE(plain->isDefaultDrawing());
    EXPECT_EQ(plain->textOrigin(), CPoint(20, 0));
    auto pictured = makeBox(0, true);
    EXPECT_FALSE(pictured->isDefaultDrawing());
    EXPECT_EQ(pictured->textOrigin(), CPoint(18, 0));
    pictured->setTextOffset(24, 3, 0, 0);
    EXPECT_EQ(pictured->textOrigin(), CPoint(24, 3));
}

TEST_F(CheckBoxFixture, TheNaturalSizeAddsTheOriginToTheText)
{
    const struct
    {
        bool pictures;
        CSize text;
        CSize expected;
    } cases[] = {
        {false, {50, 14}, {70, 20}},
        {false, {50, 24}, {70, 24}},
        {true, {50, 14}, {68, 16}},
        {true, {0, 10}, {18, 16}},
    };
    for (const auto& c : cases) {
        auto box = std::make_unique<CMeasuredCheckBox>(&changes);
        box->measured = c.text;
        if (c.pictures) {
            box->images().loadImage(colourStrip(16, 16, {kUnchecked, kChecked}), 1, 2);
        }
        box->create(&top, CPosition(0, 0, 0, 0), CStringUtf8("x"), CFontDesc(), 0, 4);
        CSize size;
        ASSERT_TRUE(box->getControlSize(size));
        EXPECT_EQ(size, c.expected) << c.text.width << "x" << c.text.height;
        EXPECT_EQ(box->windowRect().size(), c.expected);
    }
}

TEST_F(CheckBoxFixture, TheStyleSheetMakesTheBackgroundTransparent)
{
    auto box = makeBox(0);
    const QString name = box->abstractButton()->objectName();
    EXPECT_EQ(box->abstractButton()->styleSheet(),
              QStringLiteral("*#") + name +
                  QStringLiteral(" { color: rgba( 0, 0, 0, 1 );background-color: transparent; }"));
}

TEST_F(CheckBoxFixture, ThePictureShowsTheCheckedRow)
{
    auto box = makeBox(0, true);
    box->setText(CStringUtf8());
    QWidget* widget = box->abstractButton();
    EXPECT_EQ(grabbedColour(widget, 8, widget->height() / 2), kUnchecked);
    box->setChecked(true, false);
    EXPECT_EQ(grabbedColour(widget, 8, widget->height() / 2), kChecked);
    EXPECT_NE(box->visualState() & visualPressed, 0);
}

} // namespace
} // namespace Poker::scl
