#include "protocol/field_holder.h"
#include "protocol/field_kinds.h"
#include "protocol/message.h"
#include "protocol/record_field.h"
#include "protocol/simple_vector_field.h"
#include "protocol/tests/wire_test_support.h"
#include "protocol/vector_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace Poker::wiretest {
namespace {

struct NamePair
{
    const char* record;
    const char* typeName;
};

// From the list of vector kinds.
const NamePair kVectorKindNames[] = {
    {"CAnimationEvent", "CAnimationEvent"},
    {"CBatchTransactionItem", "CBatchTransactionList"},
    {"CBountyKnockoutInfo", "CBountyKnockoutList"},
    {"CBountyPlayerInfo", "CBountyPlayersList"},
    {"CCashInfo", "CCashInfo"},
    {"CChatMessageInfo", "CChatMessagesInfo"},
    {"CClubFeatureInfo", "CClubFeatureInfoList"},
    {"CClubFinancialHistoryInfo", "CClubFinancialHistoryList"},
    {"CClubInfo", "CClubInfoList"},
    {"CClubMemberInfo", "CClubMemberInfoList"},
    {"CClubMembershipInviteInfo", "CClubMembershipInviteList"},
    {"CClubMembershipRequestInfo", "CClubMembershipRequestList"},
    {"CClubOwnerHistoryInfoForTable", "CClubOwnerHistoryForTableList"},
    {"CClubOwnerHistoryInfoForTournament", "CClubOwnerHistoryForTournamentList"},
    {"CClubPlayerHistoryInfoForTable", "CClubPlayerHistoryForTableList"},
    {"CClubPlayerHistoryInfoForTournament", "CClubPlayerHistoryForTournamentList"},
    {"CClubPlayerOfAgentInfo", "CClubPlayerOfAgentList"},
    {"CClubTableParticipationRequestInfo", "CClubTableParticipationRequestList"},
    {"CClubTablePlayerInfoEx", "CClubTablePlayerInfoExList"},
    {"CClubTournamentRegistrationRequestInfo", "CClubTournamentRegistrationRequestList"},
    {"CClubUnionFinancialHistoryInfo", "CClubUnionFinancialHistoryList"},
    {"CClubUnionInfo", "CClubUnionInfoList"},
    {"CClubUnionMembershipRequestInfo", "CClubUnionMembershipRequestList"},
    {"CConnectedPlayerInfo", "CConnectedPlayerInfoList"},
    {"CCountryInfo", "CCountryInfoList"},
    {"CCurrencyExchangeRateInfo", "CCurrencyExchangeRateList"},
    {"CCurrencyInfo", "CCurrencyList"},
    {"CEntityCollectionGroupInfo", "CEntityCollectionGroupList"},
    {"CEntityCollectionPermissionInfo", "CEntityCollectionPermissionList"},
    {"CFastMessageInfo", "CFastMessageInfoList"},
    {"CFinancialLimitsInfo", "CFinancialLimitsInfo"},
    {"CGameDoneCallback", "CGameDoneCallbackListDescriptor"},
    {"CGameInfo", "CGameInfoList"},
    {"CGrantTicketInfo", "CGrantTicketInfoList"},
    {"CHandHistoryRec", "CHandHistoryList"},
    {"CHistoryPlayerInTournamentRec", "CHistoryPlayerInTournamentList"},
    {"CInsuranceHistoryInfo", "CInsuranceHistoryList"},
    {"CInterserverAchievement", "InterserverAchievements"},
    {"CInterserverCurrencyCacheCurrencyInfo", "CInterserverCurrencyCacheCurrencyInfoList"},
    {"CInterserverTableListCacheStickerInfo", "CInterserverTableListCacheStickerInfoList"},
    {"CInterserverTournamentsCacheTournamentInfoEx",
     "CInterserverTournamentsCacheTournamentInfoExList"},
    {"CJackpotCandidateInfo", "CJackpotCandidateList"},
    {"CListenerInfo", "CListenerInfo"},
    {"CLobbyStatDetail", "CLobbyStatDetail"},
    {"CNameTranslation", "CNameTranslationList"},
    {"CParticipationInfo", "CParticipationInfo"},
    {"CParticipationInfoDataBase", "CParticipationInfoDataBaseList"},
    {"CPersonalJackpot", "CPersonalJackpotList"},
    {"CPlayerAchievement", "PlayerAchievements"},
    {"CPlayerFeatureInfo", "CPlayerFeatureInfoList"},
    {"CPlayerGroupAssignment", "PlayerGroupAssignmentList"},
    {"CPlayerInTournamentFeesInfo", "CPlayerInTournamentFeesInfo"},
    {"CPlayerInTournamentInfo", "CPlayersInTournamentInfo"},
    {"CPlayerInfo", "CPlayersInfo"},
    {"CPlayerInfoLight", "CPlayerInfoLightList"},
    {"CPlayerLevelInfo", "CPlayerLevelInfoList"},
    {"CPlayerNotificationInfo", "CPlayerNotificationInfoList"},
    {"CPlayerOnTableInfoDataBase", "CPlayerOnTableInfoDataBaseList"},
    {"CPlayerOptionInfo", "CPlayerOptionsInfoList"},
    {"CPlayerStatisticBaseInfo", "CPlayerStatisticBaseInfo"},
    {"CPlayerStatisticInfo", "CPlayerStatisticInfo"},
    {"CReferalInfo", "CReferalList"},
    {"CRndBlock", "RndBlocks"},
    {"CServerInfo", "CServerInfo"},
    {"CSpinTournamentBankInfo", "CSpinTournamentBankList"},
    {"CTableInfo", "CTablesInfo"},
    {"CTableInfoForTableHistory", "CTableInfoForTableHistoryList"},
    {"CTableInfoState", "CTableInfoState"},
    {"CTablePlayerInfo", "CTablePlayerInfo"},
    {"CTablePlayerInfoEx", "CTablePlayerInfoEx"},
    {"CTableSeat", "TableSeatList"},
    {"CTableSpectatorInfo", "CTableSpectatorList"},
    {"CTournamentFuturePrizeDistribution", "TournamentFuturePrizeDistributionList"},
    {"CTournamentGroupActivityAssignementInfo", "CTournamentGroupActivityAssignementInfoList"},
    {"CTournamentInfo", "CTournamentsInfo"},
    {"CTournamentInfoEx", "CTournamentsInfoEx"},
    {"CTournamentPlayerSeatedDown", "CTournamentPlayerSeatedDownList"},
    {"CTournamentPrizeDistribution", "TournamentPrizeDistributionList"},
    {"CTournamentShootoutRoundInfo", "CTournamentShootoutRoundList"},
    {"CTransHistoryRec", "CTransHistoryList"},
    {"CTranslation", "Translations"},
};

// From the table of record kinds.
const NamePair kRecordKindNames[] = {
    {"CCardsSet", "CCardsSet"},
    {"CClientGameState", "CClientGameState"},
    {"CRummyClientGameState", "CRummyClientGameState"},
    {"CallBreakClientGameState", "CallBreakClientGameState"},
    {"CBig2ClientGameState", "Big2ClientGameState"},
    {"CTeenPattiClientGameState", "TeenPattiClientGameState"},
    {"CallBreakGameResults", "CallBreakGameResults"},
    {"CServerInfo", "CServerInfo"},
    {"CPlayerInfo", "CPlayerInfo"},
    {"CTableEvent", "CTableEvent"},
    {"CTableInfo", "CTableInfo"},
    {"CTournamentInfoEx", "CTournamentInfoEx"},
    {"CPrizeConfig", "PrizeConfig"},
    {"CLevelsConfig", "LevelsConfig"},
    {"CPlayerInTournamentInfo", "CPlayerInTournamentInfo"},
    {"CInterserverTournamentsCacheTournamentInfoEx",
     "CInterserverTournamentsCacheTournamentInfoEx"},
    {"CAttributesInfo", "CAttributes"},
    {"CGameInfo", "CGameInfo"},
    {"CJackpotGameInfo", "CJackpotGameInfo"},
    {"CPlayerLimitsInfo", "PlayerLimits"},
    {"CTournamentGroupActivityAssignementInfo", "CTournamentGroupActivityAssignementInfo"},
    {"CInterserverCurrencyCacheCurrencyInfo", "CInterserverCurrencyCacheCurrencyInfo"},
    {"CCurrencyInfo", "CCurrencyInfo"},
    {"CCurrencyExchangeRateInfo", "CCurrencyExchangeRate"},
    {"CGameReplayInfo", "CGameReplayInfo"},
    {"CCountryInfo", "CCountryInfo"},
    {"CClubOwnerHistoryInfoForTable", "CClubOwnerHistoryForTable"},
    {"CClubOwnerHistoryInfoForTournament", "CClubOwnerHistoryForTournament"},
    {"CClubMemberInfo", "CClubMemberInfo"},
    {"CPlayerLevelInfo", "CPlayerLevelInfo"},
    {"CFastMessageInfo", "CFastMessageInfoDescriptor"},
    {"CClubUnionInfo", "CClubUnion"},
    {"CInsuranceOffer", "CInsuranceOffer"},
    {"CRunItTwiceOffer", "CRunItTwiceOffer"},
    {"CTableInfoForTableHistory", "CTableInfoForTableHistory"},
    {"CTableSpectatorInfo", "CTableSpectatorInfo"},
    {"CInterserverTableListCacheStickerInfo", "CInterserverTableListCacheStickerInfo"},
    {"CGrantTicketInfo", "CGrantTicket"},
    {"CSkinInfo", "CSkin"},
    {"CBatchTransactionItem", "CBatchTransaction"},
    {"CIPGeoManualInfo", "CIPGeoManual"},
};

TEST(FieldKinds, EveryRecordKindNameIsInTheTable)
{
    std::size_t vectorRows = 0;
    std::size_t recordRows = 0;
    for (const CRecordFieldKinds& row : kRecordFieldKinds) {
        vectorRows += row.vectorTypeName != nullptr;
        recordRows += row.recordTypeName != nullptr;
    }
    EXPECT_EQ(vectorRows, std::size(kVectorKindNames));
    EXPECT_EQ(recordRows, std::size(kRecordKindNames));

    for (const NamePair& expected : kVectorKindNames) {
        const int row = findRecordFieldKinds(expected.record);
        ASSERT_GE(row, 0) << expected.record;
        ASSERT_NE(kRecordFieldKinds[row].vectorTypeName, nullptr) << expected.record;
        EXPECT_STREQ(kRecordFieldKinds[row].vectorTypeName, expected.typeName);
    }
    for (const NamePair& expected : kRecordKindNames) {
        const int row = findRecordFieldKinds(expected.record);
        ASSERT_GE(row, 0) << expected.record;
        ASSERT_NE(kRecordFieldKinds[row].recordTypeName, nullptr) << expected.record;
        EXPECT_STREQ(kRecordFieldKinds[row].recordTypeName, expected.typeName);
    }

    std::set<std::string> classes;
    for (const CRecordFieldKinds& row : kRecordFieldKinds) {
        EXPECT_TRUE(classes.insert(row.recordType).second) << "twice: " << row.recordType;
        EXPECT_EQ(row.constructedWithOne, std::strcmp(row.recordType, "CPrizeConfig") == 0 ||
                                              std::strcmp(row.recordType, "CLevelsConfig") == 0)
            << row.recordType;
    }
}

TEST(FieldKinds, LookupIgnoresTheNamespace)
{
    EXPECT_EQ(findRecordFieldKinds("Poker::CTableInfo"), findRecordFieldKinds("CTableInfo"));
    EXPECT_EQ(findRecordFieldKinds("CTableInf"), -1);
    EXPECT_EQ(findRecordFieldKinds("CTableInfoX"), -1);
}

TEST(FieldKinds, DescriptorsReportTheirTypeNames)
{
    using orv::base::CStringUtf8;
    const std::unique_ptr<const CFieldDescriptor> descriptors[] = {
        std::make_unique<CIntFieldDescriptor>("f", "", 0, false),
        std::make_unique<CUIntFieldDescriptor>("f", "", 0, false),
        std::make_unique<CFundsFieldDescriptor>("f", "", 0, false),
        std::make_unique<CDoubleFieldDescriptor>("f", "", 0, false),
        std::make_unique<CStringFieldDescriptor>("f", "", 0, false),
        std::make_unique<CByteIntFieldDescriptor>("f", "", 0, false),
        std::make_unique<CBoolFieldDescriptor>("f", "", 0, false),
        std::make_unique<CPasswordStringDescriptor>("f", "", 0, false),
        std::make_unique<CMessageWrapperDescriptor>("f", "", 0, false),
        std::make_unique<CIntListDescriptor>("f", "", 0, false),
        std::make_unique<CUIntListDescriptor>("f", "", 0, false),
        std::make_unique<CFundsListDescriptor>("f", "", 0, false),
        std::make_unique<CStringListDescriptor>("f", "", 0, false),
        std::make_unique<CSeatListDescriptor<CClientSeat>>("f", "", 0, false),
        std::make_unique<CSelfFieldDescriptor<CCardsSet>>("f", "", 0, false),
        std::make_unique<CVectorFieldDescriptor<CServerInfo>>("f", "", 0, false),
        std::make_unique<CSelfFieldDescriptor<CServerInfo>>("f", "", 0, false),
        std::make_unique<CSelfFieldDescriptor<CPrizeConfig>>("f", "", 0, false),
    };
    const char* const expected[] = {
        "int",         "uint",        "Funds",          "double",          "string",
        "int",         "bool",        "PasswordString", "CMessage",        "IntList",
        "UIntList",    "FundsList",   "StringList",     "CClientSeatList", "CCardsSet",
        "CServerInfo", "CServerInfo", "PrizeConfig",
    };
    static_assert(std::size(descriptors) == std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_STREQ(descriptors[i]->typeName(), expected[i]) << i;
        // Each descriptor makes a holder of its own kind.
        EXPECT_NE(descriptors[i]->createHolder(), nullptr) << i;
    }
}

} // namespace
} // namespace Poker::wiretest
