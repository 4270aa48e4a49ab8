#include "protocol/records/batch_transaction.h"

#include "protocol/wire_record.h"

namespace Poker {

template <> const auto& wire::fieldsOf<CBatchTransactionItem>()
{
    using R = CBatchTransactionItem;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::playerId), wire::field<wire::IntAsChar>(&R::moneyType),
        wire::field<wire::Money>(&R::amount), wire::field<wire::Int>(&R::subtype),
        wire::field<wire::Text>(&R::notes), wire::field<wire::BoolAsChar>(&R::isReverse),
        wire::field<wire::BoolAsChar>(&R::isResultSuccess), wire::field<wire::Text>(&R::resultText),
        wire::field<wire::Uint>(&R::resultTransactionId),
        wire::gated<wire::Int>(wire::above(CBatchTransactionItem::kSpendingPriorityAfterVersion),
                               &R::spendingPriority, 0),
        wire::gated<wire::VarInt>(wire::atLeast(CBatchTransactionItem::kEntityFromVersion),
                                  &R::entityType, 0),
        wire::gated<wire::Uint>(wire::atLeast(CBatchTransactionItem::kEntityFromVersion),
                                &R::entityId, 0u),
        wire::gated<wire::BoolAsChar>(
            wire::atLeast(CBatchTransactionItem::kSkipCreationFromVersion), &R::skipCreation,
            false));
    return fields;
}

template class wire::CWireRecord<CBatchTransactionItem>;

orv::base::CStringUtf8 CBatchTransactionItem::toString(std::uint32_t) const
{
    wire::CRecordText text("CBatchTransactionItem( playerId=");
    text << playerId << ", moneyType=" << moneyType << ", amount=" << amount
         << ", subtype=" << subtype << ", notes=" << notes
         << ", isReverse=" << wire::digitText(isReverse)
         << ", isResultSuccess=" << wire::digitText(isResultSuccess)
         << ", resultText=" << resultText << ", resultTransactionId=" << resultTransactionId
         << ", entityType=" << entityType << ", entityId=" << entityId
         << ", spendingPriority=" << spendingPriority
         << ", skipCreation=" << wire::digitText(skipCreation) << ")";
    return text.take();
}

} // namespace Poker
