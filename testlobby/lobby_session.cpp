#include "testlobby/lobby_session.h"

#include "base/exceptions.h"
#include "base/net/socket.h"
#include "datamodel/raw_distiler.h"
#include "datamodel/ws_frame_distiler.h"

namespace Poker::testlobby {

namespace {

std::unique_ptr<IDistiler> lobbyFramer(bool webSocket)
{
    auto raw = std::make_unique<CRawDistiler>();
    if (!webSocket) {
        return raw;
    }
    return std::make_unique<CWSFrameDistiler>(CWSFrameDistiler::kServerMode, std::move(raw),
                                              orv::base::CStringUtf8());
}

} // namespace

CLobbySession::CLobbySession(std::uint32_t id, std::shared_ptr<orv::base::net::ISocket> socket,
                             bool webSocket, std::uint32_t protocolVersion)
    : m_id(id), m_tag(std::make_shared<CLobbySessionTag>(id)), m_socket(std::move(socket)),
      m_framer(lobbyFramer(webSocket)), m_open(m_socket->isConnected())
{
    setProtocolVersion(protocolVersion);
}

CLobbySession::~CLobbySession()
{
    close();
}

void CLobbySession::setProtocolVersion(std::uint32_t version)
{
    m_framer->setProtocolVersion(static_cast<std::int32_t>(version));
}

void CLobbySession::enqueue(CLobbyOutput output)
{
    m_output.push_back(std::move(output));
}

void CLobbySession::poll(Clock::time_point now, std::vector<std::shared_ptr<CMessage>>& received,
                         std::vector<std::string>& errors)
{
    if (m_gone) {
        return;
    }
    try {
        if (!m_open) {
            handshake(errors);
        }
        if (isOpen()) {
            readMessages(received, errors);
        }
        if (isOpen()) {
            writeOutput(now, errors);
        }
    } catch (const std::exception& e) {
        fail(errors, e.what());
    }
}

void CLobbySession::handshake(std::vector<std::string>& errors)
{
    if (m_socket->isConnecting()) {
        m_socket->checkAccept();
    }
    if (m_socket->isConnected()) {
        m_open = true;
    } else if (!m_socket->isConnecting()) {
        fail(errors, "the connection ended during the TLS handshake");
    }
}

void CLobbySession::readMessages(std::vector<std::shared_ptr<CMessage>>& received,
                                 std::vector<std::string>& errors)
{
    for (;;) {
        std::shared_ptr<CMessage> message;
        try {
            message = m_framer->read(*m_socket, m_tag);
        } catch (const orv::base::EException& e) {
            // As the client does: the broken frame is dropped and reading goes on, unless
            // the stream is out of step or the connection is gone.
            errors.push_back("session " + std::to_string(m_id) + ": " + e.what());
            m_framer->resetInput();
            if (m_framer->isFailed() || !m_socket->isConnected()) {
                close();
                return;
            }
            continue;
        }
        if (!message) {
            break;
        }
        received.push_back(std::move(message));
    }
    if (m_framer->isFailed()) {
        fail(errors, "the framing failed");
    } else if (!m_socket->isConnected()) {
        // Closed by the client: not a failure of anyone.
        close();
    }
}

void CLobbySession::writeOutput(Clock::time_point now, std::vector<std::string>& errors)
{
    if (m_framer->hasPendingOutput()) {
        m_framer->flush(*m_socket);
        if (m_framer->hasPendingOutput()) {
            return;
        }
    }
    if (!m_segment.empty()) {
        sendSegment();
        return;
    }
    while (!m_output.empty()) {
        CLobbyOutput& head = m_output.front();
        if (head.notBefore > now) {
            return;
        }
        if (head.message) {
            const std::shared_ptr<CMessage> message = std::move(head.message);
            m_output.pop_front();
            try {
                m_framer->write(*m_socket, message);
            } catch (const orv::base::EException& e) {
                // As the client does: the message is lost, the connection goes on if it can.
                errors.push_back("session " + std::to_string(m_id) + ": " + e.what());
                m_framer->resetOutput();
                if (!m_socket->isConnected()) {
                    close();
                    return;
                }
                continue;
            }
            if (m_framer->hasPendingOutput()) {
                return;
            }
            continue;
        }
        if (now < m_nextSegmentAt) {
            return;
        }
        if (!head.segments.empty()) {
            m_segment = std::move(head.segments.front());
            head.segments.pop_front();
        }
        if (head.segments.empty()) {
            m_output.pop_front();
        }
        m_nextSegmentAt = now + kSegmentGap;
        sendSegment();
        return;
    }
}

void CLobbySession::sendSegment()
{
    while (!m_segment.empty()) {
        const long sent = m_socket->send(m_segment.data(), m_segment.size());
        if (sent <= 0) {
            return;
        }
        m_segment.erase(0, static_cast<std::size_t>(sent));
    }
}

void CLobbySession::fail(std::vector<std::string>& errors, const std::string& what)
{
    errors.push_back("session " + std::to_string(m_id) + ": " + what);
    close();
}

void CLobbySession::close()
{
    if (m_gone) {
        return;
    }
    m_gone = true;
    m_output.clear();
    m_segment.clear();
    try {
        m_socket->disconnect();
    } catch (const orv::base::EException&) {
        // A connection that cannot be shut down cleanly is closed with its descriptor.
    }
}

} // namespace Poker::testlobby
