// The mini configuration's one use of the custom games section: a load reads the root's
// "custom-games" element into a fresh section (games that break a rule are skipped there with a
// warning), and the held configuration takes the fresh section's games over.

#include "base/exceptions.h"
#include "base/xml/xml_elem.h"
#include "config/mini_config.h"
#include "config/sections/custom_games_config.h"

namespace Poker {

struct CMiniConfigCustomGames::Section
{
    CCustomGamesConfig games;
};

CMiniConfigCustomGames::CMiniConfigCustomGames() : m_section(std::make_unique<Section>()) {}

CMiniConfigCustomGames::~CMiniConfigCustomGames() = default;

void CMiniConfigCustomGames::configure(const orv::base::xml::CXmlElem& root)
{
    try {
        m_section->games.configure(root.child("custom-games"));
    } catch (const orv::base::xml::EXmlException&) {
        // No "custom-games" element, or one the XML layer cannot read: no custom games.
    }
}

void CMiniConfigCustomGames::takeOver(CMiniConfigCustomGames& read)
{
    m_section->games.assign(read.m_section->games);
}

CCustomGame CMiniConfigCustomGames::getGame(const orv::base::CStringUtf8& name) const
{
    return m_section->games.getGame(name);
}

std::vector<CCustomGame> CMiniConfigCustomGames::games() const
{
    return m_section->games.games();
}

} // namespace Poker
