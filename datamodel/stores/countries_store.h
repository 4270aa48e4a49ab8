#pragma once
// The countries the lobby server sends, with lookups by id, by ISO code and by name (both in
// any ASCII letter case), the order by name, and the version of the stored list.
//
// Threads: the "Countries" handler writes (setCountries, setVersion) on the worker thread and
// the data model's requests set the version on the GUI thread; readers run on the GUI thread.
// Every operation holds the store's mutex for its whole run and copies out: a reader sees
// either the old or the new list, never a part of each. An unknown id, code or name answers
// the default record (id 0, minAgeToPlay 18) or an empty text.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "protocol/records/reference_data.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker::cdm {

class CCountriesStore : private orv::base::NoCopy
{
public:
    bool isEmpty() const;
    // Ascending id order.
    std::vector<CCountryInfo> getCountries() const;
    CCountryInfo getCountry(std::uint32_t id) const;
    CCountryInfo getCountryByIsoCode(const orv::base::CStringUtf8& isoCode) const;
    CCountryInfo getCountryByName(const orv::base::CStringUtf8& name) const;
    orv::base::CStringUtf8 getIsoCodeByName(const orv::base::CStringUtf8& name) const;
    // Whether country a sorts before country b: id 0 first, then ids not stored (by id), then
    // the stored countries by name (byte-wise).
    bool compareCountriesByName(std::uint32_t a, std::uint32_t b) const;

    // Replaces the whole list (each record with an empty selection key).
    void setCountries(const std::vector<CCountryInfo>& countries);
    // The "Countries" message: takes the list and its version unless a list is stored whose
    // version is at least the received one. Returns whether it took it (ntCountryListUpdated
    // is then due).
    bool replaceIfNewer(const std::vector<CCountryInfo>& countries, std::int64_t version);
    // Stores one country (a record without a name is ignored; one without an ISO code gets no
    // index entry). When selectionKey is not empty and equals the record's localCode, that
    // country becomes the current one.
    void addCountry(const CCountryInfo& country, const orv::base::CStringUtf8& selectionKey);
    // Empties the list, the indexes and the current country; the version stays.
    void clear();
    orv::base::CStringUtf8 getCurrentIsoCode() const;
    orv::base::CStringUtf8 getCurrentName() const;

    // The version of the stored list; 0 means none (the next list is always taken).
    std::int64_t getVersion() const;
    void setVersion(std::int64_t version);

private:
    CCountryInfo lookUp(const std::map<orv::base::CStringUtf8, std::uint32_t>& index,
                        const orv::base::CStringUtf8& key) const;
    void clearLocked();
    void addCountryLocked(const CCountryInfo& country, const orv::base::CStringUtf8& selectionKey);

    mutable orv::base::system::CMutex m_mutex;
    std::map<std::uint32_t, CCountryInfo> m_countries;
    std::map<orv::base::CStringUtf8, std::uint32_t> m_idsByIsoCode; // upper-cased code
    std::map<orv::base::CStringUtf8, std::uint32_t> m_idsByName;    // upper-cased name
    orv::base::CStringUtf8 m_currentIsoCode;
    orv::base::CStringUtf8 m_currentName;
    std::int64_t m_version = 0;
};

} // namespace Poker::cdm
