#pragma once
// The initialisers that the application adds to its CLibrariesInitializer: OpenSSL, the
// socket layer and the legacy hook. Main thread only.

#include "base/config/initializable.h"

#include <cstdint>

namespace orv::base::config {

// Loads the OpenSSL library with its error strings (libssl and libcrypto). Its shutdown does
// nothing: OpenSSL cleans up at exit by itself.
class CSSLInitializer : public IInitializable
{
public:
    // The OpenSSL start-up call: returns 1 on success and 0 on failure, as OPENSSL_init_ssl.
    using InitFunction = int (*)(std::uint64_t options);

    // OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS.
    static constexpr std::uint64_t kInitOptions = 0x00200002;

    explicit CSSLInitializer(const CStringUtf8& name);
    // Calls `init` in place of OPENSSL_init_ssl (tests); null means OPENSSL_init_ssl.
    CSSLInitializer(const CStringUtf8& name, InitFunction init);

    // Initialises OpenSSL and clears the thread's error queue. A failed initialisation
    // throws EConfigException "OpenSSL initialization failed" with OpenSSL's first error.
    void initialize() override;
    void shutdown() override;

private:
    InitFunction m_init;
};

// The socket layer needs no set-up on this platform; it only records its state.
class CSocketInitializer : public IInitializable
{
public:
    explicit CSocketInitializer(const CStringUtf8& name);

    void initialize() override;
    void shutdown() override;

    bool isInitialized() const noexcept { return m_initialized; }

private:
    bool m_initialized = false;
};

// Kept as a step of the start-up sequence; it has nothing to set up.
class CLegacyInit : public IInitializable
{
public:
    explicit CLegacyInit(const CStringUtf8& name);

    void initialize() override;
    void shutdown() override;
};

} // namespace orv::base::config
