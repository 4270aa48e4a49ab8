#pragma once
// The "console" appender: each record to standard output, followed by one more line feed.

#include "base/logging/appender.h"

namespace orv::base::logging {

class CConsoleAppender : public IAppender
{
public:
    using IAppender::IAppender;

    // The text up to its NUL and a line feed (puts); `length` is not used.
    void write(const char* text, std::size_t length) override;
};

using CConsoleAppenderFactory = CAppenderFactory<CConsoleAppender>;

} // namespace orv::base::logging
