#include "protocol/records/game_replay.h"

#include "base/exceptions.h"
#include "game/states/client_game_state_base.h"
#include "game/states/client_game_state_factory.h"
#include "protocol/wire_record.h"

#include <algorithm>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

// Seat indexes are one byte on the wire; the state's own read sets the real seat list, so a
// larger count from a bad table record only costs memory.
constexpr std::uint64_t kReplayMaxSeats = 255;

bool replayCarriesLevel(std::uint32_t version)
{
    return version >= CGameReplayInfo::kLevelFirstVersion &&
           version <= CGameReplayInfo::kTournamentAfterVersion;
}

} // namespace

CGameReplayInfo::Snapshot::Snapshot() = default;
CGameReplayInfo::Snapshot::Snapshot(Snapshot&&) noexcept = default;
CGameReplayInfo::Snapshot& CGameReplayInfo::Snapshot::operator=(Snapshot&&) noexcept = default;
CGameReplayInfo::Snapshot::~Snapshot() = default;

CGameReplayInfo::CGameReplayInfo() = default;
CGameReplayInfo::~CGameReplayInfo() = default;

CGameReplayInfo::CGameReplayInfo(CGameReplayInfo&& other)
    : ISerializable(other), gameId(other.gameId), tableInfo(other.tableInfo),
      tourInfo(other.tourInfo), playerExpectedPrize(other.playerExpectedPrize),
      snapshots(std::move(other.snapshots))
{
    other.snapshots.clear();
}

CGameReplayInfo& CGameReplayInfo::operator=(CGameReplayInfo&& other)
{
    if (this != &other) {
        gameId = other.gameId;
        tableInfo = other.tableInfo;
        tourInfo = other.tourInfo;
        playerExpectedPrize = other.playerExpectedPrize;
        snapshots = std::move(other.snapshots);
        other.snapshots.clear();
    }
    return *this;
}

void CGameReplayInfo::write(CSerializeOutStream& out) const
{
    const std::uint32_t version = out.version();
    wire::Uint::write(out, gameId);
    tableInfo.write(out);
    if (isTournamentTable() && version > kTournamentAfterVersion) {
        tourInfo.write(out);
        wire::Money::write(out, playerExpectedPrize);
    }
    wire::writeElementCount<wire::Uint>(out, snapshots.size());
    for (const Snapshot& snapshot : snapshots) {
        if (!snapshot.gameState) {
            throw orv::base::ELogicError("CGameReplayInfo::write: snapshot without game state");
        }
        snapshot.gameState->write(out);
        wire::writeElementCount<wire::Uint>(out, snapshot.animations.size());
        for (const CAnimationEvent& event : snapshot.animations) {
            event.write(out);
        }
    }
    if (replayCarriesLevel(version)) {
        wire::VarUint::write(out, tourInfo.lvl);
    }
}

void CGameReplayInfo::read(CSerializeInStream& in)
{
    const std::uint32_t version = in.version();
    wire::Uint::read(in, gameId);
    tableInfo.read(in);
    if (isTournamentTable()) {
        if (version > kTournamentAfterVersion) {
            tourInfo.read(in);
            wire::Money::read(in, playerExpectedPrize);
        } else {
            playerExpectedPrize = 0;
        }
    }
    const std::size_t count = wire::readElementCount<wire::Uint>(in);
    const auto seatCount = static_cast<std::size_t>(std::min(tableInfo.seats, kReplayMaxSeats));
    for (std::size_t i = 0; i < count && !in.failed(); ++i) {
        // The base part tells the game; the state of that game reads the rest.
        CClientGameStateBase base;
        base.read(in);
        Snapshot snapshot;
        snapshot.gameState = createClientGameState(base.gameType, seatCount);
        static_cast<CClientGameStateBase&>(*snapshot.gameState) = base;
        snapshot.gameState->read(in, CStringUtf8(kSkipBaseOption));
        const std::size_t events = wire::readElementCount<wire::Uint>(in);
        for (std::size_t j = 0; j < events && !in.failed(); ++j) {
            CAnimationEvent event;
            event.read(in);
            snapshot.animations.push_back(std::move(event));
        }
        snapshots.push_back(std::move(snapshot));
    }
    if (replayCarriesLevel(version)) {
        wire::VarUint::read(in, tourInfo.lvl);
    } else if (version < kLevelFirstVersion) {
        tourInfo.lvl = 0;
    }
}

std::uint64_t CGameReplayInfo::size(std::uint32_t version) const
{
    std::uint64_t total = 4 + tableInfo.size(version);
    if (isTournamentTable() && version > kTournamentAfterVersion) {
        total += tourInfo.size(version) + wire::Money::size(playerExpectedPrize);
    }
    total += 4;
    for (const Snapshot& snapshot : snapshots) {
        if (snapshot.gameState) {
            total += snapshot.gameState->size(version);
        }
        total += 4;
        for (const CAnimationEvent& event : snapshot.animations) {
            total += event.size(version);
        }
    }
    if (replayCarriesLevel(version)) {
        total += wire::VarUint::size(tourInfo.lvl);
    }
    return total;
}

CStringUtf8 CGameReplayInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("CGameReplayInfo( gameId=");
    text << gameId << "\n  tableInfo = " << tableInfo.toString(version) << "\n";
    if (isTournamentTable()) {
        text << "  tourInfo = " << tourInfo.toString(version)
             << "\n  playerExpectedPrize=" << playerExpectedPrize << "\n";
    }
    text << "snapshots = array of " << snapshots.size() << "\n";
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const Snapshot& snapshot = snapshots[i];
        text << "[" << i << "] ======================>\n";
        if (snapshot.gameState) {
            text << snapshot.gameState->toString(version);
        }
        text << "\nanimations = array of " << snapshot.animations.size() << "\n";
        for (std::size_t j = 0; j < snapshot.animations.size(); ++j) {
            text << "    [" << j << "] => " << snapshot.animations[j].toString(version) << "\n";
        }
    }
    return text.take();
}

bool CGameReplayInfo::operator==(const CGameReplayInfo& other) const
{
    if (gameId != other.gameId || !(tableInfo == other.tableInfo) ||
        !(tourInfo == other.tourInfo) || playerExpectedPrize != other.playerExpectedPrize ||
        snapshots.size() != other.snapshots.size()) {
        return false;
    }
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const Snapshot& mine = snapshots[i];
        const Snapshot& theirs = other.snapshots[i];
        if (mine.animations != theirs.animations) {
            return false;
        }
        if (!mine.gameState || !theirs.gameState) {
            if (mine.gameState || theirs.gameState) {
                return false;
            }
        } else if (!mine.gameState->equals(*theirs.gameState)) {
            return false;
        }
    }
    return true;
}

} // namespace Poker
