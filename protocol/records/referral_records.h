#pragma once
// One referral link between a referrer and the player brought in (the lists "referals" and
// "referrers" of referalsList). A plain value used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CReferalInfo : public wire::CWireRecord<CReferalInfo>
{
public:
    CReferalInfo() = default;
    CReferalInfo(const CReferalInfo&) = default;
    CReferalInfo& operator=(const CReferalInfo&) = default;
    ~CReferalInfo() override = default;

    // rrplr, rlplr, iplr, rrplrn, rlplnr.
    // "CReferalInfo( " + fieldsToString + " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // "rrplr=1, rlplr=2, rrplrn=a, rlplnr=b, iplr=3" (iplr last, unlike the wire).
    virtual orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const;

    std::uint32_t rrplr = 0;       // the referrer
    std::uint32_t rlplr = 0;       // the referred player
    std::uint32_t iplr = 0;        // who initiated the link
    orv::base::CStringUtf8 rrplrn; // the referrer's name
    orv::base::CStringUtf8 rlplnr; // the referred player's name
};

extern template class wire::CWireRecord<CReferalInfo>;
VQ_RECORD_FIELD_KINDS(CReferalInfo);

} // namespace Poker
