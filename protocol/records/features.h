#pragma once
// Optional capabilities that the operator grants, switched on or off with an expiry: one
// feature of a player (CPlayerFeatureInfo, "playerFeatures"; 'R' rabbit hunting) and one
// feature of a club (CClubFeatureInfo, "clubFeatures"; 'L' the club level with its values).
// No field depends on the protocol version. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CPlayerFeatureInfo : public wire::CWireRecord<CPlayerFeatureInfo>
{
public:
    CPlayerFeatureInfo();

    // "CPlayerFeatureInfo( " + fieldsToString + " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // FT as its "PlayerFeatureype" key, flags as 0 or 1.
    virtual orv::base::CStringUtf8 fieldsToString() const;

    std::uint32_t plr = 0;
    char FT = 'X'; // feature type
    bool on = false;
    orv::base::CStringUtf8 exp; // expiry date-time text; the null text by default
    std::uint32_t expc = 0;     // expiry counter
    orv::base::CStringUtf8 icon;
    std::uint32_t param = 0;
};

class CClubFeatureInfo : public wire::CWireRecord<CClubFeatureInfo>
{
public:
    CClubFeatureInfo();

    // "CClubFeatureInfo( " + fieldsToString + " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // FT as its "ClubFeatureype" key, flags as 0 or 1.
    virtual orv::base::CStringUtf8 fieldsToString() const;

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
};

extern template class wire::CWireRecord<CPlayerFeatureInfo>;
extern template class wire::CWireRecord<CClubFeatureInfo>;
VQ_RECORD_FIELD_KINDS(CPlayerFeatureInfo);
VQ_RECORD_FIELD_KINDS(CClubFeatureInfo);

} // namespace Poker
