#include "base/net/ssl_socket.h"

#include "base/exceptions.h"
#include "base/net/net_utils.h"
#include "base/net/simple_socket.h"
#include "base/net/ssl_context.h"
#include "base/net/ssl_support.h"

#include <cassert>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace orv::base::net {

namespace {

int sslSocketIOLength(std::size_t length)
{
    return length > INT_MAX ? INT_MAX : static_cast<int>(length);
}

struct SslSocketX509Free
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// The subject's first common name when it is plain UTF-8 text: empty when the entry is
// missing, holds a NUL byte (which would cut the name short) or is not UTF-8.
CStringUtf8 sslSocketCommonName(X509* certificate)
{
    X509_NAME* subject = X509_get_subject_name(certificate);
    if (subject == nullptr) {
        return CStringUtf8();
    }
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0) {
        return CStringUtf8();
    }
    const ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    if (data == nullptr) {
        return CStringUtf8();
    }
    const auto* bytes = reinterpret_cast<const char*>(ASN1_STRING_get0_data(data));
    const int length = ASN1_STRING_length(data);
    if (bytes == nullptr || length < 0 || static_cast<std::size_t>(length) != std::strlen(bytes) ||
        !CStringUtf8::isValidUtf8(bytes, static_cast<std::size_t>(length))) {
        return CStringUtf8();
    }
    return CStringUtf8(bytes, static_cast<std::size_t>(length));
}

// Whether the handshake that just failed was ended by the server's certificate: it did not
// verify (against the trusted store, in time, for the expected host) or none came. Reads the
// error queue without emptying it.
bool sslSocketCertificateRefused(const SSL* ssl)
{
    if (SSL_get_verify_result(ssl) != X509_V_OK) {
        return true;
    }
    for (const unsigned long code : {ERR_peek_error(), ERR_peek_last_error()}) {
        if (ERR_GET_LIB(code) == ERR_LIB_SSL &&
            (ERR_GET_REASON(code) == SSL_R_CERTIFICATE_VERIFY_FAILED ||
             ERR_GET_REASON(code) == SSL_R_NO_CERTIFICATES_RETURNED)) {
            return true;
        }
    }
    return false;
}

} // namespace

CSSLSocket::CSSLSocket(bool ipv6, CSSLContext* context)
    : m_inner(std::make_shared<CSimpleSocket>(ipv6)), m_context(context)
{
    assert(context != nullptr && "pContext!=0");
    setNonBlockMode(true);
    attach();
}

CSSLSocket::CSSLSocket(CSSLContext* context, const std::shared_ptr<ISocket>& inner)
    : m_inner(inner), m_context(context)
{
    assert(context != nullptr && "pContext!=0");
    assert(inner != nullptr && "pSimpleSocket!=0");
    setNonBlockMode(true);
    attach();
}

CSSLSocket::~CSSLSocket()
{
    try {
        disconnect();
    } catch (...) {
        // Nothing is thrown out of a destructor.
    }
    SSL_free(m_ssl);
}

void CSSLSocket::attach()
{
    ERR_clear_error();
    m_ssl = SSL_new(m_context->nativeHandle());
    if (m_ssl == nullptr) {
        raiseSSLError("CSSLSocket: SSL_new() failed");
    }
    ERR_clear_error();
    // In place of SSL_set_fd: the same descriptor, but writes never raise SIGPIPE.
    BIO* bio = newNoSignalSocketBio(m_inner->getHandle());
    if (bio == nullptr) {
        SSL_free(m_ssl);
        m_ssl = nullptr;
        raiseSSLError("CSSLSocket: SSL_set_fd() failed");
    }
    SSL_set_bio(m_ssl, bio, bio);
}

int CSSLSocket::getHandle() const
{
    return m_inner->getHandle();
}

CStringUtf8 CSSLSocket::getRemoteAddress()
{
    return m_inner->getRemoteAddress();
}

unsigned CSSLSocket::getRemotePort()
{
    return m_inner->getRemotePort();
}

CStringUtf8 CSSLSocket::getLocalAddress()
{
    return m_inner->getLocalAddress();
}

unsigned CSSLSocket::getLocalPort()
{
    return m_inner->getLocalPort();
}

bool CSSLSocket::isBound() const
{
    return m_inner->isBound();
}

void CSSLSocket::bind(const CStringUtf8& address, unsigned port)
{
    m_inner->bind(address, port);
}

void CSSLSocket::setLinger(int on, int seconds)
{
    m_inner->setLinger(on, seconds);
}

void CSSLSocket::setNonBlockMode(bool on)
{
    m_inner->setNonBlockMode(on);
}

void CSSLSocket::listen()
{
    m_inner->listen();
}

bool CSSLSocket::isDataToReadAvailable() const
{
    return m_inner->isDataToReadAvailable();
}

bool CSSLSocket::isIPv6() const
{
    if (!m_inner) {
        throw ENetException("CSSLSocket: a socket storage hasn't been initialized");
    }
    return m_inner->isIPv6();
}

long CSSLSocket::getVerifyResult() const
{
    return SSL_get_verify_result(m_ssl);
}

bool CSSLSocket::connect(const CStringUtf8& address, unsigned port)
{
    // Checked before OpenSSL is touched: restarting the handshake state of a live connection
    // would break it.
    if (m_state != ssNew) {
        throw ENetException("CSSLSocket::connect only new socket can connect");
    }
    ERR_clear_error();
    if (CNetUtils::literalFamily(address) != 0) {
        // An address is checked against the certificate's IP entries; SNI carries names only.
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), address.c_str()) != 1) {
            raiseSSLError("X509_VERIFY_PARAM_set1_ip_asc failed");
        }
    } else {
        if (SSL_set_tlsext_host_name(m_ssl, address.c_str()) != 1) {
            raiseSSLError("SSL_set_tlsext_host_name failed");
        }
        // Names are matched against the certificate's DNS entries only, never its subject's
        // common name (RFC 9525): a certificate that names its host only there is refused.
        SSL_set_hostflags(m_ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS |
                                     X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
        if (SSL_set1_host(m_ssl, address.c_str()) != 1) {
            raiseSSLError("SSL_set1_host failed");
        }
    }
    m_state = ssConnecting;
    SSL_set_connect_state(m_ssl);
    bool connected = false;
    try {
        connected = m_inner->connect(address, port);
    } catch (...) {
        followInnerFailure();
        throw;
    }
    return connected ? connectStep() : false;
}

void CSSLSocket::followInnerFailure()
{
    // An unresolvable host leaves the inner socket new (connect may be called again); a
    // refused connection leaves it disconnected.
    const int inner = m_inner->getState();
    if (inner == ssNew || inner == ssDisconnected) {
        m_state = inner;
    }
}

bool CSSLSocket::checkConnect()
{
    if (m_state != ssConnecting) {
        return false;
    }
    bool innerConnected = false;
    try {
        innerConnected = m_inner->checkConnect();
    } catch (...) {
        followInnerFailure();
        throw;
    }
    return innerConnected ? connectStep() : false;
}

bool CSSLSocket::connectStep()
{
    ERR_clear_error();
    errno = 0;
    const int result = SSL_connect(m_ssl);
    const int systemError = errno;
    if (result <= 0) {
        // Asked before the error queue is turned into the exception's text.
        const bool certificateRefused = sslSocketCertificateRefused(m_ssl);
        try {
            if (result == 0) {
                throw ENetException("CSSLSocket: SSL_connect() error");
            }
            int resultCode = 0;
            handleIOResult("CSSLSocket: SSL_connect() failed", result, systemError, resultCode);
        } catch (const ENetException&) {
            // The agent hears about a refused server as about an accepted one, and may
            // disconnect; the handshake's failure is raised all the same.
            if (certificateRefused) {
                reportRefusedPeerCertificate();
            }
            throw;
        }
        return false;
    }
    m_state = ssConnected;
    refreshCompression();
    reportPeerCertificate();
    // The agent may have disconnected the socket.
    return m_state == ssConnected;
}

bool CSSLSocket::acceptStep()
{
    if (!isDataToReadAvailable()) {
        return false;
    }
    ERR_clear_error();
    errno = 0;
    const int result = SSL_accept(m_ssl);
    const int systemError = errno;
    if (result >= 1) {
        m_state = ssConnected;
        refreshCompression();
        reportPeerCertificate();
        return m_state == ssConnected;
    }
    int resultCode = 0;
    handleIOResult("CSSLSocket: SSL_accept() failed", result, systemError, resultCode);
    return false;
}

std::shared_ptr<ISocket> CSSLSocket::accept()
{
    std::shared_ptr<ISocket> accepted = m_inner->accept();
    if (!accepted) {
        return nullptr;
    }
    auto socket = std::make_shared<CSSLSocket>(m_context, accepted);
    SSL_set_accept_state(socket->m_ssl);
    socket->setNonBlockMode(true);
    socket->m_state = ssConnecting;
    socket->acceptStep();
    return socket;
}

bool CSSLSocket::checkAccept()
{
    return m_state == ssConnecting ? acceptStep() : false;
}

long CSSLSocket::send(const void* buffer, std::size_t length)
{
    if (m_state != ssConnected) {
        return 0;
    }
    assert(buffer != nullptr && "buf!=0");
    if (m_inner->getState() != ssConnected) {
        throw ENetException("CSSLSocket: Only connected socket can send.");
    }
    if (length == 0) {
        return 0;
    }
    ERR_clear_error();
    errno = 0;
    const int result = SSL_write(m_ssl, buffer, sslSocketIOLength(length));
    const int systemError = errno;
    m_lastIOReturnCode = result;
    m_lastResultCode = 0;
    handleIOResult("SSL_write()", result, systemError, m_lastResultCode);
    reportPeerCertificate();
    return result > 0 ? result : 0;
}

long CSSLSocket::recv(void* buffer, std::size_t size)
{
    if (m_state != ssConnected) {
        return 0;
    }
    assert(buffer != nullptr && "buf!=0");
    if (m_inner->getState() != ssConnected) {
        throw ENetException("CSSLSocket: Only connected socket can recv.");
    }
    if (size == 0) {
        return 0;
    }
    ERR_clear_error();
    errno = 0;
    const int result = SSL_read(m_ssl, buffer, sslSocketIOLength(size));
    const int systemError = errno;
    m_lastIOReturnCode = result;
    m_lastResultCode = 0;
    handleIOResult("SSL_read()", result, systemError, m_lastResultCode);
    reportPeerCertificate();
    return result > 0 ? result : 0;
}

void CSSLSocket::handleIOResult(const char* operation, int result, int systemError, int& resultCode)
{
    if (result > 0) {
        return;
    }
    if (result == 0) {
        markClosing();
        return;
    }
    resultCode = SSL_get_error(m_ssl, result);
    switch (resultCode) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return;
    case SSL_ERROR_SYSCALL:
        if (systemError == EAGAIN || systemError == EWOULDBLOCK || systemError == EINPROGRESS ||
            systemError == EINTR) {
            return;
        }
        markClosing();
        break;
    case SSL_ERROR_SSL:
        markClosing();
        break;
    default:
        break;
    }
    raiseIOError(operation, result, resultCode, systemError);
}

void CSSLSocket::raiseIOError(const char* operation, int result, int resultCode, int systemError)
{
    CStringUtf8 text(operation);
    text += " failed. SSL IOReturnCode(";
    text += CStringUtf8::fromInt(result);
    text += ") ";
    text += sslResultText(resultCode, systemError);
    text += "\n";
    text += sslQueuedErrors();
    throw ENetException(text);
}

void CSSLSocket::markClosing()
{
    m_state = ssClosing;
    refreshCompression();
}

void CSSLSocket::refreshCompression()
{
    m_compression.clear();
    if (const COMP_METHOD* method = SSL_get_current_compression(m_ssl)) {
        if (const char* name = SSL_COMP_get_name(method)) {
            m_compression = CStringUtf8(name);
        }
    }
}

void CSSLSocket::reportPeerCertificate()
{
    if (m_certificateReported || !SSL_is_init_finished(m_ssl)) {
        return;
    }
    CPeerCertificateInfo info;
    std::unique_ptr<X509, SslSocketX509Free> certificate(SSL_get1_peer_certificate(m_ssl));
    if (certificate) {
        const long result = SSL_get_verify_result(m_ssl);
        info =
            CPeerCertificateInfo(true, result == X509_V_OK, result == X509_V_ERR_CERT_HAS_EXPIRED,
                                 sslSocketCommonName(certificate.get()));
    }
    tellAgent(info);
}

void CSSLSocket::reportRefusedPeerCertificate()
{
    if (m_certificateReported) {
        return;
    }
    // A refused certificate never becomes the session's peer certificate; the chain the
    // server sent still holds it first.
    CPeerCertificateInfo info;
    STACK_OF(X509)* chain = SSL_get_peer_cert_chain(m_ssl);
    if (chain != nullptr && sk_X509_num(chain) > 0) {
        info = CPeerCertificateInfo(true, false,
                                    SSL_get_verify_result(m_ssl) == X509_V_ERR_CERT_HAS_EXPIRED,
                                    sslSocketCommonName(sk_X509_value(chain, 0)));
    }
    tellAgent(info);
}

void CSSLSocket::tellAgent(const CPeerCertificateInfo& info)
{
    m_certificateReported = true;
    // A copy: the agent may reset the context's agent while it runs.
    const std::shared_ptr<ISSLAgent> agent = m_context->getSSLAgent();
    if (agent) {
        agent->onPeerCertificate(*this, info);
    }
}

void CSSLSocket::disconnect()
{
    try {
        switch (m_state) {
        case ssNew:
            m_inner->disconnect();
            break;
        case ssConnecting:
        case ssConnected:
        case ssClosing:
            if (m_shutdownSent) {
                m_inner->disconnect();
                break;
            }
            ERR_clear_error();
            switch (SSL_shutdown(m_ssl)) {
            case 1:
                // Both close notifications exchanged: the plain connection is closing, its
                // descriptor still open.
                if (auto* plain = dynamic_cast<CSimpleSocket*>(m_inner.get())) {
                    plain->m_state = ssClosing;
                }
                break;
            case 0:
                m_shutdownSent = true;
                m_inner->disconnect();
                break;
            default:
                raiseSSLError("CSSLSocket: SSL_shutdown failed");
            }
            break;
        default:
            break;
        }
    } catch (const ENetException&) {
        // A connection that cannot be closed cleanly (a refused handshake cannot send its
        // close notification) is dropped all the same: the plain connection ends now.
        try {
            m_inner->disconnect();
        } catch (const ENetException&) {
        }
    }
    m_state = ssDisconnected;
}

} // namespace orv::base::net
