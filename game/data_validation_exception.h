#pragma once
// Raised when a text holds characters that the server's storage cannot take (above U+FFFF).

#include "base/exceptions.h"

namespace Poker {

class DataValidationException : public orv::base::EException
{
public:
    using orv::base::EException::EException;
};

} // namespace Poker
