#include "protocol/records/ticket_info.h"

#include "base/date_time.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using TicketVarNumber = CVarUIntMSBSerializer<unsigned int>;

constexpr char kTicketFlagLetters[] = "TCHAFUR";

} // namespace

// --- CGrantTicketInfo ---------------------------------------------------------------------

CGrantTicketInfo::CGrantTicketInfo() : expirationDate(nullDateTime()), issueDate(nullDateTime()) {}

void CGrantTicketInfo::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, id);
    wire::Text::write(out, name);
    wire::IntAsChar::write(out, status);
    wire::Text::write(out, expirationDate);
    wire::Money::write(out, amount);
    wire::IntAsChar::write(out, moneyType);
    if (out.version() <= kOldFormVersion) {
        wire::Bool::write(out, (flags & kIsConvertible) != 0);
        return;
    }
    wire::Uint::write(out, flags);
    TicketVarNumber::write(out, ttl);
    wire::Uint::write(out, playerId);
    wire::Text::write(out, issueDate);
    wire::IntAsChar::write(out, issueReason);
    wire::Uint::write(out, obtainTournamentId);
    wire::Uint::write(out, spendTournamentId);
}

void CGrantTicketInfo::read(CSerializeInStream& in)
{
    wire::Uint::read(in, id);
    wire::Text::read(in, name);
    wire::IntAsChar::read(in, status);
    wire::Text::read(in, expirationDate);
    wire::Money::read(in, amount);
    wire::IntAsChar::read(in, moneyType);
    if (in.version() <= kOldFormVersion) {
        bool convertible = false;
        wire::Bool::read(in, convertible);
        flags = convertible ? std::uint32_t{kIsConvertible} : 0u;
        ttl = 0;
        playerId = 0;
        issueDate.clear();
        issueReason = '_';
        obtainTournamentId = 0;
        spendTournamentId = 0;
        return;
    }
    wire::Uint::read(in, flags);
    TicketVarNumber::read(in, ttl);
    wire::Uint::read(in, playerId);
    wire::Text::read(in, issueDate);
    wire::IntAsChar::read(in, issueReason);
    wire::Uint::read(in, obtainTournamentId);
    wire::Uint::read(in, spendTournamentId);
}

std::uint64_t CGrantTicketInfo::size(std::uint32_t version) const
{
    std::uint64_t total = 4 + wire::Text::size(name) + 1 + wire::Text::size(expirationDate) +
                          wire::Money::size(amount) + 1;
    if (version <= kOldFormVersion) {
        return total + 1;
    }
    return total + 4 + TicketVarNumber::size(ttl) + 4 + wire::Text::size(issueDate) + 1 + 4 + 4;
}

CStringUtf8 CGrantTicketInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CGrantTicketInfo( id=");
    text << id << ", name=" << name << ", status=" << status << ", ttl=" << ttl
         << ", expirationDate=" << expirationDate << ", amount=" << amount
         << ", moneyType=" << moneyType << ", playerId=" << playerId << ", issueDate=" << issueDate
         << ", issueReason=" << wire::letterText(issueReason)
         << ", obtainTournamentId=" << obtainTournamentId
         << ", spendTournamentId=" << spendTournamentId << ", flags=[";
    char letters[8] = {};
    for (unsigned bit = 0; bit < 7; ++bit) {
        letters[bit] = (flags & (1u << bit)) != 0 ? kTicketFlagLetters[bit] : '_';
    }
    text << letters << "])";
    return text.take();
}

bool CGrantTicketInfo::operator==(const CGrantTicketInfo& other) const noexcept
{
    return id == other.id && name == other.name && status == other.status && ttl == other.ttl &&
           expirationDate == other.expirationDate && amount == other.amount &&
           moneyType == other.moneyType && playerId == other.playerId &&
           issueDate == other.issueDate && issueReason == other.issueReason &&
           obtainTournamentId == other.obtainTournamentId &&
           spendTournamentId == other.spendTournamentId &&
           (flags & kComparedFlags) == (other.flags & kComparedFlags);
}

// --- CHistoryPlayerInTournamentRec --------------------------------------------------------

void CHistoryPlayerInTournamentRec::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, tournamentId);
    wire::Text::write(out, startDate);
    wire::Text::write(out, tournamentName);
    wire::IntAsChar::write(out, tournamentType);
    wire::IntAsChar::write(out, moneyType);
    wire::Money::write(out, totalBuyIn);
    wire::Money::write(out, mainPrizeAmount);
    wire::IntAsChar::write(out, secondPrizeMoneyType);
    wire::Money::write(out, secondPrizeAmount);
    CSerializer<int>::write(out, placeFrom);
    CSerializer<int>::write(out, placeTo);
    wire::Bool::write(out, isTicket);
    if (out.version() > kEntryIdxAfterVersion) {
        wire::UlongAsUchar::write(out, playerEntryIdx);
    }
}

void CHistoryPlayerInTournamentRec::read(CSerializeInStream& in)
{
    wire::Uint::read(in, tournamentId);
    wire::Text::read(in, startDate);
    wire::Text::read(in, tournamentName);
    wire::IntAsChar::read(in, tournamentType);
    wire::IntAsChar::read(in, moneyType);
    wire::Money::read(in, totalBuyIn);
    wire::Money::read(in, mainPrizeAmount);
    wire::IntAsChar::read(in, secondPrizeMoneyType);
    wire::Money::read(in, secondPrizeAmount);
    CSerializer<int>::read(in, placeFrom);
    CSerializer<int>::read(in, placeTo);
    wire::Bool::read(in, isTicket);
    if (in.version() > kEntryIdxAfterVersion) {
        wire::UlongAsUchar::read(in, playerEntryIdx);
    } else {
        playerEntryIdx = 0;
    }
}

std::uint64_t CHistoryPlayerInTournamentRec::size(std::uint32_t version) const
{
    return 4 + wire::Text::size(startDate) + wire::Text::size(tournamentName) + 2 +
           wire::Money::size(totalBuyIn) + wire::Money::size(mainPrizeAmount) + 1 +
           wire::Money::size(secondPrizeAmount) + 8 + 1 + (version > kEntryIdxAfterVersion ? 1 : 0);
}

CStringUtf8 CHistoryPlayerInTournamentRec::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CHistoryPlayerInTournamentRec(tournamentId=");
    text << tournamentId << ",startDate=" << startDate << ",tournamentName=" << tournamentName
         << ",tournamentType=" << tournamentType << ",moneyType=" << moneyType
         << ",totalBuyIn=" << totalBuyIn << ",mainPrizeAmount=" << mainPrizeAmount
         << ",secondPrizeMoneyType=" << secondPrizeMoneyType
         << ",secondPrizeAmount=" << secondPrizeAmount << ",placeFrom=" << placeFrom
         << ",placeTo=" << placeTo << ",isTicket=" << wire::digitText(isTicket)
         << ",playerEntryIdx=" << playerEntryIdx << ",)";
    return text.take();
}

// --- CTournamentGroupActivityAssignementInfo ----------------------------------------------

void CTournamentGroupActivityAssignementInfo::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, id);
    wire::Uint::write(out, tournamentId);
    wire::Uint::write(out, groupActivityId);
    wire::Bool::write(out, archived);
}

void CTournamentGroupActivityAssignementInfo::read(CSerializeInStream& in)
{
    wire::Uint::read(in, id);
    wire::Uint::read(in, tournamentId);
    wire::Uint::read(in, groupActivityId);
    wire::Bool::read(in, archived);
}

std::uint64_t CTournamentGroupActivityAssignementInfo::size(std::uint32_t /*version*/) const
{
    return 13;
}

CStringUtf8 CTournamentGroupActivityAssignementInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CTournamentGroupActivityAssignementInfo( id=");
    text << id << ", tournamentId=" << tournamentId << ", groupActivityId=" << groupActivityId
         << ", archived=" << wire::digitText(archived) << " )";
    return text.take();
}

bool CTournamentGroupActivityAssignementInfo::operator==(
    const CTournamentGroupActivityAssignementInfo& other) const noexcept
{
    return id == other.id && tournamentId == other.tournamentId &&
           groupActivityId == other.groupActivityId && archived == other.archived;
}

} // namespace Poker
