#pragma once
// The client's picture of one table's current game as the server pushes it: identifiers,
// seats, desk, whose turn it is with which timers, the client's available actions and the
// betting limits of the current decision. Each game derives its own state from this base
// (poker, rummy, teen patti, call break, big two); createClientGameState
// (client_game_state_factory.h) makes the right one for a game type. The base is a complete
// record of its own: a reader that does not know the game yet reads a plain base first.
//
// Stepping. A game-state message brings the new state and the events that led there. For
// every event the caller calls beforeAnimation(event, target, parallel, true) and then
// applyEvent(event, target, parallel, false) on a copy of the previous state; `target` is the
// message's full state (it supplies the cards, boards and timers that the events do not
// carry) and `parallel` says whether the folded events of groupedValues are applied too. The
// state after beforeAnimation alone is the state during the event's animation.
// game_state_stepper.h builds the before/during/after states of every step.
//
// Reading a state of unknown game: read a plain base, call createClientGameState with its
// gameType, copy-assign the base part into the new state and call its read(in, "skipBase").
//
// A plain value without locks, used by one thread at a time; copies are deep.

#include "base/string_utf8.h"
#include "game/states/client_seat.h"
#include "game/states/desk.h"
#include "protocol/serializable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Poker {

class CAnimationEvent;

// Flag bits of CClientGameStateBase::flags that the base names.
enum EGameStateFlag : std::uint32_t
{
    gsfSecondBoard = 1u << 0, // 'T', poker
    gsfL = 1u << 1,           // 'L', poker
    gsfA = 1u << 2,           // 'A'
    gsfF = 1u << 3,           // 'F'
    gsfJ = 1u << 5,           // 'J'
};

// Protocol versions that added fields of the base.
inline constexpr std::uint32_t kStateSecSitOutVersion = 274;
inline constexpr std::uint32_t kStateFastFoldVersion = 284;
inline constexpr std::uint32_t kStateSecFromStartVersion = 297;

// The option of read(in, option) that skips the base part.
inline constexpr const char* kSkipBaseOption = "skipBase";

class CClientGameStateBase : public ISerializable
{
public:
    static constexpr std::size_t kNoSeat = 255;

    CClientGameStateBase();
    // `seatCount` empty seats.
    explicit CClientGameStateBase(std::size_t seatCount);
    CClientGameStateBase(const CClientGameStateBase&) = default;
    // Every field, the three that never travel and the betting limits included.
    CClientGameStateBase& operator=(const CClientGameStateBase&) = default;
    ~CClientGameStateBase() override = default;

    // A new copy of the same class, owned by the caller.
    virtual std::unique_ptr<CClientGameStateBase> clone() const;

    // --- Event application ----------------------------------------------------------------
    // std::out_of_range for a state without seats, a target without the event's seat or a
    // folded seat beyond the seat list; derived states raise std::bad_cast for a target of
    // another game. The state may have taken part of the event then: apply to copies.
    virtual void beforeAnimation(const CAnimationEvent& event, const CClientGameStateBase& target,
                                 bool parallel, bool prepare);
    virtual void applyEvent(const CAnimationEvent& event, const CClientGameStateBase& target,
                            bool parallel, bool prepare);
    // The desk's pot becomes 0 (poker also clears its side pots).
    virtual void clearPots();

    // isEqual of this state's class.
    bool equals(const CClientGameStateBase& other) const { return isEqual(other); }
    // The base fields (the timers and texts that never travel, secSitOut,
    // fastFoldRealTableId and secFromStart excepted); derived states also require the same
    // class and compare their own fields.
    virtual bool isEqual(const CClientGameStateBase& other) const;

    // --- Wire -----------------------------------------------------------------------------
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    // Sets receivedAt to the current date-time text as its last step.
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The five betting limits, each as money when the version is at least sinceVersion (a
    // limit read below it becomes 0).
    void writeBetLimits(CSerializeOutStream& out, std::uint32_t sinceVersion) const;
    void readBetLimits(CSerializeInStream& in, std::uint32_t sinceVersion);
    std::uint64_t betLimitsSize(std::uint32_t protocolVersion) const;
    // "callFunds=... minRaiseFunds=... maxRaiseFunds=... stepFunds=... maxBet=...\n".
    orv::base::CStringUtf8 betLimitsText() const;

    // --- Seats and pots -------------------------------------------------------------------
    std::size_t occupiedSeatCount() const noexcept;
    std::int64_t maxOccupiedSeatCash() const noexcept;
    std::int64_t minOccupiedSeatCash() const noexcept;
    bool allFlaggedSeatsHaveOneCard() const noexcept;
    std::size_t countSeatsOutOrShortOf(std::int64_t amount) const noexcept;
    std::uint64_t minCardsOfDealtSeats() const noexcept;
    // 255 when no seat holds the player.
    std::size_t seatIndexByPlayerId(std::uint32_t playerId) const noexcept;
    std::size_t dealtSeatCount() const noexcept;
    std::size_t occupiedSeatCountWithH() const noexcept;
    // 0 for 255 or an index beyond the rakes.
    std::int64_t seatRake(std::size_t seatIndex) const noexcept;
    std::int64_t seatRakeOfPlayer(const CClientSeat& seat) const noexcept;
    // Replaces every seat read from an "unchanged" marker by the previous state's seat at
    // the same index (one that the previous state lacks stays flagged). Returns how many
    // seats were replaced.
    std::size_t takeUnchangedSeatsFrom(const CClientGameStateBase& previous);
    bool hasUnchangedSeats() const noexcept;

    // --- State operations -----------------------------------------------------------------
    void clearTurn();
    void releaseClientSeat();
    void clearSeatCards();
    void resetTableState() noexcept { tableState = 0; }
    void startTimeBank() noexcept;

    std::int32_t tableState = 0;
    std::int32_t gameType = 'H';
    std::int32_t potType = 'F';
    std::vector<CClientSeat> seats;
    CDesk desk;
    std::set<std::int32_t> availableActions;
    std::size_t dealerIdx = kNoSeat;
    std::size_t activeIdx = kNoSeat;
    std::size_t clientIdx = kNoSeat;
    std::size_t playerEntryIdx = 0;
    std::uint32_t gameId = 0;
    std::uint32_t tableId = 0;
    std::uint32_t tournId = 0;
    std::uint32_t tournLevel = 0;
    std::uint32_t roundN = 0;
    std::int32_t tablePauseType = 'N';
    std::int32_t pausedSec = -1;
    std::uint32_t secPerMove = 0;
    std::uint32_t secRemains = 0;
    std::uint32_t secTimeBank = 0;
    std::uint32_t secSitOut = 0;
    // Bets taken from the seats during a step and not yet in the pot; never on the wire.
    std::int64_t collectedBets = 0;
    // Text of a table-message event while it is shown; never on the wire.
    orv::base::CStringUtf8 tableMessage;
    std::vector<std::int64_t> seatRakes;
    std::uint32_t flags = 0;
    std::uint32_t fastFoldRealTableId = 0;
    double secFromStart = 0;
    std::int64_t callFunds = 0;
    std::int64_t minRaiseFunds = 0;
    std::int64_t maxRaiseFunds = 0;
    std::int64_t stepFunds = 0;
    std::int64_t maxBet = 0;
    // When the state was read ("YYYY-MM-DD hh:mm:ss"); never on the wire.
    orv::base::CStringUtf8 receivedAt;

protected:
    // The seat an event works on: its seatIdx when below the seat count, else seat 0.
    // std::out_of_range for a state without seats.
    std::size_t eventSeat(const CAnimationEvent& event) const;
    // Seats, actions, indexes and timers of the text forms, shared by the derived states.
    void appendSeatLines(orv::base::CStringUtf8& text, std::uint32_t version) const;
    void appendAvailableLine(orv::base::CStringUtf8& text) const;
    void appendSeatRakes(orv::base::CStringUtf8& text) const;

    // "<name>( tableState=t gameType=key potType=key secFromStart=s\n", the seat lines and
    // the desk's line: the head of the base's and the poker state's text forms.
    void appendPokerHead(orv::base::CStringUtf8& text, const char* name,
                         std::uint32_t version) const;
    // "gameId=g   tableId=t   tournId=n   fastFoldRealTableId=f\n".
    void appendPokerIdsLine(orv::base::CStringUtf8& text) const;

    // Lines of the card games' text forms (rummy, teen patti, call break, big two).
    // "<name>( tableState=t gameType=key[ secFromStart=s]\n", the seat lines and the
    // available actions; `ownTableState` is the game's own phase.
    void appendCardGameHead(orv::base::CStringUtf8& text, const char* name,
                            std::int32_t ownTableState, bool withSecFromStart,
                            std::uint32_t version) const;
    // "dealerIdx=d   activeIdx=a   clientIdx=c", no line end (the base's form too).
    void appendTurnIndexes(orv::base::CStringUtf8& text) const;
    // "gameId=g   tableId=t   tournId=n\n".
    void appendIdsLine(orv::base::CStringUtf8& text) const;
    // "tournLevel=l   roundN=r", no line end.
    void appendLevelAndRound(orv::base::CStringUtf8& text) const;
    // "tablePauseType=p   pausedSec=s   secPerMove=m   secRemains=r   secTimeBank=b" and, with
    // `withSitOut`, "   secSitout=o"; then the line end.
    void appendTimersLine(orv::base::CStringUtf8& text, bool withSitOut) const;
    // "Flags=[AF]\n" ('_' for a clear bit), then "Seat rakes [ ... ]\n" when there are rakes.
    void appendFlagsAndRakesLines(orv::base::CStringUtf8& text) const;
};

} // namespace Poker
