#pragma once
// A finished game (one hand at one table): CGameInfo as "GameDone" and the game-results
// answers carry it, and CGameDoneCallback with its CGameDoneCallbackParticipation list as
// "GameDoneCallback" carries it. A game record and a live participation record can be turned
// into the callback forms. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CParticipationInfo;

class CGameInfo : public wire::CWireRecord<CGameInfo>
{
public:
    CGameInfo() = default;

    // The street counts travel above 284; moneyType, the blinds and ante above 290 (read
    // below stores '_' and 0). The card lists travel as a count byte plus one signed byte
    // per card; 256 cards or more raise ELogicError "vector size too long".
    // Every field at every version; rake through the money formatter.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every field, the two in-memory amounts included.
    bool operator==(const CGameInfo& other) const;

    std::uint32_t id = 0;
    std::uint32_t tabId = 0;
    std::uint32_t ffRealTabId = 0; // a fast-fold pool's real table
    orv::base::CStringUtf8 gameStart;
    orv::base::CStringUtf8 gameEnd;
    std::int64_t rake = 0;
    // Held in memory only: never written, read or printed.
    std::int64_t localAmount1 = 0;
    std::int64_t localAmount2 = 0;
    CardList cards; // the board
    CardList cards2;
    CardList cards3;
    std::int32_t gameType = 0;
    std::int32_t potType = 'F';
    double rakePart = 0.0;
    std::int64_t rakeCap = 0;
    std::uint64_t numOnFlop = 0; // the street counts carry their low 32 bits
    std::uint64_t numOnTurn = 0;
    std::uint64_t numOnRiver = 0;
    std::uint64_t numOnShowdown = 0;
    std::int32_t moneyType = '_';
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
    std::int64_t ante = 0;
};

class CGameDoneCallbackParticipation : public wire::CWireRecord<CGameDoneCallbackParticipation>
{
public:
    CGameDoneCallbackParticipation() = default;

    // The street bets travel above 284, the two ids above 287, isStraddle and the
    // insurance amounts above 310; read below a gate stores false or 0.
    // "playerId=..." without record name or brackets.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Takes the live participation's player, money, role flags, cards, stacks, street bets,
    // and insurance; the external identity, skinId, best hands and the two entry ids stay as
    // they are.
    void assignFromParticipation(const CParticipationInfo& participation);

    std::uint32_t playerId = 0;
    orv::base::CStringUtf8 externalId;
    orv::base::CStringUtf8 externalSystemCode;
    std::int64_t bet = 0;
    std::int64_t pot = 0;
    std::int64_t rake = 0;
    bool isOut = false;
    std::uint64_t outRound = 0; // low byte on the wire
    bool isWin = false;
    CCardsSet highComb;
    orv::base::CStringUtf8 highCombinationCode;
    orv::base::CStringUtf8 lowCombinationCode;
    bool isAway = false;
    bool isSB = false;
    bool isBB = false;
    bool isStraddle = false;
    CCardsSet cards;
    std::int64_t stackAtBegin = 0;
    std::int64_t stackAtEnd = 0;
    std::uint32_t skinId = 0;
    std::int64_t betOnPreflop = 0;
    std::int64_t betOnFlop = 0;
    std::int64_t betOnTurn = 0;
    std::int64_t betOnRiver = 0;
    std::int64_t insuranceFee = 0;
    std::int64_t insuranceClaim = 0;
    std::uint32_t playerOnTableId = 0;
    std::uint32_t playerInTournamentId = 0;
};

class CGameDoneCallback : public wire::CWireRecord<CGameDoneCallback>
{
public:
    // The participation count is one signed byte.
    static constexpr std::size_t kMaxParticipations = 127;

    CGameDoneCallback() = default;

    // The street counts travel above 284; gameType, moneyType, the blinds and ante above 290.
    // More than kMaxParticipations participations raise the list-length error
    // (EInvalidArgument "Vector size too long: write n of 127") before anything of the list
    // is written; a count byte of 0x80 or more raises "Vector size too long: read n of 127".
    // Begins "CParticipationInfo gameId=", one line per participation at the end.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Takes the game's ids (tournamentId from the argument), rake, times, first two card
    // lists (as sets without groups), rake share and cap, street counts, types, blinds and
    // ante. The participations are not touched.
    void assignFromGame(const CGameInfo& game, std::uint32_t tournamentId);

    std::uint32_t gameId = 0;
    std::uint32_t tableId = 0;
    std::uint32_t tournamentId = 0;
    std::int64_t totalRake = 0;
    orv::base::CStringUtf8 gameStart;
    orv::base::CStringUtf8 gameEnd;
    CCardsSet cards; // the board
    CCardsSet cards2;
    double rakePart = 0.0;
    std::int64_t rakeCap = 0;
    std::uint64_t numOnFlop = 0; // the street counts carry their low 32 bits
    std::uint64_t numOnTurn = 0;
    std::uint64_t numOnRiver = 0;
    std::uint64_t numOnShowdown = 0;
    std::int32_t gameType = 0;
    std::int32_t moneyType = '_';
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
    std::int64_t ante = 0;
    std::vector<CGameDoneCallbackParticipation> participations;
};

extern template class wire::CWireRecord<CGameInfo>;
extern template class wire::CWireRecord<CGameDoneCallbackParticipation>;
extern template class wire::CWireRecord<CGameDoneCallback>;
VQ_RECORD_FIELD_KINDS(CGameInfo);
VQ_RECORD_FIELD_KINDS(CGameDoneCallback);

} // namespace Poker
