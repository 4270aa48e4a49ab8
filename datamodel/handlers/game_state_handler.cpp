// The game servers' pushes of a table's current game ("GameState", "RummyGameState"): each is
// filed with the games store, the table's stored seats, player count and stack range follow
// it, the game goes to the hand-history sink, and the windows hear of the change. Worker
// thread, under the dispatcher's mutex.

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/hand_history_sink.h"
#include "datamodel/notification.h"
#include "game/states/animation_event.h"
#include "game/states/client_game_state_base.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"
#include "protocol/message.h"
#include "protocol/records/table_info_permanent.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/vector_field.h"

#include <algorithm>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

logging::CLogger gGameStateLogger("CDM.Handlers");

constexpr int kSitDownRequestType = 11;

// A table between games: no hand is running.
bool isBetweenHands(const CClientGameStateBase& state)
{
    return state.tableState == 0 || state.tableState == 3;
}

// One occupied seat of a pushed state as the table's seat list keeps it, with the seat's 'D'
// flag beside it.
struct CPushedSeat
{
    CTablePlayerInfo player;
    const CClientSeat* seat = nullptr;
    bool dealt = false;
};

std::vector<CPushedSeat> pushedSeats(const CClientGameStateBase& state)
{
    std::vector<CPushedSeat> pushed;
    for (const CClientSeat& seat : state.seats) {
        if (!seat.isOccupied()) {
            continue;
        }
        CPushedSeat one;
        one.seat = &seat;
        one.dealt = (seat.state & ssDealt) != 0;
        CTablePlayerInfo& player = one.player;
        player.playerId = seat.playerId;
        player.playerEntryIdx = seat.playerEntryIdx;
        player.playerNick = seat.playerNick;
        player.cash = seat.cash;
        player.playerRate = seat.playerRate;
        player.playerLevel = seat.level;
        player.playerAvatar = seat.playerAvatar;
        player.displayName = seat.displayName;
        // The record's own entry count (one) stands for the entry until the table's full
        // state arrives: game servers need not fill the seat's.
        player.playerCountryId = seat.playerCountryId;
        player.pro = (seat.state & ssPro) != 0;
        pushed.push_back(std::move(one));
    }
    return pushed;
}

// The same player entry: same player and entry, and both or neither a current entry.
bool isSameEntry(const CTablePlayerInfo& a, const CTablePlayerInfo& b)
{
    return a.playerId == b.playerId && a.playerEntryIdx == b.playerEntryIdx &&
           a.isCurrentEntry() == b.isCurrentEntry();
}

// The average stack of the seats that are really taken (flag 'R' clear). The sum is kept in
// 128 bits: the stacks a server sends may add up beyond 64 bits.
std::int64_t averageTakenCash(const CClientGameStateBase& state)
{
    __int128 sum = 0;
    std::int64_t count = 0;
    for (const CClientSeat& seat : state.seats) {
        if (seat.isOccupied() && (seat.state & ssReserved) == 0) {
            sum += seat.cash;
            ++count;
        }
    }
    return count == 0 ? 0 : static_cast<std::int64_t>(sum / count);
}

// The player's own seat of the pushed state is only reserved (flag 'R'); std::out_of_range
// when the state's seat index lies beyond its seats.
bool ownSeatReserved(const CClientGameStateBase& state)
{
    return (state.seats.at(state.clientIdx).state & ssReserved) != 0;
}

// The player really had a seat in an earlier state; a seat index beyond its seats (a state
// that was reported when it came) counts as none.
bool wasSeated(const CClientGameStateBase& state)
{
    return state.clientIdx < state.seats.size() &&
           (state.seats[state.clientIdx].state & ssReserved) == 0;
}

std::vector<CAnimationEvent> animationEvents(const CMessage& message)
{
    return message.field<CRecordVecHolder<CAnimationEvent>>("events").elements();
}

} // namespace

void CClientDataModel::setHandHistorySink(std::shared_ptr<IHandHistorySink> sink)
{
    if (!sink) {
        sink = std::make_shared<CNoHandHistorySink>();
    }
    orv::base::system::CMutexLocker lock(m_modelMutex);
    m_handHistorySink = std::move(sink);
}

void CClientDataModel::onGameState(CServerCB&, const MessagePtr& message)
{
    CClientGameState state = message->value<CClientGameState>("gameState");
    applyGameState(state, animationEvents(*message));
}

void CClientDataModel::onRummyGameState(CServerCB&, const MessagePtr& message)
{
    CRummyClientGameState state = message->value<CRummyClientGameState>("gameState");
    applyGameState(state, animationEvents(*message));
}

void CClientDataModel::applyGameState(CClientGameStateBase& state,
                                      const std::vector<CAnimationEvent>& events)
{
    const std::uint32_t tableId = state.tableId;
    const std::uint32_t entryIdx = static_cast<std::uint32_t>(state.playerEntryIdx);
    // The player's seat index must name one of the pushed seats: a state that breaks this is
    // dropped whole rather than filed and announced half-way.
    if (state.clientIdx != CClientGameStateBase::kNoSeat && state.clientIdx >= state.seats.size()) {
        ORV_LOG(gGameStateLogger, logging::WARN, "Game state of table ",
                CStringUtf8::fromUInt(tableId), " game ", CStringUtf8::fromUInt(state.gameId),
                " dropped: seat index ", CStringUtf8::fromUInt64(state.clientIdx), " beyond its ",
                CStringUtf8::fromUInt64(state.seats.size()), " seats");
        return;
    }

    // The state this push follows: the latest of the game last recorded for the entry.
    const std::uint32_t lastGameId = m_tables.findGameIdForReplay(tableId, entryIdx, false);
    const GameStatePtr previous =
        lastGameId == 0 ? nullptr : m_games.latestState(lastGameId, false);

    m_tables.addRecentGame(tableId, entryIdx, state.gameId);

    CTableInfoPermanent permanent = m_tables.getTablePermanent(tableId);
    bool permanentChanged = false;
    if (permanent.tableId == 0 && tableId != 0) {
        permanent.tableId = tableId;
        permanentChanged = true;
    }
    if (state.tournId != 0 && permanent.tour == 0 && permanent.tableId != 0) {
        permanent.tour = state.tournId;
        permanentChanged = true;
    }
    if (permanentChanged) {
        m_tables.setTablePermanent(permanent);
    }

    m_games.applyGameState(events, state);
    m_games.applySeatsForReplay(state.gameId);

    {
        auto notification = std::make_unique<CNotification>(ntGameUpdated, tableId);
        notification->setUIntParam(entryIdx);
        notification->setParam(CStringUtf8("gameId"), state.gameId);
        m_notifications.push(std::move(notification));
    }

    // The seat list against the stored one: a new player, a changed nickname or a player who
    // left means the stored records are stale and the full ones are fetched.
    CTableInfoState tableState = m_tables.getTableState(tableId);
    const bool fastFold = (permanent.flags & CTableInfoPermanent::kFlagFastFold) != 0;
    const std::uint64_t occupied = state.occupiedSeatCount();
    bool changed = !fastFold && tableState.plrs != occupied;

    std::vector<CPushedSeat> pushed = pushedSeats(state);
    const std::vector<CTablePlayerInfo> stored = m_tables.getTableSeats(tableId);
    const bool keepStoredChips = !isBetweenHands(state);
    for (CPushedSeat& one : pushed) {
        const auto same =
            std::find_if(stored.begin(), stored.end(), [&one](const CTablePlayerInfo& old) {
                return isSameEntry(one.player, old);
            });
        if (same == stored.end()) {
            changed = true;
            continue;
        }
        const CClientSeat& seat = *one.seat;
        one.player = *same;
        one.player.playerId = seat.playerId;
        one.player.playerNick = seat.playerNick;
        one.player.displayName = seat.displayName;
        one.player.playerRate = seat.playerRate;
        one.player.playerLevel = seat.level;
        // A seat dealt into a running hand shows its bets taken off; the stored stack stays.
        if (!(one.dealt && keepStoredChips)) {
            one.player.cash = seat.cash;
        }
        if (same->playerNick != seat.playerNick) {
            changed = true;
        }
    }
    if (!changed && !stored.empty()) {
        changed = std::any_of(stored.begin(), stored.end(), [&pushed](const CTablePlayerInfo& old) {
            return std::none_of(pushed.begin(), pushed.end(), [&old](const CPushedSeat& one) {
                return isSameEntry(one.player, old);
            });
        });
    }
    std::vector<CTablePlayerInfo> seatList;
    seatList.reserve(pushed.size());
    for (CPushedSeat& one : pushed) {
        seatList.push_back(std::move(one.player));
    }
    if (fastFold) {
        // One player's view of the seats: what it does not show stays.
        m_tables.mergeTableSeats(tableId, seatList);
    } else {
        m_tables.setTableSeats(tableId, seatList);
    }

    const std::int64_t minCash = state.minOccupiedSeatCash();
    const std::int64_t maxCash = state.maxOccupiedSeatCash();
    const bool rangeMoved = !fastFold && isBetweenHands(state) &&
                            (tableState.minCash != minCash || tableState.maxCash != maxCash);
    if (rangeMoved || changed) {
        if (!fastFold) {
            if (isBetweenHands(state)) {
                m_tables.setTableCash(tableId, minCash, maxCash, averageTakenCash(state));
            }
            tableState.tableId = tableId;
            tableState.plrs = occupied;
            m_tables.setTableState(tableState);
        }
        auto notification = std::make_unique<CNotification>(ntTableUpdated, tableId);
        notification->setUIntParam(entryIdx);
        m_notifications.push(std::move(notification));
        if (changed) {
            requestTableState(tableId, nullptr);
        }
    }

    if (!fastFold && isHandHistoryEnabled()) {
        const CStringUtf8 folder = getHandHistoryPlayerFolder();
        std::shared_ptr<IHandHistorySink> sink;
        {
            orv::base::system::CMutexLocker lock(m_modelMutex);
            sink = m_handHistorySink;
        }
        if (!folder.isEmpty()) {
            try {
                sink->writeHandHistory(*this, permanent,
                                       m_tournaments.getTournamentInfo(permanent.tour),
                                       state.gameId, folder);
            } catch (const std::exception&) {
                // A hand that cannot be written must not keep the table from updating.
                ORV_LOG(gGameStateLogger, logging::WARN, "Hand history of game ",
                        CStringUtf8::fromUInt(state.gameId),
                        " not written:", orv::base::describeCurrentException());
            }
        }
    }

    // The player's seat became really taken with this push. A sit-down of the player's own
    // that is still pending is announced when its answer arrives.
    if (state.clientIdx == CClientGameStateBase::kNoSeat || ownSeatReserved(state)) {
        return;
    }
    if (previous && wasSeated(*previous)) {
        return;
    }
    if (m_dispatcher->isRequestPending(kSitDownRequestType, "tableId", tableId, "playerEntryIdx",
                                       entryIdx)) {
        return;
    }
    auto seated = std::make_unique<CNotification>(ntPlayerSeated, tableId, this);
    seated->setIntParam(static_cast<std::int32_t>(state.clientIdx));
    seated->setUIntParam(entryIdx);
    seated->setParam(CStringUtf8("isRealSitdown"), std::int32_t{0});
    seated->setParam(CStringUtf8("numPlayerCommands"), std::int32_t{0});
    m_notifications.push(std::move(seated));
}

} // namespace Poker::cdm
