#include "datamodel/games_store_context.h"

#include "base/date_time.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/stores/games_store.h"

namespace Poker::cdm {

CGamesAnimationOptions CDataModelGamesContext::animationOptions() const
{
    return CGamesAnimationOptions();
}

unsigned CDataModelGamesContext::maskedNameChars() const
{
    return common::pokerConfiguration().anonymizePlayerNameWithNumOfStartingChars;
}

orv::base::CStringUtf8
CDataModelGamesContext::maskPlayerName(std::uint32_t playerId,
                                       const orv::base::CStringUtf8& name) const
{
    return m_model.getAnonymizedPlayerName(playerId, name);
}

bool CDataModelGamesContext::preferDisplayNames() const
{
    return false;
}

std::uint32_t CDataModelGamesContext::loggedInPlayerId() const
{
    return m_model.accountStore().getPlayerId();
}

CGameTableFacts CDataModelGamesContext::tableFacts(std::uint32_t tableId) const
{
    const CTableInfoPermanent permanent = m_model.tablesStore().getTablePermanent(tableId);
    CGameTableFacts facts;
    if (permanent.tableId == 0) {
        return facts;
    }
    facts.tableId = permanent.tableId;
    facts.seatCount = static_cast<std::uint32_t>(permanent.seats);
    facts.flags = permanent.flags;
    return facts;
}

std::uint32_t CDataModelGamesContext::findAdjacentGameId(std::uint32_t tableId,
                                                         std::uint64_t playerEntryIdx,
                                                         std::uint32_t gameId) const
{
    // The recent games keep 32-bit entry indexes; the games store asks without the replay
    // requirement.
    return m_model.tablesStore().findAdjacentGameId(
        tableId, static_cast<std::uint32_t>(playerEntryIdx), gameId, false);
}

CTournamentLevelBlock CDataModelGamesContext::tournamentLevel(std::uint32_t tournamentId) const
{
    return m_model.tournamentsStore().getTournamentState(tournamentId);
}

ReplayGameLookup replayGameLookup(const CGamesStore& games)
{
    return [&games](std::uint32_t gameId) {
        const CGameRecord record = games.getGameRecord(gameId);
        CReplayGameFacts facts;
        facts.finished = record.played && record.resultsKnown;
        facts.fastFoldRealTableId = record.fastFoldRealTableId;
        return facts;
    };
}

orv::base::CStringUtf8 CDataModelGamesContext::now() const
{
    return Poker::currentDateTime();
}

} // namespace Poker::cdm
