#include "game/evaluator/combination_fast_search.h"

#include <algorithm>

namespace Poker::evaluator {

namespace {

// Rank counts: three bits per rank (0 Deuce to 12 Ace), so five cards never carry over.
constexpr int kCountBits = 3;
// Bit 0 of every rank's count.
constexpr std::uint64_t kCountLowBits = 0x1249249249ULL;
constexpr std::uint64_t kAceBit = std::uint64_t(1) << (kCountBits * 12);
constexpr std::uint64_t kKingBit = std::uint64_t(1) << (kCountBits * 11);
// Five ranks in a row starting at the Deuce, and four (the Five down to the Deuce, which the
// Ace completes to a wheel).
constexpr std::uint64_t kRunOfFive = 0x1249ULL;
constexpr std::uint64_t kRunOfFour = 0x249ULL;
// Suit counts: four bits per suit. Five cards hold a flush when a count is 5, the only count
// that adding 3 lifts to bit 3 (no count of five cards exceeds 5, so nothing carries over).
constexpr int kSuitCountBits = 4;
constexpr std::uint32_t kFiveOfASuitCarry = 0x3333;
constexpr std::uint32_t kSuitCountHighBits = 0x8888;

// High score layout, most significant first: kind position (4 bits), the kind's first and
// second deciding rank (4 bits each), then the set of ranks the kind compares card by card
// (one bit per rank at three-bit spacing: for sets of one size their numeric order is the
// order of their ranks from the highest down). Fields a kind does not compare stay 0, so
// candidates the comparison finds equal score equal.
constexpr int kScoreKindShift = 47;
constexpr int kScoreFirstShift = 43;
constexpr int kScoreSecondShift = 39;

inline int lowestRank(std::uint64_t rankBits) noexcept
{
    return __builtin_ctzll(rankBits) / kCountBits;
}

inline int highestRank(std::uint64_t rankBits) noexcept
{
    return (63 - __builtin_clzll(rankBits)) / kCountBits;
}

// Whether candidate a (position bits) comes before b in the plain search's order: the
// lexicographic order of positions, decided by the first position only one of them holds.
inline bool visitedBefore(std::uint32_t a, std::uint32_t b) noexcept
{
    const std::uint32_t difference = a ^ b;
    return (a & difference & (~difference + 1)) != 0;
}

// The eight-or-better low kind by the highest card of a low without a pair.
constexpr int kEightOrBetterKinds[16] = {
    kCmbNone, kCmbNone, kCmbNone, kCmbFiveHigh, kCmbSixHigh, kCmbSevenHigh, kCmbEightHigh, kCmbNone,
    kCmbNone, kCmbNone, kCmbNone, kCmbNone,     kCmbNone,    kCmbNone,      kCmbNone,      kCmbNone,
};

} // namespace

CFastCandidateSearch::CFastCandidateSearch(const CCombinationRules& rules, const int* codes,
                                           const bool* fromHand, std::size_t count,
                                           std::uint64_t maxFromHand, std::uint64_t maxFromTable)
    : m_rules(&rules), m_count(std::min(count, kMaxCards)),
      m_maxFromHand(static_cast<int>(std::min<std::uint64_t>(maxFromHand, 5))),
      m_maxFromTable(static_cast<int>(std::min<std::uint64_t>(maxFromTable, 5)))
{
    if (count > kMaxCards) {
        return;
    }
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < m_count; ++i) {
        const int code = codes[i];
        if (code < 0 || code > 51 || (seen & (std::uint64_t(1) << code)) != 0) {
            return;
        }
        seen |= std::uint64_t(1) << code;
        m_codes[i] = code;
        m_ranks[i] = code >> 2;
        m_rankUnits[i] = std::uint64_t(1) << (kCountBits * (code >> 2));
        m_suitUnits[i] = std::uint32_t(1) << (kSuitCountBits * (code & 3));
        if (fromHand[i]) {
            m_handPositions[m_handCount++] = i;
        } else {
            m_tablePositions[m_tableCount++] = i;
        }
    }
    const int fromHandMost = std::min(m_maxFromHand, static_cast<int>(m_handCount));
    const int fromTableMost = std::min(m_maxFromTable, static_cast<int>(m_tableCount));
    // Candidates are full exactly when the limits let five cards be taken.
    if (fromHandMost + fromTableMost < 5) {
        return;
    }
    // Every subset of the hand and of the table cards is listed.
    if (m_handCount > kMaxPartCards || m_tableCount > kMaxPartCards) {
        return;
    }
    m_scorable = true;
    // Without a binding limit every five of the cards make a candidate.
    m_unlimited = maxFromHand >= m_handCount && maxFromTable >= m_tableCount;
}

std::size_t CFastCandidateSearch::listParts(const std::size_t* positions, std::size_t count,
                                            std::size_t size, SPart* parts) const
{
    if (size > count) {
        return 0;
    }
    // The subsets of `size` cards in lexicographic order of their indexes.
    std::array<std::size_t, 5> index{};
    for (std::size_t i = 0; i < size; ++i) {
        index[i] = i;
    }
    std::size_t listed = 0;
    for (;;) {
        SPart part{0, 0, 0};
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t position = positions[index[i]];
            part.counts += m_rankUnits[position];
            part.positions |= std::uint32_t(1) << position;
            part.suitCounts += m_suitUnits[position];
        }
        parts[listed++] = part;
        std::size_t i = size;
        while (i > 0 && index[i - 1] == count - size + i - 1) {
            --i;
        }
        if (i == 0) {
            return listed;
        }
        ++index[i - 1];
        for (std::size_t j = i; j < size; ++j) {
            index[j] = index[j - 1] + 1;
        }
    }
}

template <typename Visit> void CFastCandidateSearch::visitCandidates(Visit& visit) const
{
    const int fromHandMost = std::min(m_maxFromHand, static_cast<int>(m_handCount));
    const int fromTableMost = std::min(m_maxFromTable, static_cast<int>(m_tableCount));
    if (m_unlimited && m_count <= 8) {
        // No limit binds: every five of the cards, that is all of them but one to three.
        SPart all{0, 0, 0};
        for (std::size_t i = 0; i < m_count; ++i) {
            all.counts += m_rankUnits[i];
            all.positions |= std::uint32_t(1) << i;
            all.suitCounts += m_suitUnits[i];
        }
        const auto without = [&](const SPart& part, std::size_t i) {
            return SPart{part.counts - m_rankUnits[i], part.positions & ~(std::uint32_t(1) << i),
                         part.suitCounts - m_suitUnits[i]};
        };
        switch (m_count) {
        case 5:
            visit(all.counts, all.positions, all.suitCounts);
            break;
        case 6:
            for (std::size_t i = 0; i < 6; ++i) {
                const SPart c = without(all, i);
                visit(c.counts, c.positions, c.suitCounts);
            }
            break;
        case 7:
            for (std::size_t i = 0; i < 7; ++i) {
                const SPart six = without(all, i);
                for (std::size_t j = i + 1; j < 7; ++j) {
                    const SPart c = without(six, j);
                    visit(c.counts, c.positions, c.suitCounts);
                }
            }
            break;
        default:
            for (std::size_t i = 0; i < 8; ++i) {
                const SPart seven = without(all, i);
                for (std::size_t j = i + 1; j < 8; ++j) {
                    const SPart six = without(seven, j);
                    for (std::size_t k = j + 1; k < 8; ++k) {
                        const SPart c = without(six, k);
                        visit(c.counts, c.positions, c.suitCounts);
                    }
                }
            }
            break;
        }
        return;
    }
    for (int fromHand = 0; fromHand <= fromHandMost; ++fromHand) {
        const int fromTable = 5 - fromHand;
        if (fromTable > fromTableMost) {
            continue;
        }
        // The lists of the last split stay for the next search (the other half).
        const auto handSize = static_cast<std::size_t>(fromHand);
        const auto tableSize = static_cast<std::size_t>(fromTable);
        if (handSize != m_listedHandSize) {
            m_handPartCount =
                listParts(m_handPositions.data(), m_handCount, handSize, m_handParts.data());
            m_listedHandSize = handSize;
        }
        if (tableSize != m_listedTableSize) {
            m_tablePartCount =
                listParts(m_tablePositions.data(), m_tableCount, tableSize, m_tableParts.data());
            m_listedTableSize = tableSize;
        }
        const std::size_t handPartCount = m_handPartCount;
        const std::size_t tablePartCount = m_tablePartCount;
        const SPart* handParts = m_handParts.data();
        const SPart* tableParts = m_tableParts.data();
        for (std::size_t h = 0; h < handPartCount; ++h) {
            const SPart& hand = handParts[h];
            for (std::size_t t = 0; t < tablePartCount; ++t) {
                const SPart& table = tableParts[t];
                visit(hand.counts + table.counts, hand.positions | table.positions,
                      hand.suitCounts + table.suitCounts);
            }
        }
    }
}

void CFastCandidateSearch::bestHigh(CCombination::Slots& slots, int& kind) const
{
    const bool royalFlush = m_rules->hasRoyalFlush();
    const int lower = m_rules->lowerRank();
    // The Ace below the four lowest ranks of a short deck (the wheel of a full deck again).
    const std::uint64_t shortWheel =
        lower >= 0 && lower <= 8 ? (kAceBit | (kRunOfFour << (kCountBits * lower))) : 0;
    const std::uint64_t wheel = kAceBit | kRunOfFour;
    std::uint64_t bestScore = 0;
    int bestKind = kCmbNone;
    std::uint32_t bestPositions = 0;

    auto visit = [&](std::uint64_t counts, std::uint32_t positions, std::uint32_t suitCounts) {
        const std::uint64_t b0 = counts & kCountLowBits;
        const std::uint64_t b1 = (counts >> 1) & kCountLowBits;
        const std::uint64_t quads = (counts >> 2) & kCountLowBits;
        const std::uint64_t trips = b0 & b1;
        const std::uint64_t pairs = b1 & ~b0;
        const std::uint64_t singles = b0 & ~b1;
        int candidateKind = kCmbNone;
        int first = 0;
        int second = 0;
        std::uint64_t compared = singles;
        if (quads != 0) {
            candidateKind = kCmbFourOfKind;
            first = lowestRank(quads);
        } else if (trips != 0) {
            first = lowestRank(trips);
            if (pairs != 0) {
                candidateKind = kCmbFullHouse;
                second = lowestRank(pairs);
                compared = 0;
            } else {
                candidateKind = kCmbThreeOfKind;
            }
        } else if (pairs != 0) {
            if ((pairs & (pairs - 1)) != 0) {
                candidateKind = kCmbTwoPair;
                first = highestRank(pairs);
                second = lowestRank(pairs);
            } else {
                candidateKind = kCmbPair;
                first = lowestRank(pairs);
            }
        } else {
            const bool flush = ((suitCounts + kFiveOfASuitCarry) & kSuitCountHighBits) != 0;
            const bool straight = singles == (kRunOfFive << __builtin_ctzll(singles)) ||
                                  singles == wheel || singles == shortWheel;
            if (straight) {
                const bool ace = (singles & kAceBit) != 0;
                if (flush && royalFlush && ace && (singles & kKingBit) != 0) {
                    candidateKind = kCmbRoyalFlush;
                } else {
                    candidateKind = flush ? kCmbStraightFlush : kCmbStraight;
                    // Straights rank by their top card: the second card of a wheel.
                    const bool wheelStraight = ace && lowestRank(singles) == lower;
                    first = wheelStraight ? highestRank(singles & ~kAceBit) : highestRank(singles);
                    compared = 0;
                }
            } else if (flush) {
                candidateKind = kCmbFlush;
            }
        }
        const std::uint64_t score =
            ((std::uint64_t(m_rules->highScoreKindPosition(candidateKind)) << kScoreKindShift) |
             (std::uint64_t(first) << kScoreFirstShift) |
             (std::uint64_t(second) << kScoreSecondShift) | compared) +
            1;
        if (score > bestScore || (score == bestScore && visitedBefore(positions, bestPositions))) {
            bestScore = score;
            bestKind = candidateKind;
            bestPositions = positions;
        }
    };
    visitCandidates(visit);

    std::size_t slot = 0;
    for (std::uint32_t rest = bestPositions; rest != 0; rest &= rest - 1) {
        slots[slot++] = m_codes[static_cast<std::size_t>(__builtin_ctz(rest))];
    }
    kind = bestKind;
}

void CFastCandidateSearch::bestLow(CCombination::Slots& slots, int& kind) const
{
    std::uint64_t bestScore = ~std::uint64_t(0);
    int bestKind = kCmbNone;
    std::uint32_t bestPositions = 0;

    auto visit = [&](std::uint64_t counts, std::uint32_t positions, std::uint32_t) {
        // The kind and the highest card other than an Ace (the low's first card) come from the
        // counts alone; a candidate already worse by them is passed over unread.
        const bool paired = ((((counts >> 1) | (counts >> 2)) & kCountLowBits)) != 0;
        const std::uint64_t present = (counts | (counts >> 1) | (counts >> 2)) & kCountLowBits;
        const int top = highestRank(present & ~kAceBit);
        const int candidateKind = paired ? kCmbNone : kEightOrBetterKinds[top];
        const std::uint64_t prefix =
            (std::uint64_t(candidateKind - kCmbFiveHigh) << 4) | std::uint64_t(top);
        if (prefix > (bestScore >> 16)) {
            return;
        }
        // Ranks in card order of the high half (the positions' order), packed four bits each
        // from the first slot down.
        std::uint32_t rest = positions;
        std::uint32_t ranks = 0;
        for (int slot = 0; slot < 5; ++slot) {
            ranks = (ranks << 4) | static_cast<std::uint32_t>(
                                       m_ranks[static_cast<std::size_t>(__builtin_ctz(rest))]);
            rest &= rest - 1;
        }
        // The low half's card order puts the Aces (at the front of the high order) last.
        const int aces = static_cast<int>((counts >> (kCountBits * 12)) & 0x7);
        std::uint32_t low = ranks;
        if (aces != 0) {
            const int shift = 4 * aces;
            low = ((ranks << shift) | (ranks >> (20 - shift))) & 0xFFFFF;
        }
        // Four slots count their plain rank, the fifth its rank + 1 with a low Ace 0.
        const std::uint32_t fifth = low & 0xF;
        low = (low & ~std::uint32_t(0xF)) | (fifth == 12 ? 0 : fifth + 1);
        // Lower is better: the kind, then the ranks as the low comparison reads them.
        const std::uint64_t score = (std::uint64_t(candidateKind - kCmbFiveHigh) << 20) | low;
        if (score < bestScore || (score == bestScore && visitedBefore(positions, bestPositions))) {
            bestScore = score;
            bestKind = candidateKind;
            bestPositions = positions;
        }
    };
    visitCandidates(visit);

    int codes[5];
    int ranks[5];
    std::size_t slot = 0;
    for (std::uint32_t rest = bestPositions; rest != 0; rest &= rest - 1) {
        const auto position = static_cast<std::size_t>(__builtin_ctz(rest));
        codes[slot] = m_codes[position];
        ranks[slot++] = m_ranks[position];
    }
    int aces = 0;
    while (aces < 4 && ranks[aces] == 12) {
        ++aces;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        slots[i] = codes[(i + static_cast<std::size_t>(aces)) % 5];
    }
    kind = bestKind;
}

} // namespace Poker::evaluator
