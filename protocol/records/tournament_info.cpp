#include "protocol/records/tournament_info.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "protocol/records/tournament_arithmetic.h"
#include "protocol/wire_record.h"

#include <algorithm>

namespace Poker {

using orv::base::CStringUtf8;

namespace {

constexpr const char* kDefaultPrizeTableName = "Default";

// A retired field of old peers: four zero bytes, read and dropped.
struct CTournamentZeroFiller
{
    static void write(CSerializeOutStream& out, const CTournamentInfo&)
    {
        wire::Uint::write(out, 0u);
    }
    static void read(CSerializeInStream& in, CTournamentInfo&)
    {
        unsigned dropped = 0;
        wire::Uint::read(in, dropped);
    }
    static std::uint64_t size(std::uint32_t, const CTournamentInfo&) { return 4; }
    static bool equal(const CTournamentInfo&, const CTournamentInfo&) { return true; }
};

// playingTimeLimitInLevels: up to version 248 a zero uint takes its place (read as 0).
struct CTournamentPlayingLimitForm
{
    static constexpr std::uint32_t kLastZeroVersion = 248;

    static void write(CSerializeOutStream& out, std::uint32_t value)
    {
        wire::Uint::write(out, out.version() > kLastZeroVersion ? value : 0u);
    }
    static void read(CSerializeInStream& in, std::uint32_t& target)
    {
        unsigned value = 0;
        wire::Uint::read(in, value);
        target = in.version() > kLastZeroVersion ? value : 0u;
    }
    static std::uint64_t size(std::uint32_t, std::uint32_t = kAllVersions) { return 4; }
};

using TournamentActivities = wire::CSetForm<wire::VarUint, wire::VarUint>;

// Letter fields print their low byte.
CStringUtf8 tournamentLetter(int code)
{
    return wire::letterText(static_cast<unsigned char>(code));
}

struct CTournamentFlagSlot
{
    const char* letters;
    bool secondWord;
    std::uint32_t mask;
};

// The print order of the flag letters.
constexpr CTournamentFlagSlot kTournamentFlagSlots[] = {
    {"Pr", false, 1u << 1},  {"Br", false, 1u << 0},  {"Ba", false, 1u << 3},
    {"Re", false, 1u << 2},  {"Ac", false, 1u << 4},  {"Ap", false, 1u << 5},
    {"Sa", false, 1u << 6},  {"Pa", false, 1u << 7},  {"So", false, 1u << 10},
    {"Rb", false, 1u << 12}, {"R2", false, 1u << 13}, {"Ad", false, 1u << 14},
    {"Lr", false, 1u << 9},  {"Tc", false, 1u << 29}, {"Fm", false, 1u << 30},
    {"Fr", false, 1u << 31}, {"Cp", true, 1u << 0},   {"St", false, 1u << 4},
    {"Rt", false, 1u << 5},
};

const CStringUtf8& sitAndGoLateRegistrationKey()
{
    static const CStringUtf8 key("UseLateRegisteringForSitAndGo");
    return key;
}

} // namespace

const auto& CTournamentInfo::bodyFields()
{
    using T = CTournamentInfo;
    using wire::above;
    using wire::between;
    using Filler = wire::CCustomField<CTournamentZeroFiller, T>;
    static const auto fields = std::make_tuple(
        wire::field<wire::Text>(&T::name), wire::field<wire::IntAsChar>(&T::state),
        wire::field<wire::Text>(&T::start),
        wire::gated<wire::Text>(above(292), &T::regDate, CStringUtf8()),
        wire::gated<wire::Uint>(above(292), &T::seatTime, 0u),
        wire::gated<wire::Uint>(above(292), &T::lateRegistrationTimeLimit, 0u),
        wire::gated<wire::Uint>(above(292), &T::rebuyTimeLimit, 0u),
        wire::field<wire::Money>(&T::buyIn), wire::field<wire::Money>(&T::entryFee),
        wire::field<wire::Uint>(&T::numEntries),
        wire::gated<wire::Uint>(above(223), &T::numReEntries, 0u),
        wire::field<wire::Uint>(&T::numActivePlayers), wire::field<wire::IntAsChar>(&T::GT),
        wire::field<wire::IntAsChar>(&T::MT), wire::field<wire::UintAsUchar>(&T::baseTimeout),
        wire::field<wire::IntAsChar>(&T::PT), wire::field<wire::IntAsChar>(&T::TT),
        wire::gated<wire::Uint>(above(317), &T::minPlrs, 2u), wire::field<wire::Uint>(&T::maxPl),
        wire::field<wire::Uint>(&T::flags), wire::gated<wire::Uint>(above(244), &T::flags2, 0u),
        wire::field<wire::Money>(&T::guaranteedPrizePool), wire::field<wire::Uint>(&T::tblSize),
        wire::field<wire::Uint>(&T::numPlayersWithTickets),
        wire::field<wire::Uint>(&T::numPlayersNotParticipated),
        wire::field<wire::Uint>(&T::numPlayersKicked),
        wire::field<wire::IntAsChar>(&T::prizeDistribution),
        wire::field<wire::IntAsChar>(&T::entryFeeMoneyType),
        wire::field<wire::Uint>(&T::feeSharePercent), wire::field<wire::Bool>(&T::playerRegistered),
        wire::field<wire::Bool>(&T::playerReEntryPossible),
        wire::field<wire::Text>(&T::grantTicketTName),
        wire::gated<wire::Text>(above(252), &T::p2grantTicketTName, CStringUtf8()),
        wire::field<wire::IntAsChar>(&T::entryMethod), wire::field<wire::Text>(&T::colorMark),
        wire::field<wire::Uint>(&T::grantTicketTId), wire::field<wire::Uint>(&T::lvlTime),
        wire::gated<wire::Uint>(above(191), &T::postAddonLvlTime, 0u),
        wire::field<wire::Text>(&T::style), wire::field<wire::Bool>(&T::bnty_useKnockout),
        wire::field<wire::Money>(&T::bnty_knockoutValue),
        wire::field<wire::Bool>(&T::bnty_useProgressiveKnockout),
        wire::field<wire::Double>(&T::bnty_progressiveKnockoutPart),
        wire::field<wire::Bool>(&T::bnty_useBounty), wire::field<wire::Money>(&T::bnty_bountyValue),
        wire::field<wire::Bool>(&T::bnty_useBountyPro),
        wire::field<wire::Money>(&T::bnty_bountyProValue),
        wire::field<wire::IntAsChar>(&T::bnty_MoneyType), wire::field<wire::Uint>(&T::maxEntries),
        wire::field<wire::Uint>(&T::entryUnionNumPlayers),
        wire::field<wire::Uint>(&T::fastFoldOccupancy),
        wire::field<wire::Uint>(&T::fastFoldMinPlayers),
        wire::field<wire::Uint>(&T::fastFoldFinalStageNumPlayers),
        wire::field<wire::Uint>(&T::reEntryTimeLimit),
        wire::gated<wire::Bool>(above(220), &T::useSeparateBuyInForReEntry, false),
        wire::gated<wire::Money>(above(220), &T::reEntryBuyIn, 0),
        wire::gated<wire::Bool>(above(220), &T::useSeparateEntryFeeForReEntry, false),
        wire::gated<wire::Money>(above(220), &T::reEntryEntryFee, 0),
        wire::field<wire::Uint>(&T::gameServerId),
        wire::field<TournamentActivities>(&T::groupActivities),
        wire::field<wire::Text>(&T::mixedGameTypeName),
        wire::field<wire::Char>(&T::ipRestrictionMode),
        wire::field<wire::Char>(&T::gpsRestrictionMode),
        wire::field<wire::Char>(&T::chineseContinuousPlay),
        wire::gated<wire::Char>(above(238), &T::handForHandMode, '_'),
        wire::field<wire::Bool>(&T::needClubOwnerConfirm), wire::field<wire::Uint>(&T::club),
        wire::field<wire::Money>(&T::clubBuyinCommission).notCompared(),
        wire::field<CTournamentPlayingLimitForm>(&T::playingTimeLimitInLevels),
        wire::field<wire::IntAsChar>(&T::gameAnteType),
        wire::gated<wire::Uint>(above(193), &T::mphTemplateTournamentId, 0u),
        Filler{between(194, 233)},
        wire::gated<wire::Uint>(above(193), &T::mphPeriodBetweenSubphases, 0u),
        wire::gated<wire::Uint>(above(193), &T::mphPhaseNumber, 0u),
        wire::gated<wire::Uint>(above(193), &T::mphSubphaseNumber, 0u),
        wire::gated<wire::Uint>(above(193), &T::mphNumSubphases, 0u), Filler{between(194, 248)},
        Filler{between(194, 233)},
        wire::gated<wire::Uint>(above(233), &T::mphFinalTournamentId, 0u),
        wire::gated<wire::Text>(above(233), &T::mphSubphasesFinalDate, CStringUtf8()),
        wire::gated<wire::Text>(above(214), &T::prizeTableName,
                                CStringUtf8(kDefaultPrizeTableName)),
        wire::gated<wire::IntAsChar>(above(241), &T::tokenPrizeMoneyType, '_'),
        wire::gated<wire::Money>(above(241), &T::tokenPrizeAmount, 0),
        wire::gated<wire::Money>(above(241), &T::tokenPrizeTicketPrice, 0),
        wire::gated<wire::IntAsChar>(above(318), &T::ticketDistribution, ' '),
        wire::gated<wire::Money>(above(318), &T::ticketPrice, 0),
        wire::attributesField<T>(above(216)),
        wire::gated<wire::Bool>(above(249), &T::rabbitHuntingAllowed, false),
        wire::gated<wire::Money>(above(249), &T::rabbitHuntingPrice, 0),
        wire::gated<wire::Money>(above(263), &T::shadowCopyPrizePool, 0),
        wire::gated<wire::IntAsChar>(above(265), &T::prize2MoneyType, '_'),
        wire::gated<wire::Money>(above(265), &T::prize2, 0),
        wire::gated<wire::Money>(above(269), &T::bountyPrizePool, 0),
        wire::gated<wire::VarUint>(above(289), &T::unregisterDisabledPeriod, 0u),
        wire::gated<wire::VarUint>(above(315), &T::numPrizePlaces, 0u),
        wire::gated<wire::VarUint>(above(324), &T::numUniquePlayers, 0u),
        wire::gated<wire::VarUint>(above(325), &T::remainingPlayersToSuspend, 0u),
        wire::gated<wire::VarUint>(above(325), &T::numLevelsToSuspend, 0u),
        wire::gated<wire::Text>(above(325), &T::resumeDate, CStringUtf8()));
    return fields;
}

CTournamentInfo::CTournamentInfo() : prizeTableName(kDefaultPrizeTableName), prize2MoneyType(MT) {}

void CTournamentInfo::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, id);
    wire::IntAsChar::write(out, contentKind);
    if (contentKind == kContentUnchanged) {
        return;
    }
    wire::writeFields(out, *this, bodyFields());
}

void CTournamentInfo::read(CSerializeInStream& in)
{
    wire::Uint::read(in, id);
    wire::IntAsChar::read(in, contentKind);
    if (contentKind == kContentUnchanged) {
        return;
    }
    wire::readFields(in, *this, bodyFields());
}

std::uint64_t CTournamentInfo::size(std::uint32_t version) const
{
    if (contentKind == kContentUnchanged) {
        return 5;
    }
    return 5 + wire::fieldsSize(version, *this, bodyFields());
}

bool CTournamentInfo::operator==(const CTournamentInfo& other) const
{
    return id == other.id && wire::fieldsEqual(*this, other, bodyFields());
}

CStringUtf8 CTournamentInfo::toString(std::uint32_t version) const
{
    CStringUtf8 text(256);
    text += "CTournamentInfo( ";
    text += fieldsToString(version);
    text += " )";
    return text;
}

CStringUtf8 CTournamentInfo::groupActivitiesText(const char* separator) const
{
    CStringUtf8 text;
    bool first = true;
    for (std::uint32_t activity : groupActivities) {
        if (!first) {
            text += separator;
        }
        first = false;
        text += CStringUtf8::fromUInt(activity);
    }
    return text;
}

CStringUtf8 CTournamentInfo::fieldsToString(std::uint32_t /*version*/) const
{
    using wire::digitText;
    wire::CRecordText text("id=");
    text << id;
    if (contentKind == kContentUnchanged) {
        text << " [UNCHANGED]";
        return text.take();
    }
    text << " name=" << name << " state=" << tournamentLetter(state) << " plrs=" << numActivePlayers
         << "/" << numEntries << "/" << numReEntries << " gameServerId=" << gameServerId
         << " numPlayersWithTickets=" << numPlayersWithTickets
         << " numPlayersNotParticipated=" << numPlayersNotParticipated
         << " numPlayersKicked=" << numPlayersKicked << " TT=" << tournamentLetter(TT)
         << " GT=" << tournamentLetter(GT) << " PT=" << tournamentLetter(PT)
         << " MT=" << tournamentLetter(MT) << " minPlrs=" << minPlrs << " maxPl=" << maxPl
         << " start=" << start << " regDate=" << regDate << " seatTime=" << seatTime
         << " lateRegistrationTimeLimit=" << lateRegistrationTimeLimit
         << " rebuyTimeLimit=" << rebuyTimeLimit << " tblSize=" << tblSize
         << " prizeDistribution=" << prizeDistribution
         << " playerRegistered=" << digitText(playerRegistered)
         << " playerReEntryPossible=" << digitText(playerReEntryPossible)
         << " grantTicketTName=" << grantTicketTName << " p2grantTicketTName=" << p2grantTicketTName
         << " entryMethod=" << entryMethod << " colorMark=" << colorMark
         << " grantTicketTId=" << grantTicketTId << " lvlTime=" << lvlTime
         << " postAddonLvlTime=" << postAddonLvlTime << " style=" << style
         << " bnty_useKnockout=" << digitText(bnty_useKnockout)
         << " bnty_knockoutValue=" << bnty_knockoutValue
         << " bnty_useProgressiveKnockout=" << digitText(bnty_useProgressiveKnockout)
         << " bnty_progressiveKnockoutPart=" << bnty_progressiveKnockoutPart
         << " bnty_useBounty=" << digitText(bnty_useBounty)
         << " bnty_bountyValue=" << bnty_bountyValue
         << " bnty_useBountyPro=" << digitText(bnty_useBountyPro)
         << " bnty_bountyProValue=" << bnty_bountyProValue
         << " bnty_MoneyType=" << tournamentLetter(bnty_MoneyType)
         << " bountyPrizePool=" << bountyPrizePool << " maxEntries=" << maxEntries
         << " entryUnionNumPlayers=" << entryUnionNumPlayers
         << " fastFoldOccupancy=" << fastFoldOccupancy
         << " fastFoldMinPlayers=" << fastFoldMinPlayers
         << " fastFoldFinalStageNumPlayers=" << fastFoldFinalStageNumPlayers
         << " reEntryTimeLimit=" << reEntryTimeLimit
         << " useSeparateBuyInForReEntry=" << digitText(useSeparateBuyInForReEntry)
         << " reEntryBuyIn=" << reEntryBuyIn
         << " useSeparateEntryFeeForReEntry=" << digitText(useSeparateEntryFeeForReEntry)
         << " reEntryEntryFee=" << reEntryEntryFee << " mixedGameTypeName=" << mixedGameTypeName
         << " ipRestrictionMode=" << tournamentLetter(ipRestrictionMode)
         << " gpsRestrictionMode=" << tournamentLetter(gpsRestrictionMode)
         << " chineseContinuousPlay=" << tournamentLetter(chineseContinuousPlay)
         << " handForHandMode=" << tournamentLetter(handForHandMode)
         << " needClubOwnerConfirm=" << digitText(needClubOwnerConfirm) << " club=" << club
         << " clubBuyinCommission=" << clubBuyinCommission
         << " playingTimeLimitInLevels=" << playingTimeLimitInLevels
         << " gameAnteType=" << tournamentLetter(gameAnteType)
         << " mphTemplateTournamentId=" << mphTemplateTournamentId
         << " mphPeriodBetweenSubphases=" << mphPeriodBetweenSubphases
         << " mphPhaseNumber=" << mphPhaseNumber << " mphSubphaseNumber=" << mphSubphaseNumber
         << " mphNumSubphases=" << mphNumSubphases
         << " mphFinalTournamentId=" << mphFinalTournamentId
         << " mphSubphasesFinalDate=" << mphSubphasesFinalDate
         << " prizeTableName=" << prizeTableName
         << " tokenPrizeMoneyType=" << tournamentLetter(tokenPrizeMoneyType)
         << " tokenPrizeAmount=" << tokenPrizeAmount
         << " tokenPrizeTicketPrice=" << tokenPrizeTicketPrice
         << " ticketDistribution=" << ticketDistribution << " ticketPrice=" << ticketPrice
         << " rabbitHuntingAllowed=" << digitText(rabbitHuntingAllowed)
         << " rabbitHuntingPrice=" << rabbitHuntingPrice
         << " shadowCopyPrizePool=" << shadowCopyPrizePool << " prize2=" << prize2
         << " prize2MoneyType=" << tournamentLetter(prize2MoneyType)
         << " unregisterDisabledPeriod=" << unregisterDisabledPeriod
         << " numPrizePlaces=" << numPrizePlaces << " numUniquePlayers=" << numUniquePlayers
         << " remainingPlayersToSuspend=" << remainingPlayersToSuspend
         << " numLevelsToSuspend=" << numLevelsToSuspend << " resumeDate=" << resumeDate
         << " groupActivities=" << groupActivitiesText(",")
         << " attributes=" << attributesToString() << " [";
    for (const CTournamentFlagSlot& slot : kTournamentFlagSlots) {
        const std::uint32_t word = slot.secondWord ? flags2 : flags;
        text << ((word & slot.mask) != 0 ? slot.letters : "_");
    }
    text << "]";
    return text.take();
}

// --- Tests and computations -----------------------------------------------------------------

bool CTournamentInfo::isUnregisterDisabled(std::int32_t type, std::int32_t state,
                                           const CStringUtf8& start, std::int32_t period)
{
    if (state != 'G') {
        return true;
    }
    if (type != 'S' || start == nullDateTime()) {
        return false;
    }
    try {
        return timeDiff(start, currentDateTime()) < period;
    } catch (const orv::base::EException&) {
        // A start text from the server that is no date: the list lets the player try, and
        // the server decides.
        return false;
    }
}

bool CTournamentInfo::usesSitAndGoLateRegistration() const
{
    return TT == 'G' && getIntAttribute(sitAndGoLateRegistrationKey(), 0) == 1;
}

bool CTournamentInfo::isLateRegistrationAllowed() const
{
    if (TT == 'S') {
        return lateRegistrationTimeLimit != 0;
    }
    if (TT == 'G') {
        return usesSitAndGoLateRegistration() && lateRegistrationTimeLimit != 0;
    }
    return false;
}

bool CTournamentInfo::isRegistrationOpen() const
{
    if (state == 'G' || state == 'S') {
        return true;
    }
    if (state == 'R') {
        return tblSize >= 3 && (flags & kFlagLateRegistration) != 0 && isLateRegistrationAllowed();
    }
    return false;
}

std::uint32_t CTournamentInfo::entryCount() const
{
    if (TT == 'G' && (state == 'A' || state == 'G' || state == 'S')) {
        if (usesSitAndGoLateRegistration()) {
            return lateRegistrationTimeLimit != 0 ? minPlrs : maxPl;
        }
        return maxPl;
    }
    return numEntries;
}

std::int64_t CTournamentInfo::applyGuarantee(std::int64_t amount) const
{
    const std::int64_t guarantee = guaranteedPrizePool;
    if (guarantee <= 0) {
        return amount;
    }
    std::int64_t bounty = 0;
    if ((flags2 & kFlag2BountyCountsToGuarantee) != 0 && bountyPrizePool > 0 &&
        MT == bnty_MoneyType) {
        bounty = bountyPrizePool;
    }
    if (tournament_arithmetic::add(amount, bounty) < guarantee) {
        return tournament_arithmetic::subtract(guarantee, bounty);
    }
    return amount;
}

std::uint32_t CTournamentInfo::poolEntries() const
{
    if (TT != 'G') {
        return numEntries;
    }
    if (usesSitAndGoLateRegistration() && lateRegistrationTimeLimit != 0) {
        return std::max(minPlrs, numEntries);
    }
    return maxPl;
}

std::int64_t CTournamentInfo::estimatedPrizePool() const
{
    using namespace tournament_arithmetic;
    if (prizeDistribution == 'P') {
        return 0;
    }
    const std::uint32_t entries = poolEntries();
    std::int64_t pool = multiply(buyIn, entries);
    if ((flags & kFlagReEntries) != 0 && useSeparateBuyInForReEntry) {
        pool = add(multiply(buyIn, countWithout(entries, numReEntries)),
                   multiply(reEntryBuyIn, numReEntries));
    }
    return applyGuarantee(pool);
}

std::int64_t CTournamentInfo::getBuyIn(bool reEntry) const
{
    return reEntry && useSeparateBuyInForReEntry ? reEntryBuyIn : buyIn;
}

std::int64_t CTournamentInfo::getEntryFee(bool reEntry) const
{
    return reEntry && useSeparateEntryFeeForReEntry ? reEntryEntryFee : entryFee;
}

std::int64_t CTournamentInfo::entryFeeShare(bool reEntry) const
{
    return tournament_arithmetic::multiply(getEntryFee(reEntry), feeSharePercent) / 100;
}

std::int64_t CTournamentInfo::entryFeeNetOfShare(bool reEntry) const
{
    return tournament_arithmetic::subtract(getEntryFee(reEntry), entryFeeShare(reEntry));
}

} // namespace Poker
