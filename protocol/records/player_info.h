#pragma once
// A player account on the wire: the full record CPlayerInfo ("info" of VerifyLogin and
// LoginVerified, "players" of PlayersList) and the short form CPlayerInfoLight of found
// players. Plain values used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/attribute_list.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CPlayerInfo : public ISerializable, public CAttributesMixin
{
public:
    CPlayerInfo() = default;
    CPlayerInfo(const CPlayerInfo&) = default;
    CPlayerInfo& operator=(const CPlayerInfo&) = default;
    ~CPlayerInfo() override = default;

    // The attribute lists and every field (additionalInfo and the login dates included).
    bool operator==(const CPlayerInfo& other) const;
    bool operator!=(const CPlayerInfo& other) const { return !(*this == other); }

    // firstName, then " " familyName and " " middleName where they are set.
    orv::base::CStringUtf8 fullName() const;
    // Banned without end, or until a limit that lies ahead of the current time. A limit that
    // is no date-time text counts as no limit.
    bool isChatBanned() const;

    using ISerializable::read;
    // Up to version 298 the attribute "tag2" travels as a text after blocking-reason and the
    // attribute list stays home; from 299 the list follows numRegSteps; the login dates from
    // 328.
    void write(CSerializeOutStream& out) const override;
    // Below 328 the login dates become empty; up to 298 the text read is stored as "tag2" and
    // the other attributes are kept.
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "CPlayerInfo( id=..., name=<fullName>, ... )"; additionalInfo is not printed.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    orv::base::CStringUtf8 firstName;
    orv::base::CStringUtf8 familyName;
    orv::base::CStringUtf8 middleName;
    orv::base::CStringUtf8 nick;
    orv::base::CStringUtf8 city;
    orv::base::CStringUtf8 additionalInfo;
    bool chatDisabled = false;
    bool blocked = false;
    std::uint32_t upTime = 0;
    std::uint32_t avatar = 0;
    int gender = ' '; // 'M', 'F' or ' '
    std::uint32_t lvl = 0;
    bool needApprove = false;
    std::uint32_t rate = 0;
    bool chatBanned = false;
    orv::base::CStringUtf8 chatBanningLimit; // the null date-time text: no limit
    bool affiliate = false;
    orv::base::CStringUtf8 tag;
    bool pro = false;
    int proColor = 0xFF0000;
    orv::base::CStringUtf8 displayName;
    char blockingReason = ' ';
    std::uint32_t preferedCurrencyId = 0;
    bool isRabbitHuntingPurchased = false;
    std::uint32_t skinId = 0;
    std::uint32_t playerCountryId = 0;
    std::uint32_t numRegSteps = 0;
    orv::base::CStringUtf8 firstLoginDate;
    orv::base::CStringUtf8 lastLoginDate;

private:
    static const auto& wireFields();
};

class CPlayerInfoLight : public ISerializable
{
public:
    CPlayerInfoLight() = default;
    CPlayerInfoLight(const CPlayerInfoLight&) = default;
    CPlayerInfoLight& operator=(const CPlayerInfoLight&) = default;
    ~CPlayerInfoLight() override = default;

    bool operator==(const CPlayerInfoLight& other) const
    {
        return id == other.id && avatar == other.avatar && nick == other.nick;
    }
    bool operator!=(const CPlayerInfoLight& other) const { return !(*this == other); }

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t avatar = 0; // var-uint on the wire
    orv::base::CStringUtf8 nick;
};

VQ_RECORD_FIELD_KINDS(CPlayerInfo);
VQ_RECORD_FIELD_KINDS(CPlayerInfoLight);

} // namespace Poker
