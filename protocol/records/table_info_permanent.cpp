#include "protocol/records/table_info_permanent.h"

#include "base/date_time.h"
#include "config/converters/converter_registry.h"
#include "game/wire_texts.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

// The debug text's letters for the table flags, in print order.
struct TableFlagLetter
{
    std::uint32_t mask;
    const char* letter;
};

constexpr TableFlagLetter kTableFlagLetters[] = {
    {0x1, "P"},      {0x2, "M"},      {0x5001808, "J"}, {0x20, "S"},        {0x100, "F"},
    {0x40000, "Rj"}, {0x200000, "T"}, {0x8000000, "V"}, {0x10000000, "Sa"}, {0x20000000, "Cp"},
};

} // namespace

// --- CTableInfoBase -------------------------------------------------------------------------

void CTableInfoBase::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, tableId);
}

void CTableInfoBase::read(CSerializeInStream& in)
{
    wire::Uint::read(in, tableId);
}

std::uint64_t CTableInfoBase::size(std::uint32_t) const
{
    return 4;
}

CStringUtf8 CTableInfoBase::toString(std::uint32_t) const
{
    wire::CRecordText text;
    appendBaseText(text);
    return text.take();
}

void CTableInfoBase::appendBaseText(wire::CRecordText& text) const
{
    text << "Table[" << tableId << "]";
}

// --- CTableInfoPermanent --------------------------------------------------------------------

const auto& CTableInfoPermanent::wireFields()
{
    using T = CTableInfoPermanent;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&T::tour), wire::field<wire::IntAsChar>(&T::GT),
        wire::field<wire::Text>(&T::name), wire::field<wire::Money>(&T::smallBlind),
        wire::field<wire::Money>(&T::bigBlind), wire::field<wire::Money>(&T::ante),
        wire::field<wire::IntAsChar>(&T::PType), wire::field<wire::IntAsChar>(&T::MT),
        wire::field<wire::IntAsUchar>(&T::speed), wire::field<wire::UlongAsUchar>(&T::seats),
        wire::field<wire::Uint>(&T::flags), wire::field<wire::Text>(&T::tag),
        wire::field<wire::Bool>(&T::requirePlayerTag), wire::field<wire::Uint>(&T::templateTableId),
        wire::field<wire::Uint>(&T::numRestraddleAllowed), wire::field<wire::Uint>(&T::creatorId),
        wire::field<wire::Text>(&T::rakeTN), wire::field<wire::UlongAsUchar>(&T::decks),
        wire::field<wire::UlongAsUchar>(&T::ffMaxEntries),
        wire::field<wire::UlongAsUchar>(&T::ffOccupancy),
        wire::field<wire::UlongAsUint>(&T::ffMinPlayers),
        wire::field<wire::Bool>(&T::useGroupActivityFilter), wire::field<wire::Text>(&T::style),
        wire::field<wire::Bool>(&T::isClubTable), wire::field<wire::Bool>(&T::needClubOwnerConfirm),
        wire::field<wire::Uint>(&T::club), wire::field<wire::UlongAsUint>(&T::playTimeLimit),
        wire::field<wire::Money>(&T::minBuyinAmount), wire::field<wire::Money>(&T::maxBuyinAmount),
        wire::field<wire::Text>(&T::mixedGameTypeName), wire::field<wire::Text>(&T::cashTableName),
        wire::field<wire::Char>(&T::ipRestrictionMode),
        wire::field<wire::Char>(&T::gpsRestrictionMode),
        wire::gated<wire::Char>(wire::above(203), &T::watchersWriteToChatMode, '_'),
        wire::field<wire::Bool>(&T::useFixedRake), wire::field<wire::Double>(&T::fixedRakePart),
        wire::field<wire::Money>(&T::fixedRakeCap),
        wire::gated<wire::Char>(wire::above(281), &T::useFixedRakePerHand, '_'),
        wire::gated<wire::Money>(wire::above(272), &T::fixedRakePerHandValue, 0),
        wire::field<wire::Char>(&T::chineseContinuousPlay),
        wire::field<wire::Text>(&T::expectingStopStamp),
        wire::field<wire::Bool>(&T::isAutoResumedByNumPlayers),
        wire::field<wire::IntAsUchar>(&T::autoResumedNumPlayers),
        wire::field<wire::Char>(&T::runItTwiceMode), wire::field<wire::IntAsChar>(&T::balancedMode),
        wire::field<wire::UlongAsVarUint>(&T::rummyCardsOnHand),
        wire::field<wire::UlongAsVarUint>(&T::rummyNumDeals),
        wire::field<wire::Money>(&T::rabbitHuntingPrice),
        wire::field<wire::IntAsChar>(&T::rummyPoolType), wire::field<wire::Char>(&T::tbtRakeSchema),
        wire::field<wire::IntAsChar>(&T::gameAnteType),
        wire::field<wire::IntAsChar>(&T::tamQuilJackpotType),
        wire::field<wire::Uint>(&T::jackpotBankId),
        wire::gated<wire::Double>(wire::above(185), &T::vpipMinValue, 0.0),
        wire::gated<wire::UlongAsVarUint>(wire::above(185), &T::vpipMinHands, 0),
        wire::gated<wire::UlongAsVarUint>(wire::above(205), &T::numOfTables, 1),
        wire::gated<wire::UlongAsVarUint>(wire::above(257), &T::callTimeSec, 0),
        wire::gated<wire::UlongAsVarUint>(wire::above(257), &T::freezeCallTimeSec, 0),
        wire::gated<wire::UlongAsVarUint>(wire::above(258), &T::freezeCallTimeThresholdSec, 0),
        wire::gated<wire::VarUint>(wire::above(261), &T::callBreakNumRounds, 0),
        wire::gated<wire::Double>(wire::above(280), &T::callBreakSecondWinnerPrizePart, 0.0),
        wire::gated<wire::Money>(wire::above(328), &T::maxBetThreshold, 0),
        wire::gated<wire::IntAsVarUint>(wire::above(340), &T::big2ScoreType, 0),
        wire::gated<wire::VarUint>(wire::above(340), &T::big2MaxScorePoints, 0));
    return fields;
}

CTableInfoPermanent::CTableInfoPermanent()
    : name("Unnamed table"), expectingStopStamp(nullDateTime())
{}

bool CTableInfoPermanent::operator==(const CTableInfoPermanent& other) const
{
    return tableId == other.tableId && permanentFieldsEqual(other);
}

void CTableInfoPermanent::write(CSerializeOutStream& out) const
{
    CTableInfoBase::write(out);
    writePermanentFields(out);
}

void CTableInfoPermanent::read(CSerializeInStream& in)
{
    CTableInfoBase::read(in);
    readPermanentFields(in);
}

std::uint64_t CTableInfoPermanent::size(std::uint32_t version) const
{
    return CTableInfoBase::size(version) + permanentFieldsSize(version);
}

CStringUtf8 CTableInfoPermanent::toString(std::uint32_t version) const
{
    wire::CRecordText text;
    appendBaseText(text);
    appendPermanentText(text, version);
    return text.take();
}

void CTableInfoPermanent::writePermanentFields(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CTableInfoPermanent::readPermanentFields(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CTableInfoPermanent::permanentFieldsSize(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CTableInfoPermanent::permanentFieldsEqual(const CTableInfoPermanent& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CTableInfoPermanent::applyMixedGameType()
{
    if (!mixedGameTypeName.isEmpty()) {
        GT = '#';
        PType = 'F';
    }
}

bool CTableInfoPermanent::isPlayerTagMismatch(const CStringUtf8& playerTag) const
{
    if (!requirePlayerTag) {
        return false;
    }
    const CStringUtf8 tableTag = tag.trimmed();
    if (tableTag.isEmpty()) {
        return false;
    }
    return tableTag.toLower() != playerTag.trimmed().toLower();
}

bool CTableInfoPermanent::isFixedRakePerHandApplied(bool callerFlag) const
{
    if ((flags & kFlagFixedRakePerHand) == 0 || fixedRakePerHandValue <= 0) {
        return false;
    }
    return useFixedRakePerHand == 'E' || (useFixedRakePerHand == '_' && callerFlag);
}

void CTableInfoPermanent::appendPermanentText(wire::CRecordText& text, std::uint32_t version) const
{
    using wire::digitText;
    using wire::letterText;
    text << ", tour=" << tour << ", name=" << name
         << ", GT=" << wire::converterKey(EValueTextConverterId::GameType, GT)
         << ", PType=" << wire::converterKey(EValueTextConverterId::PotType, PType)
         << ", MT=" << wire::moneyTypeKey(MT) << ", blinds=" << wire::moneyText(smallBlind, MT)
         << "/" << wire::moneyText(bigBlind, MT)
         << ", speed=" << wire::converterKey(EValueTextConverterId::GameSpeed, speed)
         << ", seats=" << seats;
    text << " ante=" << ante << " decks=" << decks << " tag=" << tag
         << " requirePlayerTag=" << digitText(requirePlayerTag)
         << " templateTableId=" << templateTableId
         << " numRestraddleAllowed=" << numRestraddleAllowed << " creatorId=" << creatorId
         << " rakeTN=" << rakeTN << " ffMaxEntries=" << ffMaxEntries
         << " ffOccupancy=" << ffOccupancy << " ffMinPlayers=" << ffMinPlayers
         << " useGroupActivityFilter=" << digitText(useGroupActivityFilter) << " style=" << style
         << " isClubTable=" << digitText(isClubTable)
         << " needClubOwnerConfirm=" << digitText(needClubOwnerConfirm) << " club=" << club
         << " playTimeLimit=" << playTimeLimit << " minBuyinAmount=" << minBuyinAmount
         << " maxBuyinAmount=" << maxBuyinAmount << " mixedGameTypeName=" << mixedGameTypeName
         << " cashTableName=" << cashTableName
         << " ipRestrictionMode=" << letterText(ipRestrictionMode)
         << " gpsRestrictionMode=" << letterText(gpsRestrictionMode)
         << " chineseContinuousPlay=" << letterText(chineseContinuousPlay)
         << " watchersWriteToChatMode=" << letterText(watchersWriteToChatMode)
         << " useFixedRake=" << digitText(useFixedRake) << " fixedRakePart=" << fixedRakePart
         << " fixedRakeCap=" << fixedRakeCap;
    if (version > 281) {
        text << " useFixedRakePerHand=" << letterText(useFixedRakePerHand);
    }
    if (version > 272) {
        text << " fixedRakePerHandValue=" << fixedRakePerHandValue;
    }
    text << " expectingStopStamp=" << expectingStopStamp
         << " isAutoResumedByNumPlayers=" << digitText(isAutoResumedByNumPlayers)
         << " autoResumedNumPlayers=" << autoResumedNumPlayers
         << " runItTwiceMode=" << letterText(runItTwiceMode)
         << " balancedMode=" << letterText(balancedMode) << " rummyCardsOnHand=" << rummyCardsOnHand
         << " rummyNumDeals=" << rummyNumDeals << " rummyPoolType=" << rummyPoolType
         << " rabbitHuntingPrice=" << rabbitHuntingPrice
         << " tbtRakeSchema=" << letterText(tbtRakeSchema)
         << " gameAnteType=" << letterText(gameAnteType)
         << " tamQuilJackpotType=" << letterText(tamQuilJackpotType)
         << " jackpotBankId=" << jackpotBankId;
    if (version > 185) {
        text << " vpipMinValue=" << vpipMinValue << " vpipMinHands=" << vpipMinHands;
        if (version > 205) {
            text << " numOfTables=" << numOfTables;
        }
        if (version > 257) {
            text << " callTimeSec=" << callTimeSec << " freezeCallTimeSec=" << freezeCallTimeSec;
        }
        if (version > 258) {
            text << " freezeCallTimeThresholdSec=" << freezeCallTimeThresholdSec;
        }
        if (version > 261) {
            text << " callBreakNumRounds=" << callBreakNumRounds;
        }
        if (version > 280) {
            text << " callBreakSecondWinnerPrizePart=" << callBreakSecondWinnerPrizePart;
        }
        if (version > 328) {
            text << " maxBetThreshold=" << maxBetThreshold;
        }
        if (version > 340) {
            text << " big2ScoreType=" << big2ScoreType
                 << " big2MaxScorePoints=" << big2MaxScorePoints;
        }
    }
    text << " [";
    for (const TableFlagLetter& flag : kTableFlagLetters) {
        text << ((flags & flag.mask) != 0 ? flag.letter : "_");
    }
    text << "]";
}

} // namespace Poker
