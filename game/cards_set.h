#pragma once
// Card codes, card names and the card set of every hand, seat holding, Chinese-poker row and
// rummy meld.
//
// A card code is a signed 32-bit integer: rank * 4 + suit for the 52 ordinary cards (rank 0 is
// the deuce, 12 the ace; suit 0 clubs, 1 diamonds, 2 hearts, 3 spades), 52 to 55 the jokers and
// -1 a card this client cannot see.
//
// CCardsSet is a plain value: an ordered card list plus a list of group sizes that cuts the
// front of the card list into consecutive groups (cards behind the last group belong to none),
// and a grouping mode saying what the groups mean. The mode does not travel and does not take
// part in equality. A set belongs to whoever holds it; no internal locking.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker {

using CardList = std::vector<int>;

inline constexpr int kHiddenCard = -1;
inline constexpr int kFirstJoker = 52;
inline constexpr int kJokerRank = 13;

// --- Card names (any thread) ------------------------------------------------------------------

// "2" ... "10", "J", "Q", "K", "A", "Joker" for ranks 0 to 13; "" above.
orv::base::CStringUtf8 cardRankShortName(unsigned rank);
// "clubs", "diamonds", "hearts", "spades" for 0 to 3; "" above.
orv::base::CStringUtf8 cardSuitName(unsigned suit);
// "c", "d", "h", "s" for 0 to 3; "" above.
orv::base::CStringUtf8 cardSuitLetter(unsigned suit);
// Rank index of a short name ("T" is taken for the ten too); -1 when none matches.
int cardRankFromShortName(const orv::base::CStringUtf8& name);
// 0 to 3 for "c", "d", "h", "s"; -1 otherwise.
int cardSuitFromLetter(const orv::base::CStringUtf8& letter);
// "##" for -1, "**" for any other card when masked, "Joker" for every joker, else rank and
// suit letter ("As", "10h"). A code without a rank prints its suit letter alone.
orv::base::CStringUtf8 cardName(int card, bool masked = false);
// The names joined by ";" ("As;Kd;##").
orv::base::CStringUtf8 cardNamesText(const CardList& cards);

class CCardsSet;

// Clears the set (its mode stays) and fills it from ";"-separated names; blanks around a name
// are ignored and an empty name adds nothing. A bad name raises ELogicError "Decode card name
// error"; the cards decoded before it stay.
void decodeCardNames(const orv::base::CStringUtf8& text, CCardsSet& set);

class CCardsSet : public ISerializable
{
public:
    using GroupList = std::vector<std::uint64_t>;

    // What the groups mean.
    enum EGroupingMode : int
    {
        kNoGroups = 0,
        kChineseRows = 1, // exactly three groups: front, middle, back; the rest is unplaced
        kFreeGroups = 2,  // rummy melds, in display order
    };

    CCardsSet() = default;
    explicit CCardsSet(const CardList& cards);
    CCardsSet(const CCardsSet&) = default;
    CCardsSet(CCardsSet&&) noexcept = default;
    CCardsSet& operator=(const CCardsSet&) = default;
    CCardsSet& operator=(CCardsSet&&) noexcept = default;
    ~CCardsSet() override = default;

    // Replaces the cards and empties the groups; the mode stays.
    CCardsSet& operator=(const CardList& cards);
    // Empties cards and groups; the mode stays.
    void clear() noexcept;

    // Card lists and group lists equal element by element; the mode is not compared.
    bool operator==(const CCardsSet& other) const noexcept;
    bool operator!=(const CCardsSet& other) const noexcept { return !(*this == other); }

    // --- Cards ------------------------------------------------------------------------------

    const CardList& cards() const noexcept { return m_cards; }
    std::size_t cardCount() const noexcept { return m_cards.size(); }
    // Appends behind everything (unplaced); groups unchanged.
    void addCards(const CardList& cards);
    // New entries are `card`; groups unchanged.
    void resize(std::size_t count, int card);
    // The group holding the position loses one. std::out_of_range for a position not below
    // the card count.
    void removeCard(std::size_t position);
    // When the remaining cards are fewer than the grouped ones, the last non-empty group loses
    // one. Nothing happens on an empty set.
    void removeLastCard();
    // `count` copies of `card` before the position; the group holding the position grows.
    // std::out_of_range for a position behind the end.
    void insertCards(std::size_t position, std::size_t count, int card);
    bool contains(int card) const noexcept;
    // Position of the first equal card; the card count when there is none.
    std::size_t indexOf(int card) const noexcept;
    // Without the -1 entries, in order.
    CardList knownCards() const;
    // One -1 for every -1 entry.
    CardList hiddenCards() const;
    // The cards of this set, in this set's order, whose value occurs in `cards`.
    CardList commonCards(const CardList& cards) const;

    // --- Free groups ------------------------------------------------------------------------

    int groupingMode() const noexcept { return m_groupingMode; }
    // 1 makes exactly three groups (new ones empty), 0 drops every group, other values leave
    // the groups alone.
    void setGroupingMode(int mode);
    const GroupList& groups() const noexcept { return m_groups; }
    std::size_t groupCount() const noexcept { return m_groups.size(); }
    // std::out_of_range for an index not below the group count.
    std::uint64_t groupSize(std::size_t index) const;
    // The cards of the group; fewer when the card list ends first; empty for a bad index.
    CardList groupCards(std::size_t index) const;
    std::uint64_t groupedCardsCount() const noexcept;
    // Replaces the group list; mode 2.
    void setGroups(const GroupList& sizes);
    // Mode 2; std::out_of_range (and nothing changed) for an index not below the group count.
    void setGroupSize(std::size_t index, std::uint64_t size);
    // Appends a group; mode unchanged.
    void addGroup(std::uint64_t size);
    // Rebuilds cards and groups from positions with negative separators between groups; the
    // cards not named form one last group. Mode 2. ELogicError "Card index [i]=p is out of
    // range n" or "Cards sizes after split not equals" leave the cards unchanged.
    void splitToGroups(const std::vector<int>& positions);

    // --- Chinese-poker rows -----------------------------------------------------------------
    // Every changing operation first sets mode 1 with exactly three groups.

    // One to three groups with a non-zero total (the mode is not consulted).
    bool hasChineseRows() const noexcept;
    // Sum of the first three group sizes.
    std::uint64_t chineseRowsCardsCount() const noexcept;
    // 0 for a row not below the group count.
    std::uint64_t chineseRowSize(int row) const noexcept;
    // std::out_of_range for a row outside 0 to 2.
    void setChineseRowSize(int row, std::uint64_t size);
    CardList chineseRowCards(int row) const;
    // The cards behind the rows.
    CardList unplacedCards() const;
    // Moves the card to the end of the row. std::out_of_range for a bad position or row.
    void moveCardToChineseRow(std::size_t position, int row);
    // Moves the card to the end of the whole list. std::out_of_range for a bad position.
    void moveCardToUnplaced(std::size_t position);
    // Moves the card at `index` within `row` to the end of the whole list.
    void moveRowCardToUnplaced(std::size_t index, int row);
    // Adds the cards at the given positions to the three rows and sorts each row in
    // descending code order. std::out_of_range for a position not below the card count;
    // ELogicError "CCardsSet::splitCardsToChineseHands invalid new cards amount: new=n,
    // prev=m" when a card would be lost or doubled. Either way the set is unchanged.
    void splitCardsToChineseHands(const std::vector<std::size_t>& front,
                                  const std::vector<std::size_t>& middle,
                                  const std::vector<std::size_t>& back);

    // --- Wire and text ----------------------------------------------------------------------
    // One-byte card count, one byte per card, one-byte group count, one byte per group size.
    // More than 255 cards or groups raise EInvalidArgument "Vector size too long: write n of
    // 255" before anything is written.

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version = kAllVersions) const override;
    // "CCardsSet( " + cardsSetDebugText + ")".
    orv::base::CStringUtf8 toString(std::uint32_t version = kAllVersions) const override;

private:
    void makeChineseRows();
    // Index of the group holding the position; the group count when none does.
    std::size_t groupOfPosition(std::size_t position) const noexcept;
    void takeCardOut(std::size_t position, int& card);

    CardList m_cards;
    int m_groupingMode = kNoGroups;
    GroupList m_groups;
};

// "{", the card names separated by blanks, the rows " (f=1 m=1 b=0)" when the set has Chinese
// rows, else the group sizes " (1 1 1 )" when it has groups, "}".
orv::base::CStringUtf8 cardsSetDebugText(const CCardsSet& set);

VQ_RECORD_FIELD_KINDS(CCardsSet);

} // namespace Poker
