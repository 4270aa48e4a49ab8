#include "controls/core/sclfont.h"
#include "controls/core/sclimage.h"
#include "controls/widgets/sclwidgetcombobox.h"
#include "controls/widgets/sclwidgetedit.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

class CComboRecorder : public IComboBoxEvents
{
public:
    void comboBoxSelChanged(IComboBox* /*box*/, int index) override
    {
        events.push_back("sel " + std::to_string(index));
    }
    void comboBoxPopupWillShow(IComboBox* /*box*/) override { events.push_back("popup"); }
    std::vector<std::string> events;
};

// Counts the re-applications of the look.
class CCountingComboBox : public CWidgetComboBox
{
public:
    using CWidgetComboBox::CWidgetComboBox;
    void applyTextColor() override
    {
        ++lookApplied;
        CWidgetComboBox::applyTextColor();
    }
    int lookApplied = 0;
};

class ComboBoxFixture : public ::testing::Test
{
protected:
    std::unique_ptr<CCountingComboBox> makeBox(int items = 3)
    {
        auto box = std::make_unique<CCountingComboBox>(&recorder);
        box->create(&top, CPosition(10, 10, 150, 24), CFontDesc(), 0, 5);
        for (int i = 0; i < items; ++i) {
            box->addItem(CStringUtf8(("item " + std::to_string(i)).c_str()), 100 + i);
        }
        return box;
    }
    static void key(QWidget* target, int code)
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    CTestTopLevel top{400, 300};
    CComboRecorder recorder;
};

TEST_F(ComboBoxFixture, FactoryBuildsOnlyTheWidgetBox)
{
    EXPECT_EQ(IComboBox::createInstance(uiKindQuick, &recorder), nullptr);
    EXPECT_EQ(IComboBox::createInstance(7, &recorder), nullptr);
    std::unique_ptr<IComboBox> box(IComboBox::createInstance(uiKindWidgets, &recorder));
    EXPECT_NE(dynamic_cast<CWidgetComboBox*>(box.get()), nullptr);
}

TEST_F(ComboBoxFixture, ProgramChangesAreNotReported)
{
    auto box = makeBox();
    const struct
    {
        const char* what;
        void (*change)(CWidgetComboBox&);
    } cases[] = {
        {"setCurrentIndex", [](CWidgetComboBox& b) { b.setCurrentIndex(2); }},
        {"setItemText", [](CWidgetComboBox& b) { b.setItemText(2, CStringUtf8("renamed")); }},
        {"setItemData", [](CWidgetComboBox& b) { b.setItemData(1, 55); }},
        {"setItemIcon", [](CWidgetComboBox& b) { b.setItemIcon(1, CImage(8, 8, 0xFF0000FFU)); }},
        {"setText", [](CWidgetComboBox& b) { b.setText(CStringUtf8("item 1")); }},
        {"removeItem", [](CWidgetComboBox& b) { b.removeItem(0); }},
        {"addItem", [](CWidgetComboBox& b) { b.addItem(CStringUtf8("added"), 9); }},
        {"setMaxVisibleItems", [](CWidgetComboBox& b) { b.setMaxVisibleItems(2); }},
        {"clear", [](CWidgetComboBox& b) { b.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*box);
        EXPECT_TRUE(recorder.events.empty());
    }
}

TEST_F(ComboBoxFixture, ItemsKeepTextsValuesAndIcons)
{
    auto box = makeBox(0);
    box->addItem(CStringUtf8("no value"), 0);
    box->addItem(CStringUtf8("big value"), 0x7FFFFFFFFFLL);
    ASSERT_EQ(box->count(), 2);
    EXPECT_FALSE(box->comboBox()->itemData(0, Qt::UserRole).isValid());
    EXPECT_EQ(box->itemData(0), 0);
    EXPECT_EQ(box->itemData(1), 0x7FFFFFFFFFLL);
    EXPECT_EQ(box->itemText(1), CStringUtf8("big value"));

    EXPECT_TRUE(box->itemIcon(0).isNull());
    box->setItemIcon(0, CImage(16, 12, 0xFF00FF00U));
    const CImage icon = box->itemIcon(0);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), 16);
    EXPECT_EQ(icon.height(), 12);
    box->setItemIcon(0, CImage());
    EXPECT_TRUE(box->itemIcon(0).isNull());

    CStringUtf8 text;
    box->setCurrentIndex(1);
    box->getText(text);
    EXPECT_EQ(text, CStringUtf8("big value"));
}

TEST_F(ComboBoxFixture, KeysOnTheClosedBoxReportOnceEach)
{
    // The open list needs a real display (display/sclwidgetcombobox_popup_test.cpp).
    auto box = makeBox();
    QComboBox* qBox = box->comboBox();
    key(qBox, Qt::Key_Down);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"sel 1"}));
    EXPECT_EQ(box->currentIndex(), 1);
    key(qBox, Qt::Key_Up);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"sel 1", "sel 0"}));
    // At the first item an Up changes nothing and reports nothing.
    key(qBox, Qt::Key_Up);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"sel 1", "sel 0"}));
    EXPECT_EQ(box->visualState() & visualPressed, 0);
}

TEST_F(ComboBoxFixture, LookSettersRepaintOnlyOnChange)
{
    auto box = makeBox();
    const struct
    {
        const char* what;
        void (*set)(IComboBox&, int);
        int value;
    } cases[] = {
        {"hAlign", [](IComboBox& b, int v) { b.setHAlign(v); }, 2},
        {"vAlign", [](IComboBox& b, int v) { b.setVAlign(v); }, 0},
        {"bg", [](IComboBox& b, int v) { b.setPopupListBgColor(std::uint32_t(v)); }, 0x102030},
        {"border", [](IComboBox& b, int v) { b.setPopupListBorderColor(std::uint32_t(v)); }, 1},
        {"text", [](IComboBox& b, int v) { b.setPopupListTextColor(std::uint32_t(v)); }, 2},
        {"selection", [](IComboBox& b, int v) { b.setPopupListSelectionColor(std::uint32_t(v)); },
         3},
        {"selection text",
         [](IComboBox& b, int v) { b.setPopupListSelectionTextColor(std::uint32_t(v)); }, 4},
        {"pressed", [](IComboBox& b, int v) { b.setPopupListPressedColor(std::uint32_t(v)); }, 5},
        {"shown", [](IComboBox& b, int v) { b.setPopupShown(v != 0); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->lookApplied = 0;
        c.set(*box, c.value);
        EXPECT_EQ(box->lookApplied, 1);
        c.set(*box, c.value);
        EXPECT_EQ(box->lookApplied, 1);
    }
    box->lookApplied = 0;
    box->resetPopupListColors();
    EXPECT_EQ(box->lookApplied, 1);
    EXPECT_EQ(box->popupListBgColor(), 0U);
    EXPECT_EQ(box->popupListPressedColor(), 0U);
}

// A strip of one colour per row, 20 x 20 each.
CImage comboStrip(const std::vector<QColor>& rows)
{
    QImage strip(20, 20 * static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                strip.setPixelColor(x, static_cast<int>(i) * 20 + y, rows[i]);
            }
        }
    }
    CImage image;
    image.setPixmap(QPixmap::fromImage(strip));
    return image;
}

TEST_F(ComboBoxFixture, PicturesFollowTheVisualState)
{
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor green(0, 255, 0);
    const QColor yellow(255, 255, 0);
    const std::vector<QColor> rows{red, blue, green, yellow};
    const struct
    {
        const char* what;
        std::uint32_t style;
        bool enabled;
        bool open;
        QColor expected; // invalid: the first row dimmed
    } cases[] = {
        {"normal", 0, true, false, red},
        {"list open", 0, true, true, blue},
        {"disabled, own row", styleHasDisabledImage, false, false, green},
        {"disabled, own row after the hover row", styleHasDisabledImage | styleHasHotImage, false,
         false, yellow},
        {"disabled without its row", 0, false, false, QColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CWidgetComboBox box(&recorder);
        box.images().loadImage(comboStrip(rows), 1, static_cast<unsigned>(rows.size()));
        CPosition fixedSize(10, 10, 150, 24);
        fixedSize.hasWidth = true;
        fixedSize.hasHeight = true;
        box.create(&top, fixedSize, CFontDesc(), c.style, 5);
        ASSERT_EQ(box.comboBox()->width(), 150);
        box.setEnabled(c.enabled);
        box.setPopupShown(c.open);
        QImage shot(150, 24, QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        box.comboBox()->render(&shot);
        const QColor probe = shot.pixelColor(147, 12);
        if (c.expected.isValid()) {
            EXPECT_EQ(probe, c.expected);
        } else {
            // The first row at 144/255 over the box's own background.
            EXPECT_NE(probe, red);
            EXPECT_GT(probe.red(), probe.green() + 100);
            EXPECT_EQ(probe.green(), probe.blue());
        }
    }
}

TEST(ComboBoxImages, StateRowsFollowTheStyleBits)
{
    const struct
    {
        unsigned style;
        int rows;
    } cases[] = {{0, 2}, {0x08, 3}, {0x20, 3}, {0x28, 4}, {0x2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(IComboBox::imageStateCount(c.style), c.rows) << c.style;
    }
}

TEST_F(ComboBoxFixture, StyleSheetFollowsThePopupColours)
{
    auto box = makeBox();
    CFontDesc font;
    font.setPointSize(12); // 16 px, items 28 px high
    box->setFont(font);
    const CStringUtf8 base = box->CWidgetControl::textStyleSheet();
    const std::string heightRule = "QAbstractItemView::item { height: 28px; } ";
    EXPECT_EQ(std::string(box->textStyleSheet().c_str()), heightRule);

    box->setPopupListBgColor(0x00302010U); // red 0x10, green 0x20, blue 0x30
    box->setPopupListSelectionColor(0x000000FFU);
    const std::string expected = std::string(base.c_str()) +
                                 " } QAbstractItemView { background-color: rgb( 16, 32, 48 ); "
                                 "selection-background-color: rgb( 255, 0, 0 ); outline: none; } " +
                                 heightRule +
                                 "QAbstractItemView::item:selected { background-color: rgb( 255, "
                                 "0, 0 ); } ";
    EXPECT_EQ(std::string(box->textStyleSheet().c_str()), expected);
    // Applied without the trailing blank.
    EXPECT_EQ(box->comboBox()->styleSheet().toStdString() + " ", expected);
    QWidget* frame = box->comboBox()->view()->parentWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(16, 32, 48));

    box->setStyleSheet(CStringUtf8("QComboBox { color: red; }"));
    EXPECT_EQ(std::string(box->textStyleSheet().c_str()), "QComboBox { color: red; }");
}

TEST_F(ComboBoxFixture, EditableBoxHasOneLineAndTypingIsNotAChoice)
{
    auto box = makeBox();
    box->setEditable(true);
    box->setEditable(true);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(box->lineEditControl(), nullptr);
    EXPECT_EQ(box->comboBox()->findChildren<QLineEdit*>().size(), 1);
    EXPECT_EQ(box->comboBox()->lineEdit(), box->lineEditControl()->lineEdit());
    EXPECT_TRUE(box->isEditable());

    box->setText(CStringUtf8("not an item"));
    EXPECT_EQ(box->comboBox()->lineEdit()->text(), QStringLiteral("not an item"));
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(box->comboBox()->lineEdit(), &typed);
    EXPECT_TRUE(recorder.events.empty());

    box->setEditable(false);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(box->lineEditControl(), nullptr);
    EXPECT_FALSE(box->isEditable());
    EXPECT_TRUE(box->comboBox()->findChildren<QLineEdit*>().isEmpty());
    // Destruction with the line in place deletes it once (the sanitizer watches).
    box->setEditable(true);
}

TEST_F(ComboBoxFixture, TextThatMatchesNoItemChangesNothingOnAFixedBox)
{
    auto box = makeBox();
    box->setCurrentIndex(1);
    box->setText(CStringUtf8("ITEM 2")); // case-sensitive: no match
    EXPECT_EQ(box->currentIndex(), 1);
    box->setText(CStringUtf8("item 2"));
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ComboBoxFixture, RecreationKeepsItemsIndexAndEditability)
{
    auto box = makeBox();
    box->setCurrentIndex(2);
    box->setEditable(true);
    box->create(&top, CPosition(10, 10, 150, 24), CFontDesc(), 0, 5);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), CStringUtf8("item 2"));
    EXPECT_EQ(box->itemData(1), 101);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_TRUE(box->isEditable());
    ASSERT_NE(box->lineEditControl(), nullptr);
    EXPECT_TRUE(recorder.events.empty());

    box->setEditable(false);
    box->setCurrentIndex(-1);
    box->create(&top, CPosition(10, 10, 150, 24), CFontDesc(), 0, 5);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_FALSE(box->isEditable());
}

} // namespace
} // namespace Poker::scl
