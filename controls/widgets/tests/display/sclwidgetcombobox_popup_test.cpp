// The combo box's open list on a real X server (the offscreen platform cannot raise popups or
// grab the keyboard for them): choices made in the list report once each, the box shows its
// pressed state while the list is open, and the list takes the popup colours
// (combobox_popup.png, for a person to look at).

#include "controls/core/sclfont.h"
#include "controls/widgets/sclwidgetcombobox.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

class CPopupComboRecorder : public IComboBoxEvents
{
public:
    void comboBoxSelChanged(IComboBox* /*box*/, int index) override
    {
        events.push_back("sel " + std::to_string(index));
    }
    void comboBoxPopupWillShow(IComboBox* /*box*/) override { events.push_back("popup"); }
    std::vector<std::string> events;
};

class ComboPopupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box = std::make_unique<CWidgetComboBox>(&recorder);
        box->create(&top, CPosition(20, 20, 200, 26), CFontDesc(), 0, 5);
        for (const char* text : {"Euro", "Dollar", "Pound", "Yen"}) {
            box->addItem(CStringUtf8(text), 1);
        }
        top.move(40, 40);
        top.setVisible(true);
        QWidget* widget = top.widget();
        ASSERT_TRUE(vq_testsupport::waitUntil([widget] {
            return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
        }));
    }
    void TearDown() override
    {
        if (box->comboBox() != nullptr) {
            box->comboBox()->hidePopup();
        }
    }
    QAbstractItemView* openList()
    {
        box->comboBox()->showPopup();
        QAbstractItemView* view = box->comboBox()->view();
        EXPECT_TRUE(vq_testsupport::waitUntil([view] { return view->isVisible(); }));
        return view;
    }
    static void key(QWidget* target, int code)
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    CTestTopLevel top{300, 240};
    CPopupComboRecorder recorder;
    std::unique_ptr<CWidgetComboBox> box;
};

TEST_F(ComboPopupFixture, ChoicesInTheOpenListReportOnceEach)
{
    // The current item picked again.
    QAbstractItemView* view = openList();
    key(view, Qt::Key_Return);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"popup", "sel 0"}));
    EXPECT_FALSE(view->isVisible());

    // Another item.
    recorder.events.clear();
    view = openList();
    view->setCurrentIndex(box->comboBox()->model()->index(2, 0));
    key(view, Qt::Key_Return);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"popup", "sel 2"}));
    EXPECT_EQ(box->currentIndex(), 2);

    // Dismissed: nothing chosen.
    recorder.events.clear();
    view = openList();
    key(view, Qt::Key_Escape);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"popup"}));
    EXPECT_EQ(box->currentIndex(), 2);
}

TEST_F(ComboPopupFixture, PressedWhileTheListIsOpen)
{
    QComboBox* qBox = box->comboBox();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(qBox, &press);
    EXPECT_TRUE(box->isPopupShown());
    EXPECT_EQ(box->visualState() & visualPressed, visualPressed);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"popup"}));
    QAbstractItemView* view = qBox->view();
    ASSERT_TRUE(vq_testsupport::waitUntil([view] { return view->isVisible(); }));
    key(view, Qt::Key_Escape);
    EXPECT_FALSE(box->isPopupShown());
    EXPECT_EQ(box->visualState() & visualPressed, 0);
}

TEST_F(ComboPopupFixture, TheListTakesThePopupColours)
{
    box->setPopupListBgColor(0x00C8F0FFU);        // red 255, green 240, blue 200
    box->setPopupListTextColor(0x00402000U);      // dark blue-green text
    box->setPopupListSelectionColor(0x000000C8U); // red 200
    box->setPopupListSelectionTextColor(0x00FFFFFFU);
    box->setCurrentIndex(1);
    QAbstractItemView* view = openList();
    QWidget* popup = view->window();
    QImage shot;
    const QPoint selectedProbe = view->visualRect(box->comboBox()->model()->index(1, 0)).center();
    const QPoint plainProbe(view->width() - 6,
                            view->visualRect(box->comboBox()->model()->index(3, 0)).center().y());
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = popup->screen()->grabWindow(popup->winId()).toImage();
        const QPoint at = view->mapTo(popup, plainProbe);
        return !shot.isNull() && shot.rect().contains(at) &&
               QColor(shot.pixel(at)) == QColor(255, 240, 200);
    }));
    shot.save(QStringLiteral("combobox_popup.png"));
    const QPoint selectedAt = view->mapTo(popup, QPoint(view->width() - 6, selectedProbe.y()));
    EXPECT_EQ(QColor(shot.pixel(selectedAt)), QColor(200, 0, 0));
    // Items are 1.75 times the font's pixel height.
    const int itemHeight = view->visualRect(box->comboBox()->model()->index(0, 0)).height();
    EXPECT_GE(itemHeight, 20);
}

} // namespace
} // namespace Poker::scl
