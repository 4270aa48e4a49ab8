#include "testlobby/tests/lobby_test_client.h"

#include "base/exceptions.h"
#include "base/net/simple_socket.h"
#include "base/net/ssl_socket.h"
#include "datamodel/raw_distiler.h"
#include "datamodel/ws_frame_distiler.h"
#include "protocol/serialize_stream.h"

#include <thread>

namespace Poker::testlobby::tests {

using orv::base::CStringUtf8;
using orv::base::net::CSSLContext;

bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

namespace {

std::unique_ptr<IDistiler> testClientFramer(const CTestClientOptions& options)
{
    std::unique_ptr<IDistiler> framer = std::make_unique<CRawDistiler>();
    if (options.webSocket) {
        framer = std::make_unique<CWSFrameDistiler>(CWSFrameDistiler::kClientMode,
                                                    std::move(framer), CStringUtf8("/"));
    }
    framer->setProtocolVersion(static_cast<std::int32_t>(options.protocolVersion));
    return framer;
}

} // namespace

CLobbyTestClient::CLobbyTestClient(CTestClientOptions options)
    : m_options(std::move(options)), m_framer(testClientFramer(m_options))
{
    if (m_options.tls) {
        m_context = std::make_unique<CSSLContext>(false, CStringUtf8("TLSv1"));
        if (!m_options.trustedCaPem.empty()) {
            m_context->loadCAFromPEM(CStringUtf8(m_options.trustedCaPem));
        }
        if (!m_options.certificatePem.empty()) {
            m_context->loadCertificateAndKey(
                CStringUtf8(m_options.certificatePem + m_options.keyPem));
        }
    }
}

CLobbyTestClient::~CLobbyTestClient()
{
    m_socket.reset(); // before the context it was made with
}

bool CLobbyTestClient::connect(unsigned port)
{
    if (m_context) {
        m_socket = std::make_unique<orv::base::net::CSSLSocket>(false, m_context.get());
    } else {
        m_socket = std::make_unique<orv::base::net::CSimpleSocket>(false);
        m_socket->setNonBlockMode(true);
    }
    m_framer = testClientFramer(m_options);
    try {
        m_socket->connect(CStringUtf8(m_options.host), port);
        return pollUntil([&] {
            if (m_socket->isConnecting()) {
                m_socket->checkConnect();
            }
            return m_socket->isConnected();
        });
    } catch (const orv::base::EException&) {
        return false;
    }
}

bool CLobbyTestClient::isConnected() const
{
    return m_socket && m_socket->isConnected();
}

void CLobbyTestClient::flush()
{
    while (m_framer->hasPendingOutput()) {
        m_framer->flush(*m_socket);
        if (m_framer->hasPendingOutput()) {
            return; // the socket takes no more for now
        }
    }
}

bool CLobbyTestClient::send(const std::shared_ptr<CMessage>& message)
{
    if (!isConnected() || !pollUntil([&] {
            flush();
            return !m_framer->hasPendingOutput();
        })) {
        return false;
    }
    m_framer->write(*m_socket, message);
    return pollUntil([&] {
        flush();
        return !m_framer->hasPendingOutput();
    });
}

bool CLobbyTestClient::sendBytes(const std::string& bytes)
{
    std::size_t sent = 0;
    return isConnected() && pollUntil([&] {
               sent += static_cast<std::size_t>(
                   m_socket->send(bytes.data() + sent, bytes.size() - sent));
               return sent == bytes.size();
           });
}

std::shared_ptr<CMessage> CLobbyTestClient::receive(std::chrono::milliseconds limit)
{
    std::shared_ptr<CMessage> message;
    pollUntil(
        [&] {
            if (!isConnected()) {
                return true;
            }
            flush();
            message = m_framer->read(*m_socket, m_session);
            return message != nullptr;
        },
        limit);
    return message;
}

std::string CLobbyTestClient::receiveBytes(std::size_t count)
{
    std::string bytes;
    pollUntil([&] {
        char chunk[4096];
        const std::size_t wanted = std::min(sizeof chunk, count - bytes.size());
        const long received = m_socket->recv(chunk, wanted);
        bytes.append(chunk, static_cast<std::size_t>(received));
        return bytes.size() == count || !m_socket->isConnected();
    });
    return bytes;
}

bool CLobbyTestClient::waitClosed(std::chrono::milliseconds limit)
{
    return pollUntil(
        [&] {
            try {
                while (m_framer->read(*m_socket, m_session)) {
                }
            } catch (const orv::base::EException&) {
                // A reset connection ends the same way as a closed one.
            }
            return !m_socket->isConnected();
        },
        limit);
}

std::string frameOf(const CMessage& message, std::uint32_t version)
{
    const auto length = static_cast<std::uint32_t>(message.size(version));
    std::string frame(4 + length, '\0');
    for (int i = 0; i < 4; ++i) {
        frame[static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    }
    CSerializeOutStream out(frame.data() + 4, length, version);
    message.write(out);
    return frame;
}

} // namespace Poker::testlobby::tests
