// On a real X server (Xvfb): a grid with a skinned header (a shaded background picture,
// separators and sort marks) over rows in alternating colours, with a selected row. The
// screenshot is written beside the test program (grid.png) for a person to look at.

#include "controls/widgets/qtcustomlabelforcolumnitemdelegate.h"
#include "controls/widgets/sclwidgetbackend.h"
#include "controls/widgets/sclwidgetgrid.h"
#include "controls/widgets/tests/grid_test_events.h"
#include "controls/widgets/tests/widget_test_controls.h"
#include "testsupport/qt_event_wait.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Poker::scl {
namespace {

using orv::base::CStringUtf8;
using testctl::CFakeGridEvents;
using testctl::CTestTopLevel;

CImage pictureOf(const QPixmap& pixmap)
{
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

CImage solidPicture(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pictureOf(pixmap);
}

// A header section picture shaded from light to dark blue.
CImage shadedHeader(const QColor& light, const QColor& dark)
{
    QPixmap pixmap(40, 26);
    QPainter painter(&pixmap);
    QLinearGradient shade(0, 0, 0, 26);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    painter.fillRect(pixmap.rect(), shade);
    painter.end();
    return pictureOf(pixmap);
}

// Two marks side by side: an upward yellow triangle (ascending), a downward one (descending).
CImage sortMarks()
{
    QPixmap pixmap(20, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 0));
    painter.drawPolygon(QPolygon({QPoint(0, 7), QPoint(9, 7), QPoint(4, 0)}));
    painter.drawPolygon(QPolygon({QPoint(10, 0), QPoint(19, 0), QPoint(14, 7)}));
    painter.end();
    return pictureOf(pixmap);
}

CImage separator()
{
    QPixmap pixmap(2, 18);
    pixmap.fill(QColor(10, 20, 50));
    QPainter painter(&pixmap);
    painter.fillRect(1, 0, 1, 18, QColor(150, 170, 220));
    painter.end();
    return pictureOf(pixmap);
}

// Tool tips need a real display: the tip is a window of its own.
TEST(GridScreenTest, IconToolTipOrElseTheCellToolTip)
{
    initWidgetBackend();
    CTestTopLevel top(400, 300);
    CFakeGridEvents events;
    events.fillRows(5);
    CGrid grid(&events);
    CPosition area(0, 0, 400, 300);
    area.hasWidth = true;
    area.hasHeight = true;
    grid.create(&top, area, CFontDesc(), CFontDesc(), 0, 1);
    grid.addColumn(CStringUtf8("Name"), CStringUtf8("name"), 200, 0, 0, 0xFF000000, false);
    grid.setRowHeight(20);
    top.setVisible(true);
    QTableView* view = grid.tableView();
    auto picture = std::make_shared<CImage>(solidPicture(12, 12, QColor(0, 0, 200)));
    grid.addIcon(CGridIcon{CStringUtf8("seat"), picture, CStringUtf8("Free seat")});
    struct Case
    {
        const char* iconText; // the cell's own text for its icon; empty: the table's
        bool tableHasTip;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"Your seat", true, QStringLiteral("Your seat")},
        {"", true, QStringLiteral("Free seat")},
        {"", false, QStringLiteral("row 1")}, // no icon tip: the cell's tool tip
    };
    grid.sort();
    auto* delegate = qobject_cast<QtCustomLabelForColumnItemDelegate*>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        if (!c.tableHasTip) {
            grid.clearIcons();
            grid.addIcon(CGridIcon{CStringUtf8("seat"), picture, CStringUtf8()});
        }
        events.iconsByColumn = {
            {"name", {CGridIcon{CStringUtf8("seat"), nullptr, CStringUtf8(c.iconText)}}}};
        const QModelIndex index = view->model()->index(1, 0);
        QStyleOptionViewItem option;
        option.rect = view->visualRect(index);
        const std::vector<QRect> rects =
            delegate->iconRects(delegate->resolveCellIcons(index), option.rect, index);
        ASSERT_EQ(rects.size(), 1U);
        const QPoint at = rects[0].center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        EXPECT_TRUE(delegate->helpEvent(&help, view, option, index));
        EXPECT_EQ(QToolTip::text(), c.expected);
        QToolTip::hideText();
    }
}

TEST(GridScreenTest, SkinnedHeaderWithSortMarkOverColouredRows)
{
    initWidgetBackend();
    CTestTopLevel top(520, 300);
    CFakeGridEvents events;
    events.rows = {{{"table", "Aldebaran"}, {"stakes", "$1/$2"}, {"players", "6/9"}},
                   {{"table", "Vega"}, {"stakes", "$0.5/$1"}, {"players", "2/6"}},
                   {{"table", "Castor"}, {"stakes", "$5/$10"}, {"players", "9/9"}},
                   {{"table", "Rigel"}, {"stakes", "$2/$4"}, {"players", "4/6"}},
                   {{"table", "Deneb"}, {"stakes", "$1/$2"}, {"players", "0/9"}},
                   {{"table", "Sirius"}, {"stakes", "$10/$20"}, {"players", "5/6"}}};

    CGrid grid(&events);
    grid.headerBackground() = shadedHeader(QColor(70, 110, 190), QColor(20, 40, 100));
    grid.headerFaceImages().loadImage(
        [] {
            QPixmap faces(40, 52);
            QPainter painter(&faces);
            painter.fillRect(0, 0, 40, 26, QColor(10, 30, 80));    // pressed
            painter.fillRect(0, 26, 40, 26, QColor(90, 140, 220)); // hovered
            painter.end();
            return pictureOf(faces);
        }(),
        1, 2);
    grid.sortImages().loadImage(sortMarks(), 2, 1);
    grid.separatorImages().loadImage(separator(), 1, 1);
    CFontDesc headerFont;
    headerFont.setColor(0xFFFFFFFF);
    headerFont.setPointSize(10);
    headerFont.setBold(true);
    CFontDesc cellFont;
    cellFont.setPointSize(10);
    CPosition area(10, 10, 500, 280);
    area.hasWidth = true;
    area.hasHeight = true;
    grid.create(&top, area, cellFont, headerFont, 0, 1);
    grid.addColumn(CStringUtf8("Table"), CStringUtf8("table"), 200, 0, 0, 0xFF202020, true);
    grid.addColumn(CStringUtf8("Stakes"), CStringUtf8("stakes"), 150, 1, 0, 0xFF202020, false);
    grid.addColumn(CStringUtf8("Players"), CStringUtf8("players"), 150, 2, 0, 0xFF202020, false);
    grid.setHeaderHeight(26);
    grid.setRowHeight(24);
    grid.setOddRowColor(0xFFF4E8DC); // light blue-grey (B,G,R from the top byte down)
    grid.setEvenRowColor(0xFFFFFFFF);
    grid.setSelectionColor(0xFF6E3C1E); // dark blue
    grid.setSelectionTextColor(0xFFFFFFFF);
    grid.setSortColumn(CStringUtf8("table"), true);
    grid.selectRow(2);

    top.move(40, 40);
    top.setVisible(true);
    QWidget* widget = top.widget();
    ASSERT_TRUE(vq_testsupport::waitUntil([widget] {
        return widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
    }));
    QWindow* native = widget->windowHandle();
    QHeaderView* header = grid.header();
    const int headerMid = 10 + header->height() / 2;
    QImage shot;
    ASSERT_TRUE(vq_testsupport::waitUntil([&] {
        shot = native->screen()->grabWindow(widget->winId()).toImage();
        return !shot.isNull() && shot.size() == QSize(520, 300) &&
               QColor(shot.pixel(505, headerMid)).blue() > QColor(shot.pixel(505, headerMid)).red();
    }));
    shot.save(QStringLiteral("grid.png"));

    auto at = [&shot](int x, int y) { return QColor(shot.pixel(x, y)); };
    auto yellowIn = [&](int left, int right) {
        int count = 0;
        for (int x = left; x < right; ++x) {
            for (int y = 10; y < 10 + header->height(); ++y) {
                const QColor c = at(x, y);
                count += (c.red() > 230 && c.green() > 200 && c.blue() < 60) ? 1 : 0;
            }
        }
        return count;
    };
    // The header wears its shaded picture, darker at the bottom.
    const QColor headerTop = at(380, 12);
    const QColor headerBottom = at(380, 10 + header->height() - 2);
    EXPECT_GT(headerTop.blue(), headerBottom.blue());
    EXPECT_GT(headerTop.blue(), headerTop.red() + 60);
    // The sort mark stands in the sort column only, after the rows were sorted by it.
    EXPECT_GT(yellowIn(10, 210), 20);
    EXPECT_EQ(yellowIn(212, 510), 0);
    EXPECT_EQ(events.rows.front().at("table"), "Aldebaran");
    EXPECT_EQ(events.rows.back().at("table"), "Vega");
    // Rows: odd rows tinted, the selected row (2) dark blue, right of their texts.
    const int rowTop = 10 + header->height();
    EXPECT_EQ(at(380, rowTop + 24 + 3), QColor(0xDC, 0xE8, 0xF4));
    EXPECT_EQ(at(380, rowTop + 3), QColor(255, 255, 255));
    EXPECT_EQ(at(380, rowTop + 2 * 24 + 3), QColor(0x1E, 0x3C, 0x6E));
}

} // namespace
} // namespace Poker::scl
