#pragma once
// Shared by the test lobby's tests of the client: the four transports, the lobby and client
// settings for each, and a data model without a worker thread that a test drives pass by pass
// and whose notifications it collects.

#include "config/converters/converter_registry.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "testlobby/test_certificates.h"
#include "testlobby/test_lobby_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Poker::testlobby {

using cdm::CClientDataModel;
using cdm::CConnectionSettings;
using cdm::CDataModelOptions;
using cdm::CNotification;

struct ClientTransport
{
    bool webSocket;
    bool tls;
};

inline std::string clientTransportName(const ::testing::TestParamInfo<ClientTransport>& info)
{
    return std::string(info.param.webSocket ? "WebSocket" : "Raw") +
           (info.param.tls ? "Tls" : "Plain");
}

inline CTestLobbyOptions connectionLobbyOptions(const ClientTransport& transport,
                                                const CPemCertificate* certificate)
{
    CTestLobbyOptions options;
    options.webSocket = transport.webSocket;
    if (transport.tls) {
        options.certificatePem = certificate->certificate;
        options.keyPem = certificate->key;
    }
    return options;
}

inline CConnectionSettings connectionClientSettings(const ClientTransport& transport)
{
    CConnectionSettings settings;
    settings.webSocketFraming = transport.webSocket;
    settings.simpleSocket = !transport.tls;
    settings.checkServerCertificate = true;
    settings.caCertificatesPem = orv::base::CStringUtf8(testCertificates().ca.certificate.c_str());
    return settings;
}

// A data model without a worker, driven pass by pass, with what it posted collected.
class CDrivenModel
{
public:
    // Without `messageHandlers` the model sends and answers nothing of its own (no handshake).
    explicit CDrivenModel(const CConnectionSettings& settings, bool messageHandlers = false)
        : model((loadConverterTables(), settings), CDataModelOptions{false, messageHandlers})
    {}

    // The client's start-up fills the converters from their compiled-in tables before the
    // data model exists; the server's converters document configures them from there.
    static void loadConverterTables()
    {
        static const bool loaded = [] {
            initConverterTables();
            return true;
        }();
        (void)loaded;
    }

    // One worker pass without the notification pump; collects the notifications.
    void pass()
    {
        model.pollStep();
        model.receiveStep();
        model.dispatcher().checkRequests();
        while (std::unique_ptr<CNotification> next = model.notifications().pop()) {
            posted.push_back(std::move(next));
        }
    }
    // Passes until `done` holds or `timeout` (real time) passes.
    bool passUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            pass();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The types of the messages the model received, in order (from ntMessage).
    std::vector<int> receivedTypes() const
    {
        std::vector<int> types;
        for (const auto& notification : posted) {
            if (notification->type == cdm::ntMessage) {
                types.push_back(notification->message->type().id());
            }
        }
        return types;
    }
    std::vector<int> postedTypes() const
    {
        std::vector<int> types;
        for (const auto& notification : posted) {
            types.push_back(notification->type);
        }
        return types;
    }
    int count(int notificationType) const
    {
        int total = 0;
        for (const auto& notification : posted) {
            total += notification->type == notificationType ? 1 : 0;
        }
        return total;
    }
    bool hasReceived(int messageType) const
    {
        const std::vector<int> types = receivedTypes();
        return std::find(types.begin(), types.end(), messageType) != types.end();
    }
    const CNotification* last(int notificationType) const
    {
        for (auto it = posted.rbegin(); it != posted.rend(); ++it) {
            if ((*it)->type == notificationType) {
                return it->get();
            }
        }
        return nullptr;
    }

    CClientDataModel model;
    std::vector<std::unique_ptr<CNotification>> posted;
};

} // namespace Poker::testlobby
