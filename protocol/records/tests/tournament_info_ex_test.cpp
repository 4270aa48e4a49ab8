// The extended tournament records: old places of base fields for old peers, extended gates,
// the cache and persistent-like records, and the seated-down notice.

#include "protocol/records/tests/tournament_test_support.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/records/tournament_seated_down.h"

#include <gtest/gtest.h>

namespace Poker::tournament_info_ex_test {

using recordtest::Bytes;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;
using tournamenttest::containsHex;
using tournamenttest::filledTournamentEx;

// The bytes of the extended part alone.
Bytes extendedPart(const CTournamentInfoEx& record, std::uint32_t version)
{
    const Bytes whole = writeAt(record, version);
    const CTournamentInfo base = record;
    const std::size_t baseSize = writeAt(base, version).size();
    return Bytes(whole.begin() + static_cast<std::ptrdiff_t>(baseSize), whole.end());
}

// Distinct markers around the base fields that travel at old places.
CTournamentInfoEx markedRecord()
{
    CTournamentInfoEx t;
    t.lvl = 3;
    t.seatTime = 0x5EA75EA7;
    t.regPeriod = 0x0E0E0E0E;
    t.minPlrs = 0x09090909;
    t.startFunds = 5;
    t.regDate = "RD";
    t.numRebuyAllowed = 0x0F0F0F0F;
    t.rebuyTimeLimit = 0x2EB02EB0;
    t.numberOfAddonMade = 0x0D0D0D0D;
    t.lateRegistrationTimeLimit = 0x1A7E1A7E;
    t.ticketDistribution = 'G';
    t.ticketPrice = 7;
    t.prizeTableName = "PT";
    return t;
}

TEST(TournamentInfoExTest, KeepsTheWireContractAtEveryGate)
{
    recordtest::expectWireContract(filledTournamentEx(), tournamenttest::tournamentGateVersions());
    recordtest::expectWireContract(CTournamentInfoEx(), tournamenttest::tournamentGateVersions());
    recordtest::expectRoundTripEqual(filledTournamentEx());
}

TEST(TournamentInfoExTest, GoldenSizesOfTheDefaultRecord)
{
    struct Case
    {
        std::uint32_t version;
        std::uint64_t size;
    };
    const CTournamentInfoEx record;
    for (const Case& c : {Case{100, 295}, Case{200, 331}, Case{250, 358}, Case{292, 369},
                          Case{300, 370}, Case{recordtest::kNewest, 376}}) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(record.size(c.version), c.size);
        EXPECT_EQ(writeAt(record, c.version).size(), c.size);
    }
}

TEST(TournamentInfoExTest, BaseFieldsTravelAtTheirOldPlacesForOldPeers)
{
    struct Case
    {
        std::uint32_t version;
        const char* pattern;
        bool present;
    };
    const Case cases[] = {
        // seatTime right after le (lvl 3, empty le).
        {292, "03 00 00 A7 5E A7 5E", true},
        {293, "03 00 00 A7 5E A7 5E", false},
        // minPlrs after regPeriod, regDate after startFunds.
        {292, "0E 0E 0E 0E 09 09 09 09 05 02 00 52 44", true},
        {317, "0E 0E 0E 0E 09 09 09 09 05", true},
        {318, "0E 0E 0E 0E 05", true},
        // rebuyTimeLimit after numRebuyAllowed.
        {292, "0F 0F 0F 0F B0 2E B0 2E", true},
        {293, "0F 0F 0F 0F B0 2E B0 2E", false},
        // lateRegistrationTimeLimit, then ticketDistribution and ticketPrice, then
        // prizeTableName after numberOfAddonMade.
        {214, "0D 0D 0D 0D 7E 1A 7E 1A 47 07 02 00 50 54", true},
        {215, "0D 0D 0D 0D 7E 1A 7E 1A 47 07 00 00 5F", true},
        {318, "0D 0D 0D 0D 47 07 00 00 5F", true},
        {319, "0D 0D 0D 0D 00 00 5F", true},
    };
    const CTournamentInfoEx record = markedRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + ": " + c.pattern);
        const Bytes part = extendedPart(record, c.version);
        EXPECT_EQ(containsHex(part, c.pattern), c.present) << hex(part);
    }
}

// Sent at the old or the new place, the values arrive (the extended read overwrites what the
// base read stored for its closed gate).
TEST(TournamentInfoExTest, MovedFieldsArriveAtEveryVersion)
{
    const CTournamentInfoEx record = markedRecord();
    for (const std::uint32_t version : {214u, 215u, 292u, 293u, 317u, 318u, 319u}) {
        SCOPED_TRACE(version);
        const auto back =
            recordtest::readBack<CTournamentInfoEx>(writeAt(record, version), version);
        EXPECT_EQ(back.seatTime, 0x5EA75EA7u);
        EXPECT_EQ(back.minPlrs, 0x09090909u);
        EXPECT_EQ(back.regDate, "RD");
        EXPECT_EQ(back.rebuyTimeLimit, 0x2EB02EB0u);
        EXPECT_EQ(back.lateRegistrationTimeLimit, 0x1A7E1A7Eu);
        EXPECT_EQ(back.ticketDistribution, 'G');
        EXPECT_EQ(back.ticketPrice, 7);
        EXPECT_EQ(back.prizeTableName, "PT");
    }
}

TEST(TournamentInfoExTest, ClosedExtendedGatesStoreTheirFallbacks)
{
    const CTournamentInfoEx sent = filledTournamentEx();
    CTournamentInfoEx target = filledTournamentEx();
    ASSERT_TRUE(readAt(target, writeAt(sent, 222), 222));
    EXPECT_EQ(target.sngCancelDate, "");
    EXPECT_EQ(target.prize2PoolPerToken, 0u);
    EXPECT_EQ(target.prize2GrantTicketPlaces, 0u);
    EXPECT_EQ(target.prize2GrantTicketTId, 0u);
    EXPECT_EQ(target.prize2GrantTicketPrice, 0);
    EXPECT_EQ(target.minCash, 0);
    EXPECT_EQ(target.maxCash, 0);
    EXPECT_EQ(target.avgCash, 0);
    EXPECT_EQ(target.numTables, 0u);
    EXPECT_EQ(target.playerPlace, -1);
    EXPECT_EQ(target.playerPlaceOutOf, -1);
    EXPECT_EQ(target.playerExpectedPlace, -1);
    EXPECT_EQ(target.playerEntryCnt, 0u);

    CTournamentInfoEx at243 = filledTournamentEx();
    ASSERT_TRUE(readAt(at243, writeAt(sent, 243), 243));
    EXPECT_EQ(at243.sngCancelDate, "");
    EXPECT_EQ(at243.playerPlace, 12);
}

TEST(TournamentInfoExTest, UnchangedRecordsAreFiveBytes)
{
    CTournamentInfoEx record = filledTournamentEx();
    record.contentKind = CTournamentInfo::kContentUnchanged;
    EXPECT_EQ(writeAt(record, 400).size(), 5u);
    EXPECT_EQ(record.size(400), 5u);
    EXPECT_EQ(record.toString(0), "CTournamentInfoEx( id=4242 [UNCHANGED] )");

    CInterserverTournamentsCacheTournamentInfoEx cache;
    cache.id = 1;
    cache.originalStartDate = "2024-01-01 00:00:00";
    cache.contentKind = CTournamentInfo::kContentUnchanged;
    EXPECT_EQ(hex(writeAt(cache, 400)), "01 00 00 00 02");
    EXPECT_EQ(cache.size(400), 5u);
    EXPECT_EQ(cache.toString(0),
              "CInterserverTournamentsCacheTournamentInfoEx( id=1 [UNCHANGED] )");
}

TEST(TournamentInfoExTest, DefaultsAndTheConstructorFromTheBase)
{
    CTournamentInfo base = tournamenttest::filledTournament();
    base.contentKind = CTournamentInfo::kContentUnchanged;
    const CTournamentInfoEx ex(base);
    EXPECT_EQ(ex.contentKind, CTournamentInfo::kContentFull);
    EXPECT_EQ(ex.name, "Sunday Million");
    EXPECT_EQ(ex.levelTableName, "Default");
    EXPECT_EQ(ex.startFunds, 100000);
    EXPECT_EQ(ex.spinSelectedPrizeItemIndex, -1);
    EXPECT_TRUE(ex.finishLRAfterFPLT);
    EXPECT_EQ(ex.rummyCardsOnHand, 13u);
    // The extended defaults include the bounty pool of the base record.
    EXPECT_EQ(ex.bountyPrizePool, 0);
    base.bountyPrizePool = 0;
    EXPECT_TRUE(static_cast<const CTournamentInfo&>(ex) == base);
    EXPECT_TRUE(ex == CTournamentInfoEx(tournamenttest::filledTournament()));
}

TEST(TournamentInfoExTest, DefaultTextAppendsTheExtendedFields)
{
    const std::string text = CTournamentInfoEx().toString(0).c_str();
    const std::string expectedTail =
        "resumeDate= groupActivities= attributes=[] [___________________] lvl=0 le= "
        "playTime=1800 brTime=240 regPeriod=0 startFunds=100000 sngCancelDate= lstBegDate= "
        "lstEndDuration=0 lstCancelDuration=0 tag= requirePlayerTag=0 levelChange=84 "
        "numRebuyAllowed=0 rebuyHiChipsAmountThreshold=0 rebuyChipsAmount=0 rebuyChipsCost=0 "
        "addonTimeLimit=0 addonChipsAmount=0 addonChipsCost=0 extraBuyIn=0 virtualPrizePool=0 "
        "numberOfRebuyMade=0 numberOfAddonMade=0 levelTableName=Default "
        "specialPrizeDescription= sharedPrizeType=_ playingTimeoutPrizeType=_ ownerId=0 "
        "ownerGuaranteedPrizeTransactionId=0 ownerPrize2TransactionId=0 finishLRAfterFPLT=1 "
        "finishLRAfterBubble=0 templateTournamentId=0 spinTotalPrizeAmount=0 "
        "spinSelectedPrizeItemIndex=-1 rebuyFee=0 addonFee=0 bountyPrizePool=0 numDecks=1 "
        "rummyCardsOnHand=13 rummyNumDeals=1 shootoutRoundNumber=0 minCash=0 maxCash=0 "
        "avgCash=0 numTables=0 playerPlace=-1/-1 playerExpectedPlace=-1 playerEntryCnt=0 "
        "prize2GrantTicketPrice=0 )";
    EXPECT_EQ(text.rfind("CTournamentInfoEx( id=0 name= state=A ", 0), 0u);
    ASSERT_GE(text.size(), expectedTail.size());
    EXPECT_EQ(text.substr(text.size() - expectedTail.size()), expectedTail);
}

TEST(TournamentInfoExTest, LevelChangePrintsItsLetterAsANumber)
{
    CTournamentInfoEx record;
    EXPECT_NE(std::string(record.toString(0).c_str()).find(" levelChange=84 "), std::string::npos);
    record.levelChangeCount = 2;
    EXPECT_NE(std::string(record.toString(0).c_str()).find(" levelChange=67 "), std::string::npos);
    record.levelChangeCount = 0;
    record.levelChangeAmount = 5;
    EXPECT_EQ(record.levelChange(), 'C');
}

TEST(TournamentInfoExTest, LocalFlagsAreCopiedButNotCompared)
{
    CTournamentInfoEx record = filledTournamentEx();
    record.suppressTicketLeftover = true;
    const CTournamentInfoEx copy = record;
    EXPECT_TRUE(copy.suppressTicketLeftover);
    CTournamentInfoEx other = record;
    other.suppressTicketLeftover = false;
    other.localFlag3 = true;
    EXPECT_TRUE(other == record);
    other.exText = "changed";
    EXPECT_FALSE(other == record);
}

TEST(TournamentCacheRecordTest, CarriesFourTextsAfterTheExtendedRecord)
{
    CInterserverTournamentsCacheTournamentInfoEx cache;
    static_cast<CTournamentInfoEx&>(cache) = filledTournamentEx();
    cache.originalStartDate = "2024-01-01 10:00:00";
    cache.originalCreatedStamp = "2023-12-01 10:00:00";
    cache.originalStartedStamp = "2024-01-01 10:00:05";
    cache.originalEndedStamp = "2024-01-01 14:00:00";
    recordtest::expectWireContract(cache, tournamenttest::tournamentGateVersions());
    recordtest::expectRoundTripEqual(cache);
    CInterserverTournamentsCacheTournamentInfoEx other = cache;
    other.originalEndedStamp = "";
    EXPECT_FALSE(other == cache);

    const std::string text = cache.toString(0).c_str();
    EXPECT_EQ(text.rfind("CInterserverTournamentsCacheTournamentInfoEx( id=4242 ", 0), 0u);
    const std::string tail = " prize2GrantTicketPrice=1500 originalStartDate =2024-01-01 10:00:00 "
                             "originalCreatedStamp =2023-12-01 10:00:00 originalStartedStamp "
                             "=2024-01-01 10:00:05 originalEndedStamp =2024-01-01 14:00:00 )";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(PersistentLikeTournamentRecordTest, KeyNeverTravels)
{
    CPersistentLikeTournamentInfoEx record;
    record.persistentKey = "key-1";
    const Bytes bytes = writeAt(record, 400);
    EXPECT_EQ(hex(bytes), hex(writeAt(CTournamentInfoEx(), 400)));
    CPersistentLikeTournamentInfoEx back;
    ASSERT_TRUE(readAt(back, bytes, 400));
    EXPECT_EQ(back.persistentKey, "");
    EXPECT_FALSE(back == record);
    back.persistentKey = "key-1";
    EXPECT_TRUE(back == record);
    EXPECT_EQ(record.toString(0).view().substr(0, 20), "CTournamentInfoEx( i");
}

TEST(TournamentPlayerSeatedDownTest, ThirteenBytesWithTheEntrysLowByte)
{
    const CTournamentPlayerSeatedDown seated(0x01020304, 9, 300);
    EXPECT_EQ(seated.skinId, 0u);
    EXPECT_EQ(hex(writeAt(seated, 0)), "04 03 02 01 09 00 00 00 2C 00 00 00 00");
    EXPECT_EQ(seated.size(0), 13u);
    const auto back = recordtest::readBack<CTournamentPlayerSeatedDown>(writeAt(seated, 0), 0);
    EXPECT_EQ(back.playerEntryIdx, 44u);
    EXPECT_EQ(seated.toString(0), "CTournamentPlayerSeatedDown( tableId=16909060 playerId=9 "
                                  "playerEntryIdx=300 skinId=0 )");
}

} // namespace Poker::tournament_info_ex_test
