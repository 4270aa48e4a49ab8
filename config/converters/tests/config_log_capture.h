#pragma once
// Records that the process-wide loggers wrote while a capture was alive. The test programs
// never configure logging, so every record stays in the logging manager's start-up buffer.

#include "base/logging/logging_manager.h"
#include "base/string_utf8.h"

#include <string>

namespace Poker::testing {

class CConfigLogCapture
{
public:
    CConfigLogCapture() : m_start(bufferText().size()) {}

    // The record lines written since construction.
    std::string text() const
    {
        const std::string all = bufferText();
        return all.size() >= m_start ? all.substr(m_start) : all;
    }

    bool contains(const std::string& fragment) const
    {
        return text().find(fragment) != std::string::npos;
    }

    std::size_t count(const std::string& fragment) const
    {
        const std::string all = text();
        std::size_t found = 0;
        for (std::size_t at = all.find(fragment); at != std::string::npos;
             at = all.find(fragment, at + fragment.size())) {
            ++found;
        }
        return found;
    }

private:
    static std::string bufferText()
    {
        const orv::base::CStringUtf8 text =
            orv::base::logging::CLoggingManager::instance().startupBufferText();
        return std::string(text.c_str(), text.length());
    }

    std::size_t m_start;
};

} // namespace Poker::testing
