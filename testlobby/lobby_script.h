#pragma once
// What the test lobby does with the messages it receives: the tests' handlers by message
// type, the automatic answers (lobby_auto_answers.h), and how answers go out (held back for a
// while, or dropped). Not synchronised: CTestLobby guards it with its lock.

#include "testlobby/lobby_auto_answers.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Poker::testlobby {

// A test's handler of one message type. Runs on the lobby's thread outside the lobby's lock,
// so it may call every CTestLobby method (reply, send, closeSession, ...).
using CLobbyHandler =
    std::function<void(std::uint32_t session, const std::shared_ptr<CMessage>& message)>;

class CLobbyScript
{
public:
    using Clock = std::chrono::steady_clock;

    // What to do with one received message: at most one of the two is set.
    struct CAction
    {
        CLobbyHandler handler;
        CLobbyAutoAnswer answer;
    };

    // Starts with defaultAutoAnswers(), switched on.
    CLobbyScript();

    // An empty handler removes the type's handler. A handler wins over an automatic answer.
    void setHandler(int typeId, CLobbyHandler handler);
    // An empty answer removes the type's automatic answer.
    void setAutoAnswer(int typeId, CLobbyAutoAnswer answer);
    void setAutoAnswersEnabled(bool enabled) { m_autoAnswersEnabled = enabled; }
    CAction actionFor(int typeId) const;

    void delayReplies(std::chrono::milliseconds delay) { m_replyDelay = delay; }
    void dropNextReplies(int count) { m_repliesToDrop = count; }
    // When a reply made at `now` may go out, or empty when it is to be dropped (which uses up
    // one of the drops).
    std::optional<Clock::time_point> scheduleReply(Clock::time_point now);

private:
    std::map<int, CLobbyHandler> m_handlers;
    std::map<int, CLobbyAutoAnswer> m_autoAnswers;
    bool m_autoAnswersEnabled = true;
    std::chrono::milliseconds m_replyDelay{0};
    int m_repliesToDrop = 0;
};

} // namespace Poker::testlobby
