#pragma once
// Byte buffers of wire forms for tests of every layer: hex texts for readable failures, and
// a record written at or read from a version.

#include "protocol/serializable.h"
#include "protocol/serialize_stream.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Poker::wirebytes {

using Bytes = std::vector<std::uint8_t>;

// "FE FF": the first `limit` bytes, then " ..." when there are more.
inline std::string hex(const Bytes& bytes,
                       std::size_t limit = std::numeric_limits<std::size_t>::max())
{
    static const char* const kDigits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == limit) {
            text += " ...";
            break;
        }
        if (i != 0) {
            text += ' ';
        }
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

// "AC 02" -> {0xAC, 0x02}; blanks are ignored.
inline Bytes bytesOf(const std::string& hexText)
{
    Bytes bytes;
    std::string digits;
    for (char c : hexText) {
        if (c != ' ') {
            digits += c;
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The bytes that the record's write puts on a memory stream of that version.
inline Bytes writeAt(const ISerializable& record, std::uint32_t version = kAllVersions)
{
    Bytes buffer(static_cast<std::size_t>(record.size(version)) + 65536);
    CSerializeOutStream out(buffer.data(), buffer.size(), version);
    record.write(out);
    if (out.failed()) {
        throw std::runtime_error("test buffer too small");
    }
    buffer.resize(static_cast<std::size_t>(out.bytesWritten()));
    return buffer;
}

// Reads the bytes into `record` at that version; true when the stream stayed good and every
// byte was taken.
inline bool readAt(ISerializable& record, const Bytes& bytes, std::uint32_t version = kAllVersions)
{
    CSerializeInStream in(bytes.data(), bytes.size(), version);
    record.read(in);
    return !in.failed() && in.bytesRead() == bytes.size();
}

} // namespace Poker::wirebytes
