#include "base/config/standard_initializers.h"

#include "base/exceptions.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace orv::base::config {

namespace {

static_assert(CSSLInitializer::kInitOptions ==
                  (OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS),
              "the OpenSSL start-up options");

int callOpenSslInit(std::uint64_t options)
{
    return OPENSSL_init_ssl(options, nullptr);
}

} // namespace

CSSLInitializer::CSSLInitializer(const CStringUtf8& name) : CSSLInitializer(name, nullptr) {}

CSSLInitializer::CSSLInitializer(const CStringUtf8& name, InitFunction init)
    : IInitializable(name), m_init(init != nullptr ? init : &callOpenSslInit)
{}

void CSSLInitializer::initialize()
{
    if (m_init(kInitOptions) == 0) {
        // A start that can never do TLS must not report success.
        CStringUtf8 message("OpenSSL initialization failed");
        const unsigned long code = ERR_peek_error();
        if (code != 0) {
            char text[256];
            ERR_error_string_n(code, text, sizeof(text));
            if (CStringUtf8::isValidUtf8(text)) {
                message += ": ";
                message += text;
            }
        }
        ERR_clear_error();
        throw EConfigException(message);
    }
    ERR_clear_error();
}

void CSSLInitializer::shutdown() {}

CSocketInitializer::CSocketInitializer(const CStringUtf8& name) : IInitializable(name) {}

void CSocketInitializer::initialize()
{
    m_initialized = true;
}

void CSocketInitializer::shutdown()
{
    m_initialized = false;
}

CLegacyInit::CLegacyInit(const CStringUtf8& name) : IInitializable(name) {}

void CLegacyInit::initialize() {}

void CLegacyInit::shutdown() {}

} // namespace orv::base::config
