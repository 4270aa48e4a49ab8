#include "protocol/records/participation_info.h"

#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

// Amounts kept in thousandths, printed as a plain number ("%0.13g").
double participationThousandths(std::int64_t value)
{
    return static_cast<double>(value) / 1000.0;
}

// A jackpot amount in hundredths, held signed and carried as a 64-bit var-uint.
using ParticipationX100Form = wire::CVarUintAs64Form;

} // namespace

// --- CParticipationInfo ---------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CParticipationInfo>()
{
    using T = CParticipationInfo;
    using SeatResultsForm = wire::CListForm<wire::VarUint, CSerializer<ISerializable>>;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&T::plId), wire::field<wire::UlongAsUchar>(&T::plEntryIdx),
        wire::field<wire::Money>(&T::bet), wire::field<wire::Money>(&T::pot),
        wire::field<wire::Bool>(&T::isOut), wire::field<wire::Bool>(&T::isWin),
        wire::field<wire::UlongAsUchar>(&T::outRnd), wire::field<wire::Money>(&T::rake),
        wire::field<wire::Money>(&T::ratePoints),
        wire::gated<ParticipationX100Form>(wire::above(254), &T::jackpotPotAmountX100, 0),
        wire::gated<ParticipationX100Form>(wire::above(254), &T::jackpotRakeAmountX100, 0),
        wire::field<CSerializer<ISerializable>>(&T::cards),
        wire::field<wire::Money>(&T::lastCashAmount), wire::field<wire::Bool>(&T::lastCashValid),
        wire::field<wire::Money>(&T::firstCashAmount), wire::field<wire::Bool>(&T::cardsShown),
        wire::field<wire::Bool>(&T::isAway), wire::field<wire::Bool>(&T::isSB),
        wire::field<wire::Bool>(&T::isBB),
        wire::gated<wire::Bool>(wire::above(310), &T::isStraddle, false),
        wire::field<wire::VarInt>(&T::scorePoints), wire::field<wire::VarInt>(&T::wonPoints),
        wire::field<wire::VarInt>(&T::totalPoints), wire::field<wire::Uint>(&T::loginSessionId),
        wire::field<wire::Money>(&T::extras),
        wire::gated<wire::Money>(wire::above(188), &T::jackpotFeeFromWinningAmount, 0),
        wire::gated<wire::Money>(wire::above(199), &T::governmentFee, 0),
        wire::gated<wire::Money>(wire::above(284), &T::betOnPreflop, 0),
        wire::gated<wire::Money>(wire::above(284), &T::betOnFlop, 0),
        wire::gated<wire::Money>(wire::above(284), &T::betOnTurn, 0),
        wire::gated<wire::Money>(wire::above(284), &T::betOnRiver, 0),
        wire::gated<wire::Money>(wire::above(310), &T::insuranceFee, 0),
        wire::gated<wire::Money>(wire::above(310), &T::insuranceClaim, 0),
        wire::field<wire::BoolAsChar>(&T::isVpip), wire::field<wire::BoolAsChar>(&T::isPfr),
        wire::field<wire::BoolAsChar>(&T::is3Bet), wire::field<wire::BoolAsChar>(&T::is3BetSecond),
        wire::field<wire::BoolAsChar>(&T::isFoldTo3Bet),
        wire::field<wire::BoolAsChar>(&T::isFoldTo3BetSecond),
        wire::field<wire::BoolAsChar>(&T::afq), wire::field<wire::BoolAsChar>(&T::afqSecond),
        wire::field<wire::BoolAsChar>(&T::cbet), wire::field<wire::BoolAsChar>(&T::cbetSecond),
        wire::field<wire::BoolAsChar>(&T::wtsd), wire::field<wire::BoolAsChar>(&T::wtsdSecond),
        wire::field<wire::BoolAsChar>(&T::wsd), wire::field<wire::BoolAsChar>(&T::wsdSecond),
        wire::gated<wire::BoolAsChar>(wire::above(322), &T::wwsf, false),
        wire::gated<wire::BoolAsChar>(wire::above(322), &T::wwsfSecond, false),
        wire::field<SeatResultsForm>(&T::callbreak));
    return fields;
}

template class wire::CWireRecord<CParticipationInfo>;

CStringUtf8 CParticipationInfo::toString(std::uint32_t version) const
{
    using wire::boolText;
    const auto pair = [](bool first, bool second) {
        CStringUtf8 text(boolText(first));
        text += "/";
        text += boolText(second);
        return text;
    };
    wire::CRecordText text("CParticipationInfo( plId=");
    text << plId << ", plEntryIdx=" << plEntryIdx << ", bet=" << bet << ", pot=" << pot
         << ", isOut=" << boolText(isOut) << ", outRnd=" << outRnd
         << ", rake=" << participationThousandths(rake)
         << ", ratePoints=" << participationThousandths(ratePoints)
         << ", jackpotPotAmountX100=" << jackpotPotAmountX100
         << ", jackpotRakeAmountX100=" << jackpotRakeAmountX100
         << ", lastCashAmount=" << lastCashAmount
         << ", lastCashValid=" << wire::digitText(lastCashValid)
         << ", firstCashAmount=" << firstCashAmount << ", isWin=" << boolText(isWin)
         << ", cardsShown=" << boolText(cardsShown) << ", isAway=" << boolText(isAway)
         << ", isSB=" << boolText(isSB) << ", isBB=" << boolText(isBB)
         << ", isStraddle=" << boolText(isStraddle) << ", scorePoints=" << scorePoints
         << ", wonPoints=" << wonPoints << ", totalPoints=" << totalPoints
         << ", loginSessionId=" << loginSessionId << ", extras=" << extras
         << ", jackpotFeeFromWinningAmount=" << jackpotFeeFromWinningAmount
         << ", governmentFee=" << governmentFee << ", betOnPreflop=" << betOnPreflop
         << ", betOnFlop=" << betOnFlop << ", betOnTurn=" << betOnTurn
         << ", betOnRiver=" << betOnRiver << ", insuranceFee=" << insuranceFee
         << ", insuranceClaim=" << insuranceClaim << ", isVpip=" << boolText(isVpip)
         << ", isPfr=" << boolText(isPfr) << ", is3Bet=" << pair(is3Bet, is3BetSecond)
         << ", isFoldTo3Bet=" << pair(isFoldTo3Bet, isFoldTo3BetSecond)
         << ", afq=" << pair(afq, afqSecond) << ", cbet=" << pair(cbet, cbetSecond)
         << ", wtsd=" << pair(wtsd, wtsdSecond) << ", wsd=" << pair(wsd, wsdSecond)
         << ", wwsf=" << pair(wwsf, wwsfSecond) << ", " << cards.toString(version);
    if (!callbreak.empty()) {
        text << ", callbreak=[";
        for (const CallBreakSeatResult& result : callbreak) {
            text << result.toString(version) << " ";
        }
        text << "]";
    }
    text << " )";
    return text.take();
}

// --- CParticipationInfoDataBase -------------------------------------------------------------

template <> const auto& wire::fieldsOf<CParticipationInfoDataBase>()
{
    using T = CParticipationInfoDataBase;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&T::id), wire::field<wire::Uint>(&T::gId),
        wire::field<wire::Uint>(&T::tId), wire::field<wire::Uint>(&T::plId),
        wire::field<wire::Text>(&T::cards), wire::field<wire::Money>(&T::bet),
        wire::field<wire::Money>(&T::pot), wire::field<wire::Bool>(&T::isOut),
        wire::field<wire::UlongAsUchar>(&T::outRnd), wire::field<wire::Bool>(&T::isWin),
        wire::field<wire::Money>(&T::rake), wire::field<wire::Text>(&T::highComb),
        wire::field<wire::Text>(&T::lowComb), wire::field<wire::Bool>(&T::cardsShown),
        wire::field<wire::Money>(&T::stackAtHandEnd),
        wire::field<wire::UlongAsUchar>(&T::plEntryIdx),
        wire::field<wire::Uint>(&T::loginSessionId), wire::field<wire::VarInt>(&T::scorePoints),
        wire::field<wire::VarInt>(&T::wonPoints), wire::field<wire::VarInt>(&T::totalPoints),
        wire::field<wire::Money>(&T::extras), wire::field<wire::Uint>(&T::potId),
        wire::field<wire::Uint>(&T::pitId));
    return fields;
}

template class wire::CWireRecord<CParticipationInfoDataBase>;

CStringUtf8 CParticipationInfoDataBase::toString(std::uint32_t) const
{
    using wire::boolText;
    wire::CRecordText text("CParticipationInfoDataBase( id=");
    text << id << ", gId=" << gId << ", tId=" << tId << ", plId=" << plId << ", cards=" << cards
         << ", bet=" << bet << ", pot=" << pot << ", isOut=" << boolText(isOut)
         << ", outRnd=" << outRnd << ", isWin=" << boolText(isWin)
         << ", rake=" << participationThousandths(rake) << ", highComb=" << highComb
         << ", lowComb=" << lowComb << ", cardsShown=" << boolText(cardsShown)
         << ", stackAtHandEnd=" << stackAtHandEnd << ", plEntryIdx=" << plEntryIdx
         << ", loginSessionId=" << loginSessionId << ", scorePoints=" << scorePoints
         << ", wonPoints=" << wonPoints << ", totalPoints=" << totalPoints << ", extras=" << extras
         << ", potId=" << potId << ", pitId=" << pitId << " )";
    return text.take();
}

} // namespace Poker
