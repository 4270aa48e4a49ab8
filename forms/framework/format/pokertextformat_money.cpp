#include "forms/framework/format/pokertextformat_money.h"

#include "config/converters/application_texts.h"
#include "config/display_amounts.h"
#include "forms/framework/format/pokerformatsource.h"
#include "game/money_helpers.h"
#include "game/money_type_letters.h"
#include "game/text_helpers.h"
#include "protocol/records/player_in_tournament_info.h"
#include "protocol/records/prize_distribution.h"
#include "protocol/records/tournament_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "skins/guiskintexts.h"

#include <algorithm>
#include <utility>

namespace Poker::gui {

using orv::base::CStringUtf8;

namespace {

constexpr const char* kPrizeJoin = " + ";
// The second prize's ticket is paid out of the entry's main prize.
constexpr std::int32_t kSecondTicketFromMainPrize = 'R';
// The prize list gives each place its share of the pool.
constexpr std::int32_t kPercentDistribution = 'T';

// Appends a part behind " + " when both it and the text so far are not empty.
void appendPrizePart(CStringUtf8& text, const CStringUtf8& part)
{
    if (part.isEmpty()) {
        return;
    }
    if (!text.isEmpty()) {
        text += kPrizeJoin;
    }
    text += part;
}

// The second prize is a ticket ('G'), or a ticket paid out of the main prize ('R').
bool paysSecondPrizeTicket(const CTournamentInfoEx& tournament)
{
    return tournament.prize2Distribution == 'G' ||
           tournament.prize2Distribution == kSecondTicketFromMainPrize;
}

// What the entries paid in: entries x (buy-in + entry fee) + extra buy-in; false when the
// record's numbers overflow.
bool paidInAmount(const CTournamentInfoEx& tournament, std::int64_t& paidIn)
{
    std::int64_t perEntry = 0;
    std::int64_t entries = 0;
    return !__builtin_add_overflow(tournament.getBuyIn(false), tournament.getEntryFee(false),
                                   &perEntry) &&
           !__builtin_mul_overflow(perEntry, static_cast<std::int64_t>(tournament.numEntries),
                                   &entries) &&
           !__builtin_add_overflow(entries, tournament.extraBuyIn, &paidIn);
}

bool entryPaysAnything(const CTournamentPrizeDistribution& entry)
{
    return entry.mainPrizeAmount > 0 || entry.secondPrizeAmount > 0 ||
           entry.mainPrizePercent > 0.0 || entry.secondPrizePercent > 0.0 ||
           entry.satteliteTicket || entry.secondPrizeHasGrantTicket || entry.specialPrize ||
           entry.tokenPrize || entry.secondPrizeHasToken;
}

// Places covered by the paying entries' ranges, each counted once. Ranges are merged rather than
// places listed, so a server range of four billion places costs nothing; a range whose end lies
// before its start covers no place.
std::uint64_t paidPlacesOf(const std::vector<CTournamentPrizeDistribution>& prizes)
{
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    for (const CTournamentPrizeDistribution& entry : prizes) {
        if (entryPaysAnything(entry) && entry.placeFrom <= entry.placeTo) {
            ranges.emplace_back(entry.placeFrom, std::uint64_t{entry.placeTo} + 1);
        }
    }
    std::sort(ranges.begin(), ranges.end());
    std::uint64_t count = 0;
    std::uint64_t coveredTo = 0;
    for (const auto& [from, to] : ranges) {
        const std::uint64_t start = std::max(from, coveredTo);
        if (to > start) {
            count += to - start;
            coveredTo = to;
        }
    }
    return count;
}

CStringUtf8 buildPrizePool(CSkinLSBase& source, const CTournamentInfoEx& tournament,
                           const std::vector<CTournamentPrizeDistribution>& prizes, bool withBounty,
                           CStringUtf8* overlay)
{
    CStringUtf8 text;
    const std::int64_t fullPool = tournament.prizePool();
    if (tournament.prizeDistribution == 'P' && fullPool == 0) {
        text += source.GetText("pokerformatter.spin-and-go-prize-pool-undefined");
    }
    const bool ticketFromMain = tournament.prize2Distribution == kSecondTicketFromMainPrize;
    std::int64_t ticketsFromMain = 0;
    if (ticketFromMain) {
        for (const CTournamentPrizeDistribution& entry : prizes) {
            if (entry.secondPrizeHasGrantTicket &&
                entry.mainPrizeAmount >= tournament.prize2GrantTicketPrice) {
                ++ticketsFromMain;
            }
        }
    }
    std::int64_t pool = fullPool;
    if (ticketFromMain && ticketsFromMain > 0) {
        std::int64_t tickets = 0;
        const bool overflow =
            __builtin_mul_overflow(ticketsFromMain, tournament.prize2GrantTicketPrice, &tickets);
        pool = overflow || tickets > pool ? 0 : pool - tickets;
    }
    std::int64_t second = tournament.prize2;
    std::int64_t bounty = tournament.bountyPrizePool;
    if (formatUsesSummarizedPrizePool()) {
        if (tournament.prize2MoneyType == tournament.MT &&
            !__builtin_add_overflow(pool, second, &pool)) {
            second = 0;
        }
        if (withBounty && tournament.bnty_useKnockout &&
            tournament.bnty_MoneyType == tournament.MT &&
            !__builtin_add_overflow(pool, bounty, &pool)) {
            bounty = 0;
        }
    }
    std::int64_t paidIn = 0;
    if (overlay != nullptr && paidInAmount(tournament, paidIn) && pool >= paidIn) {
        *overlay = formatFunds(pool - paidIn, tournament.MT);
    }
    if (pool > 0) {
        text += formatFunds(pool, tournament.MT);
    }
    if (second > 0) {
        if (!text.isEmpty()) {
            text += kPrizeJoin;
        }
        text += formatFunds(second, tournament.prize2MoneyType);
    } else if (paysSecondPrizeTicket(tournament) && (!ticketFromMain || ticketsFromMain > 1)) {
        if (!text.isEmpty()) {
            text += kPrizeJoin;
        }
        if (ticketFromMain && ticketsFromMain > 1) {
            text += applicationText(" %1 x ").arg(CStringUtf8::fromInt64(ticketsFromMain));
        }
        text += !tournament.p2grantTicketTName.isEmpty()
                    ? tournament.p2grantTicketTName
                    : applicationText("pokerformatter.ticket").arg(CStringUtf8());
    }
    if (withBounty && tournament.bnty_useKnockout && bounty > 0) {
        if (!text.isEmpty()) {
            text += kPrizeJoin;
        }
        // The bounty pool is paid as it is, never in the display money type.
        text += formatMoney(bounty, tournament.bnty_MoneyType, true, true, false, kNoMoneyType);
    }
    if (withBounty && text.isEmpty()) {
        text = "0";
    }
    return text;
}

} // namespace

orv::base::CStringUtf8 formatFunds(std::int64_t amount, int moneyType, bool withCurrencyFormat,
                                   bool withZeroInteger, bool withTrailingZeros)
{
    return formatDisplayAmount(amount, moneyType, formatDisplayMoneyType(), withCurrencyFormat,
                               withZeroInteger, withTrailingZeros);
}

orv::base::CStringUtf8 formatFunds(std::int64_t amount, int moneyType)
{
    return formatFunds(amount, moneyType, true, true, false);
}

CStringUtf8 formatTournamentPrize(CSkinLSBase& source, const CTournamentInfo& tournament,
                                  const CPlayerInTournamentInfo& result)
{
    CStringUtf8 text;
    if (result.wonTicket || result.wonGrantTicket) {
        appendPrizePart(text, !tournament.grantTicketTName.isEmpty()
                                  ? tournament.grantTicketTName
                                  : source.GetFormat("pokerformatter.ticket")
                                        .arg(formatFunds(tournament.ticketPrice, tournament.MT)));
    } else if (result.wonTokenPrize) {
        appendPrizePart(text, source.GetFormat("pokerformatter.token")
                                  .arg(formatFunds(tournament.tokenPrizeAmount,
                                                   tournament.tokenPrizeMoneyType)));
    }
    std::int64_t mainPrize = result.mainPrizeAmount;
    std::int64_t secondPrize = result.secondPrizeAmount;
    if (formatUsesSummarizedPrizePool() && tournament.prize2MoneyType == tournament.MT) {
        mainPrize += secondPrize;
        secondPrize = 0;
    }
    if (mainPrize > 0) {
        appendPrizePart(text, formatFunds(mainPrize, tournament.MT));
    }
    if (secondPrize > 0) {
        appendPrizePart(text, formatFunds(secondPrize, tournament.prize2MoneyType));
    }
    if ((tournament.flags & CTournamentInfo::kFlagHasSpecialPrize) != 0 && result.place == 0) {
        appendPrizePart(text, source.GetText("pokerformatter.special-prize"));
    }
    if (result.secondPrizeWonGrantTicket) {
        // Written with its own " + " even behind an empty text.
        text += CStringUtf8(" + %1").arg(
            !tournament.p2grantTicketTName.isEmpty()
                ? tournament.p2grantTicketTName
                : applicationText("pokerformatter.ticket").arg(CStringUtf8()));
    }
    return text;
}

CStringUtf8 formatPlacePrizeAmount(const CTournamentInfoEx& tournament,
                                   const CTournamentPrizeDistribution& entry)
{
    std::int64_t amount = entry.mainPrizeAmount;
    if (tournament.prize2Distribution == kSecondTicketFromMainPrize &&
        entry.secondPrizeHasGrantTicket && amount >= tournament.prize2GrantTicketPrice) {
        amount -= tournament.prize2GrantTicketPrice;
    }
    const CStringUtf8 money = formatFunds(amount, tournament.MT);
    if (tournament.prizeDistribution == kPercentDistribution &&
        (amount == 0 || entry.mainPrizePercent != 0.0)) {
        return CStringUtf8("%1 (%2%%)").arg(money, formatPercent(entry.mainPrizePercent, 2));
    }
    return money;
}

CStringUtf8 formatPrizePool(CSkinLSBase& source, const CTournamentInfoEx& tournament,
                            const std::vector<CTournamentPrizeDistribution>& prizes)
{
    return buildPrizePool(source, tournament, prizes, true, nullptr);
}

CStringUtf8 formatPrizePoolWithOverlay(CSkinLSBase& source, const CTournamentInfoEx& tournament,
                                       CStringUtf8& overlay,
                                       const std::vector<CTournamentPrizeDistribution>& prizes)
{
    return buildPrizePool(source, tournament, prizes, true, &overlay);
}

CStringUtf8 formatPrizePoolWithoutBounty(CSkinLSBase& source, const CTournamentInfoEx& tournament,
                                         const std::vector<CTournamentPrizeDistribution>& prizes)
{
    return buildPrizePool(source, tournament, prizes, false, nullptr);
}

CStringUtf8 paidPlacesText(const std::vector<CTournamentPrizeDistribution>& prizes,
                           CSkinLSBase& source)
{
    const std::uint64_t places = paidPlacesOf(prizes);
    return places != 0 ? CStringUtf8::fromUInt64(places)
                       : source.GetText("common-string.none-value");
}

} // namespace Poker::gui
