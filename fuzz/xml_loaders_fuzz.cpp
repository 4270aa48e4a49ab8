// Reads arbitrary bytes as one XML document and hands its root to every loader of XML
// configuration: the converters' texts and rows, the property elements and each configuration
// section. Refusals are the project's exceptions; anything else escaping, a crash, a leak or a
// sanitizer report is a fault. A section that accepted the document must accept its own saved
// form and save it again unchanged.

#include "base/exceptions.h"
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/converters/converter_registry.h"
#include "config/converters/value_text_converter.h"
#include "config/sections/client_add_money_limits_config.h"
#include "config/sections/club_sections_config.h"
#include "config/sections/custom_options_config.h"
#include "config/sections/fixed_rake_config.h"
#include "config/sections/insurance_config.h"
#include "config/sections/mixed_games_config.h"
#include "config/sections/section_config.h"
#include "config/sections/table_cash_config.h"
#include "config/sections/table_cash_table_config.h"
#include "config/sections/teen_patti_cash_config.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

// What the configured sections are asked afterwards: the names of the document's first two
// levels, the values of a few converters and amounts around the edges of the number types.
struct SProbes
{
    std::vector<CStringUtf8> names;
    std::vector<std::int32_t> potTypes;
    std::vector<std::int32_t> moneyTypes;
    std::vector<std::int32_t> gameTypes;
};

const std::int64_t kAmounts[] = {
    std::numeric_limits<std::int64_t>::min(), -1, 0, 1, 2, 7, 100, 1000000,
    std::numeric_limits<std::int64_t>::max()};

std::vector<std::int32_t> converterValues(Poker::EValueTextConverterId id)
{
    const Poker::CValueTextConverter& converter = Poker::valueTextConverter(id);
    std::vector<CStringUtf8> keys;
    converter.getKeys(keys);
    std::vector<std::int32_t> values = {0, -1};
    for (const CStringUtf8& key : keys)
        values.push_back(converter.getItem(key).value);
    return values;
}

void collectNames(TiXmlElement* element, int depth, std::vector<CStringUtf8>& names)
{
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (const char* name = child->Attribute("name"))
            names.emplace_back(name);
        if (depth > 0)
            collectNames(child, depth - 1, names);
    }
}

SProbes makeProbes(const CXmlElem& root)
{
    SProbes probes;
    probes.names = {"", "Default", "a"};
    collectNames(root.element(), 1, probes.names);
    probes.potTypes = converterValues(Poker::EValueTextConverterId::PotType);
    probes.moneyTypes = converterValues(Poker::EValueTextConverterId::MoneyType);
    probes.gameTypes = converterValues(Poker::EValueTextConverterId::GameType);
    return probes;
}

void probe(const Poker::CCustomOptionsConfig& options, const SProbes& probes)
{
    std::set<CStringUtf8> skins;
    options.collectSkinNames(skins);
    for (const CStringUtf8& name : probes.names) {
        (void)options.getOptionValue(name);
        (void)options.getOptionAttribute(name, "endpoint");
        (void)options.getOptionInt(name, 3);
        (void)options.getOptionAttributeInt(name, "limit", 3);
        if (const Poker::CCustomOptionsConfig* skin = options.skin(name))
            (void)skin->getOptionValue(name);
    }
}

void probe(const Poker::CTableCashConfig& config, const SProbes& probes)
{
    for (const std::int32_t potType : probes.potTypes)
        for (const std::int64_t amount : kAmounts)
            (void)config.getRates(potType, amount);
}

void probe(const Poker::CAllinOrFoldTableCashConfig& config, const SProbes& probes)
{
    for (const std::int32_t potType : probes.potTypes)
        for (const std::int64_t amount : kAmounts)
            (void)config.getRate(potType, amount);
}

void probe(const Poker::CUnitCostTableCashConfig& config, const SProbes&)
{
    for (const std::int64_t amount : kAmounts)
        (void)config.getUnits(amount);
}

void probe(const Poker::CTeenPattiCashConfig& config, const SProbes& probes)
{
    for (const std::int32_t potType : probes.potTypes)
        for (const std::int64_t amount : kAmounts)
            (void)config.getLimits(potType, amount);
}

template <typename TItem>
void probe(const Poker::CTableCashTableBase<TItem>& table, const SProbes& probes)
{
    for (const CStringUtf8& name : probes.names) {
        (void)table.hasItem(name);
        probe(table.findItem(name), probes);
    }
    (void)table.toXml();
}

void probe(const Poker::CMixedGamesConfig& config, const SProbes& probes)
{
    const std::set<std::int32_t> gameTypes(probes.gameTypes.begin(), probes.gameTypes.end());
    for (const CStringUtf8& name : probes.names) {
        (void)config.getGames(name);
        (void)config.containsGameTypes(name, gameTypes);
        for (const std::int32_t potType : probes.potTypes)
            (void)config.containsGameTypesWithPotType(name, gameTypes, potType);
    }
    (void)config.toXml();
}

void probe(const Poker::CClubMoneyTableConfig& config, const SProbes& probes)
{
    for (const std::int32_t moneyType : probes.moneyTypes) {
        (void)config.getEntry(moneyType);
        (void)config.getMoneyType(moneyType);
        (void)config.getClubMoneyType(moneyType);
    }
    (void)config.toXml();
}

void probe(const Poker::CClubTransferOptionsConfig& config, const SProbes&)
{
    (void)config.toXml();
}

void probe(const Poker::CClubTableAutoResumeConfig& config, const SProbes&)
{
    CXmlWriter writer;
    config.saveWithElement(writer);
}

void probe(const Poker::CClientAddMoneyLimistConfig& config, const SProbes& probes)
{
    for (const std::int32_t moneyType : probes.moneyTypes) {
        if (config.hasMoneyType(moneyType))
            (void)config.getLimit(moneyType);
    }
    config.forEachLimit([](const Poker::CClientAddMoneyLimistConfig::AddMoneyLimit&) {});
    (void)config.toXml();
}

void probe(const Poker::CFixedRakeConfig& config, const SProbes&)
{
    for (const std::int64_t amount : kAmounts) {
        const auto players = static_cast<std::uint32_t>(amount);
        for (const double rakePart : config.getRakeParts(players)) {
            for (const double capPart : config.getCapParts(amount)) {
                std::int64_t capShare = 0;
                (void)Poker::CFixedRakeConfig::calcFixedRake(amount, 1000, rakePart, capPart,
                                                             capShare);
            }
        }
    }
}

void probe(const Poker::CInsuranceOdds& config, const SProbes& probes)
{
    for (const std::int32_t gameType : probes.gameTypes) {
        for (const std::uint32_t outs : {0u, 1u, 4u, 20u, 0xFFFFFFFFu}) {
            (void)config.getOdds(gameType, outs, false);
            (void)config.getOdds(gameType, outs, true);
        }
    }
}

void probe(const Poker::CInsuranceSliderStepsConfig& config, const SProbes&)
{
    for (const std::int64_t amount : kAmounts)
        (void)config.getStep(amount);
}

void probe(const Poker::CInsurancePlayersConfig& config, const SProbes&)
{
    for (const std::int32_t players : {-1, 0, 1, 2, 9, 1000}) {
        (void)config.getMaxUsedOuts(players);
        (void)config.getMaxAllowedPots(players);
    }
}

template <typename TSection> std::string savedText(const TSection& section)
{
    CXmlWriter writer;
    writer.writeStartElement("s");
    section.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

[[noreturn]] void failRoundTrip(const char* what, const std::string& saved, const char* detail)
{
    std::fprintf(stderr, "%s: saved form not accepted again (%s):\n%s\n", what, detail,
                 saved.c_str());
    std::abort();
}

// Configures a fresh section from `root`; when it accepts, its saved form must configure a
// second fresh section that saves the same text.
template <typename TSection>
void configureSection(const char* what, const CXmlElem& root, const SProbes& probes)
{
    TSection section;
    try {
        section.configure(root);
    } catch (const orv::base::EException&) {
        return;
    }
    probe(section, probes);
    const std::string saved = savedText(section);
    TSection again;
    try {
        CXmlDocument document;
        again.configure(document.parse(CStringUtf8(saved.c_str())));
    } catch (const orv::base::EException& error) {
        failRoundTrip(what, saved, error.what());
    }
    if (savedText(again) != saved)
        failRoundTrip(what, saved, "saved differently");
}

void configureSections(const CXmlElem& root)
{
    const SProbes probes = makeProbes(root);
    configureSection<Poker::CCustomOptionsConfig>("custom options", root, probes);
    configureSection<Poker::CTableCashConfig>("table cash", root, probes);
    configureSection<Poker::CAllinOrFoldTableCashConfig>("all-in or fold cash", root, probes);
    configureSection<Poker::CChineseTableCashConfig>("chinese cash", root, probes);
    configureSection<Poker::CRummyTableCashConfig>("rummy cash", root, probes);
    configureSection<Poker::CTableCashTableConfig>("table cash table", root, probes);
    configureSection<Poker::CChineseTableCashTableConfig>("chinese cash table", root, probes);
    configureSection<Poker::CTeenPattiCashTableConfig>("teen patti cash table", root, probes);
    configureSection<Poker::CTeenPattiCashConfig>("teen patti cash", root, probes);
    configureSection<Poker::CMixedGamesConfig>("mixed games", root, probes);
    configureSection<Poker::CClubMoneyTableConfig>("club money", root, probes);
    configureSection<Poker::CClubTransferOptionsConfig>("club transfer options", root, probes);
    configureSection<Poker::CClubTableAutoResumeConfig>("club auto resume", root, probes);
    configureSection<Poker::CClientAddMoneyLimistConfig>("add money limits", root, probes);
    configureSection<Poker::CFixedRakeConfig>("fixed rake", root, probes);
    configureSection<Poker::CInsuranceOdds>("insurance odds", root, probes);
    configureSection<Poker::CInsuranceSliderStepsConfig>("insurance slider steps", root, probes);
    configureSection<Poker::CInsurancePlayersConfig>("insurance players", root, probes);
}

// Every kind of property under the name of each direct child; loads never throw.
void loadProperties(const CXmlElem& root)
{
    namespace sc = Poker::SectionConfig;
    const Poker::CValueTextConverter& games =
        Poker::valueTextConverter(Poker::EValueTextConverterId::GameType);
    for (TiXmlElement* child = root.element()->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        const char* attribute = child->Attribute("name");
        const CStringUtf8 name(attribute ? attribute : "a");
        (void)sc::loadUIntValue(root, name, 1);
        (void)sc::loadInt64Value(root, name, 1);
        (void)sc::loadStrValue(root, name, "x");
        (void)sc::loadBoolValue(root, name, true);
        (void)sc::loadFloatValue(root, name, 0.5);
        (void)sc::loadEnumValue(root, name, games, 1);
        (void)sc::loadUIntList(root, name, {1});
        (void)sc::loadInt64List(root, name, {1});
        (void)sc::loadStrList(root, name, {"x"});
        (void)sc::loadEnumList(root, name, games, {1});
        (void)sc::loadFloatList(root, name, {0.5});
    }
}

void configureConverterTexts(const CXmlElem& root)
{
    Poker::CValueTextConverter converter("unknown", "Test");
    const std::vector<Poker::CValueTextItem> rows = {{'D', "t.deposit", "Deposit", "%1"},
                                                     {605, "t.deposit", "Deposit", "%1"},
                                                     {'K', "t.rake", "Rake", "%1"}};
    converter.setItems(rows);
    try {
        converter.configure(root);
    } catch (const orv::base::EException&) {
    }
    try {
        converter.loadItems(root);
    } catch (const orv::base::EException&) {
    }
    (void)converter.getItem('D');
    (void)converter.getItem(CStringUtf8("t.rake"));

    // The process-wide set; the next input starts from the compiled tables again.
    try {
        Poker::configureConverters(root);
    } catch (const orv::base::EException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CXmlDocument document;
    CXmlElem root;
    try {
        root = document.parse(CStringUtf8(text.c_str()));
    } catch (const orv::base::EException&) {
        // Malformed, beyond the limits or not UTF-8: refused before any loader runs.
        return 0;
    }
    // Every input starts from the compiled tables, whatever the input before configured.
    Poker::initConverterTables();
    configureSections(root);
    // Property loads promise not to throw at all: only a null section does, and a parsed root
    // never is one.
    loadProperties(root);
    configureConverterTexts(root);
    return 0;
}
