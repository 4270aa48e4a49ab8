#include "protocol/message_queue.h"

#include "protocol/message.h"

namespace Poker {

using orv::base::system::CMutexLocker;

CMessageQueue::CMessageQueue() = default;

CMessageQueue::~CMessageQueue()
{
    clear();
}

void CMessageQueue::push(const std::shared_ptr<CMessage>& message)
{
    if (!message) {
        return;
    }
    CMutexLocker lock(m_mutex);
    m_entries.push_back(message);
}

void CMessageQueue::pushFront(const std::shared_ptr<CMessage>& message)
{
    if (!message) {
        return;
    }
    CMutexLocker lock(m_mutex);
    m_entries.push_front(message);
}

std::shared_ptr<CMessage> CMessageQueue::front() const
{
    CMutexLocker lock(m_mutex);
    return m_entries.empty() ? nullptr : m_entries.front();
}

std::shared_ptr<CMessage> CMessageQueue::pop()
{
    std::shared_ptr<CMessage> message;
    {
        CMutexLocker lock(m_mutex);
        if (m_entries.empty()) {
            return nullptr;
        }
        message = std::move(m_entries.front());
        m_entries.pop_front();
    }
    return message;
}

bool CMessageQueue::isEmpty() const
{
    CMutexLocker lock(m_mutex);
    return m_entries.empty();
}

std::uint64_t CMessageQueue::size() const
{
    CMutexLocker lock(m_mutex);
    return m_entries.size();
}

void CMessageQueue::clear()
{
    // Release the references outside the lock: a message's destruction may take time.
    std::list<std::shared_ptr<CMessage>> entries;
    {
        CMutexLocker lock(m_mutex);
        entries.swap(m_entries);
    }
}

} // namespace Poker
