#include "game/evaluator/combination_rules.h"

#include "base/exceptions.h"

#include <stdexcept>

namespace Poker {

namespace {

constexpr int kRulesMaxGameType = 127;

using RulesTable = std::array<CombinationRulesPtr, kRulesMaxGameType + 1>;

RulesTable buildDefaultRulesTable()
{
    RulesTable table;
    for (int gameType : knownGameTypes()) {
        if (gameType >= 0 && gameType <= kRulesMaxGameType) {
            table[static_cast<std::size_t>(gameType)] =
                std::make_shared<const CCombinationRules>(CGameParameters(gameType));
        }
    }
    return table;
}

} // namespace

CCombinationRules::CCombinationRules(const CGameParameters& params)
    : m_params(params), m_gameType(params.gameType)
{
    m_lowRuleGame = isLowRuleGameType(m_gameType);
    m_bigTwo = isBigTwoGameType(m_gameType);
    m_royalFlush = m_gameType != kGtTeenPatti && !m_bigTwo;
    m_highSize = params.getCombinationSize();
    m_lowSize = params.getLowCombinationSize();
    m_lowerRank = params.lowerCardInDeck >> 2;
    for (int half = 0; half < 2; ++half) {
        SHalf& profile = m_half[static_cast<std::size_t>(half)];
        profile.evalGameType = params.getEvaluationGameType(half);
        profile.aceLow = params.isAceLow(half != 0);
        profile.deuceToSeven = params.isDeuceToSevenLow(half != 0);
    }

    m_hasKindOrder = !params.combinationOrder.empty();
    for (std::size_t i = 0; i < m_kindPositions.size(); ++i) {
        const auto it = params.combinationOrder.find(static_cast<int>(i) + kLowestCombinationKind);
        m_kindPositions[i] = it == params.combinationOrder.end() ? 0 : it->second;
    }

    m_hasSuitOrder = !params.suitOrder.empty();
    for (int suit = 0; suit < 4; ++suit) {
        const auto it = params.suitOrder.find(suit);
        const auto index = static_cast<std::size_t>(suit);
        m_suitKnown[index] = it != params.suitOrder.end();
        m_suitPositions[index] = m_suitKnown[index] ? it->second : 0;
    }
    initFastScoring();
}

void CCombinationRules::initFastScoring()
{
    bool kindsScorable = true;
    unsigned usedPositions = 0;
    for (int kind = kCmbNone; kind <= kCmbRoyalFlush; ++kind) {
        const int position = m_hasKindOrder ? kindPosition(kind) : kind;
        const bool known = !m_hasKindOrder || m_params.combinationOrder.count(kind) != 0;
        if (!known || position < 0 || position > 15 || (usedPositions & (1u << position)) != 0) {
            kindsScorable = false;
            break;
        }
        usedPositions |= 1u << position;
        m_kindScorePositions[static_cast<std::size_t>(kind)] = position;
    }
    m_fastHighScore = !m_lowRuleGame && !m_bigTwo && !isTeenPatti() && m_highSize == 5 &&
                      !m_half[0].aceLow && !m_half[0].deuceToSeven && kindsScorable &&
                      !m_hasSuitOrder;
    m_fastLowScore = !m_lowRuleGame && m_lowSize == 5 && m_half[1].aceLow &&
                     !m_half[1].deuceToSeven && !m_hasKindOrder && !m_hasSuitOrder;
}

CombinationRulesPtr CCombinationRules::make(const CGameParameters& params)
{
    return std::make_shared<const CCombinationRules>(params);
}

const CombinationRulesPtr& CCombinationRules::defaults(int gameType)
{
    // Built once, on first use, for every known game type; read-only afterwards.
    static const RulesTable table = buildDefaultRulesTable();
    if (gameType >= 0 && gameType <= kRulesMaxGameType) {
        const CombinationRulesPtr& rules = table[static_cast<std::size_t>(gameType)];
        if (rules) {
            return rules;
        }
    }
    throw orv::base::ELogicError(unknownGameTypeText(gameType));
}

int CCombinationRules::suitPosition(int card) const
{
    const auto suit = static_cast<std::size_t>(card & 3);
    if (!m_suitKnown[suit]) {
        throw std::out_of_range("unordered_map::at: key not found");
    }
    return m_suitPositions[suit];
}

void CCombinationRules::sortCards(int* cards, std::size_t count, bool lowHalf) const
{
    for (std::size_t i = 1; i < count; ++i) {
        const int card = cards[i];
        std::size_t j = i;
        while (j > 0 && goesBefore(card, cards[j - 1], lowHalf)) {
            cards[j] = cards[j - 1];
            --j;
        }
        cards[j] = card;
    }
}

int CCombinationRules::kindPosition(int kind) const
{
    if (kind >= kLowestCombinationKind && kind <= kHighestCombinationKind) {
        return m_kindPositions[static_cast<std::size_t>(kind - kLowestCombinationKind)];
    }
    const auto it = m_params.combinationOrder.find(kind);
    return it == m_params.combinationOrder.end() ? 0 : it->second;
}

bool CCombinationRules::sameKindOrder(const CCombinationRules& other) const
{
    return this == &other || m_params.combinationOrder == other.m_params.combinationOrder;
}

bool CCombinationRules::sameSuitOrder(const CCombinationRules& other) const
{
    return this == &other || m_params.suitOrder == other.m_params.suitOrder;
}

} // namespace Poker
