#include "protocol/records/prize_list_builder.h"

#include "protocol/records/prize_config.h"
#include "protocol/records/tournament_arithmetic.h"
#include "protocol/records/tournament_info_ex.h"

#include <algorithm>

namespace Poker {

namespace {

constexpr std::uint32_t kPrizeListOpenEnd = 0xFFFFFFFFu;

bool winsNothing(const CTournamentPrizeDistribution& record)
{
    return record.mainPrizeAmount == 0 && record.secondPrizeAmount == 0 &&
           !record.satteliteTicket && !record.tokenPrize &&
           record.fiftyFiftyPrizePer100Chips == 0 && !record.specialPrize &&
           !record.secondPrizeHasGrantTicket;
}

bool containsRange(const CTournamentPrizeDistribution& outer,
                   const CTournamentPrizeDistribution& inner)
{
    return outer.placeFrom <= inner.placeFrom && inner.placeTo <= outer.placeTo;
}

bool overlapsRange(const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b)
{
    return a.placeFrom <= b.placeTo && b.placeFrom <= a.placeTo;
}

bool containsPlace(const CTournamentPrizeDistribution& record, std::uint32_t place)
{
    return record.placeFrom <= place && place <= record.placeTo;
}

CTournamentPrizeDistribution withPlaces(const CTournamentPrizeDistribution& record,
                                        std::uint32_t placeFrom, std::uint32_t placeTo)
{
    CTournamentPrizeDistribution piece = record;
    piece.placeFrom = placeFrom;
    piece.placeTo = placeTo;
    return piece;
}

// The main prize and its share as a running tournament's list asks for them.
std::int64_t fixedListMainPrize(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                const CPrizeOptions& options, std::uint32_t placeFrom,
                                std::uint32_t placeTo, double& share)
{
    share = 0.0;
    return mainPrizeWithTicketShare(config, t, options, t.displayedPrizePool(false), placeFrom,
                                    placeTo, share, 0, PrizeStandings(), kNoTicketCap, 0);
}

// The second prize as the lobby's prize texts ask for a range's second prize (the range's
// last place as first place, 0 as last, the first place as paidBefore), which gives the
// amounts a running tournament shows.
std::int64_t fixedListSecondPrize(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  std::uint32_t placeFrom, std::uint32_t placeTo, double& share)
{
    share = 0.0;
    CSecondPrizeContext context;
    context.paidBefore = placeFrom;
    return secondPrizeForPlaces(config, t, context, placeTo, 0, share);
}

} // namespace

void sortPrizeDistributions(PrizeDistributions& list)
{
    std::sort(list.begin(), list.end(),
              [](const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b) {
                  if (a.placeFrom != b.placeFrom) {
                      return a.placeFrom < b.placeFrom;
                  }
                  return a.mainPrizeAmount > b.mainPrizeAmount;
              });
}

CTournamentPrizeDistribution buildPrizeDistribution(const CPrizeConfig& config,
                                                    const CTournamentInfoEx& t,
                                                    const CPrizeOptions& options,
                                                    std::uint32_t placeFrom, std::uint32_t placeTo,
                                                    std::uint32_t cap, std::int64_t paidBefore)
{
    CTournamentPrizeDistribution record;
    record.placeFrom = placeFrom;
    record.placeTo = placeTo;

    double share = 0.0;
    record.mainPrizeAmount =
        mainPrizeWithTicketShare(config, t, options, t.displayedPrizePool(false), placeFrom,
                                 placeTo, share, 0, PrizeStandings(), cap, paidBefore);
    record.mainPrizePercent = share;

    CSecondPrizeContext context;
    context.pool = t.prizePool(0);
    double secondShare = 0.0;
    const std::int64_t second =
        secondPrizeForPlaces(config, t, context, placeFrom, placeTo, secondShare);
    if (second > 0) {
        record.secondPrizeAmount = second;
        record.secondPrizePercent = secondShare;
        record.secondPrizeHasToken = secondPrizeIsToken(config, t, context, placeFrom, placeTo);
    }
    record.secondPrizeHasGrantTicket =
        secondPrizeIsGrantTicket(t, placeFrom, placeTo, record.mainPrizeAmount);

    const std::uint32_t tickets = std::min(ticketPlaceCount(t), cap);
    if ((t.flags & CTournamentInfo::kFlagSatellite) != 0) {
        record.satteliteTicket = (t.ticketDistribution == 'T' ? placeTo : placeFrom) < tickets;
    }
    if (t.ticketDistribution == 'G' && !record.satteliteTicket) {
        record.satteliteTicket = placeTo < tickets;
    }
    record.tokenPrize = t.ticketDistribution == 'A' && placeTo < tickets;
    record.specialPrize = placesWinSpecialPrize(t, placeFrom, placeTo);
    record.fiftyFiftyPrizePer100Chips = fiftyFiftyPrizeFor(t, placeFrom);
    return record;
}

void buildPrizeDistributions(const CPrizeConfig& config, const CTournamentInfoEx& t,
                             const CPrizeOptions& options, PrizeDistributions& out,
                             std::uint32_t cap, std::int64_t paidBefore)
{
    using tournament_arithmetic::add;
    using tournament_arithmetic::multiply;
    using tournament_arithmetic::subtract;
    out.clear();

    PrizeRanges ranges;
    const std::int32_t distribution = t.prizeDistribution;
    if (distribution == 'D' || distribution == 'F' || distribution == 'W') {
        // No paid places give the range 0 to 4294967295, which pays nothing.
        ranges.push_back(CPrizeRange{0, config.numPrizePlaces(t, t.maxPl) - 1});
    } else {
        ranges = config.tableOf(t).placeRanges;
    }

    const std::uint32_t tickets = std::min(ticketPlaceCount(t), cap);
    const bool ticketsAlwaysSplit = t.ticketDistribution == 'A' || t.ticketDistribution == 'G';
    const bool satellite = (t.flags & CTournamentInfo::kFlagSatellite) != 0;
    const std::int64_t leftAfterTickets =
        subtract(subtract(t.prizePool(0), multiply(tickets, t.ticketPrice)), paidBefore);
    const auto append = [&](std::uint32_t from, std::uint32_t to) {
        out.push_back(buildPrizeDistribution(config, t, options, from, to, cap, paidBefore));
    };
    for (const CPrizeRange& range : ranges) {
        const std::uint32_t from = range.from;
        const std::uint32_t to = range.to;
        const bool straddle =
            (ticketsAlwaysSplit || satellite) && from != to && from < tickets && to >= tickets;
        const bool inside = from != to && from <= tickets && tickets < to &&
                            !t.suppressTicketLeftover && leftAfterTickets > 0;
        if (inside && straddle) {
            append(from, tickets - 1);
            append(tickets, tickets);
            append(tickets + 1, to);
        } else if (inside) {
            append(from, tickets);
            append(tickets + 1, to);
        } else if (straddle) {
            append(from, tickets - 1);
            append(tickets, to);
        } else {
            append(from, to);
        }
    }
    out.erase(std::remove_if(out.begin(), out.end(), winsNothing), out.end());

    // Rounding of the per-place amounts may miss the pool by a few units: the winner takes
    // the difference when the first record is the winner alone.
    const bool ticketsCount = t.ticketDistribution == 'T' || t.ticketDistribution == 'G';
    std::int64_t total = 0;
    for (const CTournamentPrizeDistribution& record : out) {
        const std::uint32_t places = record.placeTo - record.placeFrom + 1;
        total = add(total, multiply(places, record.mainPrizeAmount));
        if ((ticketsCount && record.satteliteTicket) ||
            (t.ticketDistribution == 'A' && record.tokenPrize)) {
            total = add(total, t.ticketPrice);
        }
    }
    const std::int64_t displayed = t.displayedPrizePool(false);
    const std::int64_t difference = subtract(displayed, total);
    if (difference != 0 && !out.empty() && out.front().placeFrom == 0 && out.front().placeTo == 0 &&
        difference >= -19 && difference <= 19) {
        out.front().mainPrizeAmount = add(out.front().mainPrizeAmount, difference);
    }
}

bool isCoveredBy(const PrizeDistributions& fresh, const PrizeDistributions& existing)
{
    for (const CTournamentPrizeDistribution& old : existing) {
        if (old.mainPrizeAmount == 0 && old.secondPrizeAmount == 0) {
            continue;
        }
        const bool covered = std::any_of(
            fresh.begin(), fresh.end(), [&](const CTournamentPrizeDistribution& record) {
                return containsRange(record, old) && record.mainPrizeAmount == old.mainPrizeAmount;
            });
        if (!covered) {
            return false;
        }
    }
    return true;
}

void mergePrizeDistributions(const CPrizeConfig& config, const CTournamentInfoEx& t,
                             const CPrizeOptions& options, const PrizeDistributions& existing,
                             PrizeDistributions& out)
{
    std::uint32_t cap =
        t.ticketDistribution == 'G' && t.state == 'R' ? t.numEntries : kPrizeListOpenEnd;
    std::uint32_t minFrom = kPrizeListOpenEnd;
    std::uint32_t paidBefore = 0; // a 32-bit sum, as the server keeps it
    for (const CTournamentPrizeDistribution& record : existing) {
        minFrom = std::min(minFrom, record.placeFrom);
        if (t.ticketDistribution == 'G' && !record.skipInPaidSum) {
            cap = std::min(cap, record.placeFrom);
            paidBefore += static_cast<std::uint32_t>(record.mainPrizeAmount);
        }
    }

    PrizeDistributions fresh;
    buildPrizeDistributions(config, t, options, fresh, cap, paidBefore);
    if (isCoveredBy(fresh, existing)) {
        out = std::move(fresh);
        return;
    }
    out.clear();
    if (minFrom != kPrizeListOpenEnd) {
        fresh.erase(std::remove_if(fresh.begin(), fresh.end(),
                                   [&](const CTournamentPrizeDistribution& record) {
                                       return record.placeFrom >= minFrom;
                                   }),
                    fresh.end());
    }

    PrizeDistributions fixed = existing;
    if (!t.finishLRAfterFPLT) {
        for (CTournamentPrizeDistribution& record : fixed) {
            double share = 0.0;
            if (record.mainPrizeAmount == 0) {
                record.mainPrizeAmount =
                    fixedListMainPrize(config, t, options, record.placeFrom, record.placeTo, share);
            }
            if (record.secondPrizeAmount == 0) {
                record.secondPrizeAmount =
                    fixedListSecondPrize(config, t, record.placeFrom, record.placeTo, share);
            }
        }
    }

    // Records of equal prizes become one record over all their places.
    const std::int64_t displayed = t.displayedPrizePool(false);
    PrizeDistributions merged;
    std::vector<bool> taken(fixed.size(), false);
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        if (taken[i]) {
            continue;
        }
        const CTournamentPrizeDistribution& first = fixed[i];
        std::uint32_t from = first.placeFrom;
        std::uint32_t to = first.placeTo;
        for (std::size_t j = i + 1; j < fixed.size(); ++j) {
            const CTournamentPrizeDistribution& other = fixed[j];
            if (!taken[j] && other.mainPrizeAmount == first.mainPrizeAmount &&
                other.secondPrizeAmount == first.secondPrizeAmount &&
                other.satteliteTicket == first.satteliteTicket &&
                other.tokenPrize == first.tokenPrize) {
                taken[j] = true;
                from = std::min(from, other.placeFrom);
                to = std::max(to, other.placeTo);
            }
        }
        CTournamentPrizeDistribution record;
        record.placeFrom = from;
        record.placeTo = to;
        record.mainPrizeAmount = first.mainPrizeAmount;
        record.secondPrizeAmount = first.secondPrizeAmount;
        record.satteliteTicket = first.satteliteTicket;
        record.tokenPrize = first.tokenPrize;
        record.secondPrizeHasGrantTicket = first.secondPrizeHasGrantTicket;
        double share = 0.0;
        fixedListMainPrize(config, t, options, from, to, share);
        if (t.sharedPrizeType != '_' && record.mainPrizeAmount != 0) {
            share = displayed != 0 ? static_cast<double>(record.mainPrizeAmount) /
                                         static_cast<double>(displayed)
                                   : 0.0;
        }
        record.mainPrizePercent = share;
        fixedListSecondPrize(config, t, from, to, record.secondPrizePercent);
        record.specialPrize = placesWinSpecialPrize(t, from, to);
        merged.push_back(record);
    }
    sortPrizeDistributions(merged);
    combinePrizeLists(fresh, merged, out);
}

void combinePrizeLists(const PrizeDistributions& fresh, const PrizeDistributions& merged,
                       PrizeDistributions& out)
{
    out.insert(out.end(), merged.begin(), merged.end());
    if (fresh.empty()) {
        return;
    }
    sortPrizeDistributions(out);

    PrizeDistributions rest;
    for (const CTournamentPrizeDistribution& record : fresh) {
        const bool inside =
            std::any_of(out.begin(), out.end(), [&](const CTournamentPrizeDistribution& taken) {
                return containsRange(taken, record);
            });
        if (!inside) {
            rest.push_back(record);
        }
    }

    PrizeDistributions overlapping;
    for (const CTournamentPrizeDistribution& record : rest) {
        const bool overlaps =
            std::any_of(out.begin(), out.end(), [&](const CTournamentPrizeDistribution& taken) {
                return overlapsRange(record, taken);
            });
        if (overlaps) {
            overlapping.push_back(record);
        } else {
            out.push_back(record);
        }
    }
    sortPrizeDistributions(out);

    PrizeDistributions pieces;
    // Fresh ranges cut at the merged ranges that hold one or both of their ends.
    for (const CTournamentPrizeDistribution& record : overlapping) {
        std::vector<const CTournamentPrizeDistribution*> atEnds;
        for (const CTournamentPrizeDistribution& taken : out) {
            if (containsPlace(taken, record.placeFrom) || containsPlace(taken, record.placeTo)) {
                atEnds.push_back(&taken);
            }
        }
        std::uint64_t from = 1;
        std::uint64_t to = 0;
        if (atEnds.size() == 1) {
            const CTournamentPrizeDistribution& x = *atEnds.front();
            if (record.placeFrom >= x.placeFrom) {
                from = std::uint64_t{x.placeTo} + 1;
                to = record.placeTo;
            } else {
                from = record.placeFrom;
                to = std::uint64_t{x.placeFrom} - 1;
            }
        } else if (atEnds.size() == 2) {
            const CTournamentPrizeDistribution* lower = atEnds[0];
            const CTournamentPrizeDistribution* upper = atEnds[1];
            if (upper->placeFrom < lower->placeFrom) {
                std::swap(lower, upper);
            }
            if (upper->placeFrom != 0) { // else no place lies between them
                from = std::uint64_t{lower->placeTo} + 1;
                to = std::uint64_t{upper->placeFrom} - 1;
            }
        }
        if (to >= from && to <= kPrizeListOpenEnd) {
            pieces.push_back(withPlaces(record, static_cast<std::uint32_t>(from),
                                        static_cast<std::uint32_t>(to)));
        }
    }
    // Fresh ranges around a merged single place inside them.
    for (const CTournamentPrizeDistribution& record : overlapping) {
        for (const CTournamentPrizeDistribution& taken : out) {
            const std::uint32_t place = taken.placeFrom;
            if (taken.placeFrom == taken.placeTo && record.placeFrom < place &&
                place < record.placeTo) {
                pieces.push_back(withPlaces(record, record.placeFrom, place - 1));
                pieces.push_back(withPlaces(record, place + 1, record.placeTo));
                break;
            }
        }
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
    sortPrizeDistributions(out);
}

void splitByShootoutRounds(const PrizeDistributions& list,
                           const std::vector<std::uint32_t>& roundPlaces, PrizeDistributions& out)
{
    if (roundPlaces.empty() || roundPlaces.back() == 0) {
        out = list;
        return;
    }
    out.clear();
    std::size_t round = roundPlaces.size() - 1;
    std::uint32_t left = roundPlaces[round]; // places the current round still decides
    for (const CTournamentPrizeDistribution& record : list) {
        std::uint32_t first = record.placeFrom;
        std::uint32_t places = record.placeTo - record.placeFrom + 1;
        while (places >= left) {
            CTournamentPrizeDistribution piece = withPlaces(record, first, first + left - 1);
            piece.shootoutRound = static_cast<std::uint32_t>(round);
            out.push_back(piece);
            first += left;
            places -= left;
            if (round == 0) {
                return;
            }
            --round;
            left = roundPlaces[round];
        }
        if (places > 0) {
            CTournamentPrizeDistribution piece = withPlaces(record, first, first + places - 1);
            piece.shootoutRound = static_cast<std::uint32_t>(round);
            out.push_back(piece);
            left -= places;
        }
    }
}

void buildFuturePrizeDistributions(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                   FuturePrizeDistributions& out)
{
    out.clear();
    CTournamentInfoEx probe = t;
    PrizeRanges ranges;
    if (t.prizeDistribution == 'D' || t.prizeDistribution == 'F') {
        return;
    }
    if (t.prizeDistribution == 'W') {
        ranges.push_back(CPrizeRange{0, kPrizeListOpenEnd});
    } else {
        ranges = config.tableOf(t).sizeRanges;
    }
    const auto ticketsAt = [&](std::uint32_t entries) {
        probe.numEntries = entries;
        probe.maxPl = entries;
        probe.shadowCopyPrizePool = tournament_arithmetic::multiply(entries, t.buyIn);
        return ticketPlaceCount(probe);
    };
    for (const CPrizeRange& range : ranges) {
        const bool openEnded = range.to == kPrizeListOpenEnd;
        CTournamentFuturePrizeDistribution record;
        record.playersFrom = range.from;
        record.playersTo = range.to;
        record.numPrizePlaces = config.numPrizePlaces(t, openEnded ? range.from : range.to);
        record.numTicketPlacesFrom = ticketsAt(range.from);
        record.numTicketPlacesTo = openEnded ? kPrizeListOpenEnd : ticketsAt(range.to);
        out.push_back(record);
    }
}

} // namespace Poker
