#include "datamodel/stores/countries_store.h"

namespace Poker::cdm {

using orv::base::CStringUtf8;
using orv::base::system::CMutexLocker;

bool CCountriesStore::isEmpty() const
{
    CMutexLocker lock(m_mutex);
    return m_countries.empty();
}

std::vector<CCountryInfo> CCountriesStore::getCountries() const
{
    CMutexLocker lock(m_mutex);
    std::vector<CCountryInfo> countries;
    countries.reserve(m_countries.size());
    for (const auto& entry : m_countries) {
        countries.push_back(entry.second);
    }
    return countries;
}

CCountryInfo CCountriesStore::getCountry(std::uint32_t id) const
{
    CMutexLocker lock(m_mutex);
    const auto found = m_countries.find(id);
    return found == m_countries.end() ? CCountryInfo() : found->second;
}

CCountryInfo CCountriesStore::lookUp(const std::map<CStringUtf8, std::uint32_t>& index,
                                     const CStringUtf8& key) const
{
    const auto id = index.find(key.toUpper());
    if (id == index.end()) {
        return CCountryInfo();
    }
    const auto found = m_countries.find(id->second);
    return found == m_countries.end() ? CCountryInfo() : found->second;
}

CCountryInfo CCountriesStore::getCountryByIsoCode(const CStringUtf8& isoCode) const
{
    CMutexLocker lock(m_mutex);
    return lookUp(m_idsByIsoCode, isoCode);
}

CCountryInfo CCountriesStore::getCountryByName(const CStringUtf8& name) const
{
    CMutexLocker lock(m_mutex);
    return lookUp(m_idsByName, name);
}

CStringUtf8 CCountriesStore::getIsoCodeByName(const CStringUtf8& name) const
{
    CMutexLocker lock(m_mutex);
    return lookUp(m_idsByName, name).isoCode;
}

bool CCountriesStore::compareCountriesByName(std::uint32_t a, std::uint32_t b) const
{
    if (a == b) {
        return false;
    }
    if (a == 0) {
        return true;
    }
    if (b == 0) {
        return false;
    }
    CMutexLocker lock(m_mutex);
    const auto first = m_countries.find(a);
    const auto second = m_countries.find(b);
    const bool bStored = second != m_countries.end();
    if (first == m_countries.end()) {
        return a < b || bStored;
    }
    if (!bStored) {
        return false;
    }
    return first->second.name < second->second.name;
}

void CCountriesStore::setCountries(const std::vector<CCountryInfo>& countries)
{
    CMutexLocker lock(m_mutex);
    clearLocked();
    for (const CCountryInfo& country : countries) {
        addCountryLocked(country, CStringUtf8());
    }
}

bool CCountriesStore::replaceIfNewer(const std::vector<CCountryInfo>& countries,
                                     std::int64_t version)
{
    CMutexLocker lock(m_mutex);
    if (m_version != 0 && m_version >= version) {
        return false;
    }
    setCountries(countries);
    m_version = version;
    return true;
}

void CCountriesStore::addCountry(const CCountryInfo& country, const CStringUtf8& selectionKey)
{
    CMutexLocker lock(m_mutex);
    addCountryLocked(country, selectionKey);
}

void CCountriesStore::addCountryLocked(const CCountryInfo& country, const CStringUtf8& selectionKey)
{
    if (country.name.isEmpty()) {
        return;
    }
    if (!country.isoCode.isEmpty()) {
        m_idsByIsoCode[country.isoCode.toUpper()] = country.id;
        m_idsByName[country.name.toUpper()] = country.id;
    }
    m_countries[country.id] = country;
    if (!selectionKey.isEmpty() && selectionKey == country.localCode) {
        m_currentIsoCode = country.isoCode;
        m_currentName = country.name;
    }
}

void CCountriesStore::clear()
{
    CMutexLocker lock(m_mutex);
    clearLocked();
}

void CCountriesStore::clearLocked()
{
    m_countries.clear();
    m_idsByIsoCode.clear();
    m_idsByName.clear();
    m_currentIsoCode = CStringUtf8();
    m_currentName = CStringUtf8();
}

CStringUtf8 CCountriesStore::getCurrentIsoCode() const
{
    CMutexLocker lock(m_mutex);
    return m_currentIsoCode;
}

CStringUtf8 CCountriesStore::getCurrentName() const
{
    CMutexLocker lock(m_mutex);
    return m_currentName;
}

std::int64_t CCountriesStore::getVersion() const
{
    CMutexLocker lock(m_mutex);
    return m_version;
}

void CCountriesStore::setVersion(std::int64_t version)
{
    CMutexLocker lock(m_mutex);
    m_version = version;
}

} // namespace Poker::cdm
