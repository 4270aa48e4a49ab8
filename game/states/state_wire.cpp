#include "game/states/state_wire.h"

#include "config/converters/converter_registry.h"
#include "game/money_helpers.h"

namespace Poker::states {

using orv::base::CStringUtf8;

namespace {

// Amounts of debug texts carry no money type at all, not even "none".
constexpr int kStateTextMoneyType = -1;

CStringUtf8 stateConverterKey(EValueTextConverterId id, int value)
{
    return valueTextConverter(id).getItem(value).key;
}

} // namespace

CStringUtf8 moneyText(std::int64_t amount)
{
    return formatMoney(amount, kStateTextMoneyType, true, true, false, kNoMoneyType);
}

CStringUtf8 gameTypeKey(int gameType)
{
    return stateConverterKey(EValueTextConverterId::GameType, gameType);
}

CStringUtf8 potTypeKey(int potType)
{
    return stateConverterKey(EValueTextConverterId::PotType, potType);
}

CStringUtf8 playerActionKey(int action)
{
    return stateConverterKey(EValueTextConverterId::PlayerAction, action);
}

CStringUtf8 animationTypeKey(int type)
{
    return stateConverterKey(EValueTextConverterId::AnimationType, type);
}

} // namespace Poker::states
