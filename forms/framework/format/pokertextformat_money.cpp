#include "forms/framework/format/pokertextformat_money.h"

#include "config/display_amounts.h"
#include "forms/framework/format/pokerformatsource.h"

namespace Poker::gui {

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

} // namespace Poker::gui
