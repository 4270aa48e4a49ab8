#include "protocol/records/prize_amounts.h"

#include "game/money_helpers.h"
#include "protocol/records/prize_config.h"
#include "protocol/records/tournament_arithmetic.h"
#include "protocol/records/tournament_info_ex.h"

#include <algorithm>
#include <limits>

namespace Poker {

namespace {

bool ticketsFromPool(std::int32_t ticketDistribution)
{
    return ticketDistribution == 'A' || ticketDistribution == 'G' || ticketDistribution == 'T';
}

bool isSatellite(const CTournamentInfoEx& t)
{
    return (t.flags & CTournamentInfo::kFlagSatellite) != 0;
}

std::uint32_t cappedTickets(const CTournamentInfoEx& t, std::uint32_t cap)
{
    return std::min(ticketPlaceCount(t), cap);
}

// The share of the double-up and fifty-fifty payouts: half of maxPl, or the count after the
// first standing within that half.
std::int64_t halfPayoutDivisor(const CTournamentInfoEx& t, const PrizeStandings& standings)
{
    const std::int64_t half = t.maxPl / 2;
    for (const CPrizeStanding& standing : standings) {
        if (standing.position < half) {
            return std::int64_t{standing.count} + 1;
        }
    }
    return half;
}

std::int64_t spinPrize(const CTournamentInfoEx& t, const CPrizeOptions& options,
                       std::uint32_t placeFrom, std::uint32_t placeTo)
{
    const std::int64_t drawn = t.spinTotalPrizeAmount;
    if (drawn == 0) {
        return 0;
    }
    const std::int64_t winner =
        options.spinShareOfTwelve ? tournament_arithmetic::multiply(drawn, 10) / 12 : drawn;
    const std::int64_t runnerUp = tournament_arithmetic::subtract(drawn, winner) / 2;
    if (placeFrom == placeTo) {
        if (placeFrom == 0) {
            return winner;
        }
        return placeFrom <= 2 ? runnerUp : 0;
    }
    if (placeFrom == 1 || placeFrom == 2) {
        return runnerUp;
    }
    if (placeFrom == 0) {
        return placeTo == 1 ? tournament_arithmetic::add(winner, runnerUp)
                            : tournament_arithmetic::add(
                                  winner, tournament_arithmetic::multiply(runnerUp, 2));
    }
    return 0;
}

// 'S': fixed payouts for up to five counted entries.
std::int64_t simplePrize(const CTournamentInfoEx& t, std::int64_t pool, std::uint32_t placeFrom,
                         std::uint32_t placeTo)
{
    const std::uint32_t counted = std::min<std::uint32_t>(CPrizeConfig::countedEntries(t), 5);
    if (placeTo > 2 || counted == 0 || placeTo < placeFrom) {
        return 0;
    }
    const std::int64_t buyIn = t.buyIn;
    const std::int64_t rows[5][3] = {
        {0, 0, 0},
        {pool, 0, 0},
        {tournament_arithmetic::subtract(pool, buyIn), buyIn, 0},
        {tournament_arithmetic::subtract(pool, buyIn), buyIn, 0},
        {tournament_arithmetic::subtract(pool, tournament_arithmetic::multiply(buyIn, 3)),
         tournament_arithmetic::multiply(buyIn, 2), buyIn},
    };
    std::int64_t sum = 0;
    for (std::uint32_t place = placeFrom; place <= placeTo; ++place) {
        sum = tournament_arithmetic::add(sum, rows[counted - 1][place]);
    }
    return sum;
}

// The list of `amount` for each place of the range that can finish (below the entry count).
PrizeAmounts repeatedForPlaces(const CTournamentInfoEx& t, std::int64_t amount,
                               std::uint32_t placeFrom, std::uint32_t placeTo)
{
    const std::uint32_t entries = t.entryCount();
    if (placeTo < placeFrom || placeFrom >= entries) {
        return PrizeAmounts();
    }
    const std::uint32_t last = std::min(placeTo, entries - 1);
    return PrizeAmounts(std::size_t{last} - placeFrom + 1, amount);
}

} // namespace

// --- Tickets, tokens and flags ----------------------------------------------------------------

std::uint32_t ticketPlaceCount(const CTournamentInfoEx& t)
{
    const std::int64_t tickets = t.numberOfTickets();
    if (tickets <= 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(
        std::min<std::int64_t>(tickets, std::numeric_limits<std::uint32_t>::max()));
}

std::int64_t cappedTicketPlaces(const CTournamentInfoEx& t)
{
    return std::min<std::int64_t>(t.numberOfTickets(), t.numActivePlayers);
}

std::int64_t tokenPlacesForPool(const CTournamentInfoEx& t, std::int64_t pool)
{
    if (t.prize2Distribution == 'T' && t.prize2PoolPerToken != 0) {
        return pool / t.prize2PoolPerToken;
    }
    return 0;
}

std::int64_t tokenPlaces(const CTournamentInfoEx& t)
{
    return tokenPlacesForPool(t, t.prizePool(0));
}

bool placesWinTicket(const CTournamentInfoEx& t, std::uint32_t placeFrom, std::uint32_t placeTo,
                     std::uint32_t cap)
{
    if (!isSatellite(t)) {
        return false;
    }
    const std::uint32_t place = t.ticketDistribution == 'T' ? placeTo : placeFrom;
    return place < cappedTickets(t, cap);
}

bool placesWinToken(const CTournamentInfoEx& t, std::uint32_t /*placeFrom*/, std::uint32_t placeTo,
                    std::uint32_t cap)
{
    if (t.ticketDistribution != 'A' && t.ticketDistribution != 'G') {
        return false;
    }
    return placeTo < cappedTickets(t, cap);
}

bool placesWinSpecialPrize(const CTournamentInfoEx& t, std::uint32_t placeFrom,
                           std::uint32_t placeTo)
{
    return placeFrom == 0 && placeTo == 0 && (t.flags & CTournamentInfo::kFlagHasSpecialPrize) != 0;
}

std::int64_t fiftyFiftyPrizeFor(const CTournamentInfoEx& t, std::uint32_t placeFrom)
{
    const std::int64_t totalChips = tournament_arithmetic::multiply(t.maxPl, t.startFunds);
    if (t.prizeDistribution != 'F' || placeFrom >= t.maxPl / 2 || totalChips == 0) {
        return 0;
    }
    return tournament_arithmetic::divide(
        tournament_arithmetic::multiply(t.displayedPrizePool(false) / 2, 10000), totalChips);
}

std::int64_t ticketLeftoverPerPlace(const CTournamentInfoEx& t, std::uint32_t placeFrom,
                                    std::uint32_t placeTo, std::uint32_t cap,
                                    std::int64_t paidBefore)
{
    if (t.suppressTicketLeftover) {
        return 0;
    }
    const std::uint32_t firstWithout = cappedTickets(t, cap);
    if (firstWithout < placeFrom || firstWithout > placeTo || placeTo - placeFrom > 2147483646u) {
        return 0;
    }
    const std::int64_t paid = tournament_arithmetic::add(
        tournament_arithmetic::multiply(placeFrom, t.ticketPrice), paidBefore);
    return tournament_arithmetic::subtract(t.prizePool(0), paid) /
           (std::int64_t{placeTo} - placeFrom + 1);
}

// --- Main prize -------------------------------------------------------------------------------

std::int64_t mainPrizeForPlaces(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                const CPrizeOptions& options, std::int64_t pool,
                                std::uint32_t placeFrom, std::uint32_t placeTo, double& share,
                                std::int64_t extraTotal, const PrizeStandings& standings,
                                std::uint32_t cap, std::int64_t paidBefore)
{
    if (ticketsFromPool(t.ticketDistribution)) {
        share = 0.0;
        return ticketLeftoverPerPlace(t, placeFrom, placeTo, cap, paidBefore);
    }
    switch (t.prizeDistribution) {
    case 'D': {
        if (placeFrom >= t.maxPl / 2) {
            return 0;
        }
        return tournament_arithmetic::divide(pool, halfPayoutDivisor(t, standings));
    }
    case 'F': {
        const std::int64_t half = t.maxPl / 2;
        if (placeFrom >= half) {
            return 0;
        }
        const std::int64_t halfPool = pool / 2;
        std::int64_t prize =
            tournament_arithmetic::divide(halfPool, halfPayoutDivisor(t, standings));
        std::int64_t standingChips = 0;
        for (const CPrizeStanding& standing : standings) {
            if (standing.position < half) {
                standingChips = tournament_arithmetic::add(standingChips, standing.amount);
            }
        }
        if (!standings.empty() && standingChips != 0) {
            prize = tournament_arithmetic::add(
                prize, tournament_arithmetic::divide(
                           tournament_arithmetic::multiply(extraTotal, halfPool), standingChips));
        }
        return prize;
    }
    case 'P':
        return spinPrize(t, options, placeFrom, placeTo);
    case 'S':
        return simplePrize(t, pool, placeFrom, placeTo);
    case 'T':
        share = config.averagePlacePercent(t, placeFrom, placeTo, CPrizeConfig::countedEntries(t));
        return roundToInt64(static_cast<double>(pool) * share);
    case 'W':
        return placeFrom == 0 && placeTo == 0 ? pool : 0;
    default:
        return 0;
    }
}

std::int64_t mainPrizeForPlacesOfPool(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                      const CPrizeOptions& options, std::int64_t pool,
                                      std::uint32_t placeFrom, std::uint32_t placeTo)
{
    double share = 0.0;
    return mainPrizeForPlaces(config, t, options, pool, placeFrom, placeTo, share, 0,
                              PrizeStandings(), kNoTicketCap, 0);
}

std::int64_t mainPrizeForPlacesOfPool(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                      const CPrizeOptions& options, std::uint32_t placeFrom,
                                      std::uint32_t placeTo)
{
    return mainPrizeForPlacesOfPool(config, t, options, t.estimatedPrizePool(), placeFrom, placeTo);
}

std::int64_t mainPrizeWithTicketShare(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                      const CPrizeOptions& options, std::int64_t pool,
                                      std::uint32_t placeFrom, std::uint32_t placeTo, double& share,
                                      std::int64_t extraTotal, const PrizeStandings& standings,
                                      std::uint32_t cap, std::int64_t paidBefore)
{
    const std::int64_t amount = mainPrizeForPlaces(config, t, options, pool, placeFrom, placeTo,
                                                   share, extraTotal, standings, cap, paidBefore);
    const bool fixedRegistration =
        t.lateRegistrationTimeLimit == 0 ||
        (t.TT == 'S' && (t.flags & CTournamentInfo::kFlagLateRegistration) == 0);
    if (!ticketsFromPool(t.ticketDistribution) || !(placeFrom == 0 || amount > 0) ||
        !fixedRegistration) {
        return amount;
    }
    const std::uint32_t tickets = ticketPlaceCount(t);
    const std::uint32_t firstWithout = std::min(tickets, cap);
    const std::int64_t leftover =
        ticketLeftoverPerPlace(t, firstWithout, firstWithout, cap, paidBefore);

    std::uint32_t expected = 0;
    if ((t.state == 'A' || t.state == 'G' || t.state == 'S') && t.TT == 'G') {
        expected = t.isLateRegistrationAllowed() ? t.minPlrs : t.maxPl;
    } else if (t.state == 'R') {
        expected = t.numEntries;
    } else {
        return amount;
    }
    if (expected == 0) {
        return amount;
    }
    const bool everyoneWins =
        t.ticketDistribution == 'G' ? tickets >= expected : tickets == expected;
    if (!everyoneWins || leftover <= 0) {
        return amount;
    }
    if (t.prizeDistribution == 'T' &&
        !config.isPayoutComplete(t, CPrizeConfig::countedEntries(t))) {
        return amount;
    }
    if (placeFrom == 0) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(leftover) /
                                         (std::uint64_t{std::min(expected, placeTo)} + 1));
    }
    return amount > 0 ? 0 : amount;
}

// --- Second prize -----------------------------------------------------------------------------

std::int64_t secondPrizeForPlaces(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  const CSecondPrizeContext& context, std::uint32_t placeFrom,
                                  std::uint32_t placeTo, double& share)
{
    const std::int32_t distribution = t.prizeDistribution;
    if (distribution == 'D' || distribution == 'F' || distribution == 'S' || distribution == 'W') {
        return placeFrom == 0 ? t.prize2 : 0;
    }
    const std::int64_t prize = t.prize2;
    switch (t.prize2Distribution) {
    case 'P': {
        const std::uint32_t sharing =
            t.prize2DistributionCount == 0 ? 1 : t.prize2DistributionCount;
        // Each place of the range among the first `sharing` places takes 1 / sharing.
        const std::uint64_t end = std::min<std::uint64_t>(sharing, std::uint64_t{placeTo} + 1);
        double sum = 0.0;
        if (end > placeFrom) {
            tournament_arithmetic::addRepeated(sum, 1.0 / sharing, end - placeFrom);
        }
        const std::uint32_t places = placeTo - placeFrom + 1;
        if (places == 0) {
            return 0;
        }
        share = sum / places;
        return roundToInt64(static_cast<double>(prize) * share);
    }
    case 'S': {
        const std::uint32_t entries =
            t.prize2DistributionCount != 0
                ? t.prize2DistributionCount
                : tournament_arithmetic::countWithout(t.numEntries,
                                                      std::uint64_t{t.numPlayersNotParticipated} +
                                                          t.numPlayersKicked);
        share = config.averagePlacePercent(t, placeFrom, placeTo, entries);
        return roundToInt64(static_cast<double>(prize) * share);
    }
    case 'T': {
        if (t.prize2PoolPerToken == 0) {
            return 0;
        }
        const auto tokens = static_cast<std::uint32_t>(context.pool / t.prize2PoolPerToken);
        return tokens != 0 && placeTo < tokens ? prize : 0;
    }
    case 'W': {
        const std::uint32_t entries =
            context.entries != 0 ? static_cast<std::uint32_t>(context.entries)
                                 : config.minPlayersForPlaces(t, t.prize2DistributionCount);
        share = config.averagePlacePercent(t, placeFrom, placeTo, entries);
        return roundToInt64(static_cast<double>(prize) * share);
    }
    default:
        return 0;
    }
}

std::int64_t secondPrizeForPlaces(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  const CSecondPrizeContext& context, std::uint32_t placeFrom,
                                  std::uint32_t placeTo)
{
    double share = 0.0;
    return secondPrizeForPlaces(config, t, context, placeFrom, placeTo, share);
}

bool secondPrizeIsToken(const CPrizeConfig& config, const CTournamentInfoEx& t,
                        const CSecondPrizeContext& context, std::uint32_t placeFrom,
                        std::uint32_t placeTo)
{
    return t.prize2Distribution == 'T' &&
           secondPrizeForPlaces(config, t, context, placeFrom, placeTo) > 0;
}

bool secondPrizeIsGrantTicket(const CTournamentInfoEx& t, std::uint32_t /*placeFrom*/,
                              std::uint32_t placeTo, std::int64_t mainAmount)
{
    if (placeTo >= t.prize2GrantTicketPlaces) {
        return false;
    }
    return t.prize2Distribution == 'G' ||
           (t.prize2Distribution == 'R' && mainAmount >= t.prize2GrantTicketPrice);
}

// --- Amount lists -----------------------------------------------------------------------------

PrizeAmounts spreadRemainder(std::int64_t target, std::int64_t limit, const PrizeAmounts& amounts)
{
    PrizeAmounts result = amounts;
    if (result.empty()) {
        return result;
    }
    std::int64_t sum = 0;
    for (std::int64_t amount : result) {
        sum = tournament_arithmetic::add(sum, amount);
    }
    const std::int64_t diff = tournament_arithmetic::subtract(target, sum);
    if (diff == 0 || limit <= 0) {
        return result;
    }
    const std::uint64_t magnitude =
        diff < 0 ? 0 - static_cast<std::uint64_t>(diff) : static_cast<std::uint64_t>(diff);
    const std::uint64_t units = std::min(static_cast<std::uint64_t>(limit), magnitude);
    // Unit k goes to position k mod size: every position gets units / size, the first
    // units % size one more.
    const std::uint64_t size = result.size();
    const std::uint64_t each = units / size;
    const std::uint64_t extra = units % size;
    for (std::uint64_t i = 0; i < size; ++i) {
        const auto step = static_cast<std::int64_t>(each + (i < extra ? 1 : 0));
        result[i] = diff > 0 ? tournament_arithmetic::add(result[i], step)
                             : tournament_arithmetic::subtract(result[i], step);
    }
    return result;
}

PrizeAmounts mainPrizeList(const CPrizeConfig& config, const CTournamentInfoEx& t,
                           const CPrizeOptions& options, std::int64_t pool, std::int64_t target,
                           std::int64_t targetOffset, std::uint32_t placeFrom,
                           std::uint32_t placeTo, std::int64_t extraTotal,
                           const PrizeStandings& standings)
{
    double share = 0.0;
    const std::int64_t amount = mainPrizeForPlaces(config, t, options, pool, placeFrom, placeTo,
                                                   share, extraTotal, standings, kNoTicketCap, 0);
    PrizeAmounts list = repeatedForPlaces(t, amount, placeFrom, placeTo);
    if (placeFrom == 0 && (t.prizeDistribution != 'T' ||
                           config.isPayoutComplete(t, CPrizeConfig::countedEntries(t)))) {
        const std::int64_t limit = ticketsFromPool(t.ticketDistribution) ? pool : 100;
        list = spreadRemainder(tournament_arithmetic::subtract(target, targetOffset), limit, list);
    }
    return list;
}

PrizeAmounts secondPrizeList(const CPrizeConfig& config, const CTournamentInfoEx& t,
                             const CSecondPrizeContext& context, std::uint32_t placeFrom,
                             std::uint32_t placeTo)
{
    const std::int64_t amount = secondPrizeForPlaces(config, t, context, placeFrom, placeTo);
    PrizeAmounts list = repeatedForPlaces(t, amount, placeFrom, placeTo);
    const std::int32_t distribution = t.prize2Distribution;
    if (placeFrom == 0 && distribution != 'G' && distribution != 'R' && distribution != 'T') {
        list = spreadRemainder(tournament_arithmetic::subtract(t.prize2, context.paidBefore), 100,
                               list);
    }
    return list;
}

} // namespace Poker
