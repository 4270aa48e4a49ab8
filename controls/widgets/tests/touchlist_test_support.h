#pragma once
// A recording receiver and a ready-made list for the touch list tests: every question and event
// goes into a log of short lines ("count", "selected 1 0", "clicked 1 0 12 20", ...), so tests
// compare orders.

#include "controls/core/itouchedlistview.h"
#include "controls/core/scllistcelldata.h"
#include "controls/widgets/scltouchedlistview.h"

#include <map>
#include <string>
#include <vector>

namespace Poker::scl::testctl {

class CRecordingListEvents : public ITouchedListViewEvents
{
public:
    int listViewCellsCount(ITouchedListView* /*list*/) override
    {
        log.emplace_back("count");
        return count;
    }
    int listViewCellsPerRow(ITouchedListView* /*list*/) override
    {
        log.emplace_back("perRow");
        return perRow;
    }
    orv::base::CStringUtf8 listViewCellDescId(ITouchedListView* /*list*/, int row, int col) override
    {
        if (logDescIds) {
            log.push_back("descId " + std::to_string(row) + " " + std::to_string(col));
        }
        const auto found = rowDescIds.find(row);
        return found != rowDescIds.end() ? orv::base::CStringUtf8(found->second.c_str())
                                         : orv::base::CStringUtf8();
    }
    void listViewPrepareCell(ITouchedListView* /*list*/, int row, int col, bool selected,
                             CTouchedListViewCellData& data) override
    {
        ++prepared;
        if (CTouchedListViewCellItem* text = data.item("leftText")) {
            text->text = orv::base::CStringUtf8(("Row " + std::to_string(row)).c_str());
        }
        lastPrepared = {row, col, selected ? 1 : 0};
    }
    void listViewCellSelected(ITouchedListView* /*list*/, int row, int col) override
    {
        log.push_back("selected " + std::to_string(row) + " " + std::to_string(col));
    }
    void listViewCellClicked(ITouchedListView* /*list*/, int row, int col,
                             const CPoint& position) override
    {
        log.push_back("clicked " + std::to_string(row) + " " + std::to_string(col) + " " +
                      std::to_string(position.x) + " " + std::to_string(position.y));
    }
    bool listViewCellTapAndHold(ITouchedListView* /*list*/, int row, int col,
                                const CPoint& /*position*/) override
    {
        log.push_back("hold " + std::to_string(row) + " " + std::to_string(col));
        return consumeHold;
    }
    bool listViewHasHeader(ITouchedListView* /*list*/) override
    {
        log.emplace_back("hasHeader");
        return header;
    }
    orv::base::CStringUtf8 listViewHeaderCellDescId(ITouchedListView* /*list*/, int column) override
    {
        log.push_back("headerId " + std::to_string(column));
        return {};
    }
    void listViewHeaderCellClicked(ITouchedListView* /*list*/, int column) override
    {
        log.push_back("headerClicked " + std::to_string(column));
    }
    void listViewReloadStarted(ITouchedListView* /*list*/) override { log.emplace_back("started"); }
    void listViewReloadFinished(ITouchedListView* /*list*/) override
    {
        log.emplace_back("finished");
    }

    // Only the events a user's touch causes (selection, clicks, holds, header clicks).
    std::vector<std::string> touchEvents() const
    {
        std::vector<std::string> out;
        for (const std::string& line : log) {
            if (line.rfind("selected", 0) == 0 || line.rfind("clicked", 0) == 0 ||
                line.rfind("hold", 0) == 0 || line.rfind("headerClicked", 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }

    int count = 0;
    int perRow = 1;
    bool header = false;
    bool consumeHold = false;
    bool logDescIds = false;
    std::map<int, std::string> rowDescIds;
    std::vector<std::string> log;
    int prepared = 0;
    std::vector<int> lastPrepared;
};

inline CPosition fixedListPosition(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height);
    position.hasWidth = true;
    position.hasHeight = true;
    return position;
}

} // namespace Poker::scl::testctl
