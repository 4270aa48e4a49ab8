#include "game/evaluator/combination.h"

#include "base/exceptions.h"
#include "game/evaluator/combination_core.h"

#include <algorithm>
#include <utility>

namespace Poker {

using orv::base::CStringUtf8;
namespace core = evaluator;

namespace {

CStringUtf8 combinationSizeErrorText(const CCombinationRules& rules)
{
    CStringUtf8 text("Combination size must be not more than ");
    text += CStringUtf8::fromUInt64(rules.highSize());
    if (rules.highSize() != rules.lowSize()) {
        text += " for high combination or ";
        text += CStringUtf8::fromUInt64(rules.lowSize());
        text += " for low combination";
    }
    return text;
}

} // namespace

// --- Construction -------------------------------------------------------------------------------

CCombination::CCombination()
    : m_gameRules(CCombinationRules::defaults(kGtHoldem)), m_evalRules(m_gameRules)
{}

CCombination::CCombination(const CGameParameters& params)
    : CCombination(CCombinationRules::make(params))
{}

CCombination::CCombination(CombinationRulesPtr rules)
    : m_gameRules(std::move(rules)), m_evalRules(m_gameRules)
{}

CCombination::CCombination(const CGameParameters& params, const CardList& cards, bool forHigh)
    : CCombination(CCombinationRules::make(params), cards, forHigh)
{}

CCombination::CCombination(CombinationRulesPtr rules, const CardList& cards, bool forHigh)
    : CCombination(std::move(rules))
{
    m_lowPart = !forHigh;
    setCards(cards, kCmbNone);
    if (forHigh) {
        evaluateForHigh(0, gameType() == kGtTeenPatti);
    } else {
        evaluateForLow();
    }
}

CCombination::CCombination(const CCombination& other, bool resort) : CCombination(other)
{
    if (resort) {
        m_evalRules->sortCards(m_cards.data(), kSlotCount, m_lowPart);
    }
}

CCombination::CCombination(const CCombination& other, const CGameParameters& params)
    : CCombination(params, other.getCards(), !other.m_lowPart)
{}

CCombination::CCombination(const CStringUtf8& mnemonic) : CCombination()
{
    if (!isMnemonic(mnemonic)) {
        return;
    }
    CardList cards;
    int parsedGameType = kGtHoldem;
    bool lowPart = false;
    const int kind = parseMnemonic(mnemonic, cards, parsedGameType, lowPart);
    CCombination rebuilt(CCombinationRules::defaults(parsedGameType));
    rebuilt.m_lowPart = lowPart;
    rebuilt.setCards(cards, kind);
    *this = std::move(rebuilt);
}

CCombination::CCombination(CombinationRulesPtr rules, const Slots& slots, int kind,
                           bool lowPart) noexcept
    : m_gameRules(std::move(rules)), m_evalRules(m_gameRules), m_kind(kind), m_cards(slots),
      m_lowPart(lowPart)
{}

std::size_t CCombination::combinationSize() const noexcept
{
    return static_cast<std::size_t>(m_evalRules->sizeOf(m_lowPart));
}

// --- Cards and evaluation -----------------------------------------------------------------------

void CCombination::setCards(const CardList& cards, int kind)
{
    setCards(cards.data(), cards.size(), kind);
}

void CCombination::setCards(const int* cards, std::size_t count, int kind)
{
    if (count > combinationSize()) {
        throw orv::base::ELogicError(combinationSizeErrorText(*m_evalRules));
    }
    storeSorted(cards, count, kind);
}

void CCombination::storeSorted(const int* cards, std::size_t count, int kind)
{
    Slots sorted{-1, -1, -1, -1, -1};
    std::copy(cards, cards + count, sorted.begin());
    // Sorting may throw (a suit missing from the suit order): the slots change only after it.
    m_evalRules->sortCards(sorted.data(), count, m_lowPart);
    m_cards = sorted;
    m_kind = kind;
}

void CCombination::evaluateForHigh(int kindFilter, bool shortHands)
{
    m_lowPart = false;
    m_kind = core::evaluateHigh(*m_evalRules, m_gameRules->gameType() == kGtBadeucy, m_cards.data(),
                                kindFilter, shortHands);
}

void CCombination::evaluateForLow()
{
    m_lowPart = true;
    const CCombinationRules& rules = *m_evalRules;
    if (rules.isLowRuleGame() && rules.evaluationGameType(true) != rules.gameType()) {
        // Badacey and badeucy judge their low half by another game's rules; the table's rules
        // become those the combination is judged under.
        m_gameRules = m_evalRules;
    }
    m_kind = core::evaluateLow(rules, m_cards.data());
}

void CCombination::evaluate()
{
    evaluateForHigh(0, gameType() == kGtTeenPatti);
}

CardList CCombination::getCards() const
{
    const std::size_t size = std::min(combinationSize(), kSlotCount);
    return CardList(m_cards.begin(), m_cards.begin() + static_cast<std::ptrdiff_t>(size));
}

int CCombination::getRankValue(int rank) const noexcept
{
    if (rank == 0 && m_evalRules->isBigTwo()) {
        return 14;
    }
    if (rank == 12 && m_evalRules->isAceLow(m_lowPart)) {
        return -2;
    }
    return rank;
}

bool CCombination::containsCard(int card) const noexcept
{
    return card != -1 && std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end();
}

std::uint64_t CCombination::countCardsIn(const CardList& cards) const noexcept
{
    std::uint64_t count = 0;
    for (int card : cards) {
        if (std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end()) {
            ++count;
        }
    }
    return count;
}

int CCombination::compare(const CCombination& other) const
{
    const core::SComboView mine{m_evalRules.get(), m_cards.data(), m_kind, m_lowPart};
    const core::SComboView theirs{other.m_evalRules.get(), other.m_cards.data(), other.m_kind,
                                  other.m_lowPart};
    return core::compareCombinations(mine, theirs);
}

// --- Predicates and queries ---------------------------------------------------------------------

bool CCombination::isStraight(bool shortHands) const
{
    return core::isStraight(*m_evalRules, m_cards.data(), shortHands, m_lowPart);
}

bool CCombination::isFlush(bool shortHands) const noexcept
{
    return core::isFlush(m_cards.data(), shortHands);
}

bool CCombination::isStraightFlush(bool shortHands) const
{
    return isStraight(shortHands) && isFlush(shortHands);
}

bool CCombination::isRoyalFlush(bool shortHands) const
{
    return core::isRoyalFlush(*m_evalRules, m_cards.data(), shortHands, m_lowPart);
}

bool CCombination::isAceHighStraight(bool shortHands) const
{
    return isStraight(shortHands) && core::rankOf(m_cards[0]) == 12 &&
           core::rankOf(m_cards[1]) == 11;
}

bool CCombination::isFourOfAKind() const noexcept
{
    return core::thirdSlotMatches(m_cards.data(), 3);
}

bool CCombination::isThreeOfAKind() const noexcept
{
    return core::thirdSlotMatches(m_cards.data(), 2);
}

bool CCombination::isFullHouse() const noexcept
{
    return core::isFullHouse(m_cards.data());
}

bool CCombination::hasPair() const noexcept
{
    return core::pairIndex(m_cards.data()) >= 0;
}

bool CCombination::hasTwoPairs() const noexcept
{
    return core::isTwoPair(m_cards.data());
}

int CCombination::getPairIndex() const noexcept
{
    return core::pairIndex(m_cards.data());
}

int CCombination::getSecondPairIndex() const noexcept
{
    return core::secondPairIndex(m_cards.data(), core::pairIndex(m_cards.data()));
}

int CCombination::getPairRank() const noexcept
{
    const int index = getPairIndex();
    return index < 0 ? -1 : core::rankOf(m_cards[static_cast<std::size_t>(index)]);
}

int CCombination::getSecondPairRank() const noexcept
{
    const int index = getSecondPairIndex();
    return index < 0 ? -1 : core::rankOf(m_cards[static_cast<std::size_t>(index)]);
}

int CCombination::getTripsRank() const noexcept
{
    for (std::size_t i = 0; i + 2 < kSlotCount; ++i) {
        if (core::sameRank(m_cards[i], m_cards[i + 1]) &&
            core::sameRank(m_cards[i], m_cards[i + 2])) {
            return core::rankOf(m_cards[i]);
        }
    }
    return -1;
}

int CCombination::getKickerRank(int n) const noexcept
{
    int found = 0;
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        const bool alone = (k == 0 || !core::sameRank(m_cards[k], m_cards[k - 1])) &&
                           (k + 1 == kSlotCount || !core::sameRank(m_cards[k], m_cards[k + 1]));
        if (alone && ++found == n) {
            return core::rankOf(m_cards[k]);
        }
    }
    return -1;
}

int CCombination::countRank(int rank) const noexcept
{
    return static_cast<int>(std::count_if(m_cards.begin(), m_cards.end(),
                                          [rank](int card) { return core::rankOf(card) == rank; }));
}

CCombination::Slots CCombination::getRankNumbers() const noexcept
{
    Slots numbers{};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        numbers[i] = core::isRealCard(m_cards[i]) ? core::rankOf(m_cards[i]) + 1 : 0;
    }
    if (m_evalRules->isAceLow(m_lowPart) && core::rankOf(m_cards[4]) == 12) {
        numbers[4] = 0;
    }
    return numbers;
}

bool CCombination::canHaveStraightsAndFlushes() const noexcept
{
    const int evalType = m_evalRules->evaluationGameType(m_lowPart);
    return evalType != kGtRazz && evalType != kGtBadugi;
}

bool CCombination::canHavePairs() const noexcept
{
    return m_evalRules->evaluationGameType(m_lowPart) != kGtBadugi;
}

void CCombination::applyRazzRule() noexcept
{
    if (m_kind == kCmbNone && core::rankOf(m_cards[0]) == 3) {
        m_kind = kCmbWheel;
    }
}

void CCombination::applyDeuceToSevenTable() noexcept
{
    if (m_kind == kCmbNone) {
        m_kind = core::deuceToSevenTableKind(m_cards.data());
    }
}

void CCombination::applyBadeucyDeuceToSevenRule() noexcept
{
    if (m_kind != kCmbNone) {
        return;
    }
    m_kind = core::deuceToSevenTableKind(m_cards.data());
    if (m_kind == kCmbNone &&
        std::all_of(m_cards.begin(), m_cards.end(), [](int card) { return card >= 0; })) {
        m_kind = kCmbLowOther;
    }
}

} // namespace Poker
