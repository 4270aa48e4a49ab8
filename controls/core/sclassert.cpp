#include "controls/core/sclassert.h"

#include "base/logging/logger.h"

#include <cstdio>
#include <cstdlib>

namespace Poker::scl {

void sclAssertionFailed(const char* expression, const char* source, const char* operation) noexcept
{
    std::fprintf(stderr, "Assertion failed: %s (%s, %s)\n", expression, source, operation);
    std::fflush(stderr);
    try {
        static orv::base::logging::CLogger logger(orv::base::CStringUtf8("SCL.Assert"));
        ORV_LOG(logger, orv::base::logging::FATAL, "Assertion failed: ", expression, " (", source,
                ", ", operation, ")");
    } catch (...) {
        // The process ends either way; the line on stderr is enough.
    }
    std::abort();
}

} // namespace Poker::scl
