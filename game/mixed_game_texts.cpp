#include "game/mixed_game_texts.h"

#include "base/exceptions.h"
#include "game/game_parameters.h"

#include <algorithm>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

void appendMixedGameTriple(CStringUtf8& text, int gameType, int potType, long long lowBet)
{
    if (!text.isEmpty()) {
        text += ";";
    }
    text += CStringUtf8::fromInt(gameType);
    text += " ";
    text += CStringUtf8::fromInt(potType);
    text += " ";
    text += CStringUtf8::fromInt64(lowBet);
}

// Calls `add` with each triple of the text; false at the first failed conversion.
template <class Add> bool readMixedGameTriples(const CStringUtf8& text, Add add)
{
    if (text.isEmpty()) {
        return true;
    }
    const std::vector<CStringUtf8> pieces = text.replaced(';', ' ').split(" ");
    try {
        for (std::size_t i = 0; i + 3 <= pieces.size(); i += 3) {
            const std::int32_t gameType = pieces[i].toInt32();
            const std::int32_t potType = pieces[i + 1].toInt32();
            const auto lowBet = static_cast<long long>(pieces[i + 2].toUInt64());
            add(gameType, potType, lowBet);
        }
    } catch (const orv::base::EConversionException&) {
        return false;
    }
    return true;
}

} // namespace

CStringUtf8 mixedGameEntriesText(const std::vector<GameEntry>& entries)
{
    CStringUtf8 text(entries.size() * 12 + 1);
    for (const GameEntry& entry : entries) {
        appendMixedGameTriple(text, entry.gameType, entry.potType, entry.lowBet);
    }
    return text;
}

CStringUtf8 mixedGameListsText(const std::vector<int>& gameTypes, const std::vector<int>& potTypes,
                               const std::vector<long long>& lowBets)
{
    const std::size_t count = std::min({gameTypes.size(), potTypes.size(), lowBets.size()});
    CStringUtf8 text(count * 12 + 1);
    for (std::size_t i = 0; i < count; ++i) {
        appendMixedGameTriple(text, gameTypes[i], potTypes[i], lowBets[i]);
    }
    return text;
}

CStringUtf8 mixedGameFieldsText(const CIntListHolder& gameTypes, const CIntListHolder& potTypes,
                                const CFundsListHolder& lowBets)
{
    return mixedGameListsText(gameTypes.elements(), potTypes.elements(), lowBets.elements());
}

bool parseMixedGameEntries(const CStringUtf8& text, std::vector<GameEntry>& entries)
{
    entries.clear();
    return readMixedGameTriples(text, [&](int gameType, int potType, long long lowBet) {
        GameEntry entry;
        entry.gameType = gameType;
        entry.potType = potType;
        entry.lowBet = lowBet;
        entries.push_back(entry);
    });
}

bool parseMixedGameLists(const CStringUtf8& text, std::vector<int>& gameTypes,
                         std::vector<int>& potTypes, std::vector<long long>& lowBets)
{
    gameTypes.clear();
    potTypes.clear();
    lowBets.clear();
    return readMixedGameTriples(text, [&](int gameType, int potType, long long lowBet) {
        gameTypes.push_back(gameType);
        potTypes.push_back(potType);
        lowBets.push_back(lowBet);
    });
}

void mixedGameEntriesFromFields(const CIntListHolder& gameTypes, const CIntListHolder& potTypes,
                                const CFundsListHolder& lowBets, std::vector<GameEntry>& entries)
{
    const std::size_t count = std::min({gameTypes.count(), potTypes.count(), lowBets.count()});
    for (std::size_t i = 0; i < count; ++i) {
        GameEntry entry;
        entry.gameType = gameTypes.elements()[i];
        entry.potType = potTypes.elements()[i];
        entry.lowBet = lowBets.elements()[i];
        entries.push_back(entry);
    }
}

bool hasFixedLimitGame(const std::vector<GameEntry>& entries)
{
    return std::any_of(entries.begin(), entries.end(),
                       [](const GameEntry& entry) { return entry.potType == kPotTypeFixedLimit; });
}

} // namespace Poker
