#include "protocol/records/group_assignments.h"

#include "game/money_type_letters.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using GroupUInt = CSerializer<unsigned int>;
using GroupFlag = CAsSerializer<bool, char>;
using JackpotLetter = CAsSerializer<int, char>;
using JackpotText = CSerializer<CStringUtf8>;

} // namespace

// --- CPlayerGroupAssignment ----------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPlayerGroupAssignment>()
{
    using C = CPlayerGroupAssignment;
    static const auto fields = std::make_tuple(
        wire::field<GroupUInt>(&C::playerId), wire::field<GroupUInt>(&C::objectId),
        wire::field<GroupFlag>(&C::canObserve), wire::field<GroupFlag>(&C::canPlay));
    return fields;
}

template class wire::CWireRecord<CPlayerGroupAssignment>;

CStringUtf8 CPlayerGroupAssignment::fieldsToString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("playerId=");
    text << playerId << " objectId=" << objectId << " canObserve=" << wire::digitText(canObserve)
         << " canPlay=" << wire::digitText(canPlay);
    return text.take();
}

CStringUtf8 CPlayerGroupAssignment::toString(std::uint32_t version) const
{
    wire::CRecordText text("CPlayerGroupAssignment( ");
    text << fieldsToString(version) << " )";
    return text.take();
}

// --- CPersonalJackpot ----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPersonalJackpot>()
{
    using C = CPersonalJackpot;
    static const auto fields = std::make_tuple(
        wire::field<GroupUInt>(&C::playerId),
        wire::field<CAsSerializer<unsigned long, unsigned char>>(&C::playerEntryIdx),
        wire::field<JackpotText>(&C::playerNickOrDisplayName),
        wire::field<history_forms::CMoney>(&C::amount), wire::field<GroupUInt>(&C::jackpotBankId),
        wire::field<JackpotLetter>(&C::jackpotType),
        wire::field<JackpotLetter>(&C::jackpotMoneyType),
        wire::field<JackpotLetter>(&C::jackpotPlayerType),
        wire::field<JackpotText>(&C::combination));
    return fields;
}

template class wire::CWireRecord<CPersonalJackpot>;

CStringUtf8 CPersonalJackpot::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CPersonalJackpot( playerId=");
    text << playerId << ", playerEntryIdx=" << playerEntryIdx
         << ", playerNickOrDisplayName=" << playerNickOrDisplayName
         << ", amount=" << wire::moneyText(amount, kNoMoneyType)
         << ", jackpotBankId=" << jackpotBankId << ", jackpotType=" << wire::letterText(jackpotType)
         << ", jackpotMoneyType=" << wire::letterText(jackpotMoneyType)
         << ", jackpotPlayerType=" << wire::letterText(jackpotPlayerType)
         << ", combination=" << combination << " )";
    return text.take();
}

} // namespace Poker
