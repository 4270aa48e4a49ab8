// The handlers of past games: a whole game to replay ("GameReplay") and the summaries of the
// player's hands ("HandsHistory", "HandsListForReplay"). Each files its games in the games
// store and makes sure the tables store knows the game's table, without letting a table known
// only from the past show in the lobby's lists. Worker thread, under the dispatcher's mutex.

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "datamodel/client_data_model.h"
#include "game/states/client_game_state_base.h"
#include "protocol/message.h"
#include "protocol/records/game_info.h"
#include "protocol/records/game_replay.h"
#include "protocol/records/hand_history.h"
#include "protocol/records/participation_info.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

#include <unordered_map>
#include <utility>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;
namespace logging = orv::base::logging;

logging::CLogger& replayHandlersLogger()
{
    static logging::CLogger logger(CStringUtf8("CDM.Handlers"));
    return logger;
}

template <class Record>
const std::vector<Record>& replayRecords(const CMessage& message, const char* name)
{
    return message.field<CRecordVecHolder<Record>>(name).elements();
}

// A table known only from a past game: its id, its name where known, and game type 0, which
// tells the tables store that a real record may replace it.
CTableInfo placeholderTable(std::uint32_t tableId, const CStringUtf8& name)
{
    CTableInfo table;
    table.tableId = tableId;
    table.name = name;
    table.GT = 0;
    return table;
}

// "tableNames" entries: a decimal table id, one blank, the name. Entries without a blank or
// without a number before it are skipped; a later name of the same table wins.
std::unordered_map<std::uint32_t, CStringUtf8>
tableNamesById(const std::vector<CStringUtf8>& entries)
{
    std::unordered_map<std::uint32_t, CStringUtf8> names;
    names.reserve(entries.size());
    for (const CStringUtf8& entry : entries) {
        const auto blank = entry.find(CStringUtf8(" "));
        if (blank == entry.end()) {
            continue;
        }
        std::int64_t number = 0;
        try {
            number = entry.subString(entry.begin(), blank).toInt64();
        } catch (const orv::base::EConversionException&) {
            continue;
        }
        auto nameStart = blank;
        ++nameStart;
        names[static_cast<std::uint32_t>(number)] = entry.subString(nameStart, entry.end());
    }
    return names;
}

// The player's cards as far as the text reads: a bad card name ends the reading, and the
// cards before it stay.
CCardsSet handCardsFromText(const CStringUtf8& text, std::uint32_t gameId)
{
    CCardsSet cards;
    try {
        decodeCardNames(text, cards);
    } catch (const orv::base::ELogicError&) {
        ORV_LOG(replayHandlersLogger(), logging::WARN, "Unreadable cards of game ",
                CStringUtf8::fromUInt(gameId), ": '", text, "'");
    }
    return cards;
}

} // namespace

void CClientDataModel::onGameReplay(CServerCB&, const MessagePtr& message)
{
    const CGameReplayInfo& replay = message->value<CGameReplayInfo>("replay");
    // A game without an id could never be asked for again: it is not filed.
    if (replay.snapshots.empty() || replay.gameId == 0) {
        return;
    }
    if (replay.tableInfo.tableId != 0) {
        m_tables.addHistoryTable(replay.gameId, replay.tableInfo);
    }
    // The games store completes the states in place; the received message stays untouched,
    // for the windows read it too.
    std::vector<CGameReplayInfo::Snapshot> snapshots;
    snapshots.reserve(replay.snapshots.size());
    for (const CGameReplayInfo::Snapshot& received : replay.snapshots) {
        CGameReplayInfo::Snapshot snapshot;
        if (received.gameState) {
            snapshot.gameState = received.gameState->clone();
        }
        snapshot.animations = received.animations;
        snapshots.push_back(std::move(snapshot));
    }
    // Posts ntGameReplayReceived once the game is filed.
    m_games.applyReplay(replay.gameId, snapshots);
}

void CClientDataModel::onHandsHistory(CServerCB&, const MessagePtr& message)
{
    for (const CHandHistoryRec& record : replayRecords<CHandHistoryRec>(*message, "recs")) {
        if (record.gameId == 0) {
            continue;
        }
        // The games store reads the table's record, so the table goes first.
        if (record.tableId != 0) {
            m_tables.addHistoryTable(record.gameId,
                                     placeholderTable(record.tableId, record.tableName));
        }
        m_games.applyHistoryRecord(record);
    }
}

void CClientDataModel::onHandsListForReplay(CServerCB&, const MessagePtr& message)
{
    const std::vector<CGameInfo>& games = replayRecords<CGameInfo>(*message, "games");
    const std::vector<long long>& pots = message->field<CFundsListHolder>("gamePots").elements();
    if (games.size() != pots.size()) {
        ORV_LOG(replayHandlersLogger(), logging::WARN,
                "HandsListForReplay dropped: ", CStringUtf8::fromUInt64(games.size()),
                " games but ", CStringUtf8::fromUInt64(pots.size()), " pots");
        return;
    }
    std::unordered_map<std::uint32_t, std::pair<const CGameInfo*, std::int64_t>> gamesById;
    gamesById.reserve(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (games[i].id != 0) {
            gamesById[games[i].id] = {&games[i], pots[i]};
        }
    }
    const std::unordered_map<std::uint32_t, CStringUtf8> names =
        tableNamesById(message->field<CStringListHolder>("tableNames").elements());

    for (const CParticipationInfoDataBase& participation :
         replayRecords<CParticipationInfoDataBase>(*message, "participations")) {
        const auto found = gamesById.find(participation.gId);
        if (found == gamesById.end()) {
            continue;
        }
        const CGameInfo& game = *found->second.first;
        if (game.tabId != 0) {
            const auto name = names.find(game.tabId);
            m_tables.addHistoryTable(
                game.id,
                placeholderTable(game.tabId, name == names.end() ? CStringUtf8() : name->second));
        }
        CHandHistoryRec record;
        record.gameId = game.id;
        record.tableId = game.tabId;
        record.gameType = game.gameType;
        record.gameStart = game.gameStart;
        record.gameEnd = game.gameEnd;
        record.tableCards = CCardsSet(game.cards);
        record.handCards = handCardsFromText(participation.cards, game.id);
        record.playerPot = participation.pot;
        record.tablePot = found->second.second;
        record.replayReady = true;
        m_games.applyHistoryRecord(record);
    }
}

} // namespace Poker::cdm
