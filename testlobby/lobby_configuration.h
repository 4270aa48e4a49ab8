#pragma once
// What the test lobby configures its clients with in "ConfigureClient": the converters document
// (every enumeration with its compiled-in keys and texts) and a small realistic mini
// configuration. Any thread.

#include <string>

namespace Poker::testlobby {

std::string lobbyConvertersXml();
std::string lobbyMiniConfigXml();

// The player id the lobby gives a login name: the same for the same name, never 0.
unsigned lobbyPlayerId(const std::string& loginName);

} // namespace Poker::testlobby
