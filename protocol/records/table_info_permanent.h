#pragma once
// A table of the card room: the shared identifier (CTableInfoBase) and the permanent part
// (CTableInfoPermanent: game, stakes, seats, rake, club, restrictions, rummy, call-break and
// big-two settings). The complete record CTableInfo (table_info.h) joins this part with the
// changing state over the one virtual base; the permanent part also travels alone as the
// description of a table that a window is about to show.
//
// Plain values used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

namespace wire {
class CRecordText;
} // namespace wire

// The identifier shared by the table parts. Text "Table[<tableId>]", 4 bytes.
class CTableInfoBase : public ISerializable
{
public:
    CTableInfoBase() = default;
    CTableInfoBase(const CTableInfoBase&) = default;
    CTableInfoBase& operator=(const CTableInfoBase&) = default;
    ~CTableInfoBase() override = default;

    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tableId = 0;

protected:
    void appendBaseText(wire::CRecordText& text) const;
};

class CTableInfoPermanent : public virtual CTableInfoBase
{
public:
    // Bits of `flags` that the client tests itself.
    static constexpr std::uint32_t kFlagFastFold = 0x100;         // bit 8, "F"
    static constexpr std::uint32_t kFlagFixedRakePerHand = 0x400; // bit 10
    static constexpr std::uint32_t kFlagPlayTimeLimit = 0x200000; // bit 21
    static constexpr std::uint32_t kDefaultFlags = 0x40000;       // bit 18

    CTableInfoPermanent();
    CTableInfoPermanent(const CTableInfoPermanent&) = default;
    CTableInfoPermanent& operator=(const CTableInfoPermanent&) = default;
    ~CTableInfoPermanent() override = default;

    // tableId and every field; doubles by value.
    bool operator==(const CTableInfoPermanent& other) const;
    bool operator!=(const CTableInfoPermanent& other) const { return !(*this == other); }

    using ISerializable::read;
    // tableId, then the fields.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "Table[<id>]" followed by the fields text.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // A table of a mixed game plays '#' with the fixed pot type.
    void applyMixedGameType();
    // The table requires its tag, has one, and the player's differs (trimmed, ASCII
    // lower-cased).
    bool isPlayerTagMismatch(const orv::base::CStringUtf8& playerTag) const;
    // The per-hand fixed rake is on (bit 10, an amount above 0) and the mode is 'E', or '_'
    // with the caller's flag.
    bool isFixedRakePerHandApplied(bool callerFlag) const;

    std::uint32_t tour = 0;
    int GT = 'H'; // game type letter
    orv::base::CStringUtf8 name;
    std::int64_t smallBlind = 1;
    std::int64_t bigBlind = 2;
    std::int64_t ante = 0;
    int PType = 'F'; // pot type letter
    int MT = 'P';    // money type letter
    int speed = 5;
    std::uint64_t seats = 6;
    std::uint32_t flags = kDefaultFlags;
    orv::base::CStringUtf8 tag;
    bool requirePlayerTag = false;
    std::uint32_t templateTableId = 0;
    std::uint32_t numRestraddleAllowed = 0;
    std::uint32_t creatorId = 0;
    orv::base::CStringUtf8 rakeTN;
    std::uint64_t decks = 1;
    std::uint64_t ffMaxEntries = 4;
    std::uint64_t ffOccupancy = 50;
    std::uint64_t ffMinPlayers = 2;
    bool useGroupActivityFilter = false;
    orv::base::CStringUtf8 style;
    bool isClubTable = false;
    bool needClubOwnerConfirm = false;
    std::uint32_t club = 0;
    std::uint64_t playTimeLimit = 0; // seconds, 0 none
    std::int64_t minBuyinAmount = 0;
    std::int64_t maxBuyinAmount = 0;
    orv::base::CStringUtf8 mixedGameTypeName;
    orv::base::CStringUtf8 cashTableName;
    char ipRestrictionMode = '_';
    char gpsRestrictionMode = '_';
    char watchersWriteToChatMode = '_';
    bool useFixedRake = false;
    double fixedRakePart = 0;
    std::int64_t fixedRakeCap = 0;
    char useFixedRakePerHand = '_';
    std::int64_t fixedRakePerHandValue = 0;
    char chineseContinuousPlay = '_';
    orv::base::CStringUtf8 expectingStopStamp;
    bool isAutoResumedByNumPlayers = false;
    int autoResumedNumPlayers = 0;
    char runItTwiceMode = '_';
    int balancedMode = '_';
    std::uint64_t rummyCardsOnHand = 13;
    std::uint64_t rummyNumDeals = 1;
    std::int64_t rabbitHuntingPrice = 0;
    int rummyPoolType = 1;
    char tbtRakeSchema = '_';
    int gameAnteType = '_';
    int tamQuilJackpotType = '_';
    std::uint32_t jackpotBankId = 0;
    double vpipMinValue = 0;
    std::uint64_t vpipMinHands = 0;
    std::uint64_t numOfTables = 1;
    std::uint64_t callTimeSec = 0;
    std::uint64_t freezeCallTimeSec = 0;
    std::uint64_t freezeCallTimeThresholdSec = 0;
    std::uint32_t callBreakNumRounds = 0;
    double callBreakSecondWinnerPrizePart = 0;
    std::int64_t maxBetThreshold = 0;
    int big2ScoreType = 0;
    std::uint32_t big2MaxScorePoints = 0;

protected:
    // The permanent fields without tableId, for the complete record.
    void writePermanentFields(CSerializeOutStream& out) const;
    void readPermanentFields(CSerializeInStream& in);
    std::uint64_t permanentFieldsSize(std::uint32_t version) const;
    bool permanentFieldsEqual(const CTableInfoPermanent& other) const;
    void appendPermanentText(wire::CRecordText& text, std::uint32_t version) const;

private:
    static const auto& wireFields();
};

} // namespace Poker
