#pragma once
// What the games store reads of the data model: the configuration's animation switches and
// name masking, the logged-in player, and the facts of tables and tournaments; and what the
// tables store's replay look-ups read of the games store.
//
// Threads: whichever thread calls the games store; every answer is read under the lock of the
// store or configuration it comes from.

#include "datamodel/stores/games_store_types.h"
#include "datamodel/stores/tables_store.h"

namespace Poker::cdm {

class CClientDataModel;
class CGamesStore;

// A game counts as finished for a replay once it was played and its results are known.
ReplayGameLookup replayGameLookup(const CGamesStore& games);

class CDataModelGamesContext : public IGamesStoreContext
{
public:
    explicit CDataModelGamesContext(const CClientDataModel& model) : m_model(model) {}

    CGamesAnimationOptions animationOptions() const override;
    unsigned maskedNameChars() const override;
    orv::base::CStringUtf8 maskPlayerName(std::uint32_t playerId,
                                          const orv::base::CStringUtf8& name) const override;
    bool preferDisplayNames() const override;
    std::uint32_t loggedInPlayerId() const override;
    CGameTableFacts tableFacts(std::uint32_t tableId) const override;
    std::uint32_t findAdjacentGameId(std::uint32_t tableId, std::uint64_t playerEntryIdx,
                                     std::uint32_t gameId) const override;
    CTournamentLevelBlock tournamentLevel(std::uint32_t tournamentId) const override;
    orv::base::CStringUtf8 now() const override;

private:
    const CClientDataModel& m_model;
};

} // namespace Poker::cdm
