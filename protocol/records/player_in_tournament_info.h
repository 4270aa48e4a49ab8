#pragma once
// A player's entry in a tournament (CPlayerInTournamentInfo: "players" of TournamentPlayers
// and its kin) and what one entry paid (CPlayerInTournamentFeesInfo, "feeList" of
// TournamentCompletedCallback). An entry list may be a delta: an entry whose entryState is 2
// carries only its keys, and the store keeps the entry it holds under (id, plEntryIdx).
//
// Plain values used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/attribute_list.h"
#include "protocol/field_kinds.h"
#include "protocol/wire_record_base.h"

#include <cstdint>

namespace Poker {

class CPlayerInTournamentInfo : public ISerializable, public CAttributesMixin
{
public:
    static constexpr int kEntryUnchanged = 2;

    CPlayerInTournamentInfo() = default;
    CPlayerInTournamentInfo(const CPlayerInTournamentInfo&) = default;
    CPlayerInTournamentInfo& operator=(const CPlayerInTournamentInfo&) = default;
    ~CPlayerInTournamentInfo() override = default;

    // Every field but tournamentId and entryState, and the attribute lists.
    bool operator==(const CPlayerInTournamentInfo& other) const;
    bool operator!=(const CPlayerInTournamentInfo& other) const { return !(*this == other); }

    using ISerializable::read;
    // The keys (15 bytes); unless unchanged, the entry: up to version 298 the attribute
    // "tag2" as a text after playerFamilyName, the gated fields above 241, 251, 193, 237 and
    // 285, and the attribute list above 298.
    void write(CSerializeOutStream& out) const override;
    // An unchanged entry leaves every field after entryState as it was.
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t leadingValue = 0;
    std::uint32_t id = 0;
    std::uint32_t tournamentId = 0;
    std::uint64_t plEntryIdx = 0;
    std::uint64_t entryCnt = 0;
    int entryState = 1;
    orv::base::CStringUtf8 nick;
    std::uint32_t level = 0;
    int outLevel = -1;
    std::int64_t cash = 0;
    int place = -1;
    int placeTo = -1;
    bool participated = false;
    std::uint32_t playerRate = 0;
    std::uint32_t tableId = 0;
    std::int64_t mainPrizeAmount = 0;
    std::int64_t secondPrizeAmount = 0;
    std::int64_t extraBuyIn = 0;
    std::int64_t rebuyFee = 0;
    std::int64_t addonFee = 0;
    std::uint32_t numberRebuy = 0;
    std::uint32_t numberAddon = 0;
    int expectedPlace = -1;
    int expectedPlaceTo = -1;
    bool withTicket = false;
    bool pro = false;
    int proColor = 0xFF0000;
    std::uint32_t satelliteId = 0;
    orv::base::CStringUtf8 displayName;
    std::uint32_t playerCountryId = 0;
    orv::base::CStringUtf8 playerName;
    orv::base::CStringUtf8 playerFamilyName;
    std::uint32_t tableIdAtLeavingTournament = 0;
    bool wonTicket = false;
    std::uint32_t avatar = 0;
    int gender = ' ';
    std::uint32_t entryFeeTransactionId = 0;
    std::uint32_t secondEntryFeeTransactionId = 0;
    bool wonGrantTicket = false;
    bool wonTokenPrize = false;
    bool secondPrizeWonGrantTicket = false;
    bool bounty = false;
    bool tournamentKnockout = false;
    std::int64_t bntyKnockoutReward = 0;
    std::int64_t bntyPrize = 0;
    bool isRabbitHuntingPurchased = false;
    std::uint32_t shootoutRound = 0;
    std::int64_t endingFunds = 0;
    bool subphaseWin = false;
    std::int64_t initialFundsForShow = 0;
    std::uint32_t sumHands = 0;

private:
    static const auto& keyFields();
    static const auto& entryFields();
};

class CPlayerInTournamentFeesInfo : public wire::CWireRecord<CPlayerInTournamentFeesInfo>
{
public:
    CPlayerInTournamentFeesInfo() = default;
    CPlayerInTournamentFeesInfo(const CPlayerInTournamentFeesInfo&) = default;
    CPlayerInTournamentFeesInfo& operator=(const CPlayerInTournamentFeesInfo&) = default;
    ~CPlayerInTournamentFeesInfo() override = default;

    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    std::int64_t buyIn = 0;
    std::int64_t extraBuyIn = 0;
    std::int64_t entryFee = 0;
    std::int64_t rebuyFee = 0;
    std::int64_t addonFee = 0;
    std::uint32_t numberRebuy = 0;
    std::uint32_t numberAddon = 0;
};

extern template class wire::CWireRecord<CPlayerInTournamentFeesInfo>;
VQ_RECORD_FIELD_KINDS(CPlayerInTournamentInfo);
VQ_RECORD_FIELD_KINDS(CPlayerInTournamentFeesInfo);

} // namespace Poker
