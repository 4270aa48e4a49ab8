#pragma once
// Filled tournament records for the tournament and prize tests: every field holds a value other
// than its default, so a field that the wire drops or swaps shows.

#include "protocol/records/tournament_info_ex.h"
#include "protocol/tests/record_test_support.h"

#include <string>

namespace Poker::tournamenttest {

inline void fillTournament(CTournamentInfo& t)
{
    t.id = 4242;
    t.name = "Sunday Million";
    t.state = 'R';
    t.start = "2024-05-05 18:00:00";
    t.regDate = "2024-05-01 10:00:00";
    t.seatTime = 120;
    t.lateRegistrationTimeLimit = 3600;
    t.rebuyTimeLimit = 1800;
    t.buyIn = 10000;
    t.entryFee = 900;
    t.numEntries = 321;
    t.numReEntries = 21;
    t.numActivePlayers = 250;
    t.GT = 'O';
    t.MT = 'R';
    t.baseTimeout = 3;
    t.PT = 'P';
    t.TT = 'G';
    t.minPlrs = 9;
    t.maxPl = 500;
    t.flags = 0x80001234;
    t.flags2 = 0x5;
    t.guaranteedPrizePool = 1000000;
    t.tblSize = 9;
    t.numPlayersWithTickets = 12;
    t.numPlayersNotParticipated = 3;
    t.numPlayersKicked = 1;
    t.prizeDistribution = 'S';
    t.entryFeeMoneyType = 'f';
    t.feeSharePercent = 30;
    t.playerRegistered = true;
    t.playerReEntryPossible = true;
    t.grantTicketTName = "Ticket";
    t.p2grantTicketTName = "Ticket 2";
    t.entryMethod = 'B';
    t.colorMark = "#FF0000";
    t.grantTicketTId = 77;
    t.lvlTime = 600;
    t.postAddonLvlTime = 700;
    t.style = "gold";
    t.bnty_useKnockout = true;
    t.bnty_knockoutValue = 500;
    t.bnty_useProgressiveKnockout = true;
    t.bnty_progressiveKnockoutPart = 0.5;
    t.bnty_useBounty = true;
    t.bnty_bountyValue = 300;
    t.bnty_useBountyPro = true;
    t.bnty_bountyProValue = 200;
    t.bnty_MoneyType = 'g';
    t.maxEntries = 3;
    t.entryUnionNumPlayers = 27;
    t.fastFoldOccupancy = 11;
    t.fastFoldMinPlayers = 3;
    t.fastFoldFinalStageNumPlayers = 19;
    t.reEntryTimeLimit = 900;
    t.useSeparateBuyInForReEntry = true;
    t.reEntryBuyIn = 8000;
    t.useSeparateEntryFeeForReEntry = true;
    t.reEntryEntryFee = 800;
    t.gameServerId = 5;
    t.groupActivities = {7, 300};
    t.mixedGameTypeName = "HORSE";
    t.ipRestrictionMode = 'I';
    t.gpsRestrictionMode = 'G';
    t.chineseContinuousPlay = 'C';
    t.handForHandMode = 'H';
    t.needClubOwnerConfirm = true;
    t.club = 66;
    t.clubBuyinCommission = 100;
    t.playingTimeLimitInLevels = 12;
    t.gameAnteType = 'B';
    t.mphTemplateTournamentId = 1001;
    t.mphPeriodBetweenSubphases = 1002;
    t.mphPhaseNumber = 1003;
    t.mphSubphaseNumber = 1004;
    t.mphNumSubphases = 1005;
    t.mphFinalTournamentId = 1006;
    t.mphSubphasesFinalDate = "2024-06-01 00:00:00";
    t.prizeTableName = "Big";
    t.tokenPrizeMoneyType = 'h';
    t.tokenPrizeAmount = 40;
    t.tokenPrizeTicketPrice = 50;
    t.ticketDistribution = 'F';
    t.ticketPrice = 2500;
    t.setAttribute("UseLateRegisteringForSitAndGo", "1");
    t.setAttribute("pinToTop", "1");
    t.rabbitHuntingAllowed = true;
    t.rabbitHuntingPrice = 10;
    t.shadowCopyPrizePool = 123456;
    t.prize2MoneyType = 'i';
    t.prize2 = 9999;
    t.bountyPrizePool = 4444;
    t.unregisterDisabledPeriod = 300;
    t.numPrizePlaces = 45;
    t.numUniquePlayers = 280;
    t.remainingPlayersToSuspend = 18;
    t.numLevelsToSuspend = 6;
    t.resumeDate = "2024-05-06 18:00:00";
}

inline CTournamentInfo filledTournament()
{
    CTournamentInfo t;
    fillTournament(t);
    return t;
}

inline CTournamentInfoEx filledTournamentEx()
{
    CTournamentInfoEx t;
    fillTournament(t);
    t.lvl = 7;
    t.le = "2024-05-05 19:10:00";
    t.playTime = 3000;
    t.brTime = 300;
    t.regPeriod = 86400;
    t.startFunds = 20000;
    t.sngCancelDate = "2024-05-05 20:00:00";
    t.exNumber1 = 1;
    t.ticketsNumber = 15;
    t.exNumber2 = 2;
    t.exNumber3 = 300;
    t.prize2DistributionCount = 10;
    t.prize2PoolPerToken = 100;
    t.prize2GrantTicketPlaces = 3;
    t.prize2GrantTicketTId = 88;
    t.prize2GrantTicketPrice = 1500;
    t.exText = "extra";
    t.prize2Distribution = 'P';
    t.requirePlayerTag = true;
    t.tag = "vip";
    t.levelChangeAmount = 50;
    t.levelChangeCount = 2;
    t.numRebuyAllowed = 4;
    t.rebuyHiChipsAmountThreshold = 20000;
    t.rebuyChipsAmount = 20000;
    t.rebuyChipsCost = 10000;
    t.addonTimeLimit = 3600;
    t.addonChipsAmount = 30000;
    t.addonChipsCost = 10000;
    t.extraBuyIn = 5000;
    t.virtualPrizePool = 1;
    t.numberOfRebuyMade = 17;
    t.numberOfAddonMade = 18;
    t.specialPrizeDescription = "A car";
    t.sharedPrizeType = 'I';
    t.playingTimeoutPrizeType = 'E';
    t.ownerId = 31;
    t.ownerGuaranteedPrizeTransactionId = 32;
    t.ownerPrize2TransactionId = 33;
    t.finishLRAfterFPLT = false;
    t.finishLRAfterBubble = true;
    t.templateTournamentId = 34;
    t.lstBegDate = "2024-05-01 00:00:00";
    t.lstEndDuration = -5;
    t.lstCancelDuration = 6;
    t.spinTotalPrizeAmount = 120000;
    t.spinSelectedPrizeItemIndex = 2;
    t.rebuyFee = 900;
    t.addonFee = 800;
    t.levelTableName = "Turbo";
    t.rummyCardsOnHand = 10;
    t.rummyNumDeals = 2;
    t.numDecks = 2;
    t.shootoutRoundNumber = 3;
    t.minCash = 100;
    t.maxCash = 90000;
    t.avgCash = 20000;
    t.numTables = 28;
    t.playerPlace = 12;
    t.playerPlaceOutOf = 250;
    t.playerExpectedPlace = 40;
    t.playerEntryCnt = 2;
    return t;
}

// The hex text of the bytes contains `pattern` ("AC 02").
inline bool containsHex(const recordtest::Bytes& bytes, const std::string& pattern)
{
    return recordtest::hex(bytes).find(pattern) != std::string::npos;
}

// Every gate of the base and the extended records (the last closed version of each).
inline std::vector<std::uint32_t> tournamentGateVersions()
{
    return recordtest::gateVersions({191, 193, 214, 216, 220, 222, 223, 233, 236, 238,
                                     241, 243, 244, 248, 249, 251, 252, 263, 265, 269,
                                     289, 292, 297, 315, 317, 318, 324, 325});
}

} // namespace Poker::tournamenttest
