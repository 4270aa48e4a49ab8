#pragma once
// Serialization streams: a byte sink or source together with the peer's protocol version,
// which every record, holder and serializer consults for its version gates.
//
// Two forms each: over a caller's standard stream, or straight over caller memory. The
// memory form moves bytes with memcpy on an inline fast path (no std::streambuf calls);
// the frame writer and reader of the connection use it over their buffers.
//
// Failures never throw: a write that does not fit stores what fits, a read past the end
// delivers what is left; either marks the stream failed, after which nothing more is
// stored or delivered. The caller checks failed().
//
// A stream is used by the one thread that created it, for one top-level object.

#include "base/no_copy.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>

namespace Poker {

class CSerializeOutStream : private orv::base::NoCopy
{
public:
    // Writes to the caller's stream, which must outlive the wrapper.
    CSerializeOutStream(std::ostream& stream, std::uint32_t version);
    // Writes into exactly `length` bytes at `memory`; nothing is copied or freed.
    CSerializeOutStream(void* memory, std::size_t length, std::uint32_t version);

    std::uint32_t version() const noexcept { return m_version; }

    void writeByte(std::uint8_t byte)
    {
        if (m_cur != m_end) {
            *m_cur++ = byte;
        } else {
            writeSlow(&byte, 1);
        }
    }

    // The bytes as they are; fixed-width values reach the stream as their in-memory
    // little-endian bytes through this.
    void write(const void* data, std::size_t count)
    {
        if (count <= static_cast<std::size_t>(m_end - m_cur)) {
            if (count != 0) {
                std::memcpy(m_cur, data, count);
                m_cur += count;
            }
        } else {
            writeSlow(data, count);
        }
    }

    // Bytes stored so far; memory form only (ELogicError otherwise).
    std::uint64_t bytesWritten() const;
    bool failed() const noexcept;

private:
    void writeSlow(const void* data, std::size_t count);

    std::uint32_t m_version;
    std::ostream* m_stream = nullptr; // null for the memory form
    unsigned char* m_begin = nullptr;
    unsigned char* m_cur = nullptr;
    unsigned char* m_end = nullptr;
    bool m_failed = false;
};

class CSerializeInStream : private orv::base::NoCopy
{
public:
    // Reads from the caller's stream, which must outlive the wrapper.
    CSerializeInStream(std::istream& stream, std::uint32_t version);
    // Reads from exactly `length` bytes at `memory`.
    CSerializeInStream(const void* memory, std::size_t length, std::uint32_t version);

    std::uint32_t version() const noexcept { return m_version; }

    // On a failed stream the byte is left as it was.
    void readByte(std::uint8_t* byte)
    {
        if (m_cur != m_end) {
            *byte = *m_cur++;
        } else {
            readSlow(byte, 1);
        }
    }

    void read(void* data, std::size_t count)
    {
        if (count <= static_cast<std::size_t>(m_end - m_cur)) {
            if (count != 0) {
                std::memcpy(data, m_cur, count);
                m_cur += count;
            }
        } else {
            readSlow(data, count);
        }
    }

    // Memory form only: when `count` bytes are left, returns them in place and moves past
    // them; otherwise returns null and consumes nothing (the caller falls back to read).
    const char* readInPlace(std::size_t count) noexcept
    {
        if (count > static_cast<std::size_t>(m_end - m_cur)) {
            return nullptr;
        }
        const char* start = reinterpret_cast<const char*>(m_cur);
        m_cur += count;
        return start;
    }

    // Memory form: the unread bytes in place, for decoders that look ahead (the stream form
    // has none buffered). skip() consumes `count` <= bytesBuffered() of them.
    std::size_t bytesBuffered() const noexcept { return static_cast<std::size_t>(m_end - m_cur); }
    const unsigned char* bufferedBytes() const noexcept { return m_cur; }
    void skip(std::size_t count) noexcept { m_cur += count; }

    // How many of `announced` elements a list may be sized for before any is read. Every
    // element takes at least one byte, so a memory stream bounds it by the bytes left; the
    // stream form knows no size and allows a few. Readers grow past it as elements arrive,
    // which keeps what a hostile count makes the reader allocate a multiple of its bytes.
    std::size_t elementsToSizeFor(std::size_t announced) const noexcept
    {
        const std::size_t bound = inMemory() ? bytesBuffered() : kUnknownSizeElements;
        return announced < bound ? announced : bound;
    }

    // Bytes delivered so far; memory form only (ELogicError otherwise).
    std::uint64_t bytesRead() const;
    bool inMemory() const noexcept { return m_stream == nullptr; }
    bool failed() const noexcept;
    // Marks the stream failed: a reader that meets data it refuses to consume (a text over
    // the read cap) stops the whole read this way. Nothing is delivered afterwards.
    void markFailed() noexcept;

    // How many nested messages are being read right now (the nested-message reader keeps
    // it, to bound the nesting of hostile input).
    std::uint32_t nestingDepth() const noexcept { return m_nestingDepth; }
    void setNestingDepth(std::uint32_t depth) noexcept { m_nestingDepth = depth; }

private:
    static constexpr std::size_t kUnknownSizeElements = 64;

    void readSlow(void* data, std::size_t count);

    std::uint32_t m_version;
    std::uint32_t m_nestingDepth = 0;
    std::istream* m_stream = nullptr; // null for the memory form
    const unsigned char* m_begin = nullptr;
    const unsigned char* m_cur = nullptr;
    const unsigned char* m_end = nullptr;
    bool m_failed = false;
};

} // namespace Poker
