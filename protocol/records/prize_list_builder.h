#pragma once
// Whole prize lists of a tournament built from its prize table and the per-range amounts of
// prize_amounts.h: the list of paid place ranges (split where the satellite tickets end), the
// list of a running tournament that keeps the prizes already fixed, the cutting of ranges by
// shoot-out rounds, and per range of entry counts the number of paid and ticket places.
//
// Lists are ordered by placeFrom ascending, then mainPrizeAmount descending. Pure functions of
// their arguments that fill the list passed to them. Any thread.

#include "protocol/records/prize_amounts.h"
#include "protocol/records/prize_distribution.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CPrizeConfig;
class CTournamentInfoEx;

using PrizeDistributions = std::vector<CTournamentPrizeDistribution>;
using FuturePrizeDistributions = std::vector<CTournamentFuturePrizeDistribution>;

// The prize record of one range of places.
CTournamentPrizeDistribution buildPrizeDistribution(const CPrizeConfig& config,
                                                    const CTournamentInfoEx& t,
                                                    const CPrizeOptions& options,
                                                    std::uint32_t placeFrom, std::uint32_t placeTo,
                                                    std::uint32_t cap, std::int64_t paidBefore);
// The tournament's whole prize list; ranges that win nothing are left out, and a total that
// misses the displayed pool by at most 19 is corrected on a winner-only first record.
void buildPrizeDistributions(const CPrizeConfig& config, const CTournamentInfoEx& t,
                             const CPrizeOptions& options, PrizeDistributions& out,
                             std::uint32_t cap, std::int64_t paidBefore);
// Every existing record that pays something lies within a fresh record of the same main
// prize.
bool isCoveredBy(const PrizeDistributions& fresh, const PrizeDistributions& existing);
// The list of a running tournament: the fresh list when it covers the prizes already fixed,
// else those prizes (merged where equal) combined with what the fresh list adds.
void mergePrizeDistributions(const CPrizeConfig& config, const CTournamentInfoEx& t,
                             const CPrizeOptions& options, const PrizeDistributions& existing,
                             PrizeDistributions& out);
// The merged ranges win; fresh ranges fill the places around them.
void combinePrizeLists(const PrizeDistributions& fresh, const PrizeDistributions& merged,
                       PrizeDistributions& out);
// Cuts the ranges by shoot-out rounds, given the number of places each round decides (first
// round first): the last round takes the first places.
void splitByShootoutRounds(const PrizeDistributions& list,
                           const std::vector<std::uint32_t>& roundPlaces, PrizeDistributions& out);
// Per size range of the tournament's prize table: paid places and ticket places at both ends.
void buildFuturePrizeDistributions(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                   FuturePrizeDistributions& out);

// Sorts by placeFrom ascending, then mainPrizeAmount descending.
void sortPrizeDistributions(PrizeDistributions& list);

} // namespace Poker
