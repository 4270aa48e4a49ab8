#include "protocol/records/tournament_info_ex.h"

#include "base/date_time.h"
#include "protocol/records/tournament_arithmetic.h"
#include "protocol/wire_record.h"

#include <cmath>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

constexpr const char* kExDefaultLevelTableName = "Default";

CStringUtf8 tournamentExLetter(int code)
{
    return wire::letterText(static_cast<unsigned char>(code));
}

} // namespace

const auto& CTournamentInfoEx::extendedFields()
{
    using T = CTournamentInfoEx;
    using wire::above;
    using wire::atMost;
    // A base field at its old place: read overwrites what the base read stored; the base
    // record compares it.
    const auto oldPlace = [](auto field) { return field.notCompared(); };
    static const auto fields = std::make_tuple(
        wire::field<wire::UintAsUchar>(&T::lvl), wire::field<wire::Text>(&T::le),
        oldPlace(wire::gatedKeep<wire::Uint>(atMost(292), &T::seatTime)),
        wire::field<wire::Uint>(&T::playTime), wire::field<wire::Uint>(&T::brTime),
        wire::field<wire::Uint>(&T::regPeriod),
        oldPlace(wire::gatedKeep<wire::Uint>(atMost(317), &T::minPlrs)),
        wire::field<wire::Money>(&T::startFunds),
        oldPlace(wire::gatedKeep<wire::Text>(atMost(292), &T::regDate)),
        wire::gated<wire::Text>(above(243), &T::sngCancelDate, CStringUtf8()),
        wire::field<wire::Uint>(&T::exNumber1), wire::field<wire::UintAsUshort>(&T::ticketsNumber),
        wire::field<wire::Uint>(&T::exNumber2), wire::field<wire::VarUint>(&T::exNumber3),
        oldPlace(wire::gatedKeep<wire::IntAsChar>(atMost(265), &T::prize2MoneyType)),
        oldPlace(wire::gatedKeep<wire::Money>(atMost(265), &T::prize2)),
        wire::field<wire::Uint>(&T::prize2DistributionCount),
        wire::gated<wire::Uint>(above(236), &T::prize2PoolPerToken, 0u),
        wire::gated<wire::Uint>(above(251), &T::prize2GrantTicketPlaces, 0u),
        wire::gated<wire::Uint>(above(251), &T::prize2GrantTicketTId, 0u),
        wire::gated<wire::Money>(above(297), &T::prize2GrantTicketPrice, 0),
        wire::field<wire::Text>(&T::exText), wire::field<wire::IntAsChar>(&T::prize2Distribution),
        wire::field<wire::Bool>(&T::requirePlayerTag), wire::field<wire::Text>(&T::tag),
        wire::field<wire::Money>(&T::levelChangeAmount),
        wire::field<wire::Uint>(&T::levelChangeCount), wire::field<wire::Uint>(&T::numRebuyAllowed),
        oldPlace(wire::gatedKeep<wire::Uint>(atMost(292), &T::rebuyTimeLimit)),
        wire::field<wire::Money>(&T::rebuyHiChipsAmountThreshold),
        wire::field<wire::Money>(&T::rebuyChipsAmount),
        wire::field<wire::Money>(&T::rebuyChipsCost), wire::field<wire::Uint>(&T::addonTimeLimit),
        wire::field<wire::Money>(&T::addonChipsAmount),
        wire::field<wire::Money>(&T::addonChipsCost), wire::field<wire::Money>(&T::extraBuyIn),
        wire::field<wire::Money>(&T::virtualPrizePool),
        wire::field<wire::Uint>(&T::numberOfRebuyMade),
        wire::field<wire::Uint>(&T::numberOfAddonMade),
        oldPlace(wire::gatedKeep<wire::Uint>(atMost(292), &T::lateRegistrationTimeLimit)),
        oldPlace(wire::gatedKeep<wire::IntAsChar>(atMost(318), &T::ticketDistribution)),
        oldPlace(wire::gatedKeep<wire::Money>(atMost(318), &T::ticketPrice)),
        oldPlace(wire::gatedKeep<wire::Text>(atMost(214), &T::prizeTableName)),
        wire::field<wire::Text>(&T::specialPrizeDescription),
        wire::field<wire::IntAsChar>(&T::sharedPrizeType),
        wire::field<wire::IntAsChar>(&T::playingTimeoutPrizeType),
        wire::field<wire::Uint>(&T::ownerId),
        wire::field<wire::Uint>(&T::ownerGuaranteedPrizeTransactionId),
        wire::field<wire::Uint>(&T::ownerPrize2TransactionId),
        wire::field<wire::Bool>(&T::finishLRAfterFPLT),
        wire::field<wire::Bool>(&T::finishLRAfterBubble),
        wire::field<wire::Uint>(&T::templateTournamentId), wire::field<wire::Text>(&T::lstBegDate),
        wire::field<wire::Int>(&T::lstEndDuration), wire::field<wire::Int>(&T::lstCancelDuration),
        oldPlace(wire::gatedKeep<wire::Money>(atMost(263), &T::shadowCopyPrizePool)),
        wire::field<wire::Money>(&T::spinTotalPrizeAmount),
        wire::field<wire::Int>(&T::spinSelectedPrizeItemIndex),
        wire::field<wire::Money>(&T::rebuyFee), wire::field<wire::Money>(&T::addonFee),
        wire::field<wire::Text>(&T::levelTableName),
        oldPlace(wire::gatedKeep<wire::Money>(atMost(269), &T::bountyPrizePool)),
        wire::field<wire::UlongAsUint>(&T::rummyCardsOnHand),
        wire::field<wire::UlongAsUint>(&T::rummyNumDeals),
        wire::field<wire::UlongAsUint>(&T::numDecks),
        wire::field<wire::VarUint>(&T::shootoutRoundNumber),
        wire::gated<wire::Money>(above(222), &T::minCash, 0),
        wire::gated<wire::Money>(above(222), &T::maxCash, 0),
        wire::gated<wire::Money>(above(222), &T::avgCash, 0),
        wire::gated<wire::VarUint>(above(222), &T::numTables, 0u),
        wire::gated<wire::VarInt>(above(222), &T::playerPlace, -1),
        wire::gated<wire::VarInt>(above(222), &T::playerPlaceOutOf, -1),
        wire::gated<wire::VarInt>(above(222), &T::playerExpectedPlace, -1),
        wire::gated<wire::VarUint>(above(222), &T::playerEntryCnt, 0u));
    return fields;
}

CTournamentInfoEx::CTournamentInfoEx()
{
    setExDefaults();
}

CTournamentInfoEx::CTournamentInfoEx(const CTournamentInfo& base) : CTournamentInfo(base)
{
    setExDefaults();
}

void CTournamentInfoEx::setExDefaults()
{
    contentKind = kContentFull;
    lvl = 0;
    le.clear();
    playTime = 1800;
    brTime = 240;
    regPeriod = 0;
    startFunds = 100000;
    sngCancelDate.clear();
    exNumber1 = 0;
    ticketsNumber = 1;
    exNumber2 = 0;
    exNumber3 = 0;
    prize2DistributionCount = 0;
    prize2PoolPerToken = 0;
    prize2GrantTicketPlaces = 0;
    prize2GrantTicketTId = 0;
    prize2GrantTicketPrice = 0;
    prize2Distribution = 'S';
    exText.clear();
    tag.clear();
    requirePlayerTag = false;
    levelChangeAmount = 0;
    levelChangeCount = 0;
    numRebuyAllowed = 0;
    rebuyHiChipsAmountThreshold = 0;
    rebuyChipsAmount = 0;
    rebuyChipsCost = 0;
    addonTimeLimit = 0;
    addonChipsAmount = 0;
    addonChipsCost = 0;
    rebuyFee = 0;
    addonFee = 0;
    extraBuyIn = 0;
    virtualPrizePool = 0;
    numberOfRebuyMade = 0;
    numberOfAddonMade = 0;
    levelTableName = kExDefaultLevelTableName;
    specialPrizeDescription.clear();
    sharedPrizeType = '_';
    playingTimeoutPrizeType = '_';
    ownerId = 0;
    ownerGuaranteedPrizeTransactionId = 0;
    ownerPrize2TransactionId = 0;
    finishLRAfterFPLT = true;
    finishLRAfterBubble = false;
    templateTournamentId = 0;
    lstBegDate.clear();
    lstEndDuration = 0;
    lstCancelDuration = 0;
    spinTotalPrizeAmount = 0;
    spinSelectedPrizeItemIndex = -1;
    bountyPrizePool = 0;
    rummyCardsOnHand = 13;
    rummyNumDeals = 1;
    numDecks = 1;
    shootoutRoundNumber = 0;
    suppressTicketLeftover = false;
    localFlag2 = false;
    localFlag3 = false;
    minCash = 0;
    maxCash = 0;
    avgCash = 0;
    numTables = 0;
    playerPlace = -1;
    playerPlaceOutOf = -1;
    playerExpectedPlace = -1;
    playerEntryCnt = 0;
}

void CTournamentInfoEx::write(CSerializeOutStream& out) const
{
    CTournamentInfo::write(out);
    if (contentKind != kContentUnchanged) {
        wire::writeFields(out, *this, extendedFields());
    }
}

void CTournamentInfoEx::read(CSerializeInStream& in)
{
    CTournamentInfo::read(in);
    if (contentKind != kContentUnchanged) {
        wire::readFields(in, *this, extendedFields());
    }
}

std::uint64_t CTournamentInfoEx::size(std::uint32_t version) const
{
    std::uint64_t total = CTournamentInfo::size(version);
    if (contentKind != kContentUnchanged) {
        total += wire::fieldsSize(version, *this, extendedFields());
    }
    return total;
}

bool CTournamentInfoEx::operator==(const CTournamentInfoEx& other) const
{
    return CTournamentInfo::operator==(other) && wire::fieldsEqual(*this, other, extendedFields());
}

std::int32_t CTournamentInfoEx::levelChange() const noexcept
{
    return levelChangeAmount != 0 || levelChangeCount != 0 ? 'C' : 'T';
}

CStringUtf8 CTournamentInfoEx::toString(std::uint32_t version) const
{
    CStringUtf8 text(256);
    text += "CTournamentInfoEx( ";
    text += fieldsToString(version);
    text += " )";
    return text;
}

CStringUtf8 CTournamentInfoEx::fieldsToString(std::uint32_t version) const
{
    using wire::digitText;
    wire::CRecordText text;
    text << CTournamentInfo::fieldsToString(version);
    if (contentKind == kContentUnchanged) {
        return text.take();
    }
    text << " lvl=" << lvl << " le=" << le << " playTime=" << playTime << " brTime=" << brTime
         << " regPeriod=" << regPeriod << " startFunds=" << startFunds
         << " sngCancelDate=" << sngCancelDate << " lstBegDate=" << lstBegDate
         << " lstEndDuration=" << lstEndDuration << " lstCancelDuration=" << lstCancelDuration
         << " tag=" << tag << " requirePlayerTag=" << digitText(requirePlayerTag)
         << " levelChange=" << levelChange() << " numRebuyAllowed=" << numRebuyAllowed
         << " rebuyHiChipsAmountThreshold=" << rebuyHiChipsAmountThreshold
         << " rebuyChipsAmount=" << rebuyChipsAmount << " rebuyChipsCost=" << rebuyChipsCost
         << " addonTimeLimit=" << addonTimeLimit << " addonChipsAmount=" << addonChipsAmount
         << " addonChipsCost=" << addonChipsCost << " extraBuyIn=" << extraBuyIn
         << " virtualPrizePool=" << virtualPrizePool << " numberOfRebuyMade=" << numberOfRebuyMade
         << " numberOfAddonMade=" << numberOfAddonMade << " levelTableName=" << levelTableName
         << " specialPrizeDescription=" << specialPrizeDescription
         << " sharedPrizeType=" << tournamentExLetter(sharedPrizeType)
         << " playingTimeoutPrizeType=" << tournamentExLetter(playingTimeoutPrizeType)
         << " ownerId=" << ownerId
         << " ownerGuaranteedPrizeTransactionId=" << ownerGuaranteedPrizeTransactionId
         << " ownerPrize2TransactionId=" << ownerPrize2TransactionId
         << " finishLRAfterFPLT=" << digitText(finishLRAfterFPLT)
         << " finishLRAfterBubble=" << digitText(finishLRAfterBubble)
         << " templateTournamentId=" << templateTournamentId
         << " spinTotalPrizeAmount=" << spinTotalPrizeAmount
         << " spinSelectedPrizeItemIndex=" << spinSelectedPrizeItemIndex << " rebuyFee=" << rebuyFee
         << " addonFee=" << addonFee << " bountyPrizePool=" << bountyPrizePool
         << " numDecks=" << numDecks << " rummyCardsOnHand=" << rummyCardsOnHand
         << " rummyNumDeals=" << rummyNumDeals << " shootoutRoundNumber=" << shootoutRoundNumber
         << " minCash=" << minCash << " maxCash=" << maxCash << " avgCash=" << avgCash
         << " numTables=" << numTables << " playerPlace=" << playerPlace << "/" << playerPlaceOutOf
         << " playerExpectedPlace=" << playerExpectedPlace << " playerEntryCnt=" << playerEntryCnt
         << " prize2GrantTicketPrice=" << prize2GrantTicketPrice;
    return text.take();
}

// --- Computations ---------------------------------------------------------------------------

std::int64_t CTournamentInfoEx::prizePool(int /*unused*/) const
{
    using namespace tournament_arithmetic;
    if (prizeDistribution == 'P') {
        return spinTotalPrizeAmount;
    }
    const std::uint32_t entries = poolEntries();
    std::int64_t entryBuyIn = buyIn;
    std::int64_t reEntryPrice = reEntryBuyIn;
    if (club != 0) {
        entryBuyIn = subtract(entryBuyIn, clubBuyinCommission);
        reEntryPrice = subtract(reEntryPrice, clubBuyinCommission);
    }
    // Removed players beyond the entries (a record the server got wrong) leave no entries,
    // not four billion of them.
    const std::uint32_t played =
        countWithout(entries, std::uint64_t{numPlayersNotParticipated} + numPlayersKicked);
    std::int64_t pool = multiply(entryBuyIn, played);
    if ((flags & kFlagReEntries) != 0 && useSeparateBuyInForReEntry) {
        pool = add(multiply(entryBuyIn, countWithout(played, numReEntries)),
                   multiply(reEntryPrice, numReEntries));
    }
    if ((flags & kFlagShadowPrizePool) != 0 ||
        (ticketDistribution == 'G' && (TT != 'G' || numEntries >= maxPl))) {
        pool = shadowCopyPrizePool;
        if (pool > 0) {
            return pool;
        }
    }
    pool = add(std::max<std::int64_t>(pool, 0), extraBuyIn);
    return applyGuarantee(pool);
}

bool CTournamentInfoEx::isPrizePoolAboveGuarantee() const
{
    return prizePool(0) > guaranteedPrizePool;
}

std::int64_t CTournamentInfoEx::displayedPrizePool(bool forceVirtual) const
{
    if (forceVirtual || virtualPrizePool != 0) {
        return virtualPrizePool;
    }
    return extraBuyIn != 0 ? 0 : prizePool(0);
}

std::int64_t CTournamentInfoEx::numberOfTickets() const
{
    switch (ticketDistribution) {
    case 'A':
    case 'G':
    case 'T':
        if (ticketPrice == 0) {
            return 0;
        }
        return tournament_arithmetic::truncateToInt64(
            std::floor(static_cast<double>(prizePool(0)) / static_cast<double>(ticketPrice)));
    case 'F':
        return ticketsNumber;
    case 'P':
        return tournament_arithmetic::truncateToInt64(
            std::ceil(static_cast<double>(numEntries) * ticketsNumber / 100.0));
    default:
        return 0;
    }
}

std::int64_t CTournamentInfoEx::totalStartingChips() const
{
    return tournament_arithmetic::multiply(startFunds, TT == 'G' ? maxPl : numEntries);
}

std::int64_t CTournamentInfoEx::rebuyCost(std::int64_t chips) const
{
    return tournament_arithmetic::proportionalCost(rebuyChipsCost, chips, rebuyChipsAmount);
}

std::int64_t CTournamentInfoEx::addonCost(std::int64_t chips) const
{
    return tournament_arithmetic::proportionalCost(addonChipsCost, chips, addonChipsAmount);
}

std::int64_t CTournamentInfoEx::purchaseChips(std::int32_t kind) const
{
    switch (kind) {
    case 'R':
        return rebuyChipsAmount;
    case '2':
        return tournament_arithmetic::multiply(rebuyChipsAmount, 2);
    case 'A':
        return addonChipsAmount;
    default:
        return 0;
    }
}

std::int64_t CTournamentInfoEx::purchaseCost(std::int32_t kind) const
{
    if (kind == 'R' || kind == '2') {
        return tournament_arithmetic::proportionalCost(rebuyChipsCost, purchaseChips(kind),
                                                       rebuyChipsAmount);
    }
    return tournament_arithmetic::proportionalCost(addonChipsCost, purchaseChips(kind),
                                                   addonChipsAmount);
}

std::int64_t CTournamentInfoEx::purchaseFee(std::int32_t kind) const
{
    switch (kind) {
    case 'R':
        return rebuyFee;
    case '2':
        return tournament_arithmetic::multiply(rebuyFee, 2);
    case 'A':
        return addonFee;
    default:
        return 0;
    }
}

std::int64_t CTournamentInfoEx::totalKnockoutBounty() const
{
    if (bnty_useKnockout && TT == 'G') {
        return tournament_arithmetic::multiply(bnty_knockoutValue, maxPl);
    }
    return 0;
}

bool CTournamentInfoEx::hasSngCancelDate() const
{
    return sngCancelDate != nullDateTime();
}

// --- Cache and persistent-like records ------------------------------------------------------

void CInterserverTournamentsCacheTournamentInfoEx::write(CSerializeOutStream& out) const
{
    CTournamentInfoEx::write(out);
    if (contentKind != kContentUnchanged) {
        wire::Text::write(out, originalStartDate);
        wire::Text::write(out, originalCreatedStamp);
        wire::Text::write(out, originalStartedStamp);
        wire::Text::write(out, originalEndedStamp);
    }
}

void CInterserverTournamentsCacheTournamentInfoEx::read(CSerializeInStream& in)
{
    CTournamentInfoEx::read(in);
    if (contentKind != kContentUnchanged) {
        wire::Text::read(in, originalStartDate);
        wire::Text::read(in, originalCreatedStamp);
        wire::Text::read(in, originalStartedStamp);
        wire::Text::read(in, originalEndedStamp);
    }
}

std::uint64_t CInterserverTournamentsCacheTournamentInfoEx::size(std::uint32_t version) const
{
    std::uint64_t total = CTournamentInfoEx::size(version);
    if (contentKind != kContentUnchanged) {
        total += wire::Text::size(originalStartDate) + wire::Text::size(originalCreatedStamp) +
                 wire::Text::size(originalStartedStamp) + wire::Text::size(originalEndedStamp);
    }
    return total;
}

CStringUtf8 CInterserverTournamentsCacheTournamentInfoEx::toString(std::uint32_t version) const
{
    CStringUtf8 text(256);
    text += "CInterserverTournamentsCacheTournamentInfoEx( ";
    text += fieldsToString(version);
    text += " )";
    return text;
}

CStringUtf8
CInterserverTournamentsCacheTournamentInfoEx::fieldsToString(std::uint32_t version) const
{
    wire::CRecordText text;
    text << CTournamentInfoEx::fieldsToString(version);
    if (contentKind != kContentUnchanged) {
        text << " originalStartDate =" << originalStartDate
             << " originalCreatedStamp =" << originalCreatedStamp
             << " originalStartedStamp =" << originalStartedStamp
             << " originalEndedStamp =" << originalEndedStamp;
    }
    return text.take();
}

bool CInterserverTournamentsCacheTournamentInfoEx::operator==(
    const CInterserverTournamentsCacheTournamentInfoEx& other) const
{
    return CTournamentInfoEx::operator==(other) && originalStartDate == other.originalStartDate &&
           originalCreatedStamp == other.originalCreatedStamp &&
           originalStartedStamp == other.originalStartedStamp &&
           originalEndedStamp == other.originalEndedStamp;
}

bool CPersistentLikeTournamentInfoEx::operator==(const CPersistentLikeTournamentInfoEx& other) const
{
    return CTournamentInfoEx::operator==(other) && persistentKey == other.persistentKey;
}

} // namespace Poker
