#pragma once
// What a range of finishing places of a tournament wins: the money per place and its share of
// the prize pool, the second prize, satellite tickets, tokens, grant tickets, the special prize
// and the fifty-fifty prize. Places are 0-based (0 is the winner) and ranges inclusive; amounts
// are minor units of the money type; shares are fractions (0.25 = 25 %).
//
// Pure functions of their arguments (the tournament, the prize configuration and the values
// passed in); no operation divides by zero: such a branch answers 0. Any thread.

#include <cstdint>
#include <vector>

namespace Poker {

class CPrizeConfig;
class CTournamentInfoEx;

// Options of a main-prize computation.
struct CPrizeOptions
{
    std::int32_t mode = 1; // carried, not read
    // The winner of a spin tournament gets 10/12 of the drawn prize (the rest goes to places
    // 1 and 2) instead of all of it.
    bool spinShareOfTwelve = false;
};

// Arguments of a second-prize computation.
struct CSecondPrizeContext
{
    std::int64_t paidBefore = 0; // subtracted from prize2 by secondPrizeList
    std::int64_t pool = 0;       // what prize2Distribution 'T' divides by prize2PoolPerToken
    std::int64_t entries = 0;    // entry count for prize2Distribution 'W'; 0 = derive it
};

// A standing of a double-up or fifty-fifty tournament (callers pass none so far).
struct CPrizeStanding
{
    std::int64_t amount = 0;
    std::int64_t position = 0;
    std::int32_t count = 0;
};

using PrizeStandings = std::vector<CPrizeStanding>;
using PrizeAmounts = std::vector<std::int64_t>;

// No bound on ticket places.
inline constexpr std::uint32_t kNoTicketCap = 0xFFFFFFFFu;

// --- Tickets, tokens and flags ----------------------------------------------------------------

// The tournament's ticket places as a place count (negative counts as 0, beyond 32 bits as
// the largest place count).
std::uint32_t ticketPlaceCount(const CTournamentInfoEx& t);
// min(ticket places, numActivePlayers).
std::int64_t cappedTicketPlaces(const CTournamentInfoEx& t);
// pool / prize2PoolPerToken for prize2Distribution 'T', else 0; tokenPlaces uses prizePool.
std::int64_t tokenPlacesForPool(const CTournamentInfoEx& t, std::int64_t pool);
std::int64_t tokenPlaces(const CTournamentInfoEx& t);
// Satellites only: placeTo ('T') or placeFrom (other letters) below min(tickets, cap).
bool placesWinTicket(const CTournamentInfoEx& t, std::uint32_t placeFrom, std::uint32_t placeTo,
                     std::uint32_t cap);
// ticketDistribution 'A' or 'G': placeTo below min(tickets, cap).
bool placesWinToken(const CTournamentInfoEx& t, std::uint32_t placeFrom, std::uint32_t placeTo,
                    std::uint32_t cap);
// The winner alone, when the tournament has a special prize.
bool placesWinSpecialPrize(const CTournamentInfoEx& t, std::uint32_t placeFrom,
                           std::uint32_t placeTo);
// Fifty-fifty: the prize per 100 chips held for a place in the paid half; else 0.
std::int64_t fiftyFiftyPrizeFor(const CTournamentInfoEx& t, std::uint32_t placeFrom);
// The money of the place after the ticket places, per place of a range that holds it: the
// pool minus placeFrom tickets and paidBefore, over the range's places; 0 for other ranges.
std::int64_t ticketLeftoverPerPlace(const CTournamentInfoEx& t, std::uint32_t placeFrom,
                                    std::uint32_t placeTo, std::uint32_t cap,
                                    std::int64_t paidBefore);

// --- Main prize -------------------------------------------------------------------------------

// The money per place of the range by the tournament's ticket and prize distributions.
// `share` is written for prize tables (and set to 0 for ticket satellites) only.
std::int64_t mainPrizeForPlaces(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                const CPrizeOptions& options, std::int64_t pool,
                                std::uint32_t placeFrom, std::uint32_t placeTo, double& share,
                                std::int64_t extraTotal, const PrizeStandings& standings,
                                std::uint32_t cap, std::int64_t paidBefore);
// With the estimated prize pool (or the pool given), no standings, no cap, nothing paid before.
std::int64_t mainPrizeForPlacesOfPool(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                      const CPrizeOptions& options, std::uint32_t placeFrom,
                                      std::uint32_t placeTo);
std::int64_t mainPrizeForPlacesOfPool(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                      const CPrizeOptions& options, std::int64_t pool,
                                      std::uint32_t placeFrom, std::uint32_t placeTo);
// mainPrizeForPlaces corrected for satellites in which every expected player wins a ticket:
// the money left after the tickets is shared among the places.
std::int64_t mainPrizeWithTicketShare(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                      const CPrizeOptions& options, std::int64_t pool,
                                      std::uint32_t placeFrom, std::uint32_t placeTo, double& share,
                                      std::int64_t extraTotal, const PrizeStandings& standings,
                                      std::uint32_t cap, std::int64_t paidBefore);

// --- Second prize -----------------------------------------------------------------------------

// The second prize per place of the range by prize2Distribution; `share` is written for 'P',
// 'S' and 'W'.
std::int64_t secondPrizeForPlaces(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  const CSecondPrizeContext& context, std::uint32_t placeFrom,
                                  std::uint32_t placeTo, double& share);
std::int64_t secondPrizeForPlaces(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  const CSecondPrizeContext& context, std::uint32_t placeFrom,
                                  std::uint32_t placeTo);
bool secondPrizeIsToken(const CPrizeConfig& config, const CTournamentInfoEx& t,
                        const CSecondPrizeContext& context, std::uint32_t placeFrom,
                        std::uint32_t placeTo);
// Places below prize2GrantTicketPlaces win the second prize's ticket: always ('G'), or when
// the main prize reaches the ticket's price ('R').
bool secondPrizeIsGrantTicket(const CTournamentInfoEx& t, std::uint32_t placeFrom,
                              std::uint32_t placeTo, std::int64_t mainAmount);

// --- Amount lists -----------------------------------------------------------------------------

// The amounts moved toward `target` one unit at a time, position 0, 1, 2 ... wrapping around,
// at most `limit` units in all.
PrizeAmounts spreadRemainder(std::int64_t target, std::int64_t limit, const PrizeAmounts& amounts);
// The main prize of each place of the range, the winner's list corrected toward
// target - targetOffset when the table pays out completely. Places at or beyond the
// tournament's entry count cannot finish and are left out of the list.
PrizeAmounts mainPrizeList(const CPrizeConfig& config, const CTournamentInfoEx& t,
                           const CPrizeOptions& options, std::int64_t pool, std::int64_t target,
                           std::int64_t targetOffset, std::uint32_t placeFrom,
                           std::uint32_t placeTo, std::int64_t extraTotal,
                           const PrizeStandings& standings);
// The second prize of each place of the range (places beyond the entry count left out as for
// mainPrizeList), the winner's list corrected toward prize2 - paidBefore.
PrizeAmounts secondPrizeList(const CPrizeConfig& config, const CTournamentInfoEx& t,
                             const CSecondPrizeContext& context, std::uint32_t placeFrom,
                             std::uint32_t placeTo);

} // namespace Poker
