#pragma once
// One chat line (CChatMessageInfo: "chatMessage" of Chat, "chatLog" of GameDone, ...) and one
// connected player (CConnectedPlayerInfo, "players" of PlayersOnline). Plain values used by
// one thread at a time.
//
// Every text of a chat line comes from other players or the server. Whatever goes into HTML
// goes through the html* accessors: texts escaped (the apostrophe included) and the colour
// only when it is a colour value.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CChatMessageInfo : public wire::CWireRecord<CChatMessageInfo>
{
public:
    CChatMessageInfo() = default;
    CChatMessageInfo(const CChatMessageInfo&) = default;
    CChatMessageInfo& operator=(const CChatMessageInfo&) = default;
    ~CChatMessageInfo() override = default;

    // Line feed, carriage return, double quote, ampersand, less-than, greater-than and the
    // apostrophe as HTML character references; everything else as it is.
    static orv::base::CStringUtf8 escapeHtml(const orv::base::CStringUtf8& text);
    // A colour value: "#" with 3, 4, 6 or 8 hex digits, or a colour name of 1 to 32 ASCII
    // letters.
    static bool isColorValue(const orv::base::CStringUtf8& text);

    // Replaces message by its escaped form.
    void escapeMessage();
    orv::base::CStringUtf8 htmlAuthor() const { return escapeHtml(author); }
    orv::base::CStringUtf8 htmlCreationTime() const { return escapeHtml(creationTime); }
    orv::base::CStringUtf8 htmlMessage() const { return escapeHtml(message); }
    // mColor when it is a colour value, else empty (the view's own colour applies).
    orv::base::CStringUtf8 htmlColor() const;

    // level, creationTime, authorId, author, message, messageType, m-color, avatarId above
    // version 282 (0 when read below).
    // "CChatMessageInfo( level=..., avatarId=<n>)" (avatarId at every version).
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    int level = 0;
    orv::base::CStringUtf8 creationTime;
    std::uint32_t authorId = 0;
    orv::base::CStringUtf8 author;
    orv::base::CStringUtf8 message;
    char messageType = 1;
    orv::base::CStringUtf8 mColor; // "m-color"
    std::uint32_t avatarId = 0;
};

class CConnectedPlayerInfo : public ISerializable
{
public:
    CConnectedPlayerInfo() = default;

    bool operator==(const CConnectedPlayerInfo& other) const
    {
        return id == other.id && nick == other.nick && ip == other.ip;
    }
    bool operator!=(const CConnectedPlayerInfo& other) const { return !(*this == other); }

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    orv::base::CStringUtf8 nick;
    orv::base::CStringUtf8 ip;
};

extern template class wire::CWireRecord<CChatMessageInfo>;
VQ_RECORD_FIELD_KINDS(CChatMessageInfo);
VQ_RECORD_FIELD_KINDS(CConnectedPlayerInfo);

} // namespace Poker
