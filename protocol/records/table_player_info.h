#pragma once
// One player entry at a table as the lobby and the table windows show it (CTablePlayerInfo),
// with the chat flag (CTablePlayerInfoEx) and a club member's role, agent, sums and balances
// (CClubTablePlayerInfoEx, "members" of clubMembersList). The stores match an incoming entry
// to a stored one by playerId, isCurrentEntry and playerEntryIdx.
//
// Plain values used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/attribute_list.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

class CPlayerInfo;

class CTablePlayerInfo : public ISerializable, public CAttributesMixin
{
public:
    CTablePlayerInfo();
    CTablePlayerInfo(const CTablePlayerInfo&) = default;
    CTablePlayerInfo& operator=(const CTablePlayerInfo&) = default;
    ~CTablePlayerInfo() override = default;

    // Every field, the stickers and the attribute lists.
    bool operator==(const CTablePlayerInfo& other) const;
    bool operator!=(const CTablePlayerInfo& other) const { return !(*this == other); }

    bool isCurrentEntry() const { return playerEntryIdx < entryCnt; }
    // Identity, rate, avatar, pro mark, names, country, rabbit hunting and the attribute list
    // of the account; the other fields keep their values.
    void assignFromPlayerInfo(const CPlayerInfo& player);

    using ISerializable::read;
    // Fields 1-21; up to version 298 the attribute "tag2" as a text; lastPlayerActivity,
    // isRabbitHuntingPurchased; the stickers above 242 (kept as they were below); the
    // attribute list above 298 (kept below).
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "<class name>( " fieldsToString " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    virtual orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const;

    std::uint32_t playerId = 0;
    orv::base::CStringUtf8 playerNick;
    std::int64_t cash = 0;
    std::uint32_t playerRate = 0;
    std::uint32_t playerAvatar = 0;
    std::uint32_t playerLevel = 0;
    bool pro = false;
    int proColor = 0xFF0000;
    orv::base::CStringUtf8 displayName;
    std::uint32_t playerCountryId = 0;
    std::uint64_t entryCnt = 1;
    std::uint64_t extraEntryIdx = 1;
    bool bounty = false;
    std::int64_t bntyKnockoutReward = 0;
    std::uint64_t playerEntryIdx = 0;
    int entryState = 0;
    std::uint8_t leavedEntriesMask = 0;
    std::uint64_t seatIdx = 255;
    bool isSeatReserved = false;
    orv::base::CStringUtf8 playerName;
    orv::base::CStringUtf8 playerFamilyName;
    orv::base::CStringUtf8 lastPlayerActivity; // the null date-time text when unknown
    bool isRabbitHuntingPurchased = false;
    std::vector<std::uint32_t> stickers;

protected:
    // "CTablePlayerInfo", "CTablePlayerInfoEx" ...
    virtual const char* className() const { return "CTablePlayerInfo"; }

private:
    static const auto& wireFields();
};

class CTablePlayerInfoEx : public CTablePlayerInfo
{
public:
    CTablePlayerInfoEx() = default;
    CTablePlayerInfoEx(const CTablePlayerInfoEx&) = default;
    CTablePlayerInfoEx& operator=(const CTablePlayerInfoEx&) = default;
    ~CTablePlayerInfoEx() override = default;

    bool operator==(const CTablePlayerInfoEx& other) const
    {
        return CTablePlayerInfo::operator==(other) && chatDisabled == other.chatDisabled;
    }
    bool operator!=(const CTablePlayerInfoEx& other) const { return !(*this == other); }

    using ISerializable::read;
    // The table player, then chatDisabled.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const override;

    bool chatDisabled = false;

protected:
    const char* className() const override { return "CTablePlayerInfoEx"; }
};

class CClubTablePlayerInfoEx : public CTablePlayerInfoEx
{
public:
    CClubTablePlayerInfoEx();
    CClubTablePlayerInfoEx(const CClubTablePlayerInfoEx&) = default;
    CClubTablePlayerInfoEx& operator=(const CClubTablePlayerInfoEx&) = default;
    ~CClubTablePlayerInfoEx() override = default;

    bool operator==(const CClubTablePlayerInfoEx& other) const;
    bool operator!=(const CClubTablePlayerInfoEx& other) const { return !(*this == other); }

    void clearBalances() { balances.clear(); }
    void setBalance(int moneyType, std::int64_t amount) { balances[moneyType] = amount; }

    using ISerializable::read;
    // The table player with chatDisabled, then the club fields.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const override;

    std::uint8_t clubPlayerRole = 'X';
    std::uint8_t clubPlayerAgentType = 'X';
    std::uint32_t clubAgentPlayerId = 0;
    orv::base::CStringUtf8 clubAgentPlayerNick;
    bool clubCanApproveMemberRequests = false;
    bool clubAccessToAllGames = false;
    std::int64_t clubSumToTable = 0;
    std::int64_t clubSumCommission = 0;
    std::int64_t clubSumFromTable = 0;
    std::int64_t clubSumRake = 0;
    orv::base::CStringUtf8 clubLastLogin;
    std::uint32_t clubSumGames = 0;
    std::uint32_t clubSumHands = 0;
    std::int64_t clubSumResult = 0;
    std::int64_t clubSumFee = 0;
    std::int64_t clubSumOnTable = 0;
    std::int64_t clubSumInTournament = 0;
    std::map<int, std::int64_t> balances; // money type letter -> amount

protected:
    const char* className() const override { return "CClubTablePlayerInfoEx"; }

private:
    static const auto& wireFields();
};

namespace utils {

// The lobby's own kind of table player: one member of the player list that never travels,
// prints or compares.
class CTablePlayerInfoEx : public CTablePlayerInfo
{
public:
    CTablePlayerInfoEx() = default;
    CTablePlayerInfoEx(const CTablePlayerInfo& player) : CTablePlayerInfo(player) {}

    std::uint32_t listValue = 0;
};

} // namespace utils

VQ_RECORD_FIELD_KINDS(CTablePlayerInfo);
VQ_RECORD_FIELD_KINDS(CTablePlayerInfoEx);
VQ_RECORD_FIELD_KINDS(CClubTablePlayerInfoEx);

} // namespace Poker
