#include "game/states/client_game_state_factory.h"

#include "base/exceptions.h"
#include "game/game_parameters.h"
#include "game/states/big2_client_game_state.h"
#include "game/states/call_break_client_game_state.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"
#include "game/states/state_wire.h"
#include "game/states/teen_patti_client_game_state.h"

namespace Poker {

namespace {

enum class EStateClass
{
    Poker,
    Rummy,
    TeenPatti,
    CallBreak,
    BigTwo,
};

struct SStateClassRow
{
    int gameType;
    EStateClass stateClass;
};

// Every game type with a state of its own. Custom and mixed tables have none.
constexpr SStateClassRow kStateClassRows[] = {
    {'6', EStateClass::Poker},  {'B', EStateClass::Poker},     {'C', EStateClass::Poker},
    {'D', EStateClass::Poker},  {'E', EStateClass::Poker},     {'F', EStateClass::Poker},
    {'G', EStateClass::Poker},  {'H', EStateClass::Poker},     {'I', EStateClass::Poker},
    {'J', EStateClass::Poker},  {'K', EStateClass::Poker},     {'L', EStateClass::Poker},
    {'M', EStateClass::Poker},  {'N', EStateClass::Poker},     {'O', EStateClass::Poker},
    {'P', EStateClass::Poker},  {'Q', EStateClass::Poker},     {'R', EStateClass::Poker},
    {'S', EStateClass::Poker},  {'T', EStateClass::Poker},     {'U', EStateClass::Poker},
    {'X', EStateClass::Poker},  {'Y', EStateClass::Poker},     {'Z', EStateClass::Poker},
    {'[', EStateClass::Poker},  {'\\', EStateClass::Poker},    {']', EStateClass::Poker},
    {'^', EStateClass::Poker},  {'_', EStateClass::Poker},     {'`', EStateClass::Poker},
    {'a', EStateClass::Poker},  {'A', EStateClass::Rummy},     {'V', EStateClass::Rummy},
    {'W', EStateClass::Rummy},  {'7', EStateClass::TeenPatti}, {'b', EStateClass::CallBreak},
    {'c', EStateClass::BigTwo}, {'d', EStateClass::BigTwo},
};

} // namespace

std::unique_ptr<CClientGameStateBase> createClientGameState(int gameType, std::size_t seatCount)
{
    // Refuses an unknown game type ("Unknown game type: %1").
    const CGameParameters parameters(gameType);
    for (const SStateClassRow& row : kStateClassRows) {
        if (row.gameType != parameters.gameType) {
            continue;
        }
        std::unique_ptr<CClientGameStateBase> state;
        switch (row.stateClass) {
        case EStateClass::Poker:
            state = std::make_unique<CClientGameState>(seatCount);
            break;
        case EStateClass::Rummy:
            state = std::make_unique<CRummyClientGameState>(seatCount);
            break;
        case EStateClass::TeenPatti:
            state = std::make_unique<CTeenPattiClientGameState>(seatCount);
            break;
        case EStateClass::CallBreak:
            state = std::make_unique<CallBreakClientGameState>(seatCount);
            break;
        case EStateClass::BigTwo:
            state = std::make_unique<CBig2ClientGameState>(seatCount);
            break;
        }
        return state;
    }
    throw orv::base::ELogicError(orv::base::CStringUtf8("Error while create clientGameState: "
                                                        "gameType=%1")
                                     .arg(states::gameTypeKey(gameType)));
}

} // namespace Poker
