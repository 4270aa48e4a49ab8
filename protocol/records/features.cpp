#include "protocol/records/features.h"

#include "base/date_time.h"
#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CPlayerFeatureInfo --------------------------------------------------------------------

CPlayerFeatureInfo::CPlayerFeatureInfo() : exp(nullDateTime()) {}

template <> const auto& wire::fieldsOf<CPlayerFeatureInfo>()
{
    using C = CPlayerFeatureInfo;
    static const auto fields =
        std::make_tuple(wire::field<wire::Uint>(&C::plr), wire::field<CSerializer<char>>(&C::FT),
                        wire::field<wire::Bool>(&C::on), wire::field<wire::Text>(&C::exp),
                        wire::field<wire::Uint>(&C::expc), wire::field<wire::Text>(&C::icon),
                        wire::field<wire::Uint>(&C::param));
    return fields;
}

template class wire::CWireRecord<CPlayerFeatureInfo>;

CStringUtf8 CPlayerFeatureInfo::fieldsToString() const
{
    wire::CRecordText text("plr=");
    text << plr << ", FT=" << wire::converterKey(EValueTextConverterId::PlayerFeatureType, FT)
         << ", on=" << wire::digitText(on) << ", exp=" << exp << ", expc=" << expc
         << ", icon=" << icon << ", param=" << param;
    return text.take();
}

CStringUtf8 CPlayerFeatureInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CPlayerFeatureInfo( ");
    text << fieldsToString() << " )";
    return text.take();
}

// --- CClubFeatureInfo ----------------------------------------------------------------------

CClubFeatureInfo::CClubFeatureInfo() : exp(nullDateTime()) {}

template <> const auto& wire::fieldsOf<CClubFeatureInfo>()
{
    using C = CClubFeatureInfo;
    static const auto fields =
        std::make_tuple(wire::field<wire::Uint>(&C::clb), wire::field<CSerializer<char>>(&C::FT),
                        wire::field<wire::Bool>(&C::on), wire::field<wire::Text>(&C::exp),
                        wire::field<wire::Uint>(&C::expc), wire::field<wire::Uint>(&C::lvl),
                        wire::field<wire::Uint>(&C::lcmmgr), wire::field<wire::Uint>(&C::lcmmbr),
                        wire::field<wire::Bool>(&C::latcu), wire::field<wire::Bool>(&C::latju));
    return fields;
}

template class wire::CWireRecord<CClubFeatureInfo>;

CStringUtf8 CClubFeatureInfo::fieldsToString() const
{
    wire::CRecordText text("clb=");
    text << clb << ", FT=" << wire::converterKey(EValueTextConverterId::ClubFeatureType, FT)
         << ", on=" << wire::digitText(on) << ", exp=" << exp << ", expc=" << expc
         << ", lvl=" << lvl << ", lcmmgr=" << lcmmgr << ", lcmmbr=" << lcmmbr
         << ", latcu=" << wire::digitText(latcu) << ", latju=" << wire::digitText(latju);
    return text.take();
}

CStringUtf8 CClubFeatureInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CClubFeatureInfo( ");
    text << fieldsToString() << " )";
    return text.take();
}

} // namespace Poker
