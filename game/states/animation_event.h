#pragma once
// One step of a game as the server reports it (a card dealt, bets swept into the pot, a
// player's action, a pot paid out...). Every game-state message carries the events that lead
// from the previous state to the new one; the table windows show them one at a time and the
// game states apply them (client_game_state_base.h).
//
// The data model may fold later events of the same type into an earlier one; the folded
// events' values then stand in groupedValues, in groups whose layout depends on the type
// (see groupedValuesPerEvent below). groupedValues holds signed amounts as their unsigned
// 64-bit patterns.
//
// A plain value, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Poker {

// Event types.
enum EAnimationType : int
{
    atNone = 0,
    atCardToPlayer = 1,
    atCardToTable = 2,
    atBetsToPot = 3,
    atChangeBet = 4,
    atChangeDealer = 5,
    atChangeActive = 6,
    atPotToPlayer = 7,
    atPotToRake = 8,
    atPlayerAction = 9,
    atPlayerWin = 10,
    atSingleBetToPot = 11,
    atPotToCash = 12,
    atEndState = 13,
    atEndData = 14,
    atTableMessage = 15,
    atCardToWidow = 16,
    atDealerSelected = 17,
    atPause = 18,
    atBetToWinner = 19,
    atHighlightSeat = 20,
    atMarkSeat = 21,
    atBetToRake = 22,
    atAnteToPot = 23,
    atChangeAnte = 24,
    atPlayerShowCards = 25,
    atRummyCardToWildJoker = 26,
    atRummyCardToOpenDeck = 27,
    atRummyCardFromOpenDeck = 28,
    atRummyCardToFinishSlot = 29,
    atRummyDiscardFinishSlot = 30,
    atPotToWinningBet = 31,
    atWinningBetToCash = 32,
    atExtraTimeBank = 33,
    atInsuranceOffer = 35,
    atInsuranceDecision = 36,
    atInsuranceFee = 37,
    atInsuranceClaim = 38,
    atInsuranceLostFavor = 39,
    atCallBreakBid = 40,
    atCallBreakPlay = 41,
    atCallBreakTrickToPlayer = 42,
    atBig2Play = 43,
};

// Player actions: the action of a player-action event and the codes of a state's available
// actions.
enum EPlayerAction : int
{
    paNone = 0,
    paFold = 1,
    paCheck = 2,
    paCall = 3,
    paAnte = 4,
    paBringIn = 5,
    paSmallBlind = 6,
    paBigBlind = 7,
    paBet = 8,
    paRaise = 9,
    paShowCards = 10,
    paMuck = 11,
    paWait = 12,
    paSitOut = 13,
    paWaitBB = 14,
    paTime = 15,
    paHideWinning = 16,
    paFoldShow = 17,
    paDrawCards = 18,
    paStandPat = 19,
    paExtraBlind = 20,
    paChinesePlay = 21,
    paChineseNatural = 22,
    paChineseSurrender = 23,
    paDoubleBet = 24,
    paStraddle = 25,
    paDeclineStraddle = 26,
    paFastFold = 27,
    paAllIn = 28,
    paPass = 29,
    paRummyDeclare = 30,
    paRummyDiscard = 31,
    paRummyDrop = 32,
    paRummyDrawFromOpened = 33,
    paRummyDrawFromClosed = 34,
    paRummyFinish = 35,
    paCallBreakBid = 36,
    paCallBreakPlay = 37,
    paBig2Play = 38,
    paTeenPattiPack = 39,
    paTeenPattiBlind = 40,
    paTeenPattiChaal = 41,
    paTeenPattiSideShow = 42,
    paTeenPattiShow = 43,
    paTeenPattiAcceptShow = 44,
    paTeenPattiDeclineShow = 45,
    paTeenPattiSeeCards = 46,
};

// Values per folded event in groupedValues, by event type (0 for types that never fold):
//   card-to-player: seat; card-to-table: board; change-bet, change-ante: amount, seat;
//   pot-to-player: seat, amount, pot index, uncalled-bet mark; pot-to-rake: seat, amount, pot
//   index; pot-to-cash: seat, amount, uncalled-bet mark; card-to-widow: seat, card position;
//   bet-to-winner: seat, amount, winner seat; bet-to-rake: seat, amount.
std::size_t groupedValuesPerEvent(int type) noexcept;

class CAnimationEvent : public ISerializable
{
public:
    // "UB" in highCMnemoU of a pot-to-player or pot-to-cash event: an uncalled bet returned.
    static constexpr const char* kUncalledBetMark = "UB";
    // "TO" in highCMnemoU of a player-action event: the player timed out.
    static constexpr const char* kTimedOutMark = "TO";

    CAnimationEvent() = default;
    explicit CAnimationEvent(int type_) : type(type_) {}
    CAnimationEvent(const CAnimationEvent&) = default;
    CAnimationEvent(CAnimationEvent&&) noexcept = default;
    CAnimationEvent& operator=(const CAnimationEvent&) = default;
    CAnimationEvent& operator=(CAnimationEvent&&) noexcept = default;
    ~CAnimationEvent() override = default;

    // --- Creation, one per event type with the fields that type carries -------------------
    static CAnimationEvent cardToPlayer(std::size_t seat);
    // A board of 0 deals to the first board, any other to the second.
    static CAnimationEvent cardToTable(int board, std::size_t seat = 255);
    static CAnimationEvent betsToPot();
    static CAnimationEvent changeBet(std::size_t seat, std::int64_t funds);
    static CAnimationEvent changeDealer(std::size_t seat);
    static CAnimationEvent changeActive(std::size_t seat);
    static CAnimationEvent potToPlayer(std::size_t seat, std::int64_t funds, int potIndex,
                                       bool uncalledBet = false);
    static CAnimationEvent potToRake(std::int64_t funds, int potIndex);
    static CAnimationEvent playerAction(std::size_t seat, int action, std::int64_t funds = 0,
                                        bool timedOut = false);
    static CAnimationEvent playerWin(std::size_t seat, std::int64_t funds,
                                     const orv::base::CStringUtf8& highCMnemoU = {},
                                     const orv::base::CStringUtf8& lowCMnemoU = {},
                                     const orv::base::CStringUtf8& highCMnemoL = {},
                                     const orv::base::CStringUtf8& lowCMnemoL = {});
    static CAnimationEvent singleBetToPot(std::size_t seat, std::int64_t funds);
    static CAnimationEvent potToCash(std::size_t seat, std::int64_t funds, std::int64_t extraFunds,
                                     int action, bool uncalledBet = false);
    static CAnimationEvent endState();
    static CAnimationEvent endData();
    static CAnimationEvent tableMessageEvent(std::size_t seat,
                                             const orv::base::CStringUtf8& message,
                                             std::shared_ptr<void> attachment = {});
    // `position` is the card's position in the seat's hand.
    static CAnimationEvent cardToWidow(std::size_t seat, int position);
    static CAnimationEvent dealerSelected(std::size_t seat);
    static CAnimationEvent pause(std::int64_t funds);
    static CAnimationEvent betToWinner(std::size_t seat, std::int64_t funds, int winnerSeat);
    static CAnimationEvent highlightSeat(std::size_t seat, int action);
    static CAnimationEvent markSeat(std::size_t seat, int action);
    static CAnimationEvent betToRake(std::size_t seat, std::int64_t funds);
    static CAnimationEvent anteToPot();
    static CAnimationEvent changeAnte(std::size_t seat, std::int64_t funds);
    static CAnimationEvent playerShowCards(std::size_t seat, int action);
    static CAnimationEvent rummyCardToWildJoker();
    static CAnimationEvent rummyCardToOpenDeck(std::size_t seat, std::int64_t funds,
                                               std::int64_t extraFunds);
    static CAnimationEvent rummyCardFromOpenDeck(std::size_t seat, std::int64_t extraFunds);
    static CAnimationEvent rummyCardToFinishSlot(std::size_t seat, std::int64_t funds,
                                                 std::int64_t extraFunds);
    static CAnimationEvent rummyDiscardFinishSlot(std::size_t seat);
    static CAnimationEvent potToWinningBet(std::size_t seat, std::int64_t funds, int action);
    static CAnimationEvent winningBetToCash(std::size_t seat, std::int64_t funds,
                                            std::int64_t extraFunds);
    static CAnimationEvent extraTimeBank(std::size_t seat, std::int64_t funds);
    static CAnimationEvent insuranceOffer(std::size_t seat, int action);
    static CAnimationEvent insuranceDecision(std::size_t seat, int action, std::int64_t funds);
    static CAnimationEvent insuranceFee(std::size_t seat, int action, std::int64_t funds);
    static CAnimationEvent insuranceClaim(std::size_t seat, int action, std::int64_t funds);
    static CAnimationEvent insuranceLostFavor(std::size_t seat);
    static CAnimationEvent callBreakBid(std::size_t seat, int bid);
    static CAnimationEvent callBreakPlay(std::size_t seat, std::int64_t funds,
                                         std::int64_t extraFunds);
    static CAnimationEvent callBreakTrickToPlayer(std::size_t seat);
    static CAnimationEvent big2Play(std::size_t seat, std::int64_t funds, std::int64_t extraFunds);

    // Type 7 or 12 with the "UB" mark.
    bool isUncalledBet() const noexcept;
    // Type 9 with the "TO" mark.
    bool isTimedOut() const noexcept;
    // Types 7, 9, 10 and 12: the wire form carries the four mnemonics.
    bool carriesMnemonics() const noexcept;
    static bool typeCarriesMnemonics(int type) noexcept;

    // Every field but the attachment.
    bool operator==(const CAnimationEvent& other) const noexcept;
    bool operator!=(const CAnimationEvent& other) const noexcept { return !(*this == other); }

    // type (signed byte), action (signed byte), funds (money), extraFunds (money, from
    // version 197), seatIdx (byte), the four mnemonics for the types that carry them, the
    // table message for type 15. groupedValues and the attachment never travel; a read
    // leaves them as they are.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    int type = atNone;
    std::size_t seatIdx = 255;
    int action = 0;
    std::int64_t funds = 0;
    std::int64_t extraFunds = 0;
    orv::base::CStringUtf8 highCMnemoU;
    orv::base::CStringUtf8 lowCMnemoU;
    orv::base::CStringUtf8 highCMnemoL;
    orv::base::CStringUtf8 lowCMnemoL;
    std::vector<std::uint64_t> groupedValues;
    orv::base::CStringUtf8 tableMessage;
    // Whatever the creator of a table-message event hands to the window that shows it.
    std::shared_ptr<void> attachment;
};

// The first protocol version whose events carry extraFunds.
inline constexpr std::uint32_t kEventExtraFundsVersion = 197;

VQ_RECORD_FIELD_KINDS(CAnimationEvent);

} // namespace Poker
