#include "datamodel/stores/player_entry_tables.h"

#include <algorithm>

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

namespace {

// Appends the entry to the table of that id (a new table when absent) unless the table
// already has an entry of the same index: the first one stays, with its club id.
void addEntryToTable(std::vector<CPlayerFoundTable>& tables, std::uint32_t tableId,
                     const CPlayerTableEntry& entry)
{
    auto table = std::find_if(tables.begin(), tables.end(), [tableId](const CPlayerFoundTable& t) {
        return t.tableId == tableId;
    });
    if (table == tables.end()) {
        tables.push_back(CPlayerFoundTable{tableId, {entry}});
        return;
    }
    const bool known = std::any_of(
        table->entries.begin(), table->entries.end(),
        [&entry](const CPlayerTableEntry& e) { return e.playerEntryIdx == entry.playerEntryIdx; });
    if (!known) {
        table->entries.push_back(entry);
    }
}

} // namespace

CPlayerEntryTables::CPlayerEntryTables(std::size_t capacity)
    : m_capacity(std::max<std::size_t>(capacity, 1))
{}

void CPlayerEntryTables::addRequest(std::uint32_t requestId)
{
    CMutexLocker lock(m_mutex);
    if (m_answers.size() >= m_capacity) {
        const auto answered =
            std::find_if(m_answers.begin(), m_answers.end(),
                         [](const CPlayerFoundTables& element) { return element.playerId != 0; });
        m_answers.erase(answered != m_answers.end() ? answered : m_answers.begin());
    }
    CPlayerFoundTables element;
    element.requestId = requestId;
    m_answers.push_back(std::move(element));
}

bool CPlayerEntryTables::fill(std::uint32_t requestId, std::uint32_t playerId,
                              const std::vector<std::uint32_t>& tableIds,
                              const std::vector<std::uint64_t>& entryIndexes,
                              const std::vector<std::uint32_t>& clubIds)
{
    if (tableIds.size() != entryIndexes.size() ||
        (!clubIds.empty() && clubIds.size() != tableIds.size())) {
        return false;
    }
    CMutexLocker lock(m_mutex);
    const auto element =
        std::find_if(m_answers.begin(), m_answers.end(),
                     [requestId](const CPlayerFoundTables& e) { return e.requestId == requestId; });
    if (element == m_answers.end()) {
        return false;
    }
    element->playerId = playerId;
    for (std::size_t i = 0; i < tableIds.size(); ++i) {
        const CPlayerTableEntry entry{entryIndexes[i], clubIds.empty() ? 0 : clubIds[i]};
        addEntryToTable(element->tables, tableIds[i], entry);
    }
    return true;
}

CPlayerFoundTables CPlayerEntryTables::get(std::uint32_t requestId) const
{
    CMutexLocker lock(m_mutex);
    for (const CPlayerFoundTables& element : m_answers) {
        if (element.requestId == requestId) {
            return element;
        }
    }
    CPlayerFoundTables none;
    none.requestId = requestId;
    return none;
}

CPlayerFoundTables CPlayerEntryTables::getAllTablesOfPlayer(std::uint32_t playerId) const
{
    CPlayerFoundTables merged;
    merged.playerId = playerId;
    CMutexLocker lock(m_mutex);
    for (const CPlayerFoundTables& element : m_answers) {
        if (element.playerId != playerId) {
            continue;
        }
        for (const CPlayerFoundTable& table : element.tables) {
            for (const CPlayerTableEntry& entry : table.entries) {
                addEntryToTable(merged.tables, table.tableId, entry);
            }
        }
    }
    return merged;
}

void CPlayerEntryTables::removeAnswered()
{
    CMutexLocker lock(m_mutex);
    m_answers.erase(std::remove_if(m_answers.begin(), m_answers.end(),
                                   [](const CPlayerFoundTables& e) { return e.playerId != 0; }),
                    m_answers.end());
}

void CPlayerEntryTables::clear()
{
    CMutexLocker lock(m_mutex);
    m_answers.clear();
}

std::size_t CPlayerEntryTables::size() const
{
    CMutexLocker lock(m_mutex);
    return m_answers.size();
}

} // namespace Poker::cdm
