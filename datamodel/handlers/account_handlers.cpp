// The handlers that keep the player's account and the lobby statistics current: "UserDetails",
// the balance with table stacks, a changed password and "LobbyState". Worker thread, under the
// dispatcher's mutex.

#include "config/mini_config.h"
#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "protocol/attribute_list.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/achievements.h"
#include "protocol/records/cash_info.h"
#include "protocol/records/features.h"
#include "protocol/vector_field.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kPlayerBalanceWithTableStacksType = 283;
constexpr int kAccountResultType = 1;

// The fields of "UserDetails" that become the account record, by the kind they travel as.
struct CAccountTextField
{
    const char* name;
    CStringUtf8 CAccountData::*member;
};
struct CAccountUIntField
{
    const char* name;
    std::uint32_t CAccountData::*member;
};
struct CAccountIntField
{
    const char* name;
    std::int32_t CAccountData::*member;
};
struct CAccountBoolField
{
    const char* name;
    bool CAccountData::*member;
};

// clang-format off
constexpr CAccountTextField kAccountTextFields[] = {
    {"nickName", &CAccountData::nickName},       {"firstName", &CAccountData::firstName},
    {"familyName", &CAccountData::familyName},   {"middleName", &CAccountData::middleName},
    {"state", &CAccountData::state},             {"zipCode", &CAccountData::zipCode},
    {"city", &CAccountData::city},               {"phoneNumber", &CAccountData::phoneNumber},
    {"eMail", &CAccountData::eMail},             {"address", &CAccountData::address},
    {"bonusCode", &CAccountData::bonusCode},     {"referredBy", &CAccountData::referredBy},
    {"tag", &CAccountData::tag},                 {"pre", &CAccountData::pre},
    {"dob", &CAccountData::dob},                 {"displayName", &CAccountData::displayName},
    {"notes", &CAccountData::notes},             {"pendedEmail", &CAccountData::pendedEmail},
    {"notificationLang", &CAccountData::notificationLang},
};
constexpr CAccountUIntField kAccountUIntFields[] = {
    {"countryId", &CAccountData::countryId},
    {"avatar", &CAccountData::avatar},
    {"playerRateFloor", &CAccountData::playerRateFloor},
    {"preferedCurrencyId", &CAccountData::preferedCurrencyId},
    {"tfaFlags", &CAccountData::tfaFlags},
    {"numRemainingRegistrationSteps", &CAccountData::numRemainingRegistrationSteps},
};
constexpr CAccountIntField kAccountIntFields[] = {
    {"gender", &CAccountData::gender},
    {"playerLevel", &CAccountData::playerLevel},
    {"proColor", &CAccountData::proColor},
    {"tfaType", &CAccountData::tfaType},
    {"tfaAttemptsNumber", &CAccountData::tfaAttemptsNumber},
};
constexpr CAccountBoolField kAccountBoolFields[] = {
    {"needApprove", &CAccountData::needApprove},
    {"affiliate", &CAccountData::affiliate},
    {"pro", &CAccountData::pro},
    {"verified", &CAccountData::verified},
    {"sendInfoNotifications", &CAccountData::sendInfoNotifications},
    {"sendSystemNotifications", &CAccountData::sendSystemNotifications},
};
// clang-format on

CAccountData accountFromUserDetails(const CMessage& message)
{
    CAccountData account;
    for (const CAccountTextField& field : kAccountTextFields) {
        account.*field.member = message.value<CStringUtf8>(field.name);
    }
    for (const CAccountUIntField& field : kAccountUIntFields) {
        account.*field.member = message.value<unsigned int>(field.name);
    }
    for (const CAccountIntField& field : kAccountIntFields) {
        account.*field.member = message.value<int>(field.name);
    }
    for (const CAccountBoolField& field : kAccountBoolFields) {
        account.*field.member = message.value<bool>(field.name);
    }
    if (message.type().hasField("attributes")) {
        for (const auto& [key, value] :
             message.value<CAttributesInfo>("attributes").attributeEntries()) {
            account.attributes[key] = value;
        }
    }
    return account;
}

template <class Record>
const std::vector<Record>& recordList(const CMessage& message, const char* name)
{
    return message.field<CRecordVecHolder<Record>>(name).elements();
}

} // namespace

void CClientDataModel::onUserDetails(CServerCB&, const std::shared_ptr<CMessage>& message)
{
    const bool firstAfterLogin = m_account.getAccountData().nickName.isEmpty();
    const CAccountData account = accountFromUserDetails(*message);
    m_account.setAccountData(account);

    std::vector<std::int32_t> moneyTypes;
    for (const CCashInfo& cash : recordList<CCashInfo>(*message, "cashInfoList")) {
        m_account.setBalance(cash.mt, cash.ma);
        moneyTypes.push_back(cash.mt);
    }
    m_account.setPlayerRate(static_cast<std::int32_t>(message->value<unsigned int>("playerRate")));
    m_account.setLobbyShopActionBlocked(message->value<bool>("lobbyShopActionBlocked"));
    m_account.setGroupActivityAssigned(message->value<bool>("isGroupActivityAssigned"));

    auto notification = std::make_unique<CNotification>(ntAccountUpdated);
    notification->setIntParam(firstAfterLogin ? 1 : 0);
    m_notifications.push(std::move(notification));

    if (!moneyTypes.empty()) {
        requestGetPlayerBalanceWithTableStacks(moneyTypes.front(), nullptr);
    }
    if (!m_sessionState.getLogin().isEmpty()) {
        if (m_miniConfig.getUseEmailAsLoginAtAuthentication() && !account.eMail.isEmpty()) {
            m_sessionState.setLogin(account.eMail);
        } else if (m_miniConfig.getUsePhoneAsLoginAtAuthentication() &&
                   !account.phoneNumber.isEmpty()) {
            m_sessionState.setLogin(account.phoneNumber);
        }
    }
    for (const CPlayerStatisticInfo& statistic :
         recordList<CPlayerStatisticInfo>(*message, "playerStatisticsByGameTypes")) {
        m_account.setPlayerStatistic(statistic);
    }
    for (const CPlayerFeatureInfo& feature :
         recordList<CPlayerFeatureInfo>(*message, "playerFeatures")) {
        m_account.setPlayerFeature(feature);
    }
}

void CClientDataModel::onGetPlayerBalanceWithTableStacksResponse(
    CServerCB&, const std::shared_ptr<CMessage>& request, const std::shared_ptr<CMessage>& response,
    const void*)
{
    if (response->type().id() != kPlayerBalanceWithTableStacksType) {
        return;
    }
    const std::int32_t moneyType = request->value<int>("moneyType");
    const std::int64_t balance = response->value<long long>("balance");
    const std::int64_t tableStacks = response->value<long long>("tableStacks");
    m_account.setBalance(moneyType, balance);
    m_account.setTableStacks(moneyType, tableStacks);
    m_sessionState.setSessionStartBalanceOnce(moneyType, balance + tableStacks);
    for (const CCashInfo& cash : recordList<CCashInfo>(*response, "cashInfoList")) {
        m_account.setTableStacks(cash.mt, cash.ma);
    }
    auto notification = std::make_unique<CNotification>(ntAccountUpdated);
    notification->setTag(CStringUtf8("tableStacks"));
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onChangePasswordResponse(CServerCB&,
                                                const std::shared_ptr<CMessage>& request,
                                                const std::shared_ptr<CMessage>& response,
                                                const void*)
{
    if (response->type().id() == kAccountResultType && response->value<int>("resultCode") == 0) {
        m_sessionState.setPassword(request->value<CStringUtf8>("newPassword"));
    }
}

void CClientDataModel::onLobbyState(CServerCB&, const std::shared_ptr<CMessage>& message)
{
    CLobbyStateInfo state;
    state.upTime = message->value<int>("upTime");
    state.sessions = message->value<int>("sessions");
    state.activePlayers = message->value<int>("activePlayers");
    state.activeTables = message->value<int>("activeTables");
    state.activeTournaments = message->value<int>("activeTournaments");
    state.softPaused = message->value<bool>("softPaused");
    state.chatDisabled = message->value<bool>("chatDisabled");
    state.badBeatJackpot = message->value<long long>("badBeatJackpot");
    state.monteCarloBoardJackpot = message->value<long long>("monteCarloBoardJackpot");
    state.monteCarloBoardJackpotAllInOrFold =
        message->value<long long>("monteCarloBoardJackpotAllInOrFold");
    state.smartJackpot = message->value<long long>("smartJackpot");
    state.tamquilJackpot_micro = message->value<long long>("tamquilJackpot_micro");
    state.tamquilJackpot_low = message->value<long long>("tamquilJackpot_low");
    state.tamquilJackpot_middle = message->value<long long>("tamquilJackpot_middle");
    state.tamquilJackpot_high = message->value<long long>("tamquilJackpot_high");
    state.tamquilJackpot_vip = message->value<long long>("tamquilJackpot_vip");
    state.tablesEffective = message->value<int>("tablesEffective");
    state.sessionsEffective = message->value<int>("sessionsEffective");
    state.playingPlayersEffective = message->value<int>("playingPlayersEffective");
    state.lobbyStatDetails = recordList<CLobbyStatDetail>(*message, "lobbyStatDetails");
    state.tablesNonEmpty = message->value<int>("tablesNonEmpty");
    m_sessionState.storeLobbyState(state);
    m_notifications.push(std::make_unique<CNotification>(ntLobbyStateUpdated));
}

} // namespace Poker::cdm
