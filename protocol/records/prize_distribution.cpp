#include "protocol/records/prize_distribution.h"

#include "game/text_helpers.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using PrizeDistRound = CVarUIntMSBSerializer<unsigned int>;

void writePrizePercent(CSerializeOutStream& out, double fraction)
{
    if (out.version() > CTournamentPrizeDistribution::kTextPercentVersion) {
        CSerializer<double>::write(out, fraction);
    } else {
        wire::Text::write(out, percentToText(fraction, -1));
    }
}

void readPrizePercent(CSerializeInStream& in, double& fraction)
{
    if (in.version() > CTournamentPrizeDistribution::kTextPercentVersion) {
        CSerializer<double>::read(in, fraction);
    } else {
        CStringUtf8 text;
        wire::Text::read(in, text);
        fraction = percentFromText(text);
    }
}

std::uint64_t prizePercentSize(std::uint32_t version, double fraction)
{
    if (version > CTournamentPrizeDistribution::kTextPercentVersion) {
        return 8;
    }
    return wire::Text::size(percentToText(fraction, -1));
}

} // namespace

// --- CTournamentPrizeDistribution ---------------------------------------------------------

void CTournamentPrizeDistribution::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, placeFrom);
    wire::Uint::write(out, placeTo);
    wire::Money::write(out, mainPrizeAmount);
    writePrizePercent(out, mainPrizePercent);
    wire::Money::write(out, secondPrizeAmount);
    writePrizePercent(out, secondPrizePercent);
    wire::Bool::write(out, satteliteTicket);
    wire::Bool::write(out, specialPrize);
    wire::Bool::write(out, payed);
    wire::Money::write(out, fiftyFiftyPrizePer100Chips);
    PrizeDistRound::write(out, shootoutRound);
    const std::uint32_t version = out.version();
    if (version > kTokenFlagAfterVersion) {
        wire::Bool::write(out, secondPrizeHasToken);
    }
    if (version > kTokenPrizeAfterVersion) {
        wire::Bool::write(out, tokenPrize);
    }
    if (version > kGrantTicketAfterVersion) {
        wire::Bool::write(out, secondPrizeHasGrantTicket);
    }
}

void CTournamentPrizeDistribution::read(CSerializeInStream& in)
{
    wire::Uint::read(in, placeFrom);
    wire::Uint::read(in, placeTo);
    wire::Money::read(in, mainPrizeAmount);
    readPrizePercent(in, mainPrizePercent);
    wire::Money::read(in, secondPrizeAmount);
    readPrizePercent(in, secondPrizePercent);
    wire::Bool::read(in, satteliteTicket);
    wire::Bool::read(in, specialPrize);
    wire::Bool::read(in, payed);
    wire::Money::read(in, fiftyFiftyPrizePer100Chips);
    PrizeDistRound::read(in, shootoutRound);
    const std::uint32_t version = in.version();
    secondPrizeHasToken = false;
    tokenPrize = false;
    secondPrizeHasGrantTicket = false;
    if (version > kTokenFlagAfterVersion) {
        wire::Bool::read(in, secondPrizeHasToken);
    }
    if (version > kTokenPrizeAfterVersion) {
        wire::Bool::read(in, tokenPrize);
    }
    if (version > kGrantTicketAfterVersion) {
        wire::Bool::read(in, secondPrizeHasGrantTicket);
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
    wire::Uint::write(out, playersFrom);
    wire::Uint::write(out, playersTo);
    wire::Uint::write(out, numPrizePlaces);
    wire::Uint::write(out, numTicketPlacesFrom);
    wire::Uint::write(out, numTicketPlacesTo);
}

void CTournamentFuturePrizeDistribution::read(CSerializeInStream& in)
{
    wire::Uint::read(in, playersFrom);
    wire::Uint::read(in, playersTo);
    wire::Uint::read(in, numPrizePlaces);
    wire::Uint::read(in, numTicketPlacesFrom);
    wire::Uint::read(in, numTicketPlacesTo);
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
