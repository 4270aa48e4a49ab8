#include "forms/framework/format/combiningmarks.h"

#include "config/config_helpers.h"
#include "forms/framework/format/pokerformatsource.h"
#include "protocol/records/ticket_info.h"

#include <algorithm>
#include <string_view>

namespace Poker::gui {

namespace {

bool isCountedCombiningMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining;
}

// Byte order of the C locale, whatever the platform's char signedness.
int compareBytes(const orv::base::CStringUtf8& a, const orv::base::CStringUtf8& b)
{
    return a.view().compare(b.view());
}

} // namespace

QString limitCombiningMarks(const QString& text, std::uint64_t maxMarks)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    std::uint64_t run = 0;
    for (const QChar c : decomposed) {
        if (isCountedCombiningMark(c)) {
            if (run < maxMarks) {
                result.append(c);
            }
            ++run;
        } else {
            result.append(c);
            run = 0;
        }
    }
    return result;
}

orv::base::CStringUtf8 limitCombiningMarks(const orv::base::CStringUtf8& text,
                                           std::uint64_t maxMarks)
{
    return common::utf8FromQString(limitCombiningMarks(common::qStringFromUtf8(text), maxMarks));
}

void sortGrantTickets(std::vector<CGrantTicketInfo>& tickets, bool preferNearExpiration)
{
    if (preferNearExpiration) {
        std::sort(tickets.begin(), tickets.end(),
                  [](const CGrantTicketInfo& a, const CGrantTicketInfo& b) {
                      const int byDate = compareBytes(a.expirationDate, b.expirationDate);
                      return byDate != 0 ? byDate < 0 : a.amount < b.amount;
                  });
    } else {
        std::sort(tickets.begin(), tickets.end(),
                  [](const CGrantTicketInfo& a, const CGrantTicketInfo& b) {
                      if (a.amount != b.amount) {
                          return a.amount < b.amount;
                      }
                      return compareBytes(a.expirationDate, b.expirationDate) < 0;
                  });
    }
}

void sortGrantTickets(std::vector<CGrantTicketInfo>& tickets)
{
    sortGrantTickets(tickets, formatPrefersTicketsNearExpiration());
}

} // namespace Poker::gui
