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
#include "config/mini_config.h"
#include "datamodel/games_store_context.h"
#include "datamodel/hand_history_sink.h"
#include "datamodel/notification_queue.h"
#include "datamodel/server_address.h"
#include "datamodel/server_host.h"
#include "datamodel/server_list.h"
#include "datamodel/stores/account_data.h"
#include "datamodel/stores/account_store.h"
#include "datamodel/stores/chat_store.h"
#include "datamodel/stores/clubs_store.h"
#include "datamodel/stores/connection_indicator.h"
#include "datamodel/stores/countries_store.h"
#include "datamodel/stores/currencies_store.h"
#include "datamodel/stores/exchange_rates_store.h"
#include "datamodel/stores/games_store.h"
#include "datamodel/stores/player_entry_tables.h"
#include "datamodel/stores/session_state.h"
#include "datamodel/stores/tables_store.h"
#include "datamodel/stores/tournament_subscriptions.h"
#include "datamodel/stores/tournaments_store.h"
#include "datamodel/tournament_players_paging.h"
#include "protocol/records/reference_data.h"
#include "protocol/records/table_history.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Poker {
class CGameParameters;
} // namespace Poker

namespace Poker::cdm {

class CDispatcher;
class CServerCB;
struct CTournamentSummary;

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
    // Tests of the connection and of the request packets see the wire without the session's
    // own answers (the handshake, the automatic login).
    bool messageHandlers = true;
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
    //     Texts, lists and records by const reference; `owner` (never dereferenced) names
    //     the asking object in the request's notifications.
    // Handshake and session: announce the client, fetch what the server configures, log in
    // and out (session_requests.cpp).
    void requestClientVersion();
    void requestClientConfig(CServerCB& server);
    void requestGetCountries();
    void requestGetCurrencyList(const void* owner);
    void sendSessionDisplayMoneyType();
    void sendDeviceGPSCoordinates();
    // Ignored while a login is in progress; a login requested while disconnected waits in
    // the lobby server's held list.
    void requestLogin(const orv::base::CStringUtf8& login, const orv::base::CStringUtf8& password,
                      const orv::base::CStringUtf8& tfaAuth, std::int32_t tfaType, bool remember,
                      const void* owner);
    void requestLogout(const void* owner);
    // "Register": the account the registration window filled, the password and the player who
    // referred the new one.
    void requestRegister(const CAccountData& account, const orv::base::CStringUtf8& password,
                         std::uint32_t referrerPlayerId, const void* owner);
    // What the handshake and login send of the session: the lobby server's protocol version
    // (0 until its "ServerVersion"), the previous session's authentication text, the display
    // money type ('_' none) and the text bundle's language code.
    std::int32_t getServerProtocolVersion() const { return m_serverProtocolVersion.load(); }
    void setServerProtocolVersion(std::int32_t version) { m_serverProtocolVersion.store(version); }
    orv::base::CStringUtf8 getLastSessionAuth() const;
    void setLastSessionAuth(const orv::base::CStringUtf8& auth);
    std::int32_t getPreferredMoneyType() const { return m_preferredMoneyType.load(); }
    orv::base::CStringUtf8 getLanguageCode() const;
    void setLanguageCode(const orv::base::CStringUtf8& code);
    // Account: balances, passwords, personal data, play money and histories
    // (account_requests.cpp).
    void requestGetBalance(const void* owner);
    void requestGetPlayerBalanceWithTableStacks(std::int32_t moneyType, const void* owner);
    void requestRefreshExternalPlayerBalances(const void* owner);
    void requestChangePassword(const orv::base::CStringUtf8& oldPassword,
                               const orv::base::CStringUtf8& newPassword, const void* owner);
    void requestSetPassword(std::uint32_t playerId, const orv::base::CStringUtf8& newPassword,
                            const void* owner);
    void requestChangeMailingAddress(const orv::base::CStringUtf8& firstName,
                                     const orv::base::CStringUtf8& lastName,
                                     const orv::base::CStringUtf8& address,
                                     const orv::base::CStringUtf8& city,
                                     const orv::base::CStringUtf8& zipCode, std::uint32_t countryId,
                                     const orv::base::CStringUtf8& state,
                                     const orv::base::CStringUtf8& phoneNumber, const void* owner);
    void requestUpdateRegistrationInfo(std::uint32_t countryId, const orv::base::CStringUtf8& city,
                                       const orv::base::CStringUtf8& dob, std::int32_t gender,
                                       const orv::base::CStringUtf8& firstName,
                                       const orv::base::CStringUtf8& familyName, const void* owner);
    void requestChangeEMail(const orv::base::CStringUtf8& eMail, const void* owner);
    void requestAddPlayMoney(const void* owner);
    void requestGetTransactions(const std::vector<std::int32_t>& moneyTypes,
                                const orv::base::CStringUtf8& fromStamp,
                                const orv::base::CStringUtf8& toStamp, const void* owner);
    void requestGetHandsHistory(std::uint32_t tournamentId, std::uint32_t tableId,
                                const orv::base::CStringUtf8& dateFrom,
                                const orv::base::CStringUtf8& dateTo, const void* owner);
    void requestGetTableHandsHistory(std::uint32_t tableId, const void* owner);
    void requestHistoryPlayerInTournamentReqest(const orv::base::CStringUtf8& dateFrom,
                                                const orv::base::CStringUtf8& dateTo,
                                                const void* owner);
    void requestGetGameReport(std::uint32_t gameId, const void* owner);
    // Player lookups, activation, limits and the lobby's small requests
    // (lookup_requests.cpp).
    // The tables a player sits at: returns the request id, under which the answer fills the
    // entry-tables store's element (added before the request goes out).
    std::uint32_t requestGetPlayerTablesByNick(const orv::base::CStringUtf8& nick,
                                               const void* owner);
    std::uint32_t requestGetPlayerTablesByPlayerId(std::uint32_t playerId, const void* owner);
    void requestGetPlayersByPartOfNick(const orv::base::CStringUtf8& pattern, const void* owner);
    void requestGetPlayerTournaments(std::uint32_t playerId, const void* owner);
    void requestActivateAccountByNick(const orv::base::CStringUtf8& nick,
                                      const orv::base::CStringUtf8& activationCode,
                                      const void* owner);
    void requestResendActivationCode(const orv::base::CStringUtf8& nick,
                                     const orv::base::CStringUtf8& password, const void* owner);
    void requestDeleteUser(const void* owner);
    void requestChangeNotificationDetails(const orv::base::CStringUtf8& language,
                                          bool sendInfoNotifications, bool sendSystemNotifications,
                                          const void* owner);
    void requestSetPersonalGroupActivity(const orv::base::CStringUtf8& name, const void* owner);
    void requestRequestMoneyTransferToPlayer(std::int64_t amount,
                                             const orv::base::CStringUtf8& playerNick,
                                             std::int32_t moneyType,
                                             const orv::base::CStringUtf8& notes,
                                             const void* owner);
    void requestClientPlayNowRequest(const orv::base::CStringUtf8& strategy, bool withSitdown,
                                     const void* owner);
    void requestGetPlayerLimits(std::int32_t moneyType, const void* owner);
    void requestClientChangePlayerLimits(std::int32_t operation, bool active,
                                         std::int32_t moneyType, std::int64_t value,
                                         const void* owner);
    void requestGetLobbyState(const void* owner);
    void requestGetCurrencyExchangeRateList(const void* owner);
    void requestAppWillBeClosed(const void* owner);
    // The keep-alive: registered without an owner under `server` with `dispatcher`, sent on
    // the lobby server; returns its message id.
    std::uint32_t requestClientPing(CServerCB& server, CDispatcher& dispatcher);
    // Device and money-type pushes (unregistered, dropped unless `server` is connected) and
    // messages the caller built (device_requests.cpp).
    void requestSetDeviceGPSCoordinates(CServerCB* server);
    void requestSetSessionDisplayMoneyType(CServerCB* server);
    void sendPreparedMessage(const std::shared_ptr<CMessage>& message, const void* owner);
    // As sendPreparedMessage, but a refused registration or send is logged, not thrown.
    void sendRawGameMessage(const std::shared_ptr<CMessage>& message, const void* owner);
    // Tables: selecting, watching and leaving them, their lists and states, creating and
    // changing them, wait lists, seats, chat, away, game actions, player commands and the
    // in-table requests (table_requests.cpp, seat_requests.cpp, command_requests.cpp).
    // Unless noted, a logic error on the way is logged (WARN, "ClientDM.Requests") and
    // swallowed; the others pass every exception on.
    // Then asks for the table's state under the same owner.
    void requestSelectTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                            const orv::base::CStringUtf8& password, const void* owner);
    void requestSubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                               const orv::base::CStringUtf8& password, const void* owner);
    // Nothing while one is pending for the table; a known fast-fold table is no real table.
    // Also the worker's, from the table handlers.
    void requestTableState(std::uint32_t tableId, const void* owner);
    // Nothing (not even later) while the lobby server is disconnected.
    void requestUnsubscribeTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                 std::int32_t tbtLeaveMethod, const void* owner);
    // Unless forced, nothing while one for the game type is pending younger than the
    // configured "TablesListUpdateInterval".
    void requestTablesList(std::int32_t gameType, bool force, const void* owner);
    // A club's table (its record's `club` not 0) is created in the club. Not logged.
    void requestCreateTable(const CTableInfo& table, const orv::base::CStringUtf8& password,
                            const void* owner);
    void requestCreateTable(const CTableInfo& table, const orv::base::CStringUtf8& password,
                            const std::vector<std::uint32_t>& mixedGameGameTypes,
                            const std::vector<std::uint32_t>& mixedGamePotTypes,
                            const std::vector<std::int64_t>& mixedGameLowBets, const void* owner);
    // Changing and deleting a table: not logged either.
    void requestUpdateTable(const CTableInfo& table, const void* owner);
    void requestUpdateTable(const CTableInfo& table,
                            const std::vector<std::uint32_t>& mixedGameGameTypes,
                            const std::vector<std::uint32_t>& mixedGamePotTypes,
                            const std::vector<std::int64_t>& mixedGameLowBets, const void* owner);
    void requestDeleteTable(std::uint32_t tableId, const void* owner);
    void requestJoinWaitList(std::uint32_t tableId, const orv::base::CStringUtf8& password,
                             const void* owner);
    void requestLeaveWaitList(std::uint32_t tableId, const void* owner);
    // The seat requests send the device position first when the table (or its tournament)
    // restricts play to located devices. A sit-down of two entries or more remembers its
    // currency conversion for the table; the short reconnection sends the remembered one.
    void requestSitDown(std::uint32_t tableId, std::uint32_t entryCnt, std::int32_t seatIdx,
                        std::int64_t cash, const orv::base::CStringUtf8& password,
                        bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                        std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision,
                        bool returnAfterLeaveWithoutCalculation, std::uint32_t paymentClubId,
                        const std::vector<std::uint32_t>& playerCommands, const void* owner);
    void requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                              std::int32_t seatIdx, const orv::base::CStringUtf8& password,
                              const void* owner);
    void requestSeatReconnect(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                              std::int32_t seatIdx, const orv::base::CStringUtf8& password,
                              const std::vector<std::uint32_t>& playerCommands, const void* owner);
    // `owner` stands fifth, before the conversion the player accepted.
    void requestAddSeatCash(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                            std::int32_t seatIdx, std::int64_t cash, const void* owner,
                            bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                            std::int64_t acceptedExchangeRate, std::uint32_t acceptedPrecision);
    // Sends when the table (or its tournament) is known to restrict play to located devices
    // ('E') and the model has a position. Under modelMutex.
    void sendTableCoordinatesIfRequired(std::uint32_t tableId);
    // One chat line at a table (not logged); the posts below fill its record.
    void requestChat(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                     const CChatMessageInfo& message, const void* owner);
    void requestPostTableChat(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                              const orv::base::CStringUtf8& text,
                              const orv::base::CStringUtf8& colour, const void* owner);
    void requestPostFastMessage(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                std::uint32_t fastMessageId, const void* owner);
    void requestPostSeatEmoji(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                              std::uint32_t emojiId, const void* owner);
    // Only when the chat store lets the player write (permission, flood penalty); not logged.
    // GUI thread.
    void requestPostLobbyChat(const orv::base::CStringUtf8& text,
                              const orv::base::CStringUtf8& colour, const void* owner);
    // Not logged.
    void requestTableBroadcastChat(const orv::base::CStringUtf8& text, const void* owner);
    void requestGotoAway(std::uint32_t tableId, std::uint32_t playerEntryIdx, const void* owner);
    void requestReturnFromAway(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                               const void* owner);
    // Card indexes travel as their low 32 bits.
    void requestPlayAction(std::uint32_t tableId, std::uint32_t playerEntryIdx, std::int32_t action,
                           std::int64_t funds, const std::vector<std::uint64_t>& cardIndexes,
                           const void* owner);
    // "PlayerCommand": the one-byte command code, card positions (low 32 bits) only with the
    // player's card order, amounts only with the automatic top-up.
    void requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                  std::int32_t command, const void* owner);
    void requestPlayerGameCommand(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                  std::int32_t command,
                                  const std::vector<std::uint64_t>& cardPositions,
                                  const void* owner);
    void requestTableAutoTopUpEnable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                     std::int64_t amount1, std::int64_t amount2, const void* owner);
    void requestTableAutoTopUpDisable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                      const void* owner);
    // In-table requests.
    void requestReserveSeat(std::uint32_t tableId, std::int32_t seatIdx, const void* owner);
    void requestUnreserve(std::uint32_t tableId, const void* owner);
    // Stands up and stays subscribed; the leave method's letter goes as one byte.
    void requestStandUpFromTable(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                 std::int32_t tbtLeaveMethod, const void* owner);
    void requestTableSitDownBuyInRange(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                       const void* owner);
    void requestTablePlayerStatistic(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                     const void* owner);
    void requestActivePlayerCommands(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                     const void* owner);
    void requestGetStoredOnTablePlayerCards(std::uint32_t tournamentId, std::uint32_t tableId,
                                            std::uint32_t playerEntryIdx, const void* owner);
    void requestTableSpectators(std::uint32_t tableId, const void* owner);
    void requestSticker(std::uint32_t tableId, std::uint32_t playerId,
                        std::uint32_t stickerProductId, std::int32_t showTimeSeconds,
                        const void* owner);
    // Each out travels as the unsigned value of its bits (-1 as 4294967295).
    void requestInsuranceDecision(std::uint32_t tableId, std::uint32_t potIdx,
                                  std::int64_t insuranceAmount, std::int64_t subAmount,
                                  const std::vector<std::int32_t>& outs, const void* owner);
    // Unregistered (queued, no owner, nothing pending) and not logged.
    void requestTableMoneyReturn(std::uint32_t playerId, std::uint32_t tableId,
                                 std::int64_t amount);
    void requestPlayerStatisticRequest(std::uint32_t playerId, std::uint32_t tableId);
    // With the configuration's replayRequestFlags; not logged.
    void requestGetGameReplay(std::uint32_t gameId, const void* owner);
    // Player options, histories, my-games, referrals and table options (option_requests.cpp,
    // history_requests.cpp, referral_requests.cpp).
    // The player's options on the server ("CustomOptionsQuery"), always for the logged-in
    // player; read and removed options go with empty values. Nothing is logged.
    void requestGetCustomOptions(const std::list<orv::base::CStringUtf8>& keys, const void* owner);
    void requestSetCustomOption(const orv::base::CStringUtf8& key,
                                const orv::base::CStringUtf8& value, const void* owner);
    // The typed values travel as text: "1"/"0", decimal, or "%0.13g" for a double.
    void requestSetCustomOption(const orv::base::CStringUtf8& key, bool value, const void* owner);
    void requestSetCustomOption(const orv::base::CStringUtf8& key, std::int32_t value,
                                const void* owner);
    void requestSetCustomOption(const orv::base::CStringUtf8& key, std::uint32_t value,
                                const void* owner);
    void requestSetCustomOption(const orv::base::CStringUtf8& key, std::int64_t value,
                                const void* owner);
    void requestSetCustomOption(const orv::base::CStringUtf8& key, double value, const void* owner);
    // A literal would otherwise be written as the flag "1".
    void requestSetCustomOption(const orv::base::CStringUtf8& key, const char* value,
                                const void* owner) = delete;
    void requestSetCustomOptions(const std::vector<CPlayerOptionInfo>& options, const void* owner);
    void requestRemoveCustomOption(const orv::base::CStringUtf8& key, const void* owner);
    void requestRemoveCustomOptions(const std::vector<orv::base::CStringUtf8>& keys,
                                    const void* owner);
    void requestGetFullPlayerOptionsList(const void* owner);
    // A table's history; the two exact lists hold each player's id and player-on-table id, in
    // the players' order. Not logged.
    void requestGetTablesHistory(std::uint32_t tableId, const orv::base::CStringUtf8& dateFrom,
                                 const orv::base::CStringUtf8& dateTo,
                                 bool onlySessionPlayerHistory, bool onlyClosedTableHistory,
                                 bool onlyActivePlayersAndExactList,
                                 const std::vector<CPlayerInfoForTableHistory>& players,
                                 const void* owner);
    // The my-games lists and the replay list: false, with nothing sent, while a request of the
    // same message type is pending (whatever it asked for) and when a logic error was logged
    // (WARN "CClientDataModel::<operation> : <error>"). The sets travel in ascending order;
    // each seat count as its low 32 bits. The player id is the caller's.
    bool requestGetMyGamesTournaments(const orv::base::CStringUtf8& dateFrom,
                                      const orv::base::CStringUtf8& dateTo, std::uint32_t playerId,
                                      const std::set<std::int32_t>& scheduledTypes,
                                      const std::set<std::int32_t>& gameTypes,
                                      const std::set<std::int32_t>& moneyTypes,
                                      std::int32_t resultType, std::int32_t recordsLimit,
                                      std::int32_t recordsOffset, const void* owner);
    bool requestGetMyGamesTournamentsDetails(const std::set<std::uint32_t>& playerInTournamentsIds,
                                             std::int32_t recordsLimit, std::int32_t recordsOffset,
                                             const void* owner);
    bool requestGetMyGamesMyResults(const orv::base::CStringUtf8& dateFrom,
                                    const orv::base::CStringUtf8& dateTo, std::uint32_t playerId,
                                    const std::set<std::int32_t>& gameTypes,
                                    const std::set<std::int64_t>& seatCounts,
                                    const std::set<std::int32_t>& moneyTypes,
                                    const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                    const std::set<std::int32_t>& stakesTypes,
                                    std::int32_t recordsLimit, std::int32_t recordsOffset,
                                    const void* owner);
    bool requestGetMyGamesMyResultsDetails(const std::set<std::uint32_t>& playerOnTableIds,
                                           std::int32_t recordsLimit, std::int32_t recordsOffset,
                                           const void* owner);
    bool requestGetMyGamesCashHands(const orv::base::CStringUtf8& dateFrom,
                                    const orv::base::CStringUtf8& dateTo, std::uint32_t playerId,
                                    const std::set<std::int32_t>& gameTypes,
                                    const std::set<std::int64_t>& seatCounts,
                                    const std::set<std::int32_t>& moneyTypes,
                                    const std::set<std::int32_t>& potTypes, std::int32_t resultType,
                                    const std::set<std::int32_t>& stakesTypes,
                                    std::int32_t recordsLimit, std::int32_t recordsOffset,
                                    const void* owner);
    bool requestGetMyGamesMyStatistics(const orv::base::CStringUtf8& dateFrom,
                                       const orv::base::CStringUtf8& dateTo, std::uint32_t playerId,
                                       const std::set<std::int32_t>& gameTypes,
                                       std::int32_t statisticsType, const void* owner);
    // For the logged-in player; every call is logged (INFO) before the pending test.
    bool requestHandsListForReplay(std::uint32_t tableId, std::int32_t recordsLimit,
                                   std::int32_t recordsOffset, const void* owner);
    // Referrals and look-ups: not logged. The referral control names the logged-in player as
    // its initiator; action 0, or 1 for the second form.
    void requestReferalControl(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId,
                               const void* owner);
    void requestReferalControlOp1(std::uint32_t refererPlayerId, std::uint32_t referalPlayerId,
                                  const void* owner);
    void requestGetReferalsList(std::uint32_t playerId, const void* owner);
    // The look-ups name no skin.
    void requestGetPlayerNickById(std::uint32_t playerId, const void* owner);
    void requestGetPlayerIdByNick(const orv::base::CStringUtf8& nick, const void* owner);
    void requestGetManualTableTemplatesList(const void* owner);
    // Logged with their arguments: table, product and time; table and product; the currency;
    // the confirmation.
    void requestActivateInsuranceTimeBank(std::uint32_t tableId, std::uint32_t productId,
                                          std::int32_t time, const void* owner);
    void requestActivateRabbitHunting(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                      std::uint32_t productId, const void* owner);
    void requestChangePreferredCurrency(std::uint32_t currencyId, const void* owner);
    void requestConfirmLobbyCustomMessage(std::uint32_t confirmationId, const void* owner);
    // Clubs and unions (club_requests.cpp, union_requests.cpp). Not logged: every exception
    // reaches the caller. A field naming who asks carries the logged-in player's id only
    // where noted; elsewhere it is 0 (the server knows the session's player). One-byte
    // letters (roles, agent type, transfer option, permission schema) travel as the unsigned
    // value of their byte ('A' as 65, byte 200 as 200).
    // Unless forced, nothing while a list of the same kind is pending, however old.
    void requestGetOwerClubsList(bool force, const void* owner);
    void requestGetPlayerClubsList(bool force, const void* owner);
    // Unless forced, nothing while one for the club is pending younger than the configured
    // (jittered) "TablesListUpdateInterval".
    void requestGetClubTablesList(std::uint32_t clubId, bool force, const void* owner);
    void requestGetClubMembersList(std::uint32_t clubId, const void* owner);
    void requestCreateClub(const orv::base::CStringUtf8& name, const void* owner);
    void requestClubMembershipRequest(std::uint32_t clubId,
                                      const orv::base::CStringUtf8& requestText,
                                      std::uint32_t agentPlayerId, const void* owner);
    void requestGetClubMembershipRequestList(std::uint32_t clubId, const void* owner);
    void requestDecisionForClubMembershipRequest(std::uint32_t clubId, std::uint32_t playerId,
                                                 bool decision,
                                                 const orv::base::CStringUtf8& comment,
                                                 const void* owner);
    void requestSearchClub(std::uint32_t searchId, const void* owner);
    void requestResumeClubTableByOwner(std::uint32_t clubId, std::uint32_t tableId,
                                       const void* owner);
    // The club and table ids are the record's own (`club`, `tableId`).
    void requestUpdateTableForClub(const CTableInfo& table, const void* owner);
    void requestDestroyTableForClub(std::uint32_t clubId, std::uint32_t tableId, const void* owner);
    void requestGetClubTableParticipationRequestList(std::uint32_t clubId, std::uint32_t tableId,
                                                     const void* owner);
    void requestDecisionForClubTableParticipationRequest(std::uint32_t clubId,
                                                         std::uint32_t tableId,
                                                         std::uint32_t playerId, bool decision,
                                                         const void* owner);
    void requestDelClubMember(std::uint32_t clubId, std::uint32_t playerId, const void* owner);
    void requestUpdateClub(std::uint32_t clubId, const orv::base::CStringUtf8& name,
                           const void* owner);
    void requestSetClubNoticeText(std::uint32_t clubId, const orv::base::CStringUtf8& notice,
                                  const void* owner);
    void requestDestroyClub(std::uint32_t clubId, const void* owner);
    void requestGetClubInvitationText(std::uint32_t clubId, const void* owner);
    void requestGetClubNoticeText(std::uint32_t clubId, const void* owner);
    void requestGetPlayerClubInfo(std::uint32_t clubId, const void* owner);
    // Histories and statistics: the dates travel as the caller's texts.
    void requestGetClubPlayerHistory(const orv::base::CStringUtf8& dateFrom,
                                     const orv::base::CStringUtf8& dateTo, const void* owner);
    void requestGetClubOwnerHistory(std::uint32_t clubId, const orv::base::CStringUtf8& dateFrom,
                                    const orv::base::CStringUtf8& dateTo, const void* owner);
    void requestGetClubOwnerHistoryStep1Total(std::uint32_t clubId, std::uint32_t userId,
                                              const orv::base::CStringUtf8& dateFrom,
                                              const orv::base::CStringUtf8& dateTo,
                                              const void* owner);
    void requestGetClubOwnerHistoryStep2TableDetails(std::uint32_t clubId, std::uint32_t userId,
                                                     std::uint32_t tableId,
                                                     const orv::base::CStringUtf8& dateFrom,
                                                     const orv::base::CStringUtf8& dateTo,
                                                     const void* owner);
    void requestGetClubOwnerHistoryStep2TournamentDetails(std::uint32_t clubId,
                                                          std::uint32_t userId,
                                                          std::uint32_t tournamentId,
                                                          const orv::base::CStringUtf8& dateFrom,
                                                          const orv::base::CStringUtf8& dateTo,
                                                          const void* owner);
    void requestGetClubMemberInfoStatistics(std::uint32_t clubId, std::uint32_t playerId,
                                            const orv::base::CStringUtf8& dateFrom,
                                            const orv::base::CStringUtf8& dateTo,
                                            bool withReferrals, const void* owner);
    void requestGetClubAgentDetailsInfo(std::uint32_t clubId, std::uint32_t playerId,
                                        const void* owner);
    void requestGetClubOwnerTableHistory(std::uint32_t clubId, std::uint32_t tableId,
                                         const void* owner);
    // Chips between the club owner and a player; each takes its two agent flags in its own
    // message's order.
    void requestClubOwnerToPlayerTransfer(std::uint32_t clubId, std::uint32_t playerId,
                                          std::int32_t moneyType, std::int64_t amount,
                                          bool toAgentTransfer, bool fromAgentTransfer,
                                          char transferOption, const orv::base::CStringUtf8& notes,
                                          const void* owner);
    void requestClubPlayerToOwnerTransfer(std::uint32_t clubId, std::uint32_t playerId,
                                          std::int32_t moneyType, std::int64_t amount,
                                          bool fromAgentTransfer, bool toAgentTransfer,
                                          char transferOption, const orv::base::CStringUtf8& notes,
                                          const void* owner);
    void requestGetClubFinancialHistory(std::uint32_t clubId,
                                        const orv::base::CStringUtf8& dateFrom,
                                        const orv::base::CStringUtf8& dateTo,
                                        bool onlyAgentsCredits, const void* owner);
    void requestExtendClubTableDuration(std::uint32_t clubId, std::uint32_t tableId,
                                        std::uint32_t extraTimeValue, const void* owner);
    // Roles, agents and agent options name the logged-in player as the one who changes them.
    void requestClubAssignRole(std::uint32_t clubId, std::uint32_t playerId, char role,
                               char agentType, const void* owner);
    // Operation 0 and operation 1 of "ClubAssignAgent".
    void requestClubAssignAgent(std::uint32_t clubId, std::uint32_t playerId,
                                std::uint32_t agentPlayerId, const void* owner);
    void requestClubAssignAgentOp1(std::uint32_t clubId, std::uint32_t playerId,
                                   std::uint32_t agentPlayerId, const void* owner);
    void requestClubSetAgentOptions(std::uint32_t clubId, std::uint32_t playerId,
                                    bool canApproveMemberRequests, bool accessToAllGames,
                                    const void* owner);
    // Nothing while one for the club is pending younger than the configured (jittered)
    // "TournamentsListUpdateInterval", nor (not even later) while the lobby is disconnected.
    void requestGetClubTournamentsList(std::uint32_t clubId, const void* owner);
    void requestClubKickOutPlayerFromTable(std::uint32_t clubId, std::uint32_t tableId,
                                           std::uint32_t playerId, const void* owner);
    void requestClubTournamentRegistrationRequestList(std::uint32_t clubId,
                                                      std::uint32_t tournamentId,
                                                      const void* owner);
    void requestDecisionForClubTournamentRegistrationRequest(std::uint32_t clubId,
                                                             std::uint32_t tournamentId,
                                                             std::uint32_t playerId, bool decision,
                                                             const void* owner);
    void requestCreateClubGameValidation(std::uint32_t clubId, std::uint32_t creatorPlayerId,
                                         const void* owner);
    // Unions. Creating one and checking beforehand name the logged-in player as its owner.
    void requestClubUnionCreate(std::uint32_t ownerClubId, const orv::base::CStringUtf8& name,
                                const void* owner);
    void requestSearchClubUnion(std::uint32_t searchId, const void* owner);
    void requestClubUnionMembershipRequest(std::uint32_t unionId, std::uint32_t requestedClubId,
                                           const orv::base::CStringUtf8& requestText,
                                           const void* owner);
    void requestGetClubUnionMembershipRequestList(std::uint32_t unionId, const void* owner);
    void requestDecisionForClubUnionMembershipRequest(std::uint32_t unionId,
                                                      std::uint32_t requestedClubId, bool decision,
                                                      const orv::base::CStringUtf8& comment,
                                                      const void* owner);
    void requestGetClubUnionMembersList(std::uint32_t unionId, const void* owner);
    void requestDelClubUnionMember(std::uint32_t unionId, std::uint32_t clubId, const void* owner);
    void requestGetClubUnionInfo(std::uint32_t unionId, const void* owner);
    // The updates send the union's whole record as the clubs store holds it, with the one
    // setting changed; nothing unless the store holds the union's record (the store itself
    // is left as it is).
    void requestClubUnionUpdateName(std::uint32_t unionId, const orv::base::CStringUtf8& name,
                                    const void* owner);
    void requestClubUnionUpdateGamePermissionSchema(std::uint32_t unionId, char schema,
                                                    const void* owner);
    void requestClubUnionUpdateJackpotOptions(std::uint32_t unionId, bool useSeparateJackpotBank,
                                              bool jackpotAutoTopUp, const void* owner);
    // With `negate` the amount travels negated (the lowest amount stays itself).
    void requestUnionToClubTransfer(std::uint32_t unionId, std::uint32_t clubId,
                                    std::int32_t moneyType, std::int64_t amount, bool negate,
                                    const void* owner);
    // The jackpot type comes before its money type here; the message has them the other way.
    void requestUnionOwnerClubToJackpotTransfer(std::uint32_t unionId, std::int32_t jackpotType,
                                                std::int32_t jackpotMoneyType, std::int64_t amount,
                                                std::int32_t unionOwnerClubMoneyType,
                                                const void* owner);
    void requestClubUnionDestroy(std::uint32_t unionId, const void* owner);
    void requestGetClubUnionFinancialHistory(std::uint32_t unionId,
                                             const orv::base::CStringUtf8& dateFrom,
                                             const orv::base::CStringUtf8& dateTo,
                                             const void* owner);
    void requestClubUnionCreateValidation(std::uint32_t ownerClubId, const void* owner);
    void requestClubUnionMembershipRequestValidation(std::uint32_t requestedClubId,
                                                     const void* owner);
    // The seat and confirmation requests of a tournament that restricts play to located
    // devices ('E') send the device position first, when the model has one.
    void sendTournamentCoordinatesIfRequired(std::uint32_t tournamentId);
    // Tournaments: subscriptions, prize distributions, rematches, grant tickets and the
    // administration of tables and tournaments; information, lists, registration, players,
    // creation, rebuys and the seat confirmation (tournament_requests.cpp,
    // tournament_admin_requests.cpp).
    // One server subscription serves every window that watches a tournament: the first
    // window's (or a forced) subscription goes out and the window is listed once the server
    // accepts it; later windows are listed at once. Only the last window's unsubscription
    // goes out, and only while connected.
    void requestSubscribeTournament(std::uint32_t tournamentId, const void* owner, bool force);
    void requestUnsubscribeTournament(std::uint32_t tournamentId, const void* owner);
    // Nothing goes out while the same tournament's (ticket's) question is pending.
    void requestTournamentPrizeDistributionRequest(std::uint32_t tournamentId, const void* owner);
    void requestGetTournamentsListForGrantTicket(std::uint32_t grantTicketId, const void* owner);
    void requestSngRematchRequest(std::uint32_t tournamentId, bool agreed, const void* owner);
    void requestGrantTicketListRequest(const void* owner);
    void requestConvertGrantTicketToMoney(std::uint32_t grantTicketId, const void* owner);
    void requestGrantTicketListForTournamentRequest(std::uint32_t tournamentId, const void* owner);
    void requestGrantTicketTournamentSatteliteRequest(std::uint32_t tournamentId,
                                                      const void* owner);
    void requestBreakTable(std::uint32_t serverId, std::uint32_t tableId, const void* owner);
    // "resumeByClubOwner" stays false.
    void requestResumeTable(std::uint32_t serverId, std::uint32_t tableId, const void* owner);
    void requestStopTable(std::uint32_t serverId, std::uint32_t tableId, const void* owner);
    void requestPauseTournament(std::uint32_t tournamentId, const void* owner);
    void requestResumeTournament(std::uint32_t tournamentId, const void* owner);
    void requestDeleteTournament(std::uint32_t tournamentId, const void* owner);
    // With "terminatePlanType" 1.
    void requestCancelTournament(std::uint32_t tournamentId, const void* owner);
    void requestStartTournamentCommand(std::uint32_t tournamentId, const void* owner);
    void requestGetLobbyTournamentInfo(std::uint32_t tournamentId, const void* owner);
    // Dropped while a list of the same type is pending and younger than the mini
    // configuration's "TournamentsListUpdateInterval" (30 s), and while disconnected.
    void requestGetTournamentsList(std::int32_t tournamentType, const void* owner);
    // `owner` stands fifth, before the currency conversion.
    void requestRegisterInTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                     const orv::base::CStringUtf8& password,
                                     std::uint32_t grantTicketId, const void* owner,
                                     bool useCurrencyConversion, std::uint32_t srcCurrencyId,
                                     std::int64_t acceptedExchangeRate,
                                     std::uint32_t acceptedPrecision, std::uint32_t paymentClubId);
    // A manager registers a named player; `withoutPayment` skips the buy-in and fee.
    void requestTournamentManagerRegister(std::uint32_t tournamentId, std::uint32_t playerId,
                                          std::uint32_t playerEntryIdx,
                                          const orv::base::CStringUtf8& nickName,
                                          bool withoutPayment, const void* owner);
    void requestUnregisterInTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                       const void* owner);
    void requestTournamentManagerUnregister(std::uint32_t tournamentId, std::uint32_t playerId,
                                            std::uint32_t playerEntryIdx, const void* owner);
    // One buy-in fills both bounds; `owner` stands fifth, before the currency conversion.
    void requestRegisterInSpinTournamentsRequest(
        std::int64_t buyIn, std::uint32_t numberOfTournaments, std::int32_t moneyType,
        const orv::base::CStringUtf8& prizeTableName, const void* owner, bool useCurrencyConversion,
        std::uint32_t srcCurrencyId, std::int64_t acceptedExchangeRate,
        std::uint32_t acceptedPrecision);
    // With `collectAllPages` the answers' pages are collected, each next page asked for under
    // `owner` with the first page's amount and sort key, until the list's total is reached:
    // the tournaments store then receives the whole list and ntTournamentUpdated follows.
    void requestGetTournamentPlayers(std::uint32_t tournamentId, std::int32_t offset,
                                     std::int32_t amount, const orv::base::CStringUtf8& sortBy,
                                     const void* owner, bool collectAllPages);
    // What full downloads of players lists have collected so far.
    const CTournamentPlayersDownloads& tournamentPlayersDownloads() const
    {
        return m_playersDownloads;
    }
    void requestGetTournamentTables(std::uint32_t tournamentId, const void* owner);
    // A club's tournament (the record's `club` not 0) goes as "CreateTournamentForClub", with
    // the logged-in player as its creator.
    void requestCreateTournament(const CTournamentInfoEx& tournament,
                                 const orv::base::CStringUtf8& password, const void* owner);
    void requestUpdateTournament(const CTournamentInfoEx& tournament,
                                 const orv::base::CStringUtf8& password, const void* owner);
    void requestLeaveTournament(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                const void* owner);
    void requestPlayerInTournamentStatusRequest(std::uint32_t tournamentId,
                                                std::uint32_t playerEntryIdx, const void* owner);
    void requestTournamentPlayerCommand(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                        std::uint32_t command, const void* owner);
    // With "chipsAmount" 0.
    void requestRebuyRequest(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                             std::int32_t type, const void* owner);
    // The device position goes first when the tournament asks for it.
    void requestTournamentConfirm(std::uint32_t tournamentId, std::uint32_t playerEntryIdx,
                                  const void* owner);
    // --- End of the request operations.

private:
    // The session values the request operations send (see the getters above). The atomics
    // are read without a lock; the texts are guarded by m_modelMutex.
    std::atomic<std::int32_t> m_serverProtocolVersion{0};
    std::atomic<std::int32_t> m_preferredMoneyType{'_'};
    orv::base::CStringUtf8 m_lastSessionAuth;

public:
    CServerCB& lobbyServer() { return *m_lobbyServer; }
    CDispatcher& dispatcher() { return *m_dispatcher; }
    CNotificationQueue& notifications() { return m_notifications; }
    CServerInfoList& servers() { return m_servers; }
    CSessionState& sessionState() { return m_sessionState; }
    CAccountStore& account() { return m_account; }
    const CAccountStore& accountStore() const { return m_account; }
    CGamesStore& games() { return m_games; }
    CTablesStore& tables() { return m_tables; }
    const CTablesStore& tablesStore() const { return m_tables; }
    CTournamentsStore& tournaments() { return m_tournaments; }
    const CTournamentsStore& tournamentsStore() const { return m_tournaments; }
    CClubsStore& clubs() { return m_clubs; }
    const CClubsStore& clubsStore() const { return m_clubs; }
    CMiniConfig& miniConfig() { return m_miniConfig; }
    CCurrenciesStore& currencies() { return m_currencies; }
    CCurrencyExchangeRatesStore& exchangeRates() { return m_exchangeRates; }
    CCountriesStore& countries() { return m_countries; }
    CTournamentSubscriptions& subscriptions() { return m_subscriptions; }
    CPlayerEntryTables& entryTables() { return m_entryTables; }
    CChatStore& chat() { return m_chat; }
    CConnectionIndicator& connectionIndicator() { return m_connectionIndicator; }
    // Whether the lobby server's configuration has arrived on the current connection.
    bool isConfigReceived() const { return m_configReceived.load(); }

    // The player's money as the windows show it and the play-now strategy texts
    // (balance_texts.cpp, play_now_texts.cpp). Any thread. The texts are computed on each
    // call from the currencies and account stores and the configuration, taking one store's
    // lock at a time; amounts are formatted by formatMoney(amount, money type, true, true,
    // false) without conversion.
    // The real-money balances above 0 in their currencies, joined by ", " in the currencies
    // store's order; when there is none (always with showBalanceInPreferredCurrency) the
    // balance of the account's preferred currency (active or not), or 0 in 'R' without one.
    orv::base::CStringUtf8 getRealMoneyBalanceAsStr() const;
    // The account's preferred currency when logged in and that currency is active; else 0.
    std::uint32_t getPreferredCurrencyId() const;
    // Empty when getPreferredCurrencyId is 0 or unknown.
    orv::base::CStringUtf8 getPreferredCurrencyIsoCode() const;
    // The (full) name of one currency followed by `suffix`: the preferred currency, or else
    // the one real-money currency with a balance above 0. `fallback` when there is no such
    // currency (none or several) or its name is empty.
    orv::base::CStringUtf8 getRealMoneyTypeGroupName(bool useFullName, bool usePreferredCurrency,
                                                     const orv::base::CStringUtf8& suffix,
                                                     const orv::base::CStringUtf8& fallback) const;
    // The stack below which a seat has no funds: 1 at tournament and fast-fold tables and in
    // Chinese poker, else the table's currency's no-funds threshold.
    std::int64_t getNoFundsThreshold(const CTableInfoPermanent& table,
                                     const CGameParameters& game) const;
    // The currency of the preferred money type; `fallback` when there is none or it is unknown.
    CCurrencyInfo getDisplayCurrencyInfo(const CCurrencyInfo& fallback) const;
    // Stores the money type ('_' none) and, when connected, tells the lobby server
    // ("SetSessionDisplayMoneyType"); kept across logins and reconnections.
    void setPreferredMoneyType(std::int32_t moneyType);
    // The "strategy" of a play-now request (requestClientPlayNowRequest): "Key=value;" items
    // naming the possible money types with the buy-in asked for and the player's cash in each,
    // then the filters in use. moneyType '_' means any (the play-money 'P' when known, unless
    // useSeparateBalancesForPlayNow lists every table currency); the cash adds the preferred
    // currency's balance converted when it differs. Unused filters: an empty set or list,
    // baseStake 0 or below, minPlayers or numberOfTables below 0, buyInBBMultiplier 0, an
    // empty sortBy. Letters are written as their decimal codes.
    orv::base::CStringUtf8 buildPlayNowStrategy(
        std::int32_t moneyType, std::int64_t baseStake, std::int64_t fixedBuyIn,
        const std::set<std::int32_t>& potTypes, const std::set<std::uint64_t>& tableAllowedSeats,
        std::int32_t minPlayers, std::int32_t numberOfTables, std::uint32_t buyInBBMultiplier,
        const std::vector<std::int32_t>& gameTypes, const orv::base::CStringUtf8& sortBy) const;
    // The same with one pot type and one seat count.
    orv::base::CStringUtf8 buildPlayNowStrategy(std::int32_t moneyType, std::int64_t baseStake,
                                                std::int64_t fixedBuyIn, std::int32_t potType,
                                                std::uint64_t tableSeats, std::int32_t minPlayers,
                                                std::int32_t numberOfTables,
                                                std::uint32_t buyInBBMultiplier,
                                                const std::vector<std::int32_t>& gameTypes,
                                                const orv::base::CStringUtf8& sortBy) const;
    // A seat at a table made from a template: "TemplateTableId=..;PossibleMoneyTypes=..;
    // PlayerCash=..;SortBy=..[;Password=..]" (no closing ";"). The server splits the text at
    // ";" and "=", so a password holding either would add items of its own: such a password
    // throws orv::base::EInvalidArgument and no text is built.
    orv::base::CStringUtf8
    buildTemplatePlayNowStrategy(std::uint32_t templateTableId, std::int32_t moneyType,
                                 const orv::base::CStringUtf8& sortBy,
                                 const orv::base::CStringUtf8& password) const;

    // --- Queries and settings for the windows (model_queries.cpp, model_money_queries.cpp).
    //     Any thread unless noted: each reads copies under the lock of the store it asks, one
    //     lock at a time (the dispatcher's, a store's, the session state's, modelMutex), and
    //     none sends a message. Answers combined from several stores are not atomic: a worker
    //     update may land between two reads.
    // Pending requests of a message type (any field of the type, compared as a 32-bit number;
    // the first named field must belong to the type, else ELogicError). Windows enable their
    // buttons by these.
    bool hasPendingRequests() const;
    bool isRequestPending(int typeId) const;
    bool isRequestPending(int typeId, std::uint32_t value, const char* field) const;
    bool isRequestPending(int typeId, std::uint32_t value,
                          const orv::base::CStringUtf8& field) const;
    bool isRequestPending(int typeId, std::uint32_t value1, const char* field1,
                          std::uint32_t value2, const char* field2) const;
    // "tableId"; "tableId" and "playerEntryIdx"; those and one more field; "tournamentId".
    bool isTableRequestPending(int typeId, std::uint32_t tableId) const;
    bool isTableEntryRequestPending(int typeId, std::uint32_t tableId,
                                    std::uint32_t playerEntryIdx) const;
    bool isTableEntryRequestPending(int typeId, std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                    std::uint32_t value, const char* field) const;
    bool isTournamentRequestPending(int typeId, std::uint32_t tournamentId) const;
    // The display name when the server's configuration prefers it (its
    // UseDisplayNameInsteadOfNickInClient) and it is not empty, else the nick: a reference to
    // one of the arguments, valid as long as they are.
    const orv::base::CStringUtf8& selectText(const orv::base::CStringUtf8& nick,
                                             const orv::base::CStringUtf8& displayName) const;
    // Always without checkBonusCodeToHideRealMoney; with it, only for a logged-in player with
    // a nick name whose bonus code is not "mobileapp".
    bool isRealMoneyVisible() const;
    // The C library's draw, uniform in [low, high]; high when low >= high.
    static double randomInRange(double low, double high);
    // The logged-in player in a tournament (the tournaments store's answers for his id).
    bool isPlayerRegisteredInTournament(std::uint32_t tournamentId) const;
    std::uint32_t getPlayerTournamentEntryCount(std::uint32_t tournamentId) const;
    bool hasPlayerPlayedInTournament(std::uint32_t tournamentId) const;
    // Running or seating, configured ("ConfigureClient" arrived on this connection) and logged
    // in, re-entries allowed (flags bit 21), and the player's last entry may re-enter.
    bool canReEnterTournament(std::uint32_t tournamentId) const;
    // The status record from a "PlayerInTournamentStatusNotification", stamped now
    // (epochSecondsNow). ELogicError for a message of another type.
    static CPlayerInTournamentStatus readPlayerInTournamentStatus(const CMessage& message);
    // Initial values throughout (tournament_summary.h) for a tournament the store lacks.
    CTournamentSummary getTournamentSummary(std::uint32_t tournamentId,
                                            std::uint64_t playerEntryIdx) const;
    // The seats of the tournament's tables rebuilt from its players list, each player keeping
    // the seat he holds. The "TournamentPlayers" handler calls it after a complete list.
    void rebuildTournamentTablePlayers(std::uint32_t tournamentId);
    // The stacks of a tournament table's seats copied into the tournament's players list (by
    // player id and entry index); stores the list and posts ntTournamentPlayersUpdated.
    void updatePlayersFromList(std::uint32_t tournamentId,
                               const std::vector<CTablePlayerInfo>& seats);
    // Table windows. The position at the end of the entry's newest game at the table (game id
    // 0 when there is none).
    CGameCursor getReplayStartPosition(std::uint32_t tableId, std::uint32_t playerEntryIdx,
                                       bool isLiveGame) const;
    // The player's results summed over the table's games from firstGameId on (every game when
    // 0; none when the table never had that game).
    CGamePlayerStats getTableStatistics(std::uint32_t tableId, std::uint32_t firstGameId) const;
    // The same summed over every stored table of the game type.
    CGamePlayerStats getGameTypeStatistics(std::int32_t gameType, std::uint32_t firstGameId) const;
    // Buy-ins from the account's preferred currency: true, with the rate from it filled in,
    // when the money type's currency differs from the preferred one, the balance in the money
    // type is below amount + fee (a negative fee counts as none) and the rate is known.
    bool needsCurrencyConversion(std::int32_t moneyType, std::int64_t amount, std::int64_t fee,
                                 CCurrencyExchangeRateInfo& rate) const;
    // Buy-in and entry fee (CTournamentInfoEx is one too).
    bool needsTournamentCurrencyConversion(const CTournamentInfo& tournament,
                                           CCurrencyExchangeRateInfo& rate) const;
    bool needsTableCurrencyConversion(const CTableInfoPermanent& table, std::int64_t amount,
                                      CCurrencyExchangeRateInfo& rate) const;
    // amount x rate / 10^precision rounded half up, then scaled from `from`'s precision to
    // `to`'s (truncating when it drops digits). 0 when the rate's precision is above 18; an
    // amount beyond 64 bits saturates.
    static std::int64_t convertAmount(std::int64_t amount, const CCurrencyInfo& from,
                                      const CCurrencyInfo& to,
                                      const CCurrencyExchangeRateInfo& rate);
    // The balance in the preferred currency, converted into the given one (0 or the preferred
    // currency: not converted); 0 without a preferred currency or a rate.
    std::int64_t getPreferredBalanceIn(std::uint32_t currencyId) const;
    // Hand-history settings, guarded by modelMutex. The player folder is the folder, "/", the
    // login and "/"; empty without a folder, and without a login that can name a folder (one
    // that is empty, "." or "..", or holds a path separator).
    void setHandHistoryOptions(bool enabled, const orv::base::CStringUtf8& folder,
                               std::int32_t keepDays);
    bool isHandHistoryEnabled() const;
    std::int32_t getHandHistoryKeepDays() const;
    orv::base::CStringUtf8 getHandHistoryFolder() const;
    orv::base::CStringUtf8 getHandHistoryPlayerFolder() const;
    // The hand-history writer's calls (worker thread): the game's file, then the game done,
    // after which the player folder's files older than the days to keep are deleted through
    // the hand-history sink (setHandHistorySink).
    void setGameHandHistoryFile(std::uint32_t gameId, const orv::base::CStringUtf8& fileName);
    void onHandHistoryWritten(std::uint32_t gameId);
    // --- End of the queries.

    // Ends the login: the server refused it or ended it, or the player logs out. With
    // `clearCredentials` the stored login, password and token go too. A pending login is
    // dropped from the lobby server object; a logged-in player's account, rematch offers and
    // unions go, with ntAuthorizationStateUpdated (naming the OAuth token and its provider
    // when the login had both); the clubs go in every case. A lost connection does not end
    // the login (onConnectionLost): the next "ServerVersion" logs in again before anything
    // held goes out. Worker thread (handlers) or the GUI thread (logout).
    void resetSession(bool clearCredentials);

    // The hand-history writer the game-state handler hands games to; null restores the
    // default, which writes nothing. Any thread.
    void setHandHistorySink(std::shared_ptr<IHandHistorySink> sink);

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
    using MessagePtr = std::shared_ptr<CMessage>;
    // The handshake, the configuration, the login's outcome (session_handlers.cpp).
    void onConnectionOpened(CServerCB& server, const MessagePtr& message);
    void onConnectionClosed(CServerCB& server, const MessagePtr& message);
    void onServerVersion(CServerCB& server, const MessagePtr& message);
    void onConfigureClient(CServerCB& server, const MessagePtr& message);
    void onRulesConfig(CServerCB& server, const MessagePtr& message);
    void onResult(CServerCB& server, const MessagePtr& message);
    void onNotifyFromServer(CServerCB& server, const MessagePtr& message);
    void onAuthState(CServerCB& server, const MessagePtr& message);
    // The account and the lobby statistics (account_handlers.cpp).
    void onUserDetails(CServerCB& server, const MessagePtr& message);
    void onLobbyState(CServerCB& server, const MessagePtr& message);
    void onGetPlayerBalanceWithTableStacksResponse(CServerCB& server, const MessagePtr& request,
                                                   const MessagePtr& response, const void* owner);
    void onChangePasswordResponse(CServerCB& server, const MessagePtr& request,
                                  const MessagePtr& response, const void* owner);
    // Tournament subscriptions and the paged players download
    // (tournament_request_handlers.cpp).
    void onSubscribeTournamentResponse(CServerCB& server, const MessagePtr& request,
                                       const MessagePtr& response, const void* owner);
    void onGetTournamentPlayersResponse(CServerCB& server, const MessagePtr& request,
                                        const MessagePtr& response, const void* owner);
    // Game states and tables (game_state_handler.cpp, table_handlers.cpp).
    void onGameState(CServerCB& server, const MessagePtr& message);
    void onRummyGameState(CServerCB& server, const MessagePtr& message);
    // Files a pushed state (completed in place by the games store) and keeps the table's
    // seats, player count and stack range in step with it.
    void applyGameState(CClientGameStateBase& state, const std::vector<CAnimationEvent>& events);
    void onTableState(CServerCB& server, const MessagePtr& message);
    void onTableClosed(CServerCB& server, const MessagePtr& message);
    void onTableEvent(CServerCB& server, const MessagePtr& message);
    void onGoToTable(CServerCB& server, const MessagePtr& message);
    void onSeatReserved(CServerCB& server, const MessagePtr& message);
    void onClientSeatsForReplay(CServerCB& server, const MessagePtr& message);
    void onPlayerTables(CServerCB& server, const MessagePtr& message);
    void onJackpotAwarded(CServerCB& server, const MessagePtr& message);
    void onGetTablesListResponse(CServerCB& server, const MessagePtr& request,
                                 const MessagePtr& response, const void* owner);
    void onGetTableStateResponse(CServerCB& server, const MessagePtr& request,
                                 const MessagePtr& response, const void* owner);
    // "SelectTable" and "SubscribeTable".
    void onSelectTableResponse(CServerCB& server, const MessagePtr& request,
                               const MessagePtr& response, const void* owner);
    void onJoinWaitListResponse(CServerCB& server, const MessagePtr& request,
                                const MessagePtr& response, const void* owner);
    void onReserveSeatResponse(CServerCB& server, const MessagePtr& request,
                               const MessagePtr& response, const void* owner);
    // The table is gone: marked closed, dropped from its club's and tournament's lists.
    void closeTable(std::uint32_t tableId);

    // Tournament lists and information; play-now answers, tournament ends, rematch offers,
    // mixed games and login tokens (tournament_handlers.cpp, play_now_handlers.cpp).
    void onTournamentsList(CServerCB& server, const MessagePtr& message);
    void onClubTournamentsList(CServerCB& server, const MessagePtr& message);
    void onTournamentPrizeDistributionRequestResponse(CServerCB& server, const MessagePtr& request,
                                                      const MessagePtr& response,
                                                      const void* owner);
    void onGrantTicketTournamentSatteliteRequestResponse(CServerCB& server,
                                                         const MessagePtr& request,
                                                         const MessagePtr& response,
                                                         const void* owner);
    void onTournamentTables(CServerCB& server, const MessagePtr& message);
    void onTournamentPlayers(CServerCB& server, const MessagePtr& message);
    void onLobbyTournamentInfo(CServerCB& server, const MessagePtr& message);
    void onRealTimeRebuyAddonReentryCounters(CServerCB& server, const MessagePtr& message);
    void onTournamentStarted(CServerCB& server, const MessagePtr& message);
    void onTournamentInvite(CServerCB& server, const MessagePtr& message);
    void onTournamentClosed(CServerCB& server, const MessagePtr& message);
    void onTournamentSeatedDown(CServerCB& server, const MessagePtr& message);
    void onTournamentState(CServerCB& server, const MessagePtr& message);
    void onTournamentStateChanged(CServerCB& server, const MessagePtr& message);
    void onClientPlayNowRequestResponse(CServerCB& server, const MessagePtr& request,
                                        const MessagePtr& response, const void* owner);
    void onPlayerEndTournamentNotification(CServerCB& server, const MessagePtr& message);
    void onSngRematchInitial(CServerCB& server, const MessagePtr& message);
    void onMixedGameTypeChanged(CServerCB& server, const MessagePtr& message);
    void onUpdateLoginToken(CServerCB& server, const MessagePtr& message);
    // A complete tournaments list of the lobby (club 0) or of one club: stores and shows the
    // listed tournaments and removes the scope's others; a club also gets its two id lists.
    void applyTournamentsList(const std::vector<CTournamentInfo>& tournaments,
                              std::uint32_t clubId);
    // A tournament's whole players list, names anonymised as the configuration asks; posts
    // ntTournamentPlayersUpdated (with `owner`).
    void storeTournamentPlayers(std::uint32_t tournamentId,
                                std::vector<CPlayerInTournamentInfo> players, const void* owner);

    // Tournament participation; texts, currencies, countries and reference lists
    // (participation_handlers.cpp, reference_handlers.cpp).
    void onPlayerInTournamentStatusNotification(CServerCB& server, const MessagePtr& message);
    void onPlayerInTournamentStatusRequestResponse(CServerCB& server, const MessagePtr& request,
                                                   const MessagePtr& response, const void* owner);
    void onRebuyNotification(CServerCB& server, const MessagePtr& message);
    void onRebuyRequestResponse(CServerCB& server, const MessagePtr& request,
                                const MessagePtr& response, const void* owner);
    void onTournamentPlayerCommandResponse(CServerCB& server, const MessagePtr& request,
                                           const MessagePtr& response, const void* owner);
    void onUnsubscribeTournamentResponse(CServerCB& server, const MessagePtr& request,
                                         const MessagePtr& response, const void* owner);
    void onPlayerTournaments(CServerCB& server, const MessagePtr& message);
    void onRegisterInTournamentResponse(CServerCB& server, const MessagePtr& request,
                                        const MessagePtr& response, const void* owner);
    void onUnregisterInTournamentResponse(CServerCB& server, const MessagePtr& request,
                                          const MessagePtr& response, const void* owner);
    void onPlayersAwaitingRebuy(CServerCB& server, const MessagePtr& message);
    // The two status handlers' and the two rebuy handlers' common steps.
    void applyTournamentEntryStatus(const CMessage& status, const void* owner);
    void postRebuyOutcome(const CMessage& outcome, const void* owner);
    void onLobbyCustomTextMessage(CServerCB& server, const MessagePtr& message);
    void onCustomTextMessage(CServerCB& server, const MessagePtr& message);
    void onCurrencyList(CServerCB& server, const MessagePtr& message);
    void onCurrencyExchangeRateList(CServerCB& server, const MessagePtr& message);
    void onCountries(CServerCB& server, const MessagePtr& message);
    void onPlayerLevels(CServerCB& server, const MessagePtr& message);
    void onFastMessages(CServerCB& server, const MessagePtr& message);
    void onChat(CServerCB& server, const MessagePtr& message);
    void onPlayerSecurityPermissions(CServerCB& server, const MessagePtr& message);

    // Replays and hand lists; clubs and unions (replay_handlers.cpp, club_handlers.cpp).
    void onGameReplay(CServerCB& server, const MessagePtr& message);
    void onHandsHistory(CServerCB& server, const MessagePtr& message);
    void onHandsListForReplay(CServerCB& server, const MessagePtr& message);
    void onGetOwerClubsListResponse(CServerCB& server, const MessagePtr& request,
                                    const MessagePtr& response, const void* owner);
    void onGetPlayerClubsListResponse(CServerCB& server, const MessagePtr& request,
                                      const MessagePtr& response, const void* owner);
    void onGetPlayerClubInfoResponse(CServerCB& server, const MessagePtr& request,
                                     const MessagePtr& response, const void* owner);
    void onClubMembersList(CServerCB& server, const MessagePtr& message);
    void onClubMembershipRequestList(CServerCB& server, const MessagePtr& message);
    void onClubTablesList(CServerCB& server, const MessagePtr& message);
    void onUpdateTableForClubResponse(CServerCB& server, const MessagePtr& request,
                                      const MessagePtr& response, const void* owner);
    void onClubTableParticipationRequestList(CServerCB& server, const MessagePtr& message);
    void onClubTableParticipationRequestNotify(CServerCB& server, const MessagePtr& message);
    void onClubUnionMembershipRequestDecisionNotify(CServerCB& server, const MessagePtr& message);
    void onClubTournamentRegistrationRequestList(CServerCB& server, const MessagePtr& message);
    void onClubOwnerHistory(CServerCB& server, const MessagePtr& message);
    void onClubBalance(CServerCB& server, const MessagePtr& message);
    void onClubPlayerBalance(CServerCB& server, const MessagePtr& message);
    void onClubUnionBalance(CServerCB& server, const MessagePtr& message);
    void onClubUnionJackpotBalance(CServerCB& server, const MessagePtr& message);
    void onClubUnionMembershipRequestList(CServerCB& server, const MessagePtr& message);
    void onClubUnionMembersList(CServerCB& server, const MessagePtr& message);
    void onClubUnionList(CServerCB& server, const MessagePtr& message);
    void onClubGameDoneNotification(CServerCB& server, const MessagePtr& message);
    void onClubCashToTableNotification(CServerCB& server, const MessagePtr& message);
    void onClubCashFromTableNotification(CServerCB& server, const MessagePtr& message);
    void onReferalsList(CServerCB& server, const MessagePtr& message);

    // Their shared steps.
    bool isLobby(const CServerCB& server) const;
    void onLoginAccepted(CServerCB& server, const CMessage& result);
    void onConnectionLost();
    void postAddressResolverRequest(std::int32_t value);
    // --- End of the message handlers.

    void runPass();
    void registerHandlers();
    static std::int32_t drawPingInterval(std::int32_t seconds);

    orv::base::system::CThread m_workerThread{this};
    std::atomic<bool> m_stopRequested{false};
    mutable orv::base::system::CMutex m_modelMutex;
    const CConnectionSettings m_connectionSettings;
    CNotificationQueue m_notifications;
    CMiniConfig m_miniConfig;
    CServerInfoList m_servers;
    std::shared_ptr<CDispatcher> m_dispatcher;
    std::unique_ptr<CServerCB> m_lobbyServer;
    std::atomic<IExternalWorker*> m_externalWorker{nullptr};
    std::atomic<std::int32_t> m_pingIntervalSecs{30};
    std::atomic<bool> m_pingEnabled{false};
    std::atomic<bool> m_configReceived{false};
    CSessionState m_sessionState;
    CAccountStore m_account;
    CCurrenciesStore m_currencies;
    CCurrencyExchangeRatesStore m_exchangeRates;
    CCountriesStore m_countries;
    CTournamentSubscriptions m_subscriptions;
    CPlayerEntryTables m_entryTables;
    CTournamentPlayersDownloads m_playersDownloads;
    CChatStore m_chat{m_account};
    CConnectionIndicator m_connectionIndicator;
    CDataModelGamesContext m_gamesContext{*this};
    CGamesStore m_games{m_notifications, m_gamesContext};
    CTablesStore m_tables{m_notifications, m_account, replayGameLookup(m_games)};
    CTournamentsStore m_tournaments{m_notifications, m_account};
    CClubsStore m_clubs{m_notifications};
    // Guarded by m_modelMutex.
    std::map<std::uint32_t, CPlayerLevelInfo> m_playerLevels;
    std::map<std::uint32_t, CFastMessageInfo> m_fastMessages;
    std::map<std::uint32_t, CRematchOffer> m_rematchOffers;
    std::shared_ptr<IHandHistorySink> m_handHistorySink = std::make_shared<CNoHandHistorySink>();
    bool m_hasPosition = false;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    bool m_handHistoryEnabled = false;
    orv::base::CStringUtf8 m_handHistoryFolder;
    std::int32_t m_handHistoryKeepDays = 0;
};

} // namespace Poker::cdm
