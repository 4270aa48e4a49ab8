#pragma once
// The process-wide converters, one per protocol enumeration, their compiled-in tables and the
// configuration of their texts from the server's converters XML.
//
// The converters are created together, in the order of EValueTextConverterId, on first use
// and live until the process exits. Lookups may come from any thread. initConverterTables runs
// on the GUI thread at start-up, before the worker thread exists; configureConverters runs on
// the worker thread.

#include "config/converters/value_text_converter.h"

#include <cstdint>
#include <set>

namespace orv::base::xml {
class CXmlElem;
} // namespace orv::base::xml

namespace Poker {

enum class EValueTextConverterId : int
{
    MoneyTransactionType,
    MoneyType,
    PlayerAction,
    GameType,
    GameSpeed,
    TicketScheme,
    TournamentState,
    TournamentType,
    TournamentPrizeDistribution,
    PotType,
    ConfigFileType,
    AnimationType,
    PlayerRate,
    ChineseHandType,
    ChineseNaturalType,
    SharedPrizeType,
    ClubMoneyType,
    PlayerFeatureType,
    ClubFeatureType,
    ClubTransferOption,
    ClubTransferDirection,
    TamQuilJackpotType,
    RunItTwiceMode,
    Permission,
    BlockViolatorMethodType,
    ServerRoleType,
    DealerButtonMode,
    SpendingMoneyPriority,
    JackpotType,
    MessageRestrictionAction,
    Combination,
    CardSuit,
};

constexpr int kValueTextConverterCount = static_cast<int>(EValueTextConverterId::CardSuit) + 1;

// The process-wide converter of an enumeration.
CValueTextConverter& valueTextConverter(EValueTextConverterId id);

// Fills every converter that has a compiled-in table ("PlayerRate" has none and stays as it
// is). Called once at start-up, right after the application texts are loaded.
void initConverterTables();

// Applies the server's converters XML (`root` is its root element) to the converters that the
// server may configure. Exceptions leave at once (a missing required section included); the
// converters not reached yet stay as they were.
void configureConverters(const orv::base::xml::CXmlElem& root);

// The table loaders. Each replaces all rows of its converter with the compiled-in rows (built
// once per process), dropping texts configured before.
void loadMoneyTransactionTypeTable();
void loadMoneyTypeTable();
void loadClubMoneyTypeTable();
void loadPlayerFeatureTypeTable();
void loadClubFeatureTypeTable();
void loadClubTransferOptionTable();
void loadClubTransferDirectionTable();

void loadPlayerActionTable();
void loadAnimationTypeTable();

void loadGameTypeTable();
void loadPotTypeTable();
void loadGameSpeedTable();
void loadChineseHandTypeTable();
void loadChineseNaturalTypeTable();
void loadConfigFileTypeTable();

void loadTournamentStateTable();
void loadTournamentTypeTable();
void loadTournamentPrizeDistributionTable();
void loadTicketSchemeTable();
void loadSharedPrizeTypeTable();
// Loads "CTamQuilJackpotType", then "JackpotType", whose TamQuil rows copy the family texts.
void loadJackpotTypeTables();
void loadRunItTwiceModeTable();

// The fixed permission rows plus one "show tab" row per supported game type (200 + type),
// named after the game type's current "GameType" row; load "GameType" first.
void loadPermissionTable(const std::set<std::int32_t>& supportedGameTypes);
// The same for the game types of the compiled-in "GameType" table, which are the game types
// that the client supports.
void loadPermissionTable();

void loadBlockViolatorMethodTypeTable();
void loadServerRoleTypeTable();
void loadDealerButtonModeTable();
void loadSpendingMoneyPriorityTable();
void loadMessageRestrictionActionTable();
void loadCombinationTable();
void loadCardSuitTable();

// The values of the compiled-in "GameType" table in ascending order.
std::set<std::int32_t> compiledGameTypeValues();

} // namespace Poker
