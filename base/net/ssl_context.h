#pragma once
// A TLS context over OpenSSL for client or server sockets (CSSLSocket), with its certificate,
// key, trusted CA store and an optional agent that hears about each peer's certificate.
//
// Every context requires TLS 1.2 or later at OpenSSL's default security level and keeps no
// session cache. A client context verifies the server during the handshake against the CA
// certificates loaded into it (loadCAFromPEM, loadVerifyLocations) and against the host name
// or address given to CSSLSocket::connect: a server that does not verify ends the handshake
// with an error before any application byte is sent. A client certificate and its key come
// from the caller (a file, or PEM text from memory).
//
// OpenSSL must have been initialised (CSSLInitializer) before a context is created. Not
// synchronised: a context is set up once, then used by the connection's worker thread; it
// must outlive every socket made with it.

#include "base/no_copy.h"
#include "base/string_utf8.h"

#include <cstddef>
#include <memory>

struct ssl_ctx_st;

namespace orv::base::net {

class ISocket;

// What a TLS socket reports about its peer once its handshake has completed.
struct CPeerCertificateInfo
{
    CPeerCertificateInfo() = default;
    CPeerCertificateInfo(bool presented, bool verified, bool expired, const CStringUtf8& subject)
        : hasCertificate(presented), isVerified(verified), isExpired(expired), commonName(subject)
    {}

    bool hasCertificate = false; // the peer presented a certificate
    bool isVerified = false;     // its verification result is X509_V_OK
    bool isExpired = false;      // its verification result is X509_V_ERR_CERT_HAS_EXPIRED
    // The subject's first common name; empty when there is none, when it holds a NUL byte or
    // when it is not UTF-8.
    CStringUtf8 commonName;
};

// Told once per TLS socket, on the thread that drives the socket, when its handshake has
// completed (before the caller sends anything) and, on a client, when the server's
// certificate ended the handshake (then isVerified is false and the handshake's exception
// follows the call).
class ISSLAgent
{
public:
    virtual ~ISSLAgent() = default;
    virtual void onPeerCertificate(ISocket& socket, const CPeerCertificateInfo& info) = 0;
};

class CSSLContext : private NoCopy
{
public:
    // A server or client context. The version text "TLSv1_2" names the protocol floor the
    // context has anyway (TLS 1.2); other texts ("TLSv1", "SSLv23") change nothing. Throws
    // the error text of "CSSLContext: SSL_CTX_new() failed".
    CSSLContext(bool server, const CStringUtf8& version);
    ~CSSLContext();

    // The certificate and then the private key from one PEM file, checked against each other.
    void useCertificateFile(const CStringUtf8& path);
    // The certificate and the private key that follows it, from one PEM text.
    void loadCertificateAndKey(const CStringUtf8& pem);
    // Adds every certificate and revocation list of a PEM text to the trusted store and
    // returns how many were added. A server context that added any asks clients for their
    // certificate (allowClientCertificateRequest).
    std::size_t loadCAFromPEM(const CStringUtf8& pem);
    // Server context: asks the client for a certificate and verifies it (depth 4). Client
    // context: ENetException.
    void allowClientCertificateRequest();
    // Adds the CA certificates of a PEM file to the trusted store; OpenSSL's result (1 on
    // success), no exception.
    int loadVerifyLocations(const CStringUtf8& caFile);

    void setSSLAgent(const std::shared_ptr<ISSLAgent>& agent) { m_agent = agent; }
    void resetSSLAgent() { m_agent.reset(); }
    const std::shared_ptr<ISSLAgent>& getSSLAgent() const { return m_agent; }

    bool isServer() const noexcept { return m_server; }
    ssl_ctx_st* nativeHandle() const noexcept { return m_context; }

private:
    ssl_ctx_st* m_context = nullptr;
    bool m_server;
    std::shared_ptr<ISSLAgent> m_agent;
};

} // namespace orv::base::net
