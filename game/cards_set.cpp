#include "game/cards_set.h"

#include "base/exceptions.h"
#include "protocol/serialize_stream.h"
#include "protocol/wire_serializers.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

constexpr const char* kCardRankShortNames[] = {"2", "3",  "4", "5", "6", "7", "8",
                                               "9", "10", "J", "Q", "K", "A", "Joker"};
constexpr const char* kCardSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};
constexpr const char* kCardSuitLetters[] = {"c", "d", "h", "s"};

// The one-byte counts of the wire form.
using CardsSetCount = CAsSerializer<unsigned long, unsigned char>;
constexpr std::size_t kCardsSetMaxCount = 255;

void checkCardsSetCount(std::size_t count)
{
    if (count > kCardsSetMaxCount) {
        wire::throwCountTooLong("write", CStringUtf8::fromUInt64(count),
                                count > kMaxSerializedCount ? kMaxSerializedCount
                                                            : kCardsSetMaxCount);
    }
}

[[noreturn]] void throwCardsSetOutOfRange(const char* operation)
{
    throw std::out_of_range(std::string("CCardsSet::") + operation + ": index out of range");
}

} // namespace

// --- Card names ---------------------------------------------------------------------------------

CStringUtf8 cardRankShortName(unsigned rank)
{
    return rank < std::size(kCardRankShortNames) ? kCardRankShortNames[rank] : "";
}

CStringUtf8 cardSuitName(unsigned suit)
{
    return suit < std::size(kCardSuitNames) ? kCardSuitNames[suit] : "";
}

CStringUtf8 cardSuitLetter(unsigned suit)
{
    return suit < std::size(kCardSuitLetters) ? kCardSuitLetters[suit] : "";
}

int cardRankFromShortName(const CStringUtf8& name)
{
    if (name == "T") {
        return 8;
    }
    for (std::size_t i = 0; i < std::size(kCardRankShortNames); ++i) {
        if (name == kCardRankShortNames[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int cardSuitFromLetter(const CStringUtf8& letter)
{
    for (std::size_t i = 0; i < std::size(kCardSuitLetters); ++i) {
        if (letter == kCardSuitLetters[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CStringUtf8 cardName(int card, bool masked)
{
    if (card == kHiddenCard) {
        return "##";
    }
    if (masked) {
        return "**";
    }
    const int rank = card >> 2;
    if (rank == kJokerRank) {
        return "Joker";
    }
    CStringUtf8 name;
    if (rank >= 0 && rank < kJokerRank) {
        name += kCardRankShortNames[rank];
    }
    name += kCardSuitLetters[card & 3];
    return name;
}

CStringUtf8 cardNamesText(const CardList& cards)
{
    CStringUtf8 text(cards.size() * 4 + 1);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != 0) {
            text += ";";
        }
        text += cardName(cards[i]);
    }
    return text;
}

void decodeCardNames(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    CardList decoded;
    const auto flush = [&] {
        set.addCards(decoded);
        decoded.clear();
    };
    for (const CStringUtf8& piece : text.split(";")) {
        const CStringUtf8 token = piece.trimmed();
        if (token.isEmpty()) {
            continue;
        }
        if (token == "##") {
            decoded.push_back(kHiddenCard);
            continue;
        }
        if (token == "Joker") {
            decoded.push_back(kFirstJoker);
            continue;
        }
        const std::size_t chars = token.charCount();
        const int suit = cardSuitFromLetter(token.right(1));
        const int rank = suit < 0 ? -1 : cardRankFromShortName(token.mid(0, chars - 1));
        if (rank < 0) {
            flush();
            throw orv::base::ELogicError("Decode card name error");
        }
        decoded.push_back(rank * 4 + suit);
    }
    flush();
}

// --- CCardsSet ----------------------------------------------------------------------------------

CCardsSet::CCardsSet(const CardList& cards) : m_cards(cards) {}

CCardsSet& CCardsSet::operator=(const CardList& cards)
{
    m_cards = cards;
    m_groups.clear();
    return *this;
}

void CCardsSet::clear() noexcept
{
    m_cards.clear();
    m_groups.clear();
}

bool CCardsSet::operator==(const CCardsSet& other) const noexcept
{
    return m_cards == other.m_cards && m_groups == other.m_groups;
}

void CCardsSet::addCards(const CardList& cards)
{
    m_cards.insert(m_cards.end(), cards.begin(), cards.end());
}

void CCardsSet::resize(std::size_t count, int card)
{
    m_cards.resize(count, card);
}

std::size_t CCardsSet::groupOfPosition(std::size_t position) const noexcept
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        sum += m_groups[i];
        if (sum > position) {
            return i;
        }
    }
    return m_groups.size();
}

void CCardsSet::takeCardOut(std::size_t position, int& card)
{
    card = m_cards.at(position);
    const std::size_t group = groupOfPosition(position);
    m_cards.erase(m_cards.begin() + static_cast<std::ptrdiff_t>(position));
    if (group < m_groups.size()) {
        --m_groups[group];
    }
}

void CCardsSet::removeCard(std::size_t position)
{
    if (position >= m_cards.size()) {
        throwCardsSetOutOfRange("removeCard");
    }
    int card = 0;
    takeCardOut(position, card);
}

void CCardsSet::removeLastCard()
{
    if (m_cards.empty()) {
        return;
    }
    m_cards.pop_back();
    if (m_cards.size() < groupedCardsCount()) {
        for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it) {
            if (*it != 0) {
                --*it;
                break;
            }
        }
    }
}

void CCardsSet::insertCards(std::size_t position, std::size_t count, int card)
{
    if (position > m_cards.size()) {
        throwCardsSetOutOfRange("insertCards");
    }
    const std::size_t group = groupOfPosition(position);
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(position), count, card);
    if (group < m_groups.size()) {
        m_groups[group] += count;
    }
}

bool CCardsSet::contains(int card) const noexcept
{
    return std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end();
}

std::size_t CCardsSet::indexOf(int card) const noexcept
{
    return static_cast<std::size_t>(std::find(m_cards.begin(), m_cards.end(), card) -
                                    m_cards.begin());
}

CardList CCardsSet::knownCards() const
{
    CardList known;
    known.reserve(m_cards.size());
    for (const int card : m_cards) {
        if (card != kHiddenCard) {
            known.push_back(card);
        }
    }
    return known;
}

CardList CCardsSet::hiddenCards() const
{
    return CardList(
        static_cast<std::size_t>(std::count(m_cards.begin(), m_cards.end(), kHiddenCard)),
        kHiddenCard);
}

CardList CCardsSet::commonCards(const CardList& cards) const
{
    CardList common;
    for (const int card : m_cards) {
        if (std::find(cards.begin(), cards.end(), card) != cards.end()) {
            common.push_back(card);
        }
    }
    return common;
}

void CCardsSet::setGroupingMode(int mode)
{
    m_groupingMode = mode;
    if (mode == kChineseRows) {
        m_groups.resize(3, 0);
    } else if (mode == kNoGroups) {
        m_groups.clear();
    }
}

std::uint64_t CCardsSet::groupSize(std::size_t index) const
{
    if (index >= m_groups.size()) {
        throwCardsSetOutOfRange("groupSize");
    }
    return m_groups[index];
}

CardList CCardsSet::groupCards(std::size_t index) const
{
    if (index >= m_groups.size()) {
        return {};
    }
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start += m_groups[i];
    }
    if (start >= m_cards.size()) {
        return {};
    }
    const std::uint64_t count = std::min<std::uint64_t>(m_groups[index], m_cards.size() - start);
    const auto first = m_cards.begin() + static_cast<std::ptrdiff_t>(start);
    return CardList(first, first + static_cast<std::ptrdiff_t>(count));
}

std::uint64_t CCardsSet::groupedCardsCount() const noexcept
{
    std::uint64_t sum = 0;
    for (const std::uint64_t size : m_groups) {
        sum += size;
    }
    return sum;
}

void CCardsSet::setGroups(const GroupList& sizes)
{
    m_groups = sizes;
    m_groupingMode = kFreeGroups;
}

void CCardsSet::setGroupSize(std::size_t index, std::uint64_t size)
{
    if (index >= m_groups.size()) {
        throwCardsSetOutOfRange("setGroupSize");
    }
    m_groupingMode = kFreeGroups;
    m_groups[index] = size;
}

void CCardsSet::addGroup(std::uint64_t size)
{
    m_groups.push_back(size);
}

void CCardsSet::splitToGroups(const std::vector<int>& positions)
{
    const std::size_t count = m_cards.size();
    std::vector<bool> taken(count, false);
    m_groupingMode = kFreeGroups;
    m_groups.assign(1, 0);

    CardList split;
    split.reserve(count);
    std::size_t placed = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int position = positions[i];
        if (position < 0) {
            m_groups.push_back(0);
            continue;
        }
        if (static_cast<std::size_t>(position) >= count) {
            CStringUtf8 text(64);
            text += "Card index [";
            text += CStringUtf8::fromUInt64(i);
            text += "]=";
            text += CStringUtf8::fromInt(position);
            text += " is out of range ";
            text += CStringUtf8::fromUInt64(count);
            throw orv::base::ELogicError(text);
        }
        split.push_back(m_cards[static_cast<std::size_t>(position)]);
        taken[static_cast<std::size_t>(position)] = true;
        ++m_groups.back();
        ++placed;
    }
    if (placed < count) {
        if (m_groups.back() != 0) {
            m_groups.push_back(0);
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!taken[i]) {
                split.push_back(m_cards[i]);
                ++m_groups.back();
            }
        }
    }
    m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), 0u), m_groups.end());
    if (split.size() != count) {
        throw orv::base::ELogicError("Cards sizes after split not equals");
    }
    m_cards.swap(split);
}

bool CCardsSet::hasChineseRows() const noexcept
{
    return !m_groups.empty() && m_groups.size() <= 3 && groupedCardsCount() > 0;
}

std::uint64_t CCardsSet::chineseRowsCardsCount() const noexcept
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < m_groups.size() && i < 3; ++i) {
        sum += m_groups[i];
    }
    return sum;
}

std::uint64_t CCardsSet::chineseRowSize(int row) const noexcept
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_groups.size()) {
        return 0;
    }
    return m_groups[static_cast<std::size_t>(row)];
}

void CCardsSet::makeChineseRows()
{
    setGroupingMode(kChineseRows);
}

void CCardsSet::setChineseRowSize(int row, std::uint64_t size)
{
    makeChineseRows();
    if (row < 0 || row > 2) {
        throwCardsSetOutOfRange("setChineseRowSize");
    }
    m_groups[static_cast<std::size_t>(row)] = size;
}

CardList CCardsSet::chineseRowCards(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_groups.size()) {
        return {};
    }
    return groupCards(static_cast<std::size_t>(row));
}

CardList CCardsSet::unplacedCards() const
{
    const std::uint64_t placed = chineseRowsCardsCount();
    if (placed >= m_cards.size()) {
        return {};
    }
    return CardList(m_cards.begin() + static_cast<std::ptrdiff_t>(placed), m_cards.end());
}

void CCardsSet::moveCardToChineseRow(std::size_t position, int row)
{
    makeChineseRows();
    if (row < 0 || row > 2 || position >= m_cards.size()) {
        throwCardsSetOutOfRange("moveCardToChineseRow");
    }
    int card = 0;
    takeCardOut(position, card);
    std::uint64_t insertAt = 0;
    for (int i = 0; i <= row; ++i) {
        insertAt += m_groups[static_cast<std::size_t>(i)];
    }
    // Sizes set by hand may claim more cards than there are: the card then goes last.
    insertAt = std::min<std::uint64_t>(insertAt, m_cards.size());
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(insertAt), card);
    ++m_groups[static_cast<std::size_t>(row)];
}

void CCardsSet::moveCardToUnplaced(std::size_t position)
{
    makeChineseRows();
    if (position >= m_cards.size()) {
        throwCardsSetOutOfRange("moveCardToUnplaced");
    }
    int card = 0;
    takeCardOut(position, card);
    m_cards.push_back(card);
}

void CCardsSet::moveRowCardToUnplaced(std::size_t index, int row)
{
    makeChineseRows();
    std::uint64_t position = index;
    for (int i = 0; i < row && i < 3; ++i) {
        position += m_groups[static_cast<std::size_t>(i)];
    }
    moveCardToUnplaced(static_cast<std::size_t>(position));
}

void CCardsSet::splitCardsToChineseHands(const std::vector<std::size_t>& front,
                                         const std::vector<std::size_t>& middle,
                                         const std::vector<std::size_t>& back)
{
    const std::vector<std::size_t>* rows[3] = {&front, &middle, &back};
    for (const auto* positions : rows) {
        for (const std::size_t position : *positions) {
            if (position >= m_cards.size()) {
                throwCardsSetOutOfRange("splitCardsToChineseHands");
            }
        }
    }

    CardList rebuilt;
    rebuilt.reserve(m_cards.size());
    for (std::size_t row = 0; row < 3; ++row) {
        const std::size_t rowStart = rebuilt.size();
        if (m_groups.size() > row) {
            const CardList current = groupCards(row);
            rebuilt.insert(rebuilt.end(), current.begin(), current.end());
        }
        for (const std::size_t position : *rows[row]) {
            rebuilt.push_back(m_cards[position]);
        }
        std::sort(rebuilt.begin() + static_cast<std::ptrdiff_t>(rowStart), rebuilt.end(),
                  std::greater<int>());
    }
    const std::size_t rowsEnd = rebuilt.size();
    for (const int card : m_cards) {
        if (std::find(rebuilt.begin(), rebuilt.begin() + static_cast<std::ptrdiff_t>(rowsEnd),
                      card) == rebuilt.begin() + static_cast<std::ptrdiff_t>(rowsEnd)) {
            rebuilt.push_back(card);
        }
    }
    if (rebuilt.size() != m_cards.size()) {
        throw orv::base::ELogicError(
            CStringUtf8("CCardsSet::splitCardsToChineseHands invalid new cards amount: new=%1, "
                        "prev=%2")
                .arg(CStringUtf8::fromUInt64(rebuilt.size()),
                     CStringUtf8::fromUInt64(m_cards.size())));
    }
    makeChineseRows();
    m_groups[0] += front.size();
    m_groups[1] += middle.size();
    m_groups[2] += back.size();
    m_cards.swap(rebuilt);
}

void CCardsSet::write(CSerializeOutStream& out) const
{
    // Both counts are checked first, so a refused set leaves nothing on the stream.
    checkCardsSetCount(m_cards.size());
    checkCardsSetCount(m_groups.size());
    CardsSetCount::writeCount(out, m_cards.size(), 0);
    for (const int card : m_cards) {
        out.writeByte(static_cast<std::uint8_t>(card));
    }
    CardsSetCount::writeCount(out, m_groups.size(), 0);
    for (const std::uint64_t size : m_groups) {
        out.writeByte(static_cast<std::uint8_t>(size));
    }
}

void CCardsSet::read(CSerializeInStream& in)
{
    unsigned long count = 0;
    CardsSetCount::readCount(in, count, 0, 0);
    m_cards.resize(count);
    for (int& card : m_cards) {
        std::uint8_t byte = 0;
        in.readByte(&byte);
        card = static_cast<signed char>(byte);
    }
    count = 0;
    CardsSetCount::readCount(in, count, 0, 0);
    m_groups.resize(count);
    for (std::uint64_t& size : m_groups) {
        std::uint8_t byte = 0;
        in.readByte(&byte);
        size = byte;
    }
}

std::uint64_t CCardsSet::size(std::uint32_t) const
{
    return 2 + m_cards.size() + m_groups.size();
}

CStringUtf8 CCardsSet::toString(std::uint32_t) const
{
    CStringUtf8 text(64);
    text += "CCardsSet( ";
    text += cardsSetDebugText(*this);
    text += ")";
    return text;
}

CStringUtf8 cardsSetDebugText(const CCardsSet& set)
{
    CStringUtf8 text(set.cardCount() * 4 + 24);
    text += "{";
    const CardList& cards = set.cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != 0) {
            text += " ";
        }
        text += cardName(cards[i]);
    }
    const auto sizeText = [](std::uint64_t size) {
        return CStringUtf8::fromInt64(static_cast<std::int64_t>(size));
    };
    if (set.hasChineseRows()) {
        text += " (f=";
        text += sizeText(set.chineseRowSize(0));
        text += " m=";
        text += sizeText(set.chineseRowSize(1));
        text += " b=";
        text += sizeText(set.chineseRowSize(2));
        text += ")";
    } else if (set.groupCount() != 0) {
        text += " (";
        for (const std::uint64_t size : set.groups()) {
            text += sizeText(size);
            text += " ";
        }
        text += ")";
    }
    text += "}";
    return text;
}

} // namespace Poker
