#pragma once
// The answers the test lobby gives by itself, by request type, until a test installs a
// handler of its own for the type or switches automatic answers off. A new automatic
// answer is one more row of defaultAutoAnswers().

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

// "ClientPing": a "Result" whose "srcMsgId" is the ping's message id and "resultCode" 0.
std::shared_ptr<CMessage> answerClientPing(const CMessage& request);

// Type id -> answer, as a new lobby starts with.
std::map<int, CLobbyAutoAnswer> defaultAutoAnswers();

} // namespace Poker::testlobby
