#include "protocol/records/group_assignments.h"

#include "game/money_type_letters.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CPlayerGroupAssignment ----------------------------------------------------------------

template <> const auto& wire::fieldsOf<CPlayerGroupAssignment>()
{
    using C = CPlayerGroupAssignment;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::playerId), wire::field<wire::Uint>(&C::objectId),
        wire::field<wire::BoolAsChar>(&C::canObserve), wire::field<wire::BoolAsChar>(&C::canPlay));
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
        wire::field<wire::Uint>(&C::playerId),
        wire::field<CAsSerializer<unsigned long, unsigned char>>(&C::playerEntryIdx),
        wire::field<wire::Text>(&C::playerNickOrDisplayName),
        wire::field<history_forms::CMoney>(&C::amount), wire::field<wire::Uint>(&C::jackpotBankId),
        wire::field<wire::IntAsChar>(&C::jackpotType),
        wire::field<wire::IntAsChar>(&C::jackpotMoneyType),
        wire::field<wire::IntAsChar>(&C::jackpotPlayerType),
        wire::field<wire::Text>(&C::combination));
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
