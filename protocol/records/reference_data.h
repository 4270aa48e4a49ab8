#pragma once
// Reference data from the server: countries served (CCountryInfo), names in one language for
// one skin (CNameTranslation), player levels with what they allow (CPlayerLevelInfo) and
// ready-made chat messages (CFastMessageInfo). No field depends on the protocol version.
// Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CCountryInfo : public ISerializable
{
public:
    CCountryInfo() = default;

    // localCode does not travel: read leaves it as it was.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // name before isoCode and phoneFormat; blanks around " = ".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // The wire fields; localCode is not compared.
    bool operator==(const CCountryInfo& other) const;
    bool operator!=(const CCountryInfo& other) const { return !(*this == other); }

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

private:
    static const auto& wireFields();
};

class CNameTranslation : public ISerializable
{
public:
    CNameTranslation() = default;

    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // The text in double quotes.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CNameTranslation& other) const;
    bool operator!=(const CNameTranslation& other) const { return !(*this == other); }

    orv::base::CStringUtf8 skin;
    orv::base::CStringUtf8 lang; // language code
    orv::base::CStringUtf8 text;

private:
    static const auto& wireFields();
};

class CPlayerLevelInfo : public ISerializable
{
public:
    // Bits of permissions.
    static constexpr std::uint32_t kAllowUseChat = 0x1;
    static constexpr std::uint32_t kAllowChangeChatColor = 0x2;
    static constexpr std::uint32_t kAllowChangeAvatar = 0x4;

    CPlayerLevelInfo() = default;

    // id, order and permissions as var-uints.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // One line with each permission bit under its name; ", order=" has no blanks.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CPlayerLevelInfo& other) const;
    bool operator!=(const CPlayerLevelInfo& other) const { return !(*this == other); }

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

private:
    static const auto& wireFields();
};

class CFastMessageInfo : public ISerializable
{
public:
    CFastMessageInfo() = default;

    // id as a var-uint.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CFastMessageInfo& other) const;
    bool operator!=(const CFastMessageInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    orv::base::CStringUtf8 message_name;    // the message's key
    orv::base::CStringUtf8 translated_name; // its text in the player's language

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CCountryInfo);
VQ_RECORD_FIELD_KINDS(CNameTranslation);
VQ_RECORD_FIELD_KINDS(CPlayerLevelInfo);
VQ_RECORD_FIELD_KINDS(CFastMessageInfo);

} // namespace Poker
