#pragma once
// The money formatter of the whole client: an amount in minor units of its money type as the
// text the player reads, in the money type the player prefers (pokerformatsource.h) when an
// exchange rate allows, shaped by that currency's record (format text, precision, separators,
// grouping). Tournament chips ('T') are never converted and never take the locale's separators.
//
// GUI thread (the currency and preference sources copy their values out under their locks).

#include "base/string_utf8.h"

#include <cstdint>
#include <vector>

namespace Poker {
class CPlayerInTournamentInfo;
class CTournamentInfo;
class CTournamentInfoEx;
class CTournamentPrizeDistribution;
} // namespace Poker

namespace Poker::gui {

class CSkinLSBase;

// withCurrencyFormat puts the number into the currency's format text ("$%1"); withZeroInteger
// writes "0" before a fraction of a zero integer part ("0.50", else ".50"); withTrailingZeros
// gives a whole amount the separator and the shown precision's zeros ("1,000.00"). Most
// callers pass (true, true, false). The fraction is cut to the shown precision, never rounded.
orv::base::CStringUtf8 formatFunds(std::int64_t amount, int moneyType, bool withCurrencyFormat,
                                   bool withZeroInteger, bool withTrailingZeros);

// formatFunds(amount, moneyType, true, true, false): the money text of an amount.
orv::base::CStringUtf8 formatFunds(std::int64_t amount, int moneyType);

// What the player won in the tournament: the ticket or token prize, the main and second prizes
// (one sum when the brand summarizes prizes of the tournament's own money type), the winner's
// special prize, joined by " + ", and the second prize's ticket behind " + " in every case.
orv::base::CStringUtf8 formatTournamentPrize(CSkinLSBase& source, const CTournamentInfo& tournament,
                                             const CPlayerInTournamentInfo& result);

// The main prize of a prize-list entry in the tournament's money type, less the second prize's
// ticket where the tournament pays that ticket out of the main prize ('R') and the prize covers
// it; "amount (12.50%)" where the distribution is in percentages.
orv::base::CStringUtf8 formatPlacePrizeAmount(const CTournamentInfoEx& tournament,
                                              const CTournamentPrizeDistribution& entry);

// The tournament's prize pool: the pool (less the second prizes' tickets paid out of it), the
// second prize or its tickets, and the knockout bounty pool, joined by " + "; "0" when there is
// none. The undefined-pool text stands first while a spin tournament's pool is not drawn.
orv::base::CStringUtf8 formatPrizePool(CSkinLSBase& source, const CTournamentInfoEx& tournament,
                                       const std::vector<CTournamentPrizeDistribution>& prizes);
// The same; when the pool covers the entries' buy-ins, fees and extra buy-in, `overlay` becomes
// the money text of what it adds (otherwise it is left as it was).
orv::base::CStringUtf8
formatPrizePoolWithOverlay(CSkinLSBase& source, const CTournamentInfoEx& tournament,
                           orv::base::CStringUtf8& overlay,
                           const std::vector<CTournamentPrizeDistribution>& prizes);
// Without the bounty pool and without the "0" of an empty pool.
orv::base::CStringUtf8
formatPrizePoolWithoutBounty(CSkinLSBase& source, const CTournamentInfoEx& tournament,
                             const std::vector<CTournamentPrizeDistribution>& prizes);

// The number of places the list pays anything to (each place once, however many entries name
// it), or the skin's none text when it pays nobody.
orv::base::CStringUtf8 paidPlacesText(const std::vector<CTournamentPrizeDistribution>& prizes,
                                      CSkinLSBase& source);

} // namespace Poker::gui
