#pragma once
// A grid receiver for the tests: rows of texts by column id, kept in the receiver (as a form
// keeps them), sorted only when the grid asks; every report is logged in order.

#include "controls/widgets/sclwidgetgrid.h"

#include <QPoint>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Poker::scl::testctl {

class CFakeGridEvents : public IGridEvents
{
public:
    using Row = std::map<std::string, std::string>;

    std::vector<Row> rows;
    std::vector<std::string> log;
    bool sortable = true;
    std::vector<int> customHeights; // empty: uniform rows
    std::map<int, std::uint32_t> backgroundByRow;
    std::map<std::string, std::vector<CGridIcon>> iconsByColumn;
    int italicRow = -1;
    int sortCalls = 0;
    int resets = 0;

    // Rows whose "name" column reads "row 0", "row 1", ... and whose "id" is the number.
    void fillRows(int count)
    {
        rows.clear();
        for (int i = 0; i < count; ++i) {
            rows.push_back(Row{{"name", "row " + std::to_string(i)}, {"id", std::to_string(i)}});
        }
    }

    int rowCount(CGrid* /*grid*/) override { return static_cast<int>(rows.size()); }
    orv::base::CStringUtf8 gridRowColData(CGrid* /*grid*/, int row,
                                          const orv::base::CStringUtf8& columnId) override
    {
        if (row < 0 || row >= static_cast<int>(rows.size())) {
            return orv::base::CStringUtf8();
        }
        const auto found = rows[static_cast<std::size_t>(row)].find(columnId.toStdString());
        return found != rows[static_cast<std::size_t>(row)].end()
                   ? orv::base::CStringUtf8(found->second)
                   : orv::base::CStringUtf8();
    }
    std::uint32_t cellBackgroundColor(CGrid* /*grid*/, int row, int /*column*/,
                                      std::uint32_t given) override
    {
        const auto found = backgroundByRow.find(row);
        return found != backgroundByRow.end() ? found->second : given;
    }
    CFontDesc cellFont(CGrid* /*grid*/, int row, int /*column*/, const CFontDesc& font) override
    {
        CFontDesc answer = font;
        answer.setItalic(row == italicRow);
        return answer;
    }
    bool canSort(CGrid* /*grid*/) override { return sortable; }
    void sortRows(CGrid* /*grid*/, const orv::base::CStringUtf8& columnId, bool ascending) override
    {
        ++sortCalls;
        const std::string key = columnId.toStdString();
        log.push_back("sort " + key + (ascending ? " asc" : " desc"));
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            const std::string& left = a.count(key) != 0 ? a.at(key) : std::string();
            const std::string& right = b.count(key) != 0 ? b.at(key) : std::string();
            return ascending ? left < right : right < left;
        });
    }
    void onSelectedRowChanged(CGrid* /*grid*/, int newRow, int oldRow) override
    {
        log.push_back("selected " + std::to_string(newRow) + " " + std::to_string(oldRow));
    }
    void onCellClicked(CGrid* /*grid*/, int row, int column, const QPoint& /*inCell*/) override
    {
        log.push_back("clicked " + std::to_string(row) + " " + std::to_string(column));
    }
    void onCellDoubleClicked(CGrid* /*grid*/, int row, int column) override
    {
        log.push_back("double " + std::to_string(row) + " " + std::to_string(column));
    }
    std::vector<CGridIcon> cellIcons(CGrid* /*grid*/, int /*row*/,
                                     const orv::base::CStringUtf8& columnId) override
    {
        const auto found = iconsByColumn.find(columnId.toStdString());
        return found != iconsByColumn.end() ? found->second : std::vector<CGridIcon>();
    }
    void onBeforeReset(CGrid* /*grid*/) override { ++resets; }
    bool hasCustomRowHeights(CGrid* /*grid*/) override { return !customHeights.empty(); }
    int customRowHeight(CGrid* /*grid*/, int row, int defaultHeight) override
    {
        return row < static_cast<int>(customHeights.size())
                   ? customHeights[static_cast<std::size_t>(row)]
                   : defaultHeight;
    }
};

} // namespace Poker::scl::testctl
