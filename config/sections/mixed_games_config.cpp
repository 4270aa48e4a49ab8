#include "config/sections/mixed_games_config.h"

#include "base/exceptions.h"
#include "base/logging/logger.h"
#include "base/xml/xml_elem.h"
#include "base/xml/xml_writer.h"
#include "config/sections/section_xml_walk.h"
#include "game/game_parameters.h"

#include <algorithm>
#include <limits>

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::xml::CXmlElem;
using orv::base::xml::CXmlWriter;

namespace {

orv::base::logging::CLogger gMixedGamesLogger("Poker.Config.MixedGames");

// The game types that allow each option.
bool mixedGameAllowsAllinOrFold(std::int32_t gameType)
{
    static const std::set<std::int32_t> kTypes = {'6', 'G', 'H', 'O', 'P', 'X', 'Y', 'Z', '[', ']'};
    return kTypes.count(gameType) != 0;
}

bool mixedGameAllowsStraddle(std::int32_t gameType)
{
    static const std::set<std::int32_t> kTypes = {'B', 'C', 'D', 'E', 'J', 'K', 'Q', '^'};
    return mixedGameAllowsAllinOrFold(gameType) || kTypes.count(gameType) != 0;
}

bool mixedGameAllowsRunItTwice(std::int32_t gameType, std::int32_t potType)
{
    static const std::set<std::int32_t> kTypes = {'J', '_', 'a'};
    const bool gameAllows = mixedGameAllowsAllinOrFold(gameType) || kTypes.count(gameType) != 0;
    return gameAllows && (potType == kPotTypePotLimit || potType == kPotTypeNoLimit);
}

void warnMixedGameOption(const char* literal, const CStringUtf8& typeText,
                         const CStringUtf8& potTypeText)
{
    ORV_LOG(gMixedGamesLogger, orv::base::logging::WARN, literal, typeText, ", pot=", potTypeText);
}

GameEntry readMixedGameEntry(const CXmlElem& element)
{
    GameEntry entry;
    const CStringUtf8 typeText = element.attributeValue("type");
    const CStringUtf8 potTypeText = element.attributeValue("pot-type");
    entry.gameType = sections::enumFromKey(EValueTextConverterId::GameType, typeText);
    entry.potType = sections::enumFromKey(EValueTextConverterId::PotType, potTypeText);
    if (element.hasAttribute("low-bet")) {
        entry.lowBet = sections::int64Attribute(element, "low-bet");
    }
    if (element.hasAttribute("cap-in-bb")) {
        entry.capInBB = sections::int64Attribute(element, "cap-in-bb");
    }

    // The game rules refuse a game type they do not know. The doubled stake is kept inside the
    // 64-bit range: the low bet comes from the server.
    if (entry.lowBet > 0) {
        const std::int64_t highStake = entry.lowBet > std::numeric_limits<std::int64_t>::max() / 2
                                           ? std::numeric_limits<std::int64_t>::max()
                                           : 2 * entry.lowBet;
        const CGameParameters check(entry.gameType, entry.potType, entry.lowBet, highStake, 0,
                                    -1.0);
        (void)check;
    } else {
        const CGameParameters check(entry.gameType, entry.potType);
        (void)check;
    }

    if (element.hasAttribute("allin-or-fold") &&
        element.attributeValue("allin-or-fold") == "true") {
        entry.allinOrFold = mixedGameAllowsAllinOrFold(entry.gameType);
        if (!entry.allinOrFold) {
            warnMixedGameOption("Allin or fold used for unsupported mixed game: type=", typeText,
                                potTypeText);
        }
    }
    if (element.hasAttribute("straddle") && element.attributeValue("straddle") == "true") {
        entry.straddle = mixedGameAllowsStraddle(entry.gameType);
        if (!entry.straddle) {
            warnMixedGameOption("Straddle used for unsupported mixed game: type=", typeText,
                                potTypeText);
        }
    }
    if (element.hasAttribute("num-restraddle")) {
        entry.numRestraddle = sections::uint32Attribute(element, "num-restraddle");
        if (!entry.straddle) {
            entry.numRestraddle = 0;
            warnMixedGameOption("numRestraddle used without straddle: type=", typeText,
                                potTypeText);
        }
    }
    if (element.hasAttribute("run-it-twice")) {
        const std::int32_t mode =
            sections::enumAttribute(element, "run-it-twice", EValueTextConverterId::RunItTwiceMode);
        entry.runItTwiceMode = static_cast<char>(mode & 0xFF);
        if (entry.runItTwiceMode != '_' &&
            !mixedGameAllowsRunItTwice(entry.gameType, entry.potType)) {
            entry.runItTwiceMode = '_';
            warnMixedGameOption("runItTwiceMode used for unsupported mixed game: type=", typeText,
                                potTypeText);
        }
    }
    return entry;
}

// The example a reader of the saved file sees: one element over three lines.
const char kMixedGamesExample[] =
    "<mixed-game name=\"Example\">\n"
    "      <game type=\"gt.holdem\" pot-type=\"pt.pot-limit\" low-bet=\"100\" "
    "allin-or-fold=\"false\" straddle=\"true\" num-restraddle=\"1\" "
    "run-it-twice=\"rit.always-on\"/>\n"
    "    </mixed-game>\n";

} // namespace

CMixedGamesConfig::CMixedGamesConfig() = default;

CMixedGamesConfig::~CMixedGamesConfig() = default;

void CMixedGamesConfig::configure(const CXmlElem& element)
{
    m_mixedGames.clear();
    if (element.isNull()) {
        throw orv::base::xml::EXmlNullNode();
    }
    sections::forEachChildNamed(element, "mixed-game", [this](const CXmlElem& child) {
        MixedGame mixedGame;
        mixedGame.name = child.attributeValue("name");
        sections::forEachChildNamed(child, "game", [&mixedGame](const CXmlElem& game) {
            mixedGame.games.push_back(readMixedGameEntry(game));
        });
        m_mixedGames.push_back(std::move(mixedGame));
    });
}

void CMixedGamesConfig::setDefaults()
{
    m_mixedGames.clear();
}

void CMixedGamesConfig::save(CXmlWriter& writer) const
{
    for (const MixedGame& mixedGame : m_mixedGames) {
        writer.writeStartElement("mixed-game");
        writer.writeAttribute("name", mixedGame.name);
        for (const GameEntry& game : mixedGame.games) {
            writer.writeStartElement("game");
            writer.writeAttribute(
                "type", sections::enumKey(EValueTextConverterId::GameType, game.gameType));
            writer.writeAttribute("pot-type",
                                  sections::enumKey(EValueTextConverterId::PotType, game.potType));
            if (game.lowBet > 0) {
                writer.writeAttribute("low-bet", CStringUtf8::fromInt64(game.lowBet));
            }
            if (game.capInBB > 0) {
                writer.writeAttribute("cap-in-bb", CStringUtf8::fromInt64(game.capInBB));
            }
            if (game.allinOrFold) {
                writer.writeAttribute("allin-or-fold", "true");
            }
            if (game.straddle) {
                writer.writeAttribute("straddle", "true");
            }
            if (game.numRestraddle != 0) {
                writer.writeAttribute("num-restraddle", CStringUtf8::fromUInt(game.numRestraddle));
            }
            if (game.runItTwiceMode != '_') {
                writer.writeAttribute(
                    "run-it-twice",
                    sections::enumKey(EValueTextConverterId::RunItTwiceMode,
                                      static_cast<unsigned char>(game.runItTwiceMode)));
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeComment(kMixedGamesExample);
}

const CMixedGamesConfig::MixedGame* CMixedGamesConfig::findMixedGame(const CStringUtf8& name) const
{
    for (const MixedGame& mixedGame : m_mixedGames) {
        if (mixedGame.name == name) {
            return &mixedGame;
        }
    }
    return nullptr;
}

std::vector<GameEntry> CMixedGamesConfig::getGames(const CStringUtf8& name) const
{
    const MixedGame* mixedGame = findMixedGame(name);
    return mixedGame != nullptr ? mixedGame->games : std::vector<GameEntry>();
}

bool CMixedGamesConfig::containsGameTypes(const CStringUtf8& name,
                                          const std::set<std::int32_t>& gameTypes) const
{
    const MixedGame* mixedGame = findMixedGame(name);
    if (mixedGame == nullptr) {
        return false;
    }
    return std::any_of(
        mixedGame->games.begin(), mixedGame->games.end(),
        [&gameTypes](const GameEntry& game) { return gameTypes.count(game.gameType) != 0; });
}

bool CMixedGamesConfig::containsGameTypesWithPotType(const CStringUtf8& name,
                                                     const std::set<std::int32_t>& gameTypes,
                                                     std::int32_t potType) const
{
    const MixedGame* mixedGame = findMixedGame(name);
    if (mixedGame == nullptr) {
        return false;
    }
    // Every game of the set counts: a mixed game of fixed-limit then pot-limit hold'em belongs
    // to the pot-limit hold'em lists too.
    return std::any_of(mixedGame->games.begin(), mixedGame->games.end(),
                       [&gameTypes, potType](const GameEntry& game) {
                           return gameTypes.count(game.gameType) != 0 &&
                                  (potType == 0 || game.potType == potType);
                       });
}

CStringUtf8 CMixedGamesConfig::toXml() const
{
    CXmlWriter writer;
    writer.writeStartElement("mixed-games");
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

} // namespace Poker
