#include "testlobby/lobby_message_log.h"

#include "protocol/message.h"
#include "protocol/message_type.h"

namespace Poker::testlobby {

void CLobbyMessageLog::append(CReceivedMessage received)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back(std::move(received));
    }
    m_arrived.notify_all();
}

std::vector<CReceivedMessage> CLobbyMessageLog::all() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

void CLobbyMessageLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
    m_handedOut.clear();
}

std::vector<CReceivedMessage> CLobbyMessageLog::takeAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<CReceivedMessage> taken;
    taken.swap(m_messages);
    m_handedOut.clear();
    return taken;
}

std::optional<CReceivedMessage> CLobbyMessageLog::waitFor(int typeId,
                                                          std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::optional<CReceivedMessage> found;
    m_arrived.wait_for(lock, timeout, [&] {
        found = takeNext(typeId);
        return found.has_value();
    });
    return found;
}

std::optional<CReceivedMessage> CLobbyMessageLog::takeNext(int typeId)
{
    std::size_t& handedOut = m_handedOut[typeId];
    std::size_t seen = 0;
    for (const CReceivedMessage& received : m_messages) {
        if (received.message->type().id() != typeId) {
            continue;
        }
        if (seen++ == handedOut) {
            ++handedOut;
            return received;
        }
    }
    return std::nullopt;
}

} // namespace Poker::testlobby
