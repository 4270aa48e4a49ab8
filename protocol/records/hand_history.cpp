#include "protocol/records/hand_history.h"

#include "config/converters/converter_registry.h"
#include "game/money_type_letters.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CHandHistoryRec -----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CHandHistoryRec>()
{
    using C = CHandHistoryRec;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::gameId), wire::field<wire::Uint>(&C::tableId),
        wire::field<wire::Text>(&C::tableName), wire::field<wire::Text>(&C::gameEnd),
        wire::field<wire::Text>(&C::result), wire::field<wire::Text>(&C::gameStart),
        wire::field<wire::Money>(&C::playerPot),
        wire::gated<wire::Money>(wire::above(231), &C::tablePot, 0),
        wire::field<CSerializer<bool>>(&C::replayReady),
        wire::field<history_forms::CCardSetBytes>(&C::tableCards),
        wire::field<history_forms::CCardSetBytes>(&C::handCards),
        wire::field<wire::Uint>(&C::tournamentId), wire::field<wire::IntAsChar>(&C::gameType),
        wire::field<wire::IntAsChar>(&C::potType), wire::field<wire::IntAsChar>(&C::moneyType),
        wire::field<wire::Money>(&C::smallBlind), wire::field<wire::Money>(&C::bigBlind),
        wire::gated<wire::Uint>(wire::above(234), &C::tableFlags, 0),
        wire::field<wire::CListForm<CVarUIntMSBSerializer<unsigned int>, wire::Text>>(&C::winners),
        wire::gated<CVarUIntMSBSerializer<unsigned int>>(wire::above(324), &C::maxPlayers, 0),
        wire::gated<CSerializer<char>>(wire::above(324), &C::rit, '_'));
    return fields;
}

template class wire::CWireRecord<CHandHistoryRec>;

CStringUtf8 CHandHistoryRec::toString(std::uint32_t version) const
{
    wire::CRecordText text("CHandHistoryRec( gameId=");
    text << gameId << ", tableId=" << tableId << ", tournamentId=" << tournamentId
         << ", tableName=" << tableName << ", gameStart=" << gameStart << ", gameEnd=" << gameEnd
         << ", playerPot=" << playerPot << ", tablePot=" << tablePot
         << ", tableCards=" << cardsSetDebugText(tableCards)
         << ", handCards=" << cardsSetDebugText(handCards)
         << ", replayReady=" << wire::boolText(replayReady) << ", result=" << result
         << ", gameType=" << wire::converterKey(EValueTextConverterId::GameType, gameType)
         << ", potType=" << wire::converterKey(EValueTextConverterId::PotType, potType)
         << ", moneyType=" << moneyType << ", blinds=" << smallBlind << "/" << bigBlind
         << ", maxPlayers=" << maxPlayers << ", rit=" << wire::letterText(rit);
    if (version >= 235) {
        text << ", tableFlags=" << tableFlags;
    }
    text << ", winners=[";
    for (std::size_t i = 0; i < winners.size(); ++i) {
        if (i != 0) {
            text << ",";
        }
        text << winners[i];
    }
    text << "])";
    return text.take();
}

// --- CTransHistoryRec ----------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CTransHistoryRec>()
{
    using C = CTransHistoryRec;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::transactionId), wire::field<wire::Text>(&C::stamp),
        wire::field<CSerializer<int>>(&C::type), wire::field<wire::Uint>(&C::subType),
        wire::field<wire::Money>(&C::amount), wire::field<wire::Text>(&C::notes),
        wire::field<wire::IntAsChar>(&C::moneyType), wire::field<wire::Money>(&C::bb),
        wire::field<wire::Money>(&C::ba));
    return fields;
}

template class wire::CWireRecord<CTransHistoryRec>;

CStringUtf8 CTransHistoryRec::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CTransHistoryRec( transactionId=");
    text << transactionId << ", stamp=" << stamp << ", type=";
    // Codes above 255 have no letter.
    if (type > 255) {
        text << type;
    } else {
        text << wire::letterText(type & 0xFF);
    }
    text << ", subType=" << subType << ", amount=" << wire::moneyText(amount, kNoMoneyType)
         << ", notes=" << notes << ", moneyType=" << moneyType
         << ", bb=" << wire::moneyText(bb, kNoMoneyType)
         << ", ba=" << wire::moneyText(ba, kNoMoneyType) << ")";
    return text.take();
}

} // namespace Poker
