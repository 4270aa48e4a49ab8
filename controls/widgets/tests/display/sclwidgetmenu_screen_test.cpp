// On a real X server (Xvfb): a main window's menu bar with the skin's text shadow and an open
// popup whose check mark takes the skin's colour. The screenshot is written beside the test
// program (menus-styled.png) for a person to look at.

#include "controls/core/imenu.h"
#include "controls/core/imenuitem.h"
#include "controls/widgets/tests/menu_test_events.h"
#include "testsupport/qt_event_wait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::newItem;
using testctl::qMenuOf;

bool exposed(QWidget* widget)
{
    return vq_testsupport::waitUntil([widget] {
        return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
    });
}

int countPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(image.pixelColor(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

bool reddish(QColor c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

bool greenish(QColor c)
{
    return c.green() > 100 && c.red() < 70 && c.blue() < 70;
}

TEST(WidgetMenuScreenTest, TheSkinsShadowAndCheckMarkColoursShowOnScreen)
{
    QMainWindow window;
    window.setGeometry(40, 40, 360, 220);
    std::unique_ptr<IMenu> bar(IMenu::createInstance(uiKindWidgets, true));
    bar->appendItem(newItem("Lobby", 1));
    bar->appendItem(newItem("Tables", 2));
    auto* qbar = static_cast<QMenuBar*>(bar->releaseQObject());
    QPalette palette = qbar->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    qbar->setPalette(palette);
    bar->setStyle(CStringUtf8(), 0xFF0000E0u, CPoint(2, 2), 0); // red shadow
    window.setMenuBar(qbar);

    std::unique_ptr<IMenu> popup(IMenu::createPopup(uiKindWidgets, CStringUtf8("Seat")));
    popup->appendItem(newItem("Sit out next hand", 10));
    popup->appendItem(newItem("Auto post blinds", 11));
    popup->checkItem(10, true);
    popup->setStyle(CStringUtf8(), 0, CPoint(), 0xFF00C800u); // green check marks

    window.show();
    ASSERT_TRUE(exposed(&window));
    popup->popup(CPoint(120, 120));
    ASSERT_TRUE(exposed(qMenuOf(popup.get())));

    const QRect barArea(qbar->mapToGlobal(QPoint(0, 0)), qbar->size());
    const QRect popupArea = qMenuOf(popup.get())->geometry();
    QImage shot;
    const bool drawn = vq_testsupport::waitUntil([&] {
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return countPixels(shot, barArea, reddish) > 10 &&
               countPixels(shot, popupArea, greenish) > 3;
    });
    shot.copy(QRect(0, 0, 480, 360)).save(QStringLiteral("menus-styled.png"));
    ASSERT_TRUE(drawn) << "shadow pixels " << countPixels(shot, barArea, reddish)
                       << ", check-mark pixels " << countPixels(shot, popupArea, greenish)
                       << ", style " << QApplication::style()->objectName().toStdString();

    // The unchecked entry's half of the popup has no check mark.
    const QRect secondEntry =
        qMenuOf(popup.get())->actionGeometry(static_cast<QAction*>(popup->itemAt(1)->qObject()));
    EXPECT_EQ(countPixels(shot, secondEntry.translated(popupArea.topLeft()), greenish), 0);
    qMenuOf(popup.get())->hide();
    window.hide();
}

} // namespace
} // namespace Poker::scl
