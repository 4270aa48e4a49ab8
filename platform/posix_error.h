#pragma once
// The operating system's texts for error numbers, independent of which strerror_r
// variant the C library provides. Any thread.

#include <cstddef>

namespace orv::platform {

// Writes the system's text for `code` into `buffer` (at most size - 1 bytes and a NUL)
// and returns true, or returns false when the system has no text for the code.
bool systemErrorText(int code, char* buffer, std::size_t size);

} // namespace orv::platform
