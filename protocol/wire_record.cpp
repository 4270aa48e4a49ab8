#include "protocol/wire_record.h"

#include "base/exceptions.h"

namespace Poker::wire {

using orv::base::CStringUtf8;

CStringUtf8 letterText(int code)
{
    if (code == 0) {
        return CStringUtf8("\\0");
    }
    if (code > 0 && code < 128) {
        const char text[2] = {static_cast<char>(code), '\0'};
        return CStringUtf8(text, std::size_t{1});
    }
    return CStringUtf8::fromInt64(code);
}

const char* boolText(bool value) noexcept
{
    return value ? "true" : "false";
}

const char* digitText(bool value) noexcept
{
    return value ? "1" : "0";
}

const char* yesNoText(bool value) noexcept
{
    return value ? "yes" : "no";
}

} // namespace Poker::wire
