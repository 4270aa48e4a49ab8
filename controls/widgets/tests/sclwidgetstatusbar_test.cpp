#include "controls/widgets/sclwidgetstatusbar.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

CPosition barArea()
{
    CPosition position(0, 270, 400, 30);
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

class StatusBarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar.create(&top, barArea(), CFontDesc(), 0, 4);
        bar.setPanes({CStringUtf8("A"), CStringUtf8("B"), CStringUtf8("C")});
    }

    // The bar's labels from left to right, as laid out.
    std::vector<QLabel*> labels()
    {
        top.setVisible(true);
        QStatusBar* qbar = bar.statusBar();
        qbar->resize(400, 30);
        QApplication::processEvents();
        if (qbar->layout() != nullptr) {
            qbar->layout()->activate();
        }
        std::vector<QLabel*> found;
        for (QLabel* label : qbar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            found.push_back(label);
        }
        std::stable_sort(found.begin(), found.end(),
                         [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        return found;
    }

    bool hasSeparator(const char* id) const
    {
        return bar.textLabel(CStringUtf8(id))
            ->styleSheet()
            .contains(QStringLiteral("border-right"));
    }

    CTestTopLevel top{400, 300};
    CStatusBar bar;
};

TEST_F(StatusBarFixture, LabelTextIsTextSpaceValue)
{
    bar.setPaneText(CStringUtf8("A"), CStringUtf8("Lobby:"));
    EXPECT_EQ(bar.textLabel(CStringUtf8("A"))->text(), QStringLiteral("Lobby: "));
    bar.setPaneValue(CStringUtf8("A"), CStringUtf8("connected"));
    EXPECT_EQ(bar.textLabel(CStringUtf8("A"))->text(), QStringLiteral("Lobby: connected"));
    bar.setPaneValue(CStringUtf8("missing"), CStringUtf8("x")); // nothing
    EXPECT_EQ(bar.paneTexts(),
              (std::vector<CStringUtf8>{CStringUtf8("Lobby:"), CStringUtf8(), CStringUtf8()}));
}

TEST_F(StatusBarFixture, SeparatorsFollowTheVisiblePanes)
{
    EXPECT_TRUE(hasSeparator("A"));
    EXPECT_TRUE(hasSeparator("B"));
    EXPECT_FALSE(hasSeparator("C"));
    bar.setPaneVisible(CStringUtf8("C"), false);
    EXPECT_FALSE(hasSeparator("B"));
    EXPECT_EQ(bar.textLabel(CStringUtf8("C")), nullptr);
    EXPECT_EQ(bar.iconLabel(CStringUtf8("C")), nullptr);
    EXPECT_EQ(labels().size(), 4U);
}

TEST_F(StatusBarFixture, ReshownPaneReturnsToItsPlace)
{
    bar.setPaneVisible(CStringUtf8("B"), false);
    bar.setPaneVisible(CStringUtf8("B"), true);
    const std::vector<QLabel*> order = labels();
    ASSERT_EQ(order.size(), 6U);
    EXPECT_EQ(order[0], bar.iconLabel(CStringUtf8("A")));
    EXPECT_EQ(order[1], bar.textLabel(CStringUtf8("A")));
    EXPECT_EQ(order[2], bar.iconLabel(CStringUtf8("B")));
    EXPECT_EQ(order[3], bar.textLabel(CStringUtf8("B")));
    EXPECT_EQ(order[5], bar.textLabel(CStringUtf8("C")));
}

TEST_F(StatusBarFixture, ReplacedOrClearedPanesTakeTheirLabelsAlong)
{
    bar.setPanes({CStringUtf8("X"), CStringUtf8("Y")});
    EXPECT_EQ(labels().size(), 4U);
    EXPECT_EQ(bar.paneIds(), (std::vector<CStringUtf8>{CStringUtf8("X"), CStringUtf8("Y")}));
    bar.setPanes({});
    EXPECT_EQ(labels().size(), 4U);
    bar.clearPanes();
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(bar.paneIds().empty());
}

TEST_F(StatusBarFixture, PaneImagesComeFromTheTable)
{
    bar.setImage(CStringUtf8("online"), testctl::colourStrip(8, 8, {QColor(0, 200, 0)}));
    bar.setPaneImage(CStringUtf8("A"), CStringUtf8("offline")); // not in the table
    EXPECT_TRUE(bar.iconLabel(CStringUtf8("A"))->pixmap(Qt::ReturnByValue).isNull());
    bar.setPaneImage(CStringUtf8("A"), CStringUtf8("online"));
    EXPECT_EQ(bar.iconLabel(CStringUtf8("A"))->pixmap(Qt::ReturnByValue).size(), QSize(8, 8));
    // Building the panes entered the empty name, so it clears the icon.
    bar.setPaneImage(CStringUtf8("A"), CStringUtf8());
    EXPECT_TRUE(bar.iconLabel(CStringUtf8("A"))->pixmap(Qt::ReturnByValue).isNull());
}

TEST(StatusBarStyleTest, GradientOrOpaqueButtonColour)
{
    CTestTopLevel top(400, 300);
    struct Case
    {
        std::uint32_t topColour;
        std::uint32_t bottomColour;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0xFF0000FF, 0,
         "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba( 255, 0, 0, 1 ), stop:1 rgba( 0, "
         "0, 0, 0 ));"},
        {0, 0, "background-color: rgba("},
    };
    for (const Case& c : cases) {
        CStatusBar bar;
        bar.setTopGradientColor(c.topColour);
        bar.setBottomGradientColor(c.bottomColour);
        bar.create(&top, barArea(), CFontDesc(), 0, 4);
        const CStringUtf8 sheet = bar.textStyleSheet();
        EXPECT_NE(sheet.view().find(c.expected), std::string::npos) << sheet.c_str();
        EXPECT_TRUE(sheet.endsWith(CStringUtf8(" } QStatusBar::item { border: none; }")));
    }
}

} // namespace
} // namespace Poker::scl
