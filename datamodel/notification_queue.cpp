#include "datamodel/notification_queue.h"

#include "datamodel/notification.h"

namespace Poker::cdm {

CNotificationQueue::CNotificationQueue() = default;

CNotificationQueue::~CNotificationQueue()
{
    orv::base::system::CMutexLocker lock(m_mutex);
    m_entries.clear();
}

void CNotificationQueue::push(std::unique_ptr<CNotification> notification)
{
    if (!notification) {
        return;
    }
    orv::base::system::CMutexLocker lock(m_mutex);
    m_entries.push_back(std::move(notification));
}

std::unique_ptr<CNotification> CNotificationQueue::pop()
{
    orv::base::system::CMutexLocker lock(m_mutex);
    if (m_entries.empty()) {
        return nullptr;
    }
    std::unique_ptr<CNotification> front = std::move(m_entries.front());
    m_entries.pop_front();
    return front;
}

std::size_t CNotificationQueue::size() const
{
    orv::base::system::CMutexLocker lock(m_mutex);
    return m_entries.size();
}

} // namespace Poker::cdm
