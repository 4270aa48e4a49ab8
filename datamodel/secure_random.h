#pragma once
// Unpredictable bytes from OpenSSL's CSPRNG, for what a peer must not guess: the WebSocket
// handshake keys and masking keys. Tests install a source of their own. Any thread.

#include <cstddef>

namespace Poker {

// Fills `out` with `count` random bytes; ELogicError "secure random bytes are not available"
// when the generator fails (it is never replaced by a weaker one).
void secureRandomBytes(void* out, std::size_t count);

// Replaces the source of secureRandomBytes (tests); null restores OpenSSL's generator.
using RandomBytesSource = void (*)(void* out, std::size_t count);
void setRandomSourceForTesting(RandomBytesSource source) noexcept;

} // namespace Poker
