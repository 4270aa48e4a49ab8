#include "forms/framework/format/pokertextformat_money.h"

#include "config/converters/application_texts.h"
#include "config/display_amounts.h"
#include "forms/framework/format/pokerformatsource.h"
#include "game/text_helpers.h"
#include "protocol/records/player_in_tournament_info.h"
#include "protocol/records/prize_distribution.h"
#include "protocol/records/tournament_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "skins/guiskintexts.h"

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

} // namespace Poker::gui
