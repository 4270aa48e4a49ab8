#pragma once
// Base class for objects that own a resource (a socket, a file, a mutex, a singleton)
// and therefore must never be copied or moved by value.

namespace orv::base {

class NoCopy
{
public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;

protected:
    NoCopy() = default;
    ~NoCopy() = default;
};

} // namespace orv::base
