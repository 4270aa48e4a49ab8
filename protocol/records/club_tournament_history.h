#pragma once
// The club history of tournaments in its two views: the member's own
// (CClubPlayerHistoryInfoForTournament, "tournaments" of "ClubPlayerHistory") and the club
// owner's (CClubOwnerHistoryInfoForTournament with one
// CClubOwnerHistoryPlayerInfoForTournament per player). No field depends on the protocol
// version. All amounts are in the record's moneyType. Plain values, used by one thread at a
// time. Date-time texts are read with historyStampSeconds
// (protocol/records/history_stamp.h).

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CClubPlayerHistoryInfoForTournament
    : public wire::CWireRecord<CClubPlayerHistoryInfoForTournament>
{
public:
    CClubPlayerHistoryInfoForTournament() = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tournamentId = 0;
    orv::base::CStringUtf8 tournamentName;
    std::uint32_t clubId = 0;
    orv::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    std::int32_t potType = 'F';
    orv::base::CStringUtf8 startedStamp; // date-time text
    orv::base::CStringUtf8 endedStamp;   // date-time text
    std::int64_t buyin = 0;
    std::int32_t moneyType = '_';
    std::int32_t place = -1;          // -1: none
    std::int32_t tournamentType = -1; // a letter code; -1: none
    std::int64_t entryFee = 0;
    std::int64_t sumRebuyFee = 0;
    std::int64_t sumAddonFee = 0;
    std::int64_t commission = 0;
    std::int64_t mainPrizeAmount = 0;
    std::int64_t secondPrizeAmount = 0;
    std::int64_t bountyPrizeAmount = 0;
    std::int64_t bountyKnockoutWinnerReward = 0;
    std::int64_t ticketPrice = 0;
    std::int64_t sumAddon = 0;
    std::int64_t sumRebuy = 0;
    std::int64_t bountyKnockoutValue = 0;
};

class CClubOwnerHistoryPlayerInfoForTournament
    : public wire::CWireRecord<CClubOwnerHistoryPlayerInfoForTournament>
{
public:
    CClubOwnerHistoryPlayerInfoForTournament() = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    orv::base::CStringUtf8 playerNick;
    std::uint32_t avatarId = 0;
    orv::base::CStringUtf8 displayName;
    orv::base::CStringUtf8 finishedStamp; // date-time text
    std::uint64_t place = 0;              // the counters carry their low 32 bits
    std::uint64_t sumHands = 0;
    std::int64_t finishStack = 0;
    std::int64_t buyIn = 0;
    std::int64_t commission = 0;
    std::int64_t entryFee = 0;
    std::int64_t bountyKnockoutValue = 0;
    std::uint64_t numberAddon = 0;
    std::int64_t sumAddon = 0;
    std::int64_t sumAddonFee = 0;
    std::uint64_t numberRebuy = 0;
    std::int64_t sumRebuy = 0;
    std::int64_t sumRebuyFee = 0;
    std::int64_t mainPrizeAmount = 0;
    std::int64_t secondPrizeAmount = 0;
    std::int64_t bountyPrizeAmount = 0;
    std::int64_t bountyKnockoutWinnerReward = 0;
    std::int64_t ticketPrice = 0;
};

class CClubOwnerHistoryInfoForTournament
    : public wire::CWireRecord<CClubOwnerHistoryInfoForTournament>
{
public:
    CClubOwnerHistoryInfoForTournament() = default;

    // The players list has a 4-byte count (at most 10000).
    // tourType prints before the two stamps; one line per player at the end.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tournamentId = 0;
    orv::base::CStringUtf8 tournamentName;
    std::uint32_t clubId = 0;
    orv::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    orv::base::CStringUtf8 startedStamp; // date-time text
    orv::base::CStringUtf8 endedStamp;   // date-time text
    std::int32_t tourType = -1;          // a letter code; -1: none
    std::int64_t initialFunds = 0;
    std::int64_t sumBuyIn = 0;
    std::int64_t sumCommission = 0;
    std::int64_t sumEntryFee = 0;
    std::int64_t sumBountyKnockoutValue = 0;
    std::uint64_t sumNumberAddon = 0; // low 32 bits on the wire
    std::int64_t sumAddon = 0;
    std::int64_t sumAddonFee = 0;
    std::uint64_t sumNumberRebuy = 0; // low 32 bits on the wire
    std::int64_t sumRebuy = 0;
    std::int64_t sumRebuyFee = 0;
    std::int64_t sumMainPrizeAmount = 0;
    std::int64_t sumSecondPrizeAmount = 0;
    std::int64_t sumBountyPrizeAmount = 0;
    std::int64_t sumBountyKnockoutWinnerReward = 0;
    std::int64_t sumTicketPrice = 0;
    std::vector<CClubOwnerHistoryPlayerInfoForTournament> players;
};

extern template class wire::CWireRecord<CClubPlayerHistoryInfoForTournament>;
extern template class wire::CWireRecord<CClubOwnerHistoryPlayerInfoForTournament>;
extern template class wire::CWireRecord<CClubOwnerHistoryInfoForTournament>;
VQ_RECORD_FIELD_KINDS(CClubPlayerHistoryInfoForTournament);
VQ_RECORD_FIELD_KINDS(CClubOwnerHistoryInfoForTournament);

} // namespace Poker
