#include "platform/posix_error.h"

#include <cstring>

namespace orv::platform {

namespace {
// glibc's strerror_r is the GNU variant (returns a pointer, which may or may not be the
// buffer); the XSI variant returns an int. Overloads pick whichever the C library declares.
[[maybe_unused]] const char* strerrorResult(const char* text, const char*)
{
    return text;
}
[[maybe_unused]] const char* strerrorResult(int rc, const char* buffer)
{
    return rc == 0 ? buffer : nullptr;
}
} // namespace

bool systemErrorText(int code, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return false;
    buffer[0] = '\0';
    const char* text = strerrorResult(::strerror_r(code, buffer, size), buffer);
    if (text == nullptr || *text == '\0')
        return false;
    if (text != buffer) {
        std::strncpy(buffer, text, size - 1);
        buffer[size - 1] = '\0';
    }
    return true;
}

} // namespace orv::platform
