#include "protocol/records/chat_message_info.h"

#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CChatMessageInfo -----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CChatMessageInfo>()
{
    using T = CChatMessageInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Int>(&T::level), wire::field<wire::Text>(&T::creationTime),
        wire::field<wire::Uint>(&T::authorId), wire::field<wire::Text>(&T::author),
        wire::field<wire::Text>(&T::message), wire::field<wire::Char>(&T::messageType),
        wire::field<wire::Text>(&T::mColor),
        wire::gated<wire::Uint>(wire::above(282), &T::avatarId, 0));
    return fields;
}

template class wire::CWireRecord<CChatMessageInfo>;

CStringUtf8 CChatMessageInfo::escapeHtml(const CStringUtf8& text)
{
    CStringUtf8 out(text.length() + text.length() / 2 + 1);
    const char* chunk = text.c_str();
    const char* end = chunk + text.length();
    for (const char* p = chunk; p != end; ++p) {
        const char* entity = nullptr;
        switch (*p) {
        case '\n':
            entity = "&#10;";
            break;
        case '\r':
            entity = "&#13;";
            break;
        case '"':
            entity = "&quot;";
            break;
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '\'':
            entity = "&#39;";
            break;
        default:
            continue;
        }
        out.append(chunk, p);
        out += entity;
        chunk = p + 1;
    }
    out.append(chunk, end);
    return out;
}

bool CChatMessageInfo::isColorValue(const CStringUtf8& text)
{
    const char* p = text.c_str();
    const std::size_t length = text.length();
    const auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (length > 0 && p[0] == '#') {
        const std::size_t digits = length - 1;
        if (digits != 3 && digits != 4 && digits != 6 && digits != 8) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if (!isHex(p[i])) {
                return false;
            }
        }
        return true;
    }
    if (length == 0 || length > 32) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (!isLetter(p[i])) {
            return false;
        }
    }
    return true;
}

void CChatMessageInfo::escapeMessage()
{
    message = escapeHtml(message);
}

CStringUtf8 CChatMessageInfo::htmlColor() const
{
    return isColorValue(mColor) ? mColor : CStringUtf8();
}

CStringUtf8 CChatMessageInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CChatMessageInfo( level=");
    text << level << ", creationTime=" << creationTime << ", authorId=" << authorId
         << ", author=" << author << ", messageType=" << static_cast<int>(messageType)
         << ", message=" << message << ", m-color=" << mColor << ", avatarId=" << avatarId << ")";
    return text.take();
}

// --- CConnectedPlayerInfo -------------------------------------------------------------------

void CConnectedPlayerInfo::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, id);
    wire::Text::write(out, nick);
    wire::Text::write(out, ip);
}

void CConnectedPlayerInfo::read(CSerializeInStream& in)
{
    wire::Uint::read(in, id);
    wire::Text::read(in, nick);
    wire::Text::read(in, ip);
}

std::uint64_t CConnectedPlayerInfo::size(std::uint32_t) const
{
    return 4 + wire::Text::size(nick) + wire::Text::size(ip);
}

CStringUtf8 CConnectedPlayerInfo::toString(std::uint32_t) const
{
    wire::CRecordText text("CConnectedPlayerInfo( id=");
    text << id << ", nick=" << nick << ", ip=" << ip << " )";
    return text.take();
}

} // namespace Poker
