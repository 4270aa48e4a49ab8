#pragma once
// The player's own history: one played hand as the hands-history list shows it
// (CHandHistoryRec, list "recs" of "HandsHistory") and one money transaction of the account
// (CTransHistoryRec, list "recs" of "Transactions"). Plain values, used by one thread at a
// time. Date-time texts are read with historyStampSeconds (protocol/records/history_stamp.h).

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CHandHistoryRec : public wire::CWireRecord<CHandHistoryRec>
{
public:
    CHandHistoryRec() = default;

    // tablePot travels above 231, tableFlags above 234, maxPlayers and rit above 324; read
    // below a gate stores 0 ('_' for rit). The card sets travel as their cards alone.
    // tablePot, maxPlayers and rit print at every version, tableFlags from 235 on.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every field.

    std::uint32_t gameId = 0;
    std::uint32_t tableId = 0;
    orv::base::CStringUtf8 tableName;
    orv::base::CStringUtf8 gameEnd; // date-time text
    orv::base::CStringUtf8 result;
    orv::base::CStringUtf8 gameStart; // date-time text
    std::int64_t playerPot = 0;
    std::int64_t tablePot = 0;
    bool replayReady = false;
    CCardsSet tableCards;
    CCardsSet handCards;
    std::uint32_t tournamentId = 0;
    std::int32_t gameType = 0;
    std::int32_t potType = 0;
    std::int32_t moneyType = '_';
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;
    std::uint32_t tableFlags = 0;
    std::vector<orv::base::CStringUtf8> winners;
    std::uint32_t maxPlayers = 0;
    char rit = '_'; // run-it-twice mode
};

class CTransHistoryRec : public wire::CWireRecord<CTransHistoryRec>
{
public:
    CTransHistoryRec() = default;

    // No gates. type travels as a whole int: transaction codes run past 255.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t transactionId = 0;
    orv::base::CStringUtf8 stamp; // date-time text
    std::int32_t type = '_';
    std::uint32_t subType = 0;
    std::int64_t amount = 0;
    orv::base::CStringUtf8 notes;
    std::int32_t moneyType = '_';
    std::int64_t bb = 0;
    std::int64_t ba = 0;
};

extern template class wire::CWireRecord<CHandHistoryRec>;
extern template class wire::CWireRecord<CTransHistoryRec>;
VQ_RECORD_FIELD_KINDS(CHandHistoryRec);
VQ_RECORD_FIELD_KINDS(CTransHistoryRec);

} // namespace Poker
