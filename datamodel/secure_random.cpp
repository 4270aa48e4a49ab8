#include "datamodel/secure_random.h"

#include "base/exceptions.h"

#include <atomic>
#include <climits>
#include <openssl/rand.h>

namespace Poker {

namespace {

std::atomic<RandomBytesSource> gRandomSourceForTesting{nullptr};

} // namespace

void secureRandomBytes(void* out, std::size_t count)
{
    if (const RandomBytesSource source = gRandomSourceForTesting.load()) {
        source(out, count);
        return;
    }
    auto* bytes = static_cast<unsigned char*>(out);
    while (count != 0) {
        const int chunk =
            count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
        if (RAND_bytes(bytes, chunk) != 1) {
            throw orv::base::ELogicError("secure random bytes are not available");
        }
        bytes += chunk;
        count -= static_cast<std::size_t>(chunk);
    }
}

void setRandomSourceForTesting(RandomBytesSource source) noexcept
{
    gRandomSourceForTesting.store(source);
}

} // namespace Poker
