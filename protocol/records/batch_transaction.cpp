#include "protocol/records/batch_transaction.h"

#include "protocol/wire_record.h"

namespace Poker {

const auto& CBatchTransactionItem::wireFields()
{
    using R = CBatchTransactionItem;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&R::playerId), wire::field<wire::IntAsChar>(&R::moneyType),
        wire::field<wire::Money>(&R::amount), wire::field<wire::Int>(&R::subtype),
        wire::field<wire::Text>(&R::notes), wire::field<wire::BoolAsChar>(&R::isReverse),
        wire::field<wire::BoolAsChar>(&R::isResultSuccess), wire::field<wire::Text>(&R::resultText),
        wire::field<wire::Uint>(&R::resultTransactionId),
        wire::gated<wire::Int>(wire::above(kSpendingPriorityAfterVersion), &R::spendingPriority, 0),
        wire::gated<wire::VarInt>(wire::atLeast(kEntityFromVersion), &R::entityType, 0),
        wire::gated<wire::Uint>(wire::atLeast(kEntityFromVersion), &R::entityId, 0u),
        wire::gated<wire::BoolAsChar>(wire::atLeast(kSkipCreationFromVersion), &R::skipCreation,
                                      false));
    return fields;
}

bool CBatchTransactionItem::operator==(const CBatchTransactionItem& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CBatchTransactionItem::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CBatchTransactionItem::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CBatchTransactionItem::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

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
