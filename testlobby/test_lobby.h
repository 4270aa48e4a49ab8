#pragma once
// A lobby server of our own on 127.0.0.1, for the tests of the client's connection and for
// running the client against something real (velmarquist-testlobby). It speaks the protocol
// through the message catalogue and the client's own framing classes: bare length frames or
// WebSocket (server side), over plain TCP or TLS.
//
// The lobby runs its own thread, which accepts connections and reads and writes every
// session every couple of milliseconds (at once when a test asks for something). Each
// message it reads is logged (received, waitForMessage), then goes to the test's handler for
// its type or, failing that, to the automatic answer for its type (lobby_auto_answers.h).
//
//     CTestLobby lobby;                                    // plain, raw frames, any port
//     lobby.onMessage(kLoginType, [&](std::uint32_t session, const auto& request) {
//         auto answer = CMessageFactory::instance().createInstance(kResultType);
//         answer->uintField("srcMsgId").setValue(request->id());
//         lobby.reply(session, answer);
//     });
//     ... connect the client to 127.0.0.1:lobby.port() ...
//     ASSERT_TRUE(lobby.waitForMessage(kLoginType, 3s));
//
// Every method may be called from any thread, handlers included (they run on the lobby's
// thread outside its lock); the lobby must outlive the calls. Sessions are numbered from 1
// in the order they were accepted; a method given an unknown session does nothing and
// returns false.

#include "base/net/ssl_context.h"
#include "base/no_copy.h"
#include "testlobby/lobby_listener.h"
#include "testlobby/lobby_message_log.h"
#include "testlobby/lobby_script.h"
#include "testlobby/test_lobby_options.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Poker::testlobby {

class CLobbySession;

class CTestLobby : private orv::base::NoCopy
{
public:
    using Clock = std::chrono::steady_clock;
    // The longest pause of the lobby's thread between two passes over its sessions.
    static constexpr std::chrono::milliseconds kPollInterval{2};

    // Listens at once (the port is taken or ENetException is thrown) and starts the thread.
    explicit CTestLobby(CTestLobbyOptions options = {});
    // Stops the thread and closes every connection and the listening socket.
    ~CTestLobby();

    // The port the lobby listens on, also while it does not (stopListening).
    unsigned port() const { return m_port; }
    const CTestLobbyOptions& options() const { return m_options; }

    // --- What the lobby does with messages
    // The handler of a message type (empty: none); it replaces the automatic answer.
    void onMessage(int typeId, CLobbyHandler handler);
    // The automatic answer of a message type (empty: none).
    void setAutoAnswer(int typeId, CLobbyAutoAnswer answer);
    // Off: only the tests' handlers answer.
    void setAutoAnswers(bool enabled);
    // The protocol version messages are read and written for, on every session.
    void setProtocolVersion(std::uint32_t version);

    // --- Writing to the client; everything a session writes goes out in call order. The
    // lobby's thread writes a message later: it must not change once handed over.
    // An answer: the test sets its "srcMsgId". Held back by delayReplies, dropped by
    // dropNextReplies, as the automatic answers are.
    bool reply(std::uint32_t session, std::shared_ptr<CMessage> message);
    // A message the lobby sends on its own.
    bool send(std::uint32_t session, std::shared_ptr<CMessage> message);
    // Bytes as they are (TLS encrypts them, WebSocket does not frame them), cut into segments
    // of the given sizes (what is left after them is one more segment), each written and
    // flushed on its own about a millisecond after the one before, so the client meets
    // them in separate reads.
    bool sendRaw(std::uint32_t session, const std::string& bytes,
                 const std::vector<std::size_t>& segmentSizes = {});
    // Replies made from now on go out no sooner than `delay` after they were made.
    void delayReplies(std::chrono::milliseconds delay);
    // The next `count` replies are dropped.
    void dropNextReplies(int count);

    // --- Connections
    // The open sessions (TLS: handshake completed), in acceptance order.
    std::vector<std::uint32_t> sessions() const;
    // Whether at least `count` sessions are open, waiting up to `timeout` for it.
    bool waitForSessions(std::size_t count, std::chrono::milliseconds timeout);
    // Whether the session has ended (closed by either side, or failed), waiting up to
    // `timeout` for it.
    bool waitForSessionEnd(std::uint32_t session, std::chrono::milliseconds timeout);
    // How many connections were accepted since the lobby started.
    std::uint32_t acceptedCount() const;
    // What the TLS session's client presented (hasCertificate false: nothing).
    std::optional<orv::base::net::CPeerCertificateInfo>
    peerCertificate(std::uint32_t session) const;
    // Closes at once (TLS: with a close notification); unwritten output is dropped.
    bool closeSession(std::uint32_t session);
    void closeAll();
    // Closes the listening socket (connections stay), so reconnections are refused...
    void stopListening();
    // ...until the lobby listens again, on the same port (ENetException when another
    // program has taken it meanwhile).
    void listenAgain();
    bool isListening() const;
    // On: the lobby neither reads nor writes (nor completes TLS handshakes), and connections
    // stay open; new connections are still accepted (plain ones count as open at once).
    void stall(bool on);

    // --- What arrived
    std::vector<CReceivedMessage> received() const { return m_log.all(); }
    // The next message of the type not handed out before (see CLobbyMessageLog::waitFor).
    std::optional<CReceivedMessage> waitForMessage(int typeId, std::chrono::milliseconds timeout)
    {
        return m_log.waitFor(typeId, timeout);
    }
    void clearReceived() { m_log.clear(); }
    // received() and clearReceived() at once.
    std::vector<CReceivedMessage> takeReceived() { return m_log.takeAll(); }
    // What went wrong on the lobby's side, one line each: frames it could not read, failed
    // handshakes, handlers that threw.
    std::vector<std::string> errors() const;

private:
    void run();
    void pass(std::unique_lock<std::mutex>& lock);
    void acceptConnections();
    void pollSessions(std::vector<CReceivedMessage>& arrived);
    void handle(const std::vector<CReceivedMessage>& arrived, std::unique_lock<std::mutex>& lock);
    void enqueueReply(std::uint32_t session, std::shared_ptr<CMessage> message);
    CLobbySession* findSession(std::uint32_t session) const;
    void eraseGoneSessions();
    void wake();

    const CTestLobbyOptions m_options;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;            // the thread's pause, cut short by a request
    std::condition_variable m_sessionsChanged; // a session opened or went away
    bool m_wakeRequested = false;
    bool m_stopping = false;
    bool m_stalled = false;
    CLobbyListener m_listener;
    unsigned m_port = 0;
    std::uint32_t m_protocolVersion;
    std::uint32_t m_accepted = 0;
    std::map<std::uint32_t, std::unique_ptr<CLobbySession>> m_sessions;
    CLobbyScript m_script;
    CLobbyMessageLog m_log;
    std::vector<std::string> m_errors;
    std::thread m_thread; // last: it starts once everything else exists
};

} // namespace Poker::testlobby
