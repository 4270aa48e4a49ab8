#include "protocol/records/reference_data.h"

#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using ReferenceVarUInt = CVarUIntMSBSerializer<unsigned int>;

} // namespace

// --- CCountryInfo --------------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CCountryInfo>()
{
    using C = CCountryInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::id), wire::field<wire::Text>(&C::isoCode),
        wire::field<wire::Text>(&C::phoneFormat), wire::field<wire::Text>(&C::name),
        wire::field<wire::Bool>(&C::registrationEnabled), wire::field<wire::Bool>(&C::loginEnabled),
        wire::field<wire::Uint>(&C::minAgeToPlay), wire::field<wire::Uint>(&C::dialCode));
    return fields;
}

template class wire::CWireRecord<CCountryInfo>;

CStringUtf8 CCountryInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CCountryInfo( id = ");
    text << id << ", name = " << name << ", isoCode = " << isoCode
         << ", phoneFormat = " << phoneFormat
         << ", registrationEnabled = " << wire::digitText(registrationEnabled)
         << ", loginEnabled = " << wire::digitText(loginEnabled)
         << ", minAgeToPlay = " << minAgeToPlay << ", dialCode = " << dialCode << " )";
    return text.take();
}

// --- CNameTranslation ----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CNameTranslation>()
{
    using C = CNameTranslation;
    static const auto fields =
        std::make_tuple(wire::field<wire::Text>(&C::skin), wire::field<wire::Text>(&C::lang),
                        wire::field<wire::Text>(&C::text));
    return fields;
}

template class wire::CWireRecord<CNameTranslation>;

CStringUtf8 CNameTranslation::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText out("CNameTranslation( skin = ");
    out << skin << ", lang = " << lang << ", text = \"" << text << "\" )";
    return out.take();
}

// --- CPlayerLevelInfo ----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPlayerLevelInfo>()
{
    using C = CPlayerLevelInfo;
    static const auto fields = std::make_tuple(
        wire::field<ReferenceVarUInt>(&C::id), wire::field<ReferenceVarUInt>(&C::order),
        wire::field<ReferenceVarUInt>(&C::permissions),
        wire::field<history_forms::CMoney>(&C::minCashAmount), wire::field<wire::Text>(&C::name));
    return fields;
}

template class wire::CWireRecord<CPlayerLevelInfo>;

CStringUtf8 CPlayerLevelInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CPlayerLevelInfo( id = ");
    text << id << ", order=" << order << ", name = " << name
         << ", minCashAmount = " << minCashAmount
         << ", allowUseChat = " << wire::digitText(allowUseChat())
         << ", allowChangeChatColor = " << wire::digitText(allowChangeChatColor())
         << ", allowChangeAvatar = " << wire::digitText(allowChangeAvatar()) << " )";
    return text.take();
}

// --- CFastMessageInfo ----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CFastMessageInfo>()
{
    using C = CFastMessageInfo;
    static const auto fields = std::make_tuple(wire::field<ReferenceVarUInt>(&C::id),
                                               wire::field<wire::Text>(&C::message_name),
                                               wire::field<wire::Text>(&C::translated_name));
    return fields;
}

template class wire::CWireRecord<CFastMessageInfo>;

CStringUtf8 CFastMessageInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CFastMessageInfo( id = ");
    text << id << ", message_name = " << message_name << ", translated_name = " << translated_name
         << " )";
    return text.take();
}

} // namespace Poker
