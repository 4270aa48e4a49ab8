// The game-state handler on the worker's path: one "GameState" push of a nine-seat poker table
// in the middle of a hand, through the dispatcher: the state copied out of the message, filed
// with the games store, compared seat by seat with the table's stored seats, and announced.
// Goal: under 20 µs a push.

#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "game/states/animation_event.h"
#include "game/states/poker_client_game_state.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/records/table_info_permanent.h"
#include "protocol/records/table_player_info.h"
#include "protocol/vector_field.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

namespace cdm = Poker::cdm;
using orv::base::CStringUtf8;
using Poker::CAnimationEvent;

constexpr std::uint32_t kPushTable = 5;
constexpr int kPushesPerHand = 20;

std::shared_ptr<Poker::CMessage> nineSeatPush(std::uint32_t gameId)
{
    Poker::CClientGameState state(9);
    state.gameId = gameId;
    state.tableId = kPushTable;
    state.tableState = 1;
    state.roundN = 1;
    state.clientIdx = 0;
    state.activeIdx = 4;
    for (std::size_t i = 0; i < 9; ++i) {
        Poker::CClientSeat& seat = state.seats[i];
        seat.playerId = static_cast<std::uint32_t>(100 + i);
        seat.playerNick = CStringUtf8("player_") + CStringUtf8::fromInt(static_cast<int>(i));
        seat.cash = 10000;
        seat.state |= Poker::ssDealt;
    }
    const std::vector<CAnimationEvent> events = {
        CAnimationEvent::changeBet(3, 50), CAnimationEvent::playerAction(3, Poker::paCall, 50),
        CAnimationEvent::changeActive(4)};
    auto message = Poker::CMessageFactory::instance().createInstance(CStringUtf8("GameState"));
    message->setValue<Poker::CClientGameState>("gameState", state);
    message->field<Poker::CRecordVecHolder<CAnimationEvent>>("events").assign(events);
    return message;
}

void BM_GameStateHandlerPush(benchmark::State& state)
{
    cdm::CConnectionSettings settings;
    settings.simpleSocket = true;
    cdm::CClientDataModel model(settings, cdm::CDataModelOptions{false});
    Poker::CTableInfoPermanent permanent;
    permanent.tableId = kPushTable;
    model.tables().setTablePermanent(permanent);
    std::uint32_t gameId = 1;
    auto message = nineSeatPush(gameId);
    // The first push stores the seats; the pushes measured find them unchanged.
    model.dispatcher().dispatch(model.lobbyServer(), message);
    model.dispatcher().clear();
    while (model.notifications().pop()) {
    }
    std::int64_t pushes = 0;
    for (auto _ : state) {
        // A new hand every few pushes, the old one forgotten: the store keeps its size.
        if (++pushes % kPushesPerHand == 0) {
            state.PauseTiming();
            model.games().dropGamesOfTable(kPushTable);
            message = nineSeatPush(++gameId);
            state.ResumeTiming();
        }
        model.dispatcher().dispatch(model.lobbyServer(), message);
        while (model.notifications().pop()) {
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameStateHandlerPush)->Unit(benchmark::kMicrosecond);

} // namespace
