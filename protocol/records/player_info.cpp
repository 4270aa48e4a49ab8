#include "protocol/records/player_info.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CPlayerInfo ----------------------------------------------------------------------------

const auto& CPlayerInfo::wireFields()
{
    using T = CPlayerInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&T::id), wire::field<wire::Text>(&T::firstName),
        wire::field<wire::Text>(&T::familyName), wire::field<wire::Text>(&T::middleName),
        wire::field<wire::Text>(&T::nick), wire::field<wire::Text>(&T::city),
        wire::field<wire::Text>(&T::additionalInfo),
        wire::field<wire::BoolAsChar>(&T::chatDisabled), wire::field<wire::BoolAsChar>(&T::blocked),
        wire::field<wire::Uint>(&T::upTime), wire::field<wire::VarUint>(&T::avatar),
        wire::field<wire::IntAsChar>(&T::gender), wire::field<wire::VarUint>(&T::lvl),
        wire::field<wire::BoolAsChar>(&T::needApprove), wire::field<wire::Uint>(&T::rate),
        wire::field<wire::BoolAsChar>(&T::chatBanned),
        wire::field<wire::Text>(&T::chatBanningLimit), wire::field<wire::BoolAsChar>(&T::affiliate),
        wire::field<wire::Text>(&T::tag), wire::field<wire::BoolAsChar>(&T::pro),
        wire::field<wire::Int>(&T::proColor), wire::field<wire::Text>(&T::displayName),
        wire::field<wire::Char>(&T::blockingReason), wire::tag2Field<T>(wire::atMost(298)),
        wire::field<wire::Uint>(&T::preferedCurrencyId),
        wire::field<wire::BoolAsChar>(&T::isRabbitHuntingPurchased),
        wire::field<wire::Uint>(&T::skinId), wire::field<wire::Uint>(&T::playerCountryId),
        wire::field<wire::VarUint>(&T::numRegSteps), wire::attributesField<T>(wire::above(298)),
        wire::gated<wire::Text>(wire::above(327), &T::firstLoginDate, CStringUtf8()),
        wire::gated<wire::Text>(wire::above(327), &T::lastLoginDate, CStringUtf8()));
    return fields;
}

bool CPlayerInfo::operator==(const CPlayerInfo& other) const
{
    return attributesEqual(other) && wire::fieldsEqual(*this, other, wireFields());
}

CStringUtf8 CPlayerInfo::fullName() const
{
    CStringUtf8 name = firstName;
    if (!familyName.isEmpty()) {
        name += " ";
        name += familyName;
    }
    if (!middleName.isEmpty()) {
        name += " ";
        name += middleName;
    }
    return name;
}

bool CPlayerInfo::isChatBanned() const
{
    if (chatBanned) {
        return true;
    }
    if (chatBanningLimit == nullDateTime()) {
        return false;
    }
    try {
        return timeDiff(chatBanningLimit, currentDateTime()) > 0;
    } catch (const orv::base::EException&) {
        // A limit from the server that is no date-time text: no limit.
        return false;
    }
}

void CPlayerInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CPlayerInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CPlayerInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

CStringUtf8 CPlayerInfo::toString(std::uint32_t) const
{
    using wire::boolText;
    wire::CRecordText text("CPlayerInfo( id=");
    text << id << ", name=" << fullName() << ", nick=" << nick << ", city=" << city
         << ", chatDisabled=" << boolText(chatDisabled) << ", blocked=" << boolText(blocked)
         << ", upTime=" << upTime << ", gender=" << wire::letterText(gender)
         << ", avatar=" << avatar << ", lvl=" << lvl
         << ", needApprove=" << wire::digitText(needApprove) << ", rate=" << rate
         << ", chatBanned=" << boolText(chatBanned) << ", chatBanningLimit=" << chatBanningLimit
         << ", affiliate=" << boolText(affiliate) << ", tag=" << tag << ", pro=" << boolText(pro)
         << ", proColor=" << proColor << ", displayName=" << displayName
         << ", playerCountryId=" << playerCountryId
         << ", blocking-reason=" << wire::letterText(blockingReason)
         << ", prefered-currency-id=" << preferedCurrencyId
         << ", is-rabbit-hunting-purchased=" << wire::digitText(isRabbitHuntingPurchased)
         << ", skinId=" << skinId << ", numRegSteps=" << numRegSteps
         << ", firstLoginDate=" << firstLoginDate << ", lastLoginDate=" << lastLoginDate
         << ", attributes=" << attributesToString() << " )";
    return text.take();
}

// --- CPlayerInfoLight -----------------------------------------------------------------------

void CPlayerInfoLight::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, id);
    wire::VarUint::write(out, avatar);
    wire::Text::write(out, nick);
}

void CPlayerInfoLight::read(CSerializeInStream& in)
{
    wire::Uint::read(in, id);
    wire::VarUint::read(in, avatar);
    wire::Text::read(in, nick);
}

std::uint64_t CPlayerInfoLight::size(std::uint32_t) const
{
    return 4 + wire::VarUint::size(avatar) + wire::Text::size(nick);
}

CStringUtf8 CPlayerInfoLight::toString(std::uint32_t) const
{
    wire::CRecordText text("CPlayerInfoLight( id=");
    text << id << ", avatar=" << avatar << ", nick=" << nick << " )";
    return text.take();
}

} // namespace Poker
