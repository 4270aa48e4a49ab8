#include "protocol/records/wire_record.h"

#include "base/exceptions.h"
#include "config/converter_registry.h"
#include "game/money_helpers.h"
#include "game/money_type_letters.h"

namespace Poker::wire {

using orv::base::CStringUtf8;

CStringUtf8 letterText(int code)
{
    if (code == 0) {
        return CStringUtf8("\\0");
    }
    if (code > 0 && code < 128) {
        const char text[2] = {static_cast<char>(code), '\0'};
        return CStringUtf8(text, std::size_t{1});
    }
    return CStringUtf8::fromInt64(code);
}

const char* boolText(bool value) noexcept
{
    return value ? "true" : "false";
}

const char* digitText(bool value) noexcept
{
    return value ? "1" : "0";
}

const char* yesNoText(bool value) noexcept
{
    return value ? "yes" : "no";
}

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
