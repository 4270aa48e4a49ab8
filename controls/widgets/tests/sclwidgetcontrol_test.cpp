#include "controls/widgets/sclwidgetcontrol.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QCursor>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestButton;
using testctl::CTestLabel;
using testctl::CTestTopLevel;

TEST(WidgetControlTest, ReCreationKeepsEnabledHiddenAndTextNotTheFlags)
{
    CTestTopLevel top;
    CTestLabel label;
    label.create(&top, CPosition(0, 0, 40, 20), CStringUtf8("Lobby"), styleStartsHidden, 5);
    EXPECT_TRUE(label.isHidden());
    label.setVisible(true);
    label.setEnabled(false);
    QPointer<QLabel> first = label.label();

    // A skin change: the same wrapper builds a new Qt object with flags that say "hidden".
    label.create(&top, CPosition(0, 0, 40, 20), CStringUtf8(), styleStartsHidden, 5);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(label.isHidden()); // the visibility it had, not the flag's
    EXPECT_FALSE(label.isEnabled());
    EXPECT_EQ(label.text(), CStringUtf8("Lobby"));
    EXPECT_EQ(label.dlgCtrlID(), 5);
}

TEST(WidgetControlTest, ANewQtObjectThatAlreadyHasATextKeepsIt)
{
    CTestTopLevel top;
    CTestLabel label;
    label.create(&top, CPosition(0, 0, 40, 20), CStringUtf8("old"), 0, 1);
    CSavedParams saved = label.saveParams(0);
    auto* fresh = new QLabel(QStringLiteral("new"), top.widget());
    label.postCreateControlAndRestoreParams(fresh, 1, saved);
    EXPECT_EQ(label.text(), CStringUtf8("new"));
    EXPECT_TRUE(saved.empty());
}

TEST(WidgetControlTest, TabStopFollowsTheNoTabFlag)
{
    CTestTopLevel top;
    CTestButton button;
    button.create(&top, CPosition(0, 0, 40, 20), CStringUtf8("OK"), 0, 1);
    EXPECT_TRUE(button.isTabStop());
    button.create(&top, CPosition(0, 0, 40, 20), CStringUtf8("OK"), styleNoTabStop, 1);
    EXPECT_FALSE(button.isTabStop());
    EXPECT_EQ(button.button()->focusPolicy() & Qt::ClickFocus, Qt::ClickFocus);
}

TEST(WidgetControlTest, AMissingWidthComesFromTheNaturalSizeAndAnExplicitHeightStays)
{
    CTestTopLevel top;
    CTestLabel label;
    CPosition position(10, 10, 0, 33);
    position.hasHeight = true;
    label.create(&top, position, CStringUtf8("Tournament lobby"), 0, 1);
    const int natural = label.label()->sizeHint().width();
    EXPECT_EQ(label.position().width, natural);
    EXPECT_EQ(label.position().height, 33);
    EXPECT_EQ(label.designPosition().width, natural);
    EXPECT_EQ(label.label()->size(), QSize(natural, 33));
}

TEST(WidgetControlTest, PlaceWindowKeepsTheStoredPositionAndItsAnchors)
{
    CTestTopLevel top;
    CTestLabel label;
    CPosition centred(100, 100, 40, 20, 1, 1);
    centred.hasWidth = centred.hasHeight = true;
    label.create(&top, centred, CStringUtf8("x"), 0, 1);
    label.placeWindow(5, 6, 70, 30);
    EXPECT_EQ(label.label()->geometry(), QRect(5, 6, 70, 30));
    EXPECT_EQ(label.position(), centred);
    EXPECT_EQ(label.position().hAnchor, 1);
}

TEST(WidgetControlTest, VisualStateIsEnabledOrDisabledPlusHover)
{
    CTestTopLevel top;
    CTestLabel label;
    CPosition position(0, 0, 40, 20);
    position.hasWidth = position.hasHeight = true;
    label.create(&top, position, CStringUtf8("x"), 0, 1);
    top.widget()->move(0, 0);
    struct Case
    {
        bool enabled;
        QPoint cursor; // in the label's coordinates
        int state;
    };
    const Case cases[] = {
        {true, {-50, -50}, 1}, {true, {5, 5}, 5},  {false, {-50, -50}, 2},
        {false, {5, 5}, 6},    {true, {40, 5}, 1}, // the right edge is outside on widgets
    };
    for (const Case& c : cases) {
        label.setEnabled(c.enabled);
        QCursor::setPos(label.label()->mapToGlobal(c.cursor));
        if (QCursor::pos() != label.label()->mapToGlobal(c.cursor)) {
            GTEST_SKIP() << "this platform does not move the cursor";
        }
        EXPECT_EQ(label.visualState(), c.state) << c.cursor.x() << "," << c.cursor.y();
    }
}

TEST(WidgetControlTest, AlignmentFlagsFromAnchorCodes)
{
    struct Case
    {
        int h;
        int v;
        int flags;
    };
    const Case cases[] = {{2, 1, 130}, {0, 0, 33}, {1, 2, 68}, {7, -1, 132}};
    for (const Case& c : cases) {
        EXPECT_EQ(IControl::alignmentFlags(c.h, c.v), c.flags) << c.h << "," << c.v;
    }
    EXPECT_EQ(IControl::alignmentFlags(2, 1), int(Qt::AlignRight | Qt::AlignVCenter));
}

TEST(WidgetControlDeathTest, SavedParametersAreTakenInOrderAndMisuseStops)
{
    CSavedParams saved;
    saved.emplace_front(7);
    saved.emplace_back(true);
    EXPECT_EQ(IControl::takeFrontSavedParam<int>(saved), 7);
    EXPECT_TRUE(IControl::takeFrontSavedParam<bool>(saved));
    EXPECT_DEATH(IControl::extractFrontSavedParam(saved), "!savedParams.empty\\(\\).*icontrol");
    CTestLabel detached;
    EXPECT_DEATH(detached.qObject(), "!m_window.isNull\\(\\).*iwindow.*qObject");
}

// --- deletion during event delivery and nested loops ------------------------------------------

TEST(WidgetNestedLoopTest, AControlDestroyedFromItsOwnClickHandlerGoesAfterTheEmission)
{
    CTestTopLevel top;
    auto button = std::make_unique<CTestButton>();
    button->create(&top, CPosition(0, 0, 40, 20), CStringUtf8("Close"), 0, 1);
    QPointer<QPushButton> widget = button->button();
    bool handled = false;
    button->onClicked = [&] {
        handled = true;
        button.reset(); // the wrapper goes now, inside QAbstractButton's emission
    };
    widget->click();
    EXPECT_TRUE(handled);
    EXPECT_EQ(button, nullptr);
    // Cut off from the program at once, freed by Qt once the emission is over.
    ASSERT_FALSE(widget.isNull());
    EXPECT_EQ(IWindow::fromQObject(widget), nullptr);
    EXPECT_TRUE(widget->isHidden());
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return widget.isNull(); }));
    EXPECT_TRUE(top.childWindows().empty());
}

TEST(WidgetNestedLoopTest, AWindowDestroyedFromItsOwnClickHandlerTakesItsChildren)
{
    auto top = std::make_unique<CTestTopLevel>();
    CTestButton button;
    button.create(top.get(), CPosition(0, 0, 40, 20), CStringUtf8("Leave table"), 0, 1);
    QPointer<QPushButton> widget = button.button();
    button.onClicked = [&] { top->destroyWindow(); };
    widget->click();
    EXPECT_FALSE(button.isWindow());
    EXPECT_FALSE(top->isWindow());
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return widget.isNull(); }));
}

// A window method that runs a nested loop, as doModal and blocking boxes do, and checks that
// its wrapper still exists before it touches a member afterwards.
class CWaitingWindow : public CTestTopLevel
{
public:
    int waitAndCount()
    {
        const CLiveRef alive = liveRef();
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
        if (!alive) {
            return -1;
        }
        return ++m_rounds;
    }

private:
    int m_rounds = 0;
};

TEST(WidgetNestedLoopTest, AWindowDeletedDuringItsOwnNestedLoopIsNotTouchedAfterwards)
{
    auto* window = new CWaitingWindow;
    EXPECT_EQ(window->waitAndCount(), 1);
    QTimer::singleShot(0, [window] { delete window; });
    EXPECT_EQ(window->waitAndCount(), -1); // ASan would report any member access
}

TEST(WidgetNestedLoopTest, LiveRefsOfCopiesAndDefaultsAreIndependent)
{
    CLiveRef none;
    EXPECT_FALSE(none);
    CLiveRef ref;
    {
        CTestTopLevel top;
        ref = top.liveRef();
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace Poker::scl
