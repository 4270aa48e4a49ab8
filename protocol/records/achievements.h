#pragma once
// A player's standing and the lobby's activity: achievements (CPlayerAchievement and its
// inter-server form CInterserverAchievement), player-to-player and per-game-type playing
// statistics (CPlayerStatisticBaseInfo, CPlayerStatisticInfo), the player's own stored
// options (CPlayerOptionInfo) and one line of the lobby's activity breakdown
// (CLobbyStatDetail). No field but the statistic's big blind depends on the protocol
// version. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CPlayerAchievement : public wire::CWireRecord<CPlayerAchievement>
{
public:
    CPlayerAchievement() = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::int32_t type = 0;
    std::int64_t value = 0;
    orv::base::CStringUtf8 stamp; // date-time text
};

class CInterserverAchievement : public wire::CWireRecord<CInterserverAchievement>
{
public:
    CInterserverAchievement() = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::int32_t command = 0;
    std::uint32_t playerId = 0;
    std::int32_t type = 0;
    std::int64_t value = 0;
    orv::base::CStringUtf8 stamp; // date-time text
    std::uint32_t tableId = 0;
};

// Two players and the hands they played together.
class CPlayerStatisticBaseInfo : public ISerializable
{
public:
    CPlayerStatisticBaseInfo() = default;

    // plr1, plr2, then numHands as a var-uint.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "<class>( " + fieldsToString + " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // The fields' text without the class name.
    virtual orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const;

    bool operator==(const CPlayerStatisticBaseInfo& other) const;
    bool operator!=(const CPlayerStatisticBaseInfo& other) const { return !(*this == other); }

    std::uint32_t plr1 = 0;
    std::uint32_t plr2 = 0;
    std::uint32_t numHands = 0;

private:
    static const auto& wireFields();
};

// A player's statistics for one game type, kind and big blind. Its wire form is its own:
// numHands takes 4 bytes here, not the base record's var-uint.
class CPlayerStatisticInfo : public CPlayerStatisticBaseInfo
{
public:
    CPlayerStatisticInfo() = default;

    // BB travels above 185; read below stores 0.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // BB prints at every version; the order is not the wire order.
    orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const override;

    bool operator==(const CPlayerStatisticInfo& other) const;
    bool operator!=(const CPlayerStatisticInfo& other) const { return !(*this == other); }

    std::int32_t GT = 0; // game type
    char statisticType = 'A';
    std::int64_t BB = 0;
    // Rates in tenths of a percent.
    std::uint32_t vpip = 0;
    std::uint32_t pfr = 0;
    std::uint32_t bet3 = 0;
    std::uint32_t foldToBet3 = 0;
    std::uint32_t afq = 0;
    std::uint32_t cbet = 0;
    std::uint32_t wtsd = 0;
    std::uint32_t wsd = 0;

private:
    static const auto& wireFields();
};

class CPlayerOptionInfo : public wire::CWireRecord<CPlayerOptionInfo>
{
public:
    // Built from the option's name and value; readers start from two empty texts.
    explicit CPlayerOptionInfo(const orv::base::CStringUtf8& key = orv::base::CStringUtf8(),
                               const orv::base::CStringUtf8& value = orv::base::CStringUtf8());

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    orv::base::CStringUtf8 key;
    orv::base::CStringUtf8 value;
};

class CLobbyStatDetail : public wire::CWireRecord<CLobbyStatDetail>
{
public:
    CLobbyStatDetail() = default;

    // 14 bytes at every version.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // Blanks, not commas, between the fields.
    virtual orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const;

    std::int32_t dt = 0;   // kind of the breakdown line
    std::int32_t mt = 'P'; // money type
    std::uint32_t n_tables = 0;
    std::uint32_t n_players = 0;
    std::uint32_t n_countries = 0;
};

extern template class wire::CWireRecord<CPlayerAchievement>;
extern template class wire::CWireRecord<CInterserverAchievement>;
extern template class wire::CWireRecord<CPlayerOptionInfo>;
extern template class wire::CWireRecord<CLobbyStatDetail>;
VQ_RECORD_FIELD_KINDS(CPlayerAchievement);
VQ_RECORD_FIELD_KINDS(CInterserverAchievement);
VQ_RECORD_FIELD_KINDS(CPlayerStatisticBaseInfo);
VQ_RECORD_FIELD_KINDS(CPlayerStatisticInfo);
VQ_RECORD_FIELD_KINDS(CPlayerOptionInfo);
VQ_RECORD_FIELD_KINDS(CLobbyStatDetail);

} // namespace Poker
