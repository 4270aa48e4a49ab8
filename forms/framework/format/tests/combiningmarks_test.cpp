// The combining-mark limiter of chat text and the order in which tickets are spent.

#include "forms/framework/format/combiningmarks.h"
#include "forms/framework/format/tests/pokerformat_test_support.h"
#include "protocol/records/ticket_info.h"

#include <gtest/gtest.h>

namespace Poker::gui {
namespace {

using orv::base::CStringUtf8;

struct SMarksCase
{
    const char* name;
    QString text;
    std::uint64_t limit;
    QString expected;
};

QString fromUnits(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units) {
        text.append(QChar(unit));
    }
    return text;
}

TEST(CombiningMarksTest, CutsRunsOfMarksToTheLimit)
{
    const SMarksCase cases[] = {
        {"empty", QString(), 1, QString()},
        {"no marks", QStringLiteral("hello, world"), 1, QStringLiteral("hello, world")},
        {"three stacked acutes keep one", fromUnits({u'a', 0x301, 0x301, 0x301, u'b'}), 1,
         fromUnits({u'a', 0x301, u'b'})},
        {"limit 2", fromUnits({u'a', 0x301, 0x300, 0x302, 0x303}), 2,
         fromUnits({u'a', 0x301, 0x300})},
        {"limit 0 removes every mark", fromUnits({u'a', 0x301, u'b', 0x300, 0x302}), 0,
         QStringLiteral("ab")},
        {"precomposed letters decompose and count", fromUnits({0xE9, 0x301}), 1,
         fromUnits({u'e', 0x301})},
        {"precomposed letter alone", fromUnits({0xE9}), 1, fromUnits({u'e', 0x301})},
        {"a mark at the start counts", fromUnits({0x301, 0x301, u'x'}), 1,
         fromUnits({0x301, u'x'})},
        // A spacing combining mark (Devanagari vowel sign AA) counts like a non-spacing one.
        {"spacing combining marks count", fromUnits({0x915, 0x93E, 0x93E}), 1,
         fromUnits({0x915, 0x93E})},
        // The enclosing circle is kept and starts the count again.
        {"enclosing marks reset the run", fromUnits({u'A', 0x301, 0x20DD, 0x301, 0x301}), 1,
         fromUnits({u'A', 0x301, 0x20DD, 0x301})},
        // Surrogate halves are not marks: a mark outside the BMP (U+1D165) is neither counted
        // nor cut, and the run after it starts again.
        {"marks outside the BMP stay", fromUnits({u'a', 0xD834, 0xDD65, 0x301, 0x301}), 1,
         fromUnits({u'a', 0xD834, 0xDD65, 0x301})},
    };
    for (const SMarksCase& c : cases) {
        EXPECT_EQ(limitCombiningMarks(c.text, c.limit), c.expected) << c.name;
    }
}

TEST(CombiningMarksTest, Utf8FormMatchesTheQStringForm)
{
    // "Z" with five stacked marks, then "é" precomposed.
    const CStringUtf8 text("Z\xcc\x81\xcc\x80\xcc\x82\xcc\x83\xcc\x84 \xc3\xa9");
    EXPECT_EQ(limitCombiningMarks(text, 1), "Z\xcc\x81 e\xcc\x81");
    EXPECT_EQ(limitCombiningMarks(CStringUtf8(), 1), "");
}

CGrantTicketInfo makeTicket(std::int64_t amount, const char* expiration)
{
    CGrantTicketInfo ticket;
    ticket.amount = amount;
    ticket.expirationDate = expiration;
    return ticket;
}

using TicketKeys = std::vector<std::pair<std::int64_t, std::string>>;

TicketKeys keysOf(const std::vector<CGrantTicketInfo>& tickets)
{
    TicketKeys keys;
    for (const CGrantTicketInfo& ticket : tickets) {
        keys.emplace_back(ticket.amount, std::string(ticket.expirationDate.view()));
    }
    return keys;
}

TEST(CombiningMarksTest, SortsTicketsByTheServersPreference)
{
    const std::vector<CGrantTicketInfo> tickets = {
        makeTicket(500, "2027-03-01 00:00:00"),
        makeTicket(100, "2027-05-01 00:00:00"),
        makeTicket(500, "2027-01-01 00:00:00"),
        makeTicket(100, "2027-01-01 00:00:00"),
        makeTicket(-5, "\xc3\xa9"), // compared by bytes: a high byte sorts after ASCII
    };
    struct SCase
    {
        const char* name;
        bool nearExpiration;
        TicketKeys expected;
    };
    const SCase cases[] = {
        {"cheapest first",
         false,
         {{-5, "\xc3\xa9"},
          {100, "2027-01-01 00:00:00"},
          {100, "2027-05-01 00:00:00"},
          {500, "2027-01-01 00:00:00"},
          {500, "2027-03-01 00:00:00"}}},
        {"nearest expiration first",
         true,
         {{100, "2027-01-01 00:00:00"},
          {500, "2027-01-01 00:00:00"},
          {500, "2027-03-01 00:00:00"},
          {100, "2027-05-01 00:00:00"},
          {-5, "\xc3\xa9"}}},
    };
    formattest::CFakeFormatSource preference;
    for (const SCase& c : cases) {
        std::vector<CGrantTicketInfo> sorted = tickets;
        preference.nearExpiration = c.nearExpiration;
        sortGrantTickets(sorted);
        EXPECT_EQ(keysOf(sorted), c.expected) << c.name;
    }
}

TEST(CombiningMarksTest, SortsEmptyAndSingleTicketLists)
{
    std::vector<CGrantTicketInfo> none;
    sortGrantTickets(none, true);
    EXPECT_TRUE(none.empty());
    std::vector<CGrantTicketInfo> one = {makeTicket(7, "2027-01-01 00:00:00")};
    sortGrantTickets(one, false);
    EXPECT_EQ(keysOf(one), (TicketKeys{{7, "2027-01-01 00:00:00"}}));
}

} // namespace
} // namespace Poker::gui
