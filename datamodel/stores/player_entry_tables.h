#pragma once
// The answers to "at which tables does this player sit" (GetPlayerTablesByNick and
// GetPlayerTablesByPlayerId, answered by PlayerTables), one element per request, keyed by the
// request's message id, until the asking window reads it.
//
// Threads: the request operations add elements on the GUI thread, the PlayerTables handler
// fills them on the worker thread, windows read on the GUI thread. Every operation holds the
// store's mutex and copies out.
//
// Bounded: at most `capacity` elements are kept. A request beyond it pushes out the oldest
// answered element (its window was told and has read it), or, when none is answered, the
// oldest request. A window reads its answer right after the notification, so only answers
// that `capacity` later requests have overtaken ever go.

#include "base/no_copy.h"
#include "base/system/mutex.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace Poker::cdm {

// One seat of the player at a table.
struct CPlayerTableEntry
{
    std::uint64_t playerEntryIdx = 0;
    std::uint32_t paymentClubId = 0; // 0 when the server sent no club ids
};

struct CPlayerFoundTable
{
    std::uint32_t tableId = 0;
    // No playerEntryIdx twice.
    std::vector<CPlayerTableEntry> entries;
};

struct CPlayerFoundTables
{
    std::uint32_t playerId = 0; // 0 until the answer arrives
    // In order of first appearance; no tableId twice.
    std::vector<CPlayerFoundTable> tables;
    std::uint32_t requestId = 0;
};

class CPlayerEntryTables : private orv::base::NoCopy
{
public:
    static constexpr std::size_t kDefaultCapacity = 256;

    explicit CPlayerEntryTables(std::size_t capacity = kDefaultCapacity);

    // A request was sent: an unanswered element for it.
    void addRequest(std::uint32_t requestId);
    // The answer: the three lists run in parallel (clubIds may be empty). Lists of different
    // lengths, or no element for the request, change nothing; returns whether it filled.
    bool fill(std::uint32_t requestId, std::uint32_t playerId,
              const std::vector<std::uint32_t>& tableIds,
              const std::vector<std::uint64_t>& entryIndexes,
              const std::vector<std::uint32_t>& clubIds);
    // The request's element; player id 0 and no tables for an unknown request.
    CPlayerFoundTables get(std::uint32_t requestId) const;
    // Every answer about the player merged, in store order (request id 0).
    CPlayerFoundTables getAllTablesOfPlayer(std::uint32_t playerId) const;
    // Drops the answered elements.
    void removeAnswered();
    void clear();
    std::size_t size() const;

private:
    mutable orv::base::system::CMutex m_mutex;
    std::deque<CPlayerFoundTables> m_answers;
    std::size_t m_capacity;
};

} // namespace Poker::cdm
