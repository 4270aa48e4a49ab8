#pragma once
// TLS over an inner socket, with the contract of a plain socket: the same states and the
// same non-blocking calls. A client calls `connect` once and then `checkConnect` on every
// poll until getState() is ssConnected (checkConnect itself returns false once connected);
// an accepted server socket is driven with `checkAccept`. `send` and `recv` return 0 while
// they would block, and `send` returns 0 before the handshake has completed.
//
// A client verifies the server during the handshake (see CSSLContext) and checks that its
// certificate's subject alternative names hold the host or address given to `connect` (the
// subject's common name does not count); a server that fails ends the handshake with an
// ENetException before anything is sent to it. The context's agent is told about the peer's
// certificate once: when the handshake has completed, or, on a client, just before the
// exception of a handshake that the server's certificate ended (not verified, or none).
//
// Failures are ENetException (texts built from OpenSSL's error queue) or the inner socket's
// exceptions. Not synchronised: one thread at a time; the context must outlive the socket.

#include "base/net/socket.h"
#include "base/no_copy.h"

struct ssl_st;

namespace orv::base::net {

class CSSLContext;
struct CPeerCertificateInfo;

class CSSLSocket : public ISocket, private NoCopy
{
public:
    // Creates its inner plain socket (IPv6 or IPv4), switched to non-blocking mode.
    CSSLSocket(bool ipv6, CSSLContext* context);
    // Runs over `inner` (an accepted connection); the socket is shared with the caller.
    CSSLSocket(CSSLContext* context, const std::shared_ptr<ISocket>& inner);
    // Disconnects (never throws) and frees the TLS connection; the inner socket closes when
    // this was its last holder.
    ~CSSLSocket() override;

    int getHandle() const override;
    CStringUtf8 getRemoteAddress() override;
    unsigned getRemotePort() override;
    CStringUtf8 getLocalAddress() override;
    unsigned getLocalPort() override;
    bool isBound() const override;
    void bind(const CStringUtf8& address, unsigned port) override;
    void setLinger(int on, int seconds) override;
    void setNonBlockMode(bool on) override;
    void listen() override;
    bool isDataToReadAvailable() const override;

    // State 1 only (else ENetException). Names the expected server: a host name is sent as
    // SNI and must match the certificate; an IP literal must be one of the certificate's
    // addresses. Then connects the inner socket and, when that connected at once, takes the
    // first handshake step.
    bool connect(const CStringUtf8& address, unsigned port) override;
    // Connecting: one handshake step once the inner socket is connected; true when the
    // handshake completed. Otherwise (also when connected) false.
    bool checkConnect() override;
    // Sends the TLS close notification when it can, then leaves the socket disconnected.
    // Never throws.
    void disconnect() override;
    long send(const void* buffer, std::size_t length) override;
    long recv(void* buffer, std::size_t size) override;
    // The result of the last SSL_write or SSL_read, and its SSL_get_error value when it failed.
    int getLastIOReturnCode() const override { return m_lastIOReturnCode; }
    int getLastResultCode() const override { return m_lastResultCode; }
    // A new TLS socket over the inner listening socket's next connection, its server
    // handshake begun (state 3), or empty when none is pending.
    std::shared_ptr<ISocket> accept() override;
    // Accepted socket: one server handshake step when data has arrived; true when the
    // handshake completed.
    bool checkAccept() override;

    int getState() const override { return m_state; }
    bool isDisconnected() const override { return m_state == ssDisconnected; }
    bool isClosing() const override { return m_state == ssClosing; }
    bool isConnected() const override { return m_state == ssConnected; }
    bool isConnecting() const override { return m_state == ssConnecting; }
    bool isIPv6() const override;
    CStringUtf8 getCompression() const override { return m_compression; }

    // The X509_V_... result of verifying the peer's certificate (X509_V_OK when nothing was
    // verified); tells why a handshake was refused.
    long getVerifyResult() const;

private:
    void attach();
    bool connectStep();
    bool acceptStep();
    void handleIOResult(const char* operation, int result, int systemError, int& resultCode);
    [[noreturn]] void raiseIOError(const char* operation, int result, int resultCode,
                                   int systemError);
    void markClosing();
    void refreshCompression();
    void reportPeerCertificate();
    void reportRefusedPeerCertificate();
    void tellAgent(const CPeerCertificateInfo& info);
    void followInnerFailure();

    std::shared_ptr<ISocket> m_inner;
    CSSLContext* m_context;
    ssl_st* m_ssl = nullptr;
    bool m_shutdownSent = false;
    bool m_certificateReported = false;
    int m_lastIOReturnCode = 0;
    int m_lastResultCode = 0;
    int m_state = ssNew;
    CStringUtf8 m_compression;
};

} // namespace orv::base::net
