#pragma once
// One club as the lobby server describes it ("clubs", and "members" of a union): identity
// and owner, commission rates, counts and limits, the logged-in player's role in it, the
// club-level feature, the club's running totals in its union (all time, this week, last
// week), its table totals and three balance lists by money type. Plain value, used by one
// thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <unordered_map>

namespace Poker {

class CClubInfo : public wire::CWireRecord<CClubInfo>
{
public:
    // Amounts by money type.
    using BalanceList = std::unordered_map<std::int32_t, std::int64_t>;

    CClubInfo();

    // playerAgentType travels above 246 (read below stores 'X'), the six jackpot totals
    // above 188, sumInTournament above 197, the two week table totals above 208 (read below
    // stores 0). The 64-bit counts carry their low 32 bits.
    // The gated fields print only where they travel, except the jackpot totals, which print
    // at every version.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every field; the balance lists as sets of entries.

    void clearBalances() { balanceList.clear(); }
    void clearUnionBalances() { unionBalanceList.clear(); }
    void clearPlayerBalances() { playerBalanceList.clear(); }
    // Adds or replaces the entry; returns the stored amount.
    std::int64_t& setBalance(std::int32_t moneyType, std::int64_t amount);
    std::int64_t& setUnionBalance(std::int32_t moneyType, std::int64_t amount);
    std::int64_t& setPlayerBalance(std::int32_t moneyType, std::int64_t amount);

    // From-table minus to-table totals in the union.
    std::int64_t unionSumResult() const noexcept { return unionSumFromTable - unionSumToTable; }
    std::int64_t unionWeekSumResult() const noexcept
    {
        return unionWeekSumFromTable - unionWeekSumToTable;
    }
    std::int64_t unionLastWeekSumResult() const noexcept
    {
        return unionLastWeekSumFromTable - unionLastWeekSumToTable;
    }
    std::int64_t getUnionTrnClubEarnings() const noexcept { return unionTrnClubEarnings; }
    std::int64_t getUnionWeekTrnClubEarnings() const noexcept { return unionWeekTrnClubEarnings; }
    std::int64_t getUnionLastWeekTrnClubEarnings() const noexcept
    {
        return unionLastWeekTrnClubEarnings;
    }

    std::uint32_t id = 0;
    orv::base::CStringUtf8 name;
    orv::base::CStringUtf8 createdStamp; // date-time text; the null text by default
    std::uint32_t groupActivityId = 0;
    std::uint32_t ownerPlayerId = 0;
    std::uint32_t clubPlayerId = 0;
    double tableBuyinCommission = 0.0;
    double tournamentBuyinCommission = 0.0;
    double transferCommission = 0.0;
    bool archived = false;
    std::uint32_t searchId = 0;
    std::uint64_t numberOfClubMembers = 0;
    std::uint64_t numberOfClubTables = 0;
    std::uint64_t numberOfClubAndUnionTables = 0;
    std::uint64_t numberOfClubTournaments = 0;
    std::uint64_t numberOfClubAndUnionTournaments = 0;
    std::uint32_t avatarId = 0;
    orv::base::CStringUtf8 ownerNick;
    std::uint64_t maxTablesPerClub = 0;
    std::uint64_t maxTournamentsPerClub = 0;
    orv::base::CStringUtf8 lastPlayerActivity;
    char playerRole = 'X'; // 'O' owner, 'M' manager
    char playerAgentType = 'X';
    std::uint32_t unionId = 0;
    bool levelIsOn = false;
    std::uint64_t level = 0;
    orv::base::CStringUtf8 levelExpirationDate; // date-time text
    std::int64_t unionSumToTable = 0;
    std::int64_t unionSumCommission = 0;
    std::int64_t unionSumFromTable = 0;
    std::int64_t unionSumRake = 0;
    std::uint64_t unionSumGames = 0;
    std::uint64_t unionSumHands = 0;
    std::int64_t unionSumInsurance = 0;
    std::int64_t unionSumJackpot = 0;
    std::int64_t unionSumJackpotFee = 0;
    std::int64_t unionTrnClubEarnings = 0;
    std::int64_t unionWeekSumToTable = 0;
    std::int64_t unionWeekSumCommission = 0;
    std::int64_t unionWeekSumFromTable = 0;
    std::int64_t unionWeekSumRake = 0;
    std::uint64_t unionWeekSumGames = 0;
    std::uint64_t unionWeekSumHands = 0;
    std::int64_t unionWeekSumInsurance = 0;
    std::int64_t unionWeekSumJackpot = 0;
    std::int64_t unionWeekSumJackpotFee = 0;
    std::int64_t unionWeekTrnClubEarnings = 0;
    orv::base::CStringUtf8 unionWeekSumCheckStamp; // date-time text; the null text by default
    std::int64_t unionLastWeekSumToTable = 0;
    std::int64_t unionLastWeekSumCommission = 0;
    std::int64_t unionLastWeekSumFromTable = 0;
    std::int64_t unionLastWeekSumRake = 0;
    std::uint64_t unionLastWeekSumGames = 0;
    std::uint64_t unionLastWeekSumHands = 0;
    std::int64_t unionLastWeekSumInsurance = 0;
    std::int64_t unionLastWeekSumJackpot = 0;
    std::int64_t unionLastWeekSumJackpotFee = 0;
    std::int64_t unionLastWeekTrnClubEarnings = 0;
    orv::base::CStringUtf8 unionLastWeekSumCheckStamp; // date-time text; the null text by default
    std::int64_t sumOnTable = 0;
    std::int64_t sumInTournament = 0;
    std::int64_t weekSumOnTable = 0;
    std::int64_t lastWeekSumOnTable = 0;
    BalanceList balanceList;
    BalanceList unionBalanceList;
    BalanceList playerBalanceList; // the logged-in player's balances in the club
};

extern template class wire::CWireRecord<CClubInfo>;
VQ_RECORD_FIELD_KINDS(CClubInfo);

} // namespace Poker
