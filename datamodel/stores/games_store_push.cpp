// Applying "GameState" pushes: completing the pushed state, the new snapshot with its prepared
// events, the lead-in of a new hand and the game's record.

#include "base/date_time.h"
#include "datamodel/stores/games_store.h"
#include "datamodel/stores/games_store_events.h"
#include "game/game_parameters.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"

#include <algorithm>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

bool isPokerState(const CClientGameStateBase& state)
{
    return dynamic_cast<const CClientGameState*>(&state) != nullptr;
}

bool isRummyState(const CClientGameStateBase& state)
{
    return dynamic_cast<const CRummyClientGameState*>(&state) != nullptr;
}

const CClientSeat* clientSeatOf(const CClientGameStateBase& state)
{
    return state.clientIdx < state.seats.size() ? &state.seats[state.clientIdx] : nullptr;
}

// The still table a new hand starts from: no turn, no cards, no pots, no bets (poker) and no
// open deck (rummy).
void clearForLeadIn(CClientGameStateBase& state, bool rummy)
{
    state.clearTurn();
    state.clearSeatCards();
    state.clearPots();
    if (auto* poker = dynamic_cast<CClientGameState*>(&state)) {
        poker->clearSeatBets();
    }
    if (rummy) {
        static_cast<CRummyClientGameState&>(state).openDeck.clear();
    }
}

void appendWinner(std::vector<CStringUtf8>& winners, const CClientSeat& seat, bool displayNames)
{
    const CStringUtf8& name =
        displayNames && !seat.displayName.isEmpty() ? seat.displayName : seat.playerNick;
    if (std::find(winners.begin(), winners.end(), name) == winners.end()) {
        winners.push_back(name);
    }
}

} // namespace

CGamesStore::SPushInputs CGamesStore::preparePush(CClientGameStateBase& state) const
{
    SPushInputs inputs;
    inputs.animation = m_context.animationOptions();
    inputs.preferDisplayNames = m_context.preferDisplayNames();
    if (m_context.maskedNameChars() != 0 &&
        (m_context.tableFacts(state.tableId).flags & CGameTableFacts::kNoNameMasking) == 0) {
        for (CClientSeat& seat : state.seats) {
            if (!seat.isOccupied()) {
                continue;
            }
            seat.playerNick = m_context.maskPlayerName(seat.playerId, seat.playerNick);
            seat.displayName = m_context.maskPlayerName(seat.playerId, seat.displayName);
            seat.setChangeMark();
        }
    }
    inputs.adjacentGameId =
        m_context.findAdjacentGameId(state.tableId, state.playerEntryIdx, state.gameId);
    if (state.tournId != 0 && state.tableState > 0) {
        inputs.hasTournamentBlock = true;
        inputs.tournamentBlock = m_context.tournamentLevel(state.tournId);
    }
    inputs.now = m_context.now();
    return inputs;
}

void CGamesStore::applyGameState(const std::vector<CAnimationEvent>& events,
                                 CClientGameStateBase& state)
{
    if (state.gameId == 0) {
        return;
    }
    const SPushInputs inputs = preparePush(state);
    CMutexLocker lock(m_mutex);
    applyPushLocked(inputs, events, state);
    enforceBounds(state.gameId, inputs.adjacentGameId);
}

void CGamesStore::applyPushLocked(const SPushInputs& inputs,
                                  const std::vector<CAnimationEvent>& events,
                                  CClientGameStateBase& state)
{
    SEntry& entry = findOrCreate(state.gameId, &state, state.tableId);
    CGameRecord& record = entry.record;
    if (const CClientSeat* client = clientSeatOf(state)) {
        record.playerId = client->playerId;
        record.playerEntryIdx = client->playerEntryIdx;
        if (record.handCards.cardCount() < client->cards.cardCount()) {
            record.handCards = client->cards;
        }
    }
    const std::vector<int>& board1 = state.desk.firstBoard;
    const std::vector<int>& board2 = state.desk.secondBoard;
    if (record.tableCards.cardCount() < board1.size() + board2.size()) {
        std::vector<int> cards = board1;
        cards.insert(cards.end(), board2.begin(), board2.end());
        record.tableCards = CCardsSet(cards);
    }
    if (inputs.hasTournamentBlock &&
        (entry.snapshots.empty() || entry.snapshots.back()->state->tableState == 0 ||
         record.tournamentBlock.receivedAt == 0)) {
        record.tournamentBlock = inputs.tournamentBlock;
    }

    // The previous state: this game's last, else the previous game's last (or its base state),
    // else a default. Its holder is kept: the lead-in of a new hand replaces it.
    GameStatePtr localPrevious;
    GameStatePtr* previousHolder = &localPrevious;
    if (!entry.snapshots.empty()) {
        previousHolder = &entry.snapshots.back()->state;
    } else if (inputs.adjacentGameId != 0 && inputs.adjacentGameId != state.gameId) {
        SEntry& adjacent = findOrCreate(inputs.adjacentGameId, &state, state.tableId);
        previousHolder =
            adjacent.snapshots.empty() ? &adjacent.baseState : &adjacent.snapshots.back()->state;
    } else {
        localPrevious = makeDefaultLike(&state);
    }
    if ((*previousHolder)->gameId != 0) {
        state.takeUnchangedSeatsFrom(**previousHolder);
    }

    auto snapshot = std::make_unique<CGameSnapshot>();
    snapshot->time = inputs.now;
    snapshot->state = state.clone();
    snapshot->events = orderPushedEvents(events);
    record.endStamp = record.endStamp == nullDateTime() ? record.beginStamp : snapshot->time;

    if (entry.snapshots.empty() && !events.empty() && state.tableState == 1 &&
        (state.roundN == 0 || state.allFlaggedSeatsHaveOneCard())) {
        const bool poker = isPokerState(state) && isPokerState(**previousHolder);
        const bool rummy = isRummyState(state) && isRummyState(**previousHolder);
        if (poker || rummy) {
            addNewHandLeadIn(entry, *snapshot, state, *previousHolder, rummy);
        }
    }
    if (entry.snapshots.empty()) {
        snapshot->events.clear();
    } else {
        mergePushedEvents(snapshot->events, state);
        completeEventValues(snapshot->events, **previousHolder);
        if (inputs.animation.parallel) {
            groupParallelEvents(snapshot->events, inputs.animation);
        }
    }
    entry.snapshots.push_back(std::move(snapshot));

    for (const CAnimationEvent& event : events) {
        if (event.type == atPotToPlayer && event.isUncalledBet()) {
            record.pot -= event.funds;
        }
    }
    record.pot = std::max(record.pot, state.desk.pot);
    updateResults(entry, events, state, inputs.preferDisplayNames);
    if (state.tableState != 0) {
        record.played = true;
    }
}

void CGamesStore::updateResults(SEntry& entry, const std::vector<CAnimationEvent>& events,
                                const CClientGameStateBase& state, bool preferDisplayNames) const
{
    CGameRecord& record = entry.record;
    if (state.tableState == 3) {
        record.resultsKnown = true;
    }
    if (state.tableState != 2 && state.tableState != 3) {
        return;
    }
    for (const CAnimationEvent& event : events) {
        const bool win = event.type == atPlayerWin ||
                         (event.type == atDealerSelected && state.allFlaggedSeatsHaveOneCard());
        if (win && event.seatIdx != CClientGameStateBase::kNoSeat) {
            appendWinner(record.winners, state.seats.at(event.seatIdx), preferDisplayNames);
        }
    }
    const CClientSeat* client = clientSeatOf(state);
    if (client == nullptr || (client->state & ssDealt) == 0 ||
        gameFamily(state.gameType) != EGameFamily::Chinese) {
        return;
    }
    if (const auto* poker = dynamic_cast<const CClientGameState*>(&state)) {
        record.units = poker->chineseTotalPointsOfSeat(state.clientIdx).points;
    }
    std::int64_t net = 0;
    for (const CAnimationEvent& event : events) {
        if (event.type == atBetToRake && event.seatIdx == state.clientIdx) {
            net -= event.funds;
        } else if (event.type == atBetToWinner) {
            if (event.seatIdx == state.clientIdx) {
                net -= event.funds;
            }
            if (static_cast<std::size_t>(event.action) == state.clientIdx) {
                net += event.funds;
            }
        }
    }
    if (net != 0) {
        record.pot = net;
    }
}

void CGamesStore::addNewHandLeadIn(SEntry& entry, CGameSnapshot& snapshot,
                                   const CClientGameStateBase& newState,
                                   GameStatePtr& previousHolder, bool rummy)
{
    std::unique_ptr<CClientGameStateBase> cleared = newState.clone();
    clearForLeadIn(*cleared, rummy);
    cleared->resetTableState();

    auto stillTable = std::make_unique<CGameSnapshot>();
    stillTable->time = addSeconds(snapshot.time, -2);
    entry.record.endStamp = stillTable->time;
    std::unique_ptr<CClientGameStateBase> stillState = cleared->clone();

    std::unique_ptr<CClientGameStateBase> dealing = newState.clone();
    clearForLeadIn(*dealing, rummy);
    auto dealStart = std::make_unique<CGameSnapshot>();
    dealStart->time = addSeconds(snapshot.time, -1);
    entry.record.endStamp = dealStart->time;

    // The previous game ends in the same still table; its old state object stays unchanged
    // for readers that hold it.
    const GameStatePtr before = previousHolder;
    const std::size_t previousDealer =
        before->gameId != 0 ? before->dealerIdx : CClientGameStateBase::kNoSeat;
    for (const CAnimationEvent& event : snapshot.events) {
        const bool returnsFunds =
            event.type == atChangeBet || (!rummy && event.type == atChangeAnte);
        if (returnsFunds) {
            stillState->seats.at(event.seatIdx).addCash(event.funds);
            dealing->seats.at(event.seatIdx).addCash(event.funds);
        } else if (event.type == atChangeDealer) {
            stillState->dealerIdx = previousDealer;
            dealing->dealerIdx = previousDealer;
        }
    }
    stillTable->state = std::move(stillState);
    const GameStatePtr dealingState = std::move(dealing);
    dealStart->state = dealingState;
    previousHolder = dealingState;
    entry.snapshots.push_back(std::move(stillTable));
    entry.snapshots.push_back(std::move(dealStart));
}

} // namespace Poker::cdm
