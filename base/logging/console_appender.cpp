#include "base/logging/console_appender.h"

#include <cstdio>

namespace orv::base::logging {

void CConsoleAppender::write(const char* text, std::size_t)
{
    std::puts(text);
}

} // namespace orv::base::logging
