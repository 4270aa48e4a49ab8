// The widget form's frame: its menu bar, its activity, scrolling panels, the check box a
// finished dialog reports and the orientation its watcher keeps.

#include "controls/core/icheckbox.h"
#include "controls/core/imenu.h"
#include "controls/core/imenuitem.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetcheckbox.h"
#include "controls/widgets/sclwidgetform.h"
#include "controls/widgets/tests/sclwidgetform_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CRecordingForm;
using testctl::CTestLabel;

CPosition framePlace(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.hasWidth = true;
    p.hasHeight = true;
    return p;
}

class FormFrameTest : public ::testing::Test
{
protected:
    ~FormFrameTest() override { IForm::setApplicationStateSource(nullptr); }

    // A top-level form of 300 x 200 with a label at (10, 20).
    void makeTopLevel()
    {
        form.createTopLevelForm(nullptr);
        form.setClientSize(300, 200);
        label.create(&form, framePlace(10, 20, 50, 16), CStringUtf8("Seat"), 0, 7);
    }

    testctl::CPlatformNoteFilter notes;
    // Declared first: a menu given to the form must outlive it.
    std::unique_ptr<IMenu> bar{IMenu::createInstance(uiKindWidgets, true)};
    CRecordingForm form;
    CTestLabel label;
};

// --- menu bar ---------------------------------------------------------------------------------

TEST_F(FormFrameTest, AMenuBarPushesTheControlsDownAndGivesItsBarBackWhenRemoved)
{
    makeTopLevel();
    bar->appendItem(
        IMenuItem::createInstance(uiKindWidgets, CStringUtf8("Lobby"), 3, CStringUtf8(), false));
    auto* qBar = static_cast<QMenuBar*>(bar->qObject());

    form.setMenuBar(bar.get());
    auto* mainWindow = static_cast<QMainWindow*>(form.widget());
    EXPECT_EQ(mainWindow->menuWidget(), qBar);
    EXPECT_FALSE(bar->ownsQObject());
    EXPECT_EQ(bar->events(), static_cast<IMenuEvents*>(&form));
    const int height = qBar->frameGeometry().height();
    ASSERT_GT(height, 0);
    EXPECT_EQ(label.position().y, 20 + height);
    EXPECT_EQ(label.designPosition().y, 20 + height);
    EXPECT_EQ(label.label()->y(), 20 + height);

    // A bar that grows (a second row of entries) moves the controls by the difference.
    form.setVisible(true);
    QCoreApplication::processEvents();
    const int shown = label.position().y;
    const int grownBy = qBar->height() + 10 - qBar->frameGeometry().height();
    qBar->setFixedHeight(qBar->height() + 10);
    mainWindow->layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(label.position().y, shown + grownBy);
    const int barHeight = qBar->frameGeometry().height();

    form.removeMenuBar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(bar->qObject(), qBar) << "the bar went with the window";
    EXPECT_EQ(mainWindow->menuWidget(), nullptr);
    EXPECT_EQ(qBar->parent(), nullptr);
    EXPECT_TRUE(bar->ownsQObject());
    EXPECT_EQ(bar->events(), nullptr);
    EXPECT_EQ(label.position().y, shown + grownBy - barHeight);
    EXPECT_EQ(label.label()->y(), label.position().y);
}

TEST_F(FormFrameTest, AMenuWhoseBarWentWithTheWindowNoLongerReportsToTheForm)
{
    makeTopLevel();
    form.setMenuBar(bar.get());
    form.destroyWindow();
    EXPECT_FALSE(bar->hasQObject());
    EXPECT_EQ(bar->events(), nullptr);
}

TEST_F(FormFrameTest, RemovingAHiddenMenuBarMovesNothing)
{
    makeTopLevel();
    form.setMenuBar(bar.get());
    static_cast<QWidget*>(bar->qObject())->hide();
    const int moved = label.position().y;
    const int minimum = form.widget()->minimumHeight();

    form.removeMenuBar();
    EXPECT_EQ(label.position().y, moved);
    EXPECT_EQ(form.widget()->minimumHeight(), minimum);
}

TEST_F(FormFrameTest, AMenuBarOfAnotherHeightResizesTheWindowToItsBackgroundAndShifts)
{
    const struct
    {
        int previous;
        int current;
        bool resizing;
        int shift;
        bool resized;
    } cases[] = {
        {20, 30, false, 10, true},  // a second row of entries
        {30, 20, false, -10, true}, // back to one row
        {20, 20, false, 0, false},  // same height: nothing at all
        {20, 30, true, 10, false},  // a resize in progress keeps the window's size
    };
    for (const auto& c : cases) {
        CRecordingForm shown;
        shown.setManualResize(true);
        shown.setDesignSize(CSize(200, 100));
        shown.createTopLevelForm(nullptr);
        shown.setBackgroundImage(CImage(200, 100, 0xFF000000u));
        CTestLabel seat;
        seat.create(&shown, framePlace(10, 20, 50, 16), CStringUtf8(), 0, 7);
        shown.setVisible(true);
        shown.setClientSize(240, 120);
        ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !shown.ended.empty(); }));
        if (c.resizing) {
            shown.beginResize(shown.windowRect());
        }
        const std::size_t begun = shown.begun.size();
        const CPosition before = shown.clientRect();

        shown.onMenuBarResized(nullptr, CSize(300, c.previous), CSize(300, c.current));
        SCOPED_TRACE(c.current);
        EXPECT_EQ(seat.position().y, 20 + c.shift);
        EXPECT_EQ(shown.clientRect() != before, c.resized);
        if (c.resized) {
            EXPECT_EQ(shown.clientRect(), CPosition(0, 0, 200, 100));
        }
        // The window followed its background with the watcher looking away.
        EXPECT_EQ(shown.begun.size(), begun);
        EXPECT_FALSE(shown.isEventWatchingSuspended());
        if (c.resizing) {
            shown.endResize(shown.windowRect(), false);
        }
    }
}

TEST_F(FormFrameTest, OnlyAMenuBarResizeReachesTheFormsHook)
{
    struct CHookForm : CRecordingForm
    {
        std::vector<int> heights;
        void onMenuBarResized(IMenu* /*menu*/, const CSize& /*previous*/,
                              const CSize& current) override
        {
            heights.push_back(current.height);
        }
    } hooked;
    IMenuEvents& events = hooked;
    events.menuBarResized(nullptr, CSize(10, 20), CSize(10, 25));
    events.menuItemSelected(nullptr, nullptr, 4);
    events.popupMenuWillShow(nullptr);
    events.popupMenuWillHide(nullptr);
    EXPECT_EQ(hooked.heights, std::vector<int>{25});
}

// --- activity ---------------------------------------------------------------------------------

TEST_F(FormFrameTest, AFormIsActiveWhenItsHostWindowIsAndTheApplicationToo)
{
    makeTopLevel();
    form.setVisible(true);
    CRecordingForm panel;
    panel.createPanel(&form);
    CRecordingForm other;
    other.createTopLevelForm(nullptr);
    other.setVisible(true);
    QCoreApplication::processEvents();

    const struct
    {
        const char* what;
        QWidget* active;
        Qt::ApplicationState state;
        bool expected;
    } cases[] = {
        {"own window active", form.widget(), Qt::ApplicationActive, true},
        {"application inactive", form.widget(), Qt::ApplicationInactive, false},
        {"another window active", other.widget(), Qt::ApplicationActive, false},
        {"no window active", nullptr, Qt::ApplicationActive, false},
    };
    for (const auto& c : cases) {
        IForm::setApplicationStateSource([&c] { return static_cast<int>(c.state); });
        QApplication::setActiveWindow(c.active);
        EXPECT_EQ(form.isActiveForm(true), c.expected) << c.what;
        EXPECT_EQ(panel.isActiveForm(false), c.expected) << c.what << " (panel)";
        EXPECT_EQ(form.isActive(), c.active == form.widget()) << c.what;
        EXPECT_EQ(panel.isActive(), c.active == form.widget()) << c.what << " (panel)";
    }
    QApplication::setActiveWindow(nullptr);
}

TEST_F(FormFrameTest, AnActiveModalBoxCountsForItsOwnFormOnly)
{
    makeTopLevel();
    form.setVisible(true);
    CRecordingForm other;
    other.createTopLevelForm(nullptr);
    other.setVisible(true);
    IForm::setApplicationStateSource([] { return static_cast<int>(Qt::ApplicationActive); });

    QMessageBox modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // Whatever the platform activated on showing, the other form is the active window here.
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(other.widget());
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);

    // Another form's box: the form answers by its own window, which is not the active one.
    other.trackMessageBox(&modal);
    EXPECT_FALSE(form.isActiveForm(true));
    EXPECT_TRUE(other.isActiveForm(true));
    other.untrackMessageBox(&modal);

    // Its own box: the user works in the form.
    form.trackMessageBox(&modal);
    EXPECT_TRUE(form.isActiveForm(true));
    EXPECT_FALSE(form.isActiveForm(false));
    IForm::setApplicationStateSource([] { return static_cast<int>(Qt::ApplicationHidden); });
    EXPECT_FALSE(form.isActiveForm(true));
    form.untrackMessageBox(&modal);
    modal.hide();
    QApplication::setActiveWindow(nullptr);
}

// --- scrolling panels -------------------------------------------------------------------------

class ScrollingPanelTest : public FormFrameTest
{
protected:
    void makePanel(const CPosition& where)
    {
        makeTopLevel();
        form.setVisible(true);
        panel.createPanel(&form);
        panel.setGeometry(where);
        panel.setVisible(true);
    }
    QScrollArea* area() const { return panel.qScrollArea(); }

    CRecordingForm panel;
};

TEST_F(ScrollingPanelTest, APanelIsScrolledOnlyWhenItStartsInsideAndOverflowsByMoreThanTwo)
{
    const struct
    {
        const char* what;
        CPosition where;
        bool scrolled;
    } cases[] = {
        {"fits", framePlace(0, 0, 300, 200), false},
        {"2 wider", framePlace(0, 0, 302, 200), false},
        {"3 wider", framePlace(0, 0, 303, 200), true},
        {"3 taller, moved", framePlace(20, 10, 100, 193), true},
        {"right of the client area", framePlace(300, 0, 900, 900), false},
        {"below the client area", framePlace(0, 200, 900, 900), false},
    };
    for (const auto& c : cases) {
        CRecordingForm parentForm;
        parentForm.createTopLevelForm(nullptr);
        parentForm.setClientSize(300, 200);
        CRecordingForm scrolled;
        scrolled.createPanel(&parentForm);
        scrolled.setGeometry(c.where);
        scrolled.checkForScrollable(0);
        ASSERT_EQ(scrolled.scrollArea() != nullptr, c.scrolled) << c.what;
        if (!c.scrolled) {
            EXPECT_EQ(scrolled.contentGeometry(), scrolled.windowRect()) << c.what;
            continue;
        }
        const QRect frame = scrolled.qScrollArea()->frameGeometry();
        EXPECT_EQ(frame, QRect(c.where.x, c.where.y, 300 - c.where.x, 200 - c.where.y)) << c.what;
        EXPECT_EQ(scrolled.contentGeometry(),
                  CPosition(frame.x(), frame.y(), frame.width(), frame.height()));
    }
}

TEST_F(ScrollingPanelTest, AScrolledPanelStaysTheParentsChildAndComesOutWhenItFits)
{
    makePanel(framePlace(0, 0, 500, 400));
    panel.checkForScrollable(0);
    ASSERT_NE(area(), nullptr);
    EXPECT_EQ(area()->widget(), panel.widget());
    EXPECT_EQ(area()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(QScroller::hasScroller(area()->viewport()));
    EXPECT_TRUE(area()->isVisible());
    EXPECT_EQ(panel.parent(false), &form);
    const std::vector<IWindow*> children = form.childWindows();
    EXPECT_NE(std::find(children.begin(), children.end(), &panel), children.end());
    EXPECT_EQ(panel.hostForm(), &form);

    // A second check while it still overflows keeps the first area and its hidden bars.
    QPointer<QScrollArea> first = area();
    panel.checkForScrollable(1);
    EXPECT_EQ(area(), first.data());
    EXPECT_EQ(area()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Sized to fit, the panel comes back to the form at the area's place.
    panel.setGeometry(framePlace(5, 6, 200, 100));
    EXPECT_EQ(area()->pos(), QPoint(5, 6));
    panel.checkForScrollable(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(panel.widget()->parentWidget(), form.widget());
    EXPECT_EQ(panel.widget()->geometry(), QRect(5, 6, 200, 100));
    EXPECT_TRUE(panel.widget()->isVisible());
}

TEST_F(ScrollingPanelTest, ShownBarsKeepQtsPolicyAndCentringFreezesThem)
{
    makePanel(framePlace(0, 0, 700, 600));
    panel.checkForScrollable(1);
    ASSERT_NE(area(), nullptr);
    EXPECT_EQ(area()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_FALSE(QScroller::hasScroller(area()->viewport()));
    // The backend's thin bars on a transparent track, each selected by its own name.
    const struct
    {
        QScrollBar* bar;
        const char* rule;
    } looks[] = {
        {area()->verticalScrollBar(), ":vertical {    border: none;    background: transparent;"
                                      "    width: 9px;    margin: 0px 0px 0px 0px;}"},
        {area()->horizontalScrollBar(), ":horizontal {    border: none;    background: "
                                        "transparent;    height: 9px;"},
    };
    for (const auto& look : looks) {
        const QString name = look.bar->objectName();
        EXPECT_TRUE(name.startsWith(QLatin1String("ORV")));
        EXPECT_TRUE(look.bar->styleSheet().startsWith(QStringLiteral("*#") + name +
                                                      QString::fromUtf8(look.rule)))
            << look.bar->styleSheet().toStdString();
    }
    QCoreApplication::processEvents();

    panel.centerScrollBars();
    EXPECT_EQ(area()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (QScrollBar* scrollBar : {area()->horizontalScrollBar(), area()->verticalScrollBar()}) {
        ASSERT_LT(scrollBar->minimum(), scrollBar->maximum());
        EXPECT_EQ(scrollBar->value(), (scrollBar->maximum() - scrollBar->minimum()) / 2);
    }
}

TEST_F(ScrollingPanelTest, ClosingAScrolledPanelTakesItsAreaAlong)
{
    makePanel(framePlace(0, 0, 500, 400));
    panel.checkForScrollable(0);
    QPointer<QScrollArea> scroller = area();
    ASSERT_FALSE(scroller.isNull());
    panel.close(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(scroller.isNull());
    EXPECT_FALSE(panel.isWindow());
    EXPECT_EQ(panel.scrollArea(), nullptr);
}

TEST_F(ScrollingPanelTest, OnlyAPanelInsideAParentIsEverScrolled)
{
    makeTopLevel();
    form.checkForScrollable(0); // a top-level form: never
    EXPECT_EQ(form.scrollArea(), nullptr);
    EXPECT_EQ(form.contentGeometry(), form.windowRect());
    form.centerScrollBars(); // without an area: nothing
}

// --- the check box a finished dialog reports ---------------------------------------------------

class CNoCheckEvents : public ICheckBoxEvents
{
public:
    void checkBoxChanged(ICheckBox* /*checkBox*/) override {}
};

TEST_F(FormFrameTest, AFinishedDialogReportsItsFirstVisibleCheckBox)
{
    struct CBoxSetup
    {
        bool hidden;
        bool checked;
    };
    const struct
    {
        const char* what;
        std::vector<CBoxSetup> boxes;
        bool reported;
    } cases[] = {
        {"no check box", {}, false},
        {"one checked", {{false, true}}, true},
        {"one unchecked", {{false, false}}, false},
        {"hidden checked, then unchecked", {{true, true}, {false, false}}, false},
        {"hidden unchecked, then checked", {{true, false}, {false, true}}, true},
        {"checked, then unchecked", {{false, true}, {false, false}}, true},
    };
    CNoCheckEvents events;
    for (const auto& c : cases) {
        CRecordingForm dialog;
        dialog.createDialog(nullptr);
        std::vector<std::unique_ptr<CWidgetCheckBox>> boxes;
        for (const CBoxSetup& setup : c.boxes) {
            auto checkBox = std::make_unique<CWidgetCheckBox>(&events);
            checkBox->create(&dialog, framePlace(0, 0, 80, 20), CStringUtf8("Remember"),
                             CFontDesc(), 0, static_cast<int>(20 + boxes.size()));
            checkBox->setChecked(setup.checked, false);
            checkBox->setVisible(!setup.hidden);
            boxes.push_back(std::move(checkBox));
        }
        std::vector<bool> reports;
        dialog.show(nullptr,
                    [&reports](int /*result*/, bool checked) { reports.push_back(checked); });
        dialog.endModal(1);
        ASSERT_EQ(reports.size(), 1u) << c.what;
        EXPECT_EQ(reports.front(), c.reported) << c.what;
        ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !dialog.isWindow(); })) << c.what;
    }
}

// --- focus ---------------------------------------------------------------------------------

TEST_F(FormFrameTest, TheFormHearsEveryMoveOfTheApplicationsFocus)
{
    struct CFocusForm : CRecordingForm
    {
        std::vector<std::pair<IWindow*, IWindow*>> moves;
        void onFocusChanged(IWindow* previous, IWindow* current) override
        {
            moves.emplace_back(previous, current);
        }
    } focused;
    focused.createTopLevelForm(nullptr);
    focused.setClientSize(300, 200);
    testctl::CTestButton first;
    first.create(&focused, framePlace(10, 10, 80, 24), CStringUtf8("Fold"), 0, 3);
    testctl::CTestButton second;
    second.create(&focused, framePlace(10, 40, 80, 24), CStringUtf8("Call"), 0, 4);
    focused.setVisible(true);
    focused.widget()->activateWindow();
    ASSERT_TRUE(vq_testsupport::waitUntil(
        [&] { return QGuiApplication::focusWindow() == focused.widget()->windowHandle(); }));
    focused.widget()->setFocus();
    QCoreApplication::processEvents();
    focused.moves.clear();

    auto* firstWidget = static_cast<QWidget*>(first.qObject());
    auto* secondWidget = static_cast<QWidget*>(second.qObject());
    firstWidget->setFocus();
    secondWidget->setFocus();
    secondWidget->setFocus(); // the same object again is no move
    secondWidget->clearFocus();
    using Move = std::pair<IWindow*, IWindow*>;
    const std::vector<Move> expected = {{&focused, &first}, {&first, &second}, {&second, &focused}};
    EXPECT_EQ(focused.moves, expected);
}

// --- tool tips ---------------------------------------------------------------------------------

// Answers help requests as the scene would, without showing a tip window (the offscreen
// platform cannot raise one).
class CTipScene : public QGraphicsScene
{
public:
    using QGraphicsScene::QGraphicsScene;
    QString lastTip;
    QWidget* lastWidget = nullptr;

protected:
    void helpEvent(QGraphicsSceneHelpEvent* event) override
    {
        lastWidget = event->widget();
        const QList<QGraphicsItem*> under = items(event->scenePos());
        lastTip = under.isEmpty() ? QString() : under.front()->toolTip();
        event->setAccepted(!lastTip.isEmpty());
    }
};

TEST_F(FormFrameTest, ToolTipsOverAMouseTransparentViewComeFromItsScene)
{
    makeTopLevel();
    CTipScene scene(0, 0, 200, 100);
    scene.addRect(10, 10, 50, 30)->setToolTip(QStringLiteral("Pot"));
    scene.addRect(140, 60, 50, 30)->setToolTip(QStringLiteral("Under a button"));
    auto* view = new QGraphicsView(&scene, form.widget());
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setGeometry(0, 100, 200, 100);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    testctl::CTestButton button;
    button.create(&form, framePlace(140, 160, 50, 30), CStringUtf8("Bet"), 0, 9);
    form.setVisible(true);

    const struct
    {
        const char* what;
        QPoint at;
        bool asked;
        const char* tip;
    } cases[] = {
        {"over an item with a tip", QPoint(20, 120), true, "Pot"},
        {"over the bare scene", QPoint(100, 190), true, ""},
        {"over a control above the view", QPoint(150, 170), false, ""},
        {"outside the view", QPoint(250, 20), true, ""},
    };
    for (const auto& c : cases) {
        scene.lastWidget = nullptr;
        scene.lastTip.clear();
        QHelpEvent request(QEvent::ToolTip, c.at, form.widget()->mapToGlobal(c.at));
        QCoreApplication::sendEvent(form.widget(), &request);
        EXPECT_EQ(scene.lastWidget != nullptr, c.asked) << c.what;
        if (c.asked) {
            EXPECT_EQ(scene.lastWidget, view->viewport()) << c.what;
        }
        EXPECT_EQ(scene.lastTip, QString::fromUtf8(c.tip)) << c.what;
        EXPECT_EQ(request.isAccepted(), *c.tip != '\0') << c.what;
    }
}

// --- orientation ------------------------------------------------------------------------------

TEST_F(FormFrameTest, TheWatcherSkipsResizesAgainstTheWantedOrientation)
{
    const struct
    {
        int orientation;
        int width;
        int height;
        bool handled;
    } cases[] = {
        {1, 400, 300, false}, {1, 300, 400, true}, {2, 300, 400, false},
        {2, 400, 300, true},  {0, 400, 300, true}, {0, 300, 400, true},
    };
    for (const auto& c : cases) {
        CRecordingForm shaped;
        shaped.setManualResize(true);
        shaped.setDesignSize(CSize(200, 200));
        shaped.setOrientation(c.orientation);
        EXPECT_EQ(shaped.orientation(), c.orientation);
        shaped.createTopLevelForm(nullptr);
        shaped.setClientSize(200, 200);
        shaped.setVisible(true);
        shaped.setClientSize(c.width, c.height);
        EXPECT_EQ(shaped.begun.size(), c.handled ? 1u : 0u)
            << c.orientation << ": " << c.width << "x" << c.height;
        if (c.handled) {
            ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !shaped.ended.empty(); }));
        }
    }
}

} // namespace
} // namespace Poker::scl
