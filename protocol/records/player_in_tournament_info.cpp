#include "protocol/records/player_in_tournament_info.h"

#include "game/money_type_letters.h"
#include "game/wire_texts.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CPlayerInTournamentInfo ----------------------------------------------------------------

const auto& CPlayerInTournamentInfo::keyFields()
{
    using T = CPlayerInTournamentInfo;
    static const auto fields =
        std::make_tuple(wire::field<wire::Uint>(&T::leadingValue), wire::field<wire::Uint>(&T::id),
                        wire::field<wire::Uint>(&T::tournamentId).notCompared(),
                        wire::field<wire::UlongAsUchar>(&T::plEntryIdx),
                        wire::field<wire::UlongAsUchar>(&T::entryCnt),
                        wire::field<wire::IntAsChar>(&T::entryState).notCompared());
    return fields;
}

const auto& CPlayerInTournamentInfo::entryFields()
{
    using T = CPlayerInTournamentInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Text>(&T::nick), wire::field<wire::VarUint>(&T::level),
        wire::field<wire::IntAsChar>(&T::outLevel), wire::field<wire::Money>(&T::cash),
        wire::field<wire::IntAsShort>(&T::place), wire::field<wire::IntAsShort>(&T::placeTo),
        wire::field<wire::BoolAsChar>(&T::participated), wire::field<wire::Uint>(&T::playerRate),
        wire::field<wire::Uint>(&T::tableId), wire::field<wire::Money>(&T::mainPrizeAmount),
        wire::field<wire::Money>(&T::secondPrizeAmount), wire::field<wire::Money>(&T::extraBuyIn),
        wire::field<wire::Money>(&T::rebuyFee), wire::field<wire::Money>(&T::addonFee),
        wire::field<wire::Uint>(&T::numberRebuy), wire::field<wire::Uint>(&T::numberAddon),
        wire::field<wire::IntAsShort>(&T::expectedPlace),
        wire::field<wire::IntAsShort>(&T::expectedPlaceTo),
        wire::field<wire::BoolAsChar>(&T::withTicket), wire::field<wire::BoolAsChar>(&T::pro),
        wire::field<wire::Int>(&T::proColor), wire::field<wire::Uint>(&T::satelliteId),
        wire::field<wire::Text>(&T::displayName), wire::field<wire::Uint>(&T::playerCountryId),
        wire::field<wire::Text>(&T::playerName), wire::field<wire::Text>(&T::playerFamilyName),
        wire::tag2Field<T>(wire::atMost(298)),
        wire::field<wire::Uint>(&T::tableIdAtLeavingTournament),
        wire::field<wire::BoolAsChar>(&T::wonTicket), wire::field<wire::VarUint>(&T::avatar),
        wire::field<wire::IntAsChar>(&T::gender),
        wire::field<wire::Uint>(&T::entryFeeTransactionId),
        wire::field<wire::Uint>(&T::secondEntryFeeTransactionId),
        wire::field<wire::BoolAsChar>(&T::wonGrantTicket),
        wire::gated<wire::BoolAsChar>(wire::above(241), &T::wonTokenPrize, false),
        wire::gated<wire::BoolAsChar>(wire::above(251), &T::secondPrizeWonGrantTicket, false),
        wire::field<wire::BoolAsChar>(&T::bounty),
        wire::field<wire::BoolAsChar>(&T::tournamentKnockout),
        wire::field<wire::Money>(&T::bntyKnockoutReward), wire::field<wire::Money>(&T::bntyPrize),
        wire::field<wire::BoolAsChar>(&T::isRabbitHuntingPurchased),
        wire::field<wire::VarUint>(&T::shootoutRound),
        wire::gated<wire::Money>(wire::above(193), &T::endingFunds, 0),
        wire::gated<wire::BoolAsChar>(wire::above(193), &T::subphaseWin, false),
        wire::gated<wire::Money>(wire::above(237), &T::initialFundsForShow, 0),
        wire::gated<wire::VarUint>(wire::above(285), &T::sumHands, 0),
        wire::attributesField<T>(wire::above(298)));
    return fields;
}

bool CPlayerInTournamentInfo::operator==(const CPlayerInTournamentInfo& other) const
{
    return wire::fieldsEqual(*this, other, keyFields()) &&
           wire::fieldsEqual(*this, other, entryFields());
}

void CPlayerInTournamentInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, keyFields());
    if (entryState != kEntryUnchanged) {
        wire::writeFields(out, *this, entryFields());
    }
}

void CPlayerInTournamentInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, keyFields());
    if (entryState != kEntryUnchanged) {
        wire::readFields(in, *this, entryFields());
    }
}

std::uint64_t CPlayerInTournamentInfo::size(std::uint32_t version) const
{
    std::uint64_t total = wire::fieldsSize(version, *this, keyFields());
    if (entryState != kEntryUnchanged) {
        total += wire::fieldsSize(version, *this, entryFields());
    }
    return total;
}

CStringUtf8 CPlayerInTournamentInfo::toString(std::uint32_t) const
{
    using wire::digitText;
    wire::CRecordText text("CPlayerInTournamentInfo( id=");
    if (entryState == kEntryUnchanged) {
        text << id << ", plEntryIdx=" << plEntryIdx << " [UNCHANGED] )";
        return text.take();
    }
    text << id << ", tournamentId=" << tournamentId << ", plEntryIdx=" << plEntryIdx
         << ", entryCnt=" << entryCnt << ", nick=" << nick << ", level=" << level
         << ", outLevel=" << outLevel << ", cash=" << wire::moneyText(cash, kNoMoneyType)
         << ", place=" << place << ", placeTo=" << placeTo
         << ", participated=" << digitText(participated) << ", playerRate=" << playerRate
         << ", tableId=" << tableId << ", mainPrizeAmount=" << mainPrizeAmount
         << ", secondPrizeAmount=" << secondPrizeAmount << ", extraBuyIn=" << extraBuyIn
         << ", rebuyFee=" << rebuyFee << ", addonFee=" << addonFee
         << ", numberRebuy=" << numberRebuy << ", numberAddon=" << numberAddon
         << ", expectedPlace=" << expectedPlace << ", expectedPlaceTo=" << expectedPlaceTo
         << ", withTicket=" << digitText(withTicket) << ", pro=" << wire::boolText(pro)
         << ", proColor=" << proColor << ", satelliteId=" << satelliteId
         << ", displayName=" << displayName << ", playerCountryId=" << playerCountryId
         << ", playerName=" << playerName << ", playerFamilyName=" << playerFamilyName
         << ", tableIdAtLeavingTournament=" << tableIdAtLeavingTournament
         << ", wonTicket=" << digitText(wonTicket) << ", avatar=" << avatar
         << ", gender=" << wire::letterText(gender)
         << ", entryFeeTransactionId=" << entryFeeTransactionId
         << ", secondEntryFeeTransactionId=" << secondEntryFeeTransactionId
         << ", wonGrantTicket=" << digitText(wonGrantTicket)
         << ", wonTokenPrize=" << digitText(wonTokenPrize)
         << ", secondPrizeWonGrantTicket=" << digitText(secondPrizeWonGrantTicket)
         << ", bounty=" << digitText(bounty)
         << ", tournament-knockout=" << digitText(tournamentKnockout)
         << ", bntyKnockoutReward=" << bntyKnockoutReward << ", bntyPrize=" << bntyPrize
         << ", is-rabbit-hunting-purchased=" << digitText(isRabbitHuntingPurchased)
         << ", shootout-round=" << shootoutRound << ", endingFunds=" << endingFunds
         << ", subphaseWin=" << digitText(subphaseWin)
         << ", initialFundsForShow=" << initialFundsForShow << ", sumHands=" << sumHands
         << ", attributes=" << attributesToString() << " )";
    return text.take();
}

// --- CPlayerInTournamentFeesInfo ------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPlayerInTournamentFeesInfo>()
{
    using T = CPlayerInTournamentFeesInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&T::playerId), wire::field<wire::UlongAsUchar>(&T::playerEntryIdx),
        wire::field<wire::Money>(&T::buyIn), wire::field<wire::Money>(&T::extraBuyIn),
        wire::field<wire::Money>(&T::entryFee), wire::field<wire::Money>(&T::rebuyFee),
        wire::field<wire::Money>(&T::addonFee), wire::field<wire::Uint>(&T::numberRebuy),
        wire::field<wire::Uint>(&T::numberAddon));
    return fields;
}

template class wire::CWireRecord<CPlayerInTournamentFeesInfo>;

CStringUtf8 CPlayerInTournamentFeesInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CPlayerInTournamentFeesInfo( playerId=");
    text << playerId << ", playerEntryIdx=" << playerEntryIdx << ", buyIn=" << buyIn
         << ", extraBuyIn=" << extraBuyIn << ", entryFee=" << entryFee << ", rebuyFee=" << rebuyFee
         << ", addonFee=" << addonFee << ", numberRebuy=" << numberRebuy
         << ", numberAddon=" << numberAddon << " )";
    return text.take();
}

} // namespace Poker
