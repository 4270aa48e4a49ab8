#include "testlobby/lobby_configuration.h"

#include "config/converters/converter_registry.h"
#include "config/converters/value_text_converter.h"
#include "config/tests/mini_config_sample.h"

#include <vector>

namespace Poker::testlobby {

namespace {

std::string escapedXmlText(const char* text)
{
    std::string escaped;
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += *c;
            break;
        }
    }
    return escaped;
}

} // namespace

std::string lobbyConvertersXml()
{
    // The compiled-in tables are what the lobby configures: loaded once per process, as the
    // client does at start-up.
    static const bool tablesLoaded = [] {
        initConverterTables();
        return true;
    }();
    (void)tablesLoaded;
    std::string xml = "<converters>";
    for (int id = 0; id < kValueTextConverterCount; ++id) {
        const CValueTextConverter& converter =
            valueTextConverter(static_cast<EValueTextConverterId>(id));
        xml += "<converter name=\"" + escapedXmlText(converter.name().c_str()) + "\">";
        std::vector<orv::base::CStringUtf8> keys;
        converter.getKeys(keys);
        for (const orv::base::CStringUtf8& key : keys) {
            const CValueTextItem item = converter.getItem(key);
            xml += "<item key=\"" + escapedXmlText(key.c_str()) + "\" text=\"" +
                   escapedXmlText(item.text.c_str()) + "\" value=\"" + std::to_string(item.value) +
                   "\"/>";
        }
        xml += "</converter>";
    }
    return xml + "</converters>";
}

std::string lobbyMiniConfigXml()
{
    return Poker::testing::miniConfigSampleXml();
}

unsigned lobbyPlayerId(const std::string& loginName)
{
    // FNV-1a, folded into six digits above 100000 so ids look like a real lobby's.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : loginName) {
        hash = (hash ^ c) * 16777619u;
    }
    return 100000u + hash % 900000u;
}

} // namespace Poker::testlobby
