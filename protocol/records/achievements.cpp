#include "protocol/records/achievements.h"

#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using StatUInt = CSerializer<unsigned int>;
using StatInt = CSerializer<int>;
using StatText = CSerializer<CStringUtf8>;
using StatLetter = CAsSerializer<int, char>;
using StatMoney = history_forms::CMoney;

} // namespace

// --- CPlayerAchievement --------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPlayerAchievement>()
{
    using C = CPlayerAchievement;
    static const auto fields =
        std::make_tuple(wire::field<StatInt>(&C::type), wire::field<StatMoney>(&C::value),
                        wire::field<StatText>(&C::stamp));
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
        std::make_tuple(wire::field<StatInt>(&C::command), wire::field<StatUInt>(&C::playerId),
                        wire::field<StatInt>(&C::type), wire::field<StatMoney>(&C::value),
                        wire::field<StatText>(&C::stamp), wire::field<StatUInt>(&C::tableId));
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
        std::make_tuple(wire::field<StatUInt>(&C::plr1), wire::field<StatUInt>(&C::plr2),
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
        wire::field<StatUInt>(&C::plr1), wire::field<StatUInt>(&C::plr2),
        wire::field<StatLetter>(&C::GT), wire::field<CSerializer<char>>(&C::statisticType),
        wire::gated<StatMoney>(wire::above(185), &C::BB, 0), wire::field<StatUInt>(&C::numHands),
        wire::field<StatUInt>(&C::vpip), wire::field<StatUInt>(&C::pfr),
        wire::field<StatUInt>(&C::bet3), wire::field<StatUInt>(&C::foldToBet3),
        wire::field<StatUInt>(&C::afq), wire::field<StatUInt>(&C::cbet),
        wire::field<StatUInt>(&C::wtsd), wire::field<StatUInt>(&C::wsd));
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
        std::make_tuple(wire::field<StatText>(&C::key), wire::field<StatText>(&C::value));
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
    static const auto fields =
        std::make_tuple(wire::field<StatLetter>(&C::dt), wire::field<StatLetter>(&C::mt),
                        wire::field<StatUInt>(&C::n_tables), wire::field<StatUInt>(&C::n_players),
                        wire::field<StatUInt>(&C::n_countries));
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
