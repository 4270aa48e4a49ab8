// The "strategy" texts of play-now requests: what the lobby server searches for when it finds
// or opens a table for the player, as "Key=value" items joined by ";".

#include "base/exceptions.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "game/currency_info.h"
#include "game/money_helpers.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Poker::cdm {

using orv::base::CStringUtf8;

namespace {

constexpr int kPlayChipsMoneyType = 'P';

// One item of the criteria form: "Key=value;".
void appendPlayNowItem(CStringUtf8& text, const char* key, const CStringUtf8& value)
{
    text += key;
    text += '=';
    text += value;
    text += ';';
}

template <typename Values, typename ToText>
CStringUtf8 joinPlayNowValues(const Values& values, ToText toText)
{
    CStringUtf8 joined;
    for (const auto& value : values) {
        if (!joined.isEmpty()) {
            joined += ',';
        }
        joined += toText(value);
    }
    return joined;
}

CStringUtf8 moneyTypeCode(std::int32_t moneyType)
{
    return CStringUtf8::fromInt(moneyType);
}

CStringUtf8 amountText(std::int64_t amount)
{
    return CStringUtf8::fromInt64(amount);
}

// The five money values of the criteria form, each one element per possible money type.
struct PlayNowMoneyItems
{
    CStringUtf8 possibleMoneyTypes;
    CStringUtf8 fixedBuyIns;
    CStringUtf8 minBuyIns;
    CStringUtf8 maxBuyIns;
    CStringUtf8 playerCash;
};

PlayNowMoneyItems singleMoneyTypeItems(std::int32_t moneyType, std::int64_t fixedBuyIn,
                                       std::int64_t cash)
{
    return {moneyTypeCode(moneyType), amountText(fixedBuyIn), amountText(0), amountText(0),
            amountText(cash)};
}

} // namespace

CStringUtf8 CClientDataModel::buildPlayNowStrategy(
    std::int32_t moneyType, std::int64_t baseStake, std::int64_t fixedBuyIn,
    const std::set<std::int32_t>& potTypes, const std::set<std::uint64_t>& tableAllowedSeats,
    std::int32_t minPlayers, std::int32_t numberOfTables, std::uint32_t buyInBBMultiplier,
    const std::vector<std::int32_t>& gameTypes, const CStringUtf8& sortBy) const
{
    const bool separateBalances = common::pokerConfiguration().useSeparateBalancesForPlayNow;
    std::int32_t searched = moneyType;
    if (!separateBalances && searched == Poker::kNoMoneyType &&
        m_currencies.getCurrencyInfoByMoneyType(kPlayChipsMoneyType).id() != 0) {
        searched = kPlayChipsMoneyType;
    }
    const std::uint32_t preferredId = m_account.getAccountData().preferedCurrencyId;
    const int preferredMoneyType =
        preferredId == 0 ? Poker::kNoMoneyType : m_currencies.getMoneyType(preferredId);
    const bool converting = preferredId != 0 && searched != kPlayChipsMoneyType &&
                            preferredMoneyType != searched &&
                            (!separateBalances || searched != Poker::kNoMoneyType);

    PlayNowMoneyItems money;
    if (converting) {
        std::int64_t converted = 0;
        if (!convertMoney(m_account.getBalance(preferredMoneyType), preferredMoneyType, searched,
                          false, converted)) {
            converted = 0;
        }
        money =
            singleMoneyTypeItems(searched, fixedBuyIn, converted + m_account.getBalance(searched));
    } else if (!separateBalances || searched != Poker::kNoMoneyType) {
        money = singleMoneyTypeItems(searched, fixedBuyIn, m_account.getBalance(searched));
    } else {
        // Any money type with separate balances: every currency usable at tables, ascending.
        std::vector<int> tableMoneyTypes;
        for (const int candidate : m_currencies.getActiveMoneyTypes()) {
            if (m_currencies.getCurrencyInfoByMoneyType(candidate).hasFlag(
                    CCurrencyInfo::kAllowTableCreation)) {
                tableMoneyTypes.push_back(candidate);
            }
        }
        money.possibleMoneyTypes = joinPlayNowValues(tableMoneyTypes, moneyTypeCode);
        money.fixedBuyIns = joinPlayNowValues(tableMoneyTypes,
                                              [fixedBuyIn](int) { return amountText(fixedBuyIn); });
        money.minBuyIns = joinPlayNowValues(tableMoneyTypes, [](int) { return amountText(0); });
        money.maxBuyIns = money.minBuyIns;
        money.playerCash = joinPlayNowValues(
            tableMoneyTypes, [this](int type) { return amountText(m_account.getBalance(type)); });
    }

    CStringUtf8 text(256);
    appendPlayNowItem(text, "PossibleMoneyTypes", money.possibleMoneyTypes);
    appendPlayNowItem(text, "FixedBuyIns", money.fixedBuyIns);
    appendPlayNowItem(text, "MinBuyIns", money.minBuyIns);
    appendPlayNowItem(text, "MaxBuyIns", money.maxBuyIns);
    if (baseStake > 0) {
        appendPlayNowItem(text, "BaseStakes", amountText(baseStake));
        appendPlayNowItem(text, "BaseStakesMoneyTypes", moneyTypeCode(searched));
    }
    appendPlayNowItem(text, "PlayerCash", money.playerCash);
    if (!potTypes.empty()) {
        appendPlayNowItem(text, "PotTypes", joinPlayNowValues(potTypes, moneyTypeCode));
    }
    if (!tableAllowedSeats.empty()) {
        appendPlayNowItem(text, "TableAllowedSeats",
                          joinPlayNowValues(tableAllowedSeats, [](std::uint64_t seats) {
                              return CStringUtf8::fromUInt64(seats);
                          }));
    }
    if (minPlayers >= 0) {
        appendPlayNowItem(text, "MinPlayers", CStringUtf8::fromInt(minPlayers));
    }
    if (buyInBBMultiplier != 0) {
        appendPlayNowItem(text, "BuyInBBMultiplier", CStringUtf8::fromUInt(buyInBBMultiplier));
    }
    if (!gameTypes.empty()) {
        appendPlayNowItem(text, "GameTypes", joinPlayNowValues(gameTypes, moneyTypeCode));
    }
    if (numberOfTables >= 0) {
        appendPlayNowItem(text, "NumberOfTables", CStringUtf8::fromInt(numberOfTables));
    }
    if (!sortBy.isEmpty()) {
        appendPlayNowItem(text, "SortBy", sortBy);
    }
    return text;
}

CStringUtf8 CClientDataModel::buildPlayNowStrategy(
    std::int32_t moneyType, std::int64_t baseStake, std::int64_t fixedBuyIn, std::int32_t potType,
    std::uint64_t tableSeats, std::int32_t minPlayers, std::int32_t numberOfTables,
    std::uint32_t buyInBBMultiplier, const std::vector<std::int32_t>& gameTypes,
    const CStringUtf8& sortBy) const
{
    return buildPlayNowStrategy(moneyType, baseStake, fixedBuyIn, std::set<std::int32_t>{potType},
                                std::set<std::uint64_t>{tableSeats}, minPlayers, numberOfTables,
                                buyInBBMultiplier, gameTypes, sortBy);
}

CStringUtf8 CClientDataModel::buildTemplatePlayNowStrategy(std::uint32_t templateTableId,
                                                           std::int32_t moneyType,
                                                           const CStringUtf8& sortBy,
                                                           const CStringUtf8& password) const
{
    // The password goes into the text as typed; the server reads ";" and "=" as the text's
    // own separators.
    for (const char c : password.view()) {
        if (c == ';' || c == '=') {
            throw orv::base::EInvalidArgument(
                "buildTemplatePlayNowStrategy: the table password must not hold ';' or '='");
        }
    }
    CStringUtf8 text(256);
    text += "TemplateTableId=";
    text += CStringUtf8::fromUInt(templateTableId);
    text += ";PossibleMoneyTypes=";
    text += moneyTypeCode(moneyType);
    text += ";PlayerCash=";
    text += amountText(m_account.getBalance(moneyType));
    text += ";SortBy=";
    text += sortBy;
    if (!password.isEmpty()) {
        text += ";Password=";
        text += password;
    }
    return text;
}

} // namespace Poker::cdm
