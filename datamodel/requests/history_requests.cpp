// The player's past play: a table's history over a date range, the my-games lists with their
// paged details, and the hands of a table that can be replayed. The my-games and replay lists
// go one at a time per message type (a window that asks again while its list is on the way
// waits for that answer) and report whether they went out.

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/string_utf8.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "protocol/records/table_history.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

constexpr int kGetTablesHistoryType = 620;
constexpr int kGetMyGamesMyResultsType = 746;
constexpr int kGetMyGamesMyResultsDetailsType = 748;
constexpr int kGetMyGamesTournamentsType = 750;
constexpr int kGetMyGamesTournamentsDetailsType = 752;
constexpr int kGetMyGamesCashHandsType = 754;
constexpr int kGetMyGamesMyStatisticsType = 756;
constexpr int kGetHandsListForReplayType = 771;

// A filter set as its list field carries it: ascending, each value once.
template <class T> std::vector<T> ascendingList(const std::set<T>& values)
{
    return std::vector<T>(values.begin(), values.end());
}

// Seat counts travel as their low 32 bits, in the set's (64-bit) order.
std::vector<std::int32_t> seatCountList(const std::set<std::int64_t>& seatCounts)
{
    std::vector<std::int32_t> list;
    list.reserve(seatCounts.size());
    for (const std::int64_t seats : seatCounts) {
        list.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(seats)));
    }
    return list;
}

// The history lists: sends nothing while a request of the type waits for its answer; a logic
// error becomes one WARN line "CClientDataModel::<operation> : <error>". True when it went out.
// The pending test and the send are two steps: two threads may both send.
bool sendOneAtATime(CClientDataModel& model, const char* operation, int typeId,
                    CRequestFields fields, const void* owner)
{
    try {
        if (model.dispatcher().isRequestPending(typeId)) {
            return false;
        }
        sendRequest(model, typeId, fields, owner);
        return true;
    } catch (const orv::base::ELogicError& error) {
        ORV_LOG(requestsLogger(), logging::WARN, "CClientDataModel::", operation, " : ",
                error.message());
        return false;
    }
}

// "GetMyGamesMyResults" and "GetMyGamesCashHands" ask with the same filters.
bool sendResultsFilters(CClientDataModel& model, const char* operation, int typeId,
                        const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                        std::uint32_t playerId, const std::set<std::int32_t>& gameTypes,
                        const std::set<std::int64_t>& seatCounts,
                        const std::set<std::int32_t>& moneyTypes,
                        const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                        const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
                        std::int32_t recordsOffset, const void* owner)
{
    const std::vector<std::int32_t> games = ascendingList(gameTypes);
    const std::vector<std::int32_t> seats = seatCountList(seatCounts);
    const std::vector<std::int32_t> money = ascendingList(moneyTypes);
    const std::vector<std::int32_t> pots = ascendingList(potTypes);
    const std::vector<std::int32_t> stakes = ascendingList(stakesTypes);
    return sendOneAtATime(model, operation, typeId,
                          {{"dateFrom", dateFrom},
                           {"dateTo", dateTo},
                           {"playerId", playerId},
                           {"gameTypes", games},
                           {"numSeats", seats},
                           {"moneyTypes", money},
                           {"potTypes", pots},
                           {"resultType", resultType},
                           {"stakesTypes", stakes},
                           {"recordsLimit", recordsLimit},
                           {"recordsOffset", recordsOffset}},
                          owner);
}

} // namespace

void CClientDataModel::requestGetTablesHistory(
    std::uint32_t tableId, const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
    bool onlySessionPlayerHistory, bool onlyClosedTableHistory, bool onlyActivePlayersAndExactList,
    const std::vector<CPlayerInfoForTableHistory>& players, const void* owner)
{
    // One entry per record in both lists, duplicates included: the lists pair up by position.
    std::vector<std::uint32_t> playerIds;
    std::vector<std::uint32_t> playerOnTableIds;
    playerIds.reserve(players.size());
    playerOnTableIds.reserve(players.size());
    for (const CPlayerInfoForTableHistory& player : players) {
        playerIds.push_back(player.playerId);
        playerOnTableIds.push_back(player.playerOnTableId);
    }
    sendRequest(*this, kGetTablesHistoryType,
                {{"tableId", tableId},
                 {"dateFrom", dateFrom},
                 {"dateTo", dateTo},
                 {"onlySessionPlayerHistory", onlySessionPlayerHistory},
                 {"onlyClosedTableHistory", onlyClosedTableHistory},
                 {"onlyActivePlayersAndExactList", onlyActivePlayersAndExactList},
                 {"exactPlayerIdsList", playerIds},
                 {"exactPlayerOnTableIdsList", playerOnTableIds}},
                owner);
}

bool CClientDataModel::requestGetMyGamesTournaments(
    const CStringUtf8& dateFrom, const CStringUtf8& dateTo, std::uint32_t playerId,
    const std::set<std::int32_t>& scheduledTypes, const std::set<std::int32_t>& gameTypes,
    const std::set<std::int32_t>& moneyTypes, std::int32_t resultType, std::int32_t recordsLimit,
    std::int32_t recordsOffset, const void* owner)
{
    const std::vector<std::int32_t> scheduled = ascendingList(scheduledTypes);
    const std::vector<std::int32_t> games = ascendingList(gameTypes);
    const std::vector<std::int32_t> money = ascendingList(moneyTypes);
    return sendOneAtATime(*this, "requestGetMyGamesTournaments", kGetMyGamesTournamentsType,
                          {{"dateFrom", dateFrom},
                           {"dateTo", dateTo},
                           {"playerId", playerId},
                           {"scheduledTypes", scheduled},
                           {"gameTypes", games},
                           {"moneyTypes", money},
                           {"resultType", resultType},
                           {"recordsLimit", recordsLimit},
                           {"recordsOffset", recordsOffset}},
                          owner);
}

bool CClientDataModel::requestGetMyGamesTournamentsDetails(
    const std::set<std::uint32_t>& playerInTournamentsIds, std::int32_t recordsLimit,
    std::int32_t recordsOffset, const void* owner)
{
    const std::vector<std::uint32_t> ids = ascendingList(playerInTournamentsIds);
    return sendOneAtATime(*this, "requestGetMyGamesTournamentsDetails",
                          kGetMyGamesTournamentsDetailsType,
                          {{"playerInTournamentsIds", ids},
                           {"recordsLimit", recordsLimit},
                           {"recordsOffset", recordsOffset}},
                          owner);
}

bool CClientDataModel::requestGetMyGamesMyResults(
    const CStringUtf8& dateFrom, const CStringUtf8& dateTo, std::uint32_t playerId,
    const std::set<std::int32_t>& gameTypes, const std::set<std::int64_t>& seatCounts,
    const std::set<std::int32_t>& moneyTypes, const std::set<std::int32_t>& potTypes,
    std::int32_t resultType, const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
    std::int32_t recordsOffset, const void* owner)
{
    return sendResultsFilters(*this, "requestGetMyGamesMyResults", kGetMyGamesMyResultsType,
                              dateFrom, dateTo, playerId, gameTypes, seatCounts, moneyTypes,
                              potTypes, resultType, stakesTypes, recordsLimit, recordsOffset,
                              owner);
}

bool CClientDataModel::requestGetMyGamesMyResultsDetails(
    const std::set<std::uint32_t>& playerOnTableIds, std::int32_t recordsLimit,
    std::int32_t recordsOffset, const void* owner)
{
    const std::vector<std::uint32_t> ids = ascendingList(playerOnTableIds);
    return sendOneAtATime(*this, "requestGetMyGamesMyResultsDetails",
                          kGetMyGamesMyResultsDetailsType,
                          {{"playerOnTableIds", ids},
                           {"recordsLimit", recordsLimit},
                           {"recordsOffset", recordsOffset}},
                          owner);
}

bool CClientDataModel::requestGetMyGamesCashHands(
    const CStringUtf8& dateFrom, const CStringUtf8& dateTo, std::uint32_t playerId,
    const std::set<std::int32_t>& gameTypes, const std::set<std::int64_t>& seatCounts,
    const std::set<std::int32_t>& moneyTypes, const std::set<std::int32_t>& potTypes,
    std::int32_t resultType, const std::set<std::int32_t>& stakesTypes, std::int32_t recordsLimit,
    std::int32_t recordsOffset, const void* owner)
{
    return sendResultsFilters(*this, "requestGetMyGamesCashHands", kGetMyGamesCashHandsType,
                              dateFrom, dateTo, playerId, gameTypes, seatCounts, moneyTypes,
                              potTypes, resultType, stakesTypes, recordsLimit, recordsOffset,
                              owner);
}

bool CClientDataModel::requestGetMyGamesMyStatistics(const CStringUtf8& dateFrom,
                                                     const CStringUtf8& dateTo,
                                                     std::uint32_t playerId,
                                                     const std::set<std::int32_t>& gameTypes,
                                                     std::int32_t statisticsType, const void* owner)
{
    const std::vector<std::int32_t> games = ascendingList(gameTypes);
    return sendOneAtATime(*this, "requestGetMyGamesMyStatistics", kGetMyGamesMyStatisticsType,
                          {{"dateFrom", dateFrom},
                           {"dateTo", dateTo},
                           {"playerId", playerId},
                           {"gameTypes", games},
                           {"statisticsType", statisticsType}},
                          owner);
}

bool CClientDataModel::requestHandsListForReplay(std::uint32_t tableId, std::int32_t recordsLimit,
                                                 std::int32_t recordsOffset, const void* owner)
{
    // Every call, also one that the pending list then stops.
    ORV_LOG(requestsLogger(), logging::INFO,
            "CClientDataModel::requestHandsListForReplay : ", CStringUtf8::fromUInt(tableId));
    return sendOneAtATime(*this, "requestHandsListForReplay", kGetHandsListForReplayType,
                          {{"tableId", tableId},
                           {"playerId", m_account.getPlayerId()},
                           {"recordsLimit", recordsLimit},
                           {"recordsOffset", recordsOffset}},
                          owner);
}

} // namespace Poker::cdm
