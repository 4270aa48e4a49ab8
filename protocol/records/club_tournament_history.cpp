#include "protocol/records/club_tournament_history.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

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
        wire::field<wire::Uint>(&C::tournamentId), wire::field<wire::Text>(&C::tournamentName),
        wire::field<wire::Uint>(&C::clubId), wire::field<wire::Text>(&C::clubName),
        wire::field<wire::IntAsChar>(&C::gameType), wire::field<wire::IntAsChar>(&C::potType),
        wire::field<wire::Text>(&C::startedStamp), wire::field<wire::Text>(&C::endedStamp),
        wire::field<wire::Money>(&C::buyin), wire::field<wire::IntAsChar>(&C::moneyType),
        wire::field<CSerializer<int>>(&C::place), wire::field<wire::IntAsChar>(&C::tournamentType),
        wire::field<wire::Money>(&C::entryFee), wire::field<wire::Money>(&C::sumRebuyFee),
        wire::field<wire::Money>(&C::sumAddonFee), wire::field<wire::Money>(&C::commission),
        wire::field<wire::Money>(&C::mainPrizeAmount),
        wire::field<wire::Money>(&C::secondPrizeAmount),
        wire::field<wire::Money>(&C::bountyPrizeAmount),
        wire::field<wire::Money>(&C::bountyKnockoutWinnerReward),
        wire::field<wire::Money>(&C::ticketPrice), wire::field<wire::Money>(&C::sumAddon),
        wire::field<wire::Money>(&C::sumRebuy), wire::field<wire::Money>(&C::bountyKnockoutValue));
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
        wire::field<wire::Uint>(&C::playerId), wire::field<wire::Text>(&C::playerNick),
        wire::field<wire::Uint>(&C::avatarId), wire::field<wire::Text>(&C::displayName),
        wire::field<wire::Text>(&C::finishedStamp), wire::field<wire::UlongAsUint>(&C::place),
        wire::field<wire::UlongAsUint>(&C::sumHands), wire::field<wire::Money>(&C::finishStack),
        wire::field<wire::Money>(&C::buyIn), wire::field<wire::Money>(&C::commission),
        wire::field<wire::Money>(&C::entryFee), wire::field<wire::Money>(&C::bountyKnockoutValue),
        wire::field<wire::UlongAsUint>(&C::numberAddon), wire::field<wire::Money>(&C::sumAddon),
        wire::field<wire::Money>(&C::sumAddonFee), wire::field<wire::UlongAsUint>(&C::numberRebuy),
        wire::field<wire::Money>(&C::sumRebuy), wire::field<wire::Money>(&C::sumRebuyFee),
        wire::field<wire::Money>(&C::mainPrizeAmount),
        wire::field<wire::Money>(&C::secondPrizeAmount),
        wire::field<wire::Money>(&C::bountyPrizeAmount),
        wire::field<wire::Money>(&C::bountyKnockoutWinnerReward),
        wire::field<wire::Money>(&C::ticketPrice));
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
        wire::field<wire::Uint>(&C::tournamentId), wire::field<wire::Text>(&C::tournamentName),
        wire::field<wire::Uint>(&C::clubId), wire::field<wire::Text>(&C::clubName),
        wire::field<wire::IntAsChar>(&C::gameType), wire::field<wire::IntAsChar>(&C::potType),
        wire::field<wire::IntAsChar>(&C::moneyType), wire::field<wire::Text>(&C::startedStamp),
        wire::field<wire::Text>(&C::endedStamp), wire::field<wire::IntAsChar>(&C::tourType),
        wire::field<wire::Money>(&C::initialFunds), wire::field<wire::Money>(&C::sumBuyIn),
        wire::field<wire::Money>(&C::sumCommission), wire::field<wire::Money>(&C::sumEntryFee),
        wire::field<wire::Money>(&C::sumBountyKnockoutValue),
        wire::field<wire::UlongAsUint>(&C::sumNumberAddon), wire::field<wire::Money>(&C::sumAddon),
        wire::field<wire::Money>(&C::sumAddonFee),
        wire::field<wire::UlongAsUint>(&C::sumNumberRebuy), wire::field<wire::Money>(&C::sumRebuy),
        wire::field<wire::Money>(&C::sumRebuyFee), wire::field<wire::Money>(&C::sumMainPrizeAmount),
        wire::field<wire::Money>(&C::sumSecondPrizeAmount),
        wire::field<wire::Money>(&C::sumBountyPrizeAmount),
        wire::field<wire::Money>(&C::sumBountyKnockoutWinnerReward),
        wire::field<wire::Money>(&C::sumTicketPrice),
        wire::field<wire::CListForm<wire::Uint, CSerializer<ISerializable>>>(&C::players));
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
