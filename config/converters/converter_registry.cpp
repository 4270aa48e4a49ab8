#include "config/converters/converter_registry.h"

#include "base/exceptions.h"
#include "base/xml/xml_elem.h"
#include "config/converters/compiled_value_text_rows.h"

#include <deque>
#include <iterator>

namespace Poker {

namespace {

struct SConverterDefinition
{
    EValueTextConverterId id;
    // Enumeration name: selects the converter's section in the server's converters XML. Some
    // names keep historical spellings ("PlayerFeatureype") because the server uses them.
    const char* name;
    const char* fallbackText;
};

// In the order of EValueTextConverterId, which is the order of construction.
constexpr SConverterDefinition kConverterDefinitions[] = {
    {EValueTextConverterId::MoneyTransactionType, "MoneyTransactionType", "unknown MTT"},
    {EValueTextConverterId::MoneyType, "MoneyType", "unknown MT"},
    {EValueTextConverterId::PlayerAction, "PlayerAction", "unknown PA"},
    {EValueTextConverterId::GameType, "GameType", "unknown GT"},
    {EValueTextConverterId::GameSpeed, "GameSpeed", "unknown GS"},
    {EValueTextConverterId::TicketScheme, "TicketScheme", "unknown TICKET"},
    {EValueTextConverterId::TournamentState, "TournamentState", "unknown TS"},
    {EValueTextConverterId::TournamentType, "TournamentType", "unknown TT"},
    {EValueTextConverterId::TournamentPrizeDistribution, "TournamentPrizeDistribution",
     "unknown PD"},
    {EValueTextConverterId::PotType, "PotType", "unknown PT"},
    {EValueTextConverterId::ConfigFileType, "ConfigFileType", "unknown CFT"},
    {EValueTextConverterId::AnimationType, "AnimationType", "unknown AT"},
    {EValueTextConverterId::PlayerRate, "PlayerRate", "unknown PR"},
    {EValueTextConverterId::ChineseHandType, "ChineseHandTypeConverter", "unknown CHT"},
    {EValueTextConverterId::ChineseNaturalType, "ChineseNaturalType", "unknown CNHT"},
    {EValueTextConverterId::SharedPrizeType, "SharedPrizeType", "unknown SPTC"},
    {EValueTextConverterId::ClubMoneyType, "ClubMoneyType", "unknown CMT"},
    {EValueTextConverterId::PlayerFeatureType, "PlayerFeatureype", "unknown PFT"},
    {EValueTextConverterId::ClubFeatureType, "ClubFeatureype", "unknown CLFT"},
    {EValueTextConverterId::ClubTransferOption, "ClubTransferOption", "unknown CTO"},
    {EValueTextConverterId::ClubTransferDirection, "ClubTransferDirection", "unknown CTD"},
    {EValueTextConverterId::TamQuilJackpotType, "CTamQuilJackpotType", "unknown TQJC"},
    {EValueTextConverterId::RunItTwiceMode, "CRunItTwiceMode", "unknown RiT"},
    {EValueTextConverterId::Permission, "CPermissionConverter", "unknown permission"},
    {EValueTextConverterId::BlockViolatorMethodType, "BlockViolatorMethodType", "unknown VBMT"},
    {EValueTextConverterId::ServerRoleType, "ServerRoleType", "unknown server role"},
    {EValueTextConverterId::DealerButtonMode, "DealerButtonMode", "unknown DBM"},
    {EValueTextConverterId::SpendingMoneyPriority, "SpendingMoneyPriority", "unknown SMP"},
    {EValueTextConverterId::JackpotType, "JackpotType", "unknown JT"},
    {EValueTextConverterId::MessageRestrictionAction, "MessageRestrictionAction", "unknown MRA"},
    {EValueTextConverterId::Combination, "CombinationConverter", "unknown comb"},
    {EValueTextConverterId::CardSuit, "CardSuitConverter", "unknown suit"},
};
static_assert(std::size(kConverterDefinitions) == kValueTextConverterCount);

constexpr bool converterDefinitionsInIdOrder()
{
    for (int i = 0; i < kValueTextConverterCount; ++i) {
        if (static_cast<int>(kConverterDefinitions[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(converterDefinitionsInIdOrder());

// Start-up order of the table loaders. "GameType" comes before the permissions, whose
// generated rows take its keys; "PlayerRate" has no table.
using TConverterTableLoader = void (*)();
constexpr TConverterTableLoader kConverterTableLoaders[] = {
    loadMoneyTransactionTypeTable,
    loadMoneyTypeTable,
    loadPlayerActionTable,
    loadGameTypeTable,
    loadGameSpeedTable,
    loadTicketSchemeTable,
    loadTournamentStateTable,
    loadTournamentTypeTable,
    loadTournamentPrizeDistributionTable,
    loadPotTypeTable,
    loadConfigFileTypeTable,
    loadAnimationTypeTable,
    loadChineseHandTypeTable,
    loadChineseNaturalTypeTable,
    loadSharedPrizeTypeTable,
    loadClubMoneyTypeTable,
    loadPlayerFeatureTypeTable,
    loadClubFeatureTypeTable,
    loadClubTransferOptionTable,
    loadClubTransferDirectionTable,
    loadJackpotTypeTables,
    loadRunItTwiceModeTable,
    [] { loadPermissionTable(); },
    loadBlockViolatorMethodTypeTable,
    loadServerRoleTypeTable,
    loadDealerButtonModeTable,
    loadSpendingMoneyPriorityTable,
    loadMessageRestrictionActionTable,
    loadCombinationTable,
    loadCardSuitTable,
};

enum class EConverterXmlRule
{
    // configure; a missing section is an error.
    ConfigureRequired,
    // configure; a missing section leaves the converter as it is.
    ConfigureOptional,
    // loadItems; a missing section leaves the converter empty.
    LoadItemsOptional,
};

struct SConverterXmlStep
{
    EValueTextConverterId id;
    EConverterXmlRule rule;
};

// What the server's converters XML may change, in the order it is applied. The converters
// not listed are never configured from XML.
constexpr SConverterXmlStep kConverterXmlSteps[] = {
    {EValueTextConverterId::MoneyTransactionType, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::PlayerAction, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::GameType, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::GameSpeed, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::TicketScheme, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::TournamentState, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::TournamentType, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::TournamentPrizeDistribution, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::PotType, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::ConfigFileType, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::BlockViolatorMethodType, EConverterXmlRule::ConfigureOptional},
    {EValueTextConverterId::PlayerRate, EConverterXmlRule::LoadItemsOptional},
    {EValueTextConverterId::ChineseHandType, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::ChineseNaturalType, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::SharedPrizeType, EConverterXmlRule::ConfigureRequired},
    {EValueTextConverterId::RunItTwiceMode, EConverterXmlRule::ConfigureOptional},
    {EValueTextConverterId::MessageRestrictionAction, EConverterXmlRule::ConfigureOptional},
};

class CValueTextConverterSet
{
public:
    CValueTextConverterSet()
    {
        for (const SConverterDefinition& definition : kConverterDefinitions) {
            m_converters.emplace_back(definition.fallbackText, definition.name);
        }
    }

    CValueTextConverter& get(EValueTextConverterId id)
    {
        const int index = static_cast<int>(id);
        if (index < 0 || index >= kValueTextConverterCount) {
            throw orv::base::EInvalidArgument("valueTextConverter: unknown converter");
        }
        return m_converters[static_cast<std::size_t>(index)];
    }

private:
    // A deque never moves its elements, and converters cannot be moved.
    std::deque<CValueTextConverter> m_converters;
};

} // namespace

CValueTextConverter& valueTextConverter(EValueTextConverterId id)
{
    static CValueTextConverterSet converters;
    return converters.get(id);
}

std::vector<CValueTextItem> makeValueTextItems(const SValueTextRow* rows, std::size_t count)
{
    std::vector<CValueTextItem> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        items.emplace_back(rows[i].value, rows[i].key, rows[i].text, "%1");
    }
    return items;
}

void initConverterTables()
{
    for (const TConverterTableLoader load : kConverterTableLoaders) {
        load();
    }
}

void configureConverters(const orv::base::xml::CXmlElem& root)
{
    for (const SConverterXmlStep& step : kConverterXmlSteps) {
        CValueTextConverter& converter = valueTextConverter(step.id);
        try {
            if (step.rule == EConverterXmlRule::LoadItemsOptional) {
                converter.loadItems(root);
            } else {
                converter.configure(root);
            }
        } catch (const orv::base::xml::EElementNotFound&) {
            // Only the section lookup raises it: the items are searched without throwing.
            if (step.rule == EConverterXmlRule::ConfigureRequired) {
                throw;
            }
        }
    }
}

} // namespace Poker
