#include "protocol/records/club_info.h"

#include "base/date_time.h"
#include "protocol/records/club_balances.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using ClubUInt = CSerializer<unsigned int>;
using ClubText = CSerializer<CStringUtf8>;
using ClubDouble = CSerializer<double>;
using ClubBool = CSerializer<bool>;
using ClubCount = CAsSerializer<unsigned long, unsigned int>;
using ClubMoney = history_forms::CMoney;
using ClubBalances = club_balances::CBalanceListForm;

// Role letters print as the value of their byte.
unsigned clubRoleByte(char role)
{
    return static_cast<unsigned char>(role);
}

} // namespace

CClubInfo::CClubInfo()
    : createdStamp(nullDateTime()), unionWeekSumCheckStamp(nullDateTime()),
      unionLastWeekSumCheckStamp(nullDateTime())
{}

template <> const auto& wire::fieldsOf<CClubInfo>()
{
    using C = CClubInfo;
    static const auto fields = std::make_tuple(
        wire::field<ClubUInt>(&C::id), wire::field<ClubText>(&C::name),
        wire::field<ClubText>(&C::createdStamp), wire::field<ClubUInt>(&C::groupActivityId),
        wire::field<ClubUInt>(&C::ownerPlayerId), wire::field<ClubUInt>(&C::clubPlayerId),
        wire::field<ClubDouble>(&C::tableBuyinCommission),
        wire::field<ClubDouble>(&C::tournamentBuyinCommission),
        wire::field<ClubDouble>(&C::transferCommission), wire::field<ClubBool>(&C::archived),
        wire::field<ClubUInt>(&C::searchId), wire::field<ClubCount>(&C::numberOfClubMembers),
        wire::field<ClubCount>(&C::numberOfClubTables),
        wire::field<ClubCount>(&C::numberOfClubAndUnionTables),
        wire::field<ClubCount>(&C::numberOfClubTournaments),
        wire::field<ClubCount>(&C::numberOfClubAndUnionTournaments),
        wire::field<ClubUInt>(&C::avatarId), wire::field<ClubText>(&C::ownerNick),
        wire::field<ClubCount>(&C::maxTablesPerClub),
        wire::field<ClubCount>(&C::maxTournamentsPerClub),
        wire::field<ClubText>(&C::lastPlayerActivity),
        wire::field<CSerializer<char>>(&C::playerRole),
        wire::gated<CAsSerializer<char, unsigned char>>(wire::above(246), &C::playerAgentType, 'X'),
        wire::field<ClubUInt>(&C::unionId), wire::field<ClubBool>(&C::levelIsOn),
        wire::field<ClubCount>(&C::level), wire::field<ClubText>(&C::levelExpirationDate),
        // Union totals: all time.
        wire::field<ClubMoney>(&C::unionSumToTable), wire::field<ClubMoney>(&C::unionSumCommission),
        wire::field<ClubMoney>(&C::unionSumFromTable), wire::field<ClubMoney>(&C::unionSumRake),
        wire::field<ClubCount>(&C::unionSumGames), wire::field<ClubCount>(&C::unionSumHands),
        wire::field<ClubMoney>(&C::unionSumInsurance),
        wire::gated<ClubMoney>(wire::above(188), &C::unionSumJackpot, 0),
        wire::gated<ClubMoney>(wire::above(188), &C::unionSumJackpotFee, 0),
        wire::field<ClubMoney>(&C::unionTrnClubEarnings),
        // This week.
        wire::field<ClubMoney>(&C::unionWeekSumToTable),
        wire::field<ClubMoney>(&C::unionWeekSumCommission),
        wire::field<ClubMoney>(&C::unionWeekSumFromTable),
        wire::field<ClubMoney>(&C::unionWeekSumRake), wire::field<ClubCount>(&C::unionWeekSumGames),
        wire::field<ClubCount>(&C::unionWeekSumHands),
        wire::field<ClubMoney>(&C::unionWeekSumInsurance),
        wire::gated<ClubMoney>(wire::above(188), &C::unionWeekSumJackpot, 0),
        wire::gated<ClubMoney>(wire::above(188), &C::unionWeekSumJackpotFee, 0),
        wire::field<ClubMoney>(&C::unionWeekTrnClubEarnings),
        wire::field<ClubText>(&C::unionWeekSumCheckStamp),
        // Last week.
        wire::field<ClubMoney>(&C::unionLastWeekSumToTable),
        wire::field<ClubMoney>(&C::unionLastWeekSumCommission),
        wire::field<ClubMoney>(&C::unionLastWeekSumFromTable),
        wire::field<ClubMoney>(&C::unionLastWeekSumRake),
        wire::field<ClubCount>(&C::unionLastWeekSumGames),
        wire::field<ClubCount>(&C::unionLastWeekSumHands),
        wire::field<ClubMoney>(&C::unionLastWeekSumInsurance),
        wire::gated<ClubMoney>(wire::above(188), &C::unionLastWeekSumJackpot, 0),
        wire::gated<ClubMoney>(wire::above(188), &C::unionLastWeekSumJackpotFee, 0),
        wire::field<ClubMoney>(&C::unionLastWeekTrnClubEarnings),
        wire::field<ClubText>(&C::unionLastWeekSumCheckStamp),
        // The club's own table totals.
        wire::field<ClubMoney>(&C::sumOnTable),
        wire::gated<ClubMoney>(wire::above(197), &C::sumInTournament, 0),
        wire::gated<ClubMoney>(wire::above(208), &C::weekSumOnTable, 0),
        wire::gated<ClubMoney>(wire::above(208), &C::lastWeekSumOnTable, 0),
        wire::field<ClubBalances>(&C::balanceList), wire::field<ClubBalances>(&C::unionBalanceList),
        wire::field<ClubBalances>(&C::playerBalanceList));
    return fields;
}

template class wire::CWireRecord<CClubInfo>;

std::int64_t& CClubInfo::setBalance(std::int32_t moneyType, std::int64_t amount)
{
    return balanceList[moneyType] = amount;
}

std::int64_t& CClubInfo::setUnionBalance(std::int32_t moneyType, std::int64_t amount)
{
    return unionBalanceList[moneyType] = amount;
}

std::int64_t& CClubInfo::setPlayerBalance(std::int32_t moneyType, std::int64_t amount)
{
    return playerBalanceList[moneyType] = amount;
}

CStringUtf8 CClubInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("ClubInfo( id=");
    text << id << ", name=" << name << ", createdStamp=" << createdStamp
         << ", groupActivityId=" << groupActivityId << ", ownerPlayerId=" << ownerPlayerId
         << ", clubPlayerId=" << clubPlayerId << ", tableBuyinCommission=" << tableBuyinCommission
         << ", tournamentBuyinCommission=" << tournamentBuyinCommission
         << ", transferCommission=" << transferCommission
         << ", archived=" << wire::digitText(archived) << ", searchId=" << searchId
         << ", numberOfClubMembers=" << numberOfClubMembers
         << ", numberOfClubTables=" << numberOfClubTables
         << ", numberOfClubAndUnionTables=" << numberOfClubAndUnionTables
         << ", numberOfClubTournaments=" << numberOfClubTournaments
         << ", numberOfClubAndUnionTournaments=" << numberOfClubAndUnionTournaments
         << ", avatarId=" << avatarId << ", ownerNick=" << ownerNick
         << ", maxTablesPerClub=" << maxTablesPerClub
         << ", maxTournamentsPerClub=" << maxTournamentsPerClub
         << ", lastPlayerActivity=" << lastPlayerActivity
         << ", playerRole=" << clubRoleByte(playerRole);
    if (version > 246) {
        text << ", playerAgentType=" << clubRoleByte(playerAgentType);
    }
    text << ", unionId=" << unionId << ", levelIsOn=" << wire::digitText(levelIsOn)
         << ", level=" << level << ", levelExpirationDate=" << levelExpirationDate
         << ", unionSumToTable=" << unionSumToTable << ", unionSumCommission=" << unionSumCommission
         << ", unionSumFromTable=" << unionSumFromTable << ", unionSumRake=" << unionSumRake
         << ", unionSumGames=" << unionSumGames << ", unionSumHands=" << unionSumHands
         << ", unionSumInsurance=" << unionSumInsurance << ", unionSumJackpot=" << unionSumJackpot
         << ", unionSumJackpotFee=" << unionSumJackpotFee
         << ", unionTrnClubEarnings=" << unionTrnClubEarnings
         << ", unionWeekSumToTable=" << unionWeekSumToTable
         << ", unionWeekSumCommission=" << unionWeekSumCommission
         << ", unionWeekSumFromTable=" << unionWeekSumFromTable
         << ", unionWeekSumRake=" << unionWeekSumRake << ", unionWeekSumGames=" << unionWeekSumGames
         << ", unionWeekSumHands=" << unionWeekSumHands
         << ", unionWeekSumInsurance=" << unionWeekSumInsurance
         << ", unionWeekSumJackpot=" << unionWeekSumJackpot
         << ", unionWeekSumJackpotFee=" << unionWeekSumJackpotFee
         << ", unionWeekTrnClubEarnings=" << unionWeekTrnClubEarnings
         << ", unionWeekSumCheckStamp=" << unionWeekSumCheckStamp
         << ", unionLastWeekSumToTable=" << unionLastWeekSumToTable
         << ", unionLastWeekSumCommission=" << unionLastWeekSumCommission
         << ", unionLastWeekSumFromTable=" << unionLastWeekSumFromTable
         << ", unionLastWeekSumRake=" << unionLastWeekSumRake
         << ", unionLastWeekSumGames=" << unionLastWeekSumGames
         << ", unionLastWeekSumHands=" << unionLastWeekSumHands
         << ", unionLastWeekSumInsurance=" << unionLastWeekSumInsurance
         << ", unionLastWeekSumJackpot=" << unionLastWeekSumJackpot
         << ", unionLastWeekSumJackpotFee=" << unionLastWeekSumJackpotFee
         << ", unionLastWeekTrnClubEarnings=" << unionLastWeekTrnClubEarnings
         << ", unionLastWeekSumCheckStamp=" << unionLastWeekSumCheckStamp
         << ", sumOnTable=" << sumOnTable;
    if (version > 197) {
        text << ", sumInTournament=" << sumInTournament;
    }
    if (version > 208) {
        text << ", weekSumOnTable=" << weekSumOnTable
             << ", lastWeekSumOnTable=" << lastWeekSumOnTable;
    }
    text << club_balances::balanceListText("balanceList", balanceList)
         << club_balances::balanceListText("unionBalanceList", unionBalanceList)
         << club_balances::balanceListText("playerBalanceList", playerBalanceList) << " )";
    return text.take();
}

} // namespace Poker
