#include "testlobby/test_lobby.h"

#include "base/exceptions.h"
#include "base/net/socket.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "testlobby/lobby_session.h"

namespace Poker::testlobby {

CTestLobby::CTestLobby(CTestLobbyOptions options)
    : m_options(std::move(options)), m_listener(m_options),
      m_protocolVersion(m_options.protocolVersion)
{
    m_port = m_listener.listen(m_options.port);
    m_thread = std::thread([this] { run(); });
}

CTestLobby::~CTestLobby()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    // Sessions go before the listener, whose TLS context they use.
    m_sessions.clear();
}

void CTestLobby::wake()
{
    m_wakeRequested = true;
    m_wake.notify_all();
}

void CTestLobby::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        pass(lock);
        m_wake.wait_for(lock, kPollInterval, [this] { return m_wakeRequested || m_stopping; });
        m_wakeRequested = false;
    }
}

void CTestLobby::pass(std::unique_lock<std::mutex>& lock)
{
    acceptConnections();
    std::vector<CReceivedMessage> arrived;
    if (!m_stalled) {
        pollSessions(arrived);
    }
    for (const CReceivedMessage& received : arrived) {
        m_log.append(received);
    }
    handle(arrived, lock);
}

void CTestLobby::acceptConnections()
{
    bool opened = false;
    for (;;) {
        std::shared_ptr<orv::base::net::ISocket> socket;
        try {
            socket = m_listener.accept();
        } catch (const orv::base::EException& e) {
            // A TLS client whose first bytes were refused, or a listening socket in trouble:
            // either way the next pass tries again.
            m_errors.push_back(std::string("accept: ") + e.what());
            break;
        }
        if (!socket) {
            break;
        }
        const std::uint32_t id = ++m_accepted;
        auto session = std::make_unique<CLobbySession>(id, std::move(socket), m_options.webSocket,
                                                       m_protocolVersion);
        opened = opened || session->isOpen();
        m_sessions.emplace(id, std::move(session));
    }
    if (opened) {
        m_sessionsChanged.notify_all();
    }
}

void CTestLobby::pollSessions(std::vector<CReceivedMessage>& arrived)
{
    const Clock::time_point now = Clock::now();
    bool opened = false;
    std::vector<std::shared_ptr<CMessage>> messages;
    for (auto& [id, session] : m_sessions) {
        const bool wasOpen = session->isOpen();
        messages.clear();
        session->poll(now, messages, m_errors);
        if (!wasOpen && session->isOpen()) {
            opened = true;
            if (m_options.tls()) {
                session->peerCertificate = m_listener.takePeerCertificate(session->socket());
            }
        }
        for (std::shared_ptr<CMessage>& message : messages) {
            arrived.push_back({id, std::move(message)});
        }
    }
    if (opened) {
        m_sessionsChanged.notify_all();
    }
    eraseGoneSessions();
}

void CTestLobby::eraseGoneSessions()
{
    bool erased = false;
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (it->second->isGone()) {
            // A report of a socket that never reached the lobby's hands is dropped with it.
            m_listener.takePeerCertificate(it->second->socket());
            it = m_sessions.erase(it);
            erased = true;
        } else {
            ++it;
        }
    }
    if (erased) {
        m_sessionsChanged.notify_all();
    }
}

void CTestLobby::handle(const std::vector<CReceivedMessage>& arrived,
                        std::unique_lock<std::mutex>& lock)
{
    if (arrived.empty()) {
        return;
    }
    std::vector<CLobbyScript::CAction> actions;
    actions.reserve(arrived.size());
    for (const CReceivedMessage& received : arrived) {
        actions.push_back(m_script.actionFor(received.message->type().id()));
    }
    // Handlers may call any method of the lobby, so they run without its lock.
    lock.unlock();
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < arrived.size(); ++i) {
        const CReceivedMessage& received = arrived[i];
        try {
            if (actions[i].handler) {
                actions[i].handler(received.session, received.message);
            } else if (actions[i].answer) {
                if (std::shared_ptr<CMessage> answer = actions[i].answer(*received.message)) {
                    reply(received.session, std::move(answer));
                }
            }
        } catch (const std::exception& e) {
            failures.push_back("handler of " + std::string(received.message->type().name()) + ": " +
                               e.what());
        }
    }
    lock.lock();
    m_errors.insert(m_errors.end(), failures.begin(), failures.end());
}

CLobbySession* CTestLobby::findSession(std::uint32_t session) const
{
    const auto found = m_sessions.find(session);
    return found != m_sessions.end() && !found->second->isGone() ? found->second.get() : nullptr;
}

void CTestLobby::onMessage(int typeId, CLobbyHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.setHandler(typeId, std::move(handler));
}

void CTestLobby::setAutoAnswer(int typeId, CLobbyAutoAnswer answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.setAutoAnswer(typeId, std::move(answer));
}

void CTestLobby::setAutoAnswers(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.setAutoAnswersEnabled(enabled);
}

void CTestLobby::setProtocolVersion(std::uint32_t version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_protocolVersion = version;
    for (auto& entry : m_sessions) {
        entry.second->setProtocolVersion(version);
    }
}

bool CTestLobby::reply(std::uint32_t session, std::shared_ptr<CMessage> message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CLobbySession* target = findSession(session);
    if (target == nullptr) {
        return false;
    }
    if (const auto notBefore = m_script.scheduleReply(Clock::now())) {
        target->enqueue({std::move(message), {}, *notBefore});
        wake();
    }
    return true;
}

bool CTestLobby::send(std::uint32_t session, std::shared_ptr<CMessage> message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CLobbySession* target = findSession(session);
    if (target == nullptr) {
        return false;
    }
    target->enqueue({std::move(message), {}, Clock::now()});
    wake();
    return true;
}

bool CTestLobby::sendRaw(std::uint32_t session, const std::string& bytes,
                         const std::vector<std::size_t>& segmentSizes)
{
    std::deque<std::string> segments;
    std::size_t offset = 0;
    for (const std::size_t size : segmentSizes) {
        if (offset == bytes.size()) {
            break;
        }
        segments.push_back(bytes.substr(offset, size));
        offset += segments.back().size();
    }
    if (offset < bytes.size()) {
        segments.push_back(bytes.substr(offset));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    CLobbySession* target = findSession(session);
    if (target == nullptr) {
        return false;
    }
    target->enqueue({nullptr, std::move(segments), Clock::now()});
    wake();
    return true;
}

void CTestLobby::delayReplies(std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.delayReplies(delay);
}

void CTestLobby::dropNextReplies(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.dropNextReplies(count);
}

std::vector<std::uint32_t> CTestLobby::sessions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::uint32_t> open;
    for (const auto& [id, session] : m_sessions) {
        if (session->isOpen()) {
            open.push_back(id);
        }
    }
    return open;
}

bool CTestLobby::waitForSessions(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_sessionsChanged.wait_for(lock, timeout, [&] {
        std::size_t open = 0;
        for (const auto& entry : m_sessions) {
            open += entry.second->isOpen() ? 1 : 0;
        }
        return open >= count;
    });
}

bool CTestLobby::waitForSessionEnd(std::uint32_t session, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_sessionsChanged.wait_for(lock, timeout,
                                      [&] { return findSession(session) == nullptr; });
}

std::uint32_t CTestLobby::acceptedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

std::optional<orv::base::net::CPeerCertificateInfo>
CTestLobby::peerCertificate(std::uint32_t session) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const CLobbySession* target = findSession(session);
    return target != nullptr ? target->peerCertificate : std::nullopt;
}

bool CTestLobby::closeSession(std::uint32_t session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CLobbySession* target = findSession(session);
    if (target == nullptr) {
        return false;
    }
    target->close();
    eraseGoneSessions();
    return true;
}

void CTestLobby::closeAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_sessions) {
        entry.second->close();
    }
    eraseGoneSessions();
}

void CTestLobby::stopListening()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listener.stop();
}

void CTestLobby::listenAgain()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_listener.isListening()) {
        m_listener.listen(m_port);
    }
    wake();
}

bool CTestLobby::isListening() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listener.isListening();
}

void CTestLobby::stall(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalled = on;
    wake();
}

std::vector<std::string> CTestLobby::errors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}

} // namespace Poker::testlobby
