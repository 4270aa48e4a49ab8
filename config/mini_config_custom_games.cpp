// The mini configuration's one use of the custom games section.
//
// The section class (CCustomGamesConfig, "custom-games") is not part of this library yet; until
// it is, the element is accepted and nothing of it is held. Wiring it in: Section holds a
// CCustomGamesConfig, configure passes root.child("custom-games") to its configure (XML faults
// passed over, other exceptions leave the load), takeOver calls assign with the fresh
// section, and CMiniConfig::getCustomGame answers from getGame under the mini configuration's
// mutex.

#include "base/exceptions.h"
#include "base/xml/xml_elem.h"
#include "config/mini_config.h"

namespace Poker {

struct CMiniConfigCustomGames::Section
{};

CMiniConfigCustomGames::CMiniConfigCustomGames() : m_section(std::make_unique<Section>()) {}

CMiniConfigCustomGames::~CMiniConfigCustomGames() = default;

void CMiniConfigCustomGames::configure(const orv::base::xml::CXmlElem& root)
{
    if (root.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
}

void CMiniConfigCustomGames::takeOver(CMiniConfigCustomGames& read)
{
    std::swap(m_section, read.m_section);
}

} // namespace Poker
