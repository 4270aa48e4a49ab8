#pragma once
// One place at a table inside a game state: who sits there, the seat's state flags, its money
// (cash not bet, the bet of the current round, what went into the pots during the hand), its
// cards and what the client shows about the player.
//
// On the wire a client seat starts with a marker byte: 0 an empty seat (nothing follows), 1 a
// full seat, 2 a seat that did not change since the previous state (nothing follows). A seat
// read from marker 2 keeps what the object held and is flagged isUnchanged(); the flag does
// not travel. The holder of successive states replaces such seats by the previous state's
// seats (CClientGameStateBase::takeUnchangedSeatsFrom); the seat never invents a player.
//
// Every mutator sets the change mark (bit 15 of `state`) unless its comment says otherwise;
// a seat is written in full only when the mark is set.
//
// Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "protocol/attribute_list.h"
#include "protocol/serializable.h"

#include <cstddef>
#include <cstdint>

namespace Poker {

// Bits of CBaseSeat::state.
enum ESeatStateBit : std::uint32_t
{
    ssSittingOut = 1u << 0,  // A
    ssDealt = 1u << 1,       // D: dealt into the current hand
    ssB = 1u << 2,           // B
    ssFolded = 1u << 3,      // F
    ssP = 1u << 4,           // P
    ssX = 1u << 5,           // X
    ssFemale = 1u << 6,      // gender
    ssReserved = 1u << 7,    // R: the seat is reserved for the player
    ssT = 1u << 8,           // T: with I, the player is disconnected
    ssWaiting = 1u << 9,     // W
    ssChangeMark = 1u << 15, // changed since last sent
    ssY = 1u << 16,          // Y
    ssL = 7u << 22,          // three-bit value
    ssS = 1u << 25,
    ssC = 1u << 26,
    ssReadyToShare = 1u << 27, // H
    ssPro = 1u << 28,          // O
    ssI = 1u << 29,
    ssU = 1u << 30,
};

// Bits of CBaseSeat::state2.
enum ESeatState2Bit : std::uint32_t
{
    ss2Z = 1u << 0,
    ss2RunItTwice = 1u << 2,
    ss2MayPlaySittingOut = 1u << 3, // s
    ss2r = 1u << 4,
    ss2WaitingAlternative = 1u << 6,
    ss2SatOutItself = 1u << 7, // a
    ss2p = 1u << 8,
    ss2OutOfHand = 1u << 9,
};

// Protocol versions that added seat fields.
inline constexpr std::uint32_t kSeatSecondCardsVersion = 191;
inline constexpr std::uint32_t kSeatCodeVersion = 225;
inline constexpr std::uint32_t kSeatCtVersion = 260;
inline constexpr std::uint32_t kSeatCtfVersion = 261;
inline constexpr std::uint32_t kSeatWinChanceLowVersion = 271;
inline constexpr std::uint32_t kSeatAttributesVersion = 299;
inline constexpr std::uint32_t kSeatAuxIndexVersion = 333;

class CBaseSeat : public ISerializable, public CAttributesMixin
{
public:
    static constexpr std::uint32_t kNoAuxIndex = 0xFFFFFFFFu;
    static constexpr int kNoSeatCode = '_';
    // Above this cash a seat is not dealt in.
    static constexpr std::int64_t kMaxDealtCash = 8999999999999999999LL;

    ~CBaseSeat() override = default;

    virtual bool isOccupied() const noexcept = 0;
    // Not occupied, no state bit but the change mark, no cash, no bet and no cards.
    bool isIdle() const noexcept;
    // Occupied; enough cash or money in play or cards; not waiting; not sitting out unless
    // allowed; not reserved.
    virtual bool canPlay(bool allowSittingOut, std::int64_t minCash) const noexcept;
    // D set, cards present and none hidden.
    bool hasOpenCards() const noexcept;
    bool changeMark() const noexcept { return (state & ssChangeMark) != 0; }
    void setChangeMark() noexcept { state |= ssChangeMark; }

    // Back to an empty seat; level and the client fields stay; no change mark.
    virtual void reset();
    // state (no change mark), state2, cash, units, cards and seat code cleared; bet, total,
    // auxCount and level stay.
    void clear();
    void sitDown(std::int64_t cash, std::int64_t minCash, bool allowPlay);
    void prepareForHand(bool allowSittingOut, std::int64_t minCash);
    // total += bet, bet = 0; returns the amount moved.
    std::int64_t collectBet();
    // Amount clamped to 0..cash (0..bet) moved into total; returns it.
    std::int64_t moveCashToTotal(std::int64_t amount);
    std::int64_t moveBetToTotal(std::int64_t amount);
    // Unchecked: cash may go negative.
    void takeCash(std::int64_t amount);
    // Only a positive amount is added.
    void addCash(std::int64_t amount);
    void addBet(std::int64_t amount);
    // Never below 0: an amount above the bet leaves 0.
    void reduceBet(std::int64_t amount);
    void clearBet();
    void addTotal(std::int64_t amount);
    void clearTotal();
    // Clears bits 16 to 21 of state.
    void clearRoundMarks();
    void setWaiting(bool waiting, bool alternative);
    void addCard(int code);
    // std::out_of_range for an index not below the card count.
    void removeCard(std::size_t index);
    void setCards(const CCardsSet& set);
    // std::out_of_range for an index not below the card count; nothing changes then.
    void setCard(std::size_t index, int code);
    void clearCards();
    void addSecondCard(int code);
    void removeSecondCard(std::size_t index);
    void setSecondCards(const CCardsSet& set);
    void setSecondCard(std::size_t index, int code);

    // The base part alone (no marker).
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "[" 22 flag letters, level, cash, bet, total, cards, seat code, units, auxIndex,
    // auxCount "]".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    CCardsSet cards;
    CCardsSet secondCards;
    std::uint32_t state = 0;
    std::uint32_t state2 = 0;
    std::int64_t cash = 0;
    std::int64_t bet = 0;
    std::int64_t total = 0;
    std::int32_t units = 0;
    std::uint32_t auxIndex = kNoAuxIndex;
    std::uint32_t auxCount = 0;
    std::uint32_t level = 0;
    std::int32_t seatCode = kNoSeatCode;

protected:
    CBaseSeat() = default;
    CBaseSeat(const CBaseSeat&) = default;
    CBaseSeat(CBaseSeat&&) noexcept = default;
    CBaseSeat& operator=(const CBaseSeat&) = default;
    CBaseSeat& operator=(CBaseSeat&&) noexcept = default;

    bool baseFieldsEqual(const CBaseSeat& other) const;
    // Base part of a full seat read for the stream's version.
    void readBaseFields(CSerializeInStream& in);
    // The fields that an empty seat (marker 0) clears.
    void clearBaseForEmpty();

private:
    // Applies a change to one hand (cards or secondCards) and marks the seat changed; the mark
    // is skipped when the change throws, so a refused change leaves the seat as it was.
    template <class Change> void changeHand(CCardsSet& hand, Change&& change)
    {
        change(hand);
        setChangeMark();
    }
};

class CClientSeat : public CBaseSeat
{
public:
    enum EClientFlag : std::uint32_t
    {
        cfHighComboUpper = 1u << 0,
        cfLowComboUpper = 1u << 1,
        cfHighComboLower = 1u << 2,
        cfLowComboLower = 1u << 3,
        cfR = 1u << 4,
        cfInsuranceShift = 5,
        cfInsuranceMask = 3u << 5,
    };

    enum EMarker : std::uint8_t
    {
        kMarkerEmpty = 0,
        kMarkerFull = 1,
        kMarkerUnchanged = 2,
    };

    CClientSeat() = default;
    CClientSeat(const CClientSeat&) = default;
    CClientSeat(CClientSeat&&) noexcept = default;
    CClientSeat& operator=(const CClientSeat&) = default;
    CClientSeat& operator=(CClientSeat&&) noexcept = default;
    ~CClientSeat() override = default;

    bool isOccupied() const noexcept override { return playerId != 0; }
    int insuranceState() const noexcept
    {
        return static_cast<int>((clientFlags & cfInsuranceMask) >> cfInsuranceShift);
    }
    // Read from an "unchanged" marker: the content is not the server's; take the previous
    // state's seat instead.
    bool isUnchanged() const noexcept { return m_unchanged; }
    void setUnchanged(bool unchanged) noexcept { m_unchanged = unchanged; }

    // Every field of both classes, the attribute list and the unchanged flag; floats that are
    // not numbers compare unequal.
    bool operator==(const CClientSeat& other) const;
    bool operator!=(const CClientSeat& other) const { return !(*this == other); }

    // Board 0 the upper names, board 1 the lower; other boards change nothing.
    void setHighComboName(int board, const orv::base::CStringUtf8& name);
    void setLowComboName(int board, const orv::base::CStringUtf8& name);
    // Change mark only when a name was present.
    void clearComboNames();
    void setInsuranceState(int value);
    // These five mark the seat only when the value differs.
    void setInsFee(std::int64_t value);
    void setInsClaim(std::int64_t value);
    void setCt(std::int32_t value);
    void setCtp(std::int64_t value);
    void setCtf(bool value);
    // Mark only for a change of 0.005 or more.
    void setWinChance(float value);
    void setWinChanceLow(float value);
    // Copies a table player record (CTablePlayerInfo of the wire records, which sit above the
    // game rules: hence the template) into the seat.
    template <class TablePlayer> void fillFromTablePlayer(const TablePlayer& player)
    {
        playerId = player.playerId;
        playerEntryIdx = player.playerEntryIdx;
        playerNick = player.playerNick;
        cash = player.cash;
        playerRate = player.playerRate;
        playerAvatar = player.playerAvatar;
        level = player.playerLevel;
        state = player.pro ? (state | ssPro) : (state & ~ssPro);
        displayName = player.displayName;
        playerCountryId = player.playerCountryId;
        entryCnt = player.entryCnt;
        state &= ~(ssDealt | ssFemale | ssReserved | ssChangeMark);
        state |= (player.isSeatReserved ? ssReserved : 0u) | ssDealt | ssChangeMark;
    }

    // Marker, then for a full seat the base part and the client part.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "--EMPTY--", "--UNCHANGED--" or the base text followed by the client fields.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The marker write() starts with.
    EMarker marker() const noexcept;

    std::uint32_t clientFlags = 0;
    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    std::uint64_t entryCnt = 0;
    orv::base::CStringUtf8 playerNick;
    std::uint32_t playerAvatar = 0;
    std::uint32_t playerRate = 0;
    orv::base::CStringUtf8 displayName;
    std::uint32_t playerCountryId = 0;
    std::int64_t insFee = 0;
    std::int64_t insClaim = 0;
    std::int32_t ct = -1;
    std::int64_t ctp = 0;
    bool ctf = false;
    orv::base::CStringUtf8 highComboUpper;
    orv::base::CStringUtf8 lowComboUpper;
    orv::base::CStringUtf8 highComboLower;
    orv::base::CStringUtf8 lowComboLower;
    float winChance = -1.0f;
    float winChanceLow = -1.0f;

private:
    void clearForEmpty();
    void readClientFields(CSerializeInStream& in);

    bool m_unchanged = false;
};

} // namespace Poker
