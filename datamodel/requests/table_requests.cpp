// The lobby's and the table windows' table requests: selecting, watching and leaving a table,
// its state, the tables list, creating, changing and deleting tables, the wait list, chat,
// going away and coming back, and the game action. The seat requests live in
// seat_requests.cpp.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"
#include "protocol/message.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/table_info.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kChatRequestType = 0;
constexpr int kSelectTableType = 9;
constexpr int kLeaveTableType = 10;
constexpr int kJoinWaitListType = 12;
constexpr int kGetTableStateType = 14;
constexpr int kGetTablesListType = 15;
constexpr int kGoToAwayType = 16;
constexpr int kReturnFromAwayType = 17;
constexpr int kCreateTableType = 18;
constexpr int kTableBroadcastChatType = 194;
constexpr int kPlayExType = 307;
constexpr int kDeleteTableType = 464;
constexpr int kCreateTableForClubType = 505;
constexpr int kUpdateTableType = 663;
constexpr int kSubscribeTableType = 668;

constexpr std::uint32_t kDefaultTablesListInterval = 30;

constexpr char kFastMessageType = 28;
constexpr char kSeatEmojiType = 29;

CChatMessageInfo outgoingChatLine(const CStringUtf8& text, const CStringUtf8& colour)
{
    CChatMessageInfo line;
    line.message = text;
    line.mColor = colour;
    return line;
}

CChatMessageInfo codedChatLine(char messageType, std::uint32_t code)
{
    CChatMessageInfo line;
    line.messageType = messageType;
    line.message = CStringUtf8::fromUInt(code);
    return line;
}

} // namespace

void CClientDataModel::requestSelectTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                          const CStringUtf8& password, const void* owner)
{
    runLoggingFailures("requestSelectTable", requestArgumentText(tableId), [&] {
        sendRequest(
            *this, kSelectTableType,
            {{"tableId", tableId}, {"password", password}, {"playerEntryIdx", playerEntryIdx}},
            owner);
        requestTableState(tableId, owner);
    });
}

void CClientDataModel::requestSubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                             const CStringUtf8& password, const void* owner)
{
    runLoggingFailures("requestSubscribeTable", requestArgumentText(tableId), [&] {
        sendRequest(
            *this, kSubscribeTableType,
            {{"tableId", tableId}, {"password", password}, {"playerEntryIdx", playerEntryIdx}},
            owner);
        requestTableState(tableId, owner);
    });
}

void CClientDataModel::requestTableState(std::uint32_t tableId, const void* owner)
{
    // One state request per table at a time: selecting and subscribing both ask for it.
    if (m_dispatcher->isRequestPending(kGetTableStateType, "tableId", tableId)) {
        return;
    }
    runLoggingFailures("requestTableState", requestArgumentText(tableId), [&] {
        const CTableInfoPermanent table = m_tables.getTablePermanent(tableId);
        const bool fastFold =
            table.tableId == tableId && (table.flags & CTableInfoPermanent::kFlagFastFold) != 0;
        sendRequest(*this, kGetTableStateType,
                    {{"tableId", tableId}, {"playerEntryIdx", 0u}, {"isRealTable", !fastFold}},
                    owner);
    });
}

void CClientDataModel::requestUnsubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                               std::int32_t tbtLeaveMethod, const void* owner)
{
    runLoggingFailures("requestUnsubscribeTable", requestArgumentText(tableId), [&] {
        // A table left while disconnected is left by the lost connection already.
        if (!m_lobbyServer->isConnected()) {
            return;
        }
        sendRequest(*this, kLeaveTableType,
                    {{"tableId", tableId},
                     {"playerEntryIdx", playerEntryIdx},
                     {"tbtLeaveMethod", tbtLeaveMethod}},
                    owner);
    });
}

void CClientDataModel::requestTablesList(std::int32_t gameType, bool force, const void* owner)
{
    if (!force) {
        double age = 0.0;
        if (m_dispatcher->isRequestPending(kGetTablesListType, "gameType",
                                           static_cast<std::uint32_t>(gameType), &age) &&
            age < static_cast<double>(m_miniConfig.getUIntValue(
                      CStringUtf8("TablesListUpdateInterval"), kDefaultTablesListInterval))) {
            return;
        }
    }
    runLoggingFailures("requestTablesList", requestArgumentText(gameType), [&] {
        sendRequest(*this, kGetTablesListType,
                    {{"gameType", gameType}, {"showPlayNowChildTables", false}}, owner);
    });
}

void CClientDataModel::requestCreateTable(const CTableInfo& table, const CStringUtf8& password,
                                          const void* owner)
{
    requestCreateTable(table, password, {}, {}, {}, owner);
}

void CClientDataModel::requestCreateTable(const CTableInfo& table, const CStringUtf8& password,
                                          const std::vector<std::uint32_t>& mixedGameGameTypes,
                                          const std::vector<std::uint32_t>& mixedGamePotTypes,
                                          const std::vector<std::int64_t>& mixedGameLowBets,
                                          const void* owner)
{
    if (table.club != 0) {
        sendRequest(*this, kCreateTableForClubType,
                    {{"clubId", table.club},
                     {"info", table},
                     {"password", password},
                     {"creatorPlayerId", m_account.getPlayerId()},
                     {"mixedGameGameTypes", mixedGameGameTypes},
                     {"mixedGamePotTypes", mixedGamePotTypes},
                     {"mixedGameLowBets", mixedGameLowBets}},
                    owner);
        return;
    }
    sendRequest(*this, kCreateTableType,
                {{"info", table},
                 {"password", password},
                 {"mixedGameGameTypes", mixedGameGameTypes},
                 {"mixedGamePotTypes", mixedGamePotTypes},
                 {"mixedGameLowBets", mixedGameLowBets}},
                owner);
}

void CClientDataModel::requestUpdateTable(const CTableInfo& table, const void* owner)
{
    requestUpdateTable(table, {}, {}, {}, owner);
}

void CClientDataModel::requestUpdateTable(const CTableInfo& table,
                                          const std::vector<std::uint32_t>& mixedGameGameTypes,
                                          const std::vector<std::uint32_t>& mixedGamePotTypes,
                                          const std::vector<std::int64_t>& mixedGameLowBets,
                                          const void* owner)
{
    sendRequest(*this, kUpdateTableType,
                {{"table", table},
                 {"mixedGameGameTypes", mixedGameGameTypes},
                 {"mixedGamePotTypes", mixedGamePotTypes},
                 {"mixedGameLowBets", mixedGameLowBets}},
                owner);
}

void CClientDataModel::requestDeleteTable(std::uint32_t tableId, const void* owner)
{
    sendRequest(*this, kDeleteTableType, {{"tableId", tableId}}, owner);
}

void CClientDataModel::requestJoinWaitList(std::uint32_t tableId, const CStringUtf8& password,
                                           const void* owner)
{
    runLoggingFailures("requestJoinWaitList", requestArgumentText(tableId), [&] {
        sendRequest(*this, kJoinWaitListType,
                    {{"tableId", tableId}, {"join", true}, {"password", password}}, owner);
    });
}

void CClientDataModel::requestLeaveWaitList(std::uint32_t tableId, const void* owner)
{
    runLoggingFailures("requestLeaveWaitList", requestArgumentText(tableId), [&] {
        const CStringUtf8 noPassword;
        sendRequest(*this, kJoinWaitListType,
                    {{"tableId", tableId}, {"join", false}, {"password", noPassword}}, owner);
    });
}

void CClientDataModel::requestChat(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                   const CChatMessageInfo& message, const void* owner)
{
    const std::vector<CChatMessageInfo> lines{message};
    sendRequest(*this, kChatRequestType,
                {{"tableId", tableId},
                 {"chatMessage", lines},
                 {"history", false},
                 {"playerEntryIdx", playerEntryIdx}},
                owner);
}

void CClientDataModel::requestPostTableChat(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            const CStringUtf8& text, const CStringUtf8& colour,
                                            const void* owner)
{
    runLoggingFailures("requestPostTableChat", requestArgumentText(tableId), [&] {
        requestChat(tableId, playerEntryIdx, outgoingChatLine(text, colour), owner);
    });
}

void CClientDataModel::requestPostFastMessage(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                              std::uint32_t fastMessageId, const void* owner)
{
    runLoggingFailures("requestPostFastMessage", requestArgumentText(tableId), [&] {
        requestChat(tableId, playerEntryIdx, codedChatLine(kFastMessageType, fastMessageId), owner);
    });
}

void CClientDataModel::requestPostSeatEmoji(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            std::uint32_t emojiId, const void* owner)
{
    runLoggingFailures("requestPostSeatEmoji", requestArgumentText(tableId), [&] {
        requestChat(tableId, playerEntryIdx, codedChatLine(kSeatEmojiType, emojiId), owner);
    });
}

void CClientDataModel::requestPostLobbyChat(const CStringUtf8& text, const CStringUtf8& colour,
                                            const void* owner)
{
    // The permission test and the record of the line are two steps: the lobby chat is the
    // GUI thread's alone.
    if (!m_chat.canSendMessage()) {
        return;
    }
    requestChat(0u, 0u, outgoingChatLine(text, colour), owner);
    m_chat.recordSend();
}

void CClientDataModel::requestTableBroadcastChat(const CStringUtf8& text, const void* owner)
{
    const std::vector<CChatMessageInfo> lines{outgoingChatLine(text, CStringUtf8())};
    sendRequest(*this, kTableBroadcastChatType, {{"chatMessage", lines}}, owner);
}

void CClientDataModel::requestGotoAway(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                       const void* owner)
{
    runLoggingFailures("requestGotoAway", requestArgumentText(tableId), [&] {
        sendRequest(*this, kGoToAwayType,
                    {{"tableId", tableId}, {"playerEntryIdx", playerEntryIdx}}, owner);
    });
}

void CClientDataModel::requestReturnFromAway(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                             const void* owner)
{
    runLoggingFailures("requestReturnFromAway", requestArgumentText(tableId), [&] {
        sendRequest(*this, kReturnFromAwayType,
                    {{"tableId", tableId}, {"playerEntryIdx", playerEntryIdx}}, owner);
    });
}

void CClientDataModel::requestPlayAction(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                         std::int32_t action, std::int64_t funds,
                                         const std::vector<std::uint64_t>& cardIndexes,
                                         const void* owner)
{
    runLoggingFailures("requestPlayAction", requestArgumentText(tableId), [&] {
        const std::vector<std::int32_t> indexes = lowCardIndexes(cardIndexes);
        sendRequest(*this, kPlayExType,
                    {{"tableId", tableId},
                     {"action", action},
                     {"funds", funds},
                     {"cardIndexes", indexes},
                     {"playerEntryIdx", playerEntryIdx}},
                    owner);
    });
}

} // namespace Poker::cdm
