// XML access on a configuration-sized document: parsing it, and the path lookups that
// configuration items and skins make.
#include "base/xml/xml_document.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlDocument;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

// About 30 KiB: 20 sections of 20 items each, the size of a client configuration.
CStringUtf8 xmlBenchDocument()
{
    CXmlWriter w;
    w.writeHeader();
    w.writeStartElement("config");
    for (int s = 0; s < 20; ++s) {
        w.writeEmptyLine();
        w.writeComment("[ section ]");
        w.writeStartElement("section");
        w.writeAttribute("name", CStringUtf8("s") += CStringUtf8::fromInt(s));
        for (int i = 0; i < 20; ++i) {
            w.writeStartElement("item");
            w.writeAttribute("num", CStringUtf8::fromInt(i));
            w.writeAttribute("value", "some configuration value");
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    return w.text();
}

void BM_XmlParseConfiguration(benchmark::State& state)
{
    const CStringUtf8 text = xmlBenchDocument();
    CXmlDocument document;
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.parse(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.length()));
}
BENCHMARK(BM_XmlParseConfiguration);

void BM_XmlFindNodeWithFilters(benchmark::State& state)
{
    CXmlDocument document;
    const CXmlElem root = document.parse(xmlBenchDocument());
    const CStringUtf8 path("/section[name=s19]/item[num=19]");
    for (auto _ : state) {
        benchmark::DoNotOptimize(root.findNode(path));
    }
}
BENCHMARK(BM_XmlFindNodeWithFilters);

void BM_XmlFindChildByName(benchmark::State& state)
{
    CXmlDocument document;
    const CXmlElem root = document.parse(xmlBenchDocument());
    const CXmlElem section = root.child("section", "name", "s10");
    const CStringUtf8 name("item");
    for (auto _ : state) {
        benchmark::DoNotOptimize(section.findChild(name));
    }
}
BENCHMARK(BM_XmlFindChildByName);

void BM_XmlWriteConfiguration(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(xmlBenchDocument());
    }
}
BENCHMARK(BM_XmlWriteConfiguration);

} // namespace
