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
#include <string>
#include <vector>

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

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
template <typename TSection> void configureSection(const char* what, const CXmlElem& root)
{
    TSection section;
    try {
        section.configure(root);
    } catch (const orv::base::EException&) {
        return;
    }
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
    configureSection<Poker::CCustomOptionsConfig>("custom options", root);
    configureSection<Poker::CTableCashConfig>("table cash", root);
    configureSection<Poker::CAllinOrFoldTableCashConfig>("all-in or fold cash", root);
    configureSection<Poker::CChineseTableCashConfig>("chinese cash", root);
    configureSection<Poker::CRummyTableCashConfig>("rummy cash", root);
    configureSection<Poker::CTableCashTableConfig>("table cash table", root);
    configureSection<Poker::CChineseTableCashTableConfig>("chinese cash table", root);
    configureSection<Poker::CTeenPattiCashTableConfig>("teen patti cash table", root);
    configureSection<Poker::CTeenPattiCashConfig>("teen patti cash", root);
    configureSection<Poker::CMixedGamesConfig>("mixed games", root);
    configureSection<Poker::CClubMoneyTableConfig>("club money", root);
    configureSection<Poker::CClubTransferOptionsConfig>("club transfer options", root);
    configureSection<Poker::CClubTableAutoResumeConfig>("club auto resume", root);
    configureSection<Poker::CClientAddMoneyLimistConfig>("add money limits", root);
    configureSection<Poker::CFixedRakeConfig>("fixed rake", root);
    configureSection<Poker::CInsuranceOdds>("insurance odds", root);
    configureSection<Poker::CInsuranceSliderStepsConfig>("insurance slider steps", root);
    configureSection<Poker::CInsurancePlayersConfig>("insurance players", root);
}

// Every kind of property under the name of each direct child; loads never throw.
void loadProperties(const CXmlElem& root)
{
    namespace sc = Poker::SectionConfig;
    const Poker::CValueTextConverter& games =
        Poker::valueTextConverter(Poker::EValueTextConverterId::GameType);
    std::vector<CXmlElem> children;
    root.children("", children);
    for (const CXmlElem& child : children) {
        const auto* attribute = child.findAttribute("name");
        const CStringUtf8 name = attribute ? child.attributeValue("name") : CStringUtf8("a");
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

    // The process-wide set, reset first so that every input starts from the compiled tables.
    Poker::initConverterTables();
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
    Poker::initConverterTables();
    configureSections(root);
    // Property loads promise not to throw at all: only a null section does, and a parsed root
    // never is one.
    loadProperties(root);
    configureConverterTexts(root);
    return 0;
}
