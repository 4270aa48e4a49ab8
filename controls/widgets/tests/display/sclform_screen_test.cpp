// On a real X server (Xvfb): a dialog with its background picture stands over its owner, the
// dialog keys reach the right buttons through the focus window, and a form the user may
// resize keeps its design aspect. The screenshot is written beside the test program
// (form-dialog-over-owner.png) for a person to look at.

#include "controls/core/istatic.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetform.h"
#include "controls/widgets/tests/display/display_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestButton;

CPosition fixed(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.hasWidth = true;
    p.hasHeight = true;
    return p;
}

bool exposed(const IWindow& window)
{
    auto* widget = static_cast<QWidget*>(window.qObject());
    return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
}

bool sameColour(QRgb pixel, QRgb expected)
{
    return std::abs(qRed(pixel) - qRed(expected)) < 8 &&
           std::abs(qGreen(pixel) - qGreen(expected)) < 8 &&
           std::abs(qBlue(pixel) - qBlue(expected)) < 8;
}

// A dialog with the two buttons the dialog keys act on: 0 ends with 0, 1 with 1 (default).
class CKeyDialog : public CWidgetForm
{
public:
    CTestButton cancel;
    CTestButton ok;

    bool createDialog(IForm* owner) override
    {
        if (!CWidgetForm::createDialog(owner)) {
            return false;
        }
        cancel.create(this, fixed(10, 60, 60, 24), CStringUtf8("Cancel"), 0, 0);
        ok.create(this, fixed(90, 60, 60, 24), CStringUtf8("OK"), 0, 1);
        ok.button()->setDefault(true);
        cancel.onClicked = [this] { endModal(0); };
        ok.onClicked = [this] { endModal(1); };
        return true;
    }
};

TEST(FormScreenTest, ADialogWithItsPictureStandsOverItsOwner)
{
    CWidgetForm owner;
    owner.createTopLevelForm(nullptr);
    // Picture colours are 0xAABBGGRR; the screen's are 0xAARRGGBB.
    owner.setBackgroundImage(CImage(400, 300, 0xFF2020C0u));
    owner.move(100, 100);
    owner.setVisible(true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return exposed(owner); }));

    CWidgetForm dialog;
    QImage shot;
    QRect ownerRect;
    QRect dialogRect;
    QTimer::singleShot(0, [&] {
        dialog.setBackgroundImage(CImage(160, 100, 0xFFC04020u));
        EXPECT_TRUE(
            vq_testsupport::waitUntil([&] { return dialog.isWindow() && exposed(dialog); }));
        auto* widget = static_cast<QWidget*>(dialog.qObject());
        EXPECT_TRUE(vq_testsupport::waitUntil([&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            ownerRect = static_cast<QWidget*>(owner.qObject())->geometry();
            dialogRect = widget->geometry();
            return sameColour(shot.pixel(dialogRect.center()), 0xFF2040C0u) &&
                   sameColour(shot.pixel(ownerRect.topLeft() + QPoint(5, 5)), 0xFFC02020u);
        }));
        dialog.endModal(0);
    });
    dialog.doModal(&owner);
    shot.save(QStringLiteral("form-dialog-over-owner.png"));

    EXPECT_EQ(dialogRect.size(), QSize(160, 100));
    EXPECT_TRUE(ownerRect.contains(dialogRect)) << "the dialog sits over its owner";
    EXPECT_TRUE(sameColour(shot.pixel(dialogRect.topLeft() + QPoint(2, 2)), 0xFF2040C0u));
    EXPECT_TRUE(sameColour(shot.pixel(dialogRect.topLeft() - QPoint(3, 3)), 0xFFC02020u));
    EXPECT_TRUE(sameColour(shot.pixel(ownerRect.bottomRight() - QPoint(5, 5)), 0xFFC02020u));
}

TEST(FormScreenTest, EscapeAndEnterReachTheDialogsButtons)
{
    struct Case
    {
        int key;
        int result;
    };
    for (const Case& c : {Case{Qt::Key_Escape, 0}, Case{Qt::Key_Return, 1}}) {
        CKeyDialog dialog;
        QTimer::singleShot(0, [&] {
            const bool focused = vq_testsupport::waitUntil([&] {
                return dialog.isWindow() && exposed(dialog) &&
                       QGuiApplication::focusWindow() ==
                           static_cast<QWidget*>(dialog.qObject())->windowHandle();
            });
            EXPECT_TRUE(focused);
            if (!focused) {
                dialog.endModal(-5); // never leave the modal run waiting
                return;
            }
            testctl::pressKeyInFocusWindow(c.key);
        });
        EXPECT_EQ(dialog.doModal(nullptr), c.result) << c.key;
    }
}

TEST(FormScreenTest, AModalMainWindowMapsEnterAndEscapeOntoItsButtons)
{
    struct Case
    {
        int key;
        int clicked;
    };
    for (const Case& c : {Case{Qt::Key_Enter, 1}, Case{Qt::Key_Escape, 0}}) {
        CWidgetForm form;
        form.createTopLevelForm(nullptr);
        form.setClientSize(200, 100);
        form.setModality(2, true);
        CTestButton cancel;
        CTestButton ok;
        cancel.create(&form, fixed(10, 60, 60, 24), CStringUtf8("Cancel"), 0, 0);
        ok.create(&form, fixed(90, 60, 60, 24), CStringUtf8("OK"), 0, 1);
        int clicked = -1;
        cancel.onClicked = [&] { clicked = 0; };
        ok.onClicked = [&] { clicked = 1; };
        form.setVisible(true);
        static_cast<QWidget*>(form.qObject())->activateWindow();
        ASSERT_TRUE(vq_testsupport::waitUntil([&] {
            return exposed(form) && QGuiApplication::focusWindow() ==
                                        static_cast<QWidget*>(form.qObject())->windowHandle();
        }));
        testctl::pressKeyInFocusWindow(c.key);
        EXPECT_EQ(clicked, c.clicked) << c.key;
    }
}

TEST(FormScreenTest, AFormResizedByHandKeepsItsDesignAspect)
{
    CWidgetForm form;
    form.setManualResize(true);
    form.setDesignSize(CSize(400, 300));
    form.createTopLevelForm(nullptr);
    form.setBackgroundImage(CImage(400, 300, 0xFF20A040u));
    form.setVisible(true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] { return exposed(form); }));
    EXPECT_FALSE(form.isResizing());
    form.setClientSize(800, 450);
    ASSERT_TRUE(vq_testsupport::waitUntil(
        [&] { return form.clientRect() == CPosition(0, 0, 600, 450) && !form.isResizing(); }));
    EXPECT_EQ(form.areaSize(), CSize(600, 450));
}

} // namespace
} // namespace Poker::scl
