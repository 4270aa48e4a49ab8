#pragma once
// The interface of everything that has a wire form larger than one value: the wire records,
// the field holders of a message and the message itself.
//
// Contract of every implementation:
// - write, read and size visit the same fields in the same order under the same version
//   gates (the order is the format: no tags, names, lengths or separators);
// - a field added in protocol version N goes on the wire only when the stream's version is
//   at least N (unsigned comparison);
// - size(v) is exactly the number of bytes write produces on a stream of version v;
// - read overwrites every field it reads and does not throw for a short stream by itself
//   (the stream records it); nested serializers may throw;
// - toString has no effect on the wire.
//
// A record is used by one thread at a time.

#include "base/string_utf8.h"

#include <cstdint>

namespace Poker {

class CSerializeOutStream;
class CSerializeInStream;

// The version that lets every live versioned field through; used for in-memory copies and
// clones.
inline constexpr std::uint32_t kAllVersions = 0xFFFFFFFFu;

class ISerializable
{
public:
    virtual ~ISerializable() = default;

    virtual void write(CSerializeOutStream& out) const = 0;
    virtual void read(CSerializeInStream& in) = 0;
    // Game states understand the option "skipBase"; everything else ignores the option.
    // Classes that override read(in) add `using ISerializable::read;` to keep this one
    // visible.
    virtual void read(CSerializeInStream& in, const orv::base::CStringUtf8& option);
    virtual std::uint64_t size(std::uint32_t version) const = 0;
    virtual orv::base::CStringUtf8 toString(std::uint32_t version) const = 0;

protected:
    ISerializable() = default;
    ISerializable(const ISerializable&) = default;
    ISerializable& operator=(const ISerializable&) = default;
};

// Copies a record through its wire form at kAllVersions: every live field of the source
// ends up in the target. Throws ELogicError when the source's size() disagrees with what its
// write produced, or when the target's read runs past those bytes.
void copyThroughWire(const ISerializable& source, ISerializable& target);

} // namespace Poker
