#include "protocol/records/club_tournament_history.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using ClubTourUInt = CSerializer<unsigned int>;
using ClubTourText = CSerializer<CStringUtf8>;
using ClubTourLetter = CAsSerializer<int, char>;
using ClubTourLow32 = CAsSerializer<unsigned long, unsigned int>;
using ClubTourMoney = history_forms::CMoney;

CStringUtf8 clubTourConverterKey(EValueTextConverterId converter, int value)
{
    return wire::converterKey(converter, value);
}

} // namespace

// --- CClubPlayerHistoryInfoForTournament ---------------------------------------------------

template <> const auto& wire::fieldsOf<CClubPlayerHistoryInfoForTournament>()
{
    using C = CClubPlayerHistoryInfoForTournament;
    static const auto fields = std::make_tuple(
        wire::field<ClubTourUInt>(&C::tournamentId), wire::field<ClubTourText>(&C::tournamentName),
        wire::field<ClubTourUInt>(&C::clubId), wire::field<ClubTourText>(&C::clubName),
        wire::field<ClubTourLetter>(&C::gameType), wire::field<ClubTourLetter>(&C::potType),
        wire::field<ClubTourText>(&C::startedStamp), wire::field<ClubTourText>(&C::endedStamp),
        wire::field<ClubTourMoney>(&C::buyin), wire::field<ClubTourLetter>(&C::moneyType),
        wire::field<CSerializer<int>>(&C::place), wire::field<ClubTourLetter>(&C::tournamentType),
        wire::field<ClubTourMoney>(&C::entryFee), wire::field<ClubTourMoney>(&C::sumRebuyFee),
        wire::field<ClubTourMoney>(&C::sumAddonFee), wire::field<ClubTourMoney>(&C::commission),
        wire::field<ClubTourMoney>(&C::mainPrizeAmount),
        wire::field<ClubTourMoney>(&C::secondPrizeAmount),
        wire::field<ClubTourMoney>(&C::bountyPrizeAmount),
        wire::field<ClubTourMoney>(&C::bountyKnockoutWinnerReward),
        wire::field<ClubTourMoney>(&C::ticketPrice), wire::field<ClubTourMoney>(&C::sumAddon),
        wire::field<ClubTourMoney>(&C::sumRebuy),
        wire::field<ClubTourMoney>(&C::bountyKnockoutValue));
    return fields;
}

template class wire::CWireRecord<CClubPlayerHistoryInfoForTournament>;

CStringUtf8 CClubPlayerHistoryInfoForTournament::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CClubPlayerHistoryInfoForTournament( tournamentId=");
    text << tournamentId << ", tournamentName=" << tournamentName << ", clubId=" << clubId
         << ", clubName=" << clubName
         << ", gameType=" << clubTourConverterKey(EValueTextConverterId::GameType, gameType)
         << ", potType=" << clubTourConverterKey(EValueTextConverterId::PotType, potType)
         << ", startedStamp=" << startedStamp << ", endedStamp=" << endedStamp
         << ", buyin=" << buyin << ", moneyType=" << wire::moneyTypeKey(moneyType)
         << ", place=" << place << ", tournamentType=" << tournamentType
         << ", entryFee=" << entryFee << ", sumRebuyFee=" << sumRebuyFee
         << ", sumAddonFee=" << sumAddonFee << ", commission=" << commission
         << ", mainPrizeAmount=" << mainPrizeAmount << ", secondPrizeAmount=" << secondPrizeAmount
         << ", bountyPrizeAmount=" << bountyPrizeAmount
         << ", bountyKnockoutWinnerReward=" << bountyKnockoutWinnerReward
         << ", ticketPrice=" << ticketPrice << ", sumAddon=" << sumAddon
         << ", sumRebuy=" << sumRebuy << ", bountyKnockoutValue=" << bountyKnockoutValue << ")";
    return text.take();
}

// --- CClubOwnerHistoryPlayerInfoForTournament ----------------------------------------------

template <> const auto& wire::fieldsOf<CClubOwnerHistoryPlayerInfoForTournament>()
{
    using C = CClubOwnerHistoryPlayerInfoForTournament;
    static const auto fields = std::make_tuple(
        wire::field<ClubTourUInt>(&C::playerId), wire::field<ClubTourText>(&C::playerNick),
        wire::field<ClubTourUInt>(&C::avatarId), wire::field<ClubTourText>(&C::displayName),
        wire::field<ClubTourText>(&C::finishedStamp), wire::field<ClubTourLow32>(&C::place),
        wire::field<ClubTourLow32>(&C::sumHands), wire::field<ClubTourMoney>(&C::finishStack),
        wire::field<ClubTourMoney>(&C::buyIn), wire::field<ClubTourMoney>(&C::commission),
        wire::field<ClubTourMoney>(&C::entryFee),
        wire::field<ClubTourMoney>(&C::bountyKnockoutValue),
        wire::field<ClubTourLow32>(&C::numberAddon), wire::field<ClubTourMoney>(&C::sumAddon),
        wire::field<ClubTourMoney>(&C::sumAddonFee), wire::field<ClubTourLow32>(&C::numberRebuy),
        wire::field<ClubTourMoney>(&C::sumRebuy), wire::field<ClubTourMoney>(&C::sumRebuyFee),
        wire::field<ClubTourMoney>(&C::mainPrizeAmount),
        wire::field<ClubTourMoney>(&C::secondPrizeAmount),
        wire::field<ClubTourMoney>(&C::bountyPrizeAmount),
        wire::field<ClubTourMoney>(&C::bountyKnockoutWinnerReward),
        wire::field<ClubTourMoney>(&C::ticketPrice));
    return fields;
}

template class wire::CWireRecord<CClubOwnerHistoryPlayerInfoForTournament>;

CStringUtf8 CClubOwnerHistoryPlayerInfoForTournament::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CClubOwnerHistoryPlayerInfoForTournament(playerId=");
    text << playerId << ", playerNick=" << playerNick << ", avatarId=" << avatarId
         << ", displayName=" << displayName << ", finishedStamp=" << finishedStamp
         << ", place=" << place << ", sumHands=" << sumHands << ", finishStack=" << finishStack
         << ", buyIn=" << buyIn << ", commission=" << commission << ", entryFee=" << entryFee
         << ", bountyKnockoutValue=" << bountyKnockoutValue << ", numberAddon=" << numberAddon
         << ", sumAddon=" << sumAddon << ", sumAddonFee=" << sumAddonFee
         << ", numberRebuy=" << numberRebuy << ", sumRebuy=" << sumRebuy
         << ", sumRebuyFee=" << sumRebuyFee << ", mainPrizeAmount=" << mainPrizeAmount
         << ", secondPrizeAmount=" << secondPrizeAmount
         << ", bountyPrizeAmount=" << bountyPrizeAmount
         << ", bountyKnockoutWinnerReward=" << bountyKnockoutWinnerReward
         << ", ticketPrice=" << ticketPrice << ")";
    return text.take();
}

// --- CClubOwnerHistoryInfoForTournament ----------------------------------------------------

template <> const auto& wire::fieldsOf<CClubOwnerHistoryInfoForTournament>()
{
    using C = CClubOwnerHistoryInfoForTournament;
    static const auto fields = std::make_tuple(
        wire::field<ClubTourUInt>(&C::tournamentId), wire::field<ClubTourText>(&C::tournamentName),
        wire::field<ClubTourUInt>(&C::clubId), wire::field<ClubTourText>(&C::clubName),
        wire::field<ClubTourLetter>(&C::gameType), wire::field<ClubTourLetter>(&C::potType),
        wire::field<ClubTourLetter>(&C::moneyType), wire::field<ClubTourText>(&C::startedStamp),
        wire::field<ClubTourText>(&C::endedStamp), wire::field<ClubTourLetter>(&C::tourType),
        wire::field<ClubTourMoney>(&C::initialFunds), wire::field<ClubTourMoney>(&C::sumBuyIn),
        wire::field<ClubTourMoney>(&C::sumCommission), wire::field<ClubTourMoney>(&C::sumEntryFee),
        wire::field<ClubTourMoney>(&C::sumBountyKnockoutValue),
        wire::field<ClubTourLow32>(&C::sumNumberAddon), wire::field<ClubTourMoney>(&C::sumAddon),
        wire::field<ClubTourMoney>(&C::sumAddonFee), wire::field<ClubTourLow32>(&C::sumNumberRebuy),
        wire::field<ClubTourMoney>(&C::sumRebuy), wire::field<ClubTourMoney>(&C::sumRebuyFee),
        wire::field<ClubTourMoney>(&C::sumMainPrizeAmount),
        wire::field<ClubTourMoney>(&C::sumSecondPrizeAmount),
        wire::field<ClubTourMoney>(&C::sumBountyPrizeAmount),
        wire::field<ClubTourMoney>(&C::sumBountyKnockoutWinnerReward),
        wire::field<ClubTourMoney>(&C::sumTicketPrice),
        wire::field<wire::CListForm<ClubTourUInt, CSerializer<ISerializable>>>(&C::players));
    return fields;
}

template class wire::CWireRecord<CClubOwnerHistoryInfoForTournament>;

CStringUtf8 CClubOwnerHistoryInfoForTournament::toString(std::uint32_t version) const
{
    wire::CRecordText text("CClubOwnerHistoryInfoForTournament( tournamentId=");
    text << tournamentId << ", tournamentName=" << tournamentName << ", clubId=" << clubId
         << ", clubName=" << clubName
         << ", gameType=" << clubTourConverterKey(EValueTextConverterId::GameType, gameType)
         << ", potType=" << clubTourConverterKey(EValueTextConverterId::PotType, potType)
         << ", moneyType=" << wire::moneyTypeKey(moneyType)
         << ", tourType=" << clubTourConverterKey(EValueTextConverterId::TournamentType, tourType)
         << ", startedStamp=" << startedStamp << ", endedStamp=" << endedStamp
         << ", initialFunds=" << initialFunds << ", sumBuyIn=" << sumBuyIn
         << ", sumCommission=" << sumCommission << ", sumEntryFee=" << sumEntryFee
         << ", sumBountyKnockoutValue=" << sumBountyKnockoutValue
         << ", sumNumberAddon=" << sumNumberAddon << ", sumAddon=" << sumAddon
         << ", sumAddonFee=" << sumAddonFee << ", sumNumberRebuy=" << sumNumberRebuy
         << ", sumRebuy=" << sumRebuy << ", sumRebuyFee=" << sumRebuyFee
         << ", sumMainPrizeAmount=" << sumMainPrizeAmount
         << ", sumSecondPrizeAmount=" << sumSecondPrizeAmount
         << ", sumBountyPrizeAmount=" << sumBountyPrizeAmount
         << ", sumBountyKnockoutWinnerReward=" << sumBountyKnockoutWinnerReward
         << ", sumTicketPrice=" << sumTicketPrice;
    text << history_forms::entryLines(players, version) << " )";
    return text.take();
}

} // namespace Poker
