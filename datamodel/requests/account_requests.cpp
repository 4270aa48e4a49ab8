// The account's requests: balances, passwords, personal data, play money and the histories.
// Standard operations: registered under the owner, sent on the lobby server; failures reach
// the caller.

#include "datamodel/client_data_model.h"
#include "datamodel/requests/request_steps.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kGetBalanceType = 37;
constexpr int kAddPlayMoneyType = 38;
constexpr int kChangePasswordType = 39;
constexpr int kChangeMailingAddressType = 40;
constexpr int kChangeEMailType = 41;
constexpr int kGetGameReportType = 43;
constexpr int kGetHandsHistoryType = 138;
constexpr int kGetTransactionsType = 142;
constexpr int kSetPasswordType = 186;
constexpr int kGetPlayerBalanceWithTableStacksType = 282;
constexpr int kHistoryPlayerInTournamentReqestType = 356;
constexpr int kUpdateRegistrationInfoType = 381;
constexpr int kRefreshExternalPlayerBalancesType = 696;

// Play money is always asked for in its own money type.
constexpr std::int32_t kPlayMoneyType = 'P';

} // namespace

void CClientDataModel::requestGetBalance(const void* owner)
{
    sendRequest(*this, kGetBalanceType, {}, owner);
}

void CClientDataModel::requestGetPlayerBalanceWithTableStacks(std::int32_t moneyType,
                                                              const void* owner)
{
    sendRequest(*this, kGetPlayerBalanceWithTableStacksType,
                {{"playerId", 0u}, {"moneyType", moneyType}}, owner);
}

void CClientDataModel::requestRefreshExternalPlayerBalances(const void* owner)
{
    sendRequest(*this, kRefreshExternalPlayerBalancesType, {}, owner);
}

void CClientDataModel::requestChangePassword(const CStringUtf8& oldPassword,
                                             const CStringUtf8& newPassword, const void* owner)
{
    sendRequest(*this, kChangePasswordType,
                {{"oldPassword", oldPassword}, {"newPassword", newPassword}}, owner);
}

void CClientDataModel::requestSetPassword(std::uint32_t playerId, const CStringUtf8& newPassword,
                                          const void* owner)
{
    sendRequest(*this, kSetPasswordType, {{"playerId", playerId}, {"newPassword", newPassword}},
                owner);
}

void CClientDataModel::requestChangeMailingAddress(
    const CStringUtf8& firstName, const CStringUtf8& lastName, const CStringUtf8& address,
    const CStringUtf8& city, const CStringUtf8& zipCode, std::uint32_t countryId,
    const CStringUtf8& state, const CStringUtf8& phoneNumber, const void* owner)
{
    sendRequest(*this, kChangeMailingAddressType,
                {{"firstName", firstName},
                 {"lastName", lastName},
                 {"countryId", countryId},
                 {"state", state},
                 {"zipCode", zipCode},
                 {"city", city},
                 {"address", address},
                 {"phoneNumber", phoneNumber}},
                owner);
}

void CClientDataModel::requestUpdateRegistrationInfo(
    std::uint32_t countryId, const CStringUtf8& city, const CStringUtf8& dob, std::int32_t gender,
    const CStringUtf8& firstName, const CStringUtf8& familyName, const void* owner)
{
    sendRequest(*this, kUpdateRegistrationInfoType,
                {{"firstName", firstName},
                 {"familyName", familyName},
                 {"countryId", countryId},
                 {"city", city},
                 {"dob", dob},
                 {"gender", gender}},
                owner);
}

void CClientDataModel::requestChangeEMail(const CStringUtf8& eMail, const void* owner)
{
    sendRequest(*this, kChangeEMailType, {{"eMail", eMail}}, owner);
}

void CClientDataModel::requestAddPlayMoney(const void* owner)
{
    sendRequest(*this, kAddPlayMoneyType, {{"moneyType", kPlayMoneyType}}, owner);
}

void CClientDataModel::requestGetTransactions(const std::vector<std::int32_t>& moneyTypes,
                                              const CStringUtf8& fromStamp,
                                              const CStringUtf8& toStamp, const void* owner)
{
    sendRequest(*this, kGetTransactionsType,
                {{"moneyTypes", moneyTypes}, {"fromStamp", fromStamp}, {"toStamp", toStamp}},
                owner);
}

void CClientDataModel::requestGetHandsHistory(std::uint32_t tournamentId, std::uint32_t tableId,
                                              const CStringUtf8& dateFrom,
                                              const CStringUtf8& dateTo, const void* owner)
{
    sendRequest(*this, kGetHandsHistoryType,
                {{"dateFrom", dateFrom},
                 {"dateTo", dateTo},
                 {"tableId", tableId},
                 {"tournamentId", tournamentId}},
                owner);
}

void CClientDataModel::requestGetTableHandsHistory(std::uint32_t tableId, const void* owner)
{
    requestGetHandsHistory(0, tableId, CStringUtf8(), CStringUtf8(), owner);
}

void CClientDataModel::requestHistoryPlayerInTournamentReqest(const CStringUtf8& dateFrom,
                                                              const CStringUtf8& dateTo,
                                                              const void* owner)
{
    sendRequest(*this, kHistoryPlayerInTournamentReqestType,
                {{"dateFrom", dateFrom}, {"dateTo", dateTo}}, owner);
}

void CClientDataModel::requestGetGameReport(std::uint32_t gameId, const void* owner)
{
    sendRequest(*this, kGetGameReportType, {{"gameId", gameId}}, owner);
}

} // namespace Poker::cdm
