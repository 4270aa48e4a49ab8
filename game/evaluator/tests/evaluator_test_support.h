#pragma once
// Card lists written as names for the evaluator tests: "As Kd Th 2c" (rank 2-9, T, J, Q, K, A;
// suit c, d, h, s), "--" for an absent card.

#include "game/cards_set.h"
#include "game/evaluator/combination.h"
#include "game/game_parameters.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace Poker::evaltest {

inline int card(const std::string& name)
{
    if (name == "--") {
        return -1;
    }
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "cdhs";
    const auto rank = name.size() == 2 ? kRanks.find(name[0]) : std::string::npos;
    const auto suit = name.size() == 2 ? kSuits.find(name[1]) : std::string::npos;
    if (rank == std::string::npos || suit == std::string::npos) {
        throw std::invalid_argument("bad card name in test: " + name);
    }
    return static_cast<int>(rank * 4 + suit);
}

inline CardList cards(const std::string& names)
{
    CardList list;
    std::istringstream in(names);
    std::string name;
    while (in >> name) {
        list.push_back(card(name));
    }
    return list;
}

inline std::string names(const CardList& list)
{
    static const char* const kRanks = "23456789TJQKA";
    static const char* const kSuits = "cdhs";
    std::string text;
    for (int code : list) {
        if (!text.empty()) {
            text += ' ';
        }
        if (code < 0 || code > 51) {
            text += code == -1 ? "--" : std::to_string(code);
        } else {
            text += kRanks[code / 4];
            text += kSuits[code % 4];
        }
    }
    return text;
}

inline std::string names(const CCombination::Slots& slots)
{
    return names(CardList(slots.begin(), slots.end()));
}

// The combination of the cards judged for the high (or low) half of the game.
inline CCombination judged(int gameType, const std::string& cardNames, bool forHigh = true)
{
    return CCombination(CGameParameters(gameType), cards(cardNames), forHigh);
}

} // namespace Poker::evaltest

#include "game/evaluator/combination_rules.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Poker::evaltest {

// The best-combination search written out plainly: every admissible subset in lexicographic
// order of the sorted cards, a CCombination per candidate, judged and compared one by one.
// The evaluator's results must equal these card for card.
class CPlainSearch
{
public:
    CPlainSearch(CombinationRulesPtr rules, const CardList& hand, const CardList& table,
                 std::uint64_t maxFromHand, std::uint64_t maxFromTable)
        : m_rules(std::move(rules)), m_maxFromHand(maxFromHand), m_maxFromTable(maxFromTable)
    {
        for (int c : hand) {
            m_cards.push_back({c, true});
        }
        for (int c : table) {
            m_cards.push_back({c, false});
        }
        m_handCount = hand.size();
        m_tableCount = table.size();
        const CCombinationRules& order = *m_rules;
        std::stable_sort(m_cards.begin(), m_cards.end(), [&](const Entry& a, const Entry& b) {
            return order.goesBefore(a.card, b.card, false);
        });
    }

    CCombination bestHigh(int kindFilter, bool shortHands)
    {
        CCombination best(m_rules);
        bool first = true;
        walk(m_rules->highSize(), [&](const CCombination::Slots& working) {
            CCombination candidate(m_rules, working, 0, false);
            candidate.evaluateForHigh(kindFilter, shortHands);
            if (first || candidate.compare(best) > 0) {
                best = candidate;
            }
            first = false;
        });
        return best;
    }

    CCombination bestLow()
    {
        CCombination best(m_rules);
        bool first = true;
        walk(m_rules->lowSize(), [&](const CCombination::Slots& working) {
            CCombination candidate(CCombination(m_rules, working, 0, true), true);
            candidate.evaluateForLow();
            if (first || candidate.compare(best) < 0) {
                best = candidate;
            }
            first = false;
        });
        return best;
    }

    std::vector<CCombination> allOfKind(int kind, bool shortHands)
    {
        std::vector<CCombination> found;
        walk(m_rules->highSize(), [&](const CCombination::Slots& working) {
            CCombination candidate(m_rules, working, 0, false);
            candidate.evaluateForHigh(kind, shortHands);
            if (candidate.kind() == kind) {
                found.push_back(candidate);
            }
        });
        return found;
    }

private:
    struct Entry
    {
        int card;
        bool hand;
    };
    using Visit = std::function<void(const CCombination::Slots&)>;

    void walk(std::uint64_t target, const Visit& visit)
    {
        CCombination::Slots working{-1, -1, -1, -1, -1};
        step(0, 0, 0, 0, target, working, visit);
    }

    void step(std::uint64_t h, std::uint64_t t, std::size_t start, std::size_t depth,
              std::uint64_t target, CCombination::Slots& working, const Visit& visit)
    {
        if (depth == target) {
            visit(working);
            return;
        }
        if ((h < m_maxFromHand && h < m_handCount) || (t < m_maxFromTable && t < m_tableCount)) {
            for (std::size_t p = start; p < m_cards.size(); ++p) {
                if (m_cards[p].hand ? h == m_maxFromHand : t == m_maxFromTable) {
                    continue;
                }
                working[depth] = m_cards[p].card;
                step(h + (m_cards[p].hand ? 1 : 0), t + (m_cards[p].hand ? 0 : 1), p + 1, depth + 1,
                     target, working, visit);
                working[depth] = -1;
            }
            return;
        }
        visit(working);
    }

    CombinationRulesPtr m_rules;
    std::vector<Entry> m_cards;
    std::uint64_t m_maxFromHand;
    std::uint64_t m_maxFromTable;
    std::uint64_t m_handCount = 0;
    std::uint64_t m_tableCount = 0;
};

} // namespace Poker::evaltest
