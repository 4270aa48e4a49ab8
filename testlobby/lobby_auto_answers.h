#pragma once
// The answers the test lobby gives by itself, by request type, until a test installs a
// handler of its own for the type or switches automatic answers off. A new automatic
// answer is one more row of defaultAutoAnswers().

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Poker {
class CMessage;
}

namespace Poker::testlobby {

// The answer to `request`, or null for none. Runs on the lobby's thread.
using CLobbyAutoAnswer = std::function<std::shared_ptr<CMessage>(const CMessage& request)>;

// The message type ids the lobby knows an answer for.
inline constexpr int kClientPingType = 277;
inline constexpr int kResultType = 1;
inline constexpr int kClientVersionType = 6;
inline constexpr int kGetClientConfigType = 729;
inline constexpr int kRulesConfigRequestType = 300;
inline constexpr int kLoginType = 4;
inline constexpr int kGetCurrencyListType = 443;
inline constexpr int kGetCountriesType = 474;

// "ClientPing": a "Result" whose "srcMsgId" is the ping's message id and "resultCode" 0.
std::shared_ptr<CMessage> answerClientPing(const CMessage& request);
// "ClientVersion": "ServerVersion" naming the client's own protocol version (349 at most).
std::shared_ptr<CMessage> answerClientVersion(const CMessage& request);
// "GetClientConfig": "ConfigureClient" with the documents of lobby_configuration.h, the lobby's
// UTC time and version 1 of each document.
std::shared_ptr<CMessage> answerGetClientConfig(const CMessage& request);
// "RulesConfigRequest": "RulesConfig" with the default prize and levels tables, version 1.
std::shared_ptr<CMessage> answerRulesConfigRequest(const CMessage& request);
// "Login": any non-empty login name with a non-empty password is accepted: a "Result" with
// code 2 and the name's player id as its text (lobbyPlayerId); otherwise code 3.
std::shared_ptr<CMessage> answerLogin(const CMessage& request);
// "GetCurrencyList" and "GetCountries": their lists, empty, version 1.
std::shared_ptr<CMessage> answerGetCurrencyList(const CMessage& request);
std::shared_ptr<CMessage> answerGetCountries(const CMessage& request);

// Answers a test installs for itself:
// A "Result" with that "resultCode" to any request.
CLobbyAutoAnswer answerWithResult(int resultCode);
// "GetTournamentPlayers": "TournamentPlayers" of a tournament of `totalAmount` players (ids 1
// up, nick "p<id>"): the window the request asks for ("amount" -1: to the end), its "offset"
// and the "totalAmount".
CLobbyAutoAnswer answerTournamentPlayers(std::int32_t totalAmount);

// Type id -> answer, as a new lobby starts with.
std::map<int, CLobbyAutoAnswer> defaultAutoAnswers();

} // namespace Poker::testlobby
