#include "game/wire_texts.h"

#include "base/exceptions.h"
#include "config/converters/converter_registry.h"
#include "game/money_helpers.h"
#include "game/money_type_letters.h"

namespace Poker::wire {

using orv::base::CStringUtf8;

CStringUtf8 converterKey(EValueTextConverterId converter, int value)
{
    return valueTextConverter(converter).getItem(value).key;
}

CStringUtf8 moneyTypeKey(int moneyType)
{
    return converterKey(EValueTextConverterId::MoneyType, moneyType);
}

CStringUtf8 moneyText(std::int64_t amount, int moneyType)
{
    try {
        return formatMoney(amount, moneyType, true, true, false, kNoMoneyType);
    } catch (const orv::base::EException&) {
        // A currency record from the server that cannot format the amount: the log line
        // still gets the number.
        return CStringUtf8::fromInt64(amount);
    }
}

} // namespace Poker::wire
