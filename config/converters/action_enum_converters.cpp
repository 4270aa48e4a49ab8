// Compiled-in tables of the player action and animation enumerations.

#include "config/converters/compiled_value_text_rows.h"
#include "config/converters/converter_registry.h"

#include <iterator>

namespace Poker {

namespace {

// Every value from 0 to 46 once; the rows are not in value order.
constexpr SValueTextRow kPlayerActionRows[] = {
    {0, "pa.none", "None"},
    {2, "pa.check", "Check"},
    {8, "pa.bet", "Bet"},
    {1, "pa.fold", "Fold"},
    {3, "pa.call", "Call"},
    {9, "pa.raise", "Raise"},
    {10, "pa.show-cards", "Show Cards"},
    {11, "pa.muck", "Muck"},
    {4, "pa.ante", "Ante"},
    {16, "pa.hide-winning", "Hide Winning"},
    {5, "pa.bring-in", "Bring-In"},
    {6, "pa.small-blind", "Small Blind"},
    {7, "pa.big-blind", "Big Blind"},
    {12, "pa.wait", "Wait"},
    {14, "pa.wait-bb", "Wait for BB"},
    {13, "pa.sit-out", "Sit Out"},
    {15, "pa.time", "Time Bank"},
    {17, "pa.fold-show", "Fold&Show"},
    {18, "pa.draw-cards", "Discard Cards"},
    {19, "pa.stand-pat", "Stand Pat"},
    {20, "pa.extra-blind", "Extra Blind"},
    {21, "pa.chinese-play", "Play"},
    {22, "pa.chinese-natural", "Natural"},
    {23, "pa.chinese-surrender", "Surrender"},
    {24, "pa.double-bet", "x2 Bet"},
    {25, "pa.straddle", "Straddle"},
    {26, "pa.decline-straddle", "Decline Straddle"},
    {27, "pa.fast-fold", "Fast Fold"},
    {28, "pa.all-in", "All In"},
    {29, "pa.pass", "Pass"},
    {34, "pa.rummy.draw-from-closed", "Draw from closed"},
    {33, "pa.rummy.draw-from-opened", "Draw from opened"},
    {31, "pa.rummy.discard", "Discard"},
    {30, "pa.rummy.declare", "Declare"},
    {32, "pa.rummy.drop", "Drop"},
    {35, "pa.rummy.finish", "Finish"},
    {36, "pa.callbreak.bid", "Bid"},
    {37, "pa.callbreak.play", "Play"},
    {38, "pa.big2.play", "Play"},
    {39, "pa.teenpatti.pack", "Pack"},
    {40, "pa.teenpatti.blind", "Blind"},
    {41, "pa.teenpatti.chaal", "Chaal"},
    {42, "pa.teenpatti.side-show", "Side show"},
    {43, "pa.teenpatti.show", "Show"},
    {44, "pa.teenpatti.accept-show", "Accept Show"},
    {45, "pa.teenpatti.decline-show", "Decline Show"},
    {46, "pa.teenpatti.see-cards", "See Cards"},
};
static_assert(std::size(kPlayerActionRows) == 47);

// The values 0 to 43 except 34.
constexpr SValueTextRow kAnimationTypeRows[] = {
    {0, "at.none", "None"},
    {1, "at.card-to-player", "Card to player"},
    {2, "at.card-to-table", "Card to table"},
    {3, "at.bets-to-pot", "Bets to pot"},
    {23, "at.ante-to-pot", "Ante to pot"},
    {4, "at.change-bet", "Change bet"},
    {24, "at.change-ante", "Change ante"},
    {25, "at.player-show-cards", "Player show cards"},
    {5, "at.change-dealer", "Change dealer"},
    {6, "at.change-active", "Change active"},
    {7, "at.pot-to-player", "Pot to player"},
    {8, "at.pot-to-rake", "Pot to rake"},
    {9, "at.player-action", "Player action"},
    {10, "at.player-win", "Player won"},
    {11, "at.single-bet-to-pot", "Single bet to pot"},
    {12, "at.pot-to-cash", "Pot to cash"},
    {13, "at.end-state", "End state"},
    {14, "at.end-data", "End data"},
    {15, "at.table-message", "Table message"},
    {16, "at.card-to-widow", "Player's card to widow"},
    {17, "at.dealer-selected", "Dealer selected"},
    {18, "at.pause", "Pause"},
    {19, "at.bet-to-winner", "Bet to winner"},
    {20, "at.highlight-seat", "Highlight seat"},
    {21, "at.mark-seat", "Mark seat"},
    {22, "at.bet-to-rake", "Bet to rake"},
    {31, "at.pot-to-winning-bet", "Pot to winning bet"},
    {32, "at.winning-bet-to-cash", "Winning bet to cash"},
    {33, "at.extra-time-bank", "Extra time bank applied"},
    {26, "at.rummy.card-to-wild-joker", "Card to wild joker"},
    {27, "at.rummy.card-to-open-deck", "Card to open deck"},
    {28, "at.rummy.card-from-open-deck", "Card from open deck"},
    {29, "at.rummy.card-to-finish-slot", "Card to finish slot"},
    {30, "at.rummy.discard-finish-slot", "Discard finish slot"},
    {35, "at.insurance.offer", "Insurance offer sent"},
    {36, "at.insurance.decision", "Insurance decision made"},
    {37, "at.insurance.fee", "Insurance fee take"},
    {38, "at.insurance.claim", "Insurance payout made"},
    {39, "at.insurance.lost-favor", "Insurance player lost favor"},
    {40, "at.callbreak.bid", "Make bid"},
    {41, "at.callbreak.play", "Play with card"},
    {42, "at.callbreak.trick-to-player", "Trick to player"},
    {43, "at.big2.play", "Play card"},
};
static_assert(std::size(kAnimationTypeRows) == 43);

} // namespace

void loadPlayerActionTable()
{
    loadCompiledValueTextTable<kPlayerActionRows>(EValueTextConverterId::PlayerAction);
}

void loadAnimationTypeTable()
{
    loadCompiledValueTextTable<kAnimationTypeRows>(EValueTextConverterId::AnimationType);
}

} // namespace Poker
