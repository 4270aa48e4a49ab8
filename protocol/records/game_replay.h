#pragma once
// Everything needed to replay one finished game at a table (the field "replay" of the message
// "GameReplay"): the table as it was, its tournament (when it belongs to one), and the
// snapshots of the game, each a complete game state and the animation events that lead from
// it to the next. Game states are polymorphic: reading creates each one by its game type
// through createClientGameState, so the record owns them and can be moved but not copied.
//
// Used by one thread at a time.

#include "base/string_utf8.h"
#include "game/states/animation_event.h"
#include "protocol/field_kinds.h"
#include "protocol/records/table_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker {

class CClientGameStateBase;

class CGameReplayInfo : public ISerializable
{
public:
    // The tournament record and the expected prize travel to peers above this version (for
    // tournament tables); the tournament level alone to peers from kLevelFirstVersion up to
    // it.
    static constexpr std::uint32_t kTournamentAfterVersion = 296;
    static constexpr std::uint32_t kLevelFirstVersion = 269;

    struct Snapshot
    {
        Snapshot();
        Snapshot(Snapshot&&) noexcept;
        Snapshot& operator=(Snapshot&&) noexcept;
        ~Snapshot();

        std::unique_ptr<CClientGameStateBase> gameState; // may be empty
        std::vector<CAnimationEvent> animations;         // the events after this state
    };

    CGameReplayInfo();
    // Copies gameId, the table and tournament records and the expected prize; takes the
    // snapshots, leaving the source without any.
    CGameReplayInfo(CGameReplayInfo&& other);
    CGameReplayInfo& operator=(CGameReplayInfo&& other);
    CGameReplayInfo(const CGameReplayInfo&) = delete;
    CGameReplayInfo& operator=(const CGameReplayInfo&) = delete;
    ~CGameReplayInfo() override;

    // gameId, the table, [tournament and expected prize], the snapshots, [level]. A snapshot
    // without a game state has no wire form: ELogicError.
    void write(CSerializeOutStream& out) const override;
    // Appends the snapshots read to those held. A game type that createClientGameState does
    // not handle, or a count above 10000, throws; the snapshots read before stay.
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // Several lines, each ending with a line feed; no closing parenthesis.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The records, the expected prize, and snapshot by snapshot the events and the states
    // (both empty, or equal by the state's own comparison).
    bool operator==(const CGameReplayInfo& other) const;
    bool operator!=(const CGameReplayInfo& other) const { return !(*this == other); }

    // The table belongs to a tournament.
    bool isTournamentTable() const noexcept { return tableInfo.tour != 0; }

    std::uint32_t gameId = 0;
    CTableInfo tableInfo;
    CTournamentInfoEx tourInfo; // meaningful only for a tournament table
    std::int64_t playerExpectedPrize = 0;
    std::vector<Snapshot> snapshots;
};

VQ_RECORD_FIELD_KINDS(CGameReplayInfo);

} // namespace Poker
