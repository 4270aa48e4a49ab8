// The club windows' requests: the owner's and the player's club lists, a club's tables,
// tournaments, members and texts, creating, renaming and destroying clubs, the membership,
// table-participation and tournament-registration requests with the decisions on them, the
// histories and statistics, chip transfers, roles, agents and agent options, the club tables'
// duration, resumption and kick-outs, and the check before a club game is created. None of
// them logs: every exception reaches the caller.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"
#include "protocol/message.h"
#include "protocol/records/table_info.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

namespace clubtype {
constexpr int kCreateClub = 486;
constexpr int kUpdateClub = 487;
constexpr int kDestroyClub = 488;
constexpr int kGetOwerClubsList = 489;
constexpr int kGetPlayerClubsList = 490;
constexpr int kMembershipRequest = 492;
constexpr int kDecisionForMembershipRequest = 494;
constexpr int kGetMembershipRequestList = 495;
constexpr int kDelMember = 502;
constexpr int kGetMembersList = 503;
constexpr int kDestroyTable = 506;
constexpr int kUpdateTable = 507;
constexpr int kGetTablesList = 508;
constexpr int kSearch = 510;
constexpr int kOwnerToPlayerTransfer = 512;
constexpr int kPlayerToOwnerTransfer = 513;
constexpr int kDecisionForTableParticipationRequest = 519;
constexpr int kGetTableParticipationRequestList = 520;
constexpr int kResumeTableByOwner = 534;
constexpr int kExtendTableDuration = 535;
constexpr int kGetPlayerHistory = 536;
constexpr int kGetOwnerHistory = 538;
constexpr int kGetFinancialHistory = 540;
constexpr int kAssignRole = 542;
constexpr int kAssignAgent = 543;
constexpr int kSetAgentOptions = 544;
constexpr int kGetInvitationText = 552;
constexpr int kGetTournamentsList = 560;
constexpr int kKickOutPlayerFromTable = 566;
constexpr int kTournamentRegistrationRequestList = 568;
constexpr int kDecisionForTournamentRegistrationRequest = 570;
constexpr int kGetOwnerTableHistory = 574;
constexpr int kGetPlayerClubInfo = 597;
constexpr int kCreateGameValidation = 603;
constexpr int kSetNoticeText = 653;
constexpr int kGetNoticeText = 654;
constexpr int kGetMemberInfoStatistics = 657;
constexpr int kGetAgentDetailsInfo = 672;
constexpr int kGetOwnerHistoryStep1Total = 681;
constexpr int kGetOwnerHistoryStep2TableDetails = 683;
constexpr int kGetOwnerHistoryStep2TournamentDetails = 685;
} // namespace clubtype

constexpr std::uint32_t kDefaultClubListsInterval = 30;

// A one-byte letter as its unsigned value: a char above 127 must not widen with its sign.
std::uint32_t unsignedLetter(char letter)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(letter));
}

// Whether a list request for the club is pending and younger than the configured interval;
// the configuration draws the interval's spread anew on each call.
bool isClubListFresh(CClientDataModel& model, int typeId, std::uint32_t clubId,
                     const char* intervalSetting)
{
    double age = 0.0;
    return model.dispatcher().isRequestPending(typeId, "clubId", clubId, &age) &&
           age < static_cast<double>(model.miniConfig().getUIntValue(CStringUtf8(intervalSetting),
                                                                     kDefaultClubListsInterval));
}

void sendAssignAgent(CClientDataModel& model, std::uint32_t clubId, std::uint32_t playerId,
                     std::uint32_t agentPlayerId, std::uint32_t operation, const void* owner)
{
    sendRequest(model, clubtype::kAssignAgent,
                {{"clubId", clubId},
                 {"playerId", playerId},
                 {"assignAgentPlayerId", model.account().getPlayerId()},
                 {"agentPlayerId", agentPlayerId},
                 {"operation", operation}},
                owner);
}

} // namespace

// --- Lists, with their guards -------------------------------------------------------------

void CClientDataModel::requestGetOwerClubsList(bool force, const void* owner)
{
    if (!force && m_dispatcher->isRequestPending(clubtype::kGetOwerClubsList)) {
        return;
    }
    sendRequest(*this, clubtype::kGetOwerClubsList, {{"ownerPlayerId", 0u}}, owner);
}

void CClientDataModel::requestGetPlayerClubsList(bool force, const void* owner)
{
    if (!force && m_dispatcher->isRequestPending(clubtype::kGetPlayerClubsList)) {
        return;
    }
    sendRequest(*this, clubtype::kGetPlayerClubsList, {{"playerId", 0u}}, owner);
}

void CClientDataModel::requestGetClubTablesList(std::uint32_t clubId, bool force, const void* owner)
{
    if (!force &&
        isClubListFresh(*this, clubtype::kGetTablesList, clubId, "TablesListUpdateInterval")) {
        return;
    }
    sendRequest(*this, clubtype::kGetTablesList, {{"clubId", clubId}, {"playerId", 0u}}, owner);
}

void CClientDataModel::requestGetClubTournamentsList(std::uint32_t clubId, const void* owner)
{
    if (isClubListFresh(*this, clubtype::kGetTournamentsList, clubId,
                        "TournamentsListUpdateInterval")) {
        return;
    }
    // Unlike the other requests this one never waits for a connection to come.
    if (!m_lobbyServer->isConnected()) {
        return;
    }
    sendRequest(*this, clubtype::kGetTournamentsList, {{"clubId", clubId}}, owner);
}

void CClientDataModel::requestGetClubMembersList(std::uint32_t clubId, const void* owner)
{
    sendRequest(*this, clubtype::kGetMembersList, {{"clubId", clubId}}, owner);
}

void CClientDataModel::requestGetClubMembershipRequestList(std::uint32_t clubId, const void* owner)
{
    sendRequest(*this, clubtype::kGetMembershipRequestList, {{"clubId", clubId}}, owner);
}

void CClientDataModel::requestGetClubTableParticipationRequestList(std::uint32_t clubId,
                                                                   std::uint32_t tableId,
                                                                   const void* owner)
{
    sendRequest(*this, clubtype::kGetTableParticipationRequestList,
                {{"clubId", clubId}, {"tableId", tableId}}, owner);
}

void CClientDataModel::requestClubTournamentRegistrationRequestList(std::uint32_t clubId,
                                                                    std::uint32_t tournamentId,
                                                                    const void* owner)
{
    sendRequest(*this, clubtype::kTournamentRegistrationRequestList,
                {{"clubId", clubId}, {"tournamentId", tournamentId}}, owner);
}

// --- Clubs, their texts and members ---------------------------------------------------------

void CClientDataModel::requestCreateClub(const CStringUtf8& name, const void* owner)
{
    sendRequest(*this, clubtype::kCreateClub, {{"name", name}, {"ownerPlayerId", 0u}}, owner);
}

void CClientDataModel::requestUpdateClub(std::uint32_t clubId, const CStringUtf8& name,
                                         const void* owner)
{
    sendRequest(*this, clubtype::kUpdateClub, {{"clubId", clubId}, {"name", name}}, owner);
}

void CClientDataModel::requestDestroyClub(std::uint32_t clubId, const void* owner)
{
    sendRequest(*this, clubtype::kDestroyClub, {{"clubId", clubId}}, owner);
}

void CClientDataModel::requestSearchClub(std::uint32_t searchId, const void* owner)
{
    sendRequest(*this, clubtype::kSearch, {{"srcMsgId", 0u}, {"searchId", searchId}}, owner);
}

void CClientDataModel::requestSetClubNoticeText(std::uint32_t clubId, const CStringUtf8& notice,
                                                const void* owner)
{
    sendRequest(*this, clubtype::kSetNoticeText, {{"clubId", clubId}, {"notice", notice}}, owner);
}

void CClientDataModel::requestGetClubNoticeText(std::uint32_t clubId, const void* owner)
{
    sendRequest(*this, clubtype::kGetNoticeText, {{"clubId", clubId}}, owner);
}

void CClientDataModel::requestGetClubInvitationText(std::uint32_t clubId, const void* owner)
{
    sendRequest(*this, clubtype::kGetInvitationText, {{"clubId", clubId}}, owner);
}

void CClientDataModel::requestGetPlayerClubInfo(std::uint32_t clubId, const void* owner)
{
    sendRequest(*this, clubtype::kGetPlayerClubInfo, {{"playerId", 0u}, {"clubId", clubId}}, owner);
}

void CClientDataModel::requestClubMembershipRequest(std::uint32_t clubId,
                                                    const CStringUtf8& requestText,
                                                    std::uint32_t agentPlayerId, const void* owner)
{
    sendRequest(*this, clubtype::kMembershipRequest,
                {{"clubId", clubId},
                 {"playerId", 0u},
                 {"requestText", requestText},
                 {"agentPlayerId", agentPlayerId}},
                owner);
}

void CClientDataModel::requestDecisionForClubMembershipRequest(std::uint32_t clubId,
                                                               std::uint32_t playerId,
                                                               bool decision,
                                                               const CStringUtf8& comment,
                                                               const void* owner)
{
    sendRequest(*this, clubtype::kDecisionForMembershipRequest,
                {{"clubId", clubId},
                 {"playerId", playerId},
                 {"decision", decision},
                 {"decisionComment", comment}},
                owner);
}

void CClientDataModel::requestDelClubMember(std::uint32_t clubId, std::uint32_t playerId,
                                            const void* owner)
{
    sendRequest(*this, clubtype::kDelMember, {{"clubId", clubId}, {"playerId", playerId}}, owner);
}

// --- Club tables and tournaments ------------------------------------------------------------

void CClientDataModel::requestUpdateTableForClub(const CTableInfo& table, const void* owner)
{
    sendRequest(*this, clubtype::kUpdateTable,
                {{"clubId", table.club}, {"tableId", table.tableId}, {"info", table}}, owner);
}

void CClientDataModel::requestDestroyTableForClub(std::uint32_t clubId, std::uint32_t tableId,
                                                  const void* owner)
{
    sendRequest(*this, clubtype::kDestroyTable, {{"clubId", clubId}, {"tableId", tableId}}, owner);
}

void CClientDataModel::requestResumeClubTableByOwner(std::uint32_t clubId, std::uint32_t tableId,
                                                     const void* owner)
{
    sendRequest(*this, clubtype::kResumeTableByOwner, {{"clubId", clubId}, {"tableId", tableId}},
                owner);
}

void CClientDataModel::requestExtendClubTableDuration(std::uint32_t clubId, std::uint32_t tableId,
                                                      std::uint32_t extraTimeValue,
                                                      const void* owner)
{
    sendRequest(*this, clubtype::kExtendTableDuration,
                {{"clubId", clubId}, {"tableId", tableId}, {"extraTimeValue", extraTimeValue}},
                owner);
}

void CClientDataModel::requestDecisionForClubTableParticipationRequest(std::uint32_t clubId,
                                                                       std::uint32_t tableId,
                                                                       std::uint32_t playerId,
                                                                       bool decision,
                                                                       const void* owner)
{
    sendRequest(
        *this, clubtype::kDecisionForTableParticipationRequest,
        {{"clubId", clubId}, {"tableId", tableId}, {"playerId", playerId}, {"decision", decision}},
        owner);
}

void CClientDataModel::requestClubKickOutPlayerFromTable(std::uint32_t clubId,
                                                         std::uint32_t tableId,
                                                         std::uint32_t playerId, const void* owner)
{
    sendRequest(
        *this, clubtype::kKickOutPlayerFromTable,
        {{"clubId", clubId}, {"playerId", playerId}, {"tableId", tableId}, {"kickoutPlayerId", 0u}},
        owner);
}

void CClientDataModel::requestDecisionForClubTournamentRegistrationRequest(
    std::uint32_t clubId, std::uint32_t tournamentId, std::uint32_t playerId, bool decision,
    const void* owner)
{
    sendRequest(*this, clubtype::kDecisionForTournamentRegistrationRequest,
                {{"clubId", clubId},
                 {"tournamentId", tournamentId},
                 {"playerId", playerId},
                 {"decision", decision}},
                owner);
}

void CClientDataModel::requestCreateClubGameValidation(std::uint32_t clubId,
                                                       std::uint32_t creatorPlayerId,
                                                       const void* owner)
{
    sendRequest(*this, clubtype::kCreateGameValidation,
                {{"clubId", clubId}, {"creatorPlayerId", creatorPlayerId}}, owner);
}

// --- Histories and statistics ---------------------------------------------------------------

void CClientDataModel::requestGetClubPlayerHistory(const CStringUtf8& dateFrom,
                                                   const CStringUtf8& dateTo, const void* owner)
{
    sendRequest(*this, clubtype::kGetPlayerHistory,
                {{"dateFrom", dateFrom}, {"dateTo", dateTo}, {"playerId", 0u}}, owner);
}

void CClientDataModel::requestGetClubOwnerHistory(std::uint32_t clubId, const CStringUtf8& dateFrom,
                                                  const CStringUtf8& dateTo, const void* owner)
{
    sendRequest(
        *this, clubtype::kGetOwnerHistory,
        {{"dateFrom", dateFrom}, {"dateTo", dateTo}, {"clubId", clubId}, {"ownerPlayerId", 0u}},
        owner);
}

void CClientDataModel::requestGetClubOwnerHistoryStep1Total(std::uint32_t clubId,
                                                            std::uint32_t userId,
                                                            const CStringUtf8& dateFrom,
                                                            const CStringUtf8& dateTo,
                                                            const void* owner)
{
    sendRequest(*this, clubtype::kGetOwnerHistoryStep1Total,
                {{"dateFrom", dateFrom},
                 {"dateTo", dateTo},
                 {"clubId", clubId},
                 {"userId", userId},
                 {"ownerPlayerId", 0u}},
                owner);
}

void CClientDataModel::requestGetClubOwnerHistoryStep2TableDetails(
    std::uint32_t clubId, std::uint32_t userId, std::uint32_t tableId, const CStringUtf8& dateFrom,
    const CStringUtf8& dateTo, const void* owner)
{
    sendRequest(*this, clubtype::kGetOwnerHistoryStep2TableDetails,
                {{"dateFrom", dateFrom},
                 {"dateTo", dateTo},
                 {"clubId", clubId},
                 {"userId", userId},
                 {"tableId", tableId},
                 {"ownerPlayerId", 0u}},
                owner);
}

void CClientDataModel::requestGetClubOwnerHistoryStep2TournamentDetails(
    std::uint32_t clubId, std::uint32_t userId, std::uint32_t tournamentId,
    const CStringUtf8& dateFrom, const CStringUtf8& dateTo, const void* owner)
{
    sendRequest(*this, clubtype::kGetOwnerHistoryStep2TournamentDetails,
                {{"dateFrom", dateFrom},
                 {"dateTo", dateTo},
                 {"clubId", clubId},
                 {"userId", userId},
                 {"tournamentId", tournamentId},
                 {"ownerPlayerId", 0u}},
                owner);
}

void CClientDataModel::requestGetClubMemberInfoStatistics(std::uint32_t clubId,
                                                          std::uint32_t playerId,
                                                          const CStringUtf8& dateFrom,
                                                          const CStringUtf8& dateTo,
                                                          bool withReferrals, const void* owner)
{
    sendRequest(*this, clubtype::kGetMemberInfoStatistics,
                {{"dateFrom", dateFrom},
                 {"dateTo", dateTo},
                 {"clubId", clubId},
                 {"playerId", playerId},
                 {"withReferals", withReferrals}},
                owner);
}

void CClientDataModel::requestGetClubAgentDetailsInfo(std::uint32_t clubId, std::uint32_t playerId,
                                                      const void* owner)
{
    sendRequest(*this, clubtype::kGetAgentDetailsInfo, {{"clubId", clubId}, {"playerId", playerId}},
                owner);
}

void CClientDataModel::requestGetClubOwnerTableHistory(std::uint32_t clubId, std::uint32_t tableId,
                                                       const void* owner)
{
    sendRequest(*this, clubtype::kGetOwnerTableHistory, {{"clubId", clubId}, {"tableId", tableId}},
                owner);
}

void CClientDataModel::requestGetClubFinancialHistory(std::uint32_t clubId,
                                                      const CStringUtf8& dateFrom,
                                                      const CStringUtf8& dateTo,
                                                      bool onlyAgentsCredits, const void* owner)
{
    sendRequest(*this, clubtype::kGetFinancialHistory,
                {{"dateFrom", dateFrom},
                 {"dateTo", dateTo},
                 {"clubId", clubId},
                 {"ownerPlayerId", 0u},
                 {"onlyAgentsCredits", onlyAgentsCredits}},
                owner);
}

// --- Transfers ------------------------------------------------------------------------------

void CClientDataModel::requestClubOwnerToPlayerTransfer(std::uint32_t clubId,
                                                        std::uint32_t playerId,
                                                        std::int32_t moneyType, std::int64_t amount,
                                                        bool toAgentTransfer,
                                                        bool fromAgentTransfer, char transferOption,
                                                        const CStringUtf8& notes, const void* owner)
{
    sendRequest(*this, clubtype::kOwnerToPlayerTransfer,
                {{"clubId", clubId},
                 {"playerId", playerId},
                 {"initiatorPlayerId", 0u},
                 {"moneyType", moneyType},
                 {"amount", amount},
                 {"toAgentTransfer", toAgentTransfer},
                 {"fromAgentTransfer", fromAgentTransfer},
                 {"transferOption", unsignedLetter(transferOption)},
                 {"paramNotes", notes}},
                owner);
}

void CClientDataModel::requestClubPlayerToOwnerTransfer(std::uint32_t clubId,
                                                        std::uint32_t playerId,
                                                        std::int32_t moneyType, std::int64_t amount,
                                                        bool fromAgentTransfer,
                                                        bool toAgentTransfer, char transferOption,
                                                        const CStringUtf8& notes, const void* owner)
{
    sendRequest(*this, clubtype::kPlayerToOwnerTransfer,
                {{"clubId", clubId},
                 {"playerId", playerId},
                 {"initiatorPlayerId", 0u},
                 {"moneyType", moneyType},
                 {"amount", amount},
                 {"fromAgentTransfer", fromAgentTransfer},
                 {"toAgentTransfer", toAgentTransfer},
                 {"transferOption", unsignedLetter(transferOption)},
                 {"paramNotes", notes}},
                owner);
}

// --- Roles and agents: the logged-in player makes the change --------------------------------

void CClientDataModel::requestClubAssignRole(std::uint32_t clubId, std::uint32_t playerId,
                                             char role, char agentType, const void* owner)
{
    sendRequest(*this, clubtype::kAssignRole,
                {{"clubId", clubId},
                 {"playerId", playerId},
                 {"assignRolePlayerId", m_account.getPlayerId()},
                 {"role", unsignedLetter(role)},
                 {"agentType", unsignedLetter(agentType)}},
                owner);
}

void CClientDataModel::requestClubAssignAgent(std::uint32_t clubId, std::uint32_t playerId,
                                              std::uint32_t agentPlayerId, const void* owner)
{
    sendAssignAgent(*this, clubId, playerId, agentPlayerId, 0u, owner);
}

void CClientDataModel::requestClubAssignAgentOp1(std::uint32_t clubId, std::uint32_t playerId,
                                                 std::uint32_t agentPlayerId, const void* owner)
{
    sendAssignAgent(*this, clubId, playerId, agentPlayerId, 1u, owner);
}

void CClientDataModel::requestClubSetAgentOptions(std::uint32_t clubId, std::uint32_t playerId,
                                                  bool canApproveMemberRequests,
                                                  bool accessToAllGames, const void* owner)
{
    sendRequest(*this, clubtype::kSetAgentOptions,
                {{"clubId", clubId},
                 {"playerId", playerId},
                 {"assignOptionsPlayerId", m_account.getPlayerId()},
                 {"canApproveMemberRequests", canApproveMemberRequests},
                 {"accessToAllGames", accessToAllGames}},
                owner);
}

} // namespace Poker::cdm
