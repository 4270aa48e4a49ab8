#include "game/evaluator/combination_input.h"

#include "base/exceptions.h"
#include "game/cards_set_text.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Poker {

namespace {

// The cards field of a text that passed isMnemonic: the word after the separator up to the
// next separator.
std::string_view mnemonicCardsField(std::string_view text)
{
    std::size_t begin = 2;
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t')) {
        ++begin;
    }
    std::size_t end = begin;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '.') {
        ++end;
    }
    return text.substr(begin, end - begin);
}

} // namespace

bool areValidCardCodes(const CardList& cards) noexcept
{
    return std::all_of(cards.begin(), cards.end(), [](int card) { return isValidCardCode(card); });
}

std::optional<CCombination> tryCombinationFromMnemonic(const orv::base::CStringUtf8& text)
{
    if (!CCombination::isMnemonic(text)) {
        return std::nullopt;
    }
    try {
        CardList cards;
        int gameType = 0;
        bool lowPart = false;
        CCombination::parseMnemonic(text, cards, gameType, lowPart);
        // Every code in range, and the field read to its end in the form the writers give it:
        // a number too long for a code stops the reading and would drop the rest unnoticed.
        if (!areValidCardCodes(cards) ||
            cardListText(cards).view() != mnemonicCardsField(text.view())) {
            return std::nullopt;
        }
        return CCombination(text);
    } catch (const orv::base::EException&) {
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::optional<CCombination> tryCombinationFromCards(const CGameParameters& params,
                                                    const CardList& cards, bool forHigh)
{
    if (!areValidCardCodes(cards)) {
        return std::nullopt;
    }
    try {
        return CCombination(params, cards, forHigh);
    } catch (const orv::base::EException&) {
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace Poker
