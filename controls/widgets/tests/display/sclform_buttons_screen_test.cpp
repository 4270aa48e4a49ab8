// On a real X server (Xvfb): a dialog with a background picture and two picture buttons made
// from code, as a skin would make them, over its owner. Escape ends it through the button with
// id 0 and Enter through the one with id 1 (the dialog's own keys, which the picture buttons
// are wired to). The screenshot (form-picture-buttons.png) is written beside the test program.

#include "controls/core/ibutton.h"
#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetform.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/display/display_test_support.h"
#include "testsupport/qt_event_wait.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;

CPosition pictureButtonAt(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.hasWidth = true;
    p.hasHeight = true;
    return p;
}

bool nearColour(QRgb pixel, const QColor& expected)
{
    return std::abs(qRed(pixel) - expected.red()) < 8 &&
           std::abs(qGreen(pixel) - expected.green()) < 8 &&
           std::abs(qBlue(pixel) - expected.blue()) < 8;
}

const QColor kPictureCancelNormal(200, 40, 40);
const QColor kPictureOkNormal(40, 160, 40);
const QColor kPicturePressed(240, 240, 40);

// Clicks are answered by the dialog itself (ids 0 and 1); the receiver only counts.
class CPictureButtonCounter : public IButtonEvents
{
public:
    void buttonClicked(IButton* /*button*/) override { ++clicks; }
    int clicks = 0;
};

class CPictureButtonDialog : public CWidgetForm
{
public:
    explicit CPictureButtonDialog(IButtonEvents* events)
        : cancel(IButton::createInstance(uiKindWidgets, events, false, false)),
          ok(IButton::createInstance(uiKindWidgets, events, false, false))
    {}

    bool createDialog(IForm* owner) override
    {
        if (!CWidgetForm::createDialog(owner)) {
            return false;
        }
        setBackgroundImage(CImage(240, 150, 0xFF808080u));
        // Rows: normal, pressed.
        cancel->createWithImage(
            this, pictureButtonAt(20, 100, 80, 30), CStringUtf8(), CFontDesc(),
            testctl::colourStrip(80, 30, {kPictureCancelNormal, kPicturePressed}), 0, 0);
        ok->createWithImage(this, pictureButtonAt(140, 100, 80, 30), CStringUtf8(), CFontDesc(),
                            testctl::colourStrip(80, 30, {kPictureOkNormal, kPicturePressed}), 0,
                            1);
        return true;
    }

    std::unique_ptr<IButton> cancel;
    std::unique_ptr<IButton> ok;
};

bool pictureDialogFocused(const IWindow& window)
{
    if (!window.isWindow()) {
        return false;
    }
    QWindow* native = static_cast<QWidget*>(window.qObject())->windowHandle();
    return native != nullptr && native->isExposed() && QGuiApplication::focusWindow() == native;
}

TEST(FormButtonsScreenTest, PictureButtonsOfADialogAnswerEscapeAndEnter)
{
    initWidgetBackend();
    CWidgetForm owner;
    owner.createTopLevelForm(nullptr);
    owner.setBackgroundImage(CImage(480, 320, 0xFF503010u)); // 0xAABBGGRR: dark blue
    owner.move(60, 60);
    owner.setVisible(true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        QWindow* native = static_cast<QWidget*>(owner.qObject())->windowHandle();
        return native != nullptr && native->isExposed();
    }));

    struct Case
    {
        int key;
        int result;
    };
    bool shotTaken = false;
    for (const Case& c : {Case{Qt::Key_Escape, 0}, Case{Qt::Key_Return, 1}}) {
        CPictureButtonCounter events;
        CPictureButtonDialog dialog(&events);
        QTimer::singleShot(0, [&] {
            if (!vq_testsupport::waitUntil([&] { return pictureDialogFocused(dialog); })) {
                ADD_FAILURE() << "the dialog never got the focus";
                dialog.endModal(-5); // never leave the modal run waiting
                return;
            }
            if (!shotTaken) {
                auto* widget = static_cast<QWidget*>(dialog.qObject());
                QImage shot;
                const bool drawn = vq_testsupport::waitUntil([&] {
                    shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                    const QPoint okCentre = widget->mapToGlobal(QPoint(180, 115));
                    return nearColour(shot.pixel(okCentre), kPictureOkNormal);
                });
                shot.save(QStringLiteral("form-picture-buttons.png"));
                EXPECT_TRUE(drawn);
                EXPECT_TRUE(nearColour(shot.pixel(widget->mapToGlobal(QPoint(60, 115))),
                                       kPictureCancelNormal));
                EXPECT_TRUE(nearColour(shot.pixel(widget->mapToGlobal(QPoint(120, 20))),
                                       QColor(128, 128, 128)));
                const QRect ownerRect = static_cast<QWidget*>(owner.qObject())->geometry();
                EXPECT_TRUE(ownerRect.contains(widget->geometry()));
                shotTaken = true;
            }
            testctl::pressKeyInFocusWindow(c.key);
        });
        EXPECT_EQ(dialog.doModal(&owner), c.result) << c.key;
    }
}

} // namespace
} // namespace Poker::scl
