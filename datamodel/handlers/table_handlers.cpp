// The handlers that keep the tables store in step with the servers: the lobby's table lists,
// a table's full state with its seats and waiting list, closed tables, the orders to go to a
// table or take a reserved seat, the answers to selecting, subscribing, waiting and reserving,
// the tables where a player sits, the seats of a replayed game and jackpot wins. Worker
// thread, under the dispatcher's mutex.

#include "datamodel/client_data_model.h"
#include "datamodel/notification.h"
#include "game/states/client_seat.h"
#include "game/states/client_seat_list.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/server_info.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"

#include <algorithm>
#include <set>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kTableAnswerResultType = 1;
constexpr int kTablesListType = 24;
constexpr int kTableStateType = 23;
constexpr int kGoToTableType = 34;
constexpr int kSelectTableRequestType = 9;
constexpr int kSubscribeTableRequestType = 668;
// Table events that end the table.
constexpr int kTableEventClosed = 1;
constexpr int kTableEventTournamentTableClosed = 21;

bool isTableResult(const CMessage& response, int code)
{
    return response.type().id() == kTableAnswerResultType &&
           response.value<int>("resultCode") == code;
}

template <class Record>
const std::vector<Record>& tableRecords(const CMessage& message, const char* name)
{
    return message.field<CRecordVecHolder<Record>>(name).elements();
}

} // namespace

void CClientDataModel::closeTable(std::uint32_t tableId)
{
    m_tables.markTableRemoved(tableId);
    if (const std::uint32_t clubId = m_clubs.removeClubTable(tableId)) {
        m_notifications.push(std::make_unique<CNotification>(ntClubTablesUpdated, clubId));
    }
    const std::uint32_t tournamentId = m_tournaments.removeTable(tableId);
    if (tournamentId != 0) {
        m_notifications.push(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
    }
    m_notifications.push(std::make_unique<CNotification>(ntTableClosed, tableId));
    m_notifications.push(std::make_unique<CNotification>(ntTablesListUpdated, tournamentId));
}

void CClientDataModel::onGetTablesListResponse(CServerCB&, const MessagePtr& request,
                                               const MessagePtr& response, const void* owner)
{
    if (response->type().id() != kTablesListType) {
        return;
    }
    const std::int32_t gameType = request->value<int>("gameType");
    m_tables.applyTables(tableRecords<CTableInfo>(*response, "tables"), gameType, false);
    auto notification = std::make_unique<CNotification>(ntTablesListUpdated, 0u, owner);
    notification->setIntParam(gameType);
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onGetTableStateResponse(CServerCB&, const MessagePtr& request,
                                               const MessagePtr& response, const void* owner)
{
    if (response->type().id() == kTableStateType) {
        // The "TableState" handler has stored it.
        return;
    }
    if (response->type().id() == kTableAnswerResultType &&
        response->value<CStringUtf8>("text") == requestTimeoutText()) {
        // Only late: the table may well be there.
        return;
    }
    const std::uint32_t tableId = request->value<unsigned int>("tableId");
    m_tournaments.removeTable(tableId);
    const CTableInfoPermanent permanent = m_tables.getTablePermanent(tableId);
    if (tableId == 0 || permanent.tableId != tableId) {
        return;
    }
    m_tables.markTableRemoved(tableId);
    auto notification = std::make_unique<CNotification>(ntTablesListUpdated, 0u, owner);
    notification->setIntParam(permanent.GT);
    m_notifications.push(std::move(notification));
}

void CClientDataModel::onTableState(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t tableId = message->value<unsigned int>("tableId");
    const std::vector<CTablePlayerInfo>& seats = tableRecords<CTablePlayerInfo>(*message, "seats");
    const std::vector<CTablePlayerInfo>& waitList =
        tableRecords<CTablePlayerInfo>(*message, "waitList");

    CTableInfoState state = m_tables.getTableState(tableId);
    state.tableId = tableId;
    state.plrs = seats.size();

    // The stack range follows the seats of a known table that is not fast-fold; the others
    // keep the stored one.
    const CTableInfoPermanent permanent = m_tables.getTablePermanent(tableId);
    const bool recompute = tableId != 0 && permanent.tableId == tableId &&
                           (permanent.flags & CTableInfoPermanent::kFlagFastFold) == 0;
    std::int64_t minCash = recompute ? 0 : state.minCash;
    std::int64_t maxCash = recompute ? 0 : state.maxCash;

    const std::uint32_t playerId = m_account.getPlayerId();
    bool accountChanged = false;
    const auto checkOwnRate = [&](const CTablePlayerInfo& entry) {
        const std::int32_t rate = static_cast<std::int32_t>(entry.playerRate);
        if (playerId != 0 && entry.playerId == playerId && rate != m_account.getPlayerRate()) {
            m_account.setPlayerRate(rate);
            accountChanged = true;
        }
    };
    bool first = true;
    for (const CTablePlayerInfo& seat : seats) {
        if (recompute) {
            minCash = first ? seat.cash : std::min(minCash, seat.cash);
            maxCash = first ? seat.cash : std::max(maxCash, seat.cash);
            first = false;
        }
        checkOwnRate(seat);
    }
    for (const CTablePlayerInfo& entry : waitList) {
        checkOwnRate(entry);
    }
    if (accountChanged) {
        auto notification = std::make_unique<CNotification>(ntAccountUpdated);
        notification->setTag(CStringUtf8("tableState"));
        m_notifications.push(std::move(notification));
    }

    m_tables.setTableState(state);
    if (permanent.tour == 0) {
        m_tables.setTableCash(tableId, minCash, maxCash, state.avgCash);
    }
    m_tables.setTableSeats(tableId, seats);
    m_tables.setTableWaitList(tableId, waitList);
    m_notifications.push(std::make_unique<CNotification>(ntTableUpdated, tableId));
}

void CClientDataModel::onTableClosed(CServerCB&, const MessagePtr& message)
{
    closeTable(message->value<unsigned int>("tableId"));
}

void CClientDataModel::onTableEvent(CServerCB&, const MessagePtr& message)
{
    // The other events are the table windows' (they read the message's own notification).
    const CTableEvent& event = message->value<CTableEvent>("event");
    if (event.eventType == kTableEventClosed ||
        event.eventType == kTableEventTournamentTableClosed) {
        closeTable(event.tableId);
    }
}

void CClientDataModel::onGoToTable(CServerCB&, const MessagePtr& message)
{
    const CTableInfo& info = message->value<CTableInfo>("info");
    m_tables.applyTable(info);
    m_notifications.push(std::make_unique<CNotification>(ntTableUpdated, info.tableId));
    auto go = std::make_unique<CNotification>(ntTableGoto, info.tableId);
    go->setUIntParam(message->value<unsigned int>("playerEntryIdx"));
    go->setIntParam(message->value<int>("seatIdx"));
    m_notifications.push(std::move(go));
}

void CClientDataModel::onSeatReserved(CServerCB&, const MessagePtr& message)
{
    const std::uint32_t tableId = message->value<unsigned int>("tableId");
    m_tables.removeSelfFromWaitList(tableId);
    m_notifications.push(std::make_unique<CNotification>(ntTableUpdated, tableId));
    auto reserved = std::make_unique<CNotification>(ntTableSeatReserved, tableId);
    reserved->setIntParam(message->value<int>("seatIdx"));
    reserved->setParam(CStringUtf8("playerEntryIdx"),
                       static_cast<std::uint32_t>(message->value<unsigned int>("playerEntryIdx")));
    reserved->setParam(CStringUtf8("timeout"),
                       static_cast<std::int32_t>(message->value<int>("timeout")));
    m_notifications.push(std::move(reserved));
}

void CClientDataModel::onSelectTableResponse(CServerCB&, const MessagePtr& request,
                                             const MessagePtr& response, const void*)
{
    const CStringUtf8& password = request->value<CStringUtf8>("password");
    if (password.isEmpty()) {
        return;
    }
    const int requestType = request->type().id();
    const bool accepted =
        (requestType == kSubscribeTableRequestType && isTableResult(*response, 0)) ||
        (requestType == kSelectTableRequestType && response->type().id() == kGoToTableType);
    if (accepted) {
        m_tables.setTablePassword(request->value<unsigned int>("tableId"), password);
    }
}

void CClientDataModel::onJoinWaitListResponse(CServerCB&, const MessagePtr& request,
                                              const MessagePtr& response, const void* owner)
{
    if (!isTableResult(*response, 0)) {
        return;
    }
    const std::uint32_t tableId = request->value<unsigned int>("tableId");
    const CStringUtf8& password = request->value<CStringUtf8>("password");
    if (!password.isEmpty()) {
        m_tables.setTablePassword(tableId, password);
    }
    if (request->value<bool>("join")) {
        m_tables.addSelfToWaitList(tableId);
    } else {
        m_tables.removeSelfFromWaitList(tableId);
    }
    m_notifications.push(std::make_unique<CNotification>(ntTableUpdated, tableId, owner));
}

void CClientDataModel::onReserveSeatResponse(CServerCB&, const MessagePtr& request,
                                             const MessagePtr& response, const void* owner)
{
    // Answered by a "Result" only: another type has no "resultCode" and ends the handler
    // with the field's error.
    if (response->value<int>("resultCode") != 0) {
        return;
    }
    auto accepted = std::make_unique<CNotification>(ntTableSeatReserveAccepted,
                                                    request->value<unsigned int>("tableId"), owner);
    accepted->setIntParam(request->value<int>("seatIdx"));
    m_notifications.push(std::move(accepted));
}

void CClientDataModel::onClientSeatsForReplay(CServerCB&, const MessagePtr& message)
{
    m_games.storeSeatsForReplay(message->value<unsigned int>("gameId"),
                                message->field<CClientSeatListHolder>("seats").elements());
}

void CClientDataModel::onPlayerTables(CServerCB&, const MessagePtr& message)
{
    const std::vector<CTableInfo>& tables = tableRecords<CTableInfo>(*message, "tables");
    const std::vector<unsigned int>& entries =
        message->field<CUIntListHolder>("playerEntryIdxs").elements();
    const std::vector<unsigned int>& clubs =
        message->field<CUIntListHolder>("paymentClubIds").elements();
    if (entries.size() != tables.size() || (!clubs.empty() && clubs.size() != tables.size())) {
        return;
    }
    const std::uint32_t queryId = message->value<unsigned int>("srcMsgId");
    const std::uint32_t playerId = message->value<unsigned int>("playerId");

    std::vector<std::uint32_t> tableIds;
    std::vector<std::uint64_t> entryIndexes;
    std::vector<std::uint32_t> clubIds;
    std::set<std::uint32_t> updated;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        m_tables.applyTable(tables[i]);
        tableIds.push_back(tables[i].tableId);
        entryIndexes.push_back(entries[i]);
        if (!clubs.empty()) {
            clubIds.push_back(clubs[i]);
        }
        updated.insert(tables[i].tableId);
    }
    m_entryTables.fill(queryId, playerId, tableIds, entryIndexes, clubIds);
    for (const std::uint32_t tableId : updated) {
        m_notifications.push(std::make_unique<CNotification>(ntTableUpdated, tableId));
    }
    auto found = std::make_unique<CNotification>(ntPlayerFoundTablesUpdated, queryId);
    found->setParam(CStringUtf8("playerId"), playerId);
    m_notifications.push(std::move(found));
}

void CClientDataModel::onJackpotAwarded(CServerCB&, const MessagePtr& message)
{
    auto awarded =
        std::make_unique<CNotification>(ntJackpotAwarded, message->value<unsigned int>("tableId"));
    awarded->setTag(message->value<CStringUtf8>("message"));
    m_notifications.push(std::move(awarded));
}

} // namespace Poker::cdm
