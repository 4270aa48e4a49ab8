#pragma once
// Every message the test lobby has received, in arrival order, with the session it came
// from; tests read it and wait on it. Thread-safe: the lobby's thread appends, any thread
// reads and waits.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Poker {
class CMessage;
}

namespace Poker::testlobby {

struct CReceivedMessage
{
    std::uint32_t session = 0;
    std::shared_ptr<CMessage> message;
};

class CLobbyMessageLog
{
public:
    void append(CReceivedMessage received);
    std::vector<CReceivedMessage> all() const;
    // Forgets every message and what waitFor has handed out.
    void clear();
    // all() and clear() at once: nothing that arrives in between is lost.
    std::vector<CReceivedMessage> takeAll();

    // The next message of the type that waitFor has not handed out yet, waiting at most
    // `timeout` for it to arrive: successive calls hand out successive messages of a type.
    std::optional<CReceivedMessage> waitFor(int typeId, std::chrono::milliseconds timeout);

private:
    std::optional<CReceivedMessage> takeNext(int typeId);

    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<CReceivedMessage> m_messages;
    std::map<int, std::size_t> m_handedOut; // per type: how many waitFor has returned
};

} // namespace Poker::testlobby
