#pragma once
// The custom games that the lobby server defines: each a known game type (its template) with
// some of its rule values replaced. A table of game type 34 ("gt.custom") plays the custom game
// that its record names.
//
//   <custom-games>
//     <game name="Short">
//       <property-enum name="templateGameType" value="gt.holdem"/>
//       <property-uint name="cardsOnHand" value="3"/>
//       <property-str name="lowerCardInDeck" value="16"/>
//       <property-str name="handCardsVisibility" value="001"/>
//       <property-enum-list name="suitOrder"><item value="suit.clubs"/>...</property-enum-list>
//     </game>
//   </custom-games>
//
// The unsigned properties are minPlayersToStart, cardsOnTable, cardsOnTableFirst,
// cardsOnTablePreflop, cardsFromTableInCombination, cardsOnHand, cardsOnHandFirst,
// cardsOnHandExtra, cardsFromHandInCombination, maxCardsToDraw and numberOfDrawRounds; the
// lowest card is one numeric card code; combinationOrder lists "cmb." keys best first. A
// property that is absent keeps the template's value. Every definition is checked while it is
// read; one that contradicts itself is refused with an ELogicError naming the game and the
// value.
//
// configure keeps every valid game: an invalid one is skipped with a WARN line under
// "Poker.Config.CustomGames" naming it and the reason, so that one bad definition from the
// server costs that game alone and not the whole configuration. readGame refuses an invalid
// definition with the exception.
//
// No lock of its own: the section is a plain value owned by the mini configuration, whose
// recursive mutex is held around configure, assign, save and every getGame.

#include "base/config/configurable.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

class CGameParameters;

// One custom game. The rule members from minPlayersToStart on match the fields of
// CGameParameters of the same names; the default record is the empty one that a lookup of an
// unknown name returns (no name, game type 0, every count 0).
struct CCustomGame
{
    orv::base::CStringUtf8 name;
    std::int32_t templateGameType = 0;
    std::uint64_t minPlayersToStart = 0;
    std::uint64_t cardsOnTable = 0;
    std::uint64_t cardsOnTableFirst = 0;
    std::uint64_t cardsOnTablePreflop = 0;
    std::uint64_t cardsFromTableInCombination = 0;
    std::uint64_t cardsOnHand = 0;
    std::uint64_t cardsOnHandFirst = 0;
    std::uint64_t cardsOnHandExtra = 0;
    std::uint64_t cardsFromHandInCombination = 0;
    std::uint64_t maxCardsToDraw = 0;
    std::uint64_t numberOfDrawRounds = 0;
    // One bit per hand card position (cardsOnHand + cardsOnHandExtra); true = visible.
    std::vector<bool> handCardsVisibility;
    // Combination value -> position in the configured list, 0 the best.
    std::map<int, int> combinationOrder;
    // Suit value -> position.
    std::map<int, int> suitOrder;
    // Card code (rank * 4 + suit, 0 to 51).
    std::int32_t lowerCardInDeck = 0;

    // Overwrites the parameters' rule fields with this record's rule members.
    void applyTo(CGameParameters& parameters) const;
    // Sets this record's rule members from the parameters; name and template stay.
    void takeFrom(const CGameParameters& parameters);

    bool operator==(const CCustomGame& other) const;
    bool operator!=(const CCustomGame& other) const { return !(*this == other); }
};

class CCustomGamesConfig : public orv::base::config::IConfigurable
{
public:
    CCustomGamesConfig();
    CCustomGamesConfig(const CCustomGamesConfig&) = default;
    CCustomGamesConfig& operator=(const CCustomGamesConfig&) = default;
    ~CCustomGamesConfig() override;

    // Replaces the games with the valid "game" children of the element, in document order;
    // other children are skipped. A null element or a game without "name" throws
    // EXmlNullNode, keeping the games read before it.
    void configure(const orv::base::xml::CXmlElem& element) override;
    // Nothing: the games stay as they are.
    void setDefaults() override;
    // Each game with the values that differ from its template; for an empty section only a
    // comment holding an example game with every property.
    void save(orv::base::xml::CXmlWriter& writer) const override;

    // Takes over copies of the other section's games (the mini configuration's way to install a
    // freshly read section).
    void assign(const CCustomGamesConfig& other);

    // A copy of the first game whose name equals `name` byte for byte; the empty record when
    // no game has it.
    CCustomGame getGame(const orv::base::CStringUtf8& name) const;

    const std::vector<CCustomGame>& games() const noexcept { return m_games; }

    // One "game" element read and checked. ELogicError with the reason for an unknown
    // template or a value that breaks a rule (also from CGameParameters for a game type that
    // the rules do not know); EXmlNullNode for a null element or a missing "name".
    static CCustomGame readGame(const orv::base::xml::CXmlElem& element);

private:
    std::vector<CCustomGame> m_games;
};

} // namespace Poker
