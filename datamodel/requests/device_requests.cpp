// The pushes of the device position and the display money type, and the sending of messages
// their callers built.

#include "base/system/mutex.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/requests/request_steps.h"
#include "datamodel/server_cb.h"
#include "protocol/message.h"

namespace Poker::cdm {

namespace {

constexpr int kSetDeviceGPSCoordinatesType = 555;
constexpr int kSetSessionDisplayMoneyTypeType = 680;

} // namespace

void CClientDataModel::requestSetDeviceGPSCoordinates(CServerCB* server)
{
    orv::base::system::CMutexLocker lock(m_modelMutex);
    if (!m_hasPosition || !server || !server->isConnected()) {
        return;
    }
    sendUnregisteredIfConnected(*server, kSetDeviceGPSCoordinatesType,
                                {{"latitude", m_latitude}, {"longitude", m_longitude}});
}

void CClientDataModel::requestSetSessionDisplayMoneyType(CServerCB* server)
{
    if (!server || !server->isConnected()) {
        return;
    }
    // The type is written under modelMutex: the message names the one last stored.
    orv::base::system::CMutexLocker lock(m_modelMutex);
    sendUnregisteredIfConnected(*server, kSetSessionDisplayMoneyTypeType,
                                {{"displayMoneyType", m_preferredMoneyType.load()}});
}

void CClientDataModel::sendDeviceGPSCoordinates()
{
    orv::base::system::CMutexLocker lock(m_modelMutex);
    requestSetDeviceGPSCoordinates(m_lobbyServer.get());
}

void CClientDataModel::sendSessionDisplayMoneyType()
{
    requestSetSessionDisplayMoneyType(m_lobbyServer.get());
}

void CClientDataModel::sendTournamentCoordinatesIfRequired(std::uint32_t tournamentId)
{
    orv::base::system::CMutexLocker lock(m_modelMutex);
    if (!m_hasPosition) {
        return;
    }
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfo(tournamentId);
    if (tournament.id != 0 && tournament.gpsRestrictionMode == 'E') {
        requestSetDeviceGPSCoordinates(m_lobbyServer.get());
    }
}

void CClientDataModel::sendPreparedMessage(const std::shared_ptr<CMessage>& message,
                                           const void* owner)
{
    registerAndSend(*this, message, owner);
}

void CClientDataModel::sendRawGameMessage(const std::shared_ptr<CMessage>& message,
                                          const void* owner)
{
    const orv::base::CStringUtf8 noArguments;
    if (!runLoggingFailures("sendRawGameMessage", noArguments, [&] {
            m_dispatcher->registerRequest(*m_lobbyServer, message, owner);
        })) {
        return;
    }
    runLoggingFailures("sendRawGameMessage", noArguments, [&] { m_lobbyServer->send(message); });
}

} // namespace Poker::cdm
