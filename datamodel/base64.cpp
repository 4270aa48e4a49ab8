#include "datamodel/base64.h"

namespace Poker {

namespace {

constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string base64Encode(const void* bytes, std::uint32_t length)
{
    const auto* in = static_cast<const unsigned char*>(bytes);
    std::string text;
    text.reserve((static_cast<std::size_t>(length) + 2) / 3 * 4);
    std::uint32_t at = 0;
    for (; length - at >= 3; at += 3) {
        const std::uint32_t group = (static_cast<std::uint32_t>(in[at]) << 16) |
                                    (static_cast<std::uint32_t>(in[at + 1]) << 8) | in[at + 2];
        text += kBase64Alphabet[(group >> 18) & 63];
        text += kBase64Alphabet[(group >> 12) & 63];
        text += kBase64Alphabet[(group >> 6) & 63];
        text += kBase64Alphabet[group & 63];
    }
    const std::uint32_t rest = length - at;
    if (rest != 0) {
        std::uint32_t group = static_cast<std::uint32_t>(in[at]) << 16;
        if (rest == 2) {
            group |= static_cast<std::uint32_t>(in[at + 1]) << 8;
        }
        text += kBase64Alphabet[(group >> 18) & 63];
        text += kBase64Alphabet[(group >> 12) & 63];
        text += rest == 2 ? kBase64Alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

} // namespace Poker
