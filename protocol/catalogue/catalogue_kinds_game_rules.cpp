// Field kinds of the game rules' records: cards, seats, game states and their events,
// random blocks and currencies.

#include "game/cards_set.h"
#include "game/currency_info.h"
#include "game/rnd_block.h"
#include "game/states/animation_event.h"
#include "game/states/big2_client_game_state.h"
#include "game/states/call_break_client_game_state.h"
#include "game/states/client_seat.h"
#include "game/states/poker_client_game_state.h"
#include "game/states/rummy_client_game_state.h"
#include "game/states/teen_patti_client_game_state.h"
#include "protocol/catalogue/catalogue_kind_rows.h"
#include "protocol/simple_vector_field.h"

namespace Poker::catalogue {

constexpr CFieldKindRow kGameRuleKinds[] = {
    plainKind<CSelfFieldDescriptor<CCardsSet>>(K::Cards, CFieldLabel::Cards),
    plainKind<CSeatListDescriptor<CClientSeat>>(K::ClientSeatList, CFieldLabel::ClientSeatList),
    recordKind<CClientGameState>(K::ClientGameState),
    recordListKind<CAnimationEvent>(K::AnimationEventList),
    recordKind<CRummyClientGameState>(K::RummyClientGameState),
    recordKind<CallBreakClientGameState>(K::CallBreakClientGameState),
    recordKind<CallBreakGameResults>(K::CallBreakGameResults),
    recordKind<CBig2ClientGameState>(K::Big2ClientGameState),
    recordKind<CTeenPattiClientGameState>(K::TeenPattiClientGameState),
    recordListKind<CRndBlock>(K::RndBlockList),
    recordKind<CCurrencyInfo>(K::CurrencyInfo),
    recordListKind<CCurrencyInfo>(K::CurrencyInfoList),
    recordKind<CCurrencyExchangeRateInfo>(K::CurrencyExchangeRateInfo),
    recordListKind<CCurrencyExchangeRateInfo>(K::CurrencyExchangeRateInfoList),
    recordKind<CInterserverCurrencyCacheCurrencyInfo>(K::InterserverCurrencyCacheCurrencyInfo),
    recordListKind<CInterserverCurrencyCacheCurrencyInfo>(
        K::InterserverCurrencyCacheCurrencyInfoList),
};
const CFieldKindGroup kGameRuleKindGroup{kGameRuleKinds, std::size(kGameRuleKinds)};

} // namespace Poker::catalogue
