#pragma once
// The skins of table windows, per table: for each table kind of skin a map from the table key
// to a skins manager. Key 0 is the choice for every table; an entry under a table's key
// overrides it for that table alone. Chinese-poker tables have their own map of table skins.
//
// Managers are shared: a window keeps the pointer `Get` gave it, and removing the entry (the
// options reset to their defaults, or `Remove`) only drops the map's share, so an open window
// goes on using a live manager until it lets go.
//
// GUI thread only; nothing here is locked.

#include "base/string_utf8.h"
#include "skins/guiskinsmanager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Poker::gui {

template <class TManager> class CTableKindSkinsMap
{
public:
    using ManagerPtr = std::shared_ptr<TManager>;

    virtual ~CTableKindSkinsMap() = default;
    CTableKindSkinsMap(const CTableKindSkinsMap&) = delete;
    CTableKindSkinsMap& operator=(const CTableKindSkinsMap&) = delete;

    // The manager under the key, else the one under key 0, else null.
    ManagerPtr Get(std::uint32_t key) const
    {
        const auto found = m_managers.lower_bound(key);
        if (found != m_managers.end() && found->first == key) {
            return found->second;
        }
        const auto first = m_managers.begin();
        if (first != m_managers.end() && first->first == 0) {
            return first->second;
        }
        return nullptr;
    }

    // A new manager without a skin under the key, unless one is there already.
    void Add(std::uint32_t key)
    {
        if (m_managers.find(key) == m_managers.end()) {
            m_managers.emplace(key, CreateManager(key));
        }
    }

    void Remove(std::uint32_t key) { m_managers.erase(key); }

    void RemoveAllButDefault()
    {
        for (auto it = m_managers.begin(); it != m_managers.end();) {
            it = it->first == 0 ? std::next(it) : m_managers.erase(it);
        }
    }

    // Every manager in key order; the first that raises stops the walk, the managers before it
    // keep their new skin.
    void SetSkinPathAll(const orv::base::CStringUtf8& skinFolder)
    {
        for (auto& entry : m_managers) {
            entry.second->SetSkinPath(skinFolder);
        }
    }

    void SetLanguageAll(const orv::base::CStringUtf8& tag)
    {
        for (auto& entry : m_managers) {
            entry.second->strings.setQualifier(tag);
        }
    }

    std::vector<ManagerPtr> GetAll() const
    {
        std::vector<ManagerPtr> managers;
        managers.reserve(m_managers.size());
        for (const auto& entry : m_managers) {
            managers.push_back(entry.second);
        }
        return managers;
    }

    bool Contains(std::uint32_t key) const { return m_managers.count(key) != 0; }

protected:
    CTableKindSkinsMap() = default;
    virtual ManagerPtr CreateManager(std::uint32_t key) const = 0;

private:
    std::map<std::uint32_t, ManagerPtr> m_managers;
};

class CClientTableSkinsManager : public CTableKindSkinsMap<CTableSkinsManager>
{
public:
    // `chinese`: the managers it creates remember their skin under the Chinese-poker key.
    explicit CClientTableSkinsManager(bool chinese);
    static CClientTableSkinsManager& instance();
    static CClientTableSkinsManager& chineseInstance();
    bool IsChinese() const { return m_chinese; }

protected:
    ManagerPtr CreateManager(std::uint32_t key) const override;

private:
    bool m_chinese;
};

class CClientTableBackgroundSkinsManager : public CTableKindSkinsMap<CTableBackgroundSkinsManager>
{
public:
    CClientTableBackgroundSkinsManager() = default;
    static CClientTableBackgroundSkinsManager& instance();

protected:
    ManagerPtr CreateManager(std::uint32_t key) const override;
};

class CClientFeltSkinsManager : public CTableKindSkinsMap<CFeltSkinsManager>
{
public:
    CClientFeltSkinsManager() = default;
    static CClientFeltSkinsManager& instance();

protected:
    ManagerPtr CreateManager(std::uint32_t key) const override;
};

class CClientCardsSkinsManager : public CTableKindSkinsMap<CCardsSkinsManager>
{
public:
    CClientCardsSkinsManager() = default;
    static CClientCardsSkinsManager& instance();

protected:
    ManagerPtr CreateManager(std::uint32_t key) const override;
};

class CClientCardBackSkinsManager : public CTableKindSkinsMap<CCardBackSkinsManager>
{
public:
    CClientCardBackSkinsManager() = default;
    static CClientCardBackSkinsManager& instance();

protected:
    ManagerPtr CreateManager(std::uint32_t key) const override;
};

} // namespace Poker::gui
