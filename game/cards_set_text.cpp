#include "game/cards_set_text.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

constexpr const char* kCardRankLongNames[] = {"Deuce", "Three", "Four", "Five", "Six",
                                              "Seven", "Eight", "Nine", "Ten",  "Jack",
                                              "Queen", "King",  "Ace"};

// A cursor over a text that reads the way formatted stream extraction does (white space
// skipped before each item, C locale), without depending on any locale.
class CCardTextReader
{
public:
    explicit CCardTextReader(const CStringUtf8& text)
        : m_pos(text.c_str()), m_end(m_pos + text.length())
    {}

    // An optionally signed decimal integer in the range of T; false (and nothing consumed
    // that matters) when there is none or it overflows.
    template <class T> bool readInteger(T& value)
    {
        skipSpace();
        const char* p = m_pos;
        bool negative = false;
        if (p != m_end && (*p == '+' || *p == '-')) {
            negative = *p == '-';
            ++p;
        }
        if (p == m_end || *p < '0' || *p > '9') {
            return false;
        }
        // Accumulate the magnitude; one more than max covers the minimum of a signed type.
        const unsigned long long limit =
            negative ? static_cast<unsigned long long>(std::numeric_limits<T>::max()) + 1
                     : static_cast<unsigned long long>(std::numeric_limits<T>::max());
        unsigned long long magnitude = 0;
        while (p != m_end && *p >= '0' && *p <= '9') {
            const unsigned digit = static_cast<unsigned>(*p - '0');
            if (magnitude > (limit - digit) / 10) {
                return false;
            }
            magnitude = magnitude * 10 + digit;
            ++p;
        }
        m_pos = p;
        value = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
        return true;
    }

    bool readChar(char& c)
    {
        skipSpace();
        if (m_pos == m_end) {
            return false;
        }
        c = *m_pos++;
        return true;
    }

private:
    void skipSpace()
    {
        while (m_pos != m_end && (*m_pos == ' ' || (*m_pos >= '\t' && *m_pos <= '\r'))) {
            ++m_pos;
        }
    }

    const char* m_pos;
    const char* m_end;
};

} // namespace

CStringUtf8 cardListText(const CardList& cards)
{
    CStringUtf8 text(cards.size() * 4 + 1);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != 0) {
            text += ";";
        }
        text += CStringUtf8::fromInt(cards[i]);
    }
    return text;
}

void parseCardList(const CStringUtf8& text, CardList& cards)
{
    cards.clear();
    CCardTextReader reader(text);
    int card = 0;
    char separator = 0;
    while (reader.readInteger(card)) {
        cards.push_back(card);
        if (!reader.readChar(separator)) {
            break;
        }
    }
}

CStringUtf8 cardsSetText(const CCardsSet& set)
{
    CStringUtf8 text = cardListText(set.cards());
    for (const std::uint64_t size : set.groups()) {
        text += "-";
        text += CStringUtf8::fromInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(size)));
    }
    return text;
}

void parseCardsSetText(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    CCardTextReader reader(text);
    CardList cards;
    CCardsSet::GroupList groups;
    int value = 0;
    char separator = 0;
    bool inGroups = false;
    while (reader.readInteger(value)) {
        if (inGroups) {
            groups.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        } else {
            cards.push_back(value);
        }
        if (!reader.readChar(separator)) {
            break;
        }
        if (separator == '-') {
            inGroups = true;
        } else if (inGroups) {
            break;
        }
    }
    set.addCards(cards);
    for (const std::uint64_t size : groups) {
        set.addGroup(size);
    }
}

CStringUtf8 positionListText(const std::vector<std::uint64_t>& positions)
{
    CStringUtf8 text(positions.size() * 3 + 1);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i != 0) {
            text += ";";
        }
        text += CStringUtf8::fromUInt64(positions[i] + 1);
    }
    return text;
}

void parsePositionList(const CStringUtf8& text, std::vector<std::uint64_t>& positions)
{
    positions.clear();
    CCardTextReader reader(text);
    std::int64_t number = 0;
    char separator = 0;
    while (reader.readInteger(number) && number >= 1) {
        positions.push_back(static_cast<std::uint64_t>(number - 1));
        if (!reader.readChar(separator)) {
            break;
        }
    }
}

CStringUtf8 cardListBraceText(const CardList& cards)
{
    CStringUtf8 text(cards.size() * 4 + 3);
    text += "{";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != 0) {
            text += " ";
        }
        text += cardName(cards[i]);
    }
    text += "}";
    return text;
}

CStringUtf8 cardListBracketText(const CardList& cards)
{
    return cardListBraceText(cards).replaced('{', '[').replaced('}', ']');
}

CStringUtf8 cardRankName(unsigned rank)
{
    return rank < std::size(kCardRankLongNames) ? kCardRankLongNames[rank] : "";
}

CStringUtf8 cardRankPluralName(unsigned rank)
{
    if (rank >= std::size(kCardRankLongNames)) {
        return "";
    }
    CStringUtf8 name = kCardRankLongNames[rank];
    name += rank == 4 ? "es" : "s";
    return name;
}

void sortCardsByRank(CardList& cards)
{
    std::stable_sort(cards.begin(), cards.end(), [](int a, int b) { return (a >> 2) < (b >> 2); });
}

void sortCardsBySuit(CardList& cards)
{
    std::stable_sort(cards.begin(), cards.end(), [](int a, int b) { return (a & 3) < (b & 3); });
}

} // namespace Poker
