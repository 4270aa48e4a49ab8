#include "skins/guitableskinsmaps.h"

namespace Poker::gui {

CClientTableSkinsManager::CClientTableSkinsManager(bool chinese) : m_chinese(chinese) {}

CClientTableSkinsManager& CClientTableSkinsManager::instance()
{
    static CClientTableSkinsManager map(false);
    return map;
}

CClientTableSkinsManager& CClientTableSkinsManager::chineseInstance()
{
    static CClientTableSkinsManager map(true);
    return map;
}

CClientTableSkinsManager::ManagerPtr
CClientTableSkinsManager::CreateManager(std::uint32_t key) const
{
    return std::make_shared<CTableSkinsManager>(key, m_chinese);
}

CClientTableBackgroundSkinsManager& CClientTableBackgroundSkinsManager::instance()
{
    static CClientTableBackgroundSkinsManager map;
    return map;
}

CClientTableBackgroundSkinsManager::ManagerPtr
CClientTableBackgroundSkinsManager::CreateManager(std::uint32_t /*key*/) const
{
    return std::make_shared<CTableBackgroundSkinsManager>();
}

CClientFeltSkinsManager& CClientFeltSkinsManager::instance()
{
    static CClientFeltSkinsManager map;
    return map;
}

CClientFeltSkinsManager::ManagerPtr
CClientFeltSkinsManager::CreateManager(std::uint32_t /*key*/) const
{
    return std::make_shared<CFeltSkinsManager>();
}

CClientCardsSkinsManager& CClientCardsSkinsManager::instance()
{
    static CClientCardsSkinsManager map;
    return map;
}

CClientCardsSkinsManager::ManagerPtr
CClientCardsSkinsManager::CreateManager(std::uint32_t /*key*/) const
{
    return std::make_shared<CCardsSkinsManager>();
}

CClientCardBackSkinsManager& CClientCardBackSkinsManager::instance()
{
    static CClientCardBackSkinsManager map;
    return map;
}

CClientCardBackSkinsManager::ManagerPtr
CClientCardBackSkinsManager::CreateManager(std::uint32_t /*key*/) const
{
    return std::make_shared<CCardBackSkinsManager>();
}

} // namespace Poker::gui
