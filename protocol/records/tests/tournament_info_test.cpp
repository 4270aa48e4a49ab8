// The tournament record's wire form (gates, fillers, the short form) and its debug text.

#include "protocol/records/tests/tournament_test_support.h"
#include "protocol/records/tournament_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Poker::tournament_info_test {

using recordtest::Bytes;
using recordtest::hex;
using recordtest::readAt;
using recordtest::writeAt;
using tournamenttest::containsHex;
using tournamenttest::filledTournament;

TEST(TournamentInfoTest, KeepsTheWireContractAtEveryGate)
{
    recordtest::expectWireContract(filledTournament(), tournamenttest::tournamentGateVersions());
    recordtest::expectWireContract(CTournamentInfo(), tournamenttest::tournamentGateVersions());
    recordtest::expectRoundTripEqual(filledTournament());
}

TEST(TournamentInfoTest, GoldenSizesOfTheDefaultRecord)
{
    struct Case
    {
        std::uint32_t version;
        std::uint64_t size;
    };
    const CTournamentInfo record;
    for (const Case& c : {Case{100, 134}, Case{200, 170}, Case{240, 187}, Case{250, 192},
                          Case{300, 213}, Case{326, 225}, Case{recordtest::kNewest, 225}}) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(record.size(c.version), c.size);
        EXPECT_EQ(writeAt(record, c.version).size(), c.size);
    }
}

TEST(TournamentInfoTest, UnchangedRecordIsIdAndMarkerOnly)
{
    CTournamentInfo record = filledTournament();
    record.id = 7;
    record.contentKind = CTournamentInfo::kContentUnchanged;
    EXPECT_EQ(hex(writeAt(record, 400)), "07 00 00 00 02");
    EXPECT_EQ(record.size(400), 5u);
    EXPECT_EQ(record.fieldsToString(400), "id=7 [UNCHANGED]");
    EXPECT_EQ(record.toString(400), "CTournamentInfo( id=7 [UNCHANGED] )");

    CTournamentInfo held = filledTournament();
    ASSERT_TRUE(readAt(held, writeAt(record, 400), 400));
    EXPECT_EQ(held.id, 7u);
    EXPECT_EQ(held.contentKind, CTournamentInfo::kContentUnchanged);
    EXPECT_EQ(held.name, "Sunday Million");
    EXPECT_EQ(held.buyIn, 10000);
}

// A closed gate stores the value its field names, whatever the record held before.
TEST(TournamentInfoTest, ClosedGatesStoreTheirFallbacks)
{
    struct Case
    {
        std::uint32_t version;
        std::function<void(const CTournamentInfo&)> check;
    };
    const Case cases[] = {
        {292,
         [](const CTournamentInfo& t) {
             EXPECT_EQ(t.regDate, "");
             EXPECT_EQ(t.seatTime, 0u);
             EXPECT_EQ(t.lateRegistrationTimeLimit, 0u);
             EXPECT_EQ(t.rebuyTimeLimit, 0u);
         }},
        {317, [](const CTournamentInfo& t) { EXPECT_EQ(t.minPlrs, 2u); }},
        {214, [](const CTournamentInfo& t) { EXPECT_EQ(t.prizeTableName, "Default"); }},
        {241, [](const CTournamentInfo& t) { EXPECT_EQ(t.tokenPrizeMoneyType, '_'); }},
        {318, [](const CTournamentInfo& t) { EXPECT_EQ(t.ticketDistribution, ' '); }},
        {265, [](const CTournamentInfo& t) { EXPECT_EQ(t.prize2MoneyType, '_'); }},
        {238, [](const CTournamentInfo& t) { EXPECT_EQ(t.handForHandMode, '_'); }},
        {252, [](const CTournamentInfo& t) { EXPECT_EQ(t.p2grantTicketTName, ""); }},
        {223, [](const CTournamentInfo& t) { EXPECT_EQ(t.numReEntries, 0u); }},
        {248, [](const CTournamentInfo& t) { EXPECT_EQ(t.playingTimeLimitInLevels, 0u); }},
        // The attributes stay as they were.
        {216, [](const CTournamentInfo& t) { EXPECT_EQ(t.getAttribute("held", "none"), "yes"); }},
    };
    const CTournamentInfo sent = filledTournament();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CTournamentInfo target = filledTournament();
        target.setAttribute("held", "yes");
        target.prize2MoneyType = 'x';
        ASSERT_TRUE(readAt(target, writeAt(sent, c.version), c.version));
        c.check(target);
    }
}

TEST(TournamentInfoTest, PlayingLimitTravelsAsZerosUpTo248)
{
    CTournamentInfo record;
    record.club = 0x0C0C0C0C;
    record.playingTimeLimitInLevels = 0x0BADF00D;
    // club, commission 0, the limit, gameAnteType '_'.
    EXPECT_TRUE(containsHex(writeAt(record, 248), "0C 0C 0C 0C 00 00 00 00 00 5F"));
    EXPECT_TRUE(containsHex(writeAt(record, 249), "0C 0C 0C 0C 00 0D F0 AD 0B 5F"));
}

TEST(TournamentInfoTest, MultiPhaseFillersFollowTheVersion)
{
    CTournamentInfo record;
    record.mphTemplateTournamentId = 0x01010101;
    record.mphPeriodBetweenSubphases = 0x02020202;
    record.mphPhaseNumber = 0x03030303;
    record.mphSubphaseNumber = 0x04040404;
    record.mphNumSubphases = 0x05050505;
    record.mphFinalTournamentId = 0x06060606;
    record.mphSubphasesFinalDate = "D";
    struct Case
    {
        std::uint32_t version;
        const char* block;
    };
    const Case cases[] = {
        {200, "01 01 01 01 00 00 00 00 02 02 02 02 03 03 03 03 04 04 04 04 05 05 05 05 00 00 00 "
              "00 00 00 00 00"},
        {240, "01 01 01 01 02 02 02 02 03 03 03 03 04 04 04 04 05 05 05 05 00 00 00 00 06 06 06 "
              "06 01 00 44"},
        {249, "01 01 01 01 02 02 02 02 03 03 03 03 04 04 04 04 05 05 05 05 06 06 06 06 01 00 44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const Bytes bytes = writeAt(record, c.version);
        EXPECT_TRUE(containsHex(bytes, c.block)) << hex(bytes);
        const auto back = recordtest::readBack<CTournamentInfo>(bytes, c.version);
        EXPECT_EQ(back.mphNumSubphases, 0x05050505u);
        EXPECT_EQ(back.mphFinalTournamentId, c.version > 233 ? 0x06060606u : 0u);
    }
    // At version 200 the block ends the record.
    const std::string tail = hex(writeAt(record, 200));
    EXPECT_EQ(tail.substr(tail.size() - std::string(cases[0].block).size()), cases[0].block);
}

TEST(TournamentInfoTest, GroupActivitiesAreAVarUintSet)
{
    CTournamentInfo record;
    record.gameServerId = 0xABCDEF01;
    record.groupActivities = {300, 7};
    EXPECT_TRUE(containsHex(writeAt(record, 400), "01 EF CD AB 02 07 AC 02"));
    EXPECT_EQ(record.groupActivitiesText(","), "7,300");
    EXPECT_EQ(record.groupActivitiesText(", "), "7, 300");
}

TEST(TournamentInfoTest, DefaultTextListsEveryField)
{
    EXPECT_EQ(
        CTournamentInfo().toString(0),
        "CTournamentInfo( id=0 name= state=A plrs=0/0/0 gameServerId=0 numPlayersWithTickets=0 "
        "numPlayersNotParticipated=0 numPlayersKicked=0 TT=S GT=H PT=F MT=P minPlrs=2 maxPl=0 "
        "start= regDate= seatTime=90 lateRegistrationTimeLimit=0 rebuyTimeLimit=0 tblSize=6 "
        "prizeDistribution=84 playerRegistered=0 playerReEntryPossible=0 grantTicketTName= "
        "p2grantTicketTName= entryMethod=77 colorMark= grantTicketTId=0 lvlTime=300 "
        "postAddonLvlTime=0 style= bnty_useKnockout=0 bnty_knockoutValue=0 "
        "bnty_useProgressiveKnockout=0 bnty_progressiveKnockoutPart=0 bnty_useBounty=0 "
        "bnty_bountyValue=0 bnty_useBountyPro=0 bnty_bountyProValue=0 bnty_MoneyType=P "
        "bountyPrizePool=0 maxEntries=1 entryUnionNumPlayers=18 fastFoldOccupancy=10 "
        "fastFoldMinPlayers=2 fastFoldFinalStageNumPlayers=18 reEntryTimeLimit=0 "
        "useSeparateBuyInForReEntry=0 reEntryBuyIn=0 useSeparateEntryFeeForReEntry=0 "
        "reEntryEntryFee=0 mixedGameTypeName= ipRestrictionMode=_ gpsRestrictionMode=_ "
        "chineseContinuousPlay=_ handForHandMode=_ needClubOwnerConfirm=0 club=0 "
        "clubBuyinCommission=0 playingTimeLimitInLevels=0 gameAnteType=_ "
        "mphTemplateTournamentId=0 mphPeriodBetweenSubphases=0 mphPhaseNumber=0 "
        "mphSubphaseNumber=0 mphNumSubphases=0 mphFinalTournamentId=0 mphSubphasesFinalDate= "
        "prizeTableName=Default tokenPrizeMoneyType=_ tokenPrizeAmount=0 tokenPrizeTicketPrice=0 "
        "ticketDistribution=32 ticketPrice=0 rabbitHuntingAllowed=0 rabbitHuntingPrice=0 "
        "shadowCopyPrizePool=0 prize2=0 prize2MoneyType=P unregisterDisabledPeriod=0 "
        "numPrizePlaces=0 numUniquePlayers=0 remainingPlayersToSuspend=0 numLevelsToSuspend=0 "
        "resumeDate= groupActivities= attributes=[] [___________________] )");
}

TEST(TournamentInfoTest, FilledTextShowsLettersNumbersAndFlags)
{
    CTournamentInfo record = filledTournament();
    record.clearAttributes();
    record.setAttribute("pinToTop", "1");
    const std::string text = record.fieldsToString(0).c_str();
    for (const char* piece :
         {"id=4242 name=Sunday Million state=R plrs=250/321/21 ", " TT=G GT=O PT=P MT=R ",
          " prizeDistribution=83 ", " entryMethod=66 ", " bnty_progressiveKnockoutPart=0.5 ",
          " ticketDistribution=70 ", " prize2MoneyType=i ", " groupActivities=7,300 ",
          " attributes=['pinToTop':'1'] [___ReAcAp___Rb__Lr__FrCpStRt]"}) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
}

TEST(TournamentInfoTest, FlagSlotsShareBitsAndZeroLettersPrintEscaped)
{
    CTournamentInfo record;
    record.flags = 0x12;
    record.state = 0;
    const std::string text = record.fieldsToString(0).c_str();
    const std::string ending = " [Pr___Ac____________St_]";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    EXPECT_NE(text.find(" state=\\0 "), std::string::npos);

    record.flags = 0xE0000000;
    record.flags2 = 0;
    const std::string high = record.fieldsToString(0).c_str();
    const std::string highEnding = " [_____________TcFmFr___]";
    EXPECT_EQ(high.substr(high.size() - highEnding.size()), highEnding);
}

TEST(TournamentInfoTest, EqualityIgnoresContentKindAndClubCommission)
{
    const CTournamentInfo base = filledTournament();
    CTournamentInfo other = base;
    other.contentKind = CTournamentInfo::kContentUnchanged;
    other.clubBuyinCommission = 1;
    EXPECT_TRUE(other == base);

    struct Change
    {
        const char* name;
        std::function<void(CTournamentInfo&)> apply;
    };
    const Change changes[] = {
        {"club", [](CTournamentInfo& t) { t.club = 1; }},
        {"id", [](CTournamentInfo& t) { t.id = 1; }},
        {"attribute", [](CTournamentInfo& t) { t.setAttribute("pinToTop", "0"); }},
        {"group activity", [](CTournamentInfo& t) { t.groupActivities.insert(8); }},
        {"knockout part", [](CTournamentInfo& t) { t.bnty_progressiveKnockoutPart = 0.25; }},
        {"resume date", [](CTournamentInfo& t) { t.resumeDate = ""; }},
    };
    for (const Change& change : changes) {
        CTournamentInfo changed = base;
        change.apply(changed);
        EXPECT_FALSE(changed == base) << change.name;
    }
    CTournamentInfo nan = base;
    nan.bnty_progressiveKnockoutPart = std::nan("");
    EXPECT_FALSE(nan == nan);
}

} // namespace Poker::tournament_info_test
