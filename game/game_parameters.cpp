#include "game/game_parameters.h"

#include "base/exceptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

enum class EKindOrder : std::uint8_t
{
    None,
    ShortDeck,
    FlushFirst,
    TeenPatti,
};

enum class ESuitOrder : std::uint8_t
{
    None,
    Turkish,
    Telesina,
    BigTwo,
};

// maxPlayers computed from the deck: (52 - cardsOnTable) / cardsOnHandFirst.
constexpr std::uint8_t kPlayersFromDeck = 255;

// One known game type. Card counts: T cardsOnTable, TF cardsOnTableFirst, TP
// cardsOnTablePreflop, TC cardsFromTableInCombination, H cardsOnHand, HF cardsOnHandFirst, HX
// cardsOnHandExtra, HC cardsFromHandInCombination, D maxCardsToDraw, R numberOfDrawRounds.
// The hand visibility is `shown` positions of which the bits of `faceUp` are dealt face up.
struct SGameTypeRow
{
    int code;
    EGameFamily family;
    bool draw;
    std::uint8_t T, TF, TP, TC, H, HF, HX, HC;
    std::uint8_t shown;
    std::uint32_t faceUp;
    std::uint8_t D, R;
    std::uint8_t minPlayers;
    EKindOrder kindOrder;
    ESuitOrder suitOrder;
    int lowerCard;
    std::uint8_t maxPlayers;
    int deckKind;
    std::uint8_t chineseTurns; // "round-name.turn" entries of the Chinese games
};

using GpFamily = EGameFamily;
using GpKind = EKindOrder;
using GpSuit = ESuitOrder;

constexpr std::uint32_t kAllUp13 = 0x1FFF;
constexpr std::uint32_t kFirstFiveUp = 0x1F;
constexpr std::uint32_t kStudUp = 0x3C;     // down, down, up, up, up, up, down
constexpr std::uint32_t kTelesinaUp = 0x1E; // down, then four up

// clang-format off
constexpr SGameTypeRow kGameTypeRows[] = {
//   code  family              draw   T  TF TP TC  H  HF HX HC  shown faceUp       D  R  min kind                suit              low maxPlayers        deck turns
    {34,  GpFamily::Custom,    false, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  0,                0,   0},
    {35,  GpFamily::Mixed,     false, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  0,                0,   0},
    {54,  GpFamily::Blind,     false, 5, 3, 0, 5, 2, 2, 0, 2,  2,  0,           0, 0, 2,  GpKind::ShortDeck,  GpSuit::None,     16, kPlayersFromDeck, 1,   0},
    {55,  GpFamily::TeenPatti, false, 0, 0, 0, 0, 3, 3, 0, 3,  3,  0,           0, 0, 2,  GpKind::TeenPatti,  GpSuit::None,     0,  10,               0,   0},
    {65,  GpFamily::Rummy,     false, 0, 0, 0, 0, 13,13,0, 13, 13, 0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  6,                0,   0},
    {66,  GpFamily::Blind,     true,  0, 0, 0, 0, 4, 4, 0, 4,  4,  0,           4, 3, 2,  GpKind::None,       GpSuit::None,     0,  6,                0,   0},
    {67,  GpFamily::Blind,     true,  0, 0, 0, 0, 5, 5, 0, 5,  5,  0,           5, 3, 2,  GpKind::None,       GpSuit::None,     0,  6,                0,   0},
    {68,  GpFamily::Blind,     true,  0, 0, 0, 0, 5, 5, 0, 5,  5,  0,           5, 3, 2,  GpKind::None,       GpSuit::None,     0,  6,                0,   0},
    {69,  GpFamily::Blind,     true,  0, 0, 0, 0, 5, 5, 0, 5,  5,  0,           5, 3, 2,  GpKind::None,       GpSuit::None,     0,  6,                0,   0},
    {70,  GpFamily::Chinese,   false, 0, 0, 0, 0, 13,5, 0, 5,  13, kAllUp13,    0, 0, 2,  GpKind::None,       GpSuit::None,     0,  4,                0,   9},
    {71,  GpFamily::Blind,     false, 5, 3, 0, 3, 5, 5, 0, 2,  5,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  8,                0,   0},
    {72,  GpFamily::Blind,     false, 5, 3, 0, 5, 2, 2, 0, 2,  2,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  kPlayersFromDeck, 0,   0},
    {73,  GpFamily::Chinese,   false, 0, 0, 0, 0, 13,5, 1, 5,  14, kFirstFiveUp,0, 0, 2,  GpKind::None,       GpSuit::None,     0,  3,                0,   5},
    {74,  GpFamily::Blind,     false, 5, 3, 0, 5, 2, 3, 1, 2,  3,  0,           1, 0, 2,  GpKind::None,       GpSuit::None,     0,  kPlayersFromDeck, 0,   0},
    {75,  GpFamily::Blind,     true,  0, 0, 0, 0, 5, 5, 0, 5,  5,  0,           5, 1, 2,  GpKind::ShortDeck,  GpSuit::Turkish,  16, 6,                1,   0},
    {76,  GpFamily::Chinese,   false, 0, 0, 0, 0, 13,5, 1, 5,  15, kFirstFiveUp,0, 0, 2,  GpKind::None,       GpSuit::None,     0,  3,                0,   5},
    {77,  GpFamily::Chinese,   false, 0, 0, 0, 0, 13,5, 1, 5,  17, kFirstFiveUp,0, 0, 2,  GpKind::None,       GpSuit::None,     0,  3,                0,   5},
    {78,  GpFamily::Chinese,   false, 0, 0, 0, 0, 13,13,0, 5,  13, 0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  4,                0,   1},
    {79,  GpFamily::Blind,     false, 5, 3, 0, 3, 4, 4, 0, 2,  4,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  kPlayersFromDeck, 0,   0},
    {80,  GpFamily::Blind,     false, 5, 3, 0, 3, 4, 4, 0, 2,  4,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  kPlayersFromDeck, 0,   0},
    {81,  GpFamily::Blind,     true,  0, 0, 0, 0, 5, 5, 0, 5,  5,  0,           5, 1, 2,  GpKind::FlushFirst, GpSuit::None,     20, 6,                2,   0},
    {82,  GpFamily::Stud,      false, 0, 0, 0, 1, 7, 3, 0, 7,  7,  kStudUp,     0, 0, 2,  GpKind::None,       GpSuit::None,     0,  8,                0,   0},
    {83,  GpFamily::Stud,      false, 0, 0, 0, 1, 7, 3, 0, 7,  7,  kStudUp,     0, 0, 2,  GpKind::None,       GpSuit::None,     0,  8,                0,   0},
    {84,  GpFamily::Stud,      false, 0, 0, 0, 1, 7, 3, 0, 7,  7,  kStudUp,     0, 0, 2,  GpKind::None,       GpSuit::None,     0,  8,                0,   0},
    {85,  GpFamily::Chinese,   false, 0, 0, 0, 0, 13,5, 0, 5,  13, kAllUp13,    0, 0, 2,  GpKind::None,       GpSuit::None,     0,  4,                0,   3},
    {86,  GpFamily::Rummy,     false, 0, 0, 0, 0, 13,13,0, 13, 13, 0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  6,                0,   0},
    {87,  GpFamily::Rummy,     false, 0, 0, 0, 0, 13,13,0, 13, 13, 0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  6,                0,   0},
    {88,  GpFamily::Blind,     false, 5, 3, 0, 3, 5, 5, 0, 2,  5,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  8,                0,   0},
    {89,  GpFamily::Blind,     false, 5, 3, 1, 3, 5, 5, 0, 2,  5,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  kPlayersFromDeck, 0,   0},
    {90,  GpFamily::Blind,     false, 5, 3, 0, 5, 2, 2, 0, 2,  2,  0,           0, 0, 2,  GpKind::FlushFirst, GpSuit::None,     16, kPlayersFromDeck, 1,   0},
    {91,  GpFamily::Blind,     false, 5, 3, 0, 3, 6, 6, 0, 2,  6,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  7,                0,   0},
    {92,  GpFamily::Telesina,  false, 0, 0, 0, 0, 5, 2, 0, 5,  5,  kTelesinaUp, 0, 0, 2,  GpKind::FlushFirst, GpSuit::Telesina, 16, 6,                1,   0},
    {93,  GpFamily::Blind,     false, 5, 3, 0, 3, 6, 6, 0, 2,  6,  0,           0, 0, 2,  GpKind::None,       GpSuit::None,     0,  7,                0,   0},
    {94,  GpFamily::Blind,     true,  0, 0, 0, 0, 5, 5, 0, 5,  5,  0,           5, 1, 2,  GpKind::None,       GpSuit::None,     0,  6,                0,   0},
    {95,  GpFamily::Telesina,  false, 1, 0, 0, 1, 5, 2, 0, 5,  5,  kTelesinaUp, 0, 0, 2,  GpKind::FlushFirst, GpSuit::Telesina, 16, 6,                1,   0},
    {96,  GpFamily::Telesina,  false, 0, 0, 0, 0, 5, 2, 0, 5,  5,  kTelesinaUp, 0, 0, 2,  GpKind::FlushFirst, GpSuit::Telesina, 0,  6,                2,   0},
    {97,  GpFamily::Telesina,  false, 1, 0, 0, 1, 5, 2, 0, 5,  5,  kTelesinaUp, 0, 0, 2,  GpKind::FlushFirst, GpSuit::Telesina, 0,  6,                2,   0},
    {98,  GpFamily::CallBreak, false, 0, 0, 0, 0, 13,13,0, 13, 13, 0,           0, 0, 3,  GpKind::None,       GpSuit::None,     0,  0,                0,   0},
    {99,  GpFamily::BigTwo,    false, 0, 0, 0, 0, 13,13,0, 5,  13, 0,           0, 0, 4,  GpKind::None,       GpSuit::BigTwo,   0,  0,                0,   0},
    {100, GpFamily::BigTwo,    false, 0, 0, 0, 0, 13,13,0, 5,  13, 0,           0, 0, 4,  GpKind::None,       GpSuit::BigTwo,   0,  0,                0,   0},
};
// clang-format on
static_assert(std::size(kGameTypeRows) == 40);

constexpr int kMaxGameTypeCode = 100;

constexpr std::array<std::int8_t, kMaxGameTypeCode + 1> makeGameTypeIndex()
{
    std::array<std::int8_t, kMaxGameTypeCode + 1> index{};
    for (auto& entry : index) {
        entry = -1;
    }
    for (std::size_t i = 0; i < std::size(kGameTypeRows); ++i) {
        index[static_cast<std::size_t>(kGameTypeRows[i].code)] = static_cast<std::int8_t>(i);
    }
    return index;
}

constexpr std::array<std::int8_t, kMaxGameTypeCode + 1> kGameTypeIndex = makeGameTypeIndex();

const SGameTypeRow* findGameTypeRow(int gameType) noexcept
{
    if (gameType < 0 || gameType > kMaxGameTypeCode) {
        return nullptr;
    }
    const int index = kGameTypeIndex[static_cast<std::size_t>(gameType)];
    return index < 0 ? nullptr : &kGameTypeRows[index];
}

const std::map<int, int>& combinationOrderOf(EKindOrder order)
{
    static const std::map<int, int> kShortDeck = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 3},
                                                  {5, 6}, {6, 5}, {7, 7}, {8, 8}, {9, 9}};
    static const std::map<int, int> kFlushFirst = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                                   {5, 6}, {6, 5}, {7, 7}, {8, 8}, {9, 9}};
    static const std::map<int, int> kTeenPatti = {{0, 0}, {1, 1}, {5, 2}, {4, 3}, {8, 4}, {3, 5}};
    static const std::map<int, int> kNone;
    switch (order) {
    case EKindOrder::ShortDeck:
        return kShortDeck;
    case EKindOrder::FlushFirst:
        return kFlushFirst;
    case EKindOrder::TeenPatti:
        return kTeenPatti;
    default:
        return kNone;
    }
}

// Suit -> position, listed from the lowest suit up.
const std::map<int, int>& suitOrderOf(ESuitOrder order)
{
    static const std::map<int, int> kTurkish = {{0, 0}, {1, 1}, {3, 2}, {2, 3}};
    static const std::map<int, int> kTelesina = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
    static const std::map<int, int> kBigTwo = {{1, 0}, {0, 1}, {2, 2}, {3, 3}};
    static const std::map<int, int> kNone;
    switch (order) {
    case ESuitOrder::Turkish:
        return kTurkish;
    case ESuitOrder::Telesina:
        return kTelesina;
    case ESuitOrder::BigTwo:
        return kBigTwo;
    default:
        return kNone;
    }
}

bool isOneOfGameTypes(int gameType, std::initializer_list<int> codes) noexcept
{
    return std::find(codes.begin(), codes.end(), gameType) != codes.end();
}

std::int64_t gameParamsHalf(std::int64_t value) noexcept
{
    const std::int64_t half = value / 2;
    return half == 0 ? 1 : half;
}

void assignGameRoundNames(CGameParameters& p, std::initializer_list<const char*> names)
{
    p.roundNames.assign(names.begin(), names.end());
}

void applyGameRoundNames(CGameParameters& p, const SGameTypeRow& row)
{
    switch (row.family) {
    case EGameFamily::Blind:
        p.dealerFlag = true;
        p.roundNames.clear();
        p.roundNames.emplace_back("round-name.blinds");
        p.roundNames.emplace_back("round-name.bring-in");
        if (row.draw) {
            p.roundNames.emplace_back("round-name.draw1");
        }
        p.roundNames.emplace_back("round-name.flop");
        if (row.draw) {
            p.roundNames.emplace_back("round-name.draw2");
        }
        p.roundNames.emplace_back("round-name.turn");
        if (row.draw) {
            p.roundNames.emplace_back("round-name.draw3");
        }
        p.roundNames.emplace_back("round-name.river");
        p.showDownRound = p.roundNames.size();
        p.roundNames.emplace_back("round-name.show-down");
        p.roundNames.emplace_back("round-name.finished");
        break;
    case EGameFamily::Telesina:
        p.dealerFlag = true;
        assignGameRoundNames(p, {"round-name.ante", "round-name.flop", "round-name.third-street",
                                 "round-name.fourth-street", "round-name.fifth-street",
                                 "round-name.show-down", "round-name.finished"});
        p.showDownRound = 6;
        break;
    case EGameFamily::Stud:
        p.dealerFlag = false;
        assignGameRoundNames(p, {"round-name.ante", "round-name.bring-in",
                                 "round-name.fourth-street", "round-name.fifth-street",
                                 "round-name.sixth-street", "round-name.seventh-street",
                                 "round-name.show-down", "round-name.finished"});
        p.showDownRound = 6;
        break;
    case EGameFamily::Chinese:
        p.dealerFlag = true;
        p.roundNames.assign(row.chineseTurns, CStringUtf8("round-name.turn"));
        p.showDownRound = row.chineseTurns;
        p.roundNames.emplace_back("round-name.show-down");
        p.roundNames.emplace_back("round-name.finished");
        break;
    case EGameFamily::Rummy:
        p.dealerFlag = true;
        p.roundNames.clear();
        break;
    case EGameFamily::Custom:
    case EGameFamily::Mixed:
        p.showDownRound = 0;
        p.roundNames.clear();
        break;
    default:
        // Teen patti, call break and big two keep what they had.
        break;
    }
    if (row.code == 81 || row.code == 75) {
        assignGameRoundNames(p, {"round-name.bring-in", "round-name.draw1", "round-name.river",
                                 "round-name.show-down", "round-name.finished"});
        p.showDownRound = 4;
    }
}

} // namespace

// --- Game type queries --------------------------------------------------------------------------

EGameFamily gameFamily(int gameType) noexcept
{
    const SGameTypeRow* row = findGameTypeRow(gameType);
    return row == nullptr ? EGameFamily::Unknown : row->family;
}

bool isDrawGameType(int gameType) noexcept
{
    const SGameTypeRow* row = findGameTypeRow(gameType);
    return row != nullptr && row->draw;
}

const std::vector<int>& knownGameTypes()
{
    static const std::vector<int> codes = [] {
        std::vector<int> all;
        for (const SGameTypeRow& row : kGameTypeRows) {
            all.push_back(row.code);
        }
        return all;
    }();
    return codes;
}

CStringUtf8 unknownGameTypeText(int gameType)
{
    CStringUtf8 code;
    if (gameType > 0 && gameType < 128) {
        code += static_cast<char>(gameType);
    } else {
        // No single character to show: the number says more than a stray byte would.
        code = CStringUtf8::fromInt(gameType);
    }
    return CStringUtf8("Unknown game type: %1").arg(code);
}

bool CGameParameters::isKnownGameType(int gameType) noexcept
{
    return findGameTypeRow(gameType) != nullptr;
}

bool CGameParameters::isChineseGame(int gameType) noexcept
{
    return gameFamily(gameType) == EGameFamily::Chinese;
}

bool CGameParameters::isHoldemGame(int gameType) noexcept
{
    return isOneOfGameTypes(gameType, {54, 72, 90});
}

bool CGameParameters::isHoldemOrOmaha(int gameType) noexcept
{
    return gameType == 72 || gameType == 79;
}

bool CGameParameters::isOmahaGame(int gameType) noexcept
{
    return isOneOfGameTypes(gameType, {71, 79, 80, 88, 91, 93});
}

bool CGameParameters::isFlopGame(int gameType) noexcept
{
    return isOneOfGameTypes(gameType, {54, 71, 72, 79, 80, 88, 89, 90, 91, 93});
}

const std::vector<int>& CGameParameters::chineseGameTypes()
{
    static const std::vector<int> types = {78, 70, 85, 73, 76, 77};
    return types;
}

// --- CGameParameters ----------------------------------------------------------------------------

CGameParameters::CGameParameters(int game) : CGameParameters(game, kPotTypeFixedLimit) {}

CGameParameters::CGameParameters(int game, int pot) : CGameParameters(game, pot, 100, 200, 0, -1.0)
{}

CGameParameters::CGameParameters(int game, int pot, std::int64_t stake)
    : CGameParameters(game, pot, stake, 2 * stake, 0, -1.0)
{}

CGameParameters::CGameParameters(int game, int pot, std::int64_t lowStake, std::int64_t highStake,
                                 std::int64_t anteStake, double bringInFactor)
{
    setGame(game, pot, lowStake, highStake, anteStake, bringInFactor);
}

void CGameParameters::setGame(int newGameType, int newPotType, std::int64_t lowStake,
                              std::int64_t highStake, std::int64_t newAnte, double bringInFactor)
{
    if (lowStake < 0) {
        throw orv::base::ELogicError("Not positive small blind");
    }
    if (lowStake > highStake) {
        throw orv::base::ELogicError("Small blind is greater than big blind");
    }
    // Checked before anything is stored, so a refused game leaves the object as it was.
    const SGameTypeRow* row = findGameTypeRow(newGameType);
    if (row == nullptr) {
        throw orv::base::ELogicError(unknownGameTypeText(newGameType));
    }

    gameType = newGameType;
    potType = newPotType;
    minPlayersToStart = row->minPlayers;

    switch (potType) {
    case kPotTypeFixedLimit:
        smallBet = gameParamsHalf(highStake);
        bigBet = highStake;
        smallBlind = gameParamsHalf(lowStake);
        bigBlind = gameParamsHalf(highStake);
        break;
    case kPotTypeScoring16:
    case kPotTypeScoring24:
    case kPotTypeScoring26:
        smallBet = lowStake;
        bigBet = lowStake;
        break;
    default:
        smallBlind = lowStake;
        bigBlind = highStake;
        smallBet = highStake;
        bigBet = highStake;
        break;
    }

    switch (row->family) {
    case EGameFamily::Blind:
        ante = newAnte > 0 ? newAnte : 0;
        bringIn = 0;
        break;
    case EGameFamily::Stud:
    case EGameFamily::Telesina: {
        smallBlind = 0;
        bigBlind = 0;
        ante = newAnte > 0 ? newAnte : smallBet / 5;
        if (ante == 0) {
            ante = 1;
        }
        bringIn = bringInFactor < 0 ? smallBet / 2
                                    : static_cast<std::int64_t>(std::trunc(
                                          static_cast<double>(smallBet) * bringInFactor));
        if (bringIn == 0) {
            bringIn = 1;
        }
        break;
    }
    case EGameFamily::Chinese:
        smallBlind = 0;
        bigBlind = 0;
        ante = 0;
        bringIn = 0;
        break;
    case EGameFamily::Rummy:
    case EGameFamily::CallBreak:
    case EGameFamily::BigTwo:
        smallBlind = lowStake;
        bigBlind = lowStake;
        smallBet = lowStake;
        bigBet = lowStake;
        ante = 0;
        bringIn = 0;
        break;
    case EGameFamily::TeenPatti:
        smallBlind = lowStake;
        bigBlind = highStake;
        ante = newAnte > 0 ? newAnte : 0;
        bringIn = 0;
        break;
    case EGameFamily::Custom:
    case EGameFamily::Mixed:
        smallBlind = 0;
        bigBlind = 0;
        ante = 0;
        bringIn = 0;
        break;
    case EGameFamily::Unknown:
        break;
    }

    cardsOnTable = row->T;
    cardsOnTableFirst = row->TF;
    cardsOnTablePreflop = row->TP;
    cardsFromTableInCombination = row->TC;
    cardsOnHand = row->H;
    cardsOnHandFirst = row->HF;
    cardsOnHandExtra = row->HX;
    cardsFromHandInCombination = row->HC;
    handCardsVisibility.assign(row->shown, false);
    for (std::size_t i = 0; i < row->shown; ++i) {
        handCardsVisibility[i] = (row->faceUp & (1u << i)) != 0;
    }
    maxCardsToDraw = row->D;
    numberOfDrawRounds = row->R;
    const bool chinese = row->family == EGameFamily::Chinese;
    frontRowCards = chinese ? 3 : 0;
    middleRowCards = chinese ? 5 : 0;
    backRowCards = chinese ? 5 : 0;
    combinationOrder = combinationOrderOf(row->kindOrder);
    suitOrder = suitOrderOf(row->suitOrder);
    lowerCardInDeck = row->lowerCard;

    applyGameRoundNames(*this, *row);
}

void CGameParameters::setGameForTable(int newGameType, int newPotType, std::int64_t lowStake,
                                      std::int64_t highStake, std::int64_t newAnte, bool limitMix,
                                      bool stakeShift, std::int64_t threshold,
                                      bool thresholdInStakes)
{
    const std::int64_t receivedHighStake = highStake;
    if (stakeShift) {
        if (newPotType == kPotTypeFixedLimit) {
            lowStake *= 2;
            highStake *= 2;
        } else if (newPotType == kPotTypePotLimit || newPotType == kPotTypeNoLimit) {
            lowStake /= 2;
            highStake /= 2;
        }
    } else if (limitMix) {
        if (!isKnownGameType(newGameType)) {
            throw orv::base::ELogicError(unknownGameTypeText(newGameType));
        }
        if (gameFamily(newGameType) == EGameFamily::Blind &&
            (newPotType == kPotTypeNoLimit || newPotType == kPotTypePotLimit)) {
            lowStake /= 4;
            highStake /= 4;
        }
    }
    setGame(newGameType, newPotType, lowStake, highStake, newAnte, -1.0);
    maxBetThreshold = thresholdInStakes ? threshold * receivedHighStake : threshold;
}

std::uint64_t CGameParameters::getCombinationSize() const noexcept
{
    if (gameType == 55) {
        return 3;
    }
    return isOneOfGameTypes(gameType, {66, 67, 69}) ? 4 : 5;
}

std::uint64_t CGameParameters::getLowCombinationSize() const noexcept
{
    return isOneOfGameTypes(gameType, {67, 69, 71, 80, 84, 93}) ? 5 : 0;
}

int CGameParameters::getEvaluationGameType(int half) const noexcept
{
    if (gameType == 67) {
        return half == 0 ? 66 : 82;
    }
    if (gameType == 69) {
        return half == 0 ? 66 : 68;
    }
    return gameType;
}

bool CGameParameters::isAceLow(bool lowHalf) const noexcept
{
    if (isOneOfGameTypes(gameType, {66, 67, 82})) {
        return true;
    }
    return lowHalf && isOneOfGameTypes(gameType, {71, 80, 84, 93});
}

bool CGameParameters::isDeuceToSevenLow(bool lowHalf) const noexcept
{
    if (gameType == 68 || gameType == 94) {
        return true;
    }
    return gameType == 69 && lowHalf;
}

int CGameParameters::compareCards(int a, int b, bool lowHalf) const
{
    if (a == b) {
        return 0;
    }
    const bool aceLow = isAceLow(lowHalf);
    const bool bigTwo = gameType == 99 || gameType == 100;
    const auto rankValue = [&](int card) {
        const int rank = card >> 2;
        if (rank == 12 && aceLow) {
            return -2;
        }
        if (rank == 0 && bigTwo) {
            return 14;
        }
        return rank;
    };
    const int difference = rankValue(a) - rankValue(b);
    if (difference != 0 || suitOrder.empty()) {
        return difference;
    }
    return suitOrder.at(a & 3) - suitOrder.at(b & 3);
}

int CGameParameters::compareCombinationKinds(int a, int b) const
{
    if (a == b) {
        return 0;
    }
    if (combinationOrder.empty()) {
        return a - b;
    }
    const auto position = [this](int kind) {
        const auto it = combinationOrder.find(kind);
        return it == combinationOrder.end() ? 0 : it->second;
    };
    return position(a) - position(b);
}

std::uint64_t CGameParameters::drawsLeft(int round) const noexcept
{
    if (!isDrawGameType(gameType)) {
        return 0;
    }
    const auto done = static_cast<std::uint64_t>((std::max(round, 2) - 1) / 2);
    return numberOfDrawRounds > done ? numberOfDrawRounds - done : 0;
}

bool CGameParameters::isDrawRound(int round) const noexcept
{
    return isDrawGameType(gameType) && round >= 2 &&
           static_cast<std::uint64_t>(round) <= 2 * numberOfDrawRounds && round % 2 == 0;
}

bool CGameParameters::canDraw(int round, bool allowed) const noexcept
{
    if (!allowed || !isDrawGameType(gameType)) {
        return false;
    }
    return numberOfDrawRounds > static_cast<std::uint64_t>((std::max(round, 2) - 1) / 2);
}

int CGameParameters::flopRound() const noexcept
{
    return gameFamily(gameType) == EGameFamily::Blind && cardsOnTable >= 3 ? 2 : -1;
}

std::uint64_t CGameParameters::maxPlayers() const noexcept
{
    const SGameTypeRow* row = findGameTypeRow(gameType);
    if (row == nullptr) {
        return 0;
    }
    if (row->maxPlayers == kPlayersFromDeck) {
        if (cardsOnHandFirst == 0 || cardsOnTable > 52) {
            return 0;
        }
        return (52 - cardsOnTable) / cardsOnHandFirst;
    }
    return row->maxPlayers;
}

int CGameParameters::deckKind() const noexcept
{
    const SGameTypeRow* row = findGameTypeRow(gameType);
    return row == nullptr ? 0 : row->deckKind;
}

} // namespace Poker
