#pragma once
// Which field kinds exist for each wire record of the protocol, and the fixed type name that
// each kind's descriptor reports. The names follow no rule ("CCurrencyList" for a list of
// CCurrencyInfo, "Big2ClientGameState" for one CBig2ClientGameState), so they are data.
//
// A record type plugs into the record kinds by specialising CFieldKindTraits, normally with
// the macro below, written in namespace Poker after the record's class:
//     VQ_RECORD_FIELD_KINDS(CTableInfo);
// The macro looks the class name up in kRecordFieldKinds at compile time (a name missing
// from the table does not compile). CVectorFieldDescriptor<T> and CSelfFieldDescriptor<T>
// then report the names of the row, and compile only for the kinds the row has.

#include <cstddef>

namespace Poker {

struct CRecordFieldKinds
{
    const char* recordType;     // the class name, without namespace
    const char* vectorTypeName; // null: the record stands in no list field
    const char* recordTypeName; // null: the record stands in no single-record field
    bool constructedWithOne;    // its record field builds the record with the argument 1
};

inline constexpr CRecordFieldKinds kRecordFieldKinds[] = {
    {"CListenerInfo", "CListenerInfo", nullptr, false},
    {"CClubTablePlayerInfoEx", "CClubTablePlayerInfoExList", nullptr, false},
    {"CInterserverTournamentsCacheTournamentInfoEx",
     "CInterserverTournamentsCacheTournamentInfoExList",
     "CInterserverTournamentsCacheTournamentInfoEx", false},
    {"CLevelsConfig", nullptr, "LevelsConfig", true},
    {"CParticipationInfo", "CParticipationInfo", nullptr, false},
    {"CParticipationInfoDataBase", "CParticipationInfoDataBaseList", nullptr, false},
    {"CPersonalJackpot", "CPersonalJackpotList", nullptr, false},
    {"CPlayerGroupAssignment", "PlayerGroupAssignmentList", nullptr, false},
    {"CPlayerInTournamentFeesInfo", "CPlayerInTournamentFeesInfo", nullptr, false},
    {"CPlayerInTournamentInfo", "CPlayersInTournamentInfo", "CPlayerInTournamentInfo", false},
    {"CPlayerInfo", "CPlayersInfo", "CPlayerInfo", false},
    {"CPlayerInfoLight", "CPlayerInfoLightList", nullptr, false},
    {"CPrizeConfig", nullptr, "PrizeConfig", true},
    {"CRndBlock", "RndBlocks", nullptr, false},
    {"CServerInfo", "CServerInfo", "CServerInfo", false},
    {"CTableEvent", nullptr, "CTableEvent", false},
    {"CTableInfo", "CTablesInfo", "CTableInfo", false},
    {"CTableInfoState", "CTableInfoState", nullptr, false},
    {"CTablePlayerInfo", "CTablePlayerInfo", nullptr, false},
    {"CTablePlayerInfoEx", "CTablePlayerInfoEx", nullptr, false},
    {"CTableSeat", "TableSeatList", nullptr, false},
    {"CTournamentFuturePrizeDistribution", "TournamentFuturePrizeDistributionList", nullptr, false},
    {"CTournamentInfo", "CTournamentsInfo", nullptr, false},
    {"CTournamentInfoEx", "CTournamentsInfoEx", "CTournamentInfoEx", false},
    {"CTournamentPlayerSeatedDown", "CTournamentPlayerSeatedDownList", nullptr, false},
    {"CTournamentPrizeDistribution", "TournamentPrizeDistributionList", nullptr, false},
    {"CTranslation", "Translations", nullptr, false},
    {"CAttributesInfo", nullptr, "CAttributes", false},
    {"CBatchTransactionItem", "CBatchTransactionList", "CBatchTransaction", false},
    {"CBountyKnockoutInfo", "CBountyKnockoutList", nullptr, false},
    {"CBountyPlayerInfo", "CBountyPlayersList", nullptr, false},
    {"CCashInfo", "CCashInfo", nullptr, false},
    {"CChatMessageInfo", "CChatMessagesInfo", nullptr, false},
    {"CClubFeatureInfo", "CClubFeatureInfoList", nullptr, false},
    {"CClubFinancialHistoryInfo", "CClubFinancialHistoryList", nullptr, false},
    {"CClubInfo", "CClubInfoList", nullptr, false},
    {"CClubMemberInfo", "CClubMemberInfoList", "CClubMemberInfo", false},
    {"CClubMembershipInviteInfo", "CClubMembershipInviteList", nullptr, false},
    {"CClubMembershipRequestInfo", "CClubMembershipRequestList", nullptr, false},
    {"CClubOwnerHistoryInfoForTable", "CClubOwnerHistoryForTableList", "CClubOwnerHistoryForTable",
     false},
    {"CClubOwnerHistoryInfoForTournament", "CClubOwnerHistoryForTournamentList",
     "CClubOwnerHistoryForTournament", false},
    {"CClubPlayerHistoryInfoForTable", "CClubPlayerHistoryForTableList", nullptr, false},
    {"CClubPlayerHistoryInfoForTournament", "CClubPlayerHistoryForTournamentList", nullptr, false},
    {"CClubPlayerOfAgentInfo", "CClubPlayerOfAgentList", nullptr, false},
    {"CClubTableParticipationRequestInfo", "CClubTableParticipationRequestList", nullptr, false},
    {"CClubTournamentRegistrationRequestInfo", "CClubTournamentRegistrationRequestList", nullptr,
     false},
    {"CClubUnionFinancialHistoryInfo", "CClubUnionFinancialHistoryList", nullptr, false},
    {"CClubUnionInfo", "CClubUnionInfoList", "CClubUnion", false},
    {"CClubUnionMembershipRequestInfo", "CClubUnionMembershipRequestList", nullptr, false},
    {"CConnectedPlayerInfo", "CConnectedPlayerInfoList", nullptr, false},
    {"CCountryInfo", "CCountryInfoList", "CCountryInfo", false},
    {"CCurrencyExchangeRateInfo", "CCurrencyExchangeRateList", "CCurrencyExchangeRate", false},
    {"CCurrencyInfo", "CCurrencyList", "CCurrencyInfo", false},
    {"CEntityCollectionGroupInfo", "CEntityCollectionGroupList", nullptr, false},
    {"CEntityCollectionPermissionInfo", "CEntityCollectionPermissionList", nullptr, false},
    {"CFastMessageInfo", "CFastMessageInfoList", "CFastMessageInfoDescriptor", false},
    {"CFinancialLimitsInfo", "CFinancialLimitsInfo", nullptr, false},
    {"CGameDoneCallback", "CGameDoneCallbackListDescriptor", nullptr, false},
    {"CGameInfo", "CGameInfoList", "CGameInfo", false},
    {"CGameReplayInfo", nullptr, "CGameReplayInfo", false},
    {"CGrantTicketInfo", "CGrantTicketInfoList", "CGrantTicket", false},
    {"CHandHistoryRec", "CHandHistoryList", nullptr, false},
    {"CHistoryPlayerInTournamentRec", "CHistoryPlayerInTournamentList", nullptr, false},
    {"CIPGeoManualInfo", nullptr, "CIPGeoManual", false},
    {"CInsuranceHistoryInfo", "CInsuranceHistoryList", nullptr, false},
    {"CInsuranceOffer", nullptr, "CInsuranceOffer", false},
    {"CInterserverAchievement", "InterserverAchievements", nullptr, false},
    {"CInterserverCurrencyCacheCurrencyInfo", "CInterserverCurrencyCacheCurrencyInfoList",
     "CInterserverCurrencyCacheCurrencyInfo", false},
    {"CInterserverTableListCacheStickerInfo", "CInterserverTableListCacheStickerInfoList",
     "CInterserverTableListCacheStickerInfo", false},
    {"CJackpotCandidateInfo", "CJackpotCandidateList", nullptr, false},
    {"CJackpotGameInfo", nullptr, "CJackpotGameInfo", false},
    {"CLobbyStatDetail", "CLobbyStatDetail", nullptr, false},
    {"CNameTranslation", "CNameTranslationList", nullptr, false},
    {"CPlayerAchievement", "PlayerAchievements", nullptr, false},
    {"CPlayerFeatureInfo", "CPlayerFeatureInfoList", nullptr, false},
    {"CPlayerLevelInfo", "CPlayerLevelInfoList", "CPlayerLevelInfo", false},
    {"CPlayerLimitsInfo", nullptr, "PlayerLimits", false},
    {"CPlayerNotificationInfo", "CPlayerNotificationInfoList", nullptr, false},
    {"CPlayerOnTableInfoDataBase", "CPlayerOnTableInfoDataBaseList", nullptr, false},
    {"CPlayerOptionInfo", "CPlayerOptionsInfoList", nullptr, false},
    {"CPlayerStatisticBaseInfo", "CPlayerStatisticBaseInfo", nullptr, false},
    {"CPlayerStatisticInfo", "CPlayerStatisticInfo", nullptr, false},
    {"CReferalInfo", "CReferalList", nullptr, false},
    {"CRunItTwiceOffer", nullptr, "CRunItTwiceOffer", false},
    {"CSkinInfo", nullptr, "CSkin", false},
    {"CSpinTournamentBankInfo", "CSpinTournamentBankList", nullptr, false},
    {"CTableInfoForTableHistory", "CTableInfoForTableHistoryList", "CTableInfoForTableHistory",
     false},
    {"CTableSpectatorInfo", "CTableSpectatorList", "CTableSpectatorInfo", false},
    {"CTournamentGroupActivityAssignementInfo", "CTournamentGroupActivityAssignementInfoList",
     "CTournamentGroupActivityAssignementInfo", false},
    {"CTournamentShootoutRoundInfo", "CTournamentShootoutRoundList", nullptr, false},
    {"CTransHistoryRec", "CTransHistoryList", nullptr, false},
    {"CAnimationEvent", "CAnimationEvent", nullptr, false},
    {"CBig2ClientGameState", nullptr, "Big2ClientGameState", false},
    {"CClientGameState", nullptr, "CClientGameState", false},
    {"CRummyClientGameState", nullptr, "CRummyClientGameState", false},
    {"CTeenPattiClientGameState", nullptr, "TeenPattiClientGameState", false},
    {"CallBreakClientGameState", nullptr, "CallBreakClientGameState", false},
    {"CallBreakGameResults", nullptr, "CallBreakGameResults", false},
    {"CCardsSet", nullptr, "CCardsSet", false},
};

namespace field_kind_detail {

constexpr bool sameText(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The part after the last "::", so that qualified names find their row.
constexpr const char* unqualified(const char* name)
{
    const char* last = name;
    for (const char* p = name; *p != '\0'; ++p) {
        if (p[0] == ':' && p[1] == ':') {
            last = p + 2;
        }
    }
    return last;
}

} // namespace field_kind_detail

// The row of a record class name (qualified names work too), or -1.
constexpr int findRecordFieldKinds(const char* recordType)
{
    const char* name = field_kind_detail::unqualified(recordType);
    int index = 0;
    for (const CRecordFieldKinds& row : kRecordFieldKinds) {
        if (field_kind_detail::sameText(row.recordType, name)) {
            return index;
        }
        ++index;
    }
    return -1;
}

// Specialised for every record type that stands in message fields. Members:
//   static constexpr const char* vectorTypeName;   // null when there is no list kind
//   static constexpr const char* recordTypeName;   // null when there is no record kind
//   static constexpr bool constructedWithOne;
template <class T> struct CFieldKindTraits;

} // namespace Poker

// Registers a record type by its class name (qualified names work too); use inside
// namespace Poker.
#define VQ_RECORD_FIELD_KINDS(Type)                                                                \
    template <> struct CFieldKindTraits<Type>                                                      \
    {                                                                                              \
        static constexpr int row = ::Poker::findRecordFieldKinds(#Type);                           \
        static_assert(row >= 0, "not a record type of the protocol: " #Type);                      \
        static constexpr const char* vectorTypeName =                                              \
            ::Poker::kRecordFieldKinds[row < 0 ? 0 : row].vectorTypeName;                          \
        static constexpr const char* recordTypeName =                                              \
            ::Poker::kRecordFieldKinds[row < 0 ? 0 : row].recordTypeName;                          \
        static constexpr bool constructedWithOne =                                                 \
            ::Poker::kRecordFieldKinds[row < 0 ? 0 : row].constructedWithOne;                      \
    }
