#pragma once
// The player's own history: one played hand as the hands-history list shows it
// (CHandHistoryRec, list "recs" of "HandsHistory") and one money transaction of the account
// (CTransHistoryRec, list "recs" of "Transactions"). Plain values, used by one thread at a
// time. Date-time texts are read with historyStampSeconds (protocol/records/history_stamp.h).

#include "base/string_utf8.h"
#include "game/cards_set.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CHandHistoryRec : public ISerializable
{
public:
    CHandHistoryRec() = default;

    // tablePot travels above 231, tableFlags above 234, maxPlayers and rit above 324; read
    // below a gate stores 0 ('_' for rit). The card sets travel as their cards alone.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // tablePot, maxPlayers and rit print at every version, tableFlags from 235 on.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every field.
    bool operator==(const CHandHistoryRec& other) const;
    bool operator!=(const CHandHistoryRec& other) const { return !(*this == other); }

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

private:
    static const auto& wireFields();
};

class CTransHistoryRec : public ISerializable
{
public:
    CTransHistoryRec() = default;

    // No gates. type travels as a whole int: transaction codes run past 255.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CTransHistoryRec& other) const;
    bool operator!=(const CTransHistoryRec& other) const { return !(*this == other); }

    std::uint32_t transactionId = 0;
    orv::base::CStringUtf8 stamp; // date-time text
    std::int32_t type = '_';
    std::uint32_t subType = 0;
    std::int64_t amount = 0;
    orv::base::CStringUtf8 notes;
    std::int32_t moneyType = '_';
    std::int64_t bb = 0;
    std::int64_t ba = 0;

private:
    static const auto& wireFields();
};

VQ_RECORD_FIELD_KINDS(CHandHistoryRec);
VQ_RECORD_FIELD_KINDS(CTransHistoryRec);

} // namespace Poker
