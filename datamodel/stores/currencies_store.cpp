#include "datamodel/stores/currencies_store.h"

#include "config/poker_configuration.h"

#include <algorithm>

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

namespace {

constexpr int kNoMoneyType = '_';

CStringUtf8 isoKeyOf(const CCurrencyInfo& currency)
{
    return currency.isoCode().toLower();
}

bool carries(const CCurrencyInfo& currency, std::uint32_t flags)
{
    return (currency.flags() & flags) == flags;
}

} // namespace

// --- updates ---------------------------------------------------------------------------------

void CCurrenciesStore::applyCurrency(const CCurrencyInfo& info)
{
    CMutexLocker lock(m_mutex);
    const bool active = info.hasFlag(CCurrencyInfo::kActive);
    const auto element =
        std::find_if(m_currencies.begin(), m_currencies.end(),
                     [&info](const CCurrencyInfo& stored) { return stored.id() == info.id(); });
    if (element == m_currencies.end()) {
        if (active) {
            m_currencies.push_back(info);
            index(std::prev(m_currencies.end()));
            rebuildActiveMoneyTypes();
        }
        return;
    }
    // The keys the element held: another currency of the same money type or iso code takes
    // over the ones this element gives up.
    const std::uint32_t oldId = element->id();
    const int oldMoneyType = element->moneyType();
    const CStringUtf8 oldIsoKey = isoKeyOf(*element);
    unindex(element);
    if (active) {
        *element = info;
        index(element);
    } else {
        m_currencies.erase(element);
    }
    fillFreedKeys(oldId, oldMoneyType, oldIsoKey);
    rebuildActiveMoneyTypes();
}

void CCurrenciesStore::unindex(Element element)
{
    // Only entries that name this element: a key another currency holds stays with it.
    const auto byId = m_byId.find(element->id());
    if (byId != m_byId.end() && byId->second == element) {
        m_byId.erase(byId);
    }
    const auto byMoneyType = m_byMoneyType.find(element->moneyType());
    if (byMoneyType != m_byMoneyType.end() && byMoneyType->second == element) {
        m_byMoneyType.erase(byMoneyType);
    }
    const auto byIso = m_byIsoCode.find(isoKeyOf(*element));
    if (byIso != m_byIsoCode.end() && byIso->second == element) {
        m_byIsoCode.erase(byIso);
    }
}

void CCurrenciesStore::index(Element element)
{
    // Servers announce the dollar as money type 'R' with iso code "R".
    if (element->moneyType() == 'R' && element->isoCode() == "R") {
        element->setIsoCode(CStringUtf8("USD"));
    }
    m_byId.emplace(element->id(), element);
    m_byMoneyType.emplace(element->moneyType(), element);
    m_byIsoCode.emplace(isoKeyOf(*element), element);
}

void CCurrenciesStore::fillFreedKeys(std::uint32_t id, int moneyType, const CStringUtf8& isoKey)
{
    const bool idFree = m_byId.count(id) == 0;
    const bool moneyTypeFree = m_byMoneyType.count(moneyType) == 0;
    const bool isoFree = m_byIsoCode.count(isoKey) == 0;
    if (!idFree && !moneyTypeFree && !isoFree) {
        return;
    }
    for (Element element = m_currencies.begin(); element != m_currencies.end(); ++element) {
        if (idFree && element->id() == id) {
            m_byId.emplace(id, element);
        }
        if (moneyTypeFree && element->moneyType() == moneyType) {
            m_byMoneyType.emplace(moneyType, element);
        }
        if (isoFree && isoKeyOf(*element) == isoKey) {
            m_byIsoCode.emplace(isoKey, element);
        }
    }
}

void CCurrenciesStore::rebuildActiveMoneyTypes()
{
    m_activeMoneyTypes.clear();
    for (const CCurrencyInfo& currency : m_currencies) {
        m_activeMoneyTypes.insert(currency.moneyType());
    }
}

bool CCurrenciesStore::isEmpty() const
{
    CMutexLocker lock(m_mutex);
    return m_currencies.empty();
}

std::uint64_t CCurrenciesStore::getListVersion() const
{
    CMutexLocker lock(m_mutex);
    return m_listVersion;
}

void CCurrenciesStore::setListVersion(std::uint64_t version)
{
    CMutexLocker lock(m_mutex);
    m_listVersion = version;
}

// --- lookups ---------------------------------------------------------------------------------

const CCurrencyInfo* CCurrenciesStore::findByMoneyType(int moneyType) const
{
    const auto found = m_byMoneyType.find(moneyType);
    return found == m_byMoneyType.end() ? nullptr : &*found->second;
}

const CCurrencyInfo* CCurrenciesStore::findById(std::uint32_t currencyId) const
{
    const auto found = m_byId.find(currencyId);
    return found == m_byId.end() ? nullptr : &*found->second;
}

int CCurrenciesStore::getMoneyType(std::uint32_t currencyId) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findById(currencyId);
    return currency ? currency->moneyType() : kNoMoneyType;
}

std::uint32_t CCurrenciesStore::getCurrencyIdByMoneyType(int moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency ? currency->id() : 0;
}

CCurrencyInfo CCurrenciesStore::getCurrencyInfo(std::uint32_t currencyId) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findById(currencyId);
    return currency ? *currency : CCurrencyInfo();
}

CCurrencyInfo CCurrenciesStore::getCurrencyInfoByMoneyType(int moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency ? *currency : CCurrencyInfo();
}

CStringUtf8 CCurrenciesStore::getIsoCode(std::uint32_t currencyId) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findById(currencyId);
    return currency ? currency->isoCode() : CStringUtf8();
}

CStringUtf8 CCurrenciesStore::getIsoCodeByMoneyType(int moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency ? currency->isoCode() : CStringUtf8();
}

std::uint32_t CCurrenciesStore::getCurrencyIdByIsoCode(const CStringUtf8& isoCode) const
{
    const CStringUtf8 key = isoCode.toLower();
    CMutexLocker lock(m_mutex);
    const auto found = m_byIsoCode.find(key);
    return found == m_byIsoCode.end() ? 0 : found->second->id();
}

int CCurrenciesStore::getMoneyTypeByIsoCode(const CStringUtf8& isoCode) const
{
    const CStringUtf8 key = isoCode.toLower();
    CMutexLocker lock(m_mutex);
    const auto found = m_byIsoCode.find(key);
    return found == m_byIsoCode.end() ? kNoMoneyType : found->second->moneyType();
}

int CCurrenciesStore::getPrecision(int moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency ? currency->precision() : 0;
}

int CCurrenciesStore::getShownPrecision(int moneyType) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency ? currency->shownPrecision() : 0;
}

bool CCurrenciesStore::moneyTypeHasFlags(int moneyType, std::uint32_t flags) const
{
    CMutexLocker lock(m_mutex);
    const CCurrencyInfo* currency = findByMoneyType(moneyType);
    return currency && carries(*currency, flags);
}

bool CCurrenciesStore::isMoneyTypeActive(int moneyType) const
{
    return moneyTypeHasFlags(moneyType, CCurrencyInfo::kActive);
}

bool CCurrenciesStore::isRealMoneyType(int moneyType) const
{
    return moneyTypeHasFlags(moneyType, CCurrencyInfo::kRealMoneyType);
}

bool CCurrenciesStore::isPlayMoneyType(int moneyType) const
{
    return moneyTypeHasFlags(moneyType, CCurrencyInfo::kPlayMoneyType);
}

bool CCurrenciesStore::isCustomMoneyType(int moneyType) const
{
    return moneyTypeHasFlags(moneyType, CCurrencyInfo::kCustomMoneyType);
}

// --- lists and choices -----------------------------------------------------------------------

std::set<int> CCurrenciesStore::getActiveMoneyTypes() const
{
    CMutexLocker lock(m_mutex);
    return m_activeMoneyTypes;
}

std::vector<int> CCurrenciesStore::getMoneyTypes() const
{
    CMutexLocker lock(m_mutex);
    std::vector<int> moneyTypes;
    moneyTypes.reserve(m_currencies.size());
    for (const CCurrencyInfo& currency : m_currencies) {
        moneyTypes.push_back(currency.moneyType());
    }
    return moneyTypes;
}

std::vector<int> CCurrenciesStore::getDisplayMoneyTypes() const
{
    CMutexLocker lock(m_mutex);
    std::vector<int> moneyTypes;
    for (const CCurrencyInfo& currency : m_currencies) {
        if (carries(currency, CCurrencyInfo::kActive | CCurrencyInfo::kDisplayMoneyType)) {
            moneyTypes.push_back(currency.moneyType());
        }
    }
    return moneyTypes;
}

void CCurrenciesStore::collectPlayMoneyTypes(std::set<int>& moneyTypes) const
{
    CMutexLocker lock(m_mutex);
    for (const CCurrencyInfo& currency : m_currencies) {
        if (carries(currency, CCurrencyInfo::kActive | CCurrencyInfo::kPlayMoneyType)) {
            moneyTypes.insert(currency.moneyType());
        }
    }
}

void CCurrenciesStore::collectRealMoneyTypes(std::set<int>& moneyTypes) const
{
    CMutexLocker lock(m_mutex);
    for (const CCurrencyInfo& currency : m_currencies) {
        if (carries(currency, CCurrencyInfo::kActive | CCurrencyInfo::kRealMoneyType)) {
            moneyTypes.insert(currency.moneyType());
        }
    }
}

int CCurrenciesStore::firstMoneyTypeWithFlags(std::uint32_t flags) const
{
    CMutexLocker lock(m_mutex);
    for (const CCurrencyInfo& currency : m_currencies) {
        if (carries(currency, flags)) {
            return currency.moneyType();
        }
    }
    return kNoMoneyType;
}

int CCurrenciesStore::getDefaultMoneyType() const
{
    return firstMoneyTypeWithFlags(CCurrencyInfo::kActive | CCurrencyInfo::kDefault);
}

int CCurrenciesStore::getDefaultMoneyTypeFor(bool tableCreation) const
{
    return firstMoneyTypeWithFlags(CCurrencyInfo::kActive | CCurrencyInfo::kDefault |
                                   (tableCreation ? CCurrencyInfo::kAllowTableCreation
                                                  : CCurrencyInfo::kAllowTournamentCreation));
}

void CCurrenciesStore::forEachCurrency(
    const std::function<void(const CCurrencyInfo&)>& callback) const
{
    CMutexLocker lock(m_mutex);
    for (const auto& entry : m_byId) {
        callback(*entry.second);
    }
}

void CCurrenciesStore::visitCurrencies(ICurrencyVisitor& visitor) const
{
    CMutexLocker lock(m_mutex);
    for (const auto& entry : m_byId) {
        visitor.visit(*entry.second);
    }
}

std::int64_t CCurrenciesStore::getNoFundsThreshold(int moneyType, bool usePrecisions) const
{
    if (!usePrecisions) {
        return 1;
    }
    const CCurrencyInfo currency = getCurrencyInfoByMoneyType(moneyType);
    if (currency.id() != 0 && currency.shownPrecision() < currency.precision()) {
        return CCurrencyInfo::powerOfTen(
            static_cast<std::uint32_t>(currency.precision() - currency.shownPrecision()));
    }
    return 1;
}

std::int64_t CCurrenciesStore::getNoFundsThreshold(int moneyType) const
{
    return getNoFundsThreshold(
        moneyType, common::pokerConfiguration().useCurrencyPrecisionsForNoFundsThreshold);
}

} // namespace Poker::cdm
