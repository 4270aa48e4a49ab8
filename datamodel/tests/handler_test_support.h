#pragma once
// Drives the data model's message handlers with real encoded messages and no socket: a message
// built here is written at the client's protocol version, read back by the message factory as
// the connection would read it, and dispatched as coming from the lobby server object. What
// the handlers post is taken from the notification queue in order.

#include "base/string_utf8.h"
#include "datamodel/client_data_model.h"
#include "datamodel/connection.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/serialize_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Poker::cdm {

// What one notification said, comparable and printable.
struct CPostedNotification
{
    int type = 0;
    std::map<orv::base::CStringUtf8, orv::base::CStringUtf8> params;
    const void* owner = nullptr;

    std::uint32_t objectId() const
    {
        const auto found = params.find(orv::base::CStringUtf8("objectId"));
        return found == params.end()
                   ? 0u
                   : static_cast<std::uint32_t>(std::stoul(std::string(found->second.view())));
    }
    const orv::base::CStringUtf8& param(const char* name) const
    {
        static const orv::base::CStringUtf8 kEmpty;
        const auto found = params.find(orv::base::CStringUtf8(name));
        return found == params.end() ? kEmpty : found->second;
    }
    // "type(objectId)", the form the tests compare sequences in.
    std::string brief() const
    {
        return std::to_string(type) + "(" + std::string(param("objectId").view()) + ")";
    }
};

inline std::ostream& operator<<(std::ostream& out, const CPostedNotification& posted)
{
    out << posted.type << " {";
    for (const auto& [name, value] : posted.params) {
        out << ' ' << name.view() << '=' << value.view();
    }
    return out << " } owner=" << posted.owner;
}

inline CConnectionSettings handlerTestSettings()
{
    CConnectionSettings settings;
    settings.simpleSocket = true;
    return settings;
}

class HandlerTest : public ::testing::Test
{
protected:
    // No worker: the test is the worker thread.
    CClientDataModel model{handlerTestSettings(), CDataModelOptions{false}};

    static std::shared_ptr<CMessage> make(const char* typeName)
    {
        return CMessageFactory::instance().createInstance(orv::base::CStringUtf8(typeName));
    }

    // The message as the client would read it off the wire.
    static std::shared_ptr<CMessage> roundTrip(const CMessage& message)
    {
        std::stringstream bytes;
        {
            CSerializeOutStream out(bytes, CConnection::kClientProtocolVersion);
            message.write(out);
        }
        CSerializeInStream in(bytes, CConnection::kClientProtocolVersion);
        std::shared_ptr<CMessage> read = CMessageFactory::instance().readMessage(in);
        EXPECT_TRUE(read != nullptr) << "the message did not read back";
        return read;
    }

    // Dispatches the encoded message as the worker does with a received one.
    void receive(const std::shared_ptr<CMessage>& message)
    {
        model.dispatcher().dispatch(model.lobbyServer(), roundTrip(*message));
    }

    // Registers `request` as pending for `owner` as a request operation would (without
    // sending it), then receives `response` answering it.
    void answer(const std::shared_ptr<CMessage>& request, const std::shared_ptr<CMessage>& response,
                const void* owner)
    {
        model.dispatcher().registerRequest(model.lobbyServer(), request, owner);
        respond(*request, response);
    }

    // Receives `response` as the answer to a request that is pending already (one a request
    // operation registered, for instance).
    void respond(const CMessage& request, const std::shared_ptr<CMessage>& response)
    {
        response->setValue<unsigned int>("srcMsgId", request.id());
        receive(response);
    }

    // The one pending request of the type; fails the test when there is not exactly one.
    std::shared_ptr<CMessage> pendingRequest(int typeId)
    {
        const auto pending = model.dispatcher().getPendingRequestsOfType(typeId);
        EXPECT_EQ(pending.size(), 1u) << "pending requests of type " << typeId;
        return pending.empty() ? nullptr : pending.front();
    }

    // Everything posted since the last call, in order.
    std::vector<CPostedNotification> takeNotifications()
    {
        std::vector<CPostedNotification> posted;
        while (std::unique_ptr<CNotification> notification = model.notifications().pop()) {
            posted.push_back({notification->type, notification->params(), notification->owner});
        }
        return posted;
    }

    // The same without the dispatcher's own request notifications (begin, response, end).
    std::vector<CPostedNotification> takeHandlerNotifications()
    {
        std::vector<CPostedNotification> posted;
        for (CPostedNotification& one : takeNotifications()) {
            if (one.type != ntBeginRequest && one.type != ntResponse && one.type != ntEndRequest) {
                posted.push_back(std::move(one));
            }
        }
        return posted;
    }

    // "type(objectId)" of each handler notification since the last call.
    std::vector<std::string> takeBriefs()
    {
        std::vector<std::string> briefs;
        for (const CPostedNotification& one : takeHandlerNotifications()) {
            briefs.push_back(one.brief());
        }
        return briefs;
    }

    // A logged-in player as the session handlers leave one.
    void logIn(std::uint32_t playerId)
    {
        model.account().setPlayerId(playerId);
        model.sessionState().setLoggedIn(true);
    }
};

} // namespace Poker::cdm
