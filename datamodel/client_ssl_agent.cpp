#include "datamodel/client_ssl_agent.h"

#include "base/logging/logger.h"
#include "base/net/socket.h"
#include "datamodel/notification.h"
#include "datamodel/notification_queue.h"
#include "datamodel/notification_types.h"

#include <memory>

namespace orv::base::net {

namespace {

logging::CLogger& clientSslAgentLogger()
{
    static logging::CLogger logger("Orv.ClientSSLAgent");
    return logger;
}

} // namespace

CClientSSLAgent::CClientSSLAgent(Poker::cdm::CNotificationQueue& notifications)
    : m_notifications(notifications)
{}

CClientSSLAgent::~CClientSSLAgent() = default;

void CClientSSLAgent::onPeerCertificate(ISocket& socket, const CPeerCertificateInfo& info)
{
    if (info.isVerified) {
        return;
    }
    ORV_LOG(clientSslAgentLogger(), logging::INFO,
            "Session with sid=", CStringUtf8::fromInt(socket.getHandle()),
            " will be disconnected due to certificate violation");
    m_notifications.push(
        std::make_unique<Poker::cdm::CNotification>(Poker::cdm::ntServerCertificateViolation));
    socket.disconnect();
}

} // namespace orv::base::net
