// Taking a seat in its four forms (all "SitDown") and the table window's other seat and
// in-table requests: reservations, standing up, the buy-in range, statistics, the active
// player commands, stored cards, spectators, stickers, insurance decisions, money returns and
// game replays.

#include "base/system/mutex.h"
#include "config/poker_configuration.h"
#include "datamodel/client_data_model.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"
#include "protocol/message.h"
#include "protocol/records/table_info.h"

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kSitDownType = 11;
constexpr int kReserveSeatType = 162;
constexpr int kUnreserveSeatType = 163;
constexpr int kTableSitDownBuyInRangeRequestType = 191;
constexpr int kLeaveTableWithoutUnsubscribeType = 227;
constexpr int kTablePlayerStatisticRequestType = 328;
constexpr int kGetGameReplayType = 457;
constexpr int kTableMoneyReturnType = 460;
constexpr int kActivePlayerCommandsRequestType = 562;
constexpr int kPlayerStatisticRequestType = 572;
constexpr int kInsuranceDecisionType = 605;
constexpr int kGetTableSpectatorsType = 690;
constexpr int kStickerType = 710;
constexpr int kGetStoredOnTablePlayerCardsType = 716;

// Play restricted to devices that report their position.
constexpr char kLocatedDevicesOnly = 'E';

// What one "SitDown" carries besides the table.
struct CSeatRequest
{
    std::int32_t seatIdx = 0;
    std::int64_t cash = 0;
    CStringUtf8 password;
    std::uint32_t entryCnt = 1;
    std::uint32_t playerEntryIdx = 0;
    CSitDownConversion conversion;
    std::uint32_t paymentClubId = 0;
    bool returnAfterLeaveWithoutCalculation = false;
    std::vector<std::uint32_t> playerCommands;
};

void sendSitDown(CClientDataModel& model, std::uint32_t tableId, const CSeatRequest& seat,
                 const void* owner)
{
    sendRequest(model, kSitDownType,
                {{"tableId", tableId},
                 {"seatIdx", seat.seatIdx},
                 {"cash", seat.cash},
                 {"password", seat.password},
                 {"entryCnt", seat.entryCnt},
                 {"playerEntryIdx", seat.playerEntryIdx},
                 {"useCurrencyConversion", seat.conversion.useCurrencyConversion},
                 {"srcCurrencyId", seat.conversion.srcCurrencyId},
                 {"acceptedExchangeRate", seat.conversion.acceptedExchangeRate},
                 {"acceptedPrecision", seat.conversion.acceptedPrecision},
                 {"paymentClubId", seat.paymentClubId},
                 {"returnAfterLeaveWithoutCalculation", seat.returnAfterLeaveWithoutCalculation},
                 {"playerCommands", seat.playerCommands}},
                owner);
}

// Every seat form: the device position first when the table asks for it, then the request; a
// logic error on the way becomes the operation's WARN line. Returns whether it went out.
bool takeSeat(CClientDataModel& model, const char* operation, std::uint32_t tableId,
              const CSeatRequest& seat, const void* owner)
{
    return runLoggingFailures(operation, requestArgumentText(tableId), [&] {
        model.sendTableCoordinatesIfRequired(tableId);
        sendSitDown(model, tableId, seat, owner);
    });
}

// A seat of an entry the player holds already: one entry, no buy-in of its own.
CSeatRequest entrySeat(std::int32_t seatIdx, std::uint32_t playerEntryIdx,
                       const CStringUtf8& password)
{
    CSeatRequest seat;
    seat.seatIdx = seatIdx;
    seat.password = password;
    seat.playerEntryIdx = playerEntryIdx;
    return seat;
}

} // namespace

void CClientDataModel::sendTableCoordinatesIfRequired(std::uint32_t tableId)
{
    orv::base::system::CMutexLocker lock(m_modelMutex);
    if (!m_hasPosition) {
        return;
    }
    const CTableInfoPermanent table = m_tables.getTablePermanent(tableId);
    if (table.tableId == 0) {
        return;
    }
    // A tournament's table follows its tournament's rule, whatever the table record says.
    if (table.tour != 0) {
        sendTournamentCoordinatesIfRequired(table.tour);
    } else if (table.gpsRestrictionMode == kLocatedDevicesOnly) {
        requestSetDeviceGPSCoordinates(m_lobbyServer.get());
    }
}

void CClientDataModel::requestSitDown(
    std::uint32_t tableId, std::uint32_t entryCnt, std::int32_t seatIdx, std::int64_t cash,
    const CStringUtf8& password, bool useCurrencyConversion, std::uint32_t srcCurrencyId,
    std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision,
    bool returnAfterLeaveWithoutCalculation, std::uint32_t paymentClubId,
    const std::vector<std::uint32_t>& playerCommands, const void* owner)
{
    CSeatRequest seat;
    seat.seatIdx = seatIdx;
    seat.cash = cash;
    seat.password = password;
    seat.entryCnt = entryCnt;
    seat.conversion = {useCurrencyConversion, srcCurrencyId, acceptedExchangeRate,
                       acceptedPrecision};
    seat.paymentClubId = paymentClubId;
    seat.returnAfterLeaveWithoutCalculation = returnAfterLeaveWithoutCalculation;
    seat.playerCommands = playerCommands;
    // The further entries of a multi-entry seat come back through the short reconnection,
    // which knows no conversion of its own.
    if (takeSeat(*this, "requestSitDown", tableId, seat, owner) && entryCnt >= 2) {
        m_tables.setSitDownConversion(tableId, useCurrencyConversion, srcCurrencyId,
                                      acceptedExchangeRate, acceptedPrecision);
    }
}

void CClientDataModel::requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            std::int32_t seatIdx, const CStringUtf8& password,
                                            const void* owner)
{
    CSeatRequest seat = entrySeat(seatIdx, playerEntryIdx, password);
    CSitDownConversion& remembered = seat.conversion;
    m_tables.getSitDownConversion(tableId, remembered.useCurrencyConversion,
                                  remembered.srcCurrencyId, remembered.acceptedExchangeRate,
                                  remembered.acceptedPrecision);
    takeSeat(*this, "requestSeatReconnect", tableId, seat, owner);
}

void CClientDataModel::requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                            std::int32_t seatIdx, const CStringUtf8& password,
                                            const std::vector<std::uint32_t>& playerCommands,
                                            const void* owner)
{
    CSeatRequest seat = entrySeat(seatIdx, playerEntryIdx, password);
    seat.playerCommands = playerCommands;
    takeSeat(*this, "requestSeatReconnect", tableId, seat, owner);
}

void CClientDataModel::requestAddSeatCash(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                          std::int32_t seatIdx, std::int64_t cash,
                                          const void* owner, bool useCurrencyConversion,
                                          std::uint32_t srcCurrencyId,
                                          std::int64_t acceptedExchangeRate,
                                          std::uint32_t acceptedPrecision)
{
    CSeatRequest seat = entrySeat(seatIdx, playerEntryIdx, CStringUtf8());
    seat.cash = cash;
    seat.conversion = {useCurrencyConversion, srcCurrencyId, acceptedExchangeRate,
                       acceptedPrecision};
    takeSeat(*this, "requestAddSeatCash", tableId, seat, owner);
}

void CClientDataModel::requestReserveSeat(std::uint32_t tableId, std::int32_t seatIdx,
                                          const void* owner)
{
    runLoggingFailures("requestReserveSeat", requestArgumentText(tableId), [&] {
        sendRequest(*this, kReserveSeatType, {{"tableId", tableId}, {"seatIdx", seatIdx}}, owner);
    });
}

void CClientDataModel::requestUnreserve(std::uint32_t tableId, const void* owner)
{
    runLoggingFailures("requestUnreserve", requestArgumentText(tableId), [&] {
        sendRequest(*this, kUnreserveSeatType, {{"tableId", tableId}}, owner);
    });
}

void CClientDataModel::requestStandUpFromTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                               std::int32_t tbtLeaveMethod, const void* owner)
{
    runLoggingFailures("requestStandUpFromTable", requestArgumentText(tableId), [&] {
        sendRequest(*this, kLeaveTableWithoutUnsubscribeType,
                    {{"tableId", tableId},
                     {"playerEntryIdx", playerEntryIdx},
                     {"tbtLeaveMethod", tbtLeaveMethod}},
                    owner);
    });
}

void CClientDataModel::requestTableSitDownBuyInRange(std::uint32_t tableId,
                                                     std::uint32_t playerEntryIdx,
                                                     const void* owner)
{
    runLoggingFailures("requestTableSitDownBuyInRange", requestArgumentText(tableId), [&] {
        sendRequest(*this, kTableSitDownBuyInRangeRequestType,
                    {{"tableId", tableId}, {"playerEntryIdx", playerEntryIdx}}, owner);
    });
}

void CClientDataModel::requestTablePlayerStatistic(std::uint32_t tableId,
                                                   std::uint32_t playerEntryIdx, const void* owner)
{
    runLoggingFailures("requestTablePlayerStatistic", requestArgumentText(tableId), [&] {
        sendRequest(*this, kTablePlayerStatisticRequestType,
                    {{"tableId", tableId}, {"playerEntryIdx", playerEntryIdx}}, owner);
    });
}

void CClientDataModel::requestActivePlayerCommands(std::uint32_t tableId,
                                                   std::uint32_t playerEntryIdx, const void* owner)
{
    runLoggingFailures(
        "requestActivePlayerCommands", requestArgumentsText(tableId, playerEntryIdx), [&] {
            sendRequest(*this, kActivePlayerCommandsRequestType,
                        {{"tableId", tableId}, {"playerEntryIdx", playerEntryIdx}}, owner);
        });
}

void CClientDataModel::requestGetStoredOnTablePlayerCards(std::uint32_t tournamentId,
                                                          std::uint32_t tableId,
                                                          std::uint32_t playerEntryIdx,
                                                          const void* owner)
{
    // The line names the table and the entry, not the tournament that comes first.
    runLoggingFailures("requestGetStoredOnTablePlayerCards",
                       requestArgumentsText(tableId, playerEntryIdx), [&] {
                           sendRequest(*this, kGetStoredOnTablePlayerCardsType,
                                       {{"tournamentId", tournamentId},
                                        {"tableId", tableId},
                                        {"playerEntryIdx", playerEntryIdx}},
                                       owner);
                       });
}

void CClientDataModel::requestTableSpectators(std::uint32_t tableId, const void* owner)
{
    runLoggingFailures("requestTableSpectators", requestArgumentText(tableId), [&] {
        sendRequest(*this, kGetTableSpectatorsType, {{"tableId", tableId}}, owner);
    });
}

void CClientDataModel::requestSticker(std::uint32_t tableId, std::uint32_t playerId,
                                      std::uint32_t stickerProductId, std::int32_t showTimeSeconds,
                                      const void* owner)
{
    runLoggingFailures("requestSticker", requestArgumentsText(tableId, playerId), [&] {
        sendRequest(*this, kStickerType,
                    {{"tableId", tableId},
                     {"playerId", playerId},
                     {"stickerProductId", stickerProductId},
                     {"showTimeSeconds", showTimeSeconds}},
                    owner);
    });
}

void CClientDataModel::requestInsuranceDecision(std::uint32_t tableId, std::uint32_t potIdx,
                                                std::int64_t insuranceAmount,
                                                std::int64_t subAmount,
                                                const std::vector<std::int32_t>& outs,
                                                const void* owner)
{
    runLoggingFailures("requestInsuranceDecision", requestArgumentText(tableId), [&] {
        // The same bits, unsigned: an out of -1 travels as 4294967295.
        const std::vector<std::uint32_t> outBits(outs.begin(), outs.end());
        sendRequest(*this, kInsuranceDecisionType,
                    {{"tableId", tableId},
                     {"potIdx", potIdx},
                     {"insuranceAmount", insuranceAmount},
                     {"subAmount", subAmount},
                     {"outs", outBits}},
                    owner);
    });
}

void CClientDataModel::requestTableMoneyReturn(std::uint32_t playerId, std::uint32_t tableId,
                                               std::int64_t amount)
{
    sendUnregistered(*m_lobbyServer, kTableMoneyReturnType,
                     {{"tableId", tableId}, {"playerId", playerId}, {"amount", amount}});
}

void CClientDataModel::requestPlayerStatisticRequest(std::uint32_t playerId, std::uint32_t tableId)
{
    sendUnregistered(*m_lobbyServer, kPlayerStatisticRequestType,
                     {{"playerId", playerId}, {"tableId", tableId}});
}

void CClientDataModel::requestGetGameReplay(std::uint32_t gameId, const void* owner)
{
    const std::uint32_t flags = common::pokerConfiguration().replayRequestFlags;
    sendRequest(*this, kGetGameReplayType, {{"gameId", gameId}, {"flags", flags}}, owner);
}

} // namespace Poker::cdm
