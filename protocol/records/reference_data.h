#pragma once
// Reference data from the server: countries served (CCountryInfo), names in one language for
// one skin (CNameTranslation), player levels with what they allow (CPlayerLevelInfo) and
// ready-made chat messages (CFastMessageInfo). No field depends on the protocol version.
// Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CCountryInfo : public wire::CWireRecord<CCountryInfo>
{
public:
    CCountryInfo() = default;

    // localCode does not travel: read leaves it as it was.
    // name before isoCode and phoneFormat; blanks around " = ".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The wire fields; localCode is not compared.

    std::uint32_t id = 0;
    orv::base::CStringUtf8 isoCode;
    orv::base::CStringUtf8 phoneFormat;
    orv::base::CStringUtf8 name;
    bool registrationEnabled = false;
    bool loginEnabled = false;
    std::uint32_t minAgeToPlay = 18; // years
    std::uint32_t dialCode = 0;
    // Filled by the countries store, which matches countries by it; never on the wire.
    orv::base::CStringUtf8 localCode;
};

class CNameTranslation : public wire::CWireRecord<CNameTranslation>
{
public:
    CNameTranslation() = default;

    // The text in double quotes.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    orv::base::CStringUtf8 skin;
    orv::base::CStringUtf8 lang; // language code
    orv::base::CStringUtf8 text;
};

class CPlayerLevelInfo : public wire::CWireRecord<CPlayerLevelInfo>
{
public:
    // Bits of permissions.
    static constexpr std::uint32_t kAllowUseChat = 0x1;
    static constexpr std::uint32_t kAllowChangeChatColor = 0x2;
    static constexpr std::uint32_t kAllowChangeAvatar = 0x4;

    CPlayerLevelInfo() = default;

    // id, order and permissions as var-uints.
    // One line with each permission bit under its name; ", order=" has no blanks.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool allowUseChat() const noexcept { return (permissions & kAllowUseChat) != 0; }
    bool allowChangeChatColor() const noexcept
    {
        return (permissions & kAllowChangeChatColor) != 0;
    }
    bool allowChangeAvatar() const noexcept { return (permissions & kAllowChangeAvatar) != 0; }

    std::uint32_t id = 0;
    std::uint32_t order = 0;       // position among the levels
    std::uint32_t permissions = 0; // the kAllow* bits; the whole value travels
    std::int64_t minCashAmount = 0;
    orv::base::CStringUtf8 name;
};

class CFastMessageInfo : public wire::CWireRecord<CFastMessageInfo>
{
public:
    CFastMessageInfo() = default;

    // id as a var-uint.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t id = 0;
    orv::base::CStringUtf8 message_name;    // the message's key
    orv::base::CStringUtf8 translated_name; // its text in the player's language
};

extern template class wire::CWireRecord<CCountryInfo>;
extern template class wire::CWireRecord<CNameTranslation>;
extern template class wire::CWireRecord<CPlayerLevelInfo>;
extern template class wire::CWireRecord<CFastMessageInfo>;
VQ_RECORD_FIELD_KINDS(CCountryInfo);
VQ_RECORD_FIELD_KINDS(CNameTranslation);
VQ_RECORD_FIELD_KINDS(CPlayerLevelInfo);
VQ_RECORD_FIELD_KINDS(CFastMessageInfo);

} // namespace Poker
