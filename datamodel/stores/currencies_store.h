#pragma once
// The currencies the lobby server announces, one record per currency in order of first
// arrival, with lookups by id, money type and iso code, the active money types, the default
// choices and the version of the applied list.
//
// Threads: the "CurrencyList" handler writes (applyCurrency, setListVersion) on the worker
// thread; windows read on the GUI thread and the data model on both. Every operation holds the
// store's mutex (recursive) for its whole run and copies out; no reference into the store
// leaves it. forEachCurrency and visitCurrencies call back with the mutex held: the callback
// may read this store again but must not block.
//
// Money types are character codes ('_' none, 'T' tournament chips); currency ids are
// unsigned, 0 none. An unknown key answers the default record (id 0, money type '_'), '_', 0
// or an empty text.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "game/currency_info.h"

#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <unordered_map>
#include <vector>

namespace Poker::cdm {

class ICurrencyVisitor
{
public:
    virtual ~ICurrencyVisitor() = default;
    virtual void visit(const CCurrencyInfo& currency) = 0;
};

class CCurrenciesStore : private orv::base::NoCopy
{
public:
    // --- updates (worker thread; the version also from the GUI thread's requests) ---
    // Adds, replaces or removes (a record without the active bit) one currency.
    void applyCurrency(const CCurrencyInfo& info);
    bool isEmpty() const;
    // The version of the last list applied; 0 asks the server for the whole list.
    std::uint64_t getListVersion() const;
    void setListVersion(std::uint64_t version);

    // --- lookups (any thread) ---
    int getMoneyType(std::uint32_t currencyId) const;
    std::uint32_t getCurrencyIdByMoneyType(int moneyType) const;
    CCurrencyInfo getCurrencyInfo(std::uint32_t currencyId) const;
    CCurrencyInfo getCurrencyInfoByMoneyType(int moneyType) const;
    orv::base::CStringUtf8 getIsoCode(std::uint32_t currencyId) const;
    orv::base::CStringUtf8 getIsoCodeByMoneyType(int moneyType) const;
    // The iso code matches in any ASCII letter case.
    std::uint32_t getCurrencyIdByIsoCode(const orv::base::CStringUtf8& isoCode) const;
    int getMoneyTypeByIsoCode(const orv::base::CStringUtf8& isoCode) const;
    int getPrecision(int moneyType) const;
    int getShownPrecision(int moneyType) const;
    bool isMoneyTypeActive(int moneyType) const;
    bool isRealMoneyType(int moneyType) const;
    bool isPlayMoneyType(int moneyType) const;
    bool isCustomMoneyType(int moneyType) const;

    // --- lists and choices (any thread) ---
    // The money types of the stored currencies, ascending.
    std::set<int> getActiveMoneyTypes() const;
    // In list order.
    std::vector<int> getMoneyTypes() const;
    std::vector<int> getDisplayMoneyTypes() const;
    void collectPlayMoneyTypes(std::set<int>& moneyTypes) const;
    void collectRealMoneyTypes(std::set<int>& moneyTypes) const;
    // The first active default currency's money type; '_' when none.
    int getDefaultMoneyType() const;
    // The same among currencies allowed for table (else tournament) creation.
    int getDefaultMoneyTypeFor(bool tableCreation) const;
    // Every stored currency, in no particular order.
    void forEachCurrency(const std::function<void(const CCurrencyInfo&)>& callback) const;
    void visitCurrencies(ICurrencyVisitor& visitor) const;
    // The smallest amount in minor units that still shows as non-zero: 10^(prec - prec-show)
    // when usePrecisions is on and the money type's record shows fewer digits than it has,
    // else 1. The one-argument form reads useCurrencyPrecisionsForNoFundsThreshold.
    std::int64_t getNoFundsThreshold(int moneyType, bool usePrecisions) const;
    std::int64_t getNoFundsThreshold(int moneyType) const;

private:
    using Element = std::list<CCurrencyInfo>::iterator;

    const CCurrencyInfo* findByMoneyType(int moneyType) const;
    const CCurrencyInfo* findById(std::uint32_t currencyId) const;
    bool moneyTypeHasFlags(int moneyType, std::uint32_t flags) const;
    int firstMoneyTypeWithFlags(std::uint32_t flags) const;
    void unindex(Element element);
    void index(Element element);
    void fillFreedKeys(std::uint32_t id, int moneyType, const orv::base::CStringUtf8& isoKey);
    void rebuildActiveMoneyTypes();

    mutable orv::base::system::CMutex m_mutex;
    std::list<CCurrencyInfo> m_currencies;
    std::unordered_map<std::uint32_t, Element> m_byId;
    std::unordered_map<int, Element> m_byMoneyType;
    std::unordered_map<orv::base::CStringUtf8, Element> m_byIsoCode;
    std::set<int> m_activeMoneyTypes;
    std::uint64_t m_listVersion = 0;
};

} // namespace Poker::cdm
