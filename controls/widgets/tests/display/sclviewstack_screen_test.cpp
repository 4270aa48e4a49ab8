// On a real X server (Xvfb): a navigation panel slides a page in, its back button appears and
// names the page it returns to, and the back button slides the page out again. The
// screenshots (viewstack-pushed.png, viewstack-popped.png) are written beside the test program
// for a person to look at.

#include "controls/core/sclviewstackanimatorbase.h"
#include "controls/core/sclviewstackcontroller.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestButton;
using testctl::CTestLabel;
using testctl::CTestTopLevel;

CPosition pagePos(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.hasWidth = true;
    p.hasHeight = true;
    return p;
}

void fillPageColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

class CPageTexts : public IViewStackTextSource
{
public:
    CStringUtf8 viewStackText(const CStringUtf8& key) const override
    {
        static const std::map<std::string, std::string> texts = {
            {"title.lobby", "Lobby"}, {"back.lobby", "Lobby"}, {"title.cashier", "Cashier"}};
        const auto found = texts.find(key.c_str());
        return found != texts.end() ? CStringUtf8(found->second.c_str()) : key;
    }
};

// A page of the panel: a coloured area with its name.
class CPage : public CTestLabel
{
public:
    CPage(IWindow* parent, const char* text, const QColor& colour)
    {
        create(parent, pagePos(0, 50, 360, 250), text, 0, 0);
        fillPageColour(label(), colour);
        label()->setAlignment(Qt::AlignCenter);
    }
};

QImage grabPanel(QWidget* widget)
{
    QWindow* native = widget->windowHandle();
    return native->screen()->grabWindow(widget->winId()).toImage();
}

TEST(ViewStackScreenTest, ANavigationPanelSlidesPagesWithABackButton)
{
    initWidgetBackend();
    const QColor bar(170, 180, 200);
    const QColor lobby(30, 60, 170);
    const QColor cashier(210, 120, 20);
    CTestTopLevel top(360, 300);
    fillPageColour(top.widget(), bar);
    CTestButton back;
    back.create(&top, pagePos(8, 10, 80, 30), "<", 0, 1);
    CTestLabel title;
    title.create(&top, pagePos(100, 10, 160, 30), "", 0, 2);
    fillPageColour(title.label(), bar);
    CTestButton right;
    right.create(&top, pagePos(280, 10, 72, 30), "", 0, 3);

    CPageTexts texts;
    auto* root = new CPage(&top, "Lobby page", lobby);
    CViewStackController controller(root,
                                    new CViewStackItemInfo(&texts, "title.lobby", "back.lobby", ""),
                                    &back, &title, &right, false);
    back.onClicked = [&controller] { controller.pop(true); };
    EXPECT_TRUE(back.isHidden());

    top.move(40, 40);
    top.setVisible(true);
    QWidget* widget = top.widget();
    ASSERT_TRUE(vq_testsupport::waitUntil([widget] {
        return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
    }));

    auto* page = new CPage(&top, "Cashier page", cashier);
    controller.push(page, new CViewStackItemInfo(&texts, "title.cashier", "", "Deposit"), true);
    // Halfway through the slide (held there): the new page has come most of the way in from
    // the right, the old one is leaving on the left.
    auto* slide = qobject_cast<QAbstractAnimation*>(controller.animator()->animationGroup());
    ASSERT_NE(slide, nullptr);
    slide->pause();
    slide->setCurrentTime(slide->totalDuration() / 2);
    QImage shot;
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = grabPanel(widget);
        return !shot.isNull() && QColor(shot.pixel(200, 290)) == cashier;
    }));
    shot.save(QStringLiteral("viewstack-sliding.png"));
    EXPECT_EQ(QColor(shot.pixel(5, 290)), lobby);
    EXPECT_EQ(QColor(shot.pixel(355, 290)), cashier);
    slide->resume();
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !controller.isAnimating(); }));
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = grabPanel(widget);
        return !shot.isNull() && QColor(shot.pixel(10, 290)) == cashier;
    }));
    shot.save(QStringLiteral("viewstack-pushed.png"));
    auto at = [&shot](int x, int y) { return QColor(shot.pixel(x, y)); };
    EXPECT_EQ(at(350, 290), cashier) << "the page covers the whole area";
    EXPECT_EQ(at(180, 60), cashier);
    EXPECT_NE(at(12, 25), bar) << "the back button is drawn";
    EXPECT_EQ(back.button()->text(), QStringLiteral("Lobby"));
    EXPECT_EQ(title.label()->text(), QStringLiteral("Cashier"));
    EXPECT_EQ(title.position().x, 100 + 80 + 10) << "the title moved aside for the back button";
    EXPECT_EQ(right.button()->text(), QStringLiteral("Deposit"));
    EXPECT_TRUE(root->isHidden());

    back.button()->click();
    EXPECT_TRUE(controller.isAnimating());
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !controller.isAnimating(); }));
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = grabPanel(widget);
        return !shot.isNull() && QColor(shot.pixel(10, 290)) == lobby;
    }));
    shot.save(QStringLiteral("viewstack-popped.png"));
    EXPECT_EQ(at(350, 290), lobby);
    EXPECT_EQ(at(12, 25), bar) << "no back button on the root";
    EXPECT_EQ(title.label()->text(), QStringLiteral("Lobby"));
    EXPECT_EQ(title.position().x, 100);
    EXPECT_EQ(controller.views().size(), 1u);
}

} // namespace
} // namespace Poker::scl
