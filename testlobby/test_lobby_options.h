#pragma once
// How a test lobby listens and frames its connections.

#include <cstdint>
#include <string>

namespace Poker::testlobby {

// The protocol version the client speaks; the lobby reads and writes messages for it until
// told otherwise.
inline constexpr std::uint32_t kDefaultLobbyProtocolVersion = 349;

struct CTestLobbyOptions
{
    // TLS when both are set (PEM texts): the lobby's certificate and its private key.
    std::string certificatePem;
    std::string keyPem;
    // With TLS: certificates of the CAs whose client certificates the lobby asks for and
    // verifies. A client without a certificate is still accepted; one with a certificate
    // these CAs did not sign fails the handshake.
    std::string clientCaPem;
    // Messages inside WebSocket frames (the lobby answers the client's opening handshake)
    // rather than in bare length frames.
    bool webSocket = false;
    // 0: a free port the system picks (CTestLobby::port tells which).
    unsigned port = 0;
    std::uint32_t protocolVersion = kDefaultLobbyProtocolVersion;

    bool tls() const { return !certificatePem.empty() && !keyPem.empty(); }
};

} // namespace Poker::testlobby
