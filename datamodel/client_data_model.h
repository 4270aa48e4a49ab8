#pragma once
// The one object through which the client talks to the lobby server. It owns the lobby server
// object (and through it the connection), the dispatcher, the notification queue, the server
// list and the stores, and a worker thread that every 20 ms: sends a keep-alive ping when due,
// polls the connection, turns each received message into an ntMessage notification and hands
// it to the dispatcher, scans the pending requests for time-outs and runs the external worker
// (the notification pump).
//
// Threads:
//   - construction, destruction, setLobbyServer, setPingInterval and the setters of the
//     external worker and ping flag: the GUI thread (the setters are atomics; the worker may
//     already run);
//   - run, pingStep, pollStep, receiveStep, the message handlers and onConnectionStateChanged:
//     the worker thread (tests built without a worker call the steps themselves);
//   - request operations, getters and the notification queue: any thread. Getters copy out
//     under the owning store's or modelMutex's lock; nothing hands out references to data
//     another thread writes.
// Lock order, outermost first: the dispatcher, modelMutex, the server object, the connection
// and its queues, a store, the notification queue. The GUI thread never calls into the
// dispatcher while it holds modelMutex.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "base/system/thread.h"
#include "datamodel/notification_queue.h"
#include "datamodel/server_address.h"
#include "datamodel/server_host.h"
#include "datamodel/server_list.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/session_state.h"
#include "protocol/records/reference_data.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Poker::cdm {

class CDispatcher;
class CServerCB;

// The notification pump: one pass per worker pass.
class IExternalWorker
{
public:
    virtual ~IExternalWorker() = default;
    virtual void work() = 0;
};

// A rematch offer of a sit-and-go, as its message carried it, with the time it arrived.
struct CRematchOffer
{
    std::uint32_t tournamentId = 0;
    bool isRematchStarted = false;
    std::uint32_t timeoutInSeconds = 0;
    orv::base::CStringUtf8 receivedAt;
};

struct CDataModelOptions
{
    // Tests drive the steps themselves without a worker thread.
    bool startWorker = true;
};

// The connection settings of the configuration (WebSocket framing, plain sockets, the
// certificate check) with the operator's certificates.
CConnectionSettings
connectionSettingsFromConfiguration(const orv::base::CStringUtf8& clientCertificatePem,
                                    const orv::base::CStringUtf8& caCertificatesPem);

class CClientDataModel : public orv::base::system::IRunnable,
                         public IServerHost,
                         private orv::base::NoCopy
{
public:
    explicit CClientDataModel(const CConnectionSettings& settings, CDataModelOptions options = {});
    CClientDataModel(const CServerAddress& lobby, const CConnectionSettings& settings,
                     CDataModelOptions options = {});
    // Stops and joins the worker (which disconnects the lobby), then forgets the pending
    // requests without notifications.
    ~CClientDataModel() override;

    // The worker loop. Worker thread.
    void run() override;

    // Records the lobby in the server list and connects the lobby server object to it (an
    // empty address changes nothing; the address in use keeps its connection).
    void setLobbyServer(const CServerAddress& address);
    // The keep-alive interval: a whole number of seconds drawn once from [seconds, 1.25 x].
    void setPingInterval(std::int32_t seconds);
    std::int32_t getPingInterval() const { return m_pingIntervalSecs.load(); }
    void setPingEnabled(bool enabled) { m_pingEnabled.store(enabled); }
    void setExternalWorker(IExternalWorker* worker) { m_externalWorker.store(worker); }

    // The steps of one worker pass. Worker thread.
    void pingStep(bool force);
    void pollStep();
    void receiveStep();

    // Posts a notification without parameters. Any thread.
    void postNotification(int type);

    // --- Request operations (datamodel/requests/). Any thread: each builds its message,
    //     registers it with the dispatcher when the protocol answers it, and sends it.
    // Registers and sends a "ClientPing"; returns its message id.
    std::uint32_t requestClientPing(const void* owner);
    // --- End of the request operations.

    CServerCB& lobbyServer() { return *m_lobbyServer; }
    CDispatcher& dispatcher() { return *m_dispatcher; }
    CNotificationQueue& notifications() { return m_notifications; }
    CServerInfoList& servers() { return m_servers; }
    CSessionState& sessionState() { return m_sessionState; }
    CAccountStore& account() { return m_account; }

    // Player levels, quick-chat texts, rematch offers, the device position and the login
    // token. Any thread.
    CPlayerLevelInfo getPlayerLevelInfo() const;
    CPlayerLevelInfo getLevelInfo(std::uint32_t levelId) const;
    std::map<std::uint32_t, CPlayerLevelInfo> getLevelInfos() const;
    std::map<std::uint32_t, CFastMessageInfo> getFastMessages() const;
    bool hasRematchOffer(std::uint32_t tournamentId) const;
    // Removes and returns the offer; a default offer when none is held.
    CRematchOffer takeRematchOffer(std::uint32_t tournamentId);
    void setDeviceGPSCoordinates(double latitude, double longitude);
    bool getDeviceGPSCoordinates(double& latitude, double& longitude) const;
    void setLoginToken(const orv::base::CStringUtf8& token, const bool* remember);
    // The name as the logged-in player may see it: all but the first N characters starred
    // when the configuration asks for N, except for the player's own name.
    orv::base::CStringUtf8 getAnonymizedPlayerName(std::uint32_t playerId,
                                                   const orv::base::CStringUtf8& name) const;
    // Written by the message handlers (worker thread).
    void setPlayerLevels(const std::vector<CPlayerLevelInfo>& levels);
    void setFastMessages(const std::vector<CFastMessageInfo>& messages);
    void addRematchOffer(const CRematchOffer& offer);
    void clearRematchOffers();

    // IServerHost.
    CNotificationQueue& notificationQueue() override { return m_notifications; }
    CDispatcher& requestDispatcher() override { return *m_dispatcher; }
    CConnectionSettings connectionSettings() const override;
    void onConnectionStateChanged(const CServerAddress& address, int event) override;
    void postTournamentConnectionStates(std::int32_t serverId, int state, bool firstDisconnect,
                                        const orv::base::CStringUtf8& tag) override;
    std::int32_t serverIdForAddress(const CServerAddress& address) override;
    void onMessageSent(const CMessage& message) override;
    void onMessageReceived(const CMessage& message) override;
    std::int32_t pingIntervalSeconds() const override { return m_pingIntervalSecs.load(); }
    orv::base::CStringUtf8 requestTimeoutText() const override;
    void onRequestSucceeded(const CMessage& request) override;

    // The worker's pause between passes, also after a pass that failed.
    static constexpr unsigned kPassMicroseconds = 20000;

private:
    // --- Message handlers (datamodel/handlers/). Worker thread, under the dispatcher's mutex;
    //     registered in registerHandlers.
    // --- End of the message handlers.

    void runPass();
    void registerHandlers();
    static std::int32_t drawPingInterval(std::int32_t seconds);

    orv::base::system::CThread m_workerThread{this};
    std::atomic<bool> m_stopRequested{false};
    mutable orv::base::system::CMutex m_modelMutex;
    const CConnectionSettings m_connectionSettings;
    CNotificationQueue m_notifications;
    CServerInfoList m_servers;
    std::shared_ptr<CDispatcher> m_dispatcher;
    std::unique_ptr<CServerCB> m_lobbyServer;
    std::atomic<IExternalWorker*> m_externalWorker{nullptr};
    std::atomic<std::int32_t> m_pingIntervalSecs{30};
    std::atomic<bool> m_pingEnabled{false};
    CSessionState m_sessionState;
    CAccountStore m_account;
    // Guarded by m_modelMutex.
    std::map<std::uint32_t, CPlayerLevelInfo> m_playerLevels;
    std::map<std::uint32_t, CFastMessageInfo> m_fastMessages;
    std::map<std::uint32_t, CRematchOffer> m_rematchOffers;
    bool m_hasPosition = false;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
};

} // namespace Poker::cdm
