#pragma once
// The mixed games that the lobby server offers: each a name and the games it rotates through.
//
//   <mixed-games>
//     <mixed-game name="HORSE">
//       <game type="gt.holdem" pot-type="pt.fixed" low-bet="100" straddle="true"
//             num-restraddle="1" allin-or-fold="false" run-it-twice="rit.always-on"/>
//     </mixed-game>
//   </mixed-games>
//
// Each game's options are checked against what its game type (and pot type) allows; an option
// that does not apply is cleared with a WARN line under "Poker.Config.MixedGames". configure
// fills the list in place: on a fault the mixed games completed before it stay and the one
// being read is dropped. A plain value without a lock; the client configuration guards it.

#include "base/config/configurable.h"
#include "base/string_utf8.h"
#include "game/mixed_game_entry.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Poker {

class CMixedGamesConfig : public orv::base::config::IConfigurable
{
public:
    struct MixedGame
    {
        orv::base::CStringUtf8 name;
        std::vector<GameEntry> games;
    };

    CMixedGamesConfig();
    CMixedGamesConfig(const CMixedGamesConfig&) = default;
    CMixedGamesConfig& operator=(const CMixedGamesConfig&) = default;
    ~CMixedGamesConfig() override;

    // EXmlException kinds for missing attributes, EConversionException for bad numbers,
    // ELogicError for a game type the game rules do not know.
    void configure(const orv::base::xml::CXmlElem& element) override;
    // Empties the list.
    void setDefaults() override;
    // The mixed games, then an example inside a comment.
    void save(orv::base::xml::CXmlWriter& writer) const override;

    // The games of the first mixed game of that name; empty when there is none.
    std::vector<GameEntry> getGames(const orv::base::CStringUtf8& name) const;
    // The first mixed game of that name has a game of one of the types.
    bool containsGameTypes(const orv::base::CStringUtf8& name,
                           const std::set<std::int32_t>& gameTypes) const;
    // The first game of the first mixed game of that name whose type is in the set decides:
    // true when `potType` is 0 or that game's pot type; later games are not examined.
    bool containsGameTypesWithPotType(const orv::base::CStringUtf8& name,
                                      const std::set<std::int32_t>& gameTypes,
                                      std::int32_t potType) const;
    // "<mixed-games>...</mixed-games>" without an XML declaration.
    orv::base::CStringUtf8 toXml() const;

    const std::vector<MixedGame>& mixedGames() const noexcept { return m_mixedGames; }

private:
    const MixedGame* findMixedGame(const orv::base::CStringUtf8& name) const;

    std::vector<MixedGame> m_mixedGames;
};

} // namespace Poker
