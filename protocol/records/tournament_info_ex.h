#pragma once
// The tournament record that the client keeps (CTournamentInfoEx): CTournamentInfo plus the
// level and timing fields, starting stack, rebuy and add-on terms, owner and prize extras,
// spin, rummy and shoot-out fields, cash statistics and the logged-in player's place, with the
// prize-pool, ticket and purchase computations that need them. Fields that moved into the
// base record over the protocol's history still travel at their old places for old peers.
//
// Two derived forms: the inter-server cache record (four more date-time texts) and the
// persistent-like record (one text that never travels).
//
// Plain values used by one thread at a time; copies are deep.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/records/tournament_info.h"

#include <cstdint>

namespace Poker {

class CTournamentInfoEx : public CTournamentInfo
{
public:
    CTournamentInfoEx();
    // A copy of the base record with the extended defaults (contentKind becomes 1).
    explicit CTournamentInfoEx(const CTournamentInfo& base);
    CTournamentInfoEx(const CTournamentInfoEx&) = default;
    CTournamentInfoEx(CTournamentInfoEx&&) = default;
    CTournamentInfoEx& operator=(const CTournamentInfoEx&) = default;
    CTournamentInfoEx& operator=(CTournamentInfoEx&&) = default;
    ~CTournamentInfoEx() override = default;

    // The base record, then (unless contentKind is 2) the extended fields, with the base
    // fields at their old places for peers of old versions.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "CTournamentInfoEx( " fieldsToString " )".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const override;

    // The base comparison and every extended wire field (the local flags are not compared).
    bool operator==(const CTournamentInfoEx& other) const;
    bool operator!=(const CTournamentInfoEx& other) const { return !(*this == other); }

    // contentKind 1 and every extended member to its default.
    void setExDefaults();

    // 'C' when a level growth is defined (levelChangeAmount or levelChangeCount non-zero),
    // else 'T'.
    std::int32_t levelChange() const noexcept;

    // --- Computations -----------------------------------------------------------------------

    // The pool that the prize distributions share: the drawn prize of a spin tournament; the
    // server's shadow pool when the tournament says so; otherwise the buy-ins of the entries
    // that took part (net of the club commission) plus extraBuyIn, raised to the guarantee.
    // More removed players than entries count as no entries. The argument is not used.
    std::int64_t prizePool(int unused = 0) const;
    bool isPrizePoolAboveGuarantee() const;
    // virtualPrizePool when forced or set; 0 while an extra buy-in is announced; else
    // prizePool.
    std::int64_t displayedPrizePool(bool forceVirtual) const;
    // Satellite tickets paid: as many as the pool buys ('A', 'G', 'T'), ticketsNumber ('F')
    // or ticketsNumber percent of the entries rounded up ('P'); 0 otherwise.
    std::int64_t numberOfTickets() const;
    std::int64_t totalStartingChips() const;
    // Cost of `chips` rebuy or add-on chips at the tournament's price; 0 when the chips of
    // one rebuy or add-on are 0.
    std::int64_t rebuyCost(std::int64_t chips) const;
    std::int64_t addonCost(std::int64_t chips) const;
    // kind 'R' rebuy, '2' double rebuy, 'A' add-on; other kinds 0.
    std::int64_t purchaseChips(std::int32_t kind) const;
    std::int64_t purchaseCost(std::int32_t kind) const;
    std::int64_t purchaseFee(std::int32_t kind) const;
    std::int64_t totalKnockoutBounty() const;
    // sngCancelDate differs from the null date-time text.
    bool hasSngCancelDate() const;

    // --- Extended fields, in wire order -----------------------------------------------------

    std::uint32_t lvl = 0;
    orv::base::CStringUtf8 le;
    std::uint32_t playTime = 1800;
    std::uint32_t brTime = 240;
    std::uint32_t regPeriod = 0;
    std::int64_t startFunds = 100000;
    orv::base::CStringUtf8 sngCancelDate;
    std::uint32_t exNumber1 = 0;
    std::uint32_t ticketsNumber = 1;
    std::uint32_t exNumber2 = 0;
    std::uint32_t exNumber3 = 0;
    std::uint32_t prize2DistributionCount = 0;
    std::uint32_t prize2PoolPerToken = 0;
    std::uint32_t prize2GrantTicketPlaces = 0;
    std::uint32_t prize2GrantTicketTId = 0;
    std::int64_t prize2GrantTicketPrice = 0;
    orv::base::CStringUtf8 exText;
    std::int32_t prize2Distribution = 'S'; // 'P', 'S', 'T', 'W' amounts; 'G', 'R' tickets
    bool requirePlayerTag = false;
    orv::base::CStringUtf8 tag;
    std::int64_t levelChangeAmount = 0;
    std::uint32_t levelChangeCount = 0;
    std::uint32_t numRebuyAllowed = 0;
    std::int64_t rebuyHiChipsAmountThreshold = 0;
    std::int64_t rebuyChipsAmount = 0;
    std::int64_t rebuyChipsCost = 0;
    std::uint32_t addonTimeLimit = 0;
    std::int64_t addonChipsAmount = 0;
    std::int64_t addonChipsCost = 0;
    std::int64_t extraBuyIn = 0;
    std::int64_t virtualPrizePool = 0;
    std::uint32_t numberOfRebuyMade = 0;
    std::uint32_t numberOfAddonMade = 0;
    orv::base::CStringUtf8 specialPrizeDescription;
    std::int32_t sharedPrizeType = '_'; // 'E' equal, 'I' ICM, '_' none
    std::int32_t playingTimeoutPrizeType = '_';
    std::uint32_t ownerId = 0;
    std::uint32_t ownerGuaranteedPrizeTransactionId = 0;
    std::uint32_t ownerPrize2TransactionId = 0;
    bool finishLRAfterFPLT = true;
    bool finishLRAfterBubble = false;
    std::uint32_t templateTournamentId = 0;
    orv::base::CStringUtf8 lstBegDate;
    std::int32_t lstEndDuration = 0;
    std::int32_t lstCancelDuration = 0;
    std::int64_t spinTotalPrizeAmount = 0;
    std::int32_t spinSelectedPrizeItemIndex = -1;
    std::int64_t rebuyFee = 0;
    std::int64_t addonFee = 0;
    orv::base::CStringUtf8 levelTableName;
    std::uint64_t rummyCardsOnHand = 13;
    std::uint64_t rummyNumDeals = 1;
    std::uint64_t numDecks = 1;
    std::uint32_t shootoutRoundNumber = 0;
    std::int64_t minCash = 0;
    std::int64_t maxCash = 0;
    std::int64_t avgCash = 0;
    std::uint32_t numTables = 0;
    std::int32_t playerPlace = -1;
    std::int32_t playerPlaceOutOf = -1;
    std::int32_t playerExpectedPlace = -1;
    std::uint32_t playerEntryCnt = 0;

    // Not on the wire, not compared: when set, no money is paid for the place after the
    // ticket places.
    bool suppressTicketLeftover = false;
    bool localFlag2 = false;
    bool localFlag3 = false;

private:
    static const auto& extendedFields();
};

// The cache record of the inter-server tournament messages.
class CInterserverTournamentsCacheTournamentInfoEx : public CTournamentInfoEx
{
public:
    CInterserverTournamentsCacheTournamentInfoEx() = default;

    // The extended record, then (unless contentKind is 2) the four texts.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const override;

    bool operator==(const CInterserverTournamentsCacheTournamentInfoEx& other) const;
    bool operator!=(const CInterserverTournamentsCacheTournamentInfoEx& other) const
    {
        return !(*this == other);
    }

    orv::base::CStringUtf8 originalStartDate;
    orv::base::CStringUtf8 originalCreatedStamp;
    orv::base::CStringUtf8 originalStartedStamp;
    orv::base::CStringUtf8 originalEndedStamp;
};

// The extended record with a key that never travels nor prints.
class CPersistentLikeTournamentInfoEx : public CTournamentInfoEx
{
public:
    CPersistentLikeTournamentInfoEx() = default;

    bool operator==(const CPersistentLikeTournamentInfoEx& other) const;
    bool operator!=(const CPersistentLikeTournamentInfoEx& other) const
    {
        return !(*this == other);
    }

    orv::base::CStringUtf8 persistentKey;
};

VQ_RECORD_FIELD_KINDS(CTournamentInfoEx);
VQ_RECORD_FIELD_KINDS(CInterserverTournamentsCacheTournamentInfoEx);

} // namespace Poker
