// A form lays its controls out for a new size: positions, text offsets and fonts from the
// design, kept in a centred area of the design aspect; button icons follow. Then the window
// placement and the aspect and screen arithmetic.
#include "controls/core/ibutton.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/tests/sclwidgetform_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using testctl::CRecordingForm;
using testctl::CTestLabel;

constexpr std::int32_t kScaled = CResizeRule::kProportional;

CPosition layoutPos(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.hasWidth = true;
    p.hasHeight = true;
    return p;
}

CResizeRule layoutRule(std::int32_t code)
{
    CResizeRule r(code, code, code, code);
    r.setRounds(true);
    return r;
}

class FormLayoutTest : public ::testing::Test
{
protected:
    FormLayoutTest()
    {
        form.setDesignSize(CSize(400, 300));
        form.createTopLevelForm(nullptr);
        form.setClientSize(400, 300);
        label.create(&form, layoutPos(40, 30, 80, 60), "Seat", 0, 7);
        label.setResize(layoutRule(kScaled));
    }

    testctl::CPlatformNoteFilter notes;
    CRecordingForm form;
    CTestLabel label;
};

TEST_F(FormLayoutTest, ControlsStayInACentredAreaOfTheDesignAspect)
{
    struct Case
    {
        const char* name;
        bool resizing;
        CSize newSize;
        CPosition placed;
    };
    const Case cases[] = {
        {"twice the size", false, {800, 600}, layoutPos(80, 60, 160, 120)},
        {"twice as wide", false, {800, 300}, layoutPos(240, 30, 80, 60)},
        {"twice as tall", false, {400, 600}, layoutPos(40, 180, 80, 60)},
        {"wide while the user drags", true, {800, 300}, layoutPos(80, 30, 160, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label.setPosition(layoutPos(40, 30, 80, 60));
        if (c.resizing) {
            form.beginResize(form.windowRect());
        }
        form.layoutControls(CSize(400, 300), c.newSize);
        if (c.resizing) {
            form.endResize(form.windowRect(), false);
        }
        EXPECT_EQ(label.position(), c.placed);
        EXPECT_EQ(label.windowRect(), c.placed);
    }
}

TEST_F(FormLayoutTest, NothingMovesForEqualSizesOrWithoutADesignSize)
{
    struct Case
    {
        const char* name;
        CSize design;
        CSize oldSize;
        CSize newSize;
    };
    const Case cases[] = {
        {"equal sizes", {400, 300}, {800, 600}, {800, 600}},
        {"no design size", {0, 0}, {400, 300}, {800, 600}},
        {"no old size", {400, 300}, {0, 300}, {800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.setDesignSize(c.design);
        label.setPosition(layoutPos(40, 30, 80, 60));
        form.layoutControls(c.oldSize, c.newSize);
        EXPECT_EQ(label.position(), layoutPos(40, 30, 80, 60));
    }
}

TEST_F(FormLayoutTest, FontsScaleFromTheirBaseSizeAndTextOffsetsFromTheSecondOffset)
{
    CFontDesc font;
    font.setBasePointSize(10);
    font.setPointSize(10);
    font.setResizeRules(layoutRule(kScaled));
    font.setAltResizeRules(layoutRule(kScaled));
    label.setFont(font);
    CFontDesc fixedFont = font;
    fixedFont.setResizeRules(layoutRule(CResizeRule::kFixed));
    label.setAltFont(fixedFont);
    label.setAltTextOffset(CTextOffset{4, 2, 6, 8});

    form.layoutControls(CSize(400, 300), CSize(800, 600));
    EXPECT_DOUBLE_EQ(label.font().pointSize(), 20.0);
    EXPECT_DOUBLE_EQ(label.altFont().pointSize(), 10.0) << "a fixed font rule keeps the size";
    EXPECT_EQ(label.textOffset(), (CTextOffset{8, 4, 12, 16}));

    // Back to the design size: from the base size, not from the current one.
    form.layoutControls(CSize(800, 600), CSize(400, 300));
    EXPECT_DOUBLE_EQ(label.font().pointSize(), 10.0);
}

TEST_F(FormLayoutTest, AControlThatStaysInPlaceKeepsItsFonts)
{
    label.setResize(layoutRule(CResizeRule::kFixed));
    CFontDesc font;
    font.setBasePointSize(10);
    font.setPointSize(10);
    font.setResizeRules(layoutRule(kScaled));
    label.setFont(font);
    form.layoutControls(CSize(400, 300), CSize(800, 600));
    EXPECT_EQ(label.position(), layoutPos(40, 30, 80, 60));
    EXPECT_DOUBLE_EQ(label.font().pointSize(), 10.0);
}

class CLayoutNoClicks : public IButtonEvents
{
public:
    void buttonClicked(IButton* /*button*/) override {}
};

TEST_F(FormLayoutTest, ButtonIconsTakeTheScaledCellSizeAndPosition)
{
    CLayoutNoClicks clicks;
    std::unique_ptr<IButton> button(IButton::createInstance(0, &clicks, false, false));
    button->create(&form, layoutPos(100, 100, 60, 40), CStringUtf8("Bet"), CFontDesc(), 0, 9);
    auto* control = dynamic_cast<IControl*>(button.get());
    ASSERT_NE(control, nullptr);
    control->setResize(layoutRule(kScaled));
    CButtonIcon& icon = button->icon();
    ASSERT_TRUE(icon.m_images.loadImage(CImage(20, 20, 0xFF2050A0u), 1, 1));
    icon.m_designSize = CSize(20, 20);
    icon.m_designPosition = layoutPos(5, 5, 20, 20);
    icon.m_position = icon.m_designPosition;
    icon.m_resize = layoutRule(kScaled);
    icon.m_resizeAlt = layoutRule(kScaled);

    form.layoutControls(CSize(400, 300), CSize(800, 600));
    EXPECT_EQ(control->position(), layoutPos(200, 200, 120, 80));
    EXPECT_EQ(icon.m_images.cellWidth(), 40);
    EXPECT_EQ(icon.m_images.cellHeight(), 40);
    EXPECT_EQ(icon.m_position, layoutPos(10, 10, 40, 40));

    // A fixed icon rule leaves the icon alone.
    icon.m_resize = layoutRule(CResizeRule::kFixed);
    form.layoutControls(CSize(800, 600), CSize(400, 300));
    EXPECT_EQ(icon.m_images.cellWidth(), 40);
}

TEST_F(FormLayoutTest, SettingTheCurrentGeometryCallsNoResizeHooks)
{
    form.setFormGeometry(form.windowRect());
    EXPECT_TRUE(form.begun.empty());
    EXPECT_TRUE(form.ended.empty());
    CPosition larger = form.windowRect();
    larger.width += 40;
    form.setFormGeometry(larger);
    EXPECT_EQ(form.begun.size(), 1u);
    EXPECT_EQ(form.ended.size(), 1u);
    EXPECT_FALSE(form.isResizing());
}

TEST(FormPlacementTest, MoveToCenterCentresOnTheScreenLessTheFrame)
{
    testctl::CPlatformNoteFilter notes;
    struct Case
    {
        const char* name;
        bool borderless;
        int frameWidth;
        int frameHeight;
    };
    // The offscreen platform reports no frame: a framed form assumes 8 x 22.
    const Case cases[] = {{"borderless", true, 0, 0}, {"framed", false, 8, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingForm form;
        form.createTopLevelForm(nullptr);
        if (c.borderless) {
            form.setBorderless();
        }
        form.setGeometry(CPosition(3, 4, 200, 100));
        const CPosition screen = IForm::availableGeometry(&form);
        form.moveToCenter();
        const CPosition placed = form.windowRect();
        EXPECT_EQ(placed.x, screen.x + (screen.width - c.frameWidth - 200) / 2);
        EXPECT_EQ(placed.y, screen.y + (screen.height - c.frameHeight - 100) / 2);
        EXPECT_EQ(placed.width, 200);
    }
    // Over an owner: centred on the owner's window.
    CRecordingForm owner;
    owner.createTopLevelForm(nullptr);
    owner.setGeometry(CPosition(100, 100, 400, 300));
    CRecordingForm dialog;
    ASSERT_TRUE(dialog.createDialog(&owner));
    dialog.setGeometry(CPosition(0, 0, 200, 100));
    dialog.moveToCenter();
    const CPosition owned = owner.windowRect();
    EXPECT_EQ(dialog.windowRect().x, owned.x + (owned.width - 8 - 200) / 2);
    EXPECT_EQ(dialog.windowRect().y, owned.y + (owned.height - 22 - 100) / 2);

    CRecordingForm windowless;
    windowless.moveToCenter(); // nothing to move, nothing to fail
}

TEST(FormPlacementTest, PlaceWithinKeepsTheRectangleInsideOrCentresALargerOne)
{
    struct Case
    {
        const char* name;
        CPosition rect;
        CPosition placed;
    };
    // Bounds (0, 0, 1000, 800), frame margins 8 x 22.
    const Case cases[] = {
        {"inside", {100, 100, 200, 100}, {100, 100, 200, 100}},
        {"left of the bounds", {-50, 10, 200, 100}, {0, 10, 200, 100}},
        {"right of the bounds", {900, 10, 200, 100}, {800, 10, 200, 100}},
        {"wider: centred, even past the left edge", {300, 10, 1200, 100}, {-104, 10, 1200, 100}},
        {"below the bounds", {10, 750, 100, 100}, {10, 700, 100, 100}},
        {"taller: centred", {10, 0, 100, 900}, {10, -61, 100, 900}},
    };
    CRecordingForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPosition rect = c.rect;
        form.placeWithin(rect, CPosition(0, 0, 1000, 800), 8, 22);
        EXPECT_EQ(rect, c.placed);
    }
}

class CExtraHeightForm : public CRecordingForm
{
public:
    std::int32_t extraHeight() const override { return extra; }
    std::int32_t extra = 0;
};

TEST(FormPlacementTest, FitToAspectKeepsTheContentAtTheRatio)
{
    struct Case
    {
        CSize size;
        CSize ratio;
        std::int32_t extraHeight;
        CSize fitted;
    };
    const Case cases[] = {
        {{800, 600}, {4, 3}, 0, {800, 600}},  // already at the ratio
        {{1000, 600}, {4, 3}, 0, {800, 600}}, // too wide
        {{800, 700}, {4, 3}, 0, {800, 600}},  // too tall
        {{800, 620}, {4, 3}, 20, {800, 620}}, // a menu bar outside the content
        {{1000, 620}, {4, 3}, 20, {800, 620}},
        {{100, 100}, {3, 2}, 0, {100, 67}}, // 66.67 rounds up
    };
    CExtraHeightForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fitted.width);
        form.extra = c.extraHeight;
        CSize size = c.size;
        form.fitToAspect(size, c.ratio);
        EXPECT_EQ(size, c.fitted);
        form.setDesignSize(c.ratio);
        EXPECT_EQ(form.fitToDesignAspect(c.size), c.fitted);
    }
}

TEST(FormPlacementTest, TheTopInsetLeavesTheStatusBarArea)
{
    testctl::CPlatformNoteFilter notes;
    struct Case
    {
        int orientation;
        CPoint leftTop;
        bool panel;
        CPoint answeredLeftTop;
    };
    const Case cases[] = {
        {1, {3, 20}, false, {3, 0}},  // inside the status bar
        {1, {0, 44}, false, {0, 19}}, // beyond it
        {1, {0, 25}, false, {0, 0}},  // exactly the status bar
        {1, {0, -5}, false, {0, -5}}, // negative values stay
        {2, {0, 44}, false, {0, 19}}, // landscape has its own record
        {1, {0, 44}, true, {0, 0}},   // panels have none
        {0, {0, 44}, false, {0, 0}},  // no orientation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftTop.y);
        CRecordingForm parent;
        parent.createTopLevelForm(nullptr);
        CRecordingForm form;
        if (c.panel) {
            form.createPanel(&parent);
        } else {
            form.createTopLevelForm(nullptr);
        }
        form.setOrientation(c.orientation);
        IForm::setScreenInsets(c.orientation == 2 ? 2 : 1, c.leftTop, CPoint(1, 2));
        const auto insets = form.screenInsets();
        EXPECT_EQ(insets.first, c.answeredLeftTop);
        IForm::setScreenInsets(1, CPoint(), CPoint());
        IForm::setScreenInsets(2, CPoint(), CPoint());
    }
    CRecordingForm windowless;
    windowless.setOrientation(1);
    EXPECT_EQ(windowless.screenInsets().first, CPoint());
}

TEST(FormPlacementTest, TheScreenSizeOverrideFollowsTheOrientation)
{
    CRecordingForm form;
    form.setOrientation(2);
    IForm::setScreenSizeOverride(CSize(600, 1000));
    EXPECT_EQ(IForm::screenSize(&form), CSize(1000, 600));
    EXPECT_EQ(IForm::availableSize(&form), CSize(1000, 600));
    form.setOrientation(1);
    EXPECT_EQ(IForm::screenSize(&form), CSize(600, 1000));
    IForm::setScreenSizeOverride(CSize());
    EXPECT_GT(IForm::screenSize(nullptr).width, 0);
}

TEST(FormPlacementTest, TheOwnerScreenWaitsForTheNativeWindow)
{
    CWidgetForm::applyOwnerScreen(nullptr);
    QWidget widget;
    widget.setProperty("ownerScreen", QVariant::fromValue<QObject*>(nullptr));
    CWidgetForm::applyOwnerScreen(&widget);
    EXPECT_FALSE(widget.property("ownerScreen").isValid()) << "no screen: forgotten";

    widget.setProperty("ownerScreen",
                       QVariant::fromValue<QObject*>(QGuiApplication::primaryScreen()));
    CWidgetForm::applyOwnerScreen(&widget);
    EXPECT_TRUE(widget.property("ownerScreen").isValid()) << "kept until there is a window";
    widget.winId();
    CWidgetForm::applyOwnerScreen(&widget);
    EXPECT_FALSE(widget.property("ownerScreen").isValid());
    EXPECT_EQ(widget.windowHandle()->screen(), QGuiApplication::primaryScreen());
}

} // namespace
} // namespace Poker::scl
