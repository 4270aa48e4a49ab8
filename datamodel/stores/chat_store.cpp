#include "datamodel/stores/chat_store.h"

#include "datamodel/stores/account_store.h"
#include "protocol/protocol_clock.h"

#include <algorithm>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

CChatStore::CChatStore(const CAccountStore& account, std::size_t capacity)
    : m_account(account), m_capacity(std::max<std::size_t>(capacity, 1))
{}

bool CChatStore::addMessage(const CChatMessageInfo& message)
{
    CMutexLocker lock(m_mutex);
    if (!m_messages.empty()) {
        const CChatMessageInfo& last = m_messages.back();
        if (message.creationTime < last.creationTime || message == last) {
            return false;
        }
    }
    if (m_messages.size() >= m_capacity) {
        dropOldest();
    }
    m_messages.push_back(message);
    if (message.authorId != m_account.getPlayerId()) {
        if (m_unreadCount == 0) {
            m_firstUnreadIndex = static_cast<std::int64_t>(m_firstIndex + m_messages.size() - 1);
        }
        ++m_unreadCount;
    }
    return true;
}

void CChatStore::dropOldest()
{
    const std::uint64_t dropped = m_firstIndex;
    const std::uint32_t author = m_messages.front().authorId;
    m_messages.pop_front();
    ++m_firstIndex;
    if (m_firstUnreadIndex < 0 || static_cast<std::uint64_t>(m_firstUnreadIndex) > dropped) {
        return;
    }
    // An unread message goes: it is no longer counted, and the unread run starts at the
    // oldest message kept.
    if (m_unreadCount > 0 && author != m_account.getPlayerId()) {
        --m_unreadCount;
    }
    if (m_unreadCount == 0) {
        m_firstUnreadIndex = -1;
    } else {
        m_firstUnreadIndex = static_cast<std::int64_t>(m_firstIndex);
    }
}

CChatMessageInfo CChatStore::getMessage(std::uint64_t index) const
{
    CMutexLocker lock(m_mutex);
    if (index < m_firstIndex || index - m_firstIndex >= m_messages.size()) {
        return CChatMessageInfo();
    }
    return m_messages[index - m_firstIndex];
}

std::vector<CChatMessageInfo> CChatStore::getMessagesFrom(std::uint64_t index) const
{
    CMutexLocker lock(m_mutex);
    const std::uint64_t offset = index < m_firstIndex ? 0 : index - m_firstIndex;
    if (offset >= m_messages.size()) {
        return {};
    }
    return std::vector<CChatMessageInfo>(m_messages.begin() + static_cast<std::ptrdiff_t>(offset),
                                         m_messages.end());
}

std::uint64_t CChatStore::getMessageCount() const
{
    CMutexLocker lock(m_mutex);
    return m_firstIndex + m_messages.size();
}

std::uint64_t CChatStore::getFirstIndex() const
{
    CMutexLocker lock(m_mutex);
    return m_firstIndex;
}

std::uint64_t CChatStore::getUnreadCount() const
{
    CMutexLocker lock(m_mutex);
    return m_unreadCount;
}

std::int64_t CChatStore::getFirstUnreadIndex() const
{
    CMutexLocker lock(m_mutex);
    return m_firstUnreadIndex;
}

void CChatStore::resetUnread()
{
    CMutexLocker lock(m_mutex);
    m_unreadCount = 0;
    m_firstUnreadIndex = -1;
}

void CChatStore::markReadUpTo(const CStringUtf8& dateTime)
{
    CMutexLocker lock(m_mutex);
    if (m_unreadCount == 0 || m_firstUnreadIndex == -1) {
        return;
    }
    const std::uint64_t end = m_firstIndex + m_messages.size();
    auto index = static_cast<std::uint64_t>(m_firstUnreadIndex);
    while (index < end && !(dateTime < m_messages[index - m_firstIndex].creationTime)) {
        ++index;
        if (m_unreadCount > 0) {
            --m_unreadCount;
        }
    }
    m_firstUnreadIndex = static_cast<std::int64_t>(index);
}

void CChatStore::recordSend()
{
    m_sendTimes.push_back(currentTimeMicroseconds());
    while (m_sendTimes.size() > kFloodLines) {
        m_sendTimes.pop_front();
    }
}

int CChatStore::getFloodPenaltySeconds() const
{
    if (m_sendTimes.size() < kFloodLines) {
        return 0;
    }
    const double perSecond = static_cast<double>(timeUnitsPerSecond());
    const double burst = static_cast<double>(m_sendTimes.back() - m_sendTimes.front()) / perSecond;
    if (burst > kFloodWindowSeconds) {
        return 0;
    }
    const double sinceLast =
        static_cast<double>(currentTimeMicroseconds() - m_sendTimes.back()) / perSecond;
    const double remaining = kFloodPenaltySeconds - sinceLast;
    return remaining > 0.0 ? static_cast<int>(remaining) : 0;
}

bool CChatStore::canSendMessage() const
{
    CMutexLocker lock(m_mutex);
    return m_account.hasSecurityPermission(kChatPermission) && getFloodPenaltySeconds() == 0;
}

} // namespace Poker::cdm
