#pragma once
// The statistics of one player of a club agent, in total, for the current week and for the
// last week (the list "recs" of ClubAgentDetailsInfo). A plain value used by one thread at a
// time. Amounts are minor units; games and hands travel as their low 32 bits.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CClubPlayerOfAgentInfo : public wire::CWireRecord<CClubPlayerOfAgentInfo>
{
public:
    static constexpr std::uint32_t kTournamentSumFromVersion = 198;
    static constexpr std::uint32_t kLoginFromVersion = 203;
    static constexpr std::uint32_t kOnTableWeeksFromVersion = 209;

    // The two check stamps hold the null date-time text, lastLogin and lastActivity are
    // empty.
    CClubPlayerOfAgentInfo();
    CClubPlayerOfAgentInfo(const CClubPlayerOfAgentInfo&) = default;
    CClubPlayerOfAgentInfo& operator=(const CClubPlayerOfAgentInfo&) = default;
    ~CClubPlayerOfAgentInfo() override = default;

    // The fields in declaration order; sumInTournament from 198, the login fields from 203,
    // the two week sums on tables from 209. A peer below 203 leaves lastLogin and
    // lastActivity at the null date-time text.
    // "ClubPlayerOfAgentInfo( agentPlayerId=1, playerId=2, ... lastWeekSumOnTable=0 )", every
    // field at every version.

    std::uint32_t agentPlayerId = 0;
    std::uint32_t playerId = 0;
    std::int64_t sumToTable = 0;
    std::int64_t sumCommission = 0;
    std::int64_t sumFromTable = 0;
    std::int64_t sumRake = 0;
    std::uint64_t sumGames = 0;
    std::uint64_t sumHands = 0;
    std::int64_t sumInsurance = 0;
    std::int64_t sumJackpot = 0;
    std::int64_t sumJackpotFee = 0;
    std::int64_t trnClubResult = 0;
    std::int64_t trnClubFee = 0;
    std::int64_t weekSumToTable = 0;
    std::int64_t weekSumCommission = 0;
    std::int64_t weekSumFromTable = 0;
    std::int64_t weekSumRake = 0;
    std::uint64_t weekSumGames = 0;
    std::uint64_t weekSumHands = 0;
    std::int64_t weekSumInsurance = 0;
    std::int64_t weekSumJackpot = 0;
    std::int64_t weekSumJackpotFee = 0;
    std::int64_t weekTrnClubResult = 0;
    std::int64_t weekTrnClubFee = 0;
    orv::base::CStringUtf8 weekCheckStamp;
    std::int64_t lastWeekSumToTable = 0;
    std::int64_t lastWeekSumCommission = 0;
    std::int64_t lastWeekSumFromTable = 0;
    std::int64_t lastWeekSumRake = 0;
    std::uint64_t lastWeekSumGames = 0;
    std::uint64_t lastWeekSumHands = 0;
    std::int64_t lastWeekSumInsurance = 0;
    std::int64_t lastWeekSumJackpot = 0;
    std::int64_t lastWeekSumJackpotFee = 0;
    std::int64_t lastWeekTrnClubResult = 0;
    std::int64_t lastWeekTrnClubFee = 0;
    orv::base::CStringUtf8 lastWeekCheckStamp;
    std::int64_t sumOnTable = 0;
    std::int64_t sumInTournament = 0;
    orv::base::CStringUtf8 lastLogin;
    std::uint32_t lastLoginSessionId = 0;
    orv::base::CStringUtf8 lastActivity;
    std::int64_t weekSumOnTable = 0;
    std::int64_t lastWeekSumOnTable = 0;
};

extern template class wire::CWireRecord<CClubPlayerOfAgentInfo>;
VQ_RECORD_FIELD_KINDS(CClubPlayerOfAgentInfo);

} // namespace Poker
