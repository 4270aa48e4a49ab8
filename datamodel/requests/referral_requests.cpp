// The change-referrer dialog's requests (the referral control, a player's referrals, the
// look-ups of a nick by id and of an id by nick), the manual table templates, the table
// window's insurance time bank and rabbit hunting, the preferred currency and the confirmation
// of a custom lobby text. The table options, the currency and the confirmation log a logic
// error with their arguments; the others pass every exception on.

#include "base/string_utf8.h"
#include "datamodel/client_data_model.h"
#include "datamodel/requests/request_steps.h"

#include <cstdint>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kGetPlayerIdByNickType = 210;
constexpr int kReferalControlType = 626;
constexpr int kGetReferalsListType = 627;
constexpr int kGetPlayerNickByIdType = 629;
constexpr int kActivateInsuranceTimeBankType = 636;
constexpr int kActivateRabbitHuntingType = 637;
constexpr int kGetManualTableTemplatesListType = 661;
constexpr int kChangePreferredCurrencyType = 728;
constexpr int kConfirmLobbyCustomTextType = 781;

constexpr std::uint32_t kReferalControlAction = 0;
constexpr std::uint32_t kReferalControlOp1Action = 1;

void sendReferalControl(CClientDataModel& model, std::uint32_t refererPlayerId,
                        std::uint32_t referalPlayerId, std::uint32_t action, const void* owner)
{
    sendRequest(model, kReferalControlType,
                {{"refererPlayerId", refererPlayerId},
                 {"referalPlayerId", referalPlayerId},
                 {"initiatorPlayerId", model.account().getPlayerId()},
                 {"action", action}},
                owner);
}

} // namespace

void CClientDataModel::requestReferalControl(std::uint32_t refererPlayerId,
                                             std::uint32_t referalPlayerId, const void* owner)
{
    sendReferalControl(*this, refererPlayerId, referalPlayerId, kReferalControlAction, owner);
}

void CClientDataModel::requestReferalControlOp1(std::uint32_t refererPlayerId,
                                                std::uint32_t referalPlayerId, const void* owner)
{
    sendReferalControl(*this, refererPlayerId, referalPlayerId, kReferalControlOp1Action, owner);
}

void CClientDataModel::requestGetReferalsList(std::uint32_t playerId, const void* owner)
{
    sendRequest(*this, kGetReferalsListType, {{"playerId", playerId}}, owner);
}

void CClientDataModel::requestGetPlayerNickById(std::uint32_t playerId, const void* owner)
{
    const CStringUtf8 anySkin;
    sendRequest(*this, kGetPlayerNickByIdType, {{"playerId", playerId}, {"skinKey", anySkin}},
                owner);
}

void CClientDataModel::requestGetPlayerIdByNick(const CStringUtf8& nick, const void* owner)
{
    const CStringUtf8 anySkin;
    sendRequest(*this, kGetPlayerIdByNickType, {{"playerNick", nick}, {"skinKey", anySkin}}, owner);
}

void CClientDataModel::requestGetManualTableTemplatesList(const void* owner)
{
    sendRequest(*this, kGetManualTableTemplatesListType, {}, owner);
}

void CClientDataModel::requestActivateInsuranceTimeBank(std::uint32_t tableId,
                                                        std::uint32_t productId, std::int32_t time,
                                                        const void* owner)
{
    CStringUtf8 arguments = requestArgumentsText(tableId, productId);
    arguments += ", ";
    arguments += CStringUtf8::fromInt(time);
    runLoggingFailures("requestActivateInsuranceTimeBank", arguments, [&] {
        sendRequest(*this, kActivateInsuranceTimeBankType,
                    {{"tableId", tableId}, {"time", time}, {"productId", productId}}, owner);
    });
}

void CClientDataModel::requestActivateRabbitHunting(std::uint32_t tableId,
                                                    std::uint32_t playerEntryIdx,
                                                    std::uint32_t productId, const void* owner)
{
    // The line leaves the entry out.
    runLoggingFailures("requestActivateRabbitHunting", requestArgumentsText(tableId, productId),
                       [&] {
                           sendRequest(*this, kActivateRabbitHuntingType,
                                       {{"tableId", tableId},
                                        {"productId", productId},
                                        {"playerEntryIdx", playerEntryIdx}},
                                       owner);
                       });
}

void CClientDataModel::requestChangePreferredCurrency(std::uint32_t currencyId, const void* owner)
{
    runLoggingFailures("requestChangePreferredCurrency", requestArgumentText(currencyId), [&] {
        sendRequest(*this, kChangePreferredCurrencyType, {{"preferredCurrencyId", currencyId}},
                    owner);
    });
}

void CClientDataModel::requestConfirmLobbyCustomMessage(std::uint32_t confirmationId,
                                                        const void* owner)
{
    runLoggingFailures("requestConfirmLobbyCustomMessage", requestArgumentText(confirmationId),
                       [&] {
                           sendRequest(*this, kConfirmLobbyCustomTextType,
                                       {{"confirmationId", confirmationId}}, owner);
                       });
}

} // namespace Poker::cdm
