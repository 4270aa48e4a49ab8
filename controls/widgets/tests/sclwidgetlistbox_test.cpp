#include "controls/widgets/sclwidgetlistbox.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QApplication>
#include <QBrush>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CTestTopLevel;

class CListBoxRecorder : public IListBoxEvents
{
public:
    std::vector<std::string> log;
    void listBoxCurrentRowChanged(CListBox* /*listBox*/, int row) override
    {
        log.push_back("current " + std::to_string(row));
    }
    void listBoxRowClicked(CListBox* /*listBox*/, int row) override
    {
        log.push_back("clicked " + std::to_string(row));
    }
};

CPosition listArea()
{
    CPosition position(5, 5, 200, 150);
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

class ListBoxFixture : public ::testing::Test
{
protected:
    std::unique_ptr<CListBox> makeList(bool backgrounds)
    {
        auto list = std::make_unique<CListBox>(&events);
        if (backgrounds) {
            list->itemBackgrounds().loadImage(
                testctl::colourStrip(40, 10, {QColor(10, 10, 10), QColor(200, 0, 0)}), 1, 2);
        }
        list->create(&top, listArea(), CFontDesc(), 0, 3);
        for (int i = 0; i < 3; ++i) {
            list->addItem(CStringUtf8("skin ") + CStringUtf8::fromInt(i), 100 + i);
        }
        return list;
    }

    static QColor backgroundOf(CListBox& list, int row)
    {
        const QVariant value = list.listWidget()->item(row)->data(Qt::BackgroundRole);
        if (!value.isValid()) {
            return QColor();
        }
        return value.value<QBrush>().texture().toImage().pixelColor(1, 1);
    }

    CTestTopLevel top{300, 200};
    CListBoxRecorder events;
};

TEST_F(ListBoxFixture, ProgramChangesAreSilentButTheCurrentRowReports)
{
    auto list = makeList(true);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(1), CStringUtf8("skin 1"));
    EXPECT_EQ(list->itemData(2), 102);
    list->removeItemWidget(0);
    EXPECT_TRUE(events.log.empty());
    list->setCurrentRow(1);
    list->setCurrentRow(-1);
    EXPECT_EQ(events.log, (std::vector<std::string>{"current 1", "current -1"}));
    events.log.clear();
    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(events.log.empty());
}

TEST_F(ListBoxFixture, CurrentItemWearsTheSecondBackground)
{
    auto list = makeList(true);
    EXPECT_EQ(backgroundOf(*list, 0), QColor(10, 10, 10));
    list->setCurrentRow(0);
    EXPECT_EQ(backgroundOf(*list, 0), QColor(200, 0, 0));
    top.setVisible(true);
    list->listWidget()->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list->listWidget(), &down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(backgroundOf(*list, 0), QColor(10, 10, 10));
    EXPECT_EQ(backgroundOf(*list, 1), QColor(200, 0, 0));
    EXPECT_EQ(events.log, (std::vector<std::string>{"current 0", "current 1"}));
    list->clearSelection();
    EXPECT_FALSE(list->hasSelection());
    EXPECT_EQ(backgroundOf(*list, 1), QColor(10, 10, 10));
}

TEST_F(ListBoxFixture, NoSkinBackgroundMeansNoBackgroundValue)
{
    auto list = makeList(false);
    EXPECT_FALSE(list->listWidget()->item(0)->data(Qt::BackgroundRole).isValid());
}

TEST_F(ListBoxFixture, RecreationKeepsItemsAndCurrentRow)
{
    auto list = makeList(true);
    list->setCurrentRow(1);
    events.log.clear();
    list->create(&top, listArea(), CFontDesc(), 0, 3);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), CStringUtf8("skin 2"));
    EXPECT_EQ(list->itemData(0), 100);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(events.log, (std::vector<std::string>{"current 1"}));
}

TEST_F(ListBoxFixture, StyleSheetFlagsAndRowsOutsideTheItems)
{
    auto list = makeList(false);
    const CStringUtf8 plain = list->textStyleSheet();
    EXPECT_TRUE(plain.endsWith(CStringUtf8(";}")));
    list->setTransparentBackground(true);
    list->setNoBorder(true);
    EXPECT_TRUE(list->textStyleSheet().endsWith(
        CStringUtf8(";background-color: transparent; border: none; }")));
    EXPECT_EQ(list->itemText(7), CStringUtf8());
    EXPECT_EQ(list->itemData(-1), 0);
    list->setItemText(7, CStringUtf8("x"));
    list->setItemIcon(7, 0);
    EXPECT_EQ(list->count(), 3);
}

} // namespace
} // namespace Poker::scl
