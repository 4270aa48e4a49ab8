#pragma once
// An operation refused as a whole, with a numeric code beside the message.

#include "base/exceptions.h"

#include <cstdint>

namespace Poker {

class OperationFailedException : public orv::base::EException
{
public:
    OperationFailedException(const char* message, std::int32_t code)
        : orv::base::EException(message), m_code(code)
    {}
    OperationFailedException(const orv::base::CStringUtf8& message, std::int32_t code)
        : orv::base::EException(message), m_code(code)
    {}

    std::int32_t code() const noexcept { return m_code; }

private:
    std::int32_t m_code;
};

} // namespace Poker
