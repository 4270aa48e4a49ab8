#include "base/net/ssl_context.h"

#include "base/exceptions.h"
#include "base/net/ssl_support.h"

#include <memory>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace orv::base::net {

namespace {

struct SslContextX509Free
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct SslContextKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct SslContextInfoListFree
{
    void operator()(STACK_OF(X509_INFO) * list) const
    {
        sk_X509_INFO_pop_free(list, X509_INFO_free);
    }
};

} // namespace

CSSLContext::CSSLContext(bool server, const CStringUtf8& version) : m_server(server)
{
    const SSL_METHOD* method = server ? TLS_server_method() : TLS_client_method();
    ERR_clear_error();
    m_context = SSL_CTX_new(method);
    if (m_context == nullptr) {
        raiseSSLError("CSSLContext: SSL_CTX_new() failed");
    }
    if (version == "TLSv1_2") {
        SSL_CTX_set_options(m_context, SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1);
    }
    // Whatever the version text, nothing older than TLS 1.2 is spoken, and OpenSSL's default
    // security level stays in force.
    SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION);
    SSL_CTX_set_session_cache_mode(m_context, SSL_SESS_CACHE_OFF);
    // Writes behave like those of a plain socket: a partial count may come back, and a retry
    // may pass the unsent bytes from wherever the caller's buffer holds them now.
    SSL_CTX_set_mode(m_context,
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (!server) {
        // The server is verified during the handshake; CSSLSocket::connect adds the host check.
        SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
    }
}

CSSLContext::~CSSLContext()
{
    SSL_CTX_free(m_context);
}

void CSSLContext::useCertificateFile(const CStringUtf8& path)
{
    ERR_clear_error();
    if (SSL_CTX_use_certificate_file(m_context, path.c_str(), SSL_FILETYPE_PEM) != 1) {
        raiseSSLError("SSL_CTX_use_certificate_file()");
    }
    ERR_clear_error();
    if (SSL_CTX_use_PrivateKey_file(m_context, path.c_str(), SSL_FILETYPE_PEM) != 1) {
        raiseSSLError("SSL_CTX_use_PrivateKey_file()");
    }
    ERR_clear_error();
    if (SSL_CTX_check_private_key(m_context) != 1) {
        raiseSSLError("SSL_CTX_check_private_key()");
    }
}

void CSSLContext::loadCertificateAndKey(const CStringUtf8& pem)
{
    ERR_clear_error();
    CSSLBIOMem bio(pem);
    std::unique_ptr<X509, SslContextX509Free> certificate(
        PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!certificate) {
        raiseSSLError("CSSLContext: x509 is not valid");
    }
    if (SSL_CTX_use_certificate(m_context, certificate.get()) != 1) {
        raiseSSLError("CSSLContext: setCertificate() failed");
    }
    ERR_clear_error();
    // The key follows the certificate in the text.
    std::unique_ptr<EVP_PKEY, SslContextKeyFree> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key) {
        raiseSSLError("CSSLContext: evpKey is not valid");
    }
    if (SSL_CTX_use_PrivateKey(m_context, key.get()) != 1) {
        raiseSSLError("CSSLContext: SSL_CTX_use_PrivateKey() failed");
    }
    if (SSL_CTX_check_private_key(m_context) != 1) {
        raiseSSLError("CSSLContext: SSL_CTX_check_private_key() failed");
    }
}

std::size_t CSSLContext::loadCAFromPEM(const CStringUtf8& pem)
{
    ERR_clear_error();
    CSSLBIOMem bio(pem);
    std::unique_ptr<STACK_OF(X509_INFO), SslContextInfoListFree> entries(
        PEM_X509_INFO_read_bio(bio.get(), nullptr, nullptr, nullptr));
    if (!entries) {
        raiseSSLError("CSSLContext: PEM_X509_INFO_read_bio() failed");
    }
    X509_STORE* store = SSL_CTX_get_cert_store(m_context);
    if (store == nullptr) {
        raiseSSLError("SSL_CTX_get_cert_store failed");
    }
    std::size_t added = 0;
    for (int i = 0; i < sk_X509_INFO_num(entries.get()); ++i) {
        const X509_INFO* entry = sk_X509_INFO_value(entries.get(), i);
        if (entry->x509 != nullptr) {
            X509_STORE_add_cert(store, entry->x509);
            ++added;
        }
        if (entry->crl != nullptr) {
            X509_STORE_add_crl(store, entry->crl);
            ++added;
        }
    }
    // A duplicate certificate leaves an error on the queue that is no failure here.
    ERR_clear_error();
    if (m_server && added > 0) {
        allowClientCertificateRequest();
    }
    return added;
}

void CSSLContext::allowClientCertificateRequest()
{
    if (!m_server) {
        throw ENetException(
            "CSSLSocket: allowClientCertificateRequest will have no effect for client side");
    }
    SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER | SSL_VERIFY_CLIENT_ONCE, nullptr);
    SSL_CTX_set_verify_depth(m_context, 4);
}

int CSSLContext::loadVerifyLocations(const CStringUtf8& caFile)
{
    ERR_clear_error();
    return SSL_CTX_load_verify_locations(m_context, caFile.c_str(), nullptr);
}

} // namespace orv::base::net
