// The text and list forms of a combination: mnemonics, English descriptions, display order.

#include "game/cards_set_text.h"
#include "game/evaluator/combination.h"
#include "game/evaluator/combination_core.h"

#include <algorithm>
#include <string>

namespace Poker {

using orv::base::CStringUtf8;
namespace core = evaluator;

namespace {

struct SKindLetterRow
{
    int kind;
    char letter;
};

// clang-format off
constexpr SKindLetterRow kKindLetterRows[] = {
    {9, 'A'},    {8, 'B'},    {7, 'C'},    {6, 'D'},    {5, 'E'},    {4, 'F'},    {3, 'G'},
    {2, 'H'},    {1, 'I'},    {0, 'J'},    {-1, 'K'},   {-2, 'L'},   {-3, 'M'},   {-4, 'N'},
    {-79, '1'},  {-86, 'Z'},  {-87, 'Y'},  {-88, 'X'},  {-89, 'W'},  {-93, 'V'},  {-94, 'U'},
    {-95, '&'},  {-96, '+'},  {-97, '#'},  {-98, '@'},  {-99, '9'},  {-100, 'T'}, {-101, '8'},
    {-102, 'S'}, {-103, 'R'}, {-104, '7'}, {-105, '6'}, {-106, '5'}, {-107, 'Q'}, {-108, '4'},
    {-109, '3'}, {-110, '2'}, {-111, 'P'},
};
// clang-format on

constexpr char kMnemonicSeparator = '.';
// The letter of every kind without one of its own ("cmb.low-other" among them).
constexpr char kNoKindLetter = '0';

bool isMnemonicBlank(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

CStringUtf8 rankNameOf(int card)
{
    return cardRankName(static_cast<unsigned>(core::rankOf(card)));
}

CStringUtf8 rankPluralOf(int card)
{
    return cardRankPluralName(static_cast<unsigned>(core::rankOf(card)));
}

// Index of the first pair in the list (two adjacent entries of one rank, the first real).
int listPairIndex(const CardList& cards, std::size_t from, std::size_t to) noexcept
{
    for (std::size_t i = from; i + 1 < cards.size() && i <= to; ++i) {
        if (core::isRealCard(cards[i]) && core::sameRank(cards[i], cards[i + 1])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Moves the entries of the given rank to the front, keeping the order on both sides.
void moveRankToFront(CardList& cards, int rank)
{
    std::stable_partition(cards.begin(), cards.end(),
                          [rank](int card) { return core::rankOf(card) == rank; });
}

} // namespace

// --- Mnemonics ----------------------------------------------------------------------------------

char CCombination::getKindLetter(int kind) noexcept
{
    for (const SKindLetterRow& row : kKindLetterRows) {
        if (row.kind == kind) {
            return row.letter;
        }
    }
    return kNoKindLetter;
}

int CCombination::getKindFromLetter(char letter) noexcept
{
    for (const SKindLetterRow& row : kKindLetterRows) {
        if (row.letter == letter) {
            return row.kind;
        }
    }
    return kCmbNone;
}

bool CCombination::isMnemonic(const CStringUtf8& text) noexcept
{
    const std::string_view bytes = text.view();
    return bytes.size() >= 6 && bytes[1] == kMnemonicSeparator &&
           (bytes[0] == 'J' || getKindFromLetter(bytes[0]) != kCmbNone);
}

int CCombination::parseMnemonic(const CStringUtf8& text, CardList& cards, int& gameType,
                                bool& lowPart)
{
    const std::string_view bytes = text.view();
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < bytes.size() && isMnemonicBlank(bytes[pos])) {
            ++pos;
        }
    };
    skipBlanks();
    const char letter = pos < bytes.size() ? bytes[pos++] : '\0';
    skipBlanks();
    const bool hasSeparator = pos < bytes.size();
    const char separator = hasSeparator ? bytes[pos++] : '\0';
    skipBlanks();
    std::size_t wordEnd = pos;
    while (wordEnd < bytes.size() && !isMnemonicBlank(bytes[wordEnd])) {
        ++wordEnd;
    }
    const std::string_view word = bytes.substr(pos, wordEnd - pos);

    gameType = kGtHoldem;
    lowPart = false;
    const std::size_t first = hasSeparator ? word.find(separator) : std::string_view::npos;
    if (first != std::string_view::npos && first + 1 < word.size()) {
        gameType = static_cast<unsigned char>(word[first + 1]);
        const std::size_t second = word.find(separator, first + 2);
        if (second != std::string_view::npos && second + 1 < word.size()) {
            lowPart = word[second + 1] == 'L';
        }
    }
    const std::string_view cardsText = word.substr(0, std::min(first, word.size()));
    parseCardList(CStringUtf8(cardsText), cards);
    return getKindFromLetter(letter);
}

CardList CCombination::getCardsFromMnemonic(const CStringUtf8& text)
{
    CardList cards;
    if (isMnemonic(text)) {
        int gameType = 0;
        bool lowPart = false;
        parseMnemonic(text, cards, gameType, lowPart);
    }
    return cards;
}

CardList CCombination::getMnemonicCards() const
{
    CardList cards;
    const std::size_t size = std::min(combinationSize(), kSlotCount);
    for (std::size_t i = 0; i < size; ++i) {
        if (core::isRealCard(m_cards[i])) {
            cards.push_back(m_cards[i]);
        }
    }
    if (m_evalRules->isAceLow(m_lowPart)) {
        for (std::size_t moves = 0; moves < cards.size() && core::rankOf(cards.front()) == 12;
             ++moves) {
            std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        }
    }
    return cards;
}

CStringUtf8 CCombination::getMnemonic(std::size_t extraAbsent) const
{
    CardList cards = getMnemonicCards();
    cards.insert(cards.end(), extraAbsent, -1);
    std::string text;
    text += getKindLetter(m_kind);
    text += kMnemonicSeparator;
    text += cardListText(cards).view();
    text += kMnemonicSeparator;
    const int type = gameType();
    if (type > 0 && type < 128) {
        text += static_cast<char>(type);
    } else {
        // Only 0 is expected here: every known game type is an ASCII character.
        text += "\\0";
    }
    text += kMnemonicSeparator;
    text += m_lowPart ? 'L' : 'H';
    return CStringUtf8(std::string_view(text));
}

// --- Descriptions -------------------------------------------------------------------------------

CStringUtf8 CCombination::getDescription() const
{
    const int* slots = m_cards.data();
    switch (m_kind) {
    case kCmbPair:
    case kCmbThreeOfKind:
    case kCmbFourOfKind: {
        // The rank of the first pair: a card of the three or the four.
        const int index = getPairIndex();
        const char* pattern = m_kind == kCmbPair          ? "a pair of %1"
                              : m_kind == kCmbThreeOfKind ? "three of a kind, %1"
                                                          : "four of a kind, %1";
        return CStringUtf8(pattern).arg(index < 0 ? CStringUtf8() : rankPluralOf(slots[index]));
    }
    case kCmbTwoPair: {
        const int first = getPairIndex();
        const int second = getSecondPairIndex();
        const CStringUtf8 detail =
            CStringUtf8("%1 and %2")
                .arg(first < 0 ? CStringUtf8() : rankPluralOf(slots[first]),
                     second < 0 ? CStringUtf8() : rankPluralOf(slots[second]));
        return CStringUtf8("two pair, %1").arg(detail);
    }
    case kCmbStraight:
    case kCmbStraightFlush: {
        // The low end is the last card of the combination: the fifth slot, or the third in
        // three-card teen patti (whose fifth slot is always empty).
        std::size_t last = std::min(combinationSize(), kSlotCount);
        while (last > 1 && !core::isRealCard(slots[last - 1])) {
            --last;
        }
        const int lowEnd = slots[last == 0 ? 0 : last - 1];
        CStringUtf8 detail;
        if (core::rankOf(slots[0]) == 12 && core::rankOf(lowEnd) == m_evalRules->lowerRank()) {
            detail = CStringUtf8("%1 to %2").arg(rankNameOf(slots[0]), rankNameOf(slots[1]));
        } else {
            detail = CStringUtf8("%1 to %2").arg(rankNameOf(lowEnd), rankNameOf(slots[0]));
        }
        const char* pattern = m_kind == kCmbStraight ? "a straight, %1" : "a straight flush, %1";
        return CStringUtf8(pattern).arg(detail);
    }
    case kCmbFlush:
        return CStringUtf8("a flush, %1").arg(CStringUtf8("%1 high").arg(rankNameOf(slots[0])));
    case kCmbFullHouse: {
        const int pairCard = core::sameRank(slots[0], slots[2]) ? slots[3] : slots[0];
        return CStringUtf8("a full house, %1")
            .arg(CStringUtf8("%1 full of %2").arg(rankPluralOf(slots[2]), rankPluralOf(pairCard)));
    }
    case kCmbRoyalFlush:
        return CStringUtf8("a royal flush, %1").arg(CStringUtf8());
    default:
        break;
    }
    int high = slots[0];
    if (m_evalRules->isAceLow(m_lowPart)) {
        // The highest card of an ace-low hand is its first card that is not an Ace.
        high = -1;
        for (int card : m_cards) {
            if (core::isRealCard(card)) {
                high = card;
                if (core::rankOf(card) != 12) {
                    break;
                }
            }
        }
    }
    return CStringUtf8("high card %1")
        .arg(core::isRealCard(high) ? rankNameOf(high) : CStringUtf8("#"));
}

// --- Display order ------------------------------------------------------------------------------

CardList CCombination::getDisplayCards() const
{
    CardList cards = getCards();
    const std::size_t count = cards.size();
    switch (m_kind) {
    case kCmbPair:
        if (count >= 3) {
            const int i = listPairIndex(cards, 0, count);
            if (i >= 0) {
                const auto pair = cards.begin() + i;
                std::rotate(cards.begin(), pair, pair + 2);
            }
        }
        break;
    case kCmbTwoPair:
        if (count >= 5) {
            const int i = listPairIndex(cards, 0, 3);
            const int j = i < 0 ? -1 : listPairIndex(cards, std::size_t(i) + 2, 3);
            if (j >= 0) {
                for (std::size_t k = 0; k < count; ++k) {
                    const int index = static_cast<int>(k);
                    if (index != i && index != i + 1 && index != j && index != j + 1) {
                        const int odd = cards[k];
                        cards.erase(cards.begin() + index);
                        cards.push_back(odd);
                        break;
                    }
                }
            }
        }
        break;
    case kCmbThreeOfKind:
    case kCmbFullHouse:
        if (count >= 4) {
            for (std::size_t i = 0; i + 2 < count; ++i) {
                if (core::isRealCard(cards[i]) && core::isRealCard(cards[i + 1]) &&
                    core::isRealCard(cards[i + 2]) && core::sameRank(cards[i], cards[i + 1]) &&
                    core::sameRank(cards[i], cards[i + 2])) {
                    moveRankToFront(cards, core::rankOf(cards[i]));
                    break;
                }
            }
        }
        break;
    case kCmbStraight:
    case kCmbStraightFlush:
        if (count > 0 && core::rankOf(cards.front()) == 12 &&
            core::rankOf(cards.back()) == m_evalRules->lowerRank()) {
            std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        }
        break;
    case kCmbFourOfKind:
        if (count >= 5) {
            moveRankToFront(cards, core::rankOf(cards[2]));
        }
        break;
    default:
        break;
    }
    return cards;
}

CCardsSet CCombination::getCombinationCards() const
{
    CardList cards = getDisplayCards();
    std::size_t keep = cards.size();
    switch (m_kind) {
    case kCmbNone:
        keep = cards.size() >= 2 ? 1 : keep;
        break;
    case kCmbPair:
        keep = cards.size() >= 3 ? 2 : keep;
        break;
    case kCmbThreeOfKind:
        keep = cards.size() >= 4 ? 3 : keep;
        break;
    case kCmbTwoPair:
    case kCmbFourOfKind:
        keep = cards.size() >= 5 ? 4 : keep;
        break;
    default:
        break;
    }
    cards.resize(keep);
    return CCardsSet(cards);
}

bool CCombination::isKingsOrBetter() const noexcept
{
    if (m_kind > kCmbPair) {
        return true;
    }
    if (m_kind == kCmbPair) {
        const int index = getPairIndex();
        return index >= 0 && m_cards[static_cast<std::size_t>(index)] > 43;
    }
    return false;
}

} // namespace Poker
