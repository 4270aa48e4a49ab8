#include "config/sections/custom_games_config.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/converters/converter_registry.h"
#include "config/converters/value_text_converter.h"
#include "config/sections/section_config.h"
#include "config/sections/section_xml_walk.h"
#include "game/cards_set.h"
#include "game/cards_set_text.h"
#include "game/game_parameters.h"

#include <algorithm>
#include <utility>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::ELogicError;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

namespace {

orv::base::logging::CLogger gCustomGamesLogger("Poker.Config.CustomGames");

constexpr const char kCustomGameTag[] = "game";
constexpr int kHighestCardCode = 51;

// One unsigned rule property and its checks against the record it has just been stored in: a
// value below `minimum` fails with `belowText`, one above the member `bound` (when there is
// one) with `aboveText`.
struct SCustomGameCount
{
    const char* name;
    std::uint64_t CCustomGame::*member;
    std::uint64_t minimum;
    const char* belowText;
    std::uint64_t CCustomGame::*bound;
    const char* aboveText;
};

// In reading order: each check sees the values stored before it.
constexpr SCustomGameCount kCustomGameCounts[] = {
    {"minPlayersToStart", &CCustomGame::minPlayersToStart, 2,
     "Invalid value minPlayersToStart, must be greater or equal 2: name=%1, value=%2", nullptr,
     nullptr},
    {"cardsOnTable", &CCustomGame::cardsOnTable, 0, nullptr, nullptr, nullptr},
    {"cardsOnTableFirst", &CCustomGame::cardsOnTableFirst, 0, nullptr, &CCustomGame::cardsOnTable,
     "Invalid value cardsOnTableFirst, must be less or equal cardsOnTable: name=%1, value=%2"},
    {"cardsOnTablePreflop", &CCustomGame::cardsOnTablePreflop, 0, nullptr,
     &CCustomGame::cardsOnTableFirst,
     "Invalid value cardsOnTablePreflop, must be less or equal cardsOnTableFirst: name=%1, "
     "value=%2"},
    {"cardsFromTableInCombination", &CCustomGame::cardsFromTableInCombination, 0, nullptr,
     &CCustomGame::cardsOnTable,
     "Invalid value cardsFromTableInCombination, must be less or equal cardsOnTable: name=%1, "
     "value=%2"},
    {"cardsOnHand", &CCustomGame::cardsOnHand, 1,
     "Invalid value cardsOnHand, must be greater 1: name=%1, value=%2", nullptr, nullptr},
    {"cardsOnHandFirst", &CCustomGame::cardsOnHandFirst, 1,
     "Invalid value cardsOnHandFirst, must be greater 1: name=%1, value=%2",
     &CCustomGame::cardsOnHand,
     "Invalid value cardsOnHandFirst, must be less or equal cardsOnHand: name=%1, value=%2"},
    {"cardsOnHandExtra", &CCustomGame::cardsOnHandExtra, 0, nullptr, nullptr, nullptr},
    {"cardsFromHandInCombination", &CCustomGame::cardsFromHandInCombination, 1,
     "Invalid value cardsFromHandInCombination, must be greater 1: name=%1, value=%2",
     &CCustomGame::cardsOnHand,
     "Invalid value cardsFromHandInCombination, must be less or equal cardsOnHand: name=%1, "
     "value=%2"},
    {"maxCardsToDraw", &CCustomGame::maxCardsToDraw, 0, nullptr, &CCustomGame::cardsOnHand,
     "Invalid value maxCardsToDraw, must be less or equal cardsOnHand: name=%1, value=%2"},
    {"numberOfDrawRounds", &CCustomGame::numberOfDrawRounds, 0, nullptr, nullptr, nullptr},
};

// The refusal text of a value just stored, or null when the value passes.
const char* customGameCountRefusal(const SCustomGameCount& count, const CCustomGame& game,
                                   std::uint64_t value)
{
    if (value < count.minimum) {
        return count.belowText;
    }
    if (count.bound != nullptr && value > game.*count.bound) {
        return count.aboveText;
    }
    return nullptr;
}

[[noreturn]] void refuseCustomGame(const char* text, const CStringUtf8& name,
                                   const CStringUtf8& value)
{
    throw ELogicError(CStringUtf8(text).arg(name, value));
}

const CValueTextConverter& customGameConverter(EValueTextConverterId id)
{
    return valueTextConverter(id);
}

// The entries of a "combinationOrder" or "suitOrder" list: each value at its list index, the
// last index winning for a value listed twice. An empty list is refused.
void readCustomGameOrder(const CXmlElem& element, const char* property,
                         EValueTextConverterId converter, const char* emptyText, CCustomGame& game,
                         std::map<int, int>& order)
{
    if (!SectionConfig::hasEnumList(element, property)) {
        return;
    }
    const std::vector<std::int32_t> values =
        SectionConfig::loadEnumList(element, property, customGameConverter(converter), {});
    if (values.empty()) {
        refuseCustomGame(emptyText, game.name, CStringUtf8());
    }
    order.clear();
    for (std::size_t index = 0; index < values.size(); ++index) {
        order[values[index]] = static_cast<int>(index);
    }
}

void readCustomGameLowerCard(const CXmlElem& element, CCustomGame& game)
{
    if (!SectionConfig::hasStrValue(element, "lowerCardInDeck")) {
        return;
    }
    const CStringUtf8 text = SectionConfig::loadStrValue(element, "lowerCardInDeck", {});
    CCardsSet cards;
    parseCardsSetText(text, cards);
    if (cards.cardCount() != 1) {
        refuseCustomGame("Invalid format lowerCardInDeck, must be one card: name=%1, value=%2",
                         game.name, text);
    }
    const int code = cards.cards().front();
    if (code < 0 || code > kHighestCardCode) {
        refuseCustomGame("Invalid value lowerCardInDeck, too large: name=%1, value=%2", game.name,
                         CStringUtf8::fromInt(code));
    }
    game.lowerCardInDeck = code;
}

// One "1" sets the bit of its character's index; other characters and those beyond the last
// bit change nothing.
void readCustomGameVisibility(const CXmlElem& element, CCustomGame& game)
{
    if (!SectionConfig::hasStrValue(element, "handCardsVisibility")) {
        return;
    }
    const CStringUtf8 text = SectionConfig::loadStrValue(element, "handCardsVisibility", {});
    const char* at = text.c_str();
    const char* const end = at + text.length();
    for (std::size_t index = 0; at < end && index < game.handCardsVisibility.size(); ++index) {
        if (*at == '1') {
            game.handCardsVisibility[index] = true;
        }
        const std::size_t step = CStringUtf8::sequenceLength(static_cast<unsigned char>(*at));
        at += step == 0 ? 1 : std::min<std::size_t>(step, static_cast<std::size_t>(end - at));
    }
}

// --- Writing ----------------------------------------------------------------------------------

void saveCustomGameCount(CXmlWriter& writer, const char* name, std::uint64_t value)
{
    writer.writeStartElement("property-uint");
    writer.writeAttribute("name", name);
    writer.writeAttribute("value", CStringUtf8::fromUInt64(value));
    writer.writeEndElement();
}

CStringUtf8 customGameVisibilityText(const std::vector<bool>& bits)
{
    CStringUtf8 text;
    for (const bool bit : bits) {
        text += bit ? "1" : "0";
    }
    return text;
}

// The values ordered by position (values of equal position in value order).
std::vector<std::int32_t> customGameOrderList(const std::map<int, int>& order)
{
    std::vector<std::pair<int, int>> byPosition;
    byPosition.reserve(order.size());
    for (const auto& [value, position] : order) {
        byPosition.emplace_back(position, value);
    }
    std::stable_sort(byPosition.begin(), byPosition.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::int32_t> values;
    values.reserve(byPosition.size());
    for (const auto& entry : byPosition) {
        values.push_back(entry.second);
    }
    return values;
}

// Every rule value when `forced`, else only those that differ from the template's.
void saveCustomGame(CXmlWriter& writer, const CCustomGame& game, bool forced)
{
    writer.writeStartElement(kCustomGameTag);
    writer.writeAttribute("name", game.name);
    SectionConfig::saveEnumValue(writer, "templateGameType", game.templateGameType,
                                 customGameConverter(EValueTextConverterId::GameType));

    CCustomGame templateGame;
    templateGame.takeFrom(CGameParameters(game.templateGameType));
    for (const SCustomGameCount& count : kCustomGameCounts) {
        if (forced || game.*count.member != templateGame.*count.member) {
            saveCustomGameCount(writer, count.name, game.*count.member);
        }
    }
    if (forced || game.lowerCardInDeck != templateGame.lowerCardInDeck) {
        SectionConfig::saveStrValue(writer, "lowerCardInDeck",
                                    cardsSetText(CCardsSet(CardList{game.lowerCardInDeck})));
    }
    if (forced || game.handCardsVisibility != templateGame.handCardsVisibility) {
        SectionConfig::saveStrValue(writer, "handCardsVisibility",
                                    customGameVisibilityText(game.handCardsVisibility));
    }
    if (forced || game.combinationOrder != templateGame.combinationOrder) {
        SectionConfig::saveEnumList(writer, "combinationOrder",
                                    customGameOrderList(game.combinationOrder),
                                    customGameConverter(EValueTextConverterId::Combination));
    }
    if (forced || game.suitOrder != templateGame.suitOrder) {
        SectionConfig::saveEnumList(writer, "suitOrder", customGameOrderList(game.suitOrder),
                                    customGameConverter(EValueTextConverterId::CardSuit));
    }
    writer.writeEndElement();
}

// Clubs lowest, spades highest: the order of the card codes.
const std::map<int, int>& customGameDefaultSuitOrder()
{
    static const std::map<int, int> kOrder = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    return kOrder;
}

// Hold'em spelt out, for the reader of a saved file.
CCustomGame customGameExample()
{
    CCustomGame game;
    game.name = "Example";
    game.templateGameType = 'H';
    game.minPlayersToStart = 2;
    game.cardsOnTable = 5;
    game.cardsOnTableFirst = 3;
    game.cardsOnTablePreflop = 0;
    game.cardsFromTableInCombination = 5;
    game.cardsOnHand = 2;
    game.cardsOnHandFirst = 2;
    game.cardsOnHandExtra = 0;
    game.cardsFromHandInCombination = 2;
    game.maxCardsToDraw = 0;
    game.numberOfDrawRounds = 0;
    game.handCardsVisibility.assign(2, false);
    for (int kind = 0; kind <= 9; ++kind) {
        game.combinationOrder[kind] = kind;
    }
    game.suitOrder = customGameDefaultSuitOrder();
    game.lowerCardInDeck = 0;
    return game;
}

} // namespace

// --- CCustomGame ------------------------------------------------------------------------------

void CCustomGame::applyTo(CGameParameters& parameters) const
{
    parameters.minPlayersToStart = minPlayersToStart;
    parameters.cardsOnTable = cardsOnTable;
    parameters.cardsOnTableFirst = cardsOnTableFirst;
    parameters.cardsOnTablePreflop = cardsOnTablePreflop;
    parameters.cardsFromTableInCombination = cardsFromTableInCombination;
    parameters.cardsOnHand = cardsOnHand;
    parameters.cardsOnHandFirst = cardsOnHandFirst;
    parameters.cardsOnHandExtra = cardsOnHandExtra;
    parameters.cardsFromHandInCombination = cardsFromHandInCombination;
    parameters.maxCardsToDraw = maxCardsToDraw;
    parameters.numberOfDrawRounds = numberOfDrawRounds;
    parameters.handCardsVisibility = handCardsVisibility;
    parameters.combinationOrder = combinationOrder;
    parameters.suitOrder = suitOrder;
    parameters.lowerCardInDeck = lowerCardInDeck;
}

void CCustomGame::takeFrom(const CGameParameters& parameters)
{
    minPlayersToStart = parameters.minPlayersToStart;
    cardsOnTable = parameters.cardsOnTable;
    cardsOnTableFirst = parameters.cardsOnTableFirst;
    cardsOnTablePreflop = parameters.cardsOnTablePreflop;
    cardsFromTableInCombination = parameters.cardsFromTableInCombination;
    cardsOnHand = parameters.cardsOnHand;
    cardsOnHandFirst = parameters.cardsOnHandFirst;
    cardsOnHandExtra = parameters.cardsOnHandExtra;
    cardsFromHandInCombination = parameters.cardsFromHandInCombination;
    maxCardsToDraw = parameters.maxCardsToDraw;
    numberOfDrawRounds = parameters.numberOfDrawRounds;
    handCardsVisibility = parameters.handCardsVisibility;
    combinationOrder = parameters.combinationOrder;
    suitOrder = parameters.suitOrder;
    lowerCardInDeck = parameters.lowerCardInDeck;
}

bool CCustomGame::operator==(const CCustomGame& other) const
{
    return name == other.name && templateGameType == other.templateGameType &&
           minPlayersToStart == other.minPlayersToStart && cardsOnTable == other.cardsOnTable &&
           cardsOnTableFirst == other.cardsOnTableFirst &&
           cardsOnTablePreflop == other.cardsOnTablePreflop &&
           cardsFromTableInCombination == other.cardsFromTableInCombination &&
           cardsOnHand == other.cardsOnHand && cardsOnHandFirst == other.cardsOnHandFirst &&
           cardsOnHandExtra == other.cardsOnHandExtra &&
           cardsFromHandInCombination == other.cardsFromHandInCombination &&
           maxCardsToDraw == other.maxCardsToDraw &&
           numberOfDrawRounds == other.numberOfDrawRounds &&
           handCardsVisibility == other.handCardsVisibility &&
           combinationOrder == other.combinationOrder && suitOrder == other.suitOrder &&
           lowerCardInDeck == other.lowerCardInDeck;
}

// --- CCustomGamesConfig -----------------------------------------------------------------------

CCustomGamesConfig::CCustomGamesConfig() = default;

CCustomGamesConfig::~CCustomGamesConfig() = default;

CCustomGame CCustomGamesConfig::readGame(const CXmlElem& element)
{
    if (element.isNull() || !element.hasAttribute("name")) {
        throw orv::base::xml::EXmlNullNode();
    }
    CCustomGame game;
    game.name = element.attributeValue("name");

    game.templateGameType = SectionConfig::loadEnumValue(
        element, "templateGameType", customGameConverter(EValueTextConverterId::GameType), 0);
    if (game.templateGameType == 0) {
        refuseCustomGame("Unknown custom game type template: name=%1, type=%2", game.name,
                         CStringUtf8::fromInt(game.templateGameType));
    }
    game.takeFrom(CGameParameters(game.templateGameType));

    for (const SCustomGameCount& count : kCustomGameCounts) {
        if (!SectionConfig::hasUIntValue(element, count.name)) {
            continue;
        }
        const std::uint64_t value = SectionConfig::loadUIntValue(element, count.name, 0);
        game.*count.member = value;
        if (const char* refusal = customGameCountRefusal(count, game, value)) {
            refuseCustomGame(refusal, game.name, CStringUtf8::fromUInt64(value));
        }
    }

    readCustomGameLowerCard(element, game);
    // Positions kept from the template keep their bits; new positions start hidden.
    game.handCardsVisibility.resize(game.cardsOnHand + game.cardsOnHandExtra, false);
    readCustomGameVisibility(element, game);
    readCustomGameOrder(element, "combinationOrder", EValueTextConverterId::Combination,
                        "Invalid value combinationOrder, must be not empty: name=%1", game,
                        game.combinationOrder);
    readCustomGameOrder(element, "suitOrder", EValueTextConverterId::CardSuit,
                        "Invalid value suitOrder, must be not empty: name=%1", game,
                        game.suitOrder);
    return game;
}

void CCustomGamesConfig::configure(const CXmlElem& element)
{
    m_games.clear();
    sections::forEachChildNamed(element, kCustomGameTag, [this](const CXmlElem& child) {
        try {
            m_games.push_back(readGame(child));
        } catch (const ELogicError& error) {
            ORV_LOG(gCustomGamesLogger, orv::base::logging::WARN,
                    "Invalid custom game skipped: name=",
                    sections::optionalAttribute(child, "name", CStringUtf8()),
                    ", error=", error.message());
        }
    });
}

void CCustomGamesConfig::setDefaults() {}

void CCustomGamesConfig::save(CXmlWriter& writer) const
{
    if (m_games.empty()) {
        writer.setIndentation(true, ' ', 2);
        CXmlWriter example;
        saveCustomGame(example, customGameExample(), true);
        writer.writeComment(example.text());
        return;
    }
    for (const CCustomGame& game : m_games) {
        saveCustomGame(writer, game, false);
    }
}

void CCustomGamesConfig::assign(const CCustomGamesConfig& other)
{
    if (this != &other) {
        m_games = other.m_games;
    }
}

CCustomGame CCustomGamesConfig::getGame(const CStringUtf8& name) const
{
    const auto found = std::find_if(m_games.begin(), m_games.end(),
                                    [&name](const CCustomGame& game) { return game.name == name; });
    return found != m_games.end() ? *found : CCustomGame();
}

} // namespace Poker
