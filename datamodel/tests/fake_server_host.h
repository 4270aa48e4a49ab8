#pragma once
// A data model stand-in for the tests of the server object, the connection and the
// dispatcher: a real notification queue and dispatcher, settings the test chooses, and a
// record of what the host was told. Its clock is the process's fake microsecond source.

#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/server_address.h"
#include "datamodel/server_host.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/protocol_clock.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Poker::cdm::fakes {

// Replaces the microsecond clock while it lives.
class CFakeMicroseconds
{
public:
    CFakeMicroseconds()
    {
        now().store(1000000000000LL);
        Poker::setTimeSourceForTesting(&CFakeMicroseconds::read);
    }
    ~CFakeMicroseconds() { Poker::setTimeSourceForTesting(nullptr); }
    void advanceSeconds(double seconds)
    {
        now().fetch_add(static_cast<std::int64_t>(seconds * 1000000.0));
    }

private:
    static std::atomic<std::int64_t>& now()
    {
        static std::atomic<std::int64_t> value{0};
        return value;
    }
    static std::int64_t read() { return now().load(); }
};

class CFakeServerHost : public IServerHost
{
public:
    CFakeServerHost() : dispatcher(std::make_unique<CDispatcher>(*this)) {}

    CNotificationQueue& notificationQueue() override { return queue; }
    CDispatcher& requestDispatcher() override { return *dispatcher; }
    CConnectionSettings connectionSettings() const override { return settings; }
    void onConnectionStateChanged(const CServerAddress& address, int event) override
    {
        events.push_back(event);
        if (event == 6) {
            dispatcher->endRequests(dispatcher->getPendingIdsForAddress(address));
        }
    }
    void postTournamentConnectionStates(std::int32_t, int, bool,
                                        const orv::base::CStringUtf8&) override
    {}
    std::int32_t serverIdForAddress(const CServerAddress&) override { return 0; }
    void onMessageSent(const CMessage& message) override { sent.push_back(message.type().id()); }
    void onMessageReceived(const CMessage& message) override
    {
        received.push_back(message.type().id());
    }
    std::int32_t pingIntervalSeconds() const override { return pingInterval; }
    orv::base::CStringUtf8 requestTimeoutText() const override
    {
        return orv::base::CStringUtf8("timed out");
    }
    void onRequestSucceeded(const CMessage& request) override
    {
        succeeded.push_back(request.type().id());
    }

    // Every queued notification, oldest first; the queue is emptied.
    std::vector<std::unique_ptr<CNotification>> drain()
    {
        std::vector<std::unique_ptr<CNotification>> all;
        while (std::unique_ptr<CNotification> next = queue.pop()) {
            all.push_back(std::move(next));
        }
        return all;
    }
    std::vector<int> drainTypes()
    {
        std::vector<int> types;
        for (const auto& notification : drain()) {
            types.push_back(notification->type);
        }
        return types;
    }

    CNotificationQueue queue;
    CConnectionSettings settings;
    std::int32_t pingInterval = 30;
    std::vector<int> events;
    std::vector<int> sent;
    std::vector<int> received;
    std::vector<int> succeeded;
    std::unique_ptr<CDispatcher> dispatcher;
};

} // namespace Poker::cdm::fakes
