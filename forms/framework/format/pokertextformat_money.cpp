#include "forms/framework/format/pokertextformat_money.h"

#include "config/converters/application_texts.h"
#include "config/display_amounts.h"
#include "forms/framework/format/pokerformatsource.h"
#include "protocol/records/player_in_tournament_info.h"
#include "protocol/records/tournament_info.h"
#include "skins/guiskintexts.h"

namespace Poker::gui {

using orv::base::CStringUtf8;

namespace {

constexpr const char* kPrizeJoin = " + ";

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

} // namespace Poker::gui
