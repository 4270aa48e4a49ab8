// The logged-in player's named options on the lobby server: one "CustomOptionsQuery" reads,
// writes or removes a list of them; the typed setters turn their value into the option's text.
// None of them catches anything.

#include "base/string_utf8.h"
#include "datamodel/client_data_model.h"
#include "datamodel/requests/request_steps.h"
#include "protocol/records/achievements.h"

#include <cstdint>
#include <list>
#include <vector>

namespace Poker::cdm {

namespace {

using orv::base::CStringUtf8;

constexpr int kCustomOptionsQueryType = 385;
constexpr int kGetFullPlayerOptionsListType = 387;

// What the query does with its options: the codes of the letters 'G', 'I' and 'R'.
constexpr std::uint32_t kReadOptions = 'G';
constexpr std::uint32_t kWriteOptions = 'I';
constexpr std::uint32_t kRemoveOptions = 'R';

void sendOptionsQuery(CClientDataModel& model, std::uint32_t operation,
                      const std::vector<CPlayerOptionInfo>& options, const void* owner)
{
    sendRequest(model, kCustomOptionsQueryType,
                {{"playerId", model.account().getPlayerId()},
                 {"operation", operation},
                 {"optionsList", options}},
                owner);
}

// Reading and removing name their options by key alone.
template <class Keys> std::vector<CPlayerOptionInfo> keysOnly(const Keys& keys)
{
    std::vector<CPlayerOptionInfo> options;
    options.reserve(keys.size());
    for (const CStringUtf8& key : keys) {
        options.emplace_back(key);
    }
    return options;
}

} // namespace

void CClientDataModel::requestGetCustomOptions(const std::list<CStringUtf8>& keys,
                                               const void* owner)
{
    sendOptionsQuery(*this, kReadOptions, keysOnly(keys), owner);
}

void CClientDataModel::requestSetCustomOption(const CStringUtf8& key, const CStringUtf8& value,
                                              const void* owner)
{
    sendOptionsQuery(*this, kWriteOptions, {CPlayerOptionInfo(key, value)}, owner);
}

void CClientDataModel::requestSetCustomOption(const CStringUtf8& key, bool value, const void* owner)
{
    requestSetCustomOption(key, CStringUtf8(value ? "1" : "0"), owner);
}

void CClientDataModel::requestSetCustomOption(const CStringUtf8& key, std::int32_t value,
                                              const void* owner)
{
    requestSetCustomOption(key, CStringUtf8::fromInt(value), owner);
}

void CClientDataModel::requestSetCustomOption(const CStringUtf8& key, std::uint32_t value,
                                              const void* owner)
{
    requestSetCustomOption(key, CStringUtf8::fromUInt(value), owner);
}

void CClientDataModel::requestSetCustomOption(const CStringUtf8& key, std::int64_t value,
                                              const void* owner)
{
    requestSetCustomOption(key, CStringUtf8::fromInt64(value), owner);
}

void CClientDataModel::requestSetCustomOption(const CStringUtf8& key, double value,
                                              const void* owner)
{
    // "%0.13g" in the C locale, whatever the application's locale.
    requestSetCustomOption(key, CStringUtf8::fromDouble(value), owner);
}

void CClientDataModel::requestSetCustomOptions(const std::vector<CPlayerOptionInfo>& options,
                                               const void* owner)
{
    sendOptionsQuery(*this, kWriteOptions, options, owner);
}

void CClientDataModel::requestRemoveCustomOption(const CStringUtf8& key, const void* owner)
{
    sendOptionsQuery(*this, kRemoveOptions, {CPlayerOptionInfo(key)}, owner);
}

void CClientDataModel::requestRemoveCustomOptions(const std::vector<CStringUtf8>& keys,
                                                  const void* owner)
{
    sendOptionsQuery(*this, kRemoveOptions, keysOnly(keys), owner);
}

void CClientDataModel::requestGetFullPlayerOptionsList(const void* owner)
{
    sendRequest(*this, kGetFullPlayerOptionsListType, {}, owner);
}

} // namespace Poker::cdm
