// The union windows' requests: creating, searching, changing and destroying a union of clubs,
// its members and membership requests with the decisions on them, the chips moved from the
// union to a club or from the owner club into a union jackpot, the financial history and the
// checks made before creating or joining a union. None of them logs: every exception reaches
// the caller.

#include "datamodel/client_data_model.h"
#include "datamodel/requests/request_steps.h"
#include "protocol/message.h"
#include "protocol/records/club_union.h"

#include <algorithm>
#include <vector>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

namespace uniontype {
constexpr int kCreate = 584;
constexpr int kDestroy = 585;
constexpr int kUpdate = 586;
constexpr int kMembershipRequest = 587;
constexpr int kDecisionForMembershipRequest = 589;
constexpr int kGetMembershipRequestList = 590;
constexpr int kDelMember = 592;
constexpr int kGetMembersList = 593;
constexpr int kGetInfo = 595;
constexpr int kSearch = 596;
constexpr int kToClubTransfer = 602;
constexpr int kGetFinancialHistory = 606;
constexpr int kCreateValidation = 609;
constexpr int kMembershipRequestValidation = 610;
constexpr int kOwnerClubToJackpotTransfer = 659;
} // namespace uniontype

// Sends the union's record as the clubs store holds it, changed by `change`. Only a union
// whose record arrived counts: one known from a members or requests list alone holds a
// default record, which would reset the union's name and settings on the server.
template <class Change>
void sendUnionUpdate(CClientDataModel& model, std::uint32_t unionId, Change change,
                     const void* owner)
{
    const std::vector<CClubUnionInfo> unions = model.clubsStore().getUnions();
    const auto stored =
        std::find_if(unions.begin(), unions.end(),
                     [unionId](const CClubUnionInfo& info) { return info.id == unionId; });
    if (unionId == 0 || stored == unions.end()) {
        return;
    }
    CClubUnionInfo info = *stored;
    change(info);
    sendRequest(model, uniontype::kUpdate, {{"unionOwnerPlayerId", 0u}, {"union", info}}, owner);
}

// Two's complement negation: the lowest amount has no opposite and stays itself.
std::int64_t negatedAmount(std::int64_t amount)
{
    return static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(amount));
}

} // namespace

void CClientDataModel::requestClubUnionCreate(std::uint32_t ownerClubId, const CStringUtf8& name,
                                              const void* owner)
{
    sendRequest(*this, uniontype::kCreate,
                {{"name", name},
                 {"unionOwnerPlayerId", m_account.getPlayerId()},
                 {"unionOwnerClubId", ownerClubId}},
                owner);
}

void CClientDataModel::requestClubUnionCreateValidation(std::uint32_t ownerClubId,
                                                        const void* owner)
{
    sendRequest(
        *this, uniontype::kCreateValidation,
        {{"unionOwnerPlayerId", m_account.getPlayerId()}, {"unionOwnerClubId", ownerClubId}},
        owner);
}

void CClientDataModel::requestSearchClubUnion(std::uint32_t searchId, const void* owner)
{
    sendRequest(*this, uniontype::kSearch, {{"srcMsgId", 0u}, {"searchId", searchId}}, owner);
}

void CClientDataModel::requestClubUnionMembershipRequest(std::uint32_t unionId,
                                                         std::uint32_t requestedClubId,
                                                         const CStringUtf8& requestText,
                                                         const void* owner)
{
    sendRequest(*this, uniontype::kMembershipRequest,
                {{"requestedPlayerId", 0u},
                 {"requestedClubId", requestedClubId},
                 {"unionId", unionId},
                 {"requestText", requestText}},
                owner);
}

void CClientDataModel::requestClubUnionMembershipRequestValidation(std::uint32_t requestedClubId,
                                                                   const void* owner)
{
    sendRequest(*this, uniontype::kMembershipRequestValidation,
                {{"requestedPlayerId", 0u}, {"requestedClubId", requestedClubId}}, owner);
}

void CClientDataModel::requestGetClubUnionMembershipRequestList(std::uint32_t unionId,
                                                                const void* owner)
{
    sendRequest(*this, uniontype::kGetMembershipRequestList,
                {{"unionOwnerPlayerId", 0u}, {"unionId", unionId}}, owner);
}

void CClientDataModel::requestDecisionForClubUnionMembershipRequest(std::uint32_t unionId,
                                                                    std::uint32_t requestedClubId,
                                                                    bool decision,
                                                                    const CStringUtf8& comment,
                                                                    const void* owner)
{
    sendRequest(*this, uniontype::kDecisionForMembershipRequest,
                {{"unionOwnerPlayerId", 0u},
                 {"unionId", unionId},
                 {"requestedClubId", requestedClubId},
                 {"decision", decision},
                 {"decisionComment", comment}},
                owner);
}

void CClientDataModel::requestGetClubUnionMembersList(std::uint32_t unionId, const void* owner)
{
    sendRequest(*this, uniontype::kGetMembersList,
                {{"unionId", unionId}, {"unionOwnerPlayerId", 0u}}, owner);
}

void CClientDataModel::requestDelClubUnionMember(std::uint32_t unionId, std::uint32_t clubId,
                                                 const void* owner)
{
    sendRequest(*this, uniontype::kDelMember,
                {{"unionId", unionId}, {"unionOwnerPlayerId", 0u}, {"clubId", clubId}}, owner);
}

void CClientDataModel::requestGetClubUnionInfo(std::uint32_t unionId, const void* owner)
{
    sendRequest(*this, uniontype::kGetInfo, {{"unionId", unionId}, {"unionOwnerPlayerId", 0u}},
                owner);
}

void CClientDataModel::requestClubUnionDestroy(std::uint32_t unionId, const void* owner)
{
    sendRequest(*this, uniontype::kDestroy, {{"unionOwnerPlayerId", 0u}, {"unionId", unionId}},
                owner);
}

void CClientDataModel::requestGetClubUnionFinancialHistory(std::uint32_t unionId,
                                                           const CStringUtf8& dateFrom,
                                                           const CStringUtf8& dateTo,
                                                           const void* owner)
{
    sendRequest(
        *this, uniontype::kGetFinancialHistory,
        {{"dateFrom", dateFrom}, {"dateTo", dateTo}, {"unionId", unionId}, {"ownerPlayerId", 0u}},
        owner);
}

// --- Updates of the stored record -----------------------------------------------------------

void CClientDataModel::requestClubUnionUpdateName(std::uint32_t unionId, const CStringUtf8& name,
                                                  const void* owner)
{
    sendUnionUpdate(
        *this, unionId, [&name](CClubUnionInfo& info) { info.name = name; }, owner);
}

void CClientDataModel::requestClubUnionUpdateGamePermissionSchema(std::uint32_t unionId,
                                                                  char schema, const void* owner)
{
    sendUnionUpdate(
        *this, unionId, [schema](CClubUnionInfo& info) { info.gamePermissionSchema = schema; },
        owner);
}

void CClientDataModel::requestClubUnionUpdateJackpotOptions(std::uint32_t unionId,
                                                            bool useSeparateJackpotBank,
                                                            bool jackpotAutoTopUp,
                                                            const void* owner)
{
    sendUnionUpdate(
        *this, unionId,
        [=](CClubUnionInfo& info) {
            info.useSeparateJackpotBank = useSeparateJackpotBank;
            info.jackpotAutoTopUp = jackpotAutoTopUp;
        },
        owner);
}

// --- Transfers ------------------------------------------------------------------------------

void CClientDataModel::requestUnionToClubTransfer(std::uint32_t unionId, std::uint32_t clubId,
                                                  std::int32_t moneyType, std::int64_t amount,
                                                  bool negate, const void* owner)
{
    const CStringUtf8 noNotes;
    sendRequest(*this, uniontype::kToClubTransfer,
                {{"unionId", unionId},
                 {"clubId", clubId},
                 {"moneyType", moneyType},
                 {"amount", negate ? negatedAmount(amount) : amount},
                 {"paramNotes", noNotes}},
                owner);
}

void CClientDataModel::requestUnionOwnerClubToJackpotTransfer(
    std::uint32_t unionId, std::int32_t jackpotType, std::int32_t jackpotMoneyType,
    std::int64_t amount, std::int32_t unionOwnerClubMoneyType, const void* owner)
{
    const CStringUtf8 noNotes;
    sendRequest(*this, uniontype::kOwnerClubToJackpotTransfer,
                {{"unionId", unionId},
                 {"jackpotMoneyType", jackpotMoneyType},
                 {"jackpotType", jackpotType},
                 {"amount", amount},
                 {"unionOwnerClubMoneyType", unionOwnerClubMoneyType},
                 {"paramNotes", noNotes}},
                owner);
}

} // namespace Poker::cdm
