#pragma once
// The games store's tests: a context whose answers the test sets, a clock that moves a second
// per push, and one three-seat poker hand as a list of pushes (waiting table of the previous
// game, deal with blinds, the flop, the showdown with a muck, the results).

#include "base/date_time.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/stores/games_store.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Poker::cdm::gamestest {

class CFakeGamesContext : public IGamesStoreContext
{
public:
    CGamesAnimationOptions animationOptions() const override { return animation; }
    unsigned maskedNameChars() const override { return maskedChars; }
    orv::base::CStringUtf8 maskPlayerName(std::uint32_t playerId,
                                          const orv::base::CStringUtf8& name) const override
    {
        if (maskedChars == 0 || playerId == playerIdValue || name.length() <= maskedChars) {
            return name;
        }
        // ASCII names in these tests: characters are bytes.
        std::string masked(name.c_str(), maskedChars);
        masked.resize(name.length(), '*');
        return orv::base::CStringUtf8(masked.c_str());
    }
    bool preferDisplayNames() const override { return displayNames; }
    std::uint32_t loggedInPlayerId() const override { return playerIdValue; }
    CGameTableFacts tableFacts(std::uint32_t tableId) const override
    {
        const auto found = tables.find(tableId);
        return found == tables.end() ? CGameTableFacts() : found->second;
    }
    std::uint32_t findAdjacentGameId(std::uint32_t tableId, std::uint64_t,
                                     std::uint32_t gameId) const override
    {
        const auto found = adjacent.find(gameId);
        (void)tableId;
        return found == adjacent.end() ? 0 : found->second;
    }
    CTournamentLevelBlock tournamentLevel(std::uint32_t) const override { return level; }
    orv::base::CStringUtf8 now() const override
    {
        std::lock_guard<std::mutex> lock(clockMutex);
        return fromTimeT(seconds++);
    }

    CGamesAnimationOptions animation;
    unsigned maskedChars = 0;
    bool displayNames = false;
    std::uint32_t playerIdValue = 0;
    std::map<std::uint32_t, CGameTableFacts> tables;
    std::map<std::uint32_t, std::uint32_t> adjacent; // game id -> previous game id
    CTournamentLevelBlock level;
    mutable std::mutex clockMutex;
    mutable std::int64_t seconds = 1600000000; // 2020-09-13 12:26:40
};

inline std::vector<std::unique_ptr<CNotification>> drain(CNotificationQueue& queue)
{
    std::vector<std::unique_ptr<CNotification>> out;
    while (auto notification = queue.pop()) {
        out.push_back(std::move(notification));
    }
    return out;
}

inline std::vector<int> typesOf(const std::vector<std::unique_ptr<CNotification>>& notifications)
{
    std::vector<int> types;
    for (const auto& notification : notifications) {
        types.push_back(notification->type);
    }
    return types;
}

inline std::vector<int> eventTypes(const std::vector<CAnimationEvent>& events)
{
    std::vector<int> types;
    for (const CAnimationEvent& event : events) {
        types.push_back(event.type);
    }
    return types;
}

struct SPush
{
    std::vector<CAnimationEvent> events;
    std::shared_ptr<CClientGameStateBase> state;
};

inline constexpr std::uint32_t kTableId = 7;
inline constexpr std::uint32_t kPreviousGameId = 499;
inline constexpr std::uint32_t kHandGameId = 500;

// Seats 0 alice (dealer), 1 bob (small blind), 2 carol (big blind); 1000 each before the hand.
inline std::shared_ptr<CClientGameState> handState(std::uint32_t gameId, int tableState,
                                                   std::size_t clientSeat)
{
    auto state = std::make_shared<CClientGameState>(3);
    state->gameId = gameId;
    state->tableId = kTableId;
    state->tableState = tableState;
    state->dealerIdx = 0;
    state->clientIdx = clientSeat;
    state->playerEntryIdx = 0;
    const char* nicks[] = {"alice", "bob", "carol"};
    for (std::size_t i = 0; i < 3; ++i) {
        CClientSeat& seat = state->seats[i];
        seat.playerId = static_cast<std::uint32_t>(101 + i);
        seat.playerNick = orv::base::CStringUtf8(nicks[i]);
        seat.cash = 1000;
        seat.playerEntryIdx = 0;
        if (tableState != 0) {
            seat.state |= ssDealt;
            seat.cards =
                CCardsSet(std::vector<int>{static_cast<int>(2 * i), static_cast<int>(2 * i + 1)});
        }
    }
    return state;
}

inline void setBets(CClientGameState& state, std::int64_t b0, std::int64_t b1, std::int64_t b2)
{
    const std::int64_t bets[] = {b0, b1, b2};
    for (std::size_t i = 0; i < 3; ++i) {
        state.seats[i].bet = bets[i];
    }
}

// The pushes of the hand; the client sits at `clientSeat` (255: watching).
inline std::vector<SPush> pokerHand(std::size_t clientSeat = 1)
{
    std::vector<SPush> pushes;
    // The previous game's table, waiting.
    auto waiting = handState(kPreviousGameId, 0, clientSeat);
    waiting->dealerIdx = 2;
    pushes.push_back({{}, waiting});

    auto deal = handState(kHandGameId, 1, clientSeat);
    setBets(*deal, 0, 50, 100);
    deal->seats[1].cash = 950;
    deal->seats[2].cash = 900;
    deal->activeIdx = 0;
    deal->secPerMove = 15;
    deal->desk.pot = 0;
    pushes.push_back(
        {{CAnimationEvent::changeDealer(0), CAnimationEvent::changeBet(1, 50),
          CAnimationEvent::changeBet(2, 100), CAnimationEvent::playerAction(1, paSmallBlind, 50),
          CAnimationEvent::playerAction(2, paBigBlind, 100), CAnimationEvent::cardToPlayer(1),
          CAnimationEvent::cardToPlayer(2), CAnimationEvent::cardToPlayer(0),
          CAnimationEvent::cardToPlayer(1), CAnimationEvent::cardToPlayer(2),
          CAnimationEvent::cardToPlayer(0), CAnimationEvent::changeActive(0)},
         deal});

    auto flop = handState(kHandGameId, 1, clientSeat);
    for (CClientSeat& seat : flop->seats) {
        seat.cash = 900;
    }
    flop->desk.pot = 300;
    flop->desk.firstBoard = {20, 21, 22};
    flop->activeIdx = 1;
    flop->secPerMove = 15;
    flop->availableActions = {paCheck, paBet};
    pushes.push_back(
        {{CAnimationEvent::changeBet(0, 100), CAnimationEvent::playerAction(0, paCall, 100),
          CAnimationEvent::changeBet(1, 50), CAnimationEvent::playerAction(1, paCall, 50),
          CAnimationEvent::playerAction(2, paCheck), CAnimationEvent::betsToPot(),
          CAnimationEvent::cardToTable(0), CAnimationEvent::cardToTable(0),
          CAnimationEvent::cardToTable(0), CAnimationEvent::changeActive(1)},
         flop});

    auto showdown = handState(kHandGameId, 2, clientSeat);
    for (CClientSeat& seat : showdown->seats) {
        seat.cash = 900;
    }
    showdown->seats[2].cards.clear();
    showdown->desk.pot = 300;
    showdown->desk.firstBoard = {20, 21, 22};
    pushes.push_back(
        {{CAnimationEvent::playerAction(1, paCheck), CAnimationEvent::playerAction(0, paCheck),
          CAnimationEvent::playerAction(2, paMuck)},
         showdown});

    auto results = handState(kHandGameId, 3, clientSeat);
    for (CClientSeat& seat : results->seats) {
        seat.cash = 900;
    }
    results->seats[1].cash = 1200;
    results->seats[2].cards.clear();
    results->desk.pot = 0;
    results->desk.firstBoard = {20, 21, 22};
    pushes.push_back({{CAnimationEvent::playerWin(1, 300), CAnimationEvent::potToPlayer(1, 300, 0),
                       CAnimationEvent::potToCash(1, 300, 300, 0)},
                      results});
    return pushes;
}

inline void applyAll(CGamesStore& store, const std::vector<SPush>& pushes)
{
    for (const SPush& push : pushes) {
        store.applyGameState(push.events, *push.state);
    }
}

class GamesStoreFixture : public ::testing::Test
{
protected:
    GamesStoreFixture()
    {
        context.adjacent[kHandGameId] = kPreviousGameId;
        context.playerIdValue = 102;
    }

    CFakeGamesContext context;
    CNotificationQueue queue;
    CGamesStore store{queue, context};
};

} // namespace Poker::cdm::gamestest
