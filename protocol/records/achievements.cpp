#include "protocol/records/achievements.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CPlayerAchievement --------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPlayerAchievement>()
{
    using C = CPlayerAchievement;
    static const auto fields =
        std::make_tuple(wire::field<wire::Int>(&C::type), wire::field<wire::Money>(&C::value),
                        wire::field<wire::Text>(&C::stamp));
    return fields;
}

template class wire::CWireRecord<CPlayerAchievement>;

CStringUtf8 CPlayerAchievement::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CPlayerAchievement( type=");
    text << type << ", value=" << value << ", stamp=" << stamp << " )";
    return text.take();
}

// --- CInterserverAchievement ---------------------------------------------------------------

template <> const auto& wire::fieldsOf<CInterserverAchievement>()
{
    using C = CInterserverAchievement;
    static const auto fields =
        std::make_tuple(wire::field<wire::Int>(&C::command), wire::field<wire::Uint>(&C::playerId),
                        wire::field<wire::Int>(&C::type), wire::field<wire::Money>(&C::value),
                        wire::field<wire::Text>(&C::stamp), wire::field<wire::Uint>(&C::tableId));
    return fields;
}

template class wire::CWireRecord<CInterserverAchievement>;

CStringUtf8 CInterserverAchievement::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CInterserverAchievement( command=");
    text << command << ", playerId=" << playerId << ", type=" << type << ", value=" << value
         << ", stamp=" << stamp << ", tableId=" << tableId << " )";
    return text.take();
}

// --- CPlayerStatisticBaseInfo --------------------------------------------------------------

const auto& CPlayerStatisticBaseInfo::wireFields()
{
    using C = CPlayerStatisticBaseInfo;
    static const auto fields =
        std::make_tuple(wire::field<wire::Uint>(&C::plr1), wire::field<wire::Uint>(&C::plr2),
                        wire::field<CVarUIntMSBSerializer<unsigned int>>(&C::numHands));
    return fields;
}

void CPlayerStatisticBaseInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CPlayerStatisticBaseInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CPlayerStatisticBaseInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CPlayerStatisticBaseInfo::operator==(const CPlayerStatisticBaseInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

CStringUtf8 CPlayerStatisticBaseInfo::fieldsToString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("plr1=");
    text << plr1 << ", plr2=" << plr2 << ", numHands=" << numHands;
    return text.take();
}

CStringUtf8 CPlayerStatisticBaseInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("CPlayerStatisticBaseInfo( ");
    text << fieldsToString(version) << " )";
    return text.take();
}

// --- CPlayerStatisticInfo ------------------------------------------------------------------

const auto& CPlayerStatisticInfo::wireFields()
{
    using C = CPlayerStatisticInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::plr1), wire::field<wire::Uint>(&C::plr2),
        wire::field<wire::IntAsChar>(&C::GT), wire::field<CSerializer<char>>(&C::statisticType),
        wire::gated<wire::Money>(wire::above(185), &C::BB, 0),
        wire::field<wire::Uint>(&C::numHands), wire::field<wire::Uint>(&C::vpip),
        wire::field<wire::Uint>(&C::pfr), wire::field<wire::Uint>(&C::bet3),
        wire::field<wire::Uint>(&C::foldToBet3), wire::field<wire::Uint>(&C::afq),
        wire::field<wire::Uint>(&C::cbet), wire::field<wire::Uint>(&C::wtsd),
        wire::field<wire::Uint>(&C::wsd));
    return fields;
}

void CPlayerStatisticInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CPlayerStatisticInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CPlayerStatisticInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CPlayerStatisticInfo::operator==(const CPlayerStatisticInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

CStringUtf8 CPlayerStatisticInfo::fieldsToString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("plr1=");
    text << plr1 << ", plr2=" << plr2
         << ", GT=" << wire::converterKey(EValueTextConverterId::GameType, GT)
         << ", statisticType=" << wire::letterText(statisticType) << ", BB=" << BB
         << ", numHands=" << numHands << ", vpip=" << vpip << ", pfr=" << pfr << ", bet3=" << bet3
         << ", foldToBet3=" << foldToBet3 << ", afq=" << afq << ", cbet=" << cbet
         << ", wtsd=" << wtsd << ", wsd=" << wsd;
    return text.take();
}

CStringUtf8 CPlayerStatisticInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text("CPlayerStatisticInfo( ");
    text << fieldsToString(version) << " )";
    return text.take();
}

// --- CPlayerOptionInfo ---------------------------------------------------------------------

CPlayerOptionInfo::CPlayerOptionInfo(const CStringUtf8& key_, const CStringUtf8& value_)
    : key(key_), value(value_)
{}

template <> const auto& wire::fieldsOf<CPlayerOptionInfo>()
{
    using C = CPlayerOptionInfo;
    static const auto fields =
        std::make_tuple(wire::field<wire::Text>(&C::key), wire::field<wire::Text>(&C::value));
    return fields;
}

template class wire::CWireRecord<CPlayerOptionInfo>;

CStringUtf8 CPlayerOptionInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CPlayerOptionInfo( key=");
    text << key << ", value=" << value << " )";
    return text.take();
}

// --- CLobbyStatDetail ----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CLobbyStatDetail>()
{
    using C = CLobbyStatDetail;
    static const auto fields = std::make_tuple(
        wire::field<wire::IntAsChar>(&C::dt), wire::field<wire::IntAsChar>(&C::mt),
        wire::field<wire::Uint>(&C::n_tables), wire::field<wire::Uint>(&C::n_players),
        wire::field<wire::Uint>(&C::n_countries));
    return fields;
}

template class wire::CWireRecord<CLobbyStatDetail>;

CStringUtf8 CLobbyStatDetail::fieldsToString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("dt=");
    text << dt << " mt=" << mt << " n_tables=" << n_tables << " n_players=" << n_players
         << " n_countries=" << n_countries;
    return text.take();
}

CStringUtf8 CLobbyStatDetail::toString(std::uint32_t version) const
{
    wire::CRecordText text("CLobbyStatDetail( ");
    text << fieldsToString(version) << " )";
    return text.take();
}

} // namespace Poker
