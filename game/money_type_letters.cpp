#include "game/money_type_letters.h"

#include <array>

namespace Poker {

namespace {

// In the order of the money type converter's keys "mt.money-01" to "mt.money-59".
constexpr char kCurrencyMoneyTypeChars[] = "Rfghijklmnoqsuvw"
                                           "PABCDExyz"
                                           "1234567890"
                                           "!@#$%^&*<>-+=;:?,.{}[]|~";
static_assert(sizeof(kCurrencyMoneyTypeChars) - 1 == 59);

// Membership by character code: 1 for "_" and "T", 2 for the currency money types.
constexpr std::array<unsigned char, 128> makeMoneyTypeKinds()
{
    std::array<unsigned char, 128> kinds{};
    kinds[kNoMoneyType] = 1;
    kinds[kTournamentMoneyType] = 1;
    for (std::size_t i = 0; i + 1 < sizeof(kCurrencyMoneyTypeChars); ++i) {
        kinds[static_cast<unsigned char>(kCurrencyMoneyTypeChars[i])] = 2;
    }
    return kinds;
}

constexpr std::array<unsigned char, 128> kMoneyTypeKinds = makeMoneyTypeKinds();

unsigned char moneyTypeKind(int code) noexcept
{
    return code >= 0 && code < 128 ? kMoneyTypeKinds[static_cast<std::size_t>(code)] : 0;
}

} // namespace

int moneyTypeFromText(const orv::base::CStringUtf8& text)
{
    const int first = static_cast<unsigned char>(text.c_str()[0]);
    return moneyTypeKind(first) != 0 ? first : kNoMoneyType;
}

bool isKnownMoneyType(int code) noexcept
{
    return moneyTypeKind(code) != 0;
}

bool isCurrencyMoneyType(int code) noexcept
{
    return moneyTypeKind(code) == 2;
}

const std::vector<int>& currencyMoneyTypes()
{
    static const std::vector<int> types(std::begin(kCurrencyMoneyTypeChars),
                                        std::end(kCurrencyMoneyTypeChars) - 1);
    return types;
}

const std::vector<int>& allMoneyTypes()
{
    static const std::vector<int> types = [] {
        std::vector<int> all = {kNoMoneyType, kTournamentMoneyType};
        all.insert(all.end(), currencyMoneyTypes().begin(), currencyMoneyTypes().end());
        return all;
    }();
    return types;
}

} // namespace Poker
