#pragma once
// Two small helpers of the chat and registration paths: cutting stacks of combining marks in
// chat text, and the order in which the player's tournament tickets are spent.
//
// limitCombiningMarks is pure (any thread); sortGrantTickets reads the server's ticket preference
// through the formatter source (pokerformatsource.h) and runs on the GUI thread.

#include "base/string_utf8.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Poker {
class CGrantTicketInfo;
}

namespace Poker::gui {

// The text in normalisation form D with every run of non-spacing and spacing combining marks
// cut to its first maxMarks marks (0 removes them all). Enclosing marks are kept and end a run.
// The result is not composed again.
QString limitCombiningMarks(const QString& text, std::uint64_t maxMarks);
orv::base::CStringUtf8 limitCombiningMarks(const orv::base::CStringUtf8& text,
                                           std::uint64_t maxMarks);

// Cheapest ticket first, then the one that expires first (expiration dates compared byte by
// byte); with preferNearExpiration the other way round. Not stable.
void sortGrantTickets(std::vector<CGrantTicketInfo>& tickets, bool preferNearExpiration);
// The same with the server's preference from the installed formatter source.
void sortGrantTickets(std::vector<CGrantTicketInfo>& tickets);

} // namespace Poker::gui
