#include "testlobby/lobby_script.h"

namespace Poker::testlobby {

CLobbyScript::CLobbyScript() : m_autoAnswers(defaultAutoAnswers()) {}

void CLobbyScript::setHandler(int typeId, CLobbyHandler handler)
{
    if (handler) {
        m_handlers[typeId] = std::move(handler);
    } else {
        m_handlers.erase(typeId);
    }
}

void CLobbyScript::setAutoAnswer(int typeId, CLobbyAutoAnswer answer)
{
    if (answer) {
        m_autoAnswers[typeId] = std::move(answer);
    } else {
        m_autoAnswers.erase(typeId);
    }
}

CLobbyScript::CAction CLobbyScript::actionFor(int typeId) const
{
    CAction action;
    if (const auto handler = m_handlers.find(typeId); handler != m_handlers.end()) {
        action.handler = handler->second;
    } else if (m_autoAnswersEnabled) {
        if (const auto answer = m_autoAnswers.find(typeId); answer != m_autoAnswers.end()) {
            action.answer = answer->second;
        }
    }
    return action;
}

std::optional<CLobbyScript::Clock::time_point> CLobbyScript::scheduleReply(Clock::time_point now)
{
    if (m_repliesToDrop > 0) {
        --m_repliesToDrop;
        return std::nullopt;
    }
    return now + m_replyDelay;
}

} // namespace Poker::testlobby
