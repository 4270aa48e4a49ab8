// The player's choices at a table that are no game action (blinds, sit-out, straddle, run it
// twice, insurance, prize sharing, automatic top-up, the order of the cards in hand): one
// "PlayerCommand" each, named by its one-byte command code.

#include "datamodel/client_data_model.h"
#include "datamodel/requests/request_steps.h"
#include "protocol/message.h"

namespace Poker::cdm {

namespace {

constexpr int kPlayerCommandType = 161;
constexpr std::int32_t kAutoTopUpOnCommand = 39;
constexpr std::int32_t kAutoTopUpOffCommand = 40;

// What one "PlayerCommand" carries besides the table and the entry.
struct CPlayerCommandValues
{
    std::int32_t command = 0;
    std::vector<std::int32_t> cardIndexes;
    std::int64_t amount1 = 0;
    std::int64_t amount2 = 0;
};

void sendPlayerCommand(CClientDataModel& model, std::uint32_t tableId, std::uint32_t playerEntryIdx,
                       const CPlayerCommandValues& values, const void* owner)
{
    sendRequest(model, kPlayerCommandType,
                {{"tableId", tableId},
                 {"command", values.command},
                 {"playerEntryIdx", playerEntryIdx},
                 {"cardIndexes", values.cardIndexes},
                 {"amount1", values.amount1},
                 {"amount2", values.amount2}},
                owner);
}

} // namespace

void CClientDataModel::requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                std::int32_t command, const void* owner)
{
    requestPlayerGameCommand(tableId, playerEntryIdx, command, std::vector<std::uint64_t>(), owner);
}

void CClientDataModel::requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                                std::int32_t command,
                                                const std::vector<std::uint64_t>& cardPositions,
                                                const void* owner)
{
    runLoggingFailures("requestPlayerGameCommand", requestArgumentText(tableId), [&] {
        CPlayerCommandValues values;
        values.command = command;
        values.cardIndexes = lowCardIndexes(cardPositions);
        sendPlayerCommand(*this, tableId, playerEntryIdx, values, owner);
    });
}

void CClientDataModel::requestTableAutoTopUpEnable(std::uint32_t tableId,
                                                   std::uint32_t playerEntryIdx,
                                                   std::int64_t amount1, std::int64_t amount2,
                                                   const void* owner)
{
    runLoggingFailures("requestTableAutoTopUpEnable", requestArgumentText(tableId), [&] {
        CPlayerCommandValues values;
        values.command = kAutoTopUpOnCommand;
        values.amount1 = amount1;
        values.amount2 = amount2;
        sendPlayerCommand(*this, tableId, playerEntryIdx, values, owner);
    });
}

void CClientDataModel::requestTableAutoTopUpDisable(std::uint32_t tableId,
                                                    std::uint32_t playerEntryIdx, const void* owner)
{
    runLoggingFailures("requestTableAutoTopUpDisable", requestArgumentText(tableId), [&] {
        CPlayerCommandValues values;
        values.command = kAutoTopUpOffCommand;
        sendPlayerCommand(*this, tableId, playerEntryIdx, values, owner);
    });
}

} // namespace Poker::cdm
