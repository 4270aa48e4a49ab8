#include "base/qt_text.h"
#include "controls/core/sclcontroltext.h"
#include "controls/core/sclresizerule.h"
#include "controls/widgets/qtcustomheaderview.h"
#include "controls/widgets/qtcustomlabelforcolumnitemdelegate.h"
#include "controls/widgets/qttabledatamodel.h"
#include "controls/widgets/sclwidgetgrid.h"
#include "controls/widgets/tests/button_test_support.h"
#include "controls/widgets/tests/grid_test_events.h"
#include "controls/widgets/tests/widget_test_controls.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CFakeGridEvents;
using testctl::CTestTopLevel;
using testctl::mouseClick;

using Log = std::vector<std::string>;

CPosition gridArea()
{
    CPosition position(10, 10, 400, 300);
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

class GridFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        events.fillRows(20);
        grid = std::make_unique<CGrid>(&events);
        grid->create(&top, gridArea(), CFontDesc(), CFontDesc(), 0, 7);
        grid->addColumn(CStringUtf8("Name"), CStringUtf8("name"), 150, 0, 0, 0xFF000000, false);
        grid->addColumn(CStringUtf8("Id"), CStringUtf8("id"), 100, 2, 0, 0xFF000000, true);
        grid->addColumn(CStringUtf8(), CStringUtf8("flag"), 60, 1, 1, 0xFF000000, false);
        grid->setRowHeight(20);
        grid->setHeaderHeight(24);
    }

    // Shows the top window and the first rows (sorted by the name column, ascending).
    void showRows()
    {
        grid->sort();
        top.setVisible(true);
        QApplication::processEvents();
        events.log.clear();
    }

    QTableView* view() const { return grid->tableView(); }
    QHeaderView* header() const { return grid->header(); }
    QString cellText(int row, int column) const
    {
        return view()->model()->index(row, column).data(Qt::DisplayRole).toString();
    }

    CTestTopLevel top{500, 400};
    CFakeGridEvents events;
    std::unique_ptr<CGrid> grid;
};

TEST_F(GridFixture, ClickSelectsThenClicksAndAReclickOnlyClicks)
{
    showRows();
    const QRect cell = view()->visualRect(view()->model()->index(2, 1));
    mouseClick(view()->viewport(), cell.center());
    EXPECT_EQ(events.log, (Log{"selected 2 -1", "clicked 2 1"}));
    events.log.clear();
    mouseClick(view()->viewport(), cell.center());
    EXPECT_EQ(events.log, (Log{"clicked 2 1"}));
    events.log.clear();
    const QRect other = view()->visualRect(view()->model()->index(4, 0));
    mouseClick(view()->viewport(), other.center());
    EXPECT_EQ(events.log, (Log{"selected 4 2", "clicked 4 0"}));
    EXPECT_EQ(grid->selectedRow(), 4);
}

TEST_F(GridFixture, HeaderClicksSortOnceThroughTheReceiver)
{
    struct Case
    {
        const char* name;
        int section;
        int offset; // from the section's left edge; negative: from its right edge
        Log expected;
        const char* sortColumn;
        bool ascending;
    };
    const std::vector<Case> cases = {
        {"another column sorts ascending", 1, 50, {"sort id asc"}, "id", true},
        {"the ascending column sorts descending", 0, 75, {"sort name desc"}, "name", false},
        {"3 px from the left edge is a resize", 1, 3, {}, "name", true},
        {"3 px from the right edge is a resize", 0, -3, {}, "name", true},
        {"a column without title keeps the sort", 2, 30, {"sort name asc"}, "name", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setSortColumn(CStringUtf8("name"), true);
        showRows();
        ASSERT_TRUE(grid->isSortIndicatorShown());
        const int left = header()->sectionViewportPosition(c.section);
        const int x =
            c.offset >= 0 ? left + c.offset : left + header()->sectionSize(c.section) + c.offset;
        events.sortCalls = 0;
        mouseClick(header()->viewport(), QPoint(x, header()->height() / 2));
        Log sorts;
        for (const std::string& entry : events.log) {
            if (entry.rfind("sort", 0) == 0) {
                sorts.push_back(entry);
            }
        }
        EXPECT_EQ(sorts, c.expected);
        EXPECT_EQ(grid->sortColumnId(), CStringUtf8(c.sortColumn));
        EXPECT_EQ(grid->isSortAscending(), c.ascending);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST_F(GridFixture, SortedRowsComeFromTheReceiverOrder)
{
    events.rows = {
        {{"name", "b"}, {"id", "2"}}, {{"name", "c"}, {"id", "1"}}, {{"name", "a"}, {"id", "3"}}};
    grid->setSortColumn(CStringUtf8("id"), false);
    EXPECT_EQ(events.sortCalls, 1);
    EXPECT_EQ(cellText(0, 1), QStringLiteral("3"));
    EXPECT_EQ(cellText(2, 1), QStringLiteral("1"));
    EXPECT_TRUE(grid->isSortIndicatorShown());
    EXPECT_EQ(header()->sortIndicatorSection(), 1);

    // Without permission to sort the receiver's order shows and the indicator goes.
    events.sortable = false;
    events.rows.push_back({{"name", "d"}, {"id", "0"}});
    grid->sort();
    EXPECT_EQ(events.sortCalls, 1);
    EXPECT_EQ(cellText(3, 1), QStringLiteral("0"));
    EXPECT_FALSE(grid->isSortIndicatorShown());
}

TEST_F(GridFixture, FirstSortShowsRowsAlsoWhenTheIndicatorAlreadyPointsThere)
{
    // The header starts with its indicator on section 0, descending: the first sort by that
    // column and direction must still ask the receiver and show the rows.
    grid->setSortColumn(CStringUtf8("name"), false);
    EXPECT_EQ(events.sortCalls, 1);
    EXPECT_EQ(view()->model()->rowCount(), 20);
    EXPECT_EQ(cellText(0, 0), QStringLiteral("row 9"));
    EXPECT_TRUE(grid->isSortIndicatorShown());
}

TEST_F(GridFixture, UnknownSortColumnChangesNothing)
{
    grid->setSortColumn(CStringUtf8("missing"), true);
    EXPECT_EQ(events.sortCalls, 0);
    EXPECT_EQ(events.resets, 0);
    EXPECT_FALSE(grid->isSortIndicatorShown());
}

TEST_F(GridFixture, FirstColumnIsTheDefaultSortColumn)
{
    EXPECT_EQ(grid->sortColumnId(), CStringUtf8("name"));
    grid->setSortColumn(CStringUtf8("id"), true);
    EXPECT_EQ(grid->sortColumnId(), CStringUtf8("id"));
}

TEST_F(GridFixture, RefreshKeepsTheSelectedIndexClampedToTheLastRow)
{
    struct Case
    {
        int rowsBefore;
        int selected;
        int rowsAfter;
        int expected;
    };
    const std::vector<Case> cases = {
        {15, 12, 10, 9}, {15, 3, 10, 3}, {15, -1, 10, -1}, {15, 4, 0, -1}, {5, 4, 8, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rowsBefore << " rows, row " << c.selected);
        events.sortable = false;
        events.fillRows(c.rowsBefore);
        grid->sort();
        grid->selectRow(c.selected);
        events.fillRows(c.rowsAfter);
        events.log.clear();
        grid->sort();
        EXPECT_EQ(grid->selectedRow(), c.expected);
        EXPECT_EQ(events.log, (Log{"selected " + std::to_string(c.expected) + " -1"}));
    }
}

TEST_F(GridFixture, ProgramSelectionNeverReports)
{
    showRows();
    grid->selectRow(3);
    grid->selectRow(3);
    grid->clearSelection();
    grid->clearSelection();
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(grid->selectedRow(), -1);
}

TEST_F(GridFixture, CellDataRoles)
{
    events.rows = {{{"name", "two\nlines"}, {"id", "1"}}, {{"name", "x"}, {"id", "2"}}};
    events.backgroundByRow = {{0, 0x00FF0000}, {1, 0xFFFF0000}};
    events.sortable = false;
    grid->sort();
    const QAbstractItemModel* model = view()->model();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(cellText(0, 0), QStringLiteral("two lines"));
    EXPECT_FALSE(model->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(model->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0, 0, 255));
    EXPECT_EQ(model->index(0, 0).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(model->index(0, 1).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model->index(0, 2).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_FALSE(model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
    // The receiver's own font for a cell wins; the others keep the column's.
    events.italicRow = 1;
    EXPECT_TRUE(model->index(1, 1).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_TRUE(model->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->index(0, 1).data(Qt::FontRole).value<QFont>().italic());
    CFontDesc larger = grid->font();
    larger.setPointSize(16);
    grid->setFont(larger);
    EXPECT_EQ(model->index(0, 0).data(Qt::FontRole).value<QFont>().pixelSize(),
              larger.qFont().pixelSize());
    EXPECT_EQ(model->index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(model->index(0, 2).data(Qt::UserRole).toInt(), 1);
    EXPECT_FALSE(model->index(2, 0).data(Qt::DisplayRole).isValid());
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Id"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Id"));
    EXPECT_FALSE(model->headerData(1, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model->headerData(3, Qt::Horizontal, Qt::DisplayRole).isValid());
}

TEST(GridPlainTextTest, OutsideTextShowsAsWritten)
{
    const std::vector<const char*> cases = {"a</b>", "<b>Bob</b>", "x/>y<",
                                            "a < b", "plain",      "&amp; <i/>"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const CStringUtf8 cell = CGrid::plainCellText(CStringUtf8(text));
        if (CControlText::isMarkup(CStringUtf8(text))) {
            QTextDocument document;
            document.setHtml(orv::base::toQString(cell));
            EXPECT_EQ(document.toPlainText(), QString::fromUtf8(text));
        } else {
            EXPECT_EQ(cell, CStringUtf8(text));
        }
    }
}

TEST_F(GridFixture, CellRectPlacesUniformAndCustomRowsAlike)
{
    showRows();
    events.rows[3]["name"] = "W";
    const CPosition uniform = grid->cellRect(3, CStringUtf8("id"));
    EXPECT_EQ(uniform.x, 10 + 150);
    EXPECT_EQ(uniform.y, 10 + 24 + 60);
    EXPECT_EQ(uniform.height, 20);
    EXPECT_GT(uniform.width, 0);
    EXPECT_LE(uniform.width, 100);

    events.customHeights = {20, 30, 25, 40};
    const CPosition custom = grid->cellRect(3, CStringUtf8("id"));
    EXPECT_EQ(custom.y, 10 + 24 + 75);
    EXPECT_EQ(custom.height, 40);
    events.customHeights = {20, 20, 20, 20};
    EXPECT_EQ(grid->cellRect(3, CStringUtf8("id")).y, uniform.y);
    events.customHeights.clear();
    grid->setHeaderVisible(false);
    EXPECT_EQ(grid->cellRect(3, CStringUtf8("id")).y, 10 + 60);
    grid->setHeaderVisible(true);
    EXPECT_EQ(grid->cellRect(3, CStringUtf8("id")).y, uniform.y);
}

TEST_F(GridFixture, ColumnLookupsAndWidths)
{
    showRows();
    EXPECT_EQ(grid->columnIds(), (std::vector<CStringUtf8>{CStringUtf8("name"), CStringUtf8("id"),
                                                           CStringUtf8("flag")}));
    EXPECT_EQ(grid->columnIndex(CStringUtf8("id")), 1);
    EXPECT_EQ(grid->columnIndex(CStringUtf8("nope")), -1);
    EXPECT_EQ(grid->columnAlignment(CStringUtf8("nope")), 2);
    EXPECT_EQ(grid->columnWidth(CStringUtf8("id")), 100);
    EXPECT_THROW(static_cast<void>(grid->designColumnWidth(3)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(grid->designColumnWidth(-1)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(grid->designColumnWidth(CStringUtf8("nope"))),
                 std::out_of_range);
    grid->setDesignColumnWidth(9, 5); // touches nothing
    grid->setDesignColumnWidth(CStringUtf8("nope"), 5);
    EXPECT_EQ(grid->designColumnWidth(0), 150);

    // A dragged width goes back to the design width with a new title.
    grid->setColumnWidth(0, 220);
    EXPECT_EQ(grid->columnWidth(0), 220);
    grid->setColumnTitle(CStringUtf8("name"), CStringUtf8("Player"));
    EXPECT_EQ(grid->columnWidth(0), 150);
    EXPECT_EQ(grid->columnTitle(CStringUtf8("name")), CStringUtf8("Player"));
}

TEST_F(GridFixture, HeaderStyleAndHeights)
{
    const QString name = header()->objectName();
    EXPECT_TRUE(header()->styleSheet().contains(name + QStringLiteral("::section")));
    EXPECT_TRUE(header()->styleSheet().contains(QStringLiteral("padding-left: 5px;")));
    grid->setHeaderTextPadding(-1);
    EXPECT_TRUE(header()->styleSheet().isEmpty());
    QPixmap background(10, 10);
    background.fill(QColor(0x12, 0x34, 0x56));
    grid->headerBackground().setPixmap(background);
    grid->setHeaderTextPadding(5);
    EXPECT_EQ(header()->styleSheet(),
              QStringLiteral("*#%1::section { border: default;padding-left: 5px;padding-right: "
                             "5px; }*#%1 { background: #FF123456; }")
                  .arg(name));

    // A height below the font's pixel size is stored but not applied.
    grid->setHeaderHeight(5);
    EXPECT_EQ(grid->requestedHeaderHeight(), 5);
    EXPECT_EQ(grid->headerHeight(), 24);
    grid->setHeaderHeight(30);
    EXPECT_EQ(grid->headerHeight(), 30);
    // Changing only the header font keeps the section style.
    CFontDesc bigger;
    bigger.setPointSize(14);
    grid->setHeaderFont(bigger);
    EXPECT_TRUE(header()->styleSheet().contains(QStringLiteral("padding-left: 5px;")));
    EXPECT_EQ(header()->font().pixelSize(), bigger.qFont().pixelSize());
}

TEST_F(GridFixture, RecreatedGridSelectsItsFormerRowAtTheFirstRefresh)
{
    showRows();
    grid->selectRow(15);
    grid->create(&top, gridArea(), CFontDesc(), CFontDesc(), 0, 7);
    EXPECT_EQ(grid->columnCount(), 0);
    EXPECT_EQ(grid->headerHeight(), 24);
    grid->addColumn(CStringUtf8("Name"), CStringUtf8("name"), 150, 0, 0, 0xFF000000, false);
    events.sortable = false;
    events.fillRows(10);
    events.log.clear();
    grid->sort();
    EXPECT_EQ(grid->selectedRow(), 9);
    EXPECT_EQ(events.log, (Log{"selected 9 -1"}));
}

TEST_F(GridFixture, IconsOfACellAndWhereTheyGo)
{
    auto* delegate = qobject_cast<QtCustomLabelForColumnItemDelegate*>(view()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    auto picture = std::make_shared<CImage>(testctl::colourStrip(10, 8, {QColor(200, 0, 0)}));
    CGridIcon withPicture{CStringUtf8("star"), picture, CStringUtf8("A star")};
    CGridIcon without{CStringUtf8("empty"), nullptr, CStringUtf8()};
    const std::vector<CGridIcon> icons = {withPicture, without, withPicture};
    const QRect cell(100, 40, 60, 20);
    struct Case
    {
        int align;
        std::vector<int> lefts;
    };
    grid->setIconSpacing(2);
    const std::vector<Case> cases = {{0, {102, -1, 114}},  // from the left, spaced
                                     {1, {125, -1, 125}},  // all on the same centred spot
                                     {2, {147, -1, 135}}}; // from the right
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        grid->addColumn(CStringUtf8("I"), CStringUtf8("i") + CStringUtf8::fromInt(c.align), 60, 0,
                        c.align, 0, false);
        events.sortable = false;
        grid->sort();
        const QModelIndex index = view()->model()->index(0, grid->columnCount() - 1);
        const std::vector<QRect> rects = delegate->iconRects(icons, cell, index);
        ASSERT_EQ(rects.size(), 3U);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (c.lefts[i] < 0) {
                EXPECT_TRUE(rects[i].isNull());
            } else {
                EXPECT_EQ(rects[i].left(), c.lefts[i]);
                EXPECT_EQ(rects[i].size(), QSize(10, 8));
                EXPECT_EQ(rects[i].top(), 45);
            }
        }
    }
}

TEST_F(GridFixture, CellsPaintBackgroundsAsTheyShould)
{
    grid->setOddRowColor(0xFF00FF00);  // green
    grid->setEvenRowColor(0xFF808080); // grey
    events.backgroundByRow = {{2, 0xFFFF0000}};
    events.sortable = false;
    for (auto& row : events.rows) {
        row["name"] = "";
        row["id"] = "";
    }
    grid->setRowBorderColor(0);
    showRows();
    auto colourAt = [this](int row, int column) {
        const QImage shot = view()->viewport()->grab().toImage();
        const QRect cell = view()->visualRect(view()->model()->index(row, column));
        return QColor(shot.pixel(cell.center()));
    };
    EXPECT_EQ(colourAt(1, 0), QColor(0, 255, 0));
    EXPECT_EQ(colourAt(2, 0), QColor(0, 0, 255));
    EXPECT_EQ(colourAt(4, 1), QColor(128, 128, 128));

    // With one column picture the other cells are white and no row colour is used.
    grid->setColumnImage(
        0, std::make_shared<CImage>(testctl::colourStrip(20, 20, {QColor(200, 100, 0)})));
    view()->viewport()->update();
    EXPECT_EQ(colourAt(1, 0), QColor(200, 100, 0));
    EXPECT_EQ(colourAt(1, 1), QColor(255, 255, 255));
    EXPECT_EQ(colourAt(2, 1), QColor(255, 255, 255));
    EXPECT_EQ(colourAt(4, 1), QColor(255, 255, 255));
}

TEST_F(GridFixture, FormLayoutRescalesFontRowsHeaderAndColumns)
{
    CResizeRule proportional(CResizeRule::kProportional, CResizeRule::kProportional,
                             CResizeRule::kProportional, CResizeRule::kProportional);
    grid->setResize(proportional);
    CFontDesc font;
    font.setPointSize(10);
    font.setBasePointSize(10);
    font.setResizeRules(proportional);
    grid->setFont(font);
    showRows();
    CControlScaler scaler(CSize(400, 300), CSize(800, 600));
    grid->layoutInnerParts(scaler, false);
    EXPECT_EQ(grid->font().pointSize(), 20);
    EXPECT_EQ(grid->rowHeight(), 40);
    EXPECT_EQ(grid->headerHeight(), 48);
    EXPECT_EQ(grid->columnWidth(0), 300);
    EXPECT_EQ(grid->columnWidth(1), 200);
    EXPECT_EQ(grid->designColumnWidth(0), 150);
}

} // namespace
} // namespace Poker::scl

namespace Poker::scl {
namespace {

// A grid whose view is a window of its own, shown and destroyed with its rows, then made
// again: the model and the delegate must never reach for a grid that let its view go.
TEST(GridLifetimeTest, ParentlessGridWithRowsComesAndGoes)
{
    CFakeGridEvents events;
    events.fillRows(50);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto grid = std::make_unique<CGrid>(&events);
        grid->create(nullptr, gridArea(), CFontDesc(), CFontDesc(), 0, 1);
        grid->addColumn(CStringUtf8("Name"), CStringUtf8("name"), 150, 0, 0, 0xFF000000, false);
        grid->sort();
        grid->selectRow(3);
        QPixmap canvas(400, 300);
        grid->tableView()->render(&canvas);
        grid->create(nullptr, gridArea(), CFontDesc(), CFontDesc(), 0, 1);
        grid->addColumn(CStringUtf8("Name"), CStringUtf8("name"), 150, 0, 0, 0xFF000000, false);
        grid->sort();
        EXPECT_EQ(grid->selectedRow(), 3);
        grid->tableView()->render(&canvas);
        grid.reset();
    }
}

} // namespace
} // namespace Poker::scl
