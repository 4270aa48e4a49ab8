// The view-stack controller over widget views: the stack and its notices, the navigation bar,
// the slides driven to their end (no test waits for the animation timer), teardown, and the
// single-view animations.
#include "config/converters/application_texts.h"
#include "config/converters/strings_bundle.h"
#include "controls/core/sclviewstackanimatorbase.h"
#include "controls/core/sclviewstackcontroller.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetviewstackanimator.h"
#include "controls/widgets/tests/sclwidgetform_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QAbstractAnimation>
#include <QAnimationGroup>
#include <QCalendarWidget>
#include <QGraphicsEffect>
#include <QGraphicsView>
#include <QPropertyAnimation>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestButton;
using testctl::CTestLabel;
using testctl::CTestTopLevel;

CPosition stackPos(int x, int y, int w, int h, int hAnchor = 0)
{
    CPosition p(x, y, w, h, hAnchor, 0);
    p.hasWidth = true;
    p.hasHeight = true;
    return p;
}

class CMapTexts : public IViewStackTextSource
{
public:
    std::map<std::string, std::string> texts;
    CStringUtf8 viewStackText(const CStringUtf8& key) const override
    {
        const auto found = texts.find(key.c_str());
        return found != texts.end() ? CStringUtf8(found->second.c_str()) : key;
    }
};

// A view that says when it is deleted.
class CView : public CTestLabel
{
public:
    CView(IWindow* parent, const char* name, std::vector<std::string>* deleted)
        : m_name(name), m_deleted(deleted)
    {
        create(parent, stackPos(0, 0, 320, 200), name, 0, 0);
    }
    ~CView() override
    {
        if (m_deleted != nullptr) {
            m_deleted->push_back(m_name);
        }
    }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::vector<std::string>* m_deleted;
};

std::string nameOf(IWindow* view)
{
    auto* named = dynamic_cast<CView*>(view);
    return named != nullptr ? named->name() : std::string("?");
}

// Writes every notice as one line: "willShow B info anim".
class CRecorder : public IViewStackControllerEvents
{
public:
    std::vector<std::string> log;
    std::function<void(const std::string&)> onNotice;

    void viewStackWillShowView(CViewStackController*, IWindow* view, const CViewStackItemInfo* info,
                               bool animated) override
    {
        add("willShow", view, info != nullptr ? " info" : " -", animated);
    }
    void viewStackWillHideView(CViewStackController*, IWindow* view, bool animated) override
    {
        add("willHide", view, "", animated);
    }
    void viewStackDidShowView(CViewStackController*, IWindow* view, const CViewStackItemInfo* info,
                              bool animated) override
    {
        add("didShow", view, info != nullptr ? " info" : " -", animated);
    }
    void viewStackDidHideView(CViewStackController*, IWindow* view, bool animated) override
    {
        add("didHide", view, "", animated);
    }
    void viewStackWillResizeView(CViewStackController*, IWindow* view, bool animated) override
    {
        add("willResize", view, "", animated);
    }
    void viewStackDidResizeView(CViewStackController*, IWindow* view, bool animated) override
    {
        add("didResize", view, "", animated);
    }

private:
    void add(const char* what, IWindow* view, const char* info, bool animated)
    {
        const std::string line =
            std::string(what) + " " + nameOf(view) + info + (animated ? " anim" : "");
        log.push_back(line);
        if (onNotice) {
            onNotice(line);
        }
    }
};

QAbstractAnimation* groupOf(const CViewStackController& controller)
{
    QtViewStackAnimatorBase* animator = controller.animator();
    return animator != nullptr ? qobject_cast<QAbstractAnimation*>(animator->animationGroup())
                               : nullptr;
}

// Runs the animation group to its end at once, as the animation timer would.
void driveToEnd(const CViewStackController& controller)
{
    QAbstractAnimation* group = groupOf(controller);
    ASSERT_NE(group, nullptr);
    group->setCurrentTime(group->totalDuration());
}

class ViewStackTest : public ::testing::Test
{
protected:
    ViewStackTest()
    {
        initWidgetBackend();
        texts.texts = {{"t.root", "Lobby"},          {"b.root", "Lobby"}, {"t.cash", "Cashier"},
                       {"b.cash", "Cashier"},        {"r.cash", "Edit"},  {"t.hist", "History"},
                       {"t.amp", "Hands & Chips %1"}};
        back.create(&top, stackPos(0, 0, 60, 30), "<", 0, 1);
        title.create(&top, stackPos(100, 0, 120, 30), "", 0, 2);
        right.create(&top, stackPos(260, 0, 60, 30), "", 0, 3);
        root = new CView(&top, "A", &deleted);
    }
    ~ViewStackTest() override { controller.reset(); }

    // A new root for the next controller; the first one is the fixture's.
    void freshRoot()
    {
        if (controller) {
            controller.reset();
            root = new CView(&top, "A", &deleted);
        }
    }
    void makeController(bool rootHasBack)
    {
        controller = std::make_unique<CViewStackController>(root, info("t.root", "b.root", ""),
                                                            &back, &title, &right, rootHasBack);
        controller->addListener(&recorder);
    }
    CViewStackItemInfo* info(const char* t, const char* b, const char* r)
    {
        return new CViewStackItemInfo(&texts, t, b, r);
    }
    CView* view(const char* name) { return new CView(&top, name, &deleted); }
    std::string backText() const { return back.button()->text().toStdString(); }
    std::string titleText() const { return title.label()->text().toStdString(); }

    CTestTopLevel top{320, 240};
    CTestButton back;
    CTestLabel title;
    CTestButton right;
    CMapTexts texts;
    std::vector<std::string> deleted;
    CView* root = nullptr;
    CRecorder recorder;
    std::unique_ptr<CViewStackController> controller;
};

using Log = std::vector<std::string>;

TEST_F(ViewStackTest, PushAndPopWithoutAnimationNotifyInOrderAndCloseThePoppedView)
{
    makeController(false);
    EXPECT_TRUE(recorder.log.empty()) << "the constructor sends nothing";
    CView* cash = view("B");
    controller->push(cash, info("t.cash", "b.cash", "r.cash"), false);
    EXPECT_EQ(recorder.log, (Log{"willHide A", "willShow B info", "didHide A", "didShow B info"}));
    EXPECT_TRUE(root->isHidden());
    EXPECT_FALSE(cash->isHidden());
    EXPECT_EQ(controller->views(), (std::vector<IWindow*>{root, cash}));

    recorder.log.clear();
    controller->pop(false);
    EXPECT_EQ(recorder.log, (Log{"willHide B", "willShow A info", "didHide B", "didShow A info"}));
    EXPECT_EQ(deleted, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(root->isHidden());

    recorder.log.clear();
    for (const bool animated : {false, true}) {
        controller->pop(animated); // only the root: nothing
    }
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(controller->views().size(), 1u);
}

TEST_F(ViewStackTest, TheBarFollowsTheTopView)
{
    struct Case
    {
        bool rootHasBack;
        bool backShownOnRoot;
        const char* backOnRoot;
        int titleXOnRoot; // moved aside while the back button shows
    };
    const Case cases[] = {
        {false, false, "", 100}, {true, true, "Lobby", 170}, // the root names itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rootHasBack);
        freshRoot();
        back.setVisible(!c.rootHasBack); // the opposite of what the bar must show at first
        back.setPosition(stackPos(0, 0, 60, 30));
        title.setPosition(stackPos(100, 0, 120, 30));
        makeController(c.rootHasBack);
        EXPECT_EQ(!back.isHidden(), c.backShownOnRoot);
        EXPECT_EQ(titleText(), "Lobby");
        EXPECT_EQ(title.position(), stackPos(c.titleXOnRoot, 0, 120, 30));
        EXPECT_TRUE(right.isHidden()) << "an empty right key hides the right button";
        if (c.rootHasBack) {
            EXPECT_EQ(backText(), c.backOnRoot);
        }

        controller->push(view("B"), info("t.cash", "b.cash", "r.cash"), false);
        EXPECT_FALSE(back.isHidden());
        EXPECT_EQ(backText(), "Lobby") << "the back button names the view it returns to";
        EXPECT_EQ(titleText(), "Cashier");
        EXPECT_FALSE(right.isHidden());
        EXPECT_EQ(right.button()->text().toStdString(), "Edit");

        controller->pop(false);
        EXPECT_EQ(!back.isHidden(), c.backShownOnRoot);
        EXPECT_EQ(titleText(), "Lobby");
        EXPECT_TRUE(right.isHidden());
        EXPECT_EQ(title.position(), stackPos(c.titleXOnRoot, 0, 120, 30));
    }
}

TEST_F(ViewStackTest, TheTitleMakesRoomForTheBackButton)
{
    struct Case
    {
        int hAnchor;
        CPosition moved;
    };
    // d = the back button's width (60) + 10.
    const Case cases[] = {
        {0, stackPos(170, 0, 120, 30, 0)}, // left-anchored: moved right
        {1, stackPos(100, 0, 50, 30, 1)},  // centred: narrowed
        {2, stackPos(100, 0, 120, 30, 2)}, // other anchors stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hAnchor);
        freshRoot();
        title.setPosition(stackPos(100, 0, 120, 30, c.hAnchor));
        makeController(false);
        controller->push(view("B"), info("t.cash", "b.cash", ""), false);
        EXPECT_EQ(title.position(), c.moved);
        EXPECT_EQ(controller->savedTitlePosition(), stackPos(100, 0, 120, 30, c.hAnchor));
        controller->popToRoot(false);
        EXPECT_EQ(title.position(), stackPos(100, 0, 120, 30, c.hAnchor));
        EXPECT_TRUE(back.isHidden());
    }
}

TEST_F(ViewStackTest, TitlesDoubleAmpersandsButNotTheirArguments)
{
    makeController(false);
    CViewStackItemInfo* hands = info("t.amp", "", "");
    hands->titleArgs.push_back("R&D");
    EXPECT_EQ(std::string(hands->title().c_str()), "Hands && Chips R&D");
    controller->push(view("B"), hands, false);
    EXPECT_EQ(titleText(), "Hands && Chips R&D");
}

TEST_F(ViewStackTest, TheApplicationsOnlyBackTextServesPushAndPopOnly)
{
    withApplicationTexts(
        [](CStringBundle& bundle) { bundle.setString("common-string.only.btn-back", "Back"); });
    makeController(false);
    controller->push(view("B"), info("t.cash", "b.cash", ""), false);
    EXPECT_EQ(backText(), "Back");
    controller->push(view("C"), info("t.hist", "", ""), false);
    EXPECT_EQ(backText(), "Back");
    controller->pop(false);
    EXPECT_EQ(backText(), "Back");
    controller->popToView(controller->views()[1]);
    EXPECT_EQ(backText(), "Lobby") << "popToView takes the text from the infos again";
    withApplicationTexts(
        [](CStringBundle& bundle) { bundle.removeString("common-string.only.btn-back"); });
}

TEST_F(ViewStackTest, AnAnimatedPushSlidesTheNewViewInFromTheRight)
{
    makeController(false);
    CView* cash = view("B");
    controller->push(cash, info("t.cash", "b.cash", ""), true);
    EXPECT_TRUE(controller->isAnimating());
    EXPECT_EQ(recorder.log, (Log{"willHide A anim", "willShow B info anim"}));
    EXPECT_EQ(cash->windowRect().x, 320) << "starts one view width to the right";
    QAbstractAnimation* group = groupOf(*controller);
    ASSERT_NE(group, nullptr);
    EXPECT_GE(group->totalDuration(), 150);
    EXPECT_LE(group->totalDuration(), 250);
    EXPECT_EQ(qobject_cast<QAnimationGroup*>(group)->animationCount(), 2);

    driveToEnd(*controller);
    EXPECT_FALSE(controller->isAnimating());
    EXPECT_EQ(recorder.log, (Log{"willHide A anim", "willShow B info anim", "didHide A anim",
                                 "didShow B info anim"}));
    EXPECT_EQ(cash->windowRect().x, 0);
    EXPECT_TRUE(root->isHidden());
    EXPECT_EQ(root->windowRect().x, 0) << "the old view waits at the new view's place";

    recorder.log.clear();
    controller->pop(true);
    EXPECT_TRUE(deleted.empty()) << "the popped view lives until the slide ends";
    driveToEnd(*controller);
    EXPECT_EQ(recorder.log, (Log{"willHide B anim", "willShow A info anim", "didHide B anim",
                                 "didShow A info anim"}));
    EXPECT_EQ(deleted, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(root->isHidden());
}

TEST_F(ViewStackTest, AnAnimatedPushDuringASlideFinishesTheSlideAndKeepsTheNewView)
{
    makeController(false);
    CView* cash = view("B");
    controller->push(cash, info("t.cash", "b.cash", ""), true);
    CView* history = view("C");
    controller->push(history, info("t.hist", "", ""), true);
    EXPECT_TRUE(deleted.empty()) << "the second page is not lost";
    EXPECT_EQ(cash->windowRect().x, 0) << "the first slide ended where it would have";
    EXPECT_EQ(history->windowRect().x, 320);
    EXPECT_EQ(controller->views().size(), 3u);
    EXPECT_EQ(recorder.log,
              (Log{"willHide A anim", "willShow B info anim", "didHide A anim",
                   "didShow B info anim", "willHide B anim", "willShow C info anim"}));
    EXPECT_EQ(titleText(), "History");
    driveToEnd(*controller);
    EXPECT_EQ(recorder.log.back(), "didShow C info anim");
    EXPECT_FALSE(history->isHidden());
}

TEST_F(ViewStackTest, APoppedFormIsClosedWithMinusOneAfterItsSlide)
{
    testctl::CPlatformNoteFilter notes;
    makeController(false);
    auto* page = new testctl::CRecordingForm;
    std::vector<int> asked;
    bool destroyed = false;
    page->veto = [&asked](int result) {
        asked.push_back(result);
        return false; // a form may not refuse to leave the stack: it is deleted anyway
    };
    page->destroyed = &destroyed;
    page->setDeleteWhenClosed(true);
    ASSERT_TRUE(page->createPanel(&top));
    controller->push(page, info("t.cash", "b.cash", ""), true);
    EXPECT_FALSE(page->deleteWhenClosed()) << "the controller deletes it itself";
    driveToEnd(*controller);
    controller->pop(true);
    EXPECT_FALSE(destroyed);
    driveToEnd(*controller);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(asked, (std::vector<int>{-1}));
}

TEST_F(ViewStackTest, TeardownDuringASlideSendsNothingAndDeletesEveryView)
{
    makeController(false);
    controller->push(view("B"), info("t.cash", "b.cash", ""), false);
    controller->pop(true);
    recorder.log.clear();
    controller.reset();
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(deleted, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(back.isWindow()) << "the bar belongs to its panel";
}

TEST_F(ViewStackTest, PopToViewAndPopToRoot)
{
    makeController(false);
    CView* b = view("B");
    controller->push(b, info("t.cash", "b.cash", ""), false);
    controller->push(view("C"), info("t.hist", "", ""), false);
    controller->push(view("D"), info("t.hist", "", ""), false);
    recorder.log.clear();
    controller->popToView(b);
    EXPECT_EQ(recorder.log, (Log{"willHide D", "didHide D", "willHide C", "willShow B info",
                                 "didHide C", "didShow B info"}));
    EXPECT_EQ(deleted, (std::vector<std::string>{"D", "C"}));

    // A view that is not on the stack: down to the root, which hears only the did-notice.
    recorder.log.clear();
    controller->popToView(nullptr);
    EXPECT_EQ(recorder.log, (Log{"willHide B", "didHide B", "didShow A info"}));

    controller->push(view("E"), info("t.cash", "b.cash", ""), false);
    controller->push(view("F"), info("t.hist", "", ""), false);
    recorder.log.clear();
    controller->popToRoot(true); // E goes at once, F slides
    EXPECT_EQ(recorder.log,
              (Log{"willHide E", "didHide E", "willHide F anim", "willShow A info anim"}));
    driveToEnd(*controller);
    EXPECT_EQ(controller->views(), (std::vector<IWindow*>{root}));
    EXPECT_EQ(recorder.log.back(), "didShow A info anim");
}

TEST_F(ViewStackTest, InsertAndRemoveViews)
{
    makeController(false);
    CView* b = view("B");
    controller->push(b, info("t.cash", "b.cash", ""), false);
    recorder.log.clear();
    CView* inserted = view("I");
    controller->insertView(inserted, info("t.hist", "", ""), b);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_TRUE(inserted->isHidden());
    EXPECT_EQ(controller->views(), (std::vector<IWindow*>{root, inserted, b}));

    controller->removeView(inserted); // from the middle: no notice, bar unchanged
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(deleted, (std::vector<std::string>{"I"}));
    EXPECT_EQ(titleText(), "Cashier");

    controller->insertView(view("J"), info("t.hist", "", ""), nullptr); // not there: pushed
    EXPECT_EQ(titleText(), "History");
    EXPECT_EQ(recorder.log.back(), "didShow J info");

    recorder.log.clear();
    controller->removeView(controller->views().back()); // the top: a pop
    EXPECT_EQ(recorder.log, (Log{"willHide J", "willShow B info", "didHide J", "didShow B info"}));

    CViewStackController empty;
    empty.insertView(view("K"), info("t.hist", "", ""), nullptr);
    EXPECT_EQ(deleted.back(), "K") << "an empty stack disposes of the view";
}

TEST_F(ViewStackTest, ListenersMayLeaveAndJoinInsideANotice)
{
    makeController(false);
    CRecorder second;
    controller->addListener(&second);
    controller->addListener(&recorder); // moved to the end
    recorder.onNotice = [&](const std::string& line) {
        if (line.rfind("willShow", 0) == 0) {
            controller->removeListener(&recorder);
        }
    };
    controller->push(view("B"), info("t.cash", "b.cash", ""), false);
    EXPECT_EQ(recorder.log, (Log{"willHide A", "willShow B info"}));
    EXPECT_EQ(second.log.size(), 4u);
    EXPECT_FALSE(controller->hasListener(&recorder));
}

TEST_F(ViewStackTest, AListenerMayDeleteTheControllerWhenTheSlideEnds)
{
    makeController(false);
    CRecorder later; // registered after the one that deletes: hears nothing more
    controller->addListener(&later);
    recorder.onNotice = [&](const std::string& line) {
        if (line.rfind("didShow", 0) == 0) {
            controller.reset();
        }
    };
    controller->push(view("B"), info("t.cash", "b.cash", ""), true);
    driveToEnd(*controller);
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(recorder.log.back(), "didShow B info anim");
    EXPECT_EQ(later.log.back(), "didHide A anim");
    EXPECT_EQ(deleted, (std::vector<std::string>{"B", "A"}));
}

TEST_F(ViewStackTest, HideAndShowTheStack)
{
    makeController(false);
    controller->push(view("B"), info("t.cash", "b.cash", "r.cash"), false);
    recorder.log.clear();
    controller->hide();
    EXPECT_TRUE(back.isHidden());
    EXPECT_TRUE(title.isHidden());
    EXPECT_TRUE(right.isHidden());
    EXPECT_TRUE(controller->views().back()->isHidden());
    controller->show();
    EXPECT_FALSE(title.isHidden());
    EXPECT_FALSE(right.isHidden());
    EXPECT_FALSE(controller->views().back()->isHidden());
    EXPECT_EQ(recorder.log, (Log{"willHide B", "didHide B", "willShow B info", "didShow B info"}));
}

// --- single views -----------------------------------------------------------------------------

// The views here sit on no stack: the test owns them.
class ViewAnimationTest : public ViewStackTest
{
protected:
    ViewAnimationTest()
    {
        controller = std::make_unique<CViewStackController>();
        controller->addListener(&recorder);
        owned.emplace_back(root);
        root->setVisible(false);
    }
    ~ViewAnimationTest() override { controller.reset(); }
    CView* loose(const char* name)
    {
        owned.emplace_back(view(name));
        return owned.back().get();
    }

    std::vector<std::unique_ptr<CView>> owned;
};

TEST_F(ViewAnimationTest, EdgeSlidesStartOutsideTheirEdgeAndTakeTheirTime)
{
    struct Case
    {
        const char* name;
        bool show;
        std::uint32_t edges;
        CPoint start;
        int minMs;
        int maxMs;
    };
    const Case cases[] = {
        {"right+bottom in", true, slideEdgeRight | slideEdgeBottom, {320, 240}, 350, 450},
        {"left in", true, slideEdgeLeft, {-320, 0}, 350, 450},
        {"top out", false, slideEdgeTop, {0, 0}, 250, 350},
        {"bottom in", true, slideEdgeBottom, {0, 240}, 150, 250},
        {"both pairs", true, 3 | 12, {0, 0}, 150, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.log.clear();
        root->setVisible(!c.show);
        root->move(0, 0);
        if (c.show) {
            controller->slideInView(root, c.edges);
        } else {
            controller->slideOutView(root, c.edges);
        }
        EXPECT_EQ(root->windowRect().topLeft(), c.start);
        QAbstractAnimation* group = groupOf(*controller);
        ASSERT_NE(group, nullptr);
        EXPECT_GE(group->totalDuration(), c.minMs);
        EXPECT_LE(group->totalDuration(), c.maxMs);
        driveToEnd(*controller);
        EXPECT_EQ(root->windowRect().topLeft(), CPoint(0, 0)) << "back at its own place";
        EXPECT_EQ(root->isHidden(), !c.show);
        const Log expected = c.show ? Log{"willShow A - anim", "didShow A - anim"}
                                    : Log{"willHide A anim", "didHide A anim"};
        EXPECT_EQ(recorder.log, expected);
    }
}

TEST_F(ViewAnimationTest, TheDurationTable)
{
    struct Case
    {
        bool horizontal;
        bool show;
        bool staticControl;
        int ms;
    };
    const Case cases[] = {
        {true, true, false, 400},   {true, false, false, 400}, {false, true, false, 200},
        {false, false, false, 300}, {false, false, true, 900},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            QtViewStackAnimator::edgeSlideDuration(200, c.horizontal, c.show, c.staticControl),
            c.ms);
    }
    EXPECT_EQ(QtViewStackAnimator::crossFadeDuration(200, true), 600);
    EXPECT_EQ(QtViewStackAnimator::crossFadeDuration(200, false), 200);
    EXPECT_EQ(QtViewStackAnimator::resizeDuration(200), 100);

    // The controller's own duration reaches the animator.
    controller->setAnimationDuration(50);
    controller->slideInView(root, slideEdgeLeft);
    EXPECT_EQ(controller->animator()->duration(), 50);
    EXPECT_LE(groupOf(*controller)->totalDuration(), 100);
    driveToEnd(*controller);
}

TEST_F(ViewAnimationTest, ASlideDuringAnotherFinishesTheFirstBeforeItsOwnNotice)
{
    CView* other = loose("B");
    other->setVisible(false);
    controller->slideInView(root, slideEdgeLeft);
    controller->slideInView(other, slideEdgeRight);
    EXPECT_EQ(recorder.log, (Log{"willShow A - anim", "didShow A - anim", "willShow B - anim"}));
    driveToEnd(*controller);
    EXPECT_EQ(recorder.log.back(), "didShow B - anim");
}

TEST_F(ViewAnimationTest, SlidesPreparedTogetherRunAsOneGroup)
{
    CView* b = loose("B");
    CView* c = loose("C");
    CView* d = loose("D");
    controller->slideOutViews({b, c}, slideEdgeLeft, false);
    EXPECT_FALSE(controller->isAnimating());
    controller->slideInViews({d}, slideEdgeRight, true);
    EXPECT_TRUE(controller->isAnimating());
    EXPECT_EQ(qobject_cast<QAnimationGroup*>(groupOf(*controller))->animationCount(), 3);
    driveToEnd(*controller);
    EXPECT_EQ(recorder.log, (Log{"willHide B anim", "willHide C anim", "willShow D - anim",
                                 "didHide B anim", "didHide C anim", "didShow D - anim"}));

    recorder.log.clear();
    controller->slideInViews({}, slideEdgeRight, true);
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(ViewAnimationTest, TheInOutEffectDuringAnotherAnimationActsAtOnce)
{
    CView* b = loose("B");
    controller->slideInView(root, slideEdgeLeft);
    recorder.log.clear();
    controller->slideInOutView(b, false);
    EXPECT_EQ(recorder.log, (Log{"willHide B anim", "didHide B"}));
    EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(controller->isAnimating()) << "the running slide goes on";
    driveToEnd(*controller);
}

TEST_F(ViewAnimationTest, TheInOutEffectFadesACalendarsCellsAndRemovesEveryEffect)
{
    auto* calendar = new QCalendarWidget(static_cast<QWidget*>(root->qObject()));
    root->setVisible(true);
    controller->slideInOutView(root, false);
    EXPECT_NE(static_cast<QWidget*>(root->qObject())->graphicsEffect(), nullptr);
    std::vector<QWidget*> faded;
    for (QWidget* child : calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->graphicsEffect() != nullptr) {
            faded.push_back(child);
        }
    }
    EXPECT_FALSE(faded.empty());
    QAbstractAnimation* group = groupOf(*controller);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->totalDuration(), 150);
    driveToEnd(*controller);
    EXPECT_EQ(static_cast<QWidget*>(root->qObject())->graphicsEffect(), nullptr);
    for (QWidget* child : faded) {
        EXPECT_EQ(child->graphicsEffect(), nullptr);
    }
    EXPECT_TRUE(root->isHidden());
    EXPECT_EQ(recorder.log, (Log{"willHide A anim", "didHide A anim"}));
}

TEST_F(ViewAnimationTest, ACrossFadeOfAChildFadesItsSnapshotInAnOverlay)
{
    CView* b = loose("B");
    root->setVisible(true);
    controller->fadeInView(b, root);
    auto* animator = dynamic_cast<QtViewStackAnimator*>(controller->animator());
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->overlay(), nullptr);
    EXPECT_EQ(animator->overlay()->parentWidget(), top.widget());
    EXPECT_TRUE(root->isHidden()) << "the view to hide is in the snapshot only";
    EXPECT_EQ(groupOf(*controller)->totalDuration(), 200);
    driveToEnd(*controller);
    EXPECT_EQ(animator->overlay(), nullptr);
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(recorder.log, (Log{"willShow B - anim", "didShow B - anim"}));

    recorder.log.clear();
    controller->fadeOutView(b);
    driveToEnd(*controller);
    EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(recorder.log, (Log{"willHide B anim", "didHide B anim"}));
}

TEST_F(ViewAnimationTest, ACrossFadeOfATopLevelFormWithNothingBehindItStillReports)
{
    testctl::CPlatformNoteFilter notes;
    CTestLabel detached; // a reference without a widget; no window is active offscreen
    for (IWindow* reference : {static_cast<IWindow*>(nullptr), static_cast<IWindow*>(&detached)}) {
        SCOPED_TRACE(reference == nullptr ? "no reference" : "reference without a widget");
        recorder.log.clear();
        testctl::CRecordingForm form;
        ASSERT_TRUE(form.createTopLevelForm(nullptr));
        controller->fadeInView(&form, reference);
        // Shown at once, and the did-notice comes: a panel waiting for it would wait for ever.
        EXPECT_EQ(recorder.log, (Log{"willShow ? - anim", "didShow ? - anim"}));
        EXPECT_FALSE(form.isHidden());
        EXPECT_FALSE(controller->isAnimating());
        controller->fadeOutView(&form);
        EXPECT_EQ(recorder.log.back(), "didHide ? anim");
        EXPECT_TRUE(form.isHidden());
    }
}

TEST_F(ViewAnimationTest, ATopLevelFormFadesInOverItsReferenceCentredOnBlack)
{
    testctl::CPlatformNoteFilter notes;
    CTestTopLevel reference(200, 100);
    QPalette palette = reference.widget()->palette();
    palette.setColor(QPalette::Window, QColor(0, 160, 0));
    reference.widget()->setPalette(palette);
    reference.widget()->setAutoFillBackground(true);
    testctl::CRecordingForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    form.setClientSize(400, 300);
    controller->fadeInView(&form, &reference);
    auto* animator = dynamic_cast<QtViewStackAnimator*>(controller->animator());
    ASSERT_NE(animator, nullptr);
    QGraphicsView* overlay = animator->overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parentWidget(), form.widget());
    EXPECT_EQ(groupOf(*controller)->totalDuration(), 600);
    QImage behind;
    for (QGraphicsItem* item : overlay->scene()->items()) {
        if (item->zValue() == 1) {
            behind = static_cast<QGraphicsPixmapItem*>(item)->pixmap().toImage();
        }
    }
    ASSERT_FALSE(behind.isNull());
    EXPECT_EQ(QColor(behind.pixel(200, 150)), QColor(0, 160, 0)) << "the reference, centred";
    EXPECT_EQ(QColor(behind.pixel(5, 5)), QColor(Qt::black));
    driveToEnd(*controller);
    EXPECT_EQ(animator->overlay(), nullptr);
    EXPECT_FALSE(form.isHidden());
    EXPECT_EQ(recorder.log, (Log{"willShow ? - anim", "didShow ? - anim"}));
}

TEST_F(ViewAnimationTest, AResizeToTheSameTopLeftAnimatesTheSizeOnly)
{
    root->setVisible(true);
    controller->resizeView(root, CPosition(0, 0, 200, 100));
    QAbstractAnimation* group = groupOf(*controller);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(qobject_cast<QAnimationGroup*>(group)->animationCount(), 1);
    EXPECT_EQ(group->totalDuration(), 100);
    driveToEnd(*controller);
    EXPECT_EQ(root->windowRect(), CPosition(0, 0, 200, 100));
    EXPECT_EQ(recorder.log, (Log{"willResize A anim", "didResize A anim"}));

    // Moved too: both.
    controller->resizeView(root, CPosition(10, 20, 200, 100));
    EXPECT_EQ(qobject_cast<QAnimationGroup*>(groupOf(*controller))->animationCount(), 2);
    driveToEnd(*controller);
    EXPECT_EQ(root->windowRect(), CPosition(10, 20, 200, 100));
}

} // namespace
} // namespace Poker::scl
