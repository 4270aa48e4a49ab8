#include "protocol/records/prize_distribution.h"

#include "game/text_helpers.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using PrizeDistPlace = CSerializer<unsigned int>;
using PrizeDistBool = CSerializer<bool>;
using PrizeDistRound = CVarUIntMSBSerializer<unsigned int>;
using PrizeDistText = CSerializer<CStringUtf8>;

void writePrizePercent(CSerializeOutStream& out, double fraction)
{
    if (out.version() > CTournamentPrizeDistribution::kTextPercentVersion) {
        CSerializer<double>::write(out, fraction);
    } else {
        PrizeDistText::write(out, percentToText(fraction, -1));
    }
}

void readPrizePercent(CSerializeInStream& in, double& fraction)
{
    if (in.version() > CTournamentPrizeDistribution::kTextPercentVersion) {
        CSerializer<double>::read(in, fraction);
    } else {
        CStringUtf8 text;
        PrizeDistText::read(in, text);
        fraction = percentFromText(text);
    }
}

std::uint64_t prizePercentSize(std::uint32_t version, double fraction)
{
    if (version > CTournamentPrizeDistribution::kTextPercentVersion) {
        return 8;
    }
    return PrizeDistText::size(percentToText(fraction, -1));
}

} // namespace

// --- CTournamentPrizeDistribution ---------------------------------------------------------

void CTournamentPrizeDistribution::write(CSerializeOutStream& out) const
{
    PrizeDistPlace::write(out, placeFrom);
    PrizeDistPlace::write(out, placeTo);
    wire::Money::write(out, mainPrizeAmount);
    writePrizePercent(out, mainPrizePercent);
    wire::Money::write(out, secondPrizeAmount);
    writePrizePercent(out, secondPrizePercent);
    PrizeDistBool::write(out, satteliteTicket);
    PrizeDistBool::write(out, specialPrize);
    PrizeDistBool::write(out, payed);
    wire::Money::write(out, fiftyFiftyPrizePer100Chips);
    PrizeDistRound::write(out, shootoutRound);
    const std::uint32_t version = out.version();
    if (version > kTokenFlagAfterVersion) {
        PrizeDistBool::write(out, secondPrizeHasToken);
    }
    if (version > kTokenPrizeAfterVersion) {
        PrizeDistBool::write(out, tokenPrize);
    }
    if (version > kGrantTicketAfterVersion) {
        PrizeDistBool::write(out, secondPrizeHasGrantTicket);
    }
}

void CTournamentPrizeDistribution::read(CSerializeInStream& in)
{
    PrizeDistPlace::read(in, placeFrom);
    PrizeDistPlace::read(in, placeTo);
    wire::Money::read(in, mainPrizeAmount);
    readPrizePercent(in, mainPrizePercent);
    wire::Money::read(in, secondPrizeAmount);
    readPrizePercent(in, secondPrizePercent);
    PrizeDistBool::read(in, satteliteTicket);
    PrizeDistBool::read(in, specialPrize);
    PrizeDistBool::read(in, payed);
    wire::Money::read(in, fiftyFiftyPrizePer100Chips);
    PrizeDistRound::read(in, shootoutRound);
    const std::uint32_t version = in.version();
    secondPrizeHasToken = false;
    tokenPrize = false;
    secondPrizeHasGrantTicket = false;
    if (version > kTokenFlagAfterVersion) {
        PrizeDistBool::read(in, secondPrizeHasToken);
    }
    if (version > kTokenPrizeAfterVersion) {
        PrizeDistBool::read(in, tokenPrize);
    }
    if (version > kGrantTicketAfterVersion) {
        PrizeDistBool::read(in, secondPrizeHasGrantTicket);
    }
}

std::uint64_t CTournamentPrizeDistribution::size(std::uint32_t version) const
{
    std::uint64_t total =
        8 + wire::Money::size(mainPrizeAmount) + wire::Money::size(secondPrizeAmount) +
        wire::Money::size(fiftyFiftyPrizePer100Chips) + PrizeDistRound::size(shootoutRound) + 3 +
        prizePercentSize(version, mainPrizePercent) + prizePercentSize(version, secondPrizePercent);
    total += version > kTokenFlagAfterVersion ? 1 : 0;
    total += version > kTokenPrizeAfterVersion ? 1 : 0;
    total += version > kGrantTicketAfterVersion ? 1 : 0;
    return total;
}

CStringUtf8 CTournamentPrizeDistribution::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CTournamentPrizeDistribution( placeFrom=");
    text << placeFrom << " placeTo=" << placeTo << " mainPrizeAmount=" << mainPrizeAmount
         << " mainPrizePercent=" << mainPrizePercent << " secondPrizeAmount=" << secondPrizeAmount
         << " secondPrizePercent=" << secondPrizePercent
         << " satteliteTicket=" << wire::digitText(satteliteTicket)
         << " specialPrize=" << wire::digitText(specialPrize) << " payed=" << wire::digitText(payed)
         << " fiftyFiftyPrizePer100Chips=" << fiftyFiftyPrizePer100Chips
         << " shootoutRound=" << shootoutRound
         << " secondPrizeHasToken=" << wire::digitText(secondPrizeHasToken)
         << " secondPrizeHasGrantTicket=" << wire::digitText(secondPrizeHasGrantTicket)
         << " tokenPrize=" << wire::digitText(tokenPrize) << " )";
    return text.take();
}

bool CTournamentPrizeDistribution::operator==(
    const CTournamentPrizeDistribution& other) const noexcept
{
    return placeFrom == other.placeFrom && placeTo == other.placeTo &&
           mainPrizeAmount == other.mainPrizeAmount && mainPrizePercent == other.mainPrizePercent &&
           secondPrizeAmount == other.secondPrizeAmount &&
           secondPrizePercent == other.secondPrizePercent &&
           satteliteTicket == other.satteliteTicket && specialPrize == other.specialPrize &&
           payed == other.payed && fiftyFiftyPrizePer100Chips == other.fiftyFiftyPrizePer100Chips &&
           shootoutRound == other.shootoutRound &&
           secondPrizeHasToken == other.secondPrizeHasToken && tokenPrize == other.tokenPrize &&
           secondPrizeHasGrantTicket == other.secondPrizeHasGrantTicket;
}

// --- CTournamentFuturePrizeDistribution ---------------------------------------------------

void CTournamentFuturePrizeDistribution::write(CSerializeOutStream& out) const
{
    PrizeDistPlace::write(out, playersFrom);
    PrizeDistPlace::write(out, playersTo);
    PrizeDistPlace::write(out, numPrizePlaces);
    PrizeDistPlace::write(out, numTicketPlacesFrom);
    PrizeDistPlace::write(out, numTicketPlacesTo);
}

void CTournamentFuturePrizeDistribution::read(CSerializeInStream& in)
{
    PrizeDistPlace::read(in, playersFrom);
    PrizeDistPlace::read(in, playersTo);
    PrizeDistPlace::read(in, numPrizePlaces);
    PrizeDistPlace::read(in, numTicketPlacesFrom);
    PrizeDistPlace::read(in, numTicketPlacesTo);
}

std::uint64_t CTournamentFuturePrizeDistribution::size(std::uint32_t /*version*/) const
{
    return 20;
}

CStringUtf8 CTournamentFuturePrizeDistribution::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CTournamentFuturePrizeDistribution(playersFrom=");
    text << playersFrom << ",playersTo=" << playersTo << ",numPrizePlaces=" << numPrizePlaces
         << ",numTicketPlacesFrom=" << numTicketPlacesFrom
         << ",numTicketPlacesTo=" << numTicketPlacesTo << ",)";
    return text.take();
}

bool CTournamentFuturePrizeDistribution::operator==(
    const CTournamentFuturePrizeDistribution& other) const noexcept
{
    return playersFrom == other.playersFrom && playersTo == other.playersTo &&
           numPrizePlaces == other.numPrizePlaces &&
           numTicketPlacesFrom == other.numTicketPlacesFrom &&
           numTicketPlacesTo == other.numTicketPlacesTo;
}

} // namespace Poker
