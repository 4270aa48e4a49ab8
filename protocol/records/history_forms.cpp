#include "protocol/records/history_forms.h"

#include "base/exceptions.h"
#include "protocol/wire_record.h"

#include <array>

namespace Poker::history_forms {

namespace {

// One byte per card; hidden cards (-1) travel as 0xFF.
void writeHistoryCardBytes(CSerializeOutStream& out, const CardList& cards)
{
    if (cards.size() >= 256) {
        throw orv::base::ELogicError("vector size too long");
    }
    std::array<std::uint8_t, 256> bytes{};
    bytes[0] = static_cast<std::uint8_t>(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        bytes[i + 1] = static_cast<std::uint8_t>(cards[i]);
    }
    out.write(bytes.data(), cards.size() + 1);
}

void readHistoryCardBytes(CSerializeInStream& in, CardList& cards)
{
    std::uint8_t count = 0;
    in.readByte(&count);
    cards.resize(count, kHiddenCard);
    std::array<std::uint8_t, 255> bytes{};
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(cards[i]);
    }
    in.read(bytes.data(), count);
    for (std::size_t i = 0; i < count; ++i) {
        cards[i] = static_cast<signed char>(bytes[i]);
    }
}

} // namespace

void CCardBytes::write(CSerializeOutStream& out, const CardList& cards)
{
    writeHistoryCardBytes(out, cards);
}

void CCardBytes::read(CSerializeInStream& in, CardList& cards)
{
    readHistoryCardBytes(in, cards);
}

void CCardSetBytes::write(CSerializeOutStream& out, const CCardsSet& set)
{
    writeHistoryCardBytes(out, set.cards());
}

void CCardSetBytes::read(CSerializeInStream& in, CCardsSet& set)
{
    CardList cards = set.cards();
    readHistoryCardBytes(in, cards);
    // Assigning a card list drops the groups; this form carries none, so put them back.
    const CCardsSet::GroupList groups = set.groups();
    set = cards;
    if (!groups.empty()) {
        set.setGroups(groups);
    }
}

void writeByteCount(CSerializeOutStream& out, std::size_t count)
{
    wire::writeElementCount<CAsSerializer<unsigned int, unsigned char>>(out, count);
}

std::size_t readByteCount(CSerializeInStream& in)
{
    return wire::readElementCount<CAsSerializer<unsigned int, unsigned char>>(in);
}

} // namespace Poker::history_forms
