// On a real X server (Xvfb): picture buttons change picture when the pointer moves over them,
// while pressed and when disabled. The strips are made here, one plain colour per row; the
// screenshot is written beside the test program (buttons-states.png) for a person to look at.

#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetbutton.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CClickRecorder;
using testctl::colourStrip;
using testctl::CTestTopLevel;

const QColor kBackground(20, 20, 20);
const QColor kNormal(200, 40, 40);
const QColor kPressed(40, 200, 40);
const QColor kHover(40, 40, 200);
const QColor kDisabled(200, 200, 40);

QImage grabTop(QWidget* widget)
{
    QWindow* native = widget->windowHandle();
    return native->screen()->grabWindow(widget->winId()).toImage();
}

TEST(ButtonScreenTest, PicturesFollowHoverPressAndDisable)
{
    CTestTopLevel top(320, 100);
    QPalette palette = top.widget()->palette();
    palette.setColor(QPalette::Window, kBackground);
    top.widget()->setPalette(palette);
    top.widget()->setAutoFillBackground(true);

    CClickRecorder clicks;
    const CImage strip = colourStrip(80, 40, {kNormal, kPressed, kHover, kDisabled});
    const unsigned flags = styleHasHotImage | styleHotPair | styleHasDisabledImage;
    std::unique_ptr<CWidgetButton> buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = std::make_unique<CWidgetButton>(&clicks, false, false);
        CPosition position(10 + i * 75, 30, 70, 40);
        position.hasWidth = true;
        position.hasHeight = true;
        buttons[i]->createWithImage(&top, position, CStringUtf8(), CFontDesc(), strip, flags,
                                    20 + i);
    }
    // Button 3: a disabled row drawn at full opacity; the others: normal, hovered, pressed.
    buttons[3]->setEnabled(false);

    QCursor::setPos(5, 5);
    top.move(0, 0);
    top.setVisible(true);
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        return top.widget()->windowHandle() != nullptr && top.widget()->windowHandle()->isExposed();
    }));

    // The pointer over button 1 (its centre in screen coordinates).
    QWidget* hovered = buttons[1]->imageButton();
    QCursor::setPos(hovered->mapToGlobal(QPoint(35, 20)));
    QImage shot;
    EXPECT_TRUE(vq_testsupport::waitUntil([&] {
        shot = grabTop(top.widget());
        return QColor(shot.pixel(120, 50)) == kHover;
    }));
    // Button 2 held down (it grabs the mouse while held).
    QWidget* held = buttons[2]->imageButton();
    testctl::mousePress(held, QPoint(35, 20));

    struct Probe
    {
        QPoint at;
        QColor colour;
    };
    const Probe probes[] = {
        {{45, 50}, kNormal},    {{120, 50}, kHover},   {{195, 50}, kPressed},
        {{270, 50}, kDisabled}, {{5, 5}, kBackground}, {{82, 50}, kBackground},
        {{11, 31}, kNormal},    {{79, 69}, kNormal},   {{80, 50}, kBackground},
    };
    const bool settled = vq_testsupport::waitUntil([&] {
        shot = grabTop(top.widget());
        for (const Probe& probe : probes) {
            if (QColor(shot.pixel(probe.at)) != probe.colour) {
                return false;
            }
        }
        return true;
    });
    shot.save(QStringLiteral("buttons-states.png"));
    for (const Probe& probe : probes) {
        EXPECT_EQ(QColor(shot.pixel(probe.at)), probe.colour)
            << probe.at.x() << "," << probe.at.y();
    }
    EXPECT_TRUE(settled);

    // The pointer leaves: the hover picture goes; the release clicks once.
    QCursor::setPos(5, 5);
    testctl::mouseRelease(held, QPoint(35, 20));
    EXPECT_EQ(clicks.clicks.size(), 1u);
    EXPECT_TRUE(vq_testsupport::waitUntil([&] {
        shot = grabTop(top.widget());
        return QColor(shot.pixel(120, 50)) == kNormal && QColor(shot.pixel(195, 50)) == kNormal;
    }));
    // Disabled without a disabled row: the normal row at 144/255 over the background.
    buttons[0]->setStyleFlags(styleHasHotImage | styleHotPair);
    buttons[0]->setEnabled(false);
    EXPECT_TRUE(vq_testsupport::waitUntil([&] {
        shot = grabTop(top.widget());
        const QColor seen(shot.pixel(45, 50));
        return std::abs(seen.red() - (200 * 144 + 20 * 111) / 255) <= 2 &&
               std::abs(seen.green() - (40 * 144 + 20 * 111) / 255) <= 2;
    })) << QColor(shot.pixel(45, 50)).name().toStdString();
    shot.save(QStringLiteral("buttons-dimmed.png"));
}

} // namespace
} // namespace Poker::scl
