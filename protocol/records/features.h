#pragma once
// Optional capabilities that the operator grants, switched on or off with an expiry: one
// feature of a player (CPlayerFeatureInfo, "playerFeatures"; 'R' rabbit hunting) and one
// feature of a club (CClubFeatureInfo, "clubFeatures"; 'L' the club level with its values).
// No field depends on the protocol version. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CPlayerFeatureInfo : public ISerializable
{
public:
    CPlayerFeatureInfo();

    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "CPlayerFeatureInfo( " + fieldsToString + " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // FT as its "PlayerFeatureype" key, flags as 0 or 1.
    virtual orv::base::CStringUtf8 fieldsToString() const;

    bool operator==(const CPlayerFeatureInfo& other) const;
    bool operator!=(const CPlayerFeatureInfo& other) const { return !(*this == other); }

    std::uint32_t plr = 0;
    char FT = 'X'; // feature type
    bool on = false;
    orv::base::CStringUtf8 exp; // expiry date-time text; the null text by default
    std::uint32_t expc = 0;     // expiry counter
    orv::base::CStringUtf8 icon;
    std::uint32_t param = 0;

private:
    static const auto& wireFields();
};

class CClubFeatureInfo : public ISerializable
{
public:
    CClubFeatureInfo();

    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "CClubFeatureInfo( " + fieldsToString + " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // FT as its "ClubFeatureype" key, flags as 0 or 1.
    virtual orv::base::CStringUtf8 fieldsToString() const;

    bool operator==(const CClubFeatureInfo& other) const;
    bool operator!=(const CClubFeatureInfo& other) const { return !(*this == other); }

    std::uint32_t clb = 0;
    char FT = 'X'; // feature type
    bool on = false;
    orv::base::CStringUtf8 exp; // expiry date-time text; the null text by default
    std::uint32_t expc = 0;     // expiry counter
    std::uint32_t lvl = 0;      // the club level granted
    std::uint32_t lcmmgr = 0;   // count limits of the level
    std::uint32_t lcmmbr = 0;
    bool latcu = false; // permissions of the level
    bool latju = false;

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CPlayerFeatureInfo);
VQ_RECORD_FIELD_KINDS(CClubFeatureInfo);

} // namespace Poker
