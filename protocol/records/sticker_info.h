#pragma once
// A sticker that one player sends to another at a table, and the same sticker as an entry
// of the servers' table-list cache (the "stickers" of Start Table, the "sticker" of
// InterserverTableListCacheStickerModify). Plain values used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CStickerInfo : public ISerializable
{
public:
    CStickerInfo() = default;
    CStickerInfo(const CStickerInfo&) = default;
    CStickerInfo& operator=(const CStickerInfo&) = default;
    ~CStickerInfo() override = default;

    bool operator==(const CStickerInfo& other) const;
    bool operator!=(const CStickerInfo& other) const { return !(*this == other); }

    // id, tableId, srcPlayerId, destPlayerId, stickerProductId, beginTimeStamp,
    // showTimeSeconds, active.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "StickerInfo( id=0, tableId=0, ..., showTimeSeconds=0, active=0 )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t tableId = 0;
    std::uint32_t srcPlayerId = 0;  // who sends it
    std::uint32_t destPlayerId = 0; // who it is sent to
    std::uint32_t stickerProductId = 0;
    orv::base::CStringUtf8 beginTimeStamp; // shows from this time
    int showTimeSeconds = 0;
    bool active = false;

private:
    static const auto& wireFields();
};

// The cache entry: the same fields, bytes and text.
class CInterserverTableListCacheStickerInfo : public CStickerInfo
{
public:
    CInterserverTableListCacheStickerInfo() = default;
    explicit CInterserverTableListCacheStickerInfo(const CStickerInfo& sticker)
        : CStickerInfo(sticker)
    {}
};

VQ_RECORD_FIELD_KINDS(CInterserverTableListCacheStickerInfo);

} // namespace Poker
