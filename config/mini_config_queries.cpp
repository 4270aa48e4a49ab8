// The queries of the mini configuration: custom option values with the refresh-interval jitter,
// URLs built from endpoint groups, endpoint look-ups, trusted hosts, and the table and section
// look-ups.

#include "base/exceptions.h"
#include "config/config_helpers.h"
#include "config/mini_config.h"
#include "config/poker_configuration.h"
#include "game/game_parameters.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

// The list refresh intervals, which receive the jitter.
const CStringUtf8 kTablesListUpdateInterval("TablesListUpdateInterval");
const CStringUtf8 kTournamentsListUpdateInterval("TournamentsListUpdateInterval");
const CStringUtf8 kTournamentTablesUpdateInterval("TournamentTablesUpdateInterval");
const CStringUtf8 kLobbyStatsUpdateInterval("LobbyStatsUpdateInterval");

constexpr const char kOptionPathPlaceholder[] = "%option-path%";

bool isJitteredInterval(const CStringUtf8& name)
{
    return name == kTablesListUpdateInterval || name == kTournamentsListUpdateInterval ||
           name == kTournamentTablesUpdateInterval || name == kLobbyStatsUpdateInterval;
}

double cLibraryRandomInRange(double low, double high)
{
    if (!(low < high)) {
        return high;
    }
    return low + (high - low) * static_cast<double>(std::rand()) / 2147483647.0;
}

// An option text as a signed decimal; the default for an empty text.
std::uint32_t optionNumber(const CStringUtf8& text, std::uint32_t defaultValue)
{
    if (text.isEmpty()) {
        return defaultValue;
    }
    return static_cast<std::uint32_t>(text.toInt32(10));
}

bool hasUrlScheme(const CStringUtf8& text)
{
    return !common::urlScheme(text).isEmpty();
}

bool contains(const CStringUtf8& text, const char* part)
{
    return text.view().find(part) != std::string_view::npos;
}

const HttpEndpointGroup* findGroup(const std::vector<HttpEndpointGroup>& groups,
                                   const CStringUtf8& type)
{
    for (const HttpEndpointGroup& group : groups) {
        if (group.type == type) {
            return &group;
        }
    }
    return nullptr;
}

// Four dot-separated decimal parts of at most three digits, the first 127.
bool isIpv4Loopback(std::string_view host)
{
    int parts = 0;
    std::size_t digits = 0;
    for (const char c : host) {
        if (c == '.') {
            if (digits == 0) {
                return false;
            }
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    return parts == 3 && digits != 0 && host.substr(0, 4) == "127.";
}

// This machine by name or address: "localhost" and its subdomains, 127.0.0.0/8, ::1 (also in
// brackets and as a mapped IPv4 address) and 0.0.0.0, which reaches this machine too.
bool isLoopbackHost(const CStringUtf8& lowerHost)
{
    std::string_view host = lowerHost.view();
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    if (!host.empty() && host.back() == '.') {
        host.remove_suffix(1);
    }
    constexpr std::string_view kLocalhost = "localhost";
    constexpr std::string_view kSubdomain = ".localhost";
    if (host == kLocalhost || (host.size() > kSubdomain.size() &&
                               host.substr(host.size() - kSubdomain.size()) == kSubdomain)) {
        return true;
    }
    if (host == "::1" || host == "0:0:0:0:0:0:0:1" || host == "0.0.0.0") {
        return true;
    }
    constexpr std::string_view kMappedIpv4 = "::ffff:";
    if (host.substr(0, kMappedIpv4.size()) == kMappedIpv4) {
        host.remove_prefix(kMappedIpv4.size());
    }
    return isIpv4Loopback(host);
}

template <typename T> bool listContains(const std::vector<T>& list, const T& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// --- Custom options -------------------------------------------------------------------------

CStringUtf8 CMiniConfig::getStringValue(const CStringUtf8& name) const
{
    const CMutexLocker lock(m_mutex);
    return m_content->customOptions.getOptionValue(name);
}

std::uint32_t CMiniConfig::getUIntValue(const CStringUtf8& name, std::uint32_t defaultValue) const
{
    const CMutexLocker lock(m_mutex);
    const std::uint32_t value =
        optionNumber(m_content->customOptions.getOptionValue(name), defaultValue);
    if (!isJitteredInterval(name)) {
        return value;
    }
    return static_cast<std::uint32_t>(
        randomizeInterval(static_cast<std::int32_t>(value),
                          m_random ? m_random : RandomInRange(cLibraryRandomInRange)));
}

std::uint32_t CMiniConfig::getUIntValue(const CStringUtf8& name, const CStringUtf8& attribute,
                                        std::uint32_t defaultValue) const
{
    const CMutexLocker lock(m_mutex);
    const std::uint32_t value =
        optionNumber(m_content->customOptions.getOptionAttribute(name, attribute), defaultValue);
    if (!isJitteredInterval(name)) {
        return value;
    }
    return static_cast<std::uint32_t>(
        randomizeInterval(static_cast<std::int32_t>(value),
                          m_random ? m_random : RandomInRange(cLibraryRandomInRange)));
}

CStringUtf8 CMiniConfig::getUrlValue(const CStringUtf8& name, bool onlyUsable) const
{
    const CMutexLocker lock(m_mutex);
    const CStringUtf8 value = m_content->customOptions.getOptionValue(name);
    if (hasUrlScheme(value)) {
        return value;
    }
    const CStringUtf8 type = m_content->customOptions.getOptionAttribute(name, "endpoint");
    return buildUrl(getEndpointValue(type, onlyUsable), value);
}

CMiniConfig::UrlList CMiniConfig::getUrlList(const CStringUtf8& name) const
{
    const CMutexLocker lock(m_mutex);
    const CStringUtf8 value = m_content->customOptions.getOptionValue(name);
    UrlList urls;
    if (hasUrlScheme(value)) {
        urls.emplace_back(value, CStringUtf8());
        return urls;
    }
    const CStringUtf8 type = m_content->customOptions.getOptionAttribute(name, "endpoint");
    for (const auto& address : getEndpointAddresses(type)) {
        CStringUtf8 url = buildUrl(address.first, value);
        if (!url.isEmpty()) {
            urls.emplace_back(std::move(url), buildUrl(address.first, address.second));
        }
    }
    return urls;
}

CStringUtf8 CMiniConfig::getAvatarUrl() const
{
    const CMutexLocker lock(m_mutex);
    CStringUtf8 url = getUrlValue("AvatarURL", false);
    return url.isEmpty() ? m_content->AvatarUrl : url;
}

// --- Endpoints ----------------------------------------------------------------------------------

HttpEndpointGroup CMiniConfig::getHttpEndpoints(const CStringUtf8& type) const
{
    const CMutexLocker lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(m_content->endpointGroups, type);
    return group != nullptr ? *group : HttpEndpointGroup();
}

HttpEndpoint CMiniConfig::getHttpEndpoint(const CStringUtf8& type) const
{
    const CMutexLocker lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(m_content->endpointGroups, type);
    if (group == nullptr) {
        return HttpEndpoint();
    }
    for (const HttpEndpoint& endpoint : group->endpoints) {
        if (endpoint.tried && endpoint.usable) {
            return endpoint;
        }
    }
    for (const HttpEndpoint& endpoint : group->endpoints) {
        if (!endpoint.tried) {
            return endpoint;
        }
    }
    return HttpEndpoint();
}

HttpEndpointGroup CMiniConfig::getHttpEndpointsForOption(const CStringUtf8& name) const
{
    const CMutexLocker lock(m_mutex);
    return getHttpEndpoints(m_content->customOptions.getOptionAttribute(name, "endpoint"));
}

HttpEndpoint CMiniConfig::getHttpEndpointForOption(const CStringUtf8& name) const
{
    const CMutexLocker lock(m_mutex);
    return getHttpEndpoint(m_content->customOptions.getOptionAttribute(name, "endpoint"));
}

CStringUtf8 CMiniConfig::getEndpointValue(const CStringUtf8& type, bool onlyUsable) const
{
    const CMutexLocker lock(m_mutex);
    const HttpEndpointGroup* group = findGroup(m_content->endpointGroups, type);
    if (group == nullptr) {
        return CStringUtf8();
    }
    for (const HttpEndpoint& endpoint : group->endpoints) {
        if (!onlyUsable || endpoint.usable) {
            return endpoint.value;
        }
    }
    return CStringUtf8();
}

CMiniConfig::UrlList CMiniConfig::getEndpointAddresses(const CStringUtf8& type) const
{
    const CMutexLocker lock(m_mutex);
    UrlList addresses;
    if (const HttpEndpointGroup* group = findGroup(m_content->endpointGroups, type)) {
        for (const HttpEndpoint& endpoint : group->endpoints) {
            addresses.emplace_back(endpoint.value, endpoint.ping);
        }
    }
    return addresses;
}

void CMiniConfig::updateEndpointState(const HttpEndpointGroup& group, const HttpEndpoint& endpoint)
{
    const CMutexLocker lock(m_mutex);
    for (HttpEndpointGroup& held : m_content->endpointGroups) {
        if (held.type != group.type) {
            continue;
        }
        for (HttpEndpoint& heldEndpoint : held.endpoints) {
            if (heldEndpoint.value == endpoint.value && heldEndpoint.ping == endpoint.ping) {
                heldEndpoint.tried = endpoint.tried;
                heldEndpoint.usable = endpoint.usable;
                return;
            }
        }
        return;
    }
}

void CMiniConfig::updateEndpointStates(const HttpEndpointGroup& group)
{
    const CMutexLocker lock(m_mutex);
    for (const HttpEndpoint& endpoint : group.endpoints) {
        updateEndpointState(group, endpoint);
    }
}

void CMiniConfig::updateEndpointStates(const std::vector<HttpEndpointGroup>& groups)
{
    const CMutexLocker lock(m_mutex);
    for (const HttpEndpointGroup& group : groups) {
        updateEndpointStates(group);
    }
}

// --- Trust --------------------------------------------------------------------------------------

bool CMiniConfig::isTrustedHost(const CStringUtf8& host) const
{
    const CStringUtf8 lowerHost = host.toLower();
    const bool loopback = isLoopbackHost(lowerHost);
    const CMutexLocker lock(m_mutex);
    if (loopback) {
        return m_trustLoopbackHosts;
    }
    return !lowerHost.isEmpty() && listContains(m_content->ClientTrustedHosts, lowerHost);
}

bool CMiniConfig::isTrustedUrl(const QUrl& url) const
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc") ||
        scheme == QLatin1String("poker")) {
        return true;
    }
    const CStringUtf8 host = common::utf8FromQString(url.host(QUrl::FullyDecoded));
    const bool https = scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const bool http = scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    if (https) {
        return isTrustedHost(host);
    }
    // Plain HTTP only to this machine, and only when this machine is trusted.
    return http && isLoopbackHost(host.toLower()) && isTrustedHost(host);
}

// --- Tables and lists ---------------------------------------------------------------------------

std::vector<std::uint32_t> CMiniConfig::getTableSizes(std::int32_t gameType) const
{
    const CMutexLocker lock(m_mutex);
    if (gameType == '#' || gameType == 0) {
        return m_content->TableAllowedSeats;
    }
    const std::uint64_t maxPlayers = CGameParameters(gameType).maxPlayers();
    std::vector<std::uint32_t> sizes;
    for (const std::uint32_t seats : m_content->TableAllowedSeats) {
        if (seats <= maxPlayers) {
            sizes.push_back(seats);
        }
    }
    return sizes;
}

std::vector<std::int64_t> CMiniConfig::getAmountsList(std::int32_t gameType, bool practice) const
{
    const CMutexLocker lock(m_mutex);
    // Refuses a game type that the rules do not know, as getTableSizes does.
    static_cast<void>(CGameParameters(gameType));
    const Content& content = *m_content;
    switch (gameType) {
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'N':
    case 'U':
        return content.TableAllowedChineseUnits;
    case 'A':
        return practice ? content.TableAllowedPracticeRummyPointsEntryFee
                        : content.TableAllowedRummyPointsEntryFee;
    case 'V':
        return practice ? content.TableAllowedPracticeRummyDealsEntryFee
                        : content.TableAllowedRummyDealsEntryFee;
    case 'W':
        return practice ? content.TableAllowedPracticeRummyPoolEntryFee
                        : content.TableAllowedRummyPoolEntryFee;
    default:
        return content.TableAllowedLowBets;
    }
}

bool CMiniConfig::isChineseScoringMethodAllowed(std::int32_t value) const
{
    const CMutexLocker lock(m_mutex);
    return listContains(m_content->AllowedChineseScoringMethods, value);
}

std::int64_t CMiniConfig::getAddMoneyFrom(std::int32_t moneyType) const
{
    const CMutexLocker lock(m_mutex);
    const CClientAddMoneyLimistConfig& limits = m_content->clientAddMoneyLimits;
    return limits.hasMoneyType(moneyType) ? limits.getLimit(moneyType).amountFrom : 0;
}

std::int64_t CMiniConfig::getAddMoneyLimit(std::int32_t moneyType) const
{
    const CMutexLocker lock(m_mutex);
    const CClientAddMoneyLimistConfig& limits = m_content->clientAddMoneyLimits;
    return limits.hasMoneyType(moneyType) ? limits.getLimit(moneyType).amountLimit : 0;
}

std::int64_t CMiniConfig::getAddMoneyStep(std::int32_t moneyType) const
{
    const CMutexLocker lock(m_mutex);
    const CClientAddMoneyLimistConfig& limits = m_content->clientAddMoneyLimits;
    return limits.hasMoneyType(moneyType) ? limits.getLimit(moneyType).amountStep : 0;
}

std::uint32_t CMiniConfig::getSpinPrizeMaxMultiplier(const CStringUtf8& name) const
{
    const CMutexLocker lock(m_mutex);
    const auto table = m_content->spinPrizeTables.find(name);
    return table != m_content->spinPrizeTables.end() ? table->second : 0;
}

bool CMiniConfig::isInVpipLimits(std::int64_t amount) const
{
    const CMutexLocker lock(m_mutex);
    return std::any_of(m_content->vpipLimits.begin(), m_content->vpipLimits.end(),
                       [amount](const VpipRange& range) {
                           return range.bbFrom <= amount && amount <= range.bbTo;
                       });
}

bool CMiniConfig::isGameTypeAllowedForVpip(std::int32_t gameType) const
{
    const CMutexLocker lock(m_mutex);
    return listContains(m_content->TableAllowedGameTypesForVPIP, gameType);
}

bool CMiniConfig::isMixedGameMatching(const CStringUtf8& name,
                                      const std::set<std::int32_t>& gameTypes,
                                      std::int32_t value) const
{
    const CMutexLocker lock(m_mutex);
    if (m_brand.showMixedInHoldemOmahaLists) {
        return m_content->mixedGames.containsGameTypesWithPotType(name, gameTypes, value);
    }
    return m_content->mixedGames.containsGameTypes(name, gameTypes);
}

bool CMiniConfig::isMixedGameMatching(const CStringUtf8& name,
                                      const std::vector<std::int32_t>& gameTypes,
                                      std::int32_t value) const
{
    return isMixedGameMatching(name, std::set<std::int32_t>(gameTypes.begin(), gameTypes.end()),
                               value);
}

// --- Without the mutex --------------------------------------------------------------------------

std::int32_t CMiniConfig::randomizeInterval(std::int32_t value)
{
    return randomizeInterval(value, cLibraryRandomInRange);
}

std::int32_t CMiniConfig::randomizeInterval(std::int32_t value, const RandomInRange& random)
{
    const double v = static_cast<double>(value);
    const double spread = v > 20.0 ? v / 4.0 : 5.0;
    const double r = random(v, v + spread);
    const double rounded = std::trunc(r + std::copysign(0.49999999999999994, r));
    if (!(rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::min()))) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

std::uint32_t CMiniConfig::nearestAllowedValue(std::uint32_t value,
                                               const std::vector<std::uint32_t>& list)
{
    if (list.empty()) {
        return value;
    }
    for (const std::uint32_t item : list) {
        if (item >= value) {
            return item;
        }
    }
    return list.back();
}

CStringUtf8 CMiniConfig::buildUrl(const CStringUtf8& base, const CStringUtf8& path)
{
    if (hasUrlScheme(path)) {
        return path;
    }
    if (base.isEmpty()) {
        return CStringUtf8();
    }
    CStringUtf8 url;
    CStringUtf8 tail;
    const std::size_t placeholder = base.view().find(kOptionPathPlaceholder);
    if (placeholder != std::string_view::npos) {
        const std::size_t tailStart = placeholder + sizeof(kOptionPathPlaceholder) - 1;
        url = CStringUtf8(base.c_str(), placeholder);
        tail = CStringUtf8(base.c_str() + tailStart, base.length() - tailStart);
    } else {
        url = base;
    }
    appendUrlPart(url, path);
    if (!tail.isEmpty()) {
        appendUrlPart(url, tail);
    }
    if (!hasUrlScheme(url)) {
        // Addresses without a scheme are reached over TLS only.
        url = CStringUtf8("https://") + url;
    }
    return url;
}

void CMiniConfig::appendUrlPart(CStringUtf8& url, const CStringUtf8& part)
{
    if (part == "/") {
        return;
    }
    CStringUtf8 piece = part;
    if (part.startsWith("/")) {
        if (url.endsWith("/")) {
            url = CStringUtf8(url.c_str(), url.length() - 1);
        }
    } else if (!part.startsWith("?") && !part.startsWith("&")) {
        if (!url.endsWith("/") && !contains(url, "?")) {
            url += "/";
        }
    }
    if (contains(url, "?") && part.startsWith("?")) {
        piece = CStringUtf8("&") + CStringUtf8(part.c_str() + 1, part.length() - 1);
    }
    url += piece;
}

} // namespace Poker
