#include "protocol/records/ticket_info.h"

#include "base/date_time.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using TicketNumber = CSerializer<unsigned int>;
using TicketText = CSerializer<CStringUtf8>;
using TicketLetter = CAsSerializer<int, char>;
using TicketVarNumber = CVarUIntMSBSerializer<unsigned int>;
using TicketBool = CSerializer<bool>;
using TicketEntryIdx = CAsSerializer<unsigned long, unsigned char>;

constexpr char kTicketFlagLetters[] = "TCHAFUR";

} // namespace

// --- CGrantTicketInfo ---------------------------------------------------------------------

CGrantTicketInfo::CGrantTicketInfo() : expirationDate(nullDateTime()), issueDate(nullDateTime()) {}

void CGrantTicketInfo::write(CSerializeOutStream& out) const
{
    TicketNumber::write(out, id);
    TicketText::write(out, name);
    TicketLetter::write(out, status);
    TicketText::write(out, expirationDate);
    wire::Money::write(out, amount);
    TicketLetter::write(out, moneyType);
    if (out.version() <= kOldFormVersion) {
        TicketBool::write(out, (flags & kIsConvertible) != 0);
        return;
    }
    TicketNumber::write(out, flags);
    TicketVarNumber::write(out, ttl);
    TicketNumber::write(out, playerId);
    TicketText::write(out, issueDate);
    TicketLetter::write(out, issueReason);
    TicketNumber::write(out, obtainTournamentId);
    TicketNumber::write(out, spendTournamentId);
}

void CGrantTicketInfo::read(CSerializeInStream& in)
{
    TicketNumber::read(in, id);
    TicketText::read(in, name);
    TicketLetter::read(in, status);
    TicketText::read(in, expirationDate);
    wire::Money::read(in, amount);
    TicketLetter::read(in, moneyType);
    if (in.version() <= kOldFormVersion) {
        bool convertible = false;
        TicketBool::read(in, convertible);
        flags = convertible ? std::uint32_t{kIsConvertible} : 0u;
        ttl = 0;
        playerId = 0;
        issueDate.clear();
        issueReason = '_';
        obtainTournamentId = 0;
        spendTournamentId = 0;
        return;
    }
    TicketNumber::read(in, flags);
    TicketVarNumber::read(in, ttl);
    TicketNumber::read(in, playerId);
    TicketText::read(in, issueDate);
    TicketLetter::read(in, issueReason);
    TicketNumber::read(in, obtainTournamentId);
    TicketNumber::read(in, spendTournamentId);
}

std::uint64_t CGrantTicketInfo::size(std::uint32_t version) const
{
    std::uint64_t total = 4 + TicketText::size(name) + 1 + TicketText::size(expirationDate) +
                          wire::Money::size(amount) + 1;
    if (version <= kOldFormVersion) {
        return total + 1;
    }
    return total + 4 + TicketVarNumber::size(ttl) + 4 + TicketText::size(issueDate) + 1 + 4 + 4;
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
    TicketNumber::write(out, tournamentId);
    TicketText::write(out, startDate);
    TicketText::write(out, tournamentName);
    TicketLetter::write(out, tournamentType);
    TicketLetter::write(out, moneyType);
    wire::Money::write(out, totalBuyIn);
    wire::Money::write(out, mainPrizeAmount);
    TicketLetter::write(out, secondPrizeMoneyType);
    wire::Money::write(out, secondPrizeAmount);
    CSerializer<int>::write(out, placeFrom);
    CSerializer<int>::write(out, placeTo);
    TicketBool::write(out, isTicket);
    if (out.version() > kEntryIdxAfterVersion) {
        TicketEntryIdx::write(out, playerEntryIdx);
    }
}

void CHistoryPlayerInTournamentRec::read(CSerializeInStream& in)
{
    TicketNumber::read(in, tournamentId);
    TicketText::read(in, startDate);
    TicketText::read(in, tournamentName);
    TicketLetter::read(in, tournamentType);
    TicketLetter::read(in, moneyType);
    wire::Money::read(in, totalBuyIn);
    wire::Money::read(in, mainPrizeAmount);
    TicketLetter::read(in, secondPrizeMoneyType);
    wire::Money::read(in, secondPrizeAmount);
    CSerializer<int>::read(in, placeFrom);
    CSerializer<int>::read(in, placeTo);
    TicketBool::read(in, isTicket);
    if (in.version() > kEntryIdxAfterVersion) {
        TicketEntryIdx::read(in, playerEntryIdx);
    } else {
        playerEntryIdx = 0;
    }
}

std::uint64_t CHistoryPlayerInTournamentRec::size(std::uint32_t version) const
{
    return 4 + TicketText::size(startDate) + TicketText::size(tournamentName) + 2 +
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
    TicketNumber::write(out, id);
    TicketNumber::write(out, tournamentId);
    TicketNumber::write(out, groupActivityId);
    TicketBool::write(out, archived);
}

void CTournamentGroupActivityAssignementInfo::read(CSerializeInStream& in)
{
    TicketNumber::read(in, id);
    TicketNumber::read(in, tournamentId);
    TicketNumber::read(in, groupActivityId);
    TicketBool::read(in, archived);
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
