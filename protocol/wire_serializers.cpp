#include "protocol/wire_serializers.h"

#include "base/exceptions.h"

#include <memory>

namespace Poker {

using orv::base::CStringUtf8;

namespace wire {

void throwCountTooLong(const char* direction, const CStringUtf8& count, std::uint64_t limit)
{
    CStringUtf8 text(64);
    text += "Vector size too long: ";
    text += direction;
    text += " ";
    text += count;
    text += " of ";
    text += CStringUtf8::fromUInt64(limit);
    throw orv::base::EInvalidArgument(text);
}

void throwVarUIntOffset(unsigned offset, std::uint64_t value)
{
    CStringUtf8 text(96);
    text += "CVarUIntMSBSerializer::read: offset is too large: offset=";
    text += CStringUtf8::fromUInt(offset);
    text += ", value=";
    text += CStringUtf8::fromUInt64(value);
    throw orv::base::ELogicError(text);
}

CStringUtf8 codedText(char code, const CStringUtf8& digits)
{
    CStringUtf8 text(digits.length() + 5);
    text += '[';
    text += code;
    text += "] ";
    text += digits;
    return text;
}

CStringUtf8 charText(char value)
{
    const auto byte = static_cast<unsigned char>(value);
    if (byte >= 0x80) {
        // A lone byte of 0x80 or more is no UTF-8 text: show its value so that logging the
        // field never throws.
        return CStringUtf8::fromUInt(byte);
    }
    return CStringUtf8(&value, std::size_t{1});
}

} // namespace wire

void CSerializer<CStringUtf8>::read(CSerializeInStream& in, CStringUtf8& target)
{
    std::uint16_t low = 0;
    in.read(&low, sizeof low);
    std::uint32_t length = low;
    if ((low & 0x8000) != 0) {
        std::uint16_t high = 0;
        in.read(&high, sizeof high);
        length = (static_cast<std::uint32_t>(high) << 15) | (low & 0x7FFFu);
    }
    if (in.failed()) {
        return;
    }
    if (length > kMaxStringReadLength) {
        // Skipping to the middle of the text would make every later field garbage: refuse
        // the whole body instead.
        in.markFailed();
        return;
    }
    if (const char* bytes = in.readInPlace(length)) {
        // The text ends at the first NUL byte, as a C text would.
        target = CStringUtf8(bytes, bytes + length);
        return;
    }
    if (in.inMemory()) {
        // The body ends inside the text.
        in.markFailed();
        return;
    }
    std::unique_ptr<char[]> buffer(new char[length + 1]());
    in.read(buffer.get(), length);
    if (in.failed()) {
        return;
    }
    target = CStringUtf8(buffer.get());
}

} // namespace Poker
