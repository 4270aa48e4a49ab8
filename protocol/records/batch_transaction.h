#pragma once
// One money transaction of a batch, with its outcome in the response (the items of
// BatchTransactionRequest/Response, the "transaction" of the casino rounds). A plain value
// used by one thread at a time. The codes of subtype, entityType and spendingPriority are
// carried, not interpreted.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CBatchTransactionItem : public wire::CWireRecord<CBatchTransactionItem>
{
public:
    static constexpr std::uint32_t kSpendingPriorityAfterVersion = 262; // on the wire above
    static constexpr std::uint32_t kEntityFromVersion = 309;
    static constexpr std::uint32_t kSkipCreationFromVersion = 317;

    CBatchTransactionItem() = default;
    CBatchTransactionItem(const CBatchTransactionItem&) = default;
    CBatchTransactionItem& operator=(const CBatchTransactionItem&) = default;
    ~CBatchTransactionItem() override = default;

    // playerId, moneyType (one byte), amount, subtype, notes, isReverse, isResultSuccess,
    // resultText, resultTransactionId, then spendingPriority (above 262), entityType and
    // entityId (from 309), skipCreation (from 317). Fields a version leaves out read as 0.
    // "CBatchTransactionItem( playerId=..., ..., skipCreation=0)"; every field at every
    // version, moneyType as its number.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    int moneyType = 'P'; // money type letter
    std::int64_t amount = 0;
    int subtype = 0;
    orv::base::CStringUtf8 notes;
    bool isReverse = false; // reverses an earlier transaction
    int entityType = 0;
    std::uint32_t entityId = 0;
    int spendingPriority = 0;
    bool skipCreation = false;
    bool isResultSuccess = false;
    orv::base::CStringUtf8 resultText;
    std::uint32_t resultTransactionId = 0; // the transaction created
};

extern template class wire::CWireRecord<CBatchTransactionItem>;
VQ_RECORD_FIELD_KINDS(CBatchTransactionItem);

} // namespace Poker
