#pragma once
// The configuration that the lobby server sends ("miniConfigXML" of "ConfigureClient"): typed
// properties with compiled-in defaults, its own tables (rates, spin prizes, VPIP limits,
// reserved endpoints, HTTP endpoint groups), the configuration sections, the prize and levels
// tables of "RulesConfig", and a few values that the session stores here.
//
//   <mini-config>
//     <property-uint name="MaxChatStringLength" value="127"/>
//     <property-uint-list name="TableAllowedSeats"><item value="6"/></property-uint-list>
//     <rate-table><rate-item level="1" amount-from="0" name="Bronze"/></rate-table>
//     <reserved-endpoints>
//       <endpoint value="lobby.example.com"/>
//       <endpoints type="web-api" platform="any"><endpoint value="api.example.com" ping="/p"/>
//       </endpoints>
//     </reserved-endpoints>
//     <custom-options>...</custom-options>  (and the other section elements)
//   </mini-config>
//
// The first element of a property's kind and name counts; the root's name is free. The
// platform key of this client in the server's documents is "macosx" ("reserved-endpoints-macosx",
// endpoint groups with platform="macosx"), as the server's documents spell it.
//
// load is a transaction: the document is read into a fresh set of values, and only a document
// that was read completely replaces what is held (by the merge rules of the table below). A
// failed load changes nothing, not even the version.
//
// Addresses of web pages and the login's parameters: endpoints without a scheme become https
// addresses; a trusted URL needs https unless it points at a loopback host and loopback hosts
// are trusted (setTrustLoopbackHosts, off by default), so the session's text never travels in
// clear or to another local process by default.
//
// Threads: load, setPrizeConfig and setLevelsConfig run on the data model's worker thread; the
// accessors and queries on the GUI thread and the worker thread. One recursive mutex guards the
// held values (queries call queries under it); a reader sees the whole previous configuration
// or the whole new one. Every getter returns a copy. Lock order: this mutex, then a
// converter's mutex or a section's own mutex.

#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "config/converters/converter_registry.h"
#include "config/sections/client_add_money_limits_config.h"
#include "config/sections/club_sections_config.h"
#include "config/sections/custom_games_config.h"
#include "config/sections/custom_options_config.h"
#include "config/sections/fixed_rake_config.h"
#include "config/sections/insurance_config.h"
#include "config/sections/mixed_games_config.h"
#include "config/sections/table_cash_table_config.h"
#include "protocol/records/levels_config.h"
#include "protocol/records/prize_config.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QUrl;

namespace orv::base::xml {
class CXmlElem;
} // namespace orv::base::xml

namespace Poker::common {
class CPokerConfiguration;
} // namespace Poker::common

namespace Poker {

// The custom games section ("custom-games") as the mini configuration holds it: read into a
// fresh instance by a load and taken over with the rest. Its one use of the section class is
// in mini_config_custom_games.cpp.
class CMiniConfigCustomGames
{
public:
    CMiniConfigCustomGames();
    ~CMiniConfigCustomGames();
    CMiniConfigCustomGames(const CMiniConfigCustomGames&) = delete;
    CMiniConfigCustomGames& operator=(const CMiniConfigCustomGames&) = delete;

    // Reads the root's "custom-games" element; a missing element and XML faults are passed
    // over, an invalid definition raises.
    void configure(const orv::base::xml::CXmlElem& root);
    // Takes the games of a freshly read instance.
    void takeOver(CMiniConfigCustomGames& read);
    // The game of that name; a default game (empty name) when there is none.
    CCustomGame getGame(const orv::base::CStringUtf8& name) const;
    std::vector<CCustomGame> games() const;

private:
    struct Section;
    std::unique_ptr<Section> m_section;
};

namespace miniconfig {
using Text = orv::base::CStringUtf8;
using UIntList = std::vector<std::uint32_t>;
using FundsList = std::vector<std::int64_t>;
using FloatList = std::vector<double>;
using TextList = std::vector<orv::base::CStringUtf8>;
using EnumList = std::vector<std::int32_t>;
using SpinPrizeTables = std::map<orv::base::CStringUtf8, std::uint32_t>;

// How a list read by load replaces the held one.
enum class EListMerge
{
    Always,   // taken as read, also empty
    NotEmpty, // taken only when it has items; otherwise the held list stays
};
} // namespace miniconfig

// The property table. Defaults are expressions evaluated in the constructor, where `brand` is
// the CPokerConfiguration the instance was built with.
//
//   SCALAR(kind, type, Name, default)  kind:
//       UInt          "property-uint"
//       Funds         "property-uint" read as a signed 64-bit amount
//       Float         "property-float"
//       Bool          "property-bool"; exactly "true" is true
//       Caption       "property-str", never read when the brand uses its own caption
//       AvatarBase    "property-str" with "/" appended unless empty or ending in one; its
//                     accessor is getAvatarUrlProperty (getAvatarUrl is the query)
//       MoneyType     "property-str" holding a "MoneyType" key; empty keeps the default
//       CustomOption  no element: the custom option of that name is "true"
//   ENUM(Name, converter, default)     "property-enum", the converter's value of the key (0 for
//       an unknown key; the default for a missing element or attribute)
//   LIST(kind, type, Name, sorted, merge, default)  kind: UInt and Funds "property-uint-list",
//       Float "property-float-list", Str "property-str-list"; a missing element reads as empty
//   ENUM_LIST(Name, converter, merge, default)  "property-enum-list"; a missing element keeps
//       the default
//
// Every scalar is taken from each load (an omitted one returns to its default); lists follow
// their merge column.
// clang-format off
#define VQ_MINI_CONFIG_SCALARS(SCALAR, ENUM)                                                       \
    SCALAR(Caption,   Text,          ClientTitle, captionDefault(brand))                           \
    SCALAR(AvatarBase, Text,         AvatarUrl, Text())                                            \
    SCALAR(MoneyType, std::int32_t,  JackpotMoneyType, 'R')                                        \
    SCALAR(UInt,      std::uint32_t, ClientAutoLogoutTimeout, 900)                                 \
    SCALAR(UInt,      std::uint32_t, TmpDisconnectTimeout, 30)                                     \
    SCALAR(UInt,      std::uint32_t, SynchronizedBreakInSeconds, 0)                                \
    SCALAR(UInt,      std::uint32_t, MinimalClubLevelForPurchaseTablePlayTime, 3)                  \
    SCALAR(UInt,      std::uint32_t, ClubTournamentDefaultPlayTimeSeconds, 3300)                   \
    SCALAR(UInt,      std::uint32_t, ClubTournamentDefaultBreakTimeSeconds, 300)                   \
    SCALAR(UInt,      std::uint32_t, ClubTableDefaultGameDurationSeconds, 0)                       \
    SCALAR(UInt,      std::uint32_t, ClubTableDefaultAutoStartNumPlayers, 2)                       \
    SCALAR(UInt,      std::uint32_t, ClubMaxAllowedTablesCreatedByTemplate, 1)                     \
    SCALAR(UInt,      std::uint32_t, ClubLobbyInAppStoreDefaultTab, 0)                             \
    SCALAR(UInt,      std::uint32_t, TableMaxPlayTimeSeconds, 0)                                   \
    SCALAR(UInt,      std::uint32_t, MaxPasswordLength, 20)                                        \
    SCALAR(UInt,      std::uint32_t, MinPasswordLength, 5)                                         \
    SCALAR(UInt,      std::uint32_t, MaxChatStringLength, 127)                                     \
    SCALAR(UInt,      std::uint32_t, MaxNicknameLength, 16)                                        \
    SCALAR(UInt,      std::uint32_t, MinNicknameLength, 4)                                         \
    SCALAR(UInt,      std::uint32_t, MaxPlayersInList, 5000)                                       \
    SCALAR(UInt,      std::uint32_t, MaxDbLongStrLength, 4095)                                     \
    SCALAR(UInt,      std::uint32_t, MaxBonusCodeLength, 100)                                      \
    SCALAR(UInt,      std::uint32_t, MaxNameLength, 60)                                            \
    SCALAR(UInt,      std::uint32_t, MinNameLength, 6)                                             \
    SCALAR(UInt,      std::uint32_t, RunItTwiceAskModeMaxOuts, 16)                                 \
    SCALAR(UInt,      std::uint32_t, ReservedSeatTimeout, 0)                                       \
    SCALAR(UInt,      std::uint32_t, TableChatHistoryLastSeconds, 1800)                            \
    SCALAR(UInt,      std::uint32_t, TimeToShowMandatoryInsuranceInSeconds, 0)                     \
    SCALAR(Funds,     std::int64_t,  DefaultClubsJackpotMinBankToEnable, 0)                        \
    SCALAR(Funds,     std::int64_t,  P2PTransferFeeMaxFunds, 0)                                    \
    SCALAR(Float,     double,        ClubTournamentDefaultProgressiveKnockoutPart, 0.5)            \
    SCALAR(Float,     double,        ClubMaxAnteValueInBB, 15.0)                                   \
    SCALAR(Float,     double,        StudBringInPart, 0.5)                                         \
    SCALAR(Float,     double,        P2PTransferFeePart, 0.0)                                      \
    ENUM(ClubDefaultPotTypeForGameCreation, PotType, 'F')                                          \
    ENUM(ClubCreateTableDefaultGameType, GameType, 0)                                              \
    ENUM(PrizeDistribution, TournamentPrizeDistribution, 'T')                                      \
    SCALAR(Bool, bool, EnableGuests, true)                                                         \
    SCALAR(Bool, bool, AntibotEnabled, true)                                                       \
    SCALAR(Bool, bool, UseNickAsLoginAtAuthentication, true)                                       \
    SCALAR(Bool, bool, AllowOnlyAlphanumericCharactersInPlayerName, true)                          \
    SCALAR(Bool, bool, P2PMoneyTransferOnlyForVerifiedPlayer, true)                                \
    SCALAR(Bool, bool, Animation, true)                                                            \
    SCALAR(Bool, bool, Sounds, true)                                                               \
    SCALAR(Bool, bool, DisplayBetAmounts, true)                                                    \
    SCALAR(Bool, bool, ShowTableOnYourTurn, true)                                                  \
    SCALAR(Bool, bool, BetRaiseUsingEnterKey, true)                                                \
    SCALAR(Bool, bool, WaitBBCheckedByDefault, true)                                               \
    SCALAR(Bool, bool, IsInsuranceActiveByDefault, true)                                           \
    SCALAR(Bool, bool, RegistrationRequireMinimumFields, false)                                    \
    SCALAR(Bool, bool, RegistrationRequireEmail, false)                                            \
    SCALAR(Bool, bool, UseTournamentDigitGroupSeparator, false)                                    \
    SCALAR(Bool, bool, P2PMoneyTranferRecipientBalanceChangeImmediately, false)                    \
    SCALAR(Bool, bool, UseBalancePartitioningBetweenClubs, false)                                  \
    SCALAR(Bool, bool, UseClubsUnions, false)                                                      \
    SCALAR(Bool, bool, UseClubsLevels, false)                                                      \
    SCALAR(Bool, bool, UseClubsChipsPurchaseWindowInsteadShop, false)                              \
    SCALAR(Bool, bool, UsePrivateGamesInUnion, false)                                              \
    SCALAR(Bool, bool, AllowClubPurchaseChipsInUnion, false)                                       \
    SCALAR(Bool, bool, ForceUseWinnersOnlyRakeSchemeForClubs, false)                               \
    SCALAR(Bool, bool, ResetBalanceForUnionMemberClubs, false)                                     \
    SCALAR(Bool, bool, HideRakeAtTable, false)                                                     \
    SCALAR(Bool, bool, UseClubPurchaseTablePlayTime, false)                                        \
    SCALAR(Bool, bool, AllowClubPurchaseTablePlayTimeInUnion, false)                               \
    SCALAR(Bool, bool, AllowConfigureMixedGames, false)                                            \
    SCALAR(Bool, bool, UseInfiniteUnionBalance, false)                                             \
    SCALAR(Bool, bool, UseInfiniteClubBalance, false)                                              \
    SCALAR(Bool, bool, AllowTransferFromUnionToClub, false)                                        \
    SCALAR(Bool, bool, UseSeparateJackpotBankForUnion, false)                                      \
    SCALAR(Bool, bool, AllowJackpotOnlyWithUnionSeparateJackpotBank, false)                        \
    SCALAR(Bool, bool, ClubTableDefaultRunItTwiceEnabled, false)                                   \
    SCALAR(Bool, bool, ClubTableDefaultInsuranceEnabled, false)                                    \
    SCALAR(Bool, bool, ClubTableDefaultRequireBuyInConfirmationEnabled, false)                     \
    SCALAR(Bool, bool, ClubTableDefaultGPSRestrictionEnabled, false)                               \
    SCALAR(Bool, bool, ClubTableDefaultIPRestrictionEnabled, false)                                \
    SCALAR(Bool, bool, ClubTableDefaultAnonymousEnabled, false)                                    \
    SCALAR(Bool, bool, ClubTableDefaultStraddleEnabled, false)                                     \
    SCALAR(Bool, bool, ClubTableDefaultAllInOrFoldEnabled, false)                                  \
    SCALAR(Bool, bool, ClubTableDefaultAutoOpenEnabled, false)                                     \
    SCALAR(Bool, bool, ClubTableDefaultAutoStartEnabled, false)                                    \
    SCALAR(Bool, bool, ClubSnGDefaultAuthorizeToRegisterEnabled, false)                            \
    SCALAR(Bool, bool, ClubSnGDefaultGPSRestrictionEnabled, false)                                 \
    SCALAR(Bool, bool, ClubSnGDefaultIPRestrictionEnabled, false)                                  \
    SCALAR(Bool, bool, ClubMTTDefaultAuthorizeToRegisterEnabled, false)                            \
    SCALAR(Bool, bool, ClubMTTDefaultGPSRestrictionEnabled, false)                                 \
    SCALAR(Bool, bool, ClubMTTDefaultIPRestrictionEnabled, false)                                  \
    SCALAR(Bool, bool, ClubEnableKnockoutAsPartOfBuyIn, false)                                     \
    SCALAR(Bool, bool, ShowSatellitesDuringLateRegistering, false)                                 \
    SCALAR(Bool, bool, UseRabbitHuntingFastPurchasing, false)                                      \
    SCALAR(Bool, bool, AutoplayForLastNotAllinPlayer, false)                                       \
    SCALAR(Bool, bool, AutoplayForAllinPlayers, false)                                             \
    SCALAR(Bool, bool, AllInOrFoldAutoBuyIn, false)                                                \
    SCALAR(Bool, bool, EnableRunningTournamentCancelling, false)                                   \
    SCALAR(Bool, bool, RequireAccountActivation, false)                                            \
    SCALAR(Bool, bool, AllowPlayersToChatAtTableTheyLeftTournamentAt, false)                       \
    SCALAR(Bool, bool, AllowPlayersNotRegisteredInTournamentToChatAtAnyTable, false)               \
    SCALAR(Bool, bool, EnableXMLExtensionInChat, false)                                            \
    SCALAR(Bool, bool, UseDisplayNameInsteadOfNickInClient, false)                                 \
    SCALAR(Bool, bool, UseEmailAsLoginAtAuthentication, false)                                     \
    SCALAR(Bool, bool, UsePhoneAsLoginAtAuthentication, false)                                     \
    SCALAR(Bool, bool, P2PTransferFeeEnabled, false)                                               \
    SCALAR(Bool, bool, AcceptStraddleIsDefaultAutoAct, false)                                      \
    SCALAR(Bool, bool, PrefereTicketWithNearExpirationDate, false)                                 \
    SCALAR(Bool, bool, EnableChatBot, false)                                                       \
    SCALAR(Bool, bool, UseFixedRakeForAOF, false)                                                  \
    SCALAR(Bool, bool, DisableStatistics, false)                                                   \
    SCALAR(Bool, bool, DontOpenTournLobbyOnStart, false)                                           \
    SCALAR(Bool, bool, AutoMuckCards, false)                                                       \
    SCALAR(Bool, bool, AutoPostBlinds, false)                                                      \
    SCALAR(Bool, bool, AutoPostAnte, false)                                                        \
    SCALAR(Bool, bool, WaitBBActionEnabled, false)                                                 \
    SCALAR(Bool, bool, RunItTwice, false)                                                          \
    SCALAR(Bool, bool, BankUp, false)                                                              \
    SCALAR(Bool, bool, HideOtherPlayersBankUp, false)                                              \
    SCALAR(Bool, bool, DisablePopUpChatMessages, false)                                            \
    SCALAR(Bool, bool, DisableDealerChatMessages, false)                                           \
    SCALAR(Bool, bool, AutoStraddle, false)                                                        \
    SCALAR(Bool, bool, EnableSubInsurance, false)                                                  \
    SCALAR(CustomOption, bool, FilterMixedGameLikeComposingGames, false)

#define VQ_MINI_CONFIG_LISTS(LIST, ENUM_LIST)                                                      \
    LIST(UInt,  UIntList,  TableAllowedSeats, true, Always, (UIntList{6}))                         \
    LIST(UInt,  UIntList,  TableAllowedSpeeds, true, Always, (UIntList{5}))                        \
    LIST(Funds, FundsList, TableAllowedLowBets, true, Always, (FundsList{10000}))                  \
    LIST(UInt,  UIntList,  TableAllowedBuyInsInBB, true, NotEmpty,                                 \
         clubOr<std::uint32_t>(brand, brand.clubTableAllowedBuyInsInBb, {50, 100, 150, 200}))      \
    LIST(UInt,  UIntList,  TableAllowedPlayTimeSeconds, true, NotEmpty,                            \
         clubOr<std::uint32_t>(brand, brand.clubGameAllowedPlayTimeSeconds,                        \
                               {3600, 7200, 10800, 14400}))                                        \
    LIST(UInt,  UIntList,  TableExtendPlayTimeSeconds, true, NotEmpty,                             \
         clubOr<std::uint32_t>(brand, brand.clubGameExtendPlayTimeSeconds,                         \
                               {3600, 7200, 10800, 14400}))                                        \
    LIST(UInt,  UIntList,  TableAllowedMaxBetCapsInBB, true, NotEmpty, (UIntList{5, 10, 50, 100})) \
    LIST(Funds, FundsList, TournamentAllowedBuyIns, true, NotEmpty,                                \
         clubOr<std::int64_t>(brand, brand.clubTournamentAllowedBuyIns, {100, 200, 500}))          \
    LIST(Funds, FundsList, TournamentAllowedStartingChips, true, NotEmpty,                         \
         clubOr<std::int64_t>(brand, brand.clubTournamentAllowedChips, {1000, 2000, 5000}))        \
    LIST(UInt,  UIntList,  TournamentAllowedMaxPlayers, true, NotEmpty, maxPlayersDefault(brand))  \
    LIST(UInt,  UIntList,  TournamentSnGAllowedMaxPlayers, true, NotEmpty,                         \
         maxPlayersDefault(brand))                                                                 \
    LIST(UInt,  UIntList,  TournamentAllowedLevelTimeSeconds, true, NotEmpty,                     \
         clubOr<std::uint32_t>(brand, brand.clubTournamentAllowedLevelTimeSeconds,                 \
                               {180, 300, 480, 600}))                                              \
    LIST(UInt,  UIntList,  TournamentAllowedPostAddonLevelTimeSeconds, true, NotEmpty,             \
         clubOr<std::uint32_t>(brand, brand.clubTournamentAllowedLevelTimeSeconds,                 \
                               {180, 300, 480, 600}))                                              \
    LIST(UInt,  UIntList,  TournamentAllowedLevelsBeforeBreak, true, NotEmpty,                     \
         clubOr<std::uint32_t>(brand, brand.clubTournamentAllowedLevelsBeforeBreak,                \
                               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))                                   \
    LIST(UInt,  UIntList,  ClubTournamentAllowedRebuyTimes, false, NotEmpty, (UIntList{1, 2, 3, 0})) \
    LIST(Funds, FundsList, TableAllowedRummyPointsEntryFee, true, NotEmpty,                        \
         (FundsList{80, 160, 400, 800}))                                                           \
    LIST(Funds, FundsList, TableAllowedRummyDealsEntryFee, true, NotEmpty,                         \
         (FundsList{50, 100, 150, 200, 300, 500}))                                                 \
    LIST(Funds, FundsList, TableAllowedRummyPoolEntryFee, true, NotEmpty,                          \
         (FundsList{50, 100, 150, 200, 300, 500}))                                                 \
    LIST(Funds, FundsList, TableAllowedPracticeRummyPointsEntryFee, true, NotEmpty,                \
         (FundsList{80, 160, 400, 800}))                                                           \
    LIST(Funds, FundsList, TableAllowedPracticeRummyDealsEntryFee, true, NotEmpty,                 \
         (FundsList{50, 100, 150, 200, 300, 500}))                                                 \
    LIST(Funds, FundsList, TableAllowedPracticeRummyPoolEntryFee, true, NotEmpty,                  \
         (FundsList{50, 100, 150, 200, 300, 500}))                                                 \
    LIST(Funds, FundsList, TableAllowedChineseUnits, true, NotEmpty, (FundsList{10000}))           \
    LIST(UInt,  UIntList,  TableAllowedVPIPHands, true, NotEmpty, (UIntList{100, 300, 500}))       \
    LIST(UInt,  UIntList,  TableAllowedCalltime, true, NotEmpty,                                   \
         (UIntList{0, 60, 120, 180, 240, 300, 600, 1200, 1800, 2400, 3600}))                       \
    LIST(Float, FloatList, ClubTournamentAllowedAddonMultiplier, true, NotEmpty,                   \
         (FloatList{0.0, 1.0, 2.0, 3.0}))                                                          \
    LIST(Float, FloatList, TableAllowedVPIP, true, NotEmpty, (FloatList{0.25, 0.3, 0.4, 0.45}))    \
    LIST(Str,   TextList,  ClubTournamentBountyKnockoutParts, false, NotEmpty,                     \
         (TextList{"1/4", "1/2"}))                                                                 \
    LIST(Str,   TextList,  ClientTrustedHosts, false, NotEmpty, TextList())                        \
    ENUM_LIST(TableAllowedGameTypesForVPIP, GameType, NotEmpty, (EnumList{'H', 'O'}))

// Read together after the sections "client-add-money-limits" to "chinese-table-cash-table",
// under one guard: an XML fault in either leaves the scoring method at its default.
#define VQ_MINI_CONFIG_CHINESE_SCORING(ENUM_LIST, ENUM)                                            \
    ENUM_LIST(AllowedChineseScoringMethods, PotType, Always, (EnumList{'O', 'T', 'W'}))            \
    ENUM(ChineseOpenFaceScoringMethod, PotType, 'O')
// clang-format on

// The accessor of a scalar: get<Name>, getAvatarUrlProperty for the avatar base address.
#define VQ_MC_GETTER(kind, name) VQ_MC_GETTER_##kind(name)
#define VQ_MC_GETTER_AvatarBase(name) get##name##Property
#define VQ_MC_GETTER_UInt(name) get##name
#define VQ_MC_GETTER_Funds(name) get##name
#define VQ_MC_GETTER_Float(name) get##name
#define VQ_MC_GETTER_Bool(name) get##name
#define VQ_MC_GETTER_Caption(name) get##name
#define VQ_MC_GETTER_MoneyType(name) get##name
#define VQ_MC_GETTER_CustomOption(name) get##name

// One HTTP endpoint of a group. Loads start with both flags clear.
struct HttpEndpoint
{
    bool tried = false;
    bool usable = false;
    orv::base::CStringUtf8 value; // an address, e.g. a host with a path
    orv::base::CStringUtf8 ping;  // a path that builds a ping URL; may be empty
};

bool operator==(const HttpEndpoint& a, const HttpEndpoint& b) noexcept;

struct HttpEndpointGroup
{
    orv::base::CStringUtf8 type; // the endpoint type that options name
    std::vector<HttpEndpoint> endpoints;
};

struct RateItem
{
    std::uint32_t level = 0;
    std::int64_t amountFrom = 0;
    orv::base::CStringUtf8 name;
};

struct VpipRange
{
    orv::base::CStringUtf8 name;
    std::int64_t bbFrom = 0;
    std::int64_t bbTo = 0;
};

class CMiniConfig
{
public:
    // A uniform draw from [low, high] (high itself when low >= high).
    using RandomInRange = std::function<double(double low, double high)>;
    using UrlList = std::vector<std::pair<orv::base::CStringUtf8, orv::base::CStringUtf8>>;
    // The value types of the property table.
    using Text = miniconfig::Text;
    using UIntList = miniconfig::UIntList;
    using FundsList = miniconfig::FundsList;
    using FloatList = miniconfig::FloatList;
    using TextList = miniconfig::TextList;
    using EnumList = miniconfig::EnumList;

    // Every value at its default; the brand's properties pick the caption and some list
    // defaults. The first form reads the CPokerConfiguration singleton (complete and read-only
    // by then); the brand object must outlive the instance.
    CMiniConfig();
    explicit CMiniConfig(const common::CPokerConfiguration& brand);
    ~CMiniConfig();
    CMiniConfig(const CMiniConfig&) = delete;
    CMiniConfig& operator=(const CMiniConfig&) = delete;

    // --- Worker thread ------------------------------------------------------------------------

    // Reads the document whose root element is `root` and replaces the held configuration by
    // the merge rules; stores the version. EElementNotFound without "custom-options" or
    // "rate-table", EAttributeNotFound for a property element or table row without a value it
    // needs, EConversionException for a number that does not convert, and what a section
    // raises other than an XML fault; then nothing held has changed.
    void load(const orv::base::xml::CXmlElem& root, std::int64_t miniConfigVersion);
    // A record of content kind 1 replaces the tables; any other keeps them. The version is
    // stored either way.
    void setPrizeConfig(const CPrizeConfig& record, std::int64_t version);
    void setLevelsConfig(const CLevelsConfig& record, std::int64_t version);

    // --- Accessors (any thread; copies) -------------------------------------------------------

#define VQ_MC_DECLARE_SCALAR(kind, type, name, defaultValue) type VQ_MC_GETTER(kind, name)() const;
#define VQ_MC_DECLARE_ENUM(name, converter, defaultValue) std::int32_t get##name() const;
#define VQ_MC_DECLARE_LIST(kind, type, name, sorted, merge, defaultValue) type get##name() const;
#define VQ_MC_DECLARE_ENUM_LIST(name, converter, merge, defaultValue) EnumList get##name() const;
    VQ_MINI_CONFIG_SCALARS(VQ_MC_DECLARE_SCALAR, VQ_MC_DECLARE_ENUM)
    VQ_MINI_CONFIG_LISTS(VQ_MC_DECLARE_LIST, VQ_MC_DECLARE_ENUM_LIST)
    VQ_MINI_CONFIG_CHINESE_SCORING(VQ_MC_DECLARE_ENUM_LIST, VQ_MC_DECLARE_ENUM)

    std::vector<RateItem> getRateTable() const;
    miniconfig::SpinPrizeTables getSpinPrizeTables() const;
    std::vector<VpipRange> getVpipLimits() const;
    std::vector<orv::base::CStringUtf8> getReservedEndpoints() const;
    std::vector<HttpEndpointGroup> getAllHttpEndpoints() const;

    CClientAddMoneyLimistConfig getClientAddMoneyLimits() const;
    CCustomOptionsConfig getCustomOptions() const;
    CTableCashTableConfig getTableCashTable() const;
    CChineseTableCashTableConfig getChineseTableCashTable() const;
    CMixedGamesConfig getMixedGames() const;
    CClubMoneyTableConfig getClubMoneyTable() const;
    CClubTransferOptionsConfig getClubTransferOptions() const;
    CClubTableAutoResumeConfig getClubTableAutoResume() const;
    CFixedRakeConfig getFixedRake() const;
    CInsurancePlayersConfig getInsurancePlayers() const;
    CInsuranceOdds getInsuranceOdds() const;
    CInsuranceSliderStepsConfig getInsuranceSliderSteps() const;
    CPrizeConfig getPrizeConfig() const;
    CLevelsConfig getLevelsConfig() const;
    // The custom game of that name (a default game with an empty name when there is none),
    // and all of them in document order.
    CCustomGame getCustomGame(const orv::base::CStringUtf8& name) const;
    std::vector<CCustomGame> getCustomGames() const;

    orv::base::CStringUtf8 getAuthText() const;
    void setAuthText(const orv::base::CStringUtf8& text);
    // Local UTC clock minus the server's, in seconds.
    std::int32_t getServerTimeOffset() const;
    void setServerTimeOffset(std::int32_t seconds);
    bool getTournamentTableCheck() const;
    std::int64_t getMiniConfigVersion() const;
    void setMiniConfigVersion(std::int64_t version);
    std::int64_t getConvertersVersion() const;
    void setConvertersVersion(std::int64_t version);
    std::int64_t getPrizeConfigVersion() const;
    void setPrizeConfigVersion(std::int64_t version);
    std::int64_t getLevelsConfigVersion() const;
    void setLevelsConfigVersion(std::int64_t version);

    // --- Settings (any thread) ------------------------------------------------------------------

    // Loopback hosts ("localhost", 127.0.0.0/8, "::1") are trusted only while this is set.
    void setTrustLoopbackHosts(bool trust);
    bool trustLoopbackHosts() const;
    // The draw of the list refresh jitter (tests pass a fixed one); the C library's
    // generator by default.
    void setRandomInRange(RandomInRange random);

    // --- Queries (any thread; mini_config_queries.cpp) -----------------------------------------

    // The value of the first custom option of that name; empty when there is none.
    orv::base::CStringUtf8 getStringValue(const orv::base::CStringUtf8& name) const;
    // The option's value as a signed decimal (EConversionException when it is none), the
    // default when the option is missing or empty; the four list refresh intervals
    // ("TablesListUpdateInterval", ...) are jittered (randomizeInterval).
    std::uint32_t getUIntValue(const orv::base::CStringUtf8& name,
                               std::uint32_t defaultValue) const;
    // The same for an attribute of the option.
    std::uint32_t getUIntValue(const orv::base::CStringUtf8& name,
                               const orv::base::CStringUtf8& attribute,
                               std::uint32_t defaultValue) const;
    // A value with a scheme as it is; otherwise buildUrl over the first endpoint (the first
    // usable one when `onlyUsable`) of the group the option's "endpoint" attribute names;
    // empty without such a group.
    orv::base::CStringUtf8 getUrlValue(const orv::base::CStringUtf8& name, bool onlyUsable) const;
    // (URL, ping URL) per endpoint of the option's group; one pair (value, "") for a value
    // with a scheme.
    UrlList getUrlList(const orv::base::CStringUtf8& name) const;
    // The option "AvatarURL" as a URL, else the property "AvatarUrl".
    orv::base::CStringUtf8 getAvatarUrl() const;

    // The first group of the type, or an empty group.
    HttpEndpointGroup getHttpEndpoints(const orv::base::CStringUtf8& type) const;
    // In the first group of the type: the first endpoint tried and usable, else the first not
    // tried, else an empty endpoint.
    HttpEndpoint getHttpEndpoint(const orv::base::CStringUtf8& type) const;
    HttpEndpointGroup getHttpEndpointsForOption(const orv::base::CStringUtf8& name) const;
    HttpEndpoint getHttpEndpointForOption(const orv::base::CStringUtf8& name) const;
    orv::base::CStringUtf8 getEndpointValue(const orv::base::CStringUtf8& type,
                                            bool onlyUsable) const;
    // (value, ping) of the group's endpoints in order.
    UrlList getEndpointAddresses(const orv::base::CStringUtf8& type) const;
    // The first held endpoint of the group's type with the same value and ping takes the
    // endpoint's flags; nothing without one.
    void updateEndpointState(const HttpEndpointGroup& group, const HttpEndpoint& endpoint);
    void updateEndpointStates(const HttpEndpointGroup& group);
    void updateEndpointStates(const std::vector<HttpEndpointGroup>& groups);

    // Loopback hosts only when trusted (setTrustLoopbackHosts); others when
    // "ClientTrustedHosts" lists them. Letter case does not matter.
    bool isTrustedHost(const orv::base::CStringUtf8& host) const;
    // "file", "qrc" and "poker" URLs; https URLs of trusted hosts; http URLs only of trusted
    // loopback hosts.
    bool isTrustedUrl(const QUrl& url) const;

    // "TableAllowedSeats" ('#' and 0), or its counts the game type can seat (ELogicError for
    // a game type the rules do not know).
    std::vector<std::uint32_t> getTableSizes(std::int32_t gameType) const;
    // The amount list of the game type's family (Chinese units, rummy fees, else low bets).
    std::vector<std::int64_t> getAmountsList(std::int32_t gameType, bool practice) const;
    bool isChineseScoringMethodAllowed(std::int32_t value) const;
    // The item of the money type in "client-add-money-limits"; 0 without one.
    std::int64_t getAddMoneyFrom(std::int32_t moneyType) const;
    std::int64_t getAddMoneyLimit(std::int32_t moneyType) const;
    std::int64_t getAddMoneyStep(std::int32_t moneyType) const;
    // 0 for a table that is not held.
    std::uint32_t getSpinPrizeMaxMultiplier(const orv::base::CStringUtf8& name) const;
    bool isInVpipLimits(std::int64_t amount) const;
    bool isGameTypeAllowedForVpip(std::int32_t gameType) const;
    // The mixed game holds a game of one of the types (and, with the brand's
    // showMixedInHoldemOmahaLists, the first such game has the pot type `value`, or `value`
    // is 0).
    bool isMixedGameMatching(const orv::base::CStringUtf8& name,
                             const std::set<std::int32_t>& gameTypes, std::int32_t value) const;
    bool isMixedGameMatching(const orv::base::CStringUtf8& name,
                             const std::vector<std::int32_t>& gameTypes, std::int32_t value) const;

    // --- Without the mutex ----------------------------------------------------------------------

    // r drawn from [v, v + spread] (spread v / 4 above 20, else 5), rounded half away from 0.
    static std::int32_t randomizeInterval(std::int32_t value);
    static std::int32_t randomizeInterval(std::int32_t value, const RandomInRange& random);
    // The first item not below the value; the last item when all are; the value for an empty
    // list.
    static std::uint32_t nearestAllowedValue(std::uint32_t value,
                                             const std::vector<std::uint32_t>& list);
    // `path` when it has a scheme; empty for an empty base; otherwise the base with the path
    // put in place of "%option-path%" (or appended), with "https://" in front when the result
    // has no scheme.
    static orv::base::CStringUtf8 buildUrl(const orv::base::CStringUtf8& base,
                                           const orv::base::CStringUtf8& path);
    // Appends a path or query part with one "/" between path parts and "&" for a second query.
    static void appendUrlPart(orv::base::CStringUtf8& url, const orv::base::CStringUtf8& part);

private:
    // The values that a load replaces: read into a fresh instance, then taken over.
    struct Content;

    const common::CPokerConfiguration& m_brand;
    mutable orv::base::system::CMutex m_mutex;
    std::unique_ptr<Content> m_content;
    RandomInRange m_random;
    bool m_trustLoopbackHosts = false;

    orv::base::CStringUtf8 m_authText;
    std::int32_t m_serverTimeOffset = 0;
    bool m_tournamentTableCheck = true;
    std::int64_t m_miniConfigVersion = 0;
    std::int64_t m_convertersVersion = 0;
    std::int64_t m_prizeConfigVersion = 0;
    std::int64_t m_levelsConfigVersion = 0;
};

struct CMiniConfig::Content
{
    explicit Content(const common::CPokerConfiguration& brand);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // Reads the document into this (fresh) instance.
    void read(const orv::base::xml::CXmlElem& root, const common::CPokerConfiguration& brand);
    // Takes over what `read` holds by the merge rules (it is left moved-from).
    void takeOver(Content& read);

#define VQ_MC_MEMBER_SCALAR(kind, type, name, defaultValue) type name;
#define VQ_MC_MEMBER_ENUM(name, converter, defaultValue) std::int32_t name;
#define VQ_MC_MEMBER_LIST(kind, type, name, sorted, merge, defaultValue) type name;
#define VQ_MC_MEMBER_ENUM_LIST(name, converter, merge, defaultValue) EnumList name;
    VQ_MINI_CONFIG_SCALARS(VQ_MC_MEMBER_SCALAR, VQ_MC_MEMBER_ENUM)
    VQ_MINI_CONFIG_LISTS(VQ_MC_MEMBER_LIST, VQ_MC_MEMBER_ENUM_LIST)
    VQ_MINI_CONFIG_CHINESE_SCORING(VQ_MC_MEMBER_ENUM_LIST, VQ_MC_MEMBER_ENUM)
#undef VQ_MC_MEMBER_SCALAR
#undef VQ_MC_MEMBER_ENUM
#undef VQ_MC_MEMBER_LIST
#undef VQ_MC_MEMBER_ENUM_LIST

    std::vector<RateItem> rateTable;
    miniconfig::SpinPrizeTables spinPrizeTables;
    std::vector<VpipRange> vpipLimits;
    std::vector<orv::base::CStringUtf8> reservedEndpoints; // ascending
    std::vector<HttpEndpointGroup> endpointGroups;

    CClientAddMoneyLimistConfig clientAddMoneyLimits;
    CCustomOptionsConfig customOptions;
    CTableCashTableConfig tableCashTable;
    CChineseTableCashTableConfig chineseTableCashTable;
    CMixedGamesConfig mixedGames;
    CMiniConfigCustomGames customGames;
    CClubMoneyTableConfig clubMoneyTable;
    CClubTransferOptionsConfig clubTransferOptions;
    CClubTableAutoResumeConfig clubTableAutoResume;
    CFixedRakeConfig fixedRake;
    CInsurancePlayersConfig insurancePlayers;
    CInsuranceOdds insuranceOdds;
    CInsuranceSliderStepsConfig insuranceSliderSteps;

    // Not touched by load.
    CPrizeConfig prizeConfig;
    CLevelsConfig levelsConfig;
};

} // namespace Poker
