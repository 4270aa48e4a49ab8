#pragma once
// The field kinds of the message catalogue: each fixes a field's wire form, holder and debug
// text, and is named after the value or record that the field carries ("...List": a counted
// list of those records). The kinds are defined in groups, one source file per family of
// record headers, so that a changed record header rebuilds only the kinds that carry its
// records. Constant data, complete before any code runs: any thread.

#include "protocol/field_holder.h"

#include <cstddef>
#include <cstdint>

namespace Poker::catalogue {

// What a field kind is, for code that walks fields without knowing the record classes.
enum class CFieldLabel : std::uint8_t
{
    UInt32,
    Int32,
    Int64,
    Double,
    String,
    Bool,
    Int8,
    Password,
    Cards,
    Message,
    UIntList,
    IntList,
    FundsList,
    StringList,
    ClientSeatList,
    Record,
    RecordList,
};

enum class CFieldKind : std::uint8_t
{
    // Numbers, flags, texts, passwords, plain lists and nested messages
    // (catalogue_kinds_plain.cpp).
    UInt32,
    Int32,
    Int64,
    Double,
    String,
    Bool,
    Int8,
    Password,
    Message,
    UIntList,
    IntList,
    FundsList,
    StringList,

    // The game rules' records (catalogue_kinds_game_rules.cpp).
    Cards,
    ClientSeatList,
    ClientGameState,
    AnimationEventList,
    RummyClientGameState,
    CallBreakClientGameState,
    CallBreakGameResults,
    Big2ClientGameState,
    TeenPattiClientGameState,
    RndBlockList,
    CurrencyInfo,
    CurrencyInfoList,
    CurrencyExchangeRateInfo,
    CurrencyExchangeRateInfoList,
    InterserverCurrencyCacheCurrencyInfo,
    InterserverCurrencyCacheCurrencyInfoList,

    // Tables (catalogue_kinds_tables.cpp).
    TableInfo,
    TableInfoList,
    TableInfoStateList,
    TablePlayerInfoList,
    TablePlayerInfoExList,
    ClubTablePlayerInfoExList,
    TableSeatList,
    TableInfoForTableHistory,
    TableInfoForTableHistoryList,
    TableSpectatorInfo,
    TableSpectatorInfoList,
    InterserverTableListCacheStickerInfo,
    InterserverTableListCacheStickerInfoList,
    ChatMessageInfoList,
    ConnectedPlayerInfoList,
    ServerInfo,
    ServerInfoList,
    TableEvent,
    TranslationList,

    // Players and accounts (catalogue_kinds_accounts.cpp).
    PlayerInfo,
    PlayerInfoList,
    PlayerInfoLightList,
    AttributesInfo,
    ListenerInfoList,
    PlayerStatisticInfoList,
    PlayerStatisticBaseInfoList,
    LobbyStatDetailList,
    InterserverAchievementList,
    PlayerAchievementList,
    PlayerOptionInfoList,
    CashInfoList,
    FinancialLimitsInfoList,
    PlayerFeatureInfoList,
    ClubFeatureInfoList,
    PlayerLimitsInfo,
    PlayerGroupAssignmentList,
    PersonalJackpotList,

    // Reference data and administration (catalogue_kinds_reference.cpp).
    CountryInfo,
    CountryInfoList,
    NameTranslationList,
    PlayerLevelInfo,
    PlayerLevelInfoList,
    FastMessageInfo,
    FastMessageInfoList,
    ReferalInfoList,
    BatchTransactionItem,
    BatchTransactionItemList,
    EntityCollectionGroupInfoList,
    EntityCollectionPermissionInfoList,
    PlayerNotificationInfoList,
    SkinInfo,
    IPGeoManualInfo,

    // Tournaments (catalogue_kinds_tournaments.cpp).
    TournamentInfoList,
    TournamentInfoEx,
    TournamentInfoExList,
    InterserverTournamentsCacheTournamentInfoEx,
    InterserverTournamentsCacheTournamentInfoExList,
    PrizeConfig,
    LevelsConfig,
    PlayerInTournamentInfo,
    PlayerInTournamentInfoList,
    PlayerInTournamentFeesInfoList,
    TournamentPrizeDistributionList,
    TournamentFuturePrizeDistributionList,
    TournamentShootoutRoundInfoList,
    TournamentPlayerSeatedDownList,
    GrantTicketInfo,
    GrantTicketInfoList,
    HistoryPlayerInTournamentRecList,
    TournamentGroupActivityAssignementInfo,
    TournamentGroupActivityAssignementInfoList,
    BountyPlayerInfoList,
    BountyKnockoutInfoList,
    SpinTournamentBankInfoList,

    // Finished games and hands (catalogue_kinds_game_records.cpp).
    GameInfo,
    GameInfoList,
    ParticipationInfoList,
    ParticipationInfoDataBaseList,
    GameDoneCallbackList,
    GameReplayInfo,
    HandHistoryRecList,
    TransHistoryRecList,
    InsuranceHistoryInfoList,
    InsuranceOffer,
    RunItTwiceOffer,
    JackpotGameInfo,
    JackpotCandidateInfoList,
    PlayerOnTableInfoDataBaseList,

    // Clubs (catalogue_kinds_clubs.cpp).
    ClubInfoList,
    ClubMemberInfo,
    ClubMemberInfoList,
    ClubMembershipRequestInfoList,
    ClubMembershipInviteInfoList,
    ClubTableParticipationRequestInfoList,
    ClubTournamentRegistrationRequestInfoList,
    ClubPlayerHistoryInfoForTableList,
    ClubOwnerHistoryInfoForTable,
    ClubOwnerHistoryInfoForTableList,
    ClubPlayerHistoryInfoForTournamentList,
    ClubOwnerHistoryInfoForTournament,
    ClubOwnerHistoryInfoForTournamentList,
    ClubUnionInfo,
    ClubUnionInfoList,
    ClubUnionMembershipRequestInfoList,
    ClubFinancialHistoryInfoList,
    ClubUnionFinancialHistoryInfoList,
    ClubPlayerOfAgentInfoList,
};
// The catalogue's tables name kinds as K::UInt32, K::TableInfoList, ...
using K = CFieldKind;

inline constexpr std::size_t kFieldKindCount =
    static_cast<std::size_t>(K::ClubPlayerOfAgentInfoList) + 1;

struct CFieldKindRow
{
    CFieldKind kind;
    CFieldSpec::Factory create;
    CFieldLabel label;
};

// The kinds of one source file, in any order.
struct CFieldKindGroup
{
    const CFieldKindRow* rows;
    std::size_t count;
};

extern const CFieldKindGroup kPlainKindGroup;
extern const CFieldKindGroup kGameRuleKindGroup;
extern const CFieldKindGroup kTableKindGroup;
extern const CFieldKindGroup kAccountKindGroup;
extern const CFieldKindGroup kReferenceKindGroup;
extern const CFieldKindGroup kTournamentKindGroup;
extern const CFieldKindGroup kGameRecordKindGroup;
extern const CFieldKindGroup kClubKindGroup;

inline const CFieldKindGroup* const kFieldKindGroups[] = {
    &kPlainKindGroup,     &kGameRuleKindGroup,   &kTableKindGroup,      &kAccountKindGroup,
    &kReferenceKindGroup, &kTournamentKindGroup, &kGameRecordKindGroup, &kClubKindGroup};

// The row of a kind. ELogicError when no group defines it (a kind added to the enum but to
// no group). Any thread.
const CFieldKindRow& fieldKind(CFieldKind kind);

} // namespace Poker::catalogue
