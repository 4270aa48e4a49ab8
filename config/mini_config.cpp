#include "config/mini_config.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "config/poker_configuration.h"
#include "config/sections/section_xml_walk.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;
using orv::base::xml::CXmlElem;
using orv::base::xml::EElementNotFound;
using orv::base::xml::EXmlException;
using namespace miniconfig;

namespace {

orv::base::logging::CLogger& miniConfigLogger()
{
    static orv::base::logging::CLogger logger("Poker.MiniConfig");
    return logger;
}

void warnMiniConfig(const char* prefix, const orv::base::EException& error)
{
    ORV_LOG(miniConfigLogger(), orv::base::logging::WARN, prefix, error.message().c_str());
}

// The platform key of this client in the server's documents.
constexpr const char kMiniConfigPlatform[] = "macosx";

// --- Defaults ---------------------------------------------------------------------------------

Text captionDefault(const common::CPokerConfiguration& brand)
{
    return brand.useHardcodedAppCaption ? Text("Velmarquist") : Text();
}

template <typename T> std::vector<T> brandItems(const QList<int>& items)
{
    std::vector<T> result;
    result.reserve(static_cast<std::size_t>(items.size()));
    for (const int item : items) {
        result.push_back(static_cast<T>(item));
    }
    return result;
}

// The brand's club list when the brand uses the clubs paradigm, else the constant.
template <typename T>
std::vector<T> clubOr(const common::CPokerConfiguration& brand, const QList<int>& clubItems,
                      std::vector<T> constant)
{
    return brand.useClubsParadigm ? brandItems<T>(clubItems) : std::move(constant);
}

UIntList maxPlayersDefault(const common::CPokerConfiguration& brand)
{
    return brandItems<std::uint32_t>(brand.useClubsParadigm ? brand.clubTournamentAllowedMaxPlayers
                                                            : brand.tournamentAllowedMaxPlayers);
}

// --- Property readers -------------------------------------------------------------------------

struct SMiniConfigReader
{
    const CXmlElem& root;
    const common::CPokerConfiguration& brand;
};

// The first child of that kind and name; null after a WARN line naming `prefix` when missing.
CXmlElem findMiniProperty(const CXmlElem& root, const char* tag, const char* name,
                          const char* prefix)
{
    try {
        return root.child(tag, "name", name);
    } catch (const EElementNotFound& error) {
        warnMiniConfig(prefix, error);
        return CXmlElem();
    }
}

template <typename T, typename Convert>
void readMiniScalar(const CXmlElem& root, const char* tag, const char* name, const char* prefix,
                    T& out, Convert convert)
{
    const CXmlElem property = findMiniProperty(root, tag, name, prefix);
    if (!property.isNull()) {
        out = convert(property.attributeValue("value"));
    }
}

// The row kinds of the property table, as tags that pick the reader.
namespace mckind {
// clang-format off
struct Str {};
struct AvatarBase {};
struct UInt {};
struct Funds {};
struct Float {};
struct Bool {};
struct Caption {};
struct MoneyType {};
struct CustomOption {};
// clang-format on
} // namespace mckind

void readMiniText(const CXmlElem& root, const char* name, Text& out)
{
    readMiniScalar(root, "property-str", name, "CMiniConfig::loadStrValue ", out,
                   [](const CStringUtf8& text) { return text; });
}

void readProperty(mckind::AvatarBase, const SMiniConfigReader& reader, const char* name, Text& out)
{
    readMiniText(reader.root, name, out);
}

void readProperty(mckind::UInt, const SMiniConfigReader& reader, const char* name,
                  std::uint32_t& out)
{
    readMiniScalar(reader.root, "property-uint", name, "CMiniConfig::loadUIntValue ", out,
                   [](const CStringUtf8& text) { return text.toUInt32(10); });
}

void readProperty(mckind::Funds, const SMiniConfigReader& reader, const char* name,
                  std::int64_t& out)
{
    readMiniScalar(reader.root, "property-uint", name, "CMiniConfig::loadFundsValue ", out,
                   [](const CStringUtf8& text) { return text.toInt64(10); });
}

void readProperty(mckind::Float, const SMiniConfigReader& reader, const char* name, double& out)
{
    readMiniScalar(reader.root, "property-float", name, "CMiniConfig::loadFloatValue ", out,
                   [](const CStringUtf8& text) { return text.toFloat(); });
}

void readProperty(mckind::Bool, const SMiniConfigReader& reader, const char* name, bool& out)
{
    readMiniScalar(reader.root, "property-bool", name, "CMiniConfig::loadBoolValue ", out,
                   [](const CStringUtf8& text) { return text == "true"; });
}

void readProperty(mckind::Caption, const SMiniConfigReader& reader, const char* name, Text& out)
{
    if (!reader.brand.useHardcodedAppCaption) {
        readMiniText(reader.root, name, out);
    }
}

void readProperty(mckind::MoneyType, const SMiniConfigReader& reader, const char* name,
                  std::int32_t& out)
{
    Text key;
    readMiniText(reader.root, name, key);
    if (!key.isEmpty()) {
        out = valueTextConverter(EValueTextConverterId::MoneyType).getItem(key).value;
    }
}

// Set from the custom options, right after they are read.
void readProperty(mckind::CustomOption, const SMiniConfigReader&, const char*, bool&) {}

// Any fault keeps the default, silently.
void readEnumProperty(const SMiniConfigReader& reader, const char* name,
                      EValueTextConverterId converter, std::int32_t& out)
{
    try {
        const CXmlElem property = reader.root.child("property-enum", "name", name);
        out = valueTextConverter(converter).getItem(property.attributeValue("value")).value;
    } catch (const orv::base::EException&) {
    }
}

// The "value" of every child named `itemTag` of `container`, converted, appended in order.
template <typename T, typename Convert>
void appendItems(const CXmlElem& container, const char* itemTag, std::vector<T>& out,
                 Convert convert)
{
    sections::forEachChildNamed(container, itemTag, [&](const CXmlElem& item) {
        out.push_back(convert(item.attributeValue("value")));
    });
}

// The list is emptied first; a missing element leaves it empty after a WARN line.
template <typename T, typename Convert>
void readMiniVector(const CXmlElem& container, const char* tag, const char* name, bool sorted,
                    std::vector<T>& out, Convert convert)
{
    out.clear();
    const CXmlElem property = findMiniProperty(container, tag, name, "CMiniConfig::loadVector ");
    if (property.isNull()) {
        return;
    }
    appendItems(property, "item", out, convert);
    if (sorted) {
        std::sort(out.begin(), out.end());
    }
}

void readListProperty(mckind::UInt, const SMiniConfigReader& reader, const char* name, bool sorted,
                      UIntList& out)
{
    readMiniVector(reader.root, "property-uint-list", name, sorted, out,
                   [](const CStringUtf8& text) { return text.toUInt32(10); });
}

void readListProperty(mckind::Funds, const SMiniConfigReader& reader, const char* name, bool sorted,
                      FundsList& out)
{
    readMiniVector(reader.root, "property-uint-list", name, sorted, out,
                   [](const CStringUtf8& text) { return text.toInt64(10); });
}

void readListProperty(mckind::Float, const SMiniConfigReader& reader, const char* name, bool sorted,
                      FloatList& out)
{
    readMiniVector(reader.root, "property-float-list", name, sorted, out,
                   [](const CStringUtf8& text) { return text.toFloat(); });
}

void readListProperty(mckind::Str, const SMiniConfigReader& reader, const char* name, bool sorted,
                      TextList& out)
{
    readMiniVector(reader.root, "property-str-list", name, sorted, out,
                   [](const CStringUtf8& text) { return text; });
}

// A missing element keeps the default after a WARN line; the list is replaced only when every
// item was read.
void readEnumListProperty(const SMiniConfigReader& reader, const char* name,
                          EValueTextConverterId converter, EnumList& out)
{
    const CXmlElem property = findMiniProperty(reader.root, "property-enum-list", name,
                                               "CMiniConfig::loadEnumListValue ");
    if (property.isNull()) {
        return;
    }
    const CValueTextConverter& values = valueTextConverter(converter);
    EnumList items;
    appendItems(property, "item", items,
                [&](const CStringUtf8& key) { return values.getItem(key).value; });
    out = std::move(items);
}

template <typename T> void mergeList(EListMerge merge, std::vector<T>& held, std::vector<T>& read)
{
    if (merge == EListMerge::Always || !read.empty()) {
        held = std::move(read);
    }
}

// --- Tables -------------------------------------------------------------------------------------

// A missing section element and XML faults inside the section are passed over silently; the
// section keeps what it read.
template <typename TSection>
void configureMiniSection(const CXmlElem& root, const char* tag, TSection& section)
{
    try {
        section.configure(root.child(tag));
    } catch (const EXmlException&) {
    }
}

std::vector<RateItem> readRateTable(const CXmlElem& root)
{
    std::vector<RateItem> items;
    sections::forEachChildNamed(root.child("rate-table"), "rate-item", [&](const CXmlElem& row) {
        RateItem item;
        item.level = row.attributeValue("level").toUInt32(10);
        item.amountFrom = row.attributeValue("amount-from").toInt64(10);
        item.name = row.attributeValue("name");
        items.push_back(std::move(item));
    });
    return items;
}

void readSpinPrizeTables(const CXmlElem& root, std::map<Text, std::uint32_t>& tables)
{
    try {
        sections::forEachChildNamed(
            root.child("spin-prize-tables"), "spin-prize-table", [&](const CXmlElem& table) {
                const Text name = table.attributeValue("name");
                tables[name] = table.attributeValue("max-multiplier").toUInt32(10);
            });
    } catch (const EXmlException&) {
    }
}

void readVpipLimits(const CXmlElem& root, std::vector<VpipRange>& ranges)
{
    try {
        sections::forEachChildNamed(root.child("vpip-limits"), "range", [&](const CXmlElem& row) {
            VpipRange range;
            range.name = row.attributeValue("name");
            range.bbFrom = row.attributeValue("bb-from").toInt64(10);
            range.bbTo = row.attributeValue("bb-to").toInt64(10);
            ranges.push_back(std::move(range));
        });
    } catch (const EXmlException&) {
    }
}

// The direct "endpoint" children of the platform's container, else of the general one.
TextList readReservedEndpoints(const CXmlElem& root)
{
    TextList endpoints;
    const Text platformTag = Text("reserved-endpoints-") + kMiniConfigPlatform;
    for (const char* tag : {platformTag.c_str(), "reserved-endpoints"}) {
        CXmlElem container;
        try {
            container = root.child(tag);
        } catch (const EElementNotFound& error) {
            warnMiniConfig("CMiniConfig::loadVector ", error);
            continue;
        }
        appendItems(container, "endpoint", endpoints, [](const CStringUtf8& text) { return text; });
        break;
    }
    std::sort(endpoints.begin(), endpoints.end());
    return endpoints;
}

// The platform's groups in type order, then the general groups of the other types; a later
// group of a type replaces an earlier one of the same part. Any XML fault gives no groups.
std::vector<HttpEndpointGroup> readHttpEndpoints(const CXmlElem& root)
{
    std::vector<HttpEndpointGroup> groups;
    try {
        std::map<Text, HttpEndpointGroup> platformGroups;
        std::map<Text, HttpEndpointGroup> anyGroups;
        sections::forEachChildNamed(
            root.child("reserved-endpoints"), "endpoints", [&](const CXmlElem& element) {
                std::map<Text, HttpEndpointGroup>* target = &anyGroups;
                if (element.findAttribute("platform") != nullptr) {
                    const Text platform = element.attributeValue("platform");
                    if (platform == kMiniConfigPlatform) {
                        target = &platformGroups;
                    } else if (platform != "any") {
                        return;
                    }
                }
                HttpEndpointGroup group;
                group.type = element.attributeValue("type");
                sections::forEachChildNamed(element, "endpoint", [&](const CXmlElem& row) {
                    HttpEndpoint endpoint;
                    endpoint.value = row.attributeValue("value");
                    endpoint.ping = sections::optionalAttribute(row, "ping", Text());
                    if (!endpoint.value.isEmpty()) {
                        group.endpoints.push_back(std::move(endpoint));
                    }
                });
                if (!group.type.isEmpty() && !group.endpoints.empty()) {
                    Text type = group.type;
                    (*target)[std::move(type)] = std::move(group);
                }
            });
        for (auto& entry : platformGroups) {
            groups.push_back(std::move(entry.second));
        }
        for (auto& entry : anyGroups) {
            if (platformGroups.count(entry.first) == 0) {
                groups.push_back(std::move(entry.second));
            }
        }
    } catch (const EXmlException& error) {
        warnMiniConfig("CMiniConfig::loadHttpEndpoints ", error);
        groups.clear();
    }
    return groups;
}

// The held flags of endpoints that kept their type, value and ping.
void carryEndpointStates(const std::vector<HttpEndpointGroup>& held,
                         std::vector<HttpEndpointGroup>& read)
{
    for (const HttpEndpointGroup& heldGroup : held) {
        auto group = std::find_if(read.begin(), read.end(), [&](const HttpEndpointGroup& g) {
            return g.type == heldGroup.type;
        });
        if (group == read.end()) {
            continue;
        }
        for (const HttpEndpoint& heldEndpoint : heldGroup.endpoints) {
            for (HttpEndpoint& endpoint : group->endpoints) {
                if (endpoint.value == heldEndpoint.value && endpoint.ping == heldEndpoint.ping) {
                    endpoint.tried = heldEndpoint.tried;
                    endpoint.usable = heldEndpoint.usable;
                    break;
                }
            }
        }
    }
}

} // namespace

bool operator==(const HttpEndpoint& a, const HttpEndpoint& b) noexcept
{
    return a.tried == b.tried && a.usable == b.usable && a.value == b.value && a.ping == b.ping;
}

// --- Content -----------------------------------------------------------------------------------

CMiniConfig::Content::Content(const common::CPokerConfiguration& brand)
    : prizeConfig(CPrizeConfig::kContentFull), levelsConfig(CLevelsConfig::kContentFull)
{
#define VQ_MC_DEFAULT_SCALAR(kind, type, name, defaultValue) name = defaultValue;
#define VQ_MC_DEFAULT_ENUM(name, converter, defaultValue) name = defaultValue;
#define VQ_MC_DEFAULT_LIST(kind, type, name, sorted, merge, defaultValue) name = defaultValue;
#define VQ_MC_DEFAULT_ENUM_LIST(name, converter, merge, defaultValue) name = defaultValue;
    VQ_MINI_CONFIG_SCALARS(VQ_MC_DEFAULT_SCALAR, VQ_MC_DEFAULT_ENUM)
    VQ_MINI_CONFIG_LISTS(VQ_MC_DEFAULT_LIST, VQ_MC_DEFAULT_ENUM_LIST)
    VQ_MINI_CONFIG_CHINESE_SCORING(VQ_MC_DEFAULT_ENUM_LIST, VQ_MC_DEFAULT_ENUM)
#undef VQ_MC_DEFAULT_SCALAR
#undef VQ_MC_DEFAULT_ENUM
#undef VQ_MC_DEFAULT_LIST
#undef VQ_MC_DEFAULT_ENUM_LIST

    clubTransferOptions.setDefaults();
    clubTableAutoResume.setDefaults();
    insuranceOdds.setDefaults();
    insuranceSliderSteps.setDefaults();
    insurancePlayers.setDefaults();
}

CMiniConfig::Content::~Content() = default;

void CMiniConfig::Content::read(const CXmlElem& root, const common::CPokerConfiguration& brand)
{
    const SMiniConfigReader reader{root, brand};

#define VQ_MC_READ_SCALAR(kind, type, name, defaultValue)                                          \
    readProperty(mckind::kind{}, reader, #name, name);
#define VQ_MC_READ_ENUM(name, converter, defaultValue)                                             \
    readEnumProperty(reader, #name, EValueTextConverterId::converter, name);
#define VQ_MC_READ_LIST(kind, type, name, sorted, merge, defaultValue)                             \
    readListProperty(mckind::kind{}, reader, #name, sorted, name);
#define VQ_MC_READ_ENUM_LIST(name, converter, merge, defaultValue)                                 \
    readEnumListProperty(reader, #name, EValueTextConverterId::converter, name);
    VQ_MINI_CONFIG_SCALARS(VQ_MC_READ_SCALAR, VQ_MC_READ_ENUM)
    VQ_MINI_CONFIG_LISTS(VQ_MC_READ_LIST, VQ_MC_READ_ENUM_LIST)
    for (Text& host : ClientTrustedHosts) {
        host = host.toLower();
    }

    configureMiniSection(root, "client-add-money-limits", clientAddMoneyLimits);
    const CXmlElem options = root.child("custom-options");
    try {
        customOptions.configure(options);
    } catch (const EXmlException&) {
    }
    FilterMixedGameLikeComposingGames =
        customOptions.getOptionValue("FilterMixedGameLikeComposingGames") == "true";
    configureMiniSection(root, "table-cash-table", tableCashTable);
    configureMiniSection(root, "chinese-table-cash-table", chineseTableCashTable);

    try {
        VQ_MINI_CONFIG_CHINESE_SCORING(VQ_MC_READ_ENUM_LIST, VQ_MC_READ_ENUM)
    } catch (const EXmlException&) {
    }
#undef VQ_MC_READ_SCALAR
#undef VQ_MC_READ_ENUM
#undef VQ_MC_READ_LIST
#undef VQ_MC_READ_ENUM_LIST

    rateTable = readRateTable(root);
    readSpinPrizeTables(root, spinPrizeTables);
    reservedEndpoints = readReservedEndpoints(root);
    if (!AvatarUrl.isEmpty() && !AvatarUrl.endsWith("/")) {
        AvatarUrl += "/";
    }
    endpointGroups = readHttpEndpoints(root);

    configureMiniSection(root, "mixed-games", mixedGames);
    customGames.configure(root);
    configureMiniSection(root, "club-money-table", clubMoneyTable);
    configureMiniSection(root, "club-transfer-options", clubTransferOptions);
    configureMiniSection(root, "club-table-auto-resume-num-players", clubTableAutoResume);
    configureMiniSection(root, "fixed-rake", fixedRake);
    configureMiniSection(root, "insurance-players", insurancePlayers);
    configureMiniSection(root, "insurance-odds", insuranceOdds);
    configureMiniSection(root, "insurance-slider-steps", insuranceSliderSteps);
    readVpipLimits(root, vpipLimits);
}

void CMiniConfig::Content::takeOver(Content& read)
{
#define VQ_MC_TAKE_SCALAR(kind, type, name, defaultValue) name = std::move(read.name);
#define VQ_MC_TAKE_ENUM(name, converter, defaultValue) name = read.name;
#define VQ_MC_TAKE_LIST(kind, type, name, sorted, merge, defaultValue)                             \
    mergeList(EListMerge::merge, name, read.name);
#define VQ_MC_TAKE_ENUM_LIST(name, converter, merge, defaultValue)                                 \
    mergeList(EListMerge::merge, name, read.name);
    VQ_MINI_CONFIG_SCALARS(VQ_MC_TAKE_SCALAR, VQ_MC_TAKE_ENUM)
    VQ_MINI_CONFIG_LISTS(VQ_MC_TAKE_LIST, VQ_MC_TAKE_ENUM_LIST)
    VQ_MINI_CONFIG_CHINESE_SCORING(VQ_MC_TAKE_ENUM_LIST, VQ_MC_TAKE_ENUM)
#undef VQ_MC_TAKE_SCALAR
#undef VQ_MC_TAKE_ENUM
#undef VQ_MC_TAKE_LIST
#undef VQ_MC_TAKE_ENUM_LIST

    rateTable = std::move(read.rateTable);
    spinPrizeTables = std::move(read.spinPrizeTables);
    vpipLimits = std::move(read.vpipLimits);
    reservedEndpoints = std::move(read.reservedEndpoints);
    carryEndpointStates(endpointGroups, read.endpointGroups);
    endpointGroups = std::move(read.endpointGroups);

    clientAddMoneyLimits = std::move(read.clientAddMoneyLimits);
    customOptions = std::move(read.customOptions);
    tableCashTable = std::move(read.tableCashTable);
    chineseTableCashTable = std::move(read.chineseTableCashTable);
    mixedGames = std::move(read.mixedGames);
    customGames.takeOver(read.customGames);
    clubMoneyTable = std::move(read.clubMoneyTable);
    clubTransferOptions = std::move(read.clubTransferOptions);
    clubTableAutoResume = std::move(read.clubTableAutoResume);
    fixedRake = std::move(read.fixedRake);
    insurancePlayers = std::move(read.insurancePlayers);
    insuranceOdds = std::move(read.insuranceOdds);
    insuranceSliderSteps = std::move(read.insuranceSliderSteps);
}

// --- CMiniConfig -------------------------------------------------------------------------------

CMiniConfig::CMiniConfig() : CMiniConfig(common::pokerConfiguration()) {}

CMiniConfig::CMiniConfig(const common::CPokerConfiguration& brand)
    : m_brand(brand), m_content(std::make_unique<Content>(brand))
{}

CMiniConfig::~CMiniConfig() = default;

void CMiniConfig::load(const CXmlElem& root, std::int64_t miniConfigVersion)
{
    // Read without the lock: the fresh content belongs to this call until it is taken over,
    // so readers wait only for the take-over.
    Content read(m_brand);
    read.read(root, m_brand);

    const CMutexLocker lock(m_mutex);
    m_content->takeOver(read);
    m_miniConfigVersion = miniConfigVersion;
}

void CMiniConfig::setPrizeConfig(const CPrizeConfig& record, std::int64_t version)
{
    const CMutexLocker lock(m_mutex);
    if (record.contentKind == CPrizeConfig::kContentFull) {
        m_content->prizeConfig.contentKind = CPrizeConfig::kContentFull;
        m_content->prizeConfig.prizeTables = record.prizeTables;
        m_content->prizeConfig.tableNames = record.tableNames;
    }
    m_prizeConfigVersion = version;
}

void CMiniConfig::setLevelsConfig(const CLevelsConfig& record, std::int64_t version)
{
    const CMutexLocker lock(m_mutex);
    if (record.contentKind == CLevelsConfig::kContentFull) {
        m_content->levelsConfig.contentKind = CLevelsConfig::kContentFull;
        m_content->levelsConfig.tables = record.tables;
    }
    m_levelsConfigVersion = version;
}

// --- Accessors ---------------------------------------------------------------------------------

#define VQ_MC_GETTER_BODY(type, getter, member)                                                    \
    type CMiniConfig::getter() const                                                               \
    {                                                                                              \
        const CMutexLocker lock(m_mutex);                                                          \
        return member;                                                                             \
    }
#define VQ_MC_GET(type, name, member) VQ_MC_GETTER_BODY(type, get##name, member)
#define VQ_MC_GET_SCALAR(kind, type, name, defaultValue)                                           \
    VQ_MC_GETTER_BODY(type, VQ_MC_GETTER(kind, name), m_content->name)
#define VQ_MC_GET_ENUM(name, converter, defaultValue) VQ_MC_GET(std::int32_t, name, m_content->name)
#define VQ_MC_GET_LIST(kind, type, name, sorted, merge, defaultValue)                              \
    VQ_MC_GET(type, name, m_content->name)
#define VQ_MC_GET_ENUM_LIST(name, converter, merge, defaultValue)                                  \
    VQ_MC_GET(EnumList, name, m_content->name)
VQ_MINI_CONFIG_SCALARS(VQ_MC_GET_SCALAR, VQ_MC_GET_ENUM)
VQ_MINI_CONFIG_LISTS(VQ_MC_GET_LIST, VQ_MC_GET_ENUM_LIST)
VQ_MINI_CONFIG_CHINESE_SCORING(VQ_MC_GET_ENUM_LIST, VQ_MC_GET_ENUM)
#undef VQ_MC_GET_SCALAR
#undef VQ_MC_GET_ENUM
#undef VQ_MC_GET_LIST
#undef VQ_MC_GET_ENUM_LIST

VQ_MC_GET(std::vector<RateItem>, RateTable, m_content->rateTable)
VQ_MC_GET(SpinPrizeTables, SpinPrizeTables, m_content->spinPrizeTables)
VQ_MC_GET(std::vector<VpipRange>, VpipLimits, m_content->vpipLimits)
VQ_MC_GET(std::vector<CStringUtf8>, ReservedEndpoints, m_content->reservedEndpoints)
VQ_MC_GET(std::vector<HttpEndpointGroup>, AllHttpEndpoints, m_content->endpointGroups)
VQ_MC_GET(CClientAddMoneyLimistConfig, ClientAddMoneyLimits, m_content->clientAddMoneyLimits)
VQ_MC_GET(CCustomOptionsConfig, CustomOptions, m_content->customOptions)
VQ_MC_GET(CTableCashTableConfig, TableCashTable, m_content->tableCashTable)
VQ_MC_GET(CChineseTableCashTableConfig, ChineseTableCashTable, m_content->chineseTableCashTable)
VQ_MC_GET(CMixedGamesConfig, MixedGames, m_content->mixedGames)
VQ_MC_GET(CClubMoneyTableConfig, ClubMoneyTable, m_content->clubMoneyTable)
VQ_MC_GET(CClubTransferOptionsConfig, ClubTransferOptions, m_content->clubTransferOptions)
VQ_MC_GET(CClubTableAutoResumeConfig, ClubTableAutoResume, m_content->clubTableAutoResume)
VQ_MC_GET(CFixedRakeConfig, FixedRake, m_content->fixedRake)
VQ_MC_GET(CInsurancePlayersConfig, InsurancePlayers, m_content->insurancePlayers)
VQ_MC_GET(CInsuranceOdds, InsuranceOdds, m_content->insuranceOdds)
VQ_MC_GET(CInsuranceSliderStepsConfig, InsuranceSliderSteps, m_content->insuranceSliderSteps)
VQ_MC_GET(CPrizeConfig, PrizeConfig, m_content->prizeConfig)
VQ_MC_GET(CLevelsConfig, LevelsConfig, m_content->levelsConfig)
VQ_MC_GET(std::vector<CCustomGame>, CustomGames, m_content->customGames.games())
VQ_MC_GET(CStringUtf8, AuthText, m_authText)
VQ_MC_GET(std::int32_t, ServerTimeOffset, m_serverTimeOffset)
VQ_MC_GET(bool, TournamentTableCheck, m_tournamentTableCheck)
VQ_MC_GET(std::int64_t, MiniConfigVersion, m_miniConfigVersion)
VQ_MC_GET(std::int64_t, ConvertersVersion, m_convertersVersion)
VQ_MC_GET(std::int64_t, PrizeConfigVersion, m_prizeConfigVersion)
VQ_MC_GET(std::int64_t, LevelsConfigVersion, m_levelsConfigVersion)
#undef VQ_MC_GET
#undef VQ_MC_GETTER_BODY

CCustomGame CMiniConfig::getCustomGame(const CStringUtf8& name) const
{
    const CMutexLocker lock(m_mutex);
    return m_content->customGames.getGame(name);
}

#define VQ_MC_SET(type, name, member)                                                              \
    void CMiniConfig::set##name(type value)                                                        \
    {                                                                                              \
        const CMutexLocker lock(m_mutex);                                                          \
        member = value;                                                                            \
    }
VQ_MC_SET(const CStringUtf8&, AuthText, m_authText)
VQ_MC_SET(std::int32_t, ServerTimeOffset, m_serverTimeOffset)
VQ_MC_SET(std::int64_t, MiniConfigVersion, m_miniConfigVersion)
VQ_MC_SET(std::int64_t, ConvertersVersion, m_convertersVersion)
VQ_MC_SET(std::int64_t, PrizeConfigVersion, m_prizeConfigVersion)
VQ_MC_SET(std::int64_t, LevelsConfigVersion, m_levelsConfigVersion)
VQ_MC_SET(bool, TrustLoopbackHosts, m_trustLoopbackHosts)
#undef VQ_MC_SET

bool CMiniConfig::trustLoopbackHosts() const
{
    const CMutexLocker lock(m_mutex);
    return m_trustLoopbackHosts;
}

void CMiniConfig::setRandomInRange(RandomInRange random)
{
    const CMutexLocker lock(m_mutex);
    m_random = std::move(random);
}

} // namespace Poker
