// Hot reads of the server's configuration sections: a cash table copied and looked up per list
// row, and a property element of a section.

#include "base/xml/xml_document.h"
#include "config/converters/converter_registry.h"
#include "config/sections/section_config.h"
#include "config/sections/table_cash_table_config.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;

// A list filter copies the table under the configuration's lock, then looks up one row.
void BM_TableCashCopyAndLookup(benchmark::State& state)
{
    Poker::initConverterTables();
    std::string xml = "<table-cash-table>";
    for (int i = 0; i < 10; ++i) {
        xml += "<table-cash-item name=\"T" + std::to_string(i) +
               "\" default-min-rate=\"10\" default-max-rate=\"100\">";
        for (int j = 0; j < 8; ++j) {
            xml += "<cash-entry pot-type=\"pt.unlimited\" bb-from=\"" + std::to_string(j * 100) +
                   "\" bb-to=\"" + std::to_string(j * 100 + 99) +
                   "\" min-rate=\"20\" max-rate=\"200\"/>";
        }
        xml += "</table-cash-item>";
    }
    xml += "<table-cash-item name=\"Default\" default-min-rate=\"10\" default-max-rate=\"-1\"/>";
    xml += "</table-cash-table>";
    CXmlDocument document;
    Poker::CTableCashTableConfig table;
    table.configure(document.parse(CStringUtf8(xml.c_str())));
    const CStringUtf8 name("T7");
    for (auto _ : state) {
        const Poker::CTableCashTableConfig copy = table;
        benchmark::DoNotOptimize(copy.findItem(name).getRates('U', 550));
    }
}
BENCHMARK(BM_TableCashCopyAndLookup);

void BM_SectionPropertyLoad(benchmark::State& state)
{
    std::string xml = "<s>";
    for (int i = 0; i < 50; ++i) {
        xml += "<property-uint name=\"p" + std::to_string(i) + "\" value=\"" + std::to_string(i) +
               "\"/>";
    }
    xml += "</s>";
    CXmlDocument document;
    const CXmlElem section = document.parse(CStringUtf8(xml.c_str()));
    const CStringUtf8 name("p49");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Poker::SectionConfig::loadUIntValue(section, name, 0));
    }
}
BENCHMARK(BM_SectionPropertyLoad);

} // namespace
