#pragma once
// Standard stream buffers over exactly the caller's memory, for code that needs a plain
// std::ostream or std::istream over a fixed area. The serialization streams do not need
// them: their memory form copies bytes directly.

#include <cstddef>
#include <cstdint>
#include <streambuf>

namespace Poker {

// A standard stream buffer over exactly the caller's memory: it never grows, never flushes
// and cannot be positioned. `transferred` counts the bytes the bulk put stored. Gives a
// plain std::ostream over caller memory.
class CNonCopyOutStreamBuf : public std::streambuf
{
public:
    CNonCopyOutStreamBuf(char* memory, std::size_t length);
    ~CNonCopyOutStreamBuf() override;

    std::uint64_t transferred() const noexcept { return m_transferred; }

protected:
    std::streamsize xsputn(const char* data, std::streamsize count) override;

private:
    std::uint64_t m_transferred = 0;
};

// The input counterpart: `transferred` counts the bytes the bulk get delivered.
class CNonCopyInStreamBuf : public std::streambuf
{
public:
    CNonCopyInStreamBuf(const char* memory, std::size_t length);
    ~CNonCopyInStreamBuf() override;

    std::uint64_t transferred() const noexcept { return m_transferred; }

protected:
    std::streamsize xsgetn(char* data, std::streamsize count) override;

private:
    std::uint64_t m_transferred = 0;
};

} // namespace Poker
