// Past games: hand-history records, whole-game replays and the hole cards of players who
// mucked, folded into revealed copies of the stored states.

#include "base/date_time.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/stores/games_store.h"
#include "game/game_parameters.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"

#include <string>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

void takeHistoryValues(CGameRecord& record, const CHandHistoryRec& history, bool withEnd)
{
    record.played = true;
    record.beginStamp = history.gameStart;
    if (withEnd) {
        record.endStamp = history.gameEnd;
    }
    record.pot = history.playerPot;
    record.tablePot = history.tablePot;
    record.tableCards = history.tableCards;
    record.handCards = history.handCards;
}

// The seats of the player actions "muck" of a snapshot's events, merged ones included.
std::vector<std::size_t> muckingSeats(const std::vector<CAnimationEvent>& events)
{
    std::vector<std::size_t> seats;
    for (const CAnimationEvent& event : events) {
        if (event.type != atPlayerAction) {
            continue;
        }
        if (event.action == paMuck) {
            seats.push_back(event.seatIdx);
        }
        const std::vector<std::uint64_t>& values = event.groupedValues;
        for (std::size_t i = 0; i + 4 <= values.size(); i += 4) {
            if (values[i] == static_cast<std::uint64_t>(paMuck)) {
                seats.push_back(static_cast<std::size_t>(values[i + 1]));
            }
        }
    }
    return seats;
}

} // namespace

void CGamesStore::applyHistoryRecord(const CHandHistoryRec& history)
{
    const CGameTableFacts table = m_context.tableFacts(history.tableId);
    CMutexLocker lock(m_mutex);
    if (SEntry* entry = find(history.gameId)) {
        if (!history.replayReady) {
            return;
        }
        entry->record.resultsKnown = true;
        if (!entry->hasProgress()) {
            takeHistoryValues(entry->record, history, entry->snapshots.empty());
        }
        return;
    }
    std::shared_ptr<CClientGameStateBase> base = std::make_shared<CClientGameStateBase>();
    if (table.tableId != 0 && table.tableId == history.tableId) {
        if (gameFamily(history.gameType) == EGameFamily::Rummy) {
            base = std::make_shared<CRummyClientGameState>(table.seatCount);
        } else {
            base = std::make_shared<CClientGameState>(table.seatCount);
        }
    }
    SEntry& entry = findOrCreate(history.gameId, base.get(), history.tableId);
    entry.record.resultsKnown = history.replayReady;
    takeHistoryValues(entry.record, history, true);
    enforceBounds(history.gameId, 0);
}

void CGamesStore::applyReplay(std::uint32_t gameId, std::vector<CGameReplayInfo::Snapshot>& items)
{
    // What the pushes need of the data model, read before the lock.
    std::vector<SPushInputs> inputs;
    inputs.reserve(items.size());
    for (CGameReplayInfo::Snapshot& item : items) {
        inputs.push_back(item.gameState ? preparePush(*item.gameState) : SPushInputs());
    }
    SPushInputs waitingInputs;
    waitingInputs.animation = m_context.animationOptions();
    waitingInputs.preferDisplayNames = m_context.preferDisplayNames();
    waitingInputs.now = m_context.now();

    std::uint32_t tableId = 0;
    std::unique_ptr<CClientGameStateBase> waiting;
    std::size_t replacedCount = 0;
    std::size_t newCount = 0;
    {
        CMutexLocker lock(m_mutex);
        const CClientGameStateBase* first = nullptr;
        for (const CGameReplayInfo::Snapshot& item : items) {
            if (item.gameState) {
                first = item.gameState.get();
                break;
            }
        }
        tableId = first != nullptr ? first->tableId : 0;
        SEntry& entry = findOrCreate(gameId, first, tableId);
        if (!entry.snapshots.empty() && !entry.hasProgress()) {
            waiting = entry.snapshots.back()->state->clone();
            replacedCount = entry.snapshots.size();
        }
        entry.snapshots.clear();
        entry.record.pot = 0;
        const CStringUtf8 savedBegin = entry.record.beginStamp;
        const CStringUtf8 savedEnd = entry.record.endStamp;
        for (std::size_t i = 0; i < items.size(); ++i) {
            CClientGameStateBase* state = items[i].gameState.get();
            if (state != nullptr && state->gameId != 0) {
                applyPushLocked(inputs[i], items[i].animations, *state);
            }
        }
        if (waiting && waiting->gameId == gameId) {
            // The waiting table seen live stands after the replayed hand.
            applyPushLocked(waitingInputs, {}, *waiting);
        }
        CGameRecord& record = entry.record;
        record.beginStamp = savedBegin;
        if (savedEnd != nullDateTime()) {
            record.endStamp = savedEnd;
        }
        if (record.beginStamp != nullDateTime() && record.beginStamp == record.endStamp) {
            record.beginStamp = addSeconds(record.beginStamp, -1);
        }
        newCount = entry.snapshots.size();
        enforceBounds(gameId, 0);
    }
    if (replacedCount != 0 && waiting) {
        auto notification =
            std::make_unique<CNotification>(kGameSnapshotsReplacedNotification, waiting->tableId);
        notification->setParam(CStringUtf8("gameId"), gameId);
        notification->setIntParam(static_cast<std::int32_t>(newCount) -
                                  static_cast<std::int32_t>(replacedCount));
        m_notifications.push(std::move(notification));
    }
    auto received = std::make_unique<CNotification>(ntGameReplayReceived, gameId);
    received->setTag(CStringUtf8(std::to_string(tableId)));
    m_notifications.push(std::move(received));
}

void CGamesStore::storeSeatsForReplay(std::uint32_t gameId, const std::vector<CClientSeat>& seats)
{
    CMutexLocker lock(m_mutex);
    const SEntry* entry = find(gameId);
    if (entry == nullptr || entry->snapshots.empty() || seats.empty()) {
        return;
    }
    m_seatsForReplay[gameId] = seats;
}

void CGamesStore::applySeatsForReplay(std::uint32_t gameId)
{
    CMutexLocker lock(m_mutex);
    SEntry* entry = find(gameId);
    const auto stored = m_seatsForReplay.find(gameId);
    if (entry == nullptr || entry->snapshots.empty() || stored == m_seatsForReplay.end()) {
        return;
    }
    const std::vector<CClientSeat>& seats = stored->second;
    auto& snapshots = entry->snapshots;
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        for (const std::size_t seat : muckingSeats(snapshots[i]->events)) {
            if (seat >= seats.size()) {
                continue; // nothing known of that seat's cards
            }
            for (std::size_t m = i; m < snapshots.size(); ++m) {
                CGameSnapshot& snapshot = *snapshots[m];
                const GameStatePtr& from =
                    snapshot.revealedState ? snapshot.revealedState : snapshot.state;
                CClientGameState revealed = castState<CClientGameState>(*from);
                if (seat >= revealed.seats.size()) {
                    continue;
                }
                for (const int card : seats[seat].cards.cards()) {
                    revealed.seats[seat].addCard(card);
                }
                snapshot.revealedState = revealed.clone();
            }
        }
    }
    m_seatsForReplay.erase(stored);
}

} // namespace Poker::cdm
