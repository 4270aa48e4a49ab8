#include "datamodel/games_store_context.h"

#include "base/date_time.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"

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

CGameTableFacts CDataModelGamesContext::tableFacts(std::uint32_t) const
{
    return CGameTableFacts();
}

std::uint32_t CDataModelGamesContext::findAdjacentGameId(std::uint32_t, std::uint64_t,
                                                         std::uint32_t) const
{
    return 0;
}

CTournamentLevelBlock CDataModelGamesContext::tournamentLevel(std::uint32_t) const
{
    return CTournamentLevelBlock();
}

orv::base::CStringUtf8 CDataModelGamesContext::now() const
{
    return Poker::currentDateTime();
}

} // namespace Poker::cdm
