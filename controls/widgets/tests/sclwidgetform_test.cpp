#include "controls/core/istatic.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/qtformeventwatcher.h"
#include "controls/widgets/sclwidgetform.h"
#include "controls/widgets/tests/sclwidgetform_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CRecordingForm;
using testctl::CTestButton;
using testctl::onNextPass;

CPosition at(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.hasWidth = true;
    p.hasHeight = true;
    return p;
}

bool endsWith(const CStringUtf8& text, const char* tail)
{
    return orv::base::toQString(text).endsWith(QString::fromUtf8(tail));
}

// Forms shown on the offscreen platform make it note what it cannot do; nothing else may warn.
class WidgetFormTest : public ::testing::Test
{
protected:
    testctl::CPlatformNoteFilter notes;
};

// --- creation --------------------------------------------------------------------------------

TEST(WidgetFormDeathTest, CreationOperationsRefuseAFormOfAnotherKindOrWithAWindow)
{
    struct Case
    {
        const char* name;
        std::function<void()> misuse;
        const char* message;
    };
    const Case cases[] = {
        {"top level twice",
         [] {
             CWidgetForm form;
             form.createTopLevelForm(nullptr);
             form.createTopLevelForm(nullptr);
         },
         "!WIN\\( \\*this \\).isWindow\\(\\) && !m_isDialog && !m_isPanel.*iform"},
        {"dialog after panel",
         [] {
             testctl::CTestTopLevel top;
             CWidgetForm form;
             form.createPanel(&top);
             form.window().destroyWindow();
             form.createDialog(nullptr);
         },
         "!WIN\\( \\*this \\).isWindow\\(\\) && !m_isPanel.*iform"},
        {"panel after dialog",
         [] {
             testctl::CTestTopLevel top;
             CWidgetForm form;
             form.createDialog(nullptr);
             form.window().destroyWindow();
             form.createPanel(&top);
         },
         "!WIN\\( \\*this \\).isWindow\\(\\) && !m_isDialog.*iform"},
        {"panel without a parent",
         [] {
             CWidgetForm form;
             form.createPanel(nullptr);
         },
         "qOwnerWidget != nullptr.*sclform"},
        {"endModal of a top-level form",
         [] {
             CWidgetForm form;
             form.createTopLevelForm(nullptr);
             form.endModal(1);
         },
         "WIN\\( \\*this \\).isWindow\\(\\) && m_isDialog.*iform.*endModal"},
        {"dialog accessor of a panel",
         [] {
             testctl::CTestTopLevel top;
             CWidgetForm form;
             form.createPanel(&top);
             form.qDialog();
         },
         "m_isDialog == true && m_isPanel == false.*sclform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(c.misuse(), c.message);
    }
}

TEST_F(WidgetFormTest, EachKindGetsItsQtObjectAndStyleSheet)
{
    CWidgetForm top;
    ASSERT_TRUE(top.createTopLevelForm(nullptr));
    EXPECT_NE(qobject_cast<QMainWindow*>(top.qObject()), nullptr);
    EXPECT_TRUE(endsWith(top.styleSheet(), "background-color: black; }"));
    EXPECT_TRUE(top.windowFlags() & Qt::MaximizeUsingFullscreenGeometryHint);
    EXPECT_EQ(top.extraHeight(), 0);

    CWidgetForm dialog;
    ASSERT_TRUE(dialog.createDialog(&top));
    EXPECT_NE(qobject_cast<QtCustomDialog*>(dialog.qObject()), nullptr);
    EXPECT_EQ(static_cast<QWidget*>(dialog.qObject())->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(endsWith(dialog.styleSheet(), "background-color: black; }"));

    CWidgetForm panel;
    ASSERT_TRUE(panel.createPanel(&top));
    auto* box = qobject_cast<QGroupBox*>(panel.qObject());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isFlat());
    EXPECT_TRUE(panel.isHidden()); // panels start hidden
    EXPECT_TRUE(endsWith(panel.styleSheet(), "background-color: transparent; border: none; }"));
    EXPECT_EQ(panel.hostForm(), &top);
    EXPECT_EQ(panel.windowFlags(), 0u);

    // Borderless once: transparent, frameless dialog flags.
    top.setBorderless();
    EXPECT_TRUE(top.isBorderless());
    EXPECT_TRUE(endsWith(top.styleSheet(), "background-color: transparent; }"));
    EXPECT_EQ(top.windowFlags() & 0x2803u, 0x2803u);
    panel.setBorderless();
    EXPECT_FALSE(panel.isBorderless());

    EXPECT_EQ(IForm::createInstance(1), nullptr); // the Qt Quick backend is not there yet
    EXPECT_EQ(IForm::createInstance(7), nullptr);
    std::unique_ptr<IForm> made(IForm::createInstance(0));
    EXPECT_NE(dynamic_cast<CWidgetForm*>(made.get()), nullptr);
}

TEST_F(WidgetFormTest, ModalResultIsKeptOnTheQtObject)
{
    CWidgetForm form;
    EXPECT_EQ(form.modalResult(), 0);
    form.createTopLevelForm(nullptr);
    EXPECT_EQ(form.modalResult(), 0);
    form.setModalResult(6);
    EXPECT_EQ(form.modalResult(), 6);
}

// --- modal runs ------------------------------------------------------------------------------

TEST_F(WidgetFormTest, DoModalTwiceCreatesAndDestroysTheDialogEachTime)
{
    CRecordingForm owner;
    owner.createTopLevelForm(nullptr);
    CRecordingForm dialog;
    for (int result : {1, 6}) {
        bool sawWindow = false;
        onNextPass([&dialog, &sawWindow, result] {
            sawWindow = dialog.isWindow() && dialog.isVisible();
            dialog.endModal(result);
        });
        EXPECT_EQ(dialog.doModal(&owner), result);
        EXPECT_TRUE(sawWindow);
        EXPECT_FALSE(dialog.isWindow());
    }
    // Each run filled the controls once and read them on the accept.
    EXPECT_EQ(dialog.exchanges, (std::vector<bool>{false, true, false}));
}

TEST_F(WidgetFormTest, AnAcceptIsRefusedWhileTheControlsHoldBadData)
{
    CRecordingForm dialog;
    dialog.validate = [](bool fromControls) { return !fromControls; };
    bool stillOpen = false;
    onNextPass([&] {
        dialog.endModal(1);
        stillOpen = dialog.isWindow() && dialog.isVisible();
        dialog.endModal(0); // a cancel does not read the controls
    });
    EXPECT_EQ(dialog.doModal(nullptr), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.exchanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog.closeAsked, (std::vector<int>{0}));
}

TEST_F(WidgetFormTest, ShowReportsTheEndAndTearsTheWindowDownOnTheNextPass)
{
    bool destroyed = false;
    auto* dialog = new CRecordingForm;
    dialog->destroyed = &destroyed;
    dialog->setDeleteWhenClosed(true);
    std::vector<std::pair<int, bool>> reports;
    dialog->show(nullptr, [&](int result, bool checked) { reports.emplace_back(result, checked); });
    ASSERT_TRUE(dialog->isWindow());
    EXPECT_TRUE(static_cast<QWidget*>(dialog->qObject())->testAttribute(Qt::WA_ShowModal));
    dialog->close(5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(5, false));
    EXPECT_FALSE(destroyed);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return destroyed; }));
}

TEST_F(WidgetFormTest, ShowWithoutAWindowReportsAtOnce)
{
    class CNoWindowForm : public CWidgetForm
    {
    protected:
        QObject* createUnderlyingObject(IWindow* /*owner*/) override { return nullptr; }
    };
    CNoWindowForm form;
    std::vector<int> results;
    form.show(nullptr, [&](int result, bool) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(form.doModal(nullptr), 0);
}

TEST_F(WidgetFormTest, ClosingAHiddenDialogDestroysItWithoutReporting)
{
    CRecordingForm dialog;
    int reports = 0;
    dialog.show(nullptr, [&](int, bool) { ++reports; });
    dialog.setVisible(false);
    dialog.close(3);
    EXPECT_FALSE(dialog.isWindow());
    QApplication::processEvents();
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(dialog.closeAsked.empty()); // no end of the dialog, so no veto asked
}

// --- closing ---------------------------------------------------------------------------------

TEST_F(WidgetFormTest, APanelClosesOnlyWhenItsVetoAllows)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    CRecordingForm panel;
    panel.createPanel(&top);
    panel.setVisible(true);
    bool allow = false;
    panel.veto = [&](int) { return allow; };
    panel.close(4);
    EXPECT_TRUE(panel.isWindow());
    EXPECT_EQ(panel.modalResult(), 4);
    allow = true;
    panel.close(2);
    EXPECT_FALSE(panel.isWindow());
    EXPECT_EQ(panel.closeAsked, (std::vector<int>{4, 2}));
}

TEST_F(WidgetFormTest, ARefusedCloseOfATopLevelFormKeepsItAndForgetsTheResult)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    top.setVisible(true);
    top.veto = [](int) { return false; };
    top.close(3);
    EXPECT_TRUE(top.isWindow());
    EXPECT_TRUE(top.isVisible());
    EXPECT_FALSE(top.qObject()->property("sclDlgModalResult").isValid());
    top.veto = nullptr;
    top.close(1);
    EXPECT_FALSE(top.isWindow());
}

TEST_F(WidgetFormTest, APanelClosedFromItsOwnButtonsClickGoesAfterTheEmission)
{
    CRecordingForm top;
    top.createTopLevelForm(nullptr);
    CRecordingForm panel;
    panel.createPanel(&top);
    CTestButton button;
    button.create(&panel, at(5, 5, 60, 20), CStringUtf8("Leave"), 0, 9);
    QPointer<QWidget> panelWidget = panel.widget();
    button.onClicked = [&panel] { panel.close(0); };
    button.button()->click();
    EXPECT_FALSE(panel.isWindow()); // gone for the program at once
    EXPECT_FALSE(button.isWindow());
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return panelWidget.isNull(); }));
}

TEST_F(WidgetFormTest, ChildFormsCloseWithMinusOneWhenTheirParentIsTornDown)
{
    auto top = std::make_unique<CRecordingForm>();
    top->createTopLevelForm(nullptr);
    CRecordingForm panel;
    panel.createPanel(top.get());
    top.reset();
    EXPECT_EQ(panel.closeAsked, std::vector<int>{-1});
    EXPECT_FALSE(panel.isWindow());
}

// --- nested loops ------------------------------------------------------------------------------

TEST_F(WidgetFormTest, DeletingTheOwnerInsideTheModalLoopEndsTheDialog)
{
    auto owner = std::make_unique<CRecordingForm>();
    owner->createTopLevelForm(nullptr);
    owner->setVisible(true);
    CRecordingForm dialog;
    onNextPass([&owner] { owner.reset(); });
    EXPECT_EQ(dialog.doModal(owner.get()), -1);
    EXPECT_FALSE(dialog.isWindow());
}

TEST_F(WidgetFormTest, AFormDeletedInsideItsOwnModalLoopIsNotTouchedAfterwards)
{
    bool destroyed = false;
    auto* dialog = new CRecordingForm;
    dialog->destroyed = &destroyed;
    onNextPass([dialog] { delete dialog; });
    dialog->doModal(nullptr);
    EXPECT_TRUE(destroyed);
}

TEST_F(WidgetFormTest, AFormDeletedInsideItsBlockingMessageBoxIsNotTouchedAfterwards)
{
    bool destroyed = false;
    auto* form = new CRecordingForm;
    form->destroyed = &destroyed;
    form->createTopLevelForm(nullptr);
    form->setVisible(true);
    onNextPass([form] { delete form; });
    EXPECT_EQ(form->showInformation(CStringUtf8("Table closed"), CStringUtf8("Lobby")),
              messageBoxCancel);
    EXPECT_TRUE(destroyed);
}

// --- dialog keys -----------------------------------------------------------------------------

struct KeyCase
{
    const char* name;
    std::vector<int> buttonIds;
    int key;
    Qt::KeyboardModifiers modifiers;
    int clicked;    // id of the clicked button, -1 none
    bool closed;    // the form closed with 0
    bool toKeyHook; // keyPressed saw the key
};

class WidgetFormKeyTest : public ::testing::TestWithParam<KeyCase>
{
protected:
    testctl::CPlatformNoteFilter notes;
};

TEST_P(WidgetFormKeyTest, AModalMainWindowMapsItsDialogKeysOntoButtons)
{
    const KeyCase& c = GetParam();
    CRecordingForm form;
    form.createTopLevelForm(nullptr);
    form.setModality(2, true);
    std::vector<std::unique_ptr<CTestButton>> buttons;
    int clicked = -1;
    for (int id : c.buttonIds) {
        auto button = std::make_unique<CTestButton>();
        button->create(&form, at(10, 10 + 30 * int(buttons.size()), 60, 20), CStringUtf8("b"), 0,
                       id);
        button->onClicked = [&clicked, id] { clicked = id; };
        buttons.push_back(std::move(button));
    }
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
    QApplication::sendEvent(form.widget(), &press);
    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(!form.isWindow(), c.closed);
    EXPECT_EQ(!form.keys.empty(), c.toKeyHook);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WidgetFormKeyTest,
    ::testing::Values(
        KeyCase{"EscapeClicksId0", {6, 0}, Qt::Key_Escape, Qt::NoModifier, 0, false, false},
        KeyCase{"EscapeFallsBackToId6", {1, 6}, Qt::Key_Escape, Qt::NoModifier, 6, false, false},
        KeyCase{"CtrlPeriodIsEscape", {0}, Qt::Key_Period, Qt::ControlModifier, 0, false, false},
        KeyCase{"EscapeWithoutButtonsCloses", {}, Qt::Key_Escape, Qt::NoModifier, -1, true, false},
        KeyCase{"ReturnClicksId1", {5, 1}, Qt::Key_Return, Qt::NoModifier, 1, false, false},
        KeyCase{"EnterClicksId5", {0, 5}, Qt::Key_Enter, Qt::NoModifier, 5, false, false},
        KeyCase{"KeypadEnter", {1}, Qt::Key_Enter, Qt::KeypadModifier, 1, false, false},
        KeyCase{"ReturnWithoutButtonsGoesToTheHook",
                {0},
                Qt::Key_Return,
                Qt::NoModifier,
                -1,
                false,
                true},
        KeyCase{"OtherKeysGoToTheHook", {0, 1}, Qt::Key_A, Qt::NoModifier, -1, false, true}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.name); });

TEST_F(WidgetFormTest, KeysOfANonModalFormAndOfAWidgetDialogGoToTheHook)
{
    CRecordingForm plain;
    plain.createTopLevelForm(nullptr);
    CTestButton cancel;
    cancel.create(&plain, at(0, 0, 50, 20), CStringUtf8("Cancel"), 0, 0);
    int clicks = 0;
    cancel.onClicked = [&] { ++clicks; };
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(plain.widget(), &escape);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(plain.keys, std::vector<int>{Qt::Key_Escape});
    EXPECT_TRUE(plain.isWindow());

    // A widget dialog leaves Escape to QDialog, which rejects it.
    CRecordingForm dialog;
    onNextPass([&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog.widget(), &key);
    });
    EXPECT_EQ(dialog.doModal(nullptr), 0);
    EXPECT_EQ(dialog.keys, std::vector<int>{Qt::Key_Escape});
}

// --- size rule -------------------------------------------------------------------------------

TEST_F(WidgetFormTest, AFormWithoutManualResizeKeepsItsSize)
{
    CRecordingForm form;
    form.createTopLevelForm(nullptr);
    form.resize(300, 200);
    form.setVisible(true);
    EXPECT_EQ(form.widget()->minimumSize(), form.widget()->maximumSize());
    // The program still sizes it: a picture that arrives later fits the window to itself.
    form.setBackgroundImage(CImage(250, 150, 0xFF000000u));
    EXPECT_EQ(form.clientRect(), CPosition(0, 0, 250, 150));
    EXPECT_EQ(form.widget()->minimumSize(), form.widget()->maximumSize());
}

TEST_F(WidgetFormTest, AManualResizeIsFittedToTheDesignAspectOnceItSettles)
{
    CRecordingForm form;
    form.setManualResize(true);
    form.setDesignSize(CSize(400, 300));
    form.createTopLevelForm(nullptr);
    form.setClientSize(400, 300);
    form.setVisible(true);
    form.setClientSize(800, 450); // wider than 4:3
    ASSERT_EQ(form.begun.size(), 1u);
    EXPECT_TRUE(form.isResizing());
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return !form.ended.empty(); }));
    EXPECT_FALSE(form.isResizing());
    EXPECT_EQ(form.clientRect(), CPosition(0, 0, 600, 450));
}

TEST_F(WidgetFormTest, TheWatcherOnlyLetsGoWhenItsObjectIsDestroyed)
{
    CRecordingForm form;
    form.createTopLevelForm(nullptr);
    auto* watcher = form.qObject()->findChild<QtFormEventWatcher*>();
    EXPECT_EQ(watcher, nullptr); // not a child: it must outlive nothing of the window
    form.suspendEventWatching();
    EXPECT_TRUE(form.isEventWatchingSuspended());
    form.resumeEventWatching();
    EXPECT_FALSE(form.isEventWatchingSuspended());
    form.window().destroyWindow();
    EXPECT_TRUE(form.closeAsked.empty());
}

} // namespace
} // namespace Poker::scl

namespace Poker::scl {
namespace {

using testctl::CRecordingForm;

class FormBackgroundTest : public ::testing::Test
{
protected:
    static CImage picture(int width, int height) { return CImage(width, height, 0xFF0A501Eu); }
    testctl::CPlatformNoteFilter notes;
};

TEST_F(FormBackgroundTest, ThePictureSetsTheClientSizeAndLetsClicksThrough)
{
    CRecordingForm form;
    EXPECT_EQ(form.backgroundWidth(), 0);
    form.createTopLevelForm(nullptr);
    form.setClientSize(123, 77);
    form.fitToBackground(); // without a picture the creator's size stays
    EXPECT_EQ(form.clientRect(), CPosition(0, 0, 123, 77));

    form.setBackgroundImage(picture(400, 300));
    EXPECT_EQ(form.backgroundWidth(), 400);
    EXPECT_EQ(form.backgroundHeight(), 300);
    EXPECT_EQ(form.clientRect(), CPosition(0, 0, 400, 300));
    EXPECT_EQ(form.minimumSize(), CSize(10, 10));

    IWindow* background = form.childWindowByDlgCtrlID(-1);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(&form.backgroundStatic()->staticControl().window(), background);
    EXPECT_TRUE(static_cast<QWidget*>(background->qObject())
                    ->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(background->windowRect(), CPosition(0, 0, 400, 300));
}

TEST_F(FormBackgroundTest, TheAreaIsTheDesignSizeOrTheClientCutToItsAspect)
{
    struct Case
    {
        CSize design;
        bool useDesign;
        CSize client;
        CSize area;
    };
    const Case cases[] = {
        {{400, 300}, true, {800, 450}, {400, 300}},
        {{0, 300}, false, {800, 450}, {0, 300}},     // no design width: the design size
        {{400, 300}, false, {800, 450}, {600, 450}}, // wider: the width is cut
        {{400, 300}, false, {400, 600}, {400, 300}}, // taller: the height is cut
    };
    for (const Case& c : cases) {
        CRecordingForm form;
        form.createTopLevelForm(nullptr);
        form.setDesignSize(c.design);
        form.setUseDesignSize(c.useDesign);
        form.setClientSize(c.client);
        EXPECT_EQ(form.areaSize(), c.area) << c.client.width << "x" << c.client.height;
        EXPECT_EQ(form.designSize(), c.design);
    }
}

} // namespace
} // namespace Poker::scl
