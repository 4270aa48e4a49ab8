#pragma once
// How one player took part in one finished hand: the live form the server sends when a game
// ends (CParticipationInfo, "participations" of GameDone) and the stored form of the game
// histories (CParticipationInfoDataBase, "participations" of MyGamesMyResultsDetails and its
// kin). Plain values used by one thread at a time.

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "protocol/field_kinds.h"
#include "protocol/records/call_break_seat_result.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CParticipationInfo : public wire::CWireRecord<CParticipationInfo>
{
public:
    CParticipationInfo() = default;
    CParticipationInfo(const CParticipationInfo&) = default;
    CParticipationInfo& operator=(const CParticipationInfo&) = default;
    ~CParticipationInfo() override = default;

    // Every field (not part of the protocol's record; for tests and stores).

    // The fields in table order under their gates (> 254, > 310, > 188, > 199, > 284, > 322);
    // the call-break list last (var-uint count, at most 10000).
    // A closed gate sets the field to its default.
    // Rake and rate points print divided by 1000; the statistics pairs as "a/b"; the
    // call-break part only when there are results.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t plId = 0;
    std::uint64_t plEntryIdx = 0;
    std::int64_t bet = 0;
    std::int64_t pot = 0;
    bool isOut = false;
    bool isWin = false;
    std::uint64_t outRnd = 0;
    std::int64_t rake = 0;
    std::int64_t ratePoints = 0;
    std::int64_t jackpotPotAmountX100 = 0;
    std::int64_t jackpotRakeAmountX100 = 0;
    CCardsSet cards;
    std::int64_t lastCashAmount = 0;
    bool lastCashValid = false;
    std::int64_t firstCashAmount = 0;
    bool cardsShown = false;
    bool isAway = false;
    bool isSB = false;
    bool isBB = false;
    bool isStraddle = false;
    std::int32_t scorePoints = 0;
    std::int32_t wonPoints = 0;
    std::int32_t totalPoints = 0;
    std::uint32_t loginSessionId = 0;
    std::int64_t extras = 0;
    std::int64_t jackpotFeeFromWinningAmount = 0;
    std::int64_t governmentFee = 0;
    std::int64_t betOnPreflop = 0;
    std::int64_t betOnFlop = 0;
    std::int64_t betOnTurn = 0;
    std::int64_t betOnRiver = 0;
    std::int64_t insuranceFee = 0;
    std::int64_t insuranceClaim = 0;
    bool isVpip = false;
    bool isPfr = false;
    bool is3Bet = false;
    bool is3BetSecond = false;
    bool isFoldTo3Bet = false;
    bool isFoldTo3BetSecond = false;
    bool afq = false;
    bool afqSecond = false;
    bool cbet = false;
    bool cbetSecond = false;
    bool wtsd = false;
    bool wtsdSecond = false;
    bool wsd = false;
    bool wsdSecond = false;
    bool wwsf = false;
    bool wwsfSecond = false;
    std::vector<CallBreakSeatResult> callbreak;
    // Filled by the server side only: not on the wire and not in the debug text.
    std::uint32_t playerOnTableId = 0;
    std::uint32_t playerInTournamentId = 0;
};

class CParticipationInfoDataBase : public wire::CWireRecord<CParticipationInfoDataBase>
{
public:
    CParticipationInfoDataBase() = default;
    CParticipationInfoDataBase(const CParticipationInfoDataBase&) = default;
    CParticipationInfoDataBase& operator=(const CParticipationInfoDataBase&) = default;
    ~CParticipationInfoDataBase() override = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t gId = 0;
    std::uint32_t tId = 0;
    std::uint32_t plId = 0;
    orv::base::CStringUtf8 cards;
    std::int64_t bet = 0;
    std::int64_t pot = 0;
    bool isOut = false;
    std::uint64_t outRnd = 0;
    bool isWin = false;
    std::int64_t rake = 0;
    orv::base::CStringUtf8 highComb;
    orv::base::CStringUtf8 lowComb;
    bool cardsShown = false;
    std::int64_t stackAtHandEnd = 0;
    std::uint64_t plEntryIdx = 0;
    std::uint32_t loginSessionId = 0;
    std::int32_t scorePoints = 0;
    std::int32_t wonPoints = 0;
    std::int32_t totalPoints = 0;
    std::int64_t extras = 0;
    std::uint32_t potId = 0;
    std::uint32_t pitId = 0;
};

extern template class wire::CWireRecord<CParticipationInfo>;
extern template class wire::CWireRecord<CParticipationInfoDataBase>;
VQ_RECORD_FIELD_KINDS(CParticipationInfo);
VQ_RECORD_FIELD_KINDS(CParticipationInfoDataBase);

} // namespace Poker
