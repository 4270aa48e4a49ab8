#include "datamodel/stores/connection_indicator.h"

#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/protocol_clock.h"

#include <algorithm>

namespace Poker::cdm {

using orv::base::system::CMutexLocker;

namespace {

// ClientPing, ClientVersion, GetLobbyState, GetTablesList, GetTournamentsList, Play, PlayEx,
// PlayerCommand, SitDown, Chat.
constexpr int kTrackedRequestTypes[] = {277, 6, 42, 15, 44, 13, 307, 161, 11, 0};

} // namespace

bool CConnectionIndicator::isTrackedRequestType(int typeId)
{
    return std::find(std::begin(kTrackedRequestTypes), std::end(kTrackedRequestTypes), typeId) !=
           std::end(kTrackedRequestTypes);
}

int CConnectionIndicator::levelForAverage(std::uint32_t averageMs)
{
    if (averageMs <= 150) {
        return 0;
    }
    if (averageMs <= 350) {
        return 1;
    }
    if (averageMs <= 1500) {
        return 2;
    }
    if (averageMs <= 2000) {
        return 3;
    }
    return 4;
}

bool CConnectionIndicator::isOld(std::int64_t time, std::int64_t now)
{
    return now - time >= kWindowMicroseconds;
}

void CConnectionIndicator::onRequestSent(const CMessage& message)
{
    onRequestSent(message.type().id(), message.id());
}

void CConnectionIndicator::onRequestSent(int typeId, std::uint32_t messageId)
{
    if (!isTrackedRequestType(typeId)) {
        return;
    }
    const std::int64_t now = currentTimeMicroseconds();
    CMutexLocker lock(m_mutex);
    // Records out of the window count nowhere; dropping them here keeps the queue to five
    // minutes of requests also while no answer comes.
    while (!m_sentRequests.empty() && isOld(m_sentRequests.front().sentTime, now)) {
        m_sentRequests.pop_front();
    }
    m_sentRequests.push_back(SentRequestRecord{now, -1, messageId});
}

void CConnectionIndicator::onMessageReceived(const CMessage& message)
{
    if (message.type().hasField("srcMsgId")) {
        onResponse(message.value<unsigned int>("srcMsgId"));
    }
}

void CConnectionIndicator::onResponse(std::uint32_t sourceMessageId)
{
    const std::int64_t now = currentTimeMicroseconds();
    CMutexLocker lock(m_mutex);
    m_disconnected.store(false);
    for (auto record = m_sentRequests.begin(); record != m_sentRequests.end();) {
        if (isOld(record->sentTime, now)) {
            record = m_sentRequests.erase(record);
            continue;
        }
        if (record->messageId == sourceMessageId) {
            record->responseMicroseconds = now - record->sentTime;
            return;
        }
        ++record;
    }
}

void CConnectionIndicator::onDisconnected()
{
    const std::int64_t now = currentTimeMicroseconds();
    CMutexLocker lock(m_mutex);
    m_disconnected.store(true);
    m_disconnections.push_back(now);
    while (!m_disconnections.empty() && isOld(m_disconnections.front(), now)) {
        m_disconnections.pop_front();
    }
}

std::uint32_t CConnectionIndicator::getAverageResponseTimeMs() const
{
    const std::int64_t now = currentTimeMicroseconds();
    CMutexLocker lock(m_mutex);
    // Whole microseconds, so that an average of exactly 150 ms is 150 and not 149.
    std::int64_t sum = 0;
    std::int64_t counted = 0;
    for (const SentRequestRecord& record : m_sentRequests) {
        if (isOld(record.sentTime, now)) {
            continue;
        }
        ++counted;
        sum += record.responseMicroseconds > 0 ? record.responseMicroseconds
                                               : std::max<std::int64_t>(now - record.sentTime, 0);
    }
    if (counted == 0) {
        return kNoAnswerMs;
    }
    const std::int64_t average = sum / (1000 * counted);
    return average >= kNoAnswerMs ? kNoAnswerMs : static_cast<std::uint32_t>(average);
}

int CConnectionIndicator::getState() const
{
    if (m_disconnected.load()) {
        return 4;
    }
    return levelForAverage(getAverageResponseTimeMs());
}

int CConnectionIndicator::getRecentDisconnectionCount() const
{
    const std::int64_t now = currentTimeMicroseconds();
    CMutexLocker lock(m_mutex);
    return static_cast<int>(std::count_if(m_disconnections.begin(), m_disconnections.end(),
                                          [now](std::int64_t time) { return !isOld(time, now); }));
}

bool CConnectionIndicator::hasRecentDisconnections() const
{
    return getRecentDisconnectionCount() > 1;
}

} // namespace Poker::cdm
