#include "protocol/records/game_info.h"

#include "config/converters/converter_registry.h"
#include "game/cards_set_text.h"
#include "game/wire_texts.h"
#include "protocol/records/history_forms.h"
#include "protocol/records/participation_info.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

namespace {

using GameStreetCount = history_forms::CLow32VarUInt;
using GameCardSet = CSerializer<ISerializable>;
// The participation count: one signed byte.
using GameParticipationCount = CAsSerializer<int, char>;

// The participation list of a callback, behind its signed count byte.
struct CGameParticipationListOps
{
    static void write(CSerializeOutStream& out, const CGameDoneCallback& owner)
    {
        wire::writeElementCount<GameParticipationCount>(out, owner.participations.size());
        for (const CGameDoneCallbackParticipation& participation : owner.participations) {
            participation.write(out);
        }
    }
    static void read(CSerializeInStream& in, CGameDoneCallback& owner)
    {
        owner.participations.clear();
        int count = 0;
        GameParticipationCount::read(in, count);
        if (in.failed()) {
            return;
        }
        // A byte of 0x80 or more is no count that a writer can send.
        if (count < 0) {
            wire::throwCountTooLong("read", CStringUtf8::fromInt64(count & 0xFF),
                                    CGameDoneCallback::kMaxParticipations);
        }
        owner.participations.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            CGameDoneCallbackParticipation participation;
            participation.read(in);
            owner.participations.push_back(std::move(participation));
        }
    }
    static std::uint64_t size(std::uint32_t version, const CGameDoneCallback& owner)
    {
        std::uint64_t total = 1;
        for (const CGameDoneCallbackParticipation& participation : owner.participations) {
            total += participation.size(version);
        }
        return total;
    }
    static bool equal(const CGameDoneCallback& a, const CGameDoneCallback& b)
    {
        return a.participations == b.participations;
    }
};

} // namespace

// --- CGameInfo -----------------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CGameInfo>()
{
    using C = CGameInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::id), wire::field<wire::Uint>(&C::tabId),
        wire::field<wire::Uint>(&C::ffRealTabId), wire::field<wire::Text>(&C::gameStart),
        wire::field<wire::Text>(&C::gameEnd), wire::field<wire::Money>(&C::rake),
        wire::field<history_forms::CCardBytes>(&C::cards),
        wire::field<history_forms::CCardBytes>(&C::cards2),
        wire::field<history_forms::CCardBytes>(&C::cards3),
        wire::field<wire::IntAsChar>(&C::gameType), wire::field<wire::IntAsChar>(&C::potType),
        wire::field<CSerializer<double>>(&C::rakePart), wire::field<wire::Money>(&C::rakeCap),
        wire::gated<GameStreetCount>(wire::above(284), &C::numOnFlop, 0),
        wire::gated<GameStreetCount>(wire::above(284), &C::numOnTurn, 0),
        wire::gated<GameStreetCount>(wire::above(284), &C::numOnRiver, 0),
        wire::gated<GameStreetCount>(wire::above(284), &C::numOnShowdown, 0),
        wire::gated<wire::IntAsChar>(wire::above(290), &C::moneyType, '_'),
        wire::gated<wire::Money>(wire::above(290), &C::smallBlind, 0),
        wire::gated<wire::Money>(wire::above(290), &C::bigBlind, 0),
        wire::gated<wire::Money>(wire::above(290), &C::ante, 0));
    return fields;
}

template class wire::CWireRecord<CGameInfo>;

bool CGameInfo::operator==(const CGameInfo& other) const
{
    return localAmount1 == other.localAmount1 && localAmount2 == other.localAmount2 &&
           wire::fieldsEqual(*this, other, wire::fieldsOf<CGameInfo>());
}

CStringUtf8 CGameInfo::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("CGameInfo( id=");
    text << id << ", tabId=" << tabId << ", ffRealTabId=" << ffRealTabId
         << ", gameType=" << wire::converterKey(EValueTextConverterId::GameType, gameType)
         << ", potType=" << wire::converterKey(EValueTextConverterId::PotType, potType)
         << ", rake=" << wire::moneyText(rake, -1) << ", numOnFlop=" << numOnFlop
         << ", numOnTurn=" << numOnTurn << ", numOnRiver=" << numOnRiver
         << ", numOnShowdown=" << numOnShowdown << ", moneyType=" << moneyType
         << ", blinds=" << smallBlind << "/" << bigBlind << ", ante=" << ante << ", "
         << cardListBraceText(cards) << ", " << cardListBraceText(cards2) << ", "
         << cardListBraceText(cards3) << ", [" << gameStart << " - " << gameEnd << "] )";
    return text.take();
}

// --- CGameDoneCallbackParticipation --------------------------------------------------------

template <> const auto& wire::fieldsOf<CGameDoneCallbackParticipation>()
{
    using C = CGameDoneCallbackParticipation;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::playerId), wire::field<wire::Text>(&C::externalId),
        wire::field<wire::Text>(&C::externalSystemCode), wire::field<wire::Money>(&C::bet),
        wire::field<wire::Money>(&C::pot), wire::field<wire::Money>(&C::rake),
        wire::field<CSerializer<bool>>(&C::isOut),
        wire::field<CAsSerializer<unsigned long, unsigned char>>(&C::outRound),
        wire::field<CSerializer<bool>>(&C::isWin), wire::field<GameCardSet>(&C::highComb),
        wire::field<wire::Text>(&C::highCombinationCode),
        wire::field<wire::Text>(&C::lowCombinationCode), wire::field<CSerializer<bool>>(&C::isAway),
        wire::field<CSerializer<bool>>(&C::isSB), wire::field<CSerializer<bool>>(&C::isBB),
        wire::gated<CSerializer<bool>>(wire::above(310), &C::isStraddle, false),
        wire::field<GameCardSet>(&C::cards), wire::field<wire::Money>(&C::stackAtBegin),
        wire::field<wire::Money>(&C::stackAtEnd), wire::field<wire::Uint>(&C::skinId),
        wire::gated<wire::Money>(wire::above(284), &C::betOnPreflop, 0),
        wire::gated<wire::Money>(wire::above(284), &C::betOnFlop, 0),
        wire::gated<wire::Money>(wire::above(284), &C::betOnTurn, 0),
        wire::gated<wire::Money>(wire::above(284), &C::betOnRiver, 0),
        wire::gated<wire::Money>(wire::above(310), &C::insuranceFee, 0),
        wire::gated<wire::Money>(wire::above(310), &C::insuranceClaim, 0),
        wire::gated<wire::Uint>(wire::above(287), &C::playerOnTableId, 0),
        wire::gated<wire::Uint>(wire::above(287), &C::playerInTournamentId, 0));
    return fields;
}

template class wire::CWireRecord<CGameDoneCallbackParticipation>;

CStringUtf8 CGameDoneCallbackParticipation::toString(std::uint32_t /*version*/) const
{
    wire::CRecordText text("playerId=");
    text << playerId << ", externalId=" << externalId
         << ", externalSystemCode=" << externalSystemCode << ", skinId=" << skinId
         << ", bet=" << bet << ", pot=" << pot << ", rake=" << rake
         << ", isOut=" << wire::boolText(isOut) << ", outRound=" << outRound
         << ", isWin=" << wire::boolText(isWin) << ", isAway=" << wire::boolText(isAway)
         << ", isSB=" << wire::boolText(isSB) << ", isBB=" << wire::boolText(isBB)
         << ", isStraddle=" << wire::boolText(isStraddle) << ", stackAtBegin=" << stackAtBegin
         << ", stackAtEnd=" << stackAtEnd << ", betOnPreflop=" << betOnPreflop
         << ", betOnFlop=" << betOnFlop << ", betOnTurn=" << betOnTurn
         << ", betOnRiver=" << betOnRiver << ", insuranceFee=" << insuranceFee
         << ", insuranceClaim=" << insuranceClaim << ", playerOnTableId=" << playerOnTableId
         << ", playerInTournamentId=" << playerInTournamentId
         << ", highComb=" << cardsSetDebugText(highComb)
         << ", highCombinationCode=" << highCombinationCode
         << ", lowCombinationCode=" << lowCombinationCode << ", cards=" << cardsSetDebugText(cards);
    return text.take();
}

// --- CGameDoneCallback ---------------------------------------------------------------------

template <> const auto& wire::fieldsOf<CGameDoneCallback>()
{
    using C = CGameDoneCallback;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&C::gameId), wire::field<wire::Uint>(&C::tableId),
        wire::field<wire::Uint>(&C::tournamentId), wire::field<wire::Money>(&C::totalRake),
        wire::field<wire::Text>(&C::gameStart), wire::field<wire::Text>(&C::gameEnd),
        wire::field<GameCardSet>(&C::cards), wire::field<GameCardSet>(&C::cards2),
        wire::field<CSerializer<double>>(&C::rakePart), wire::field<wire::Money>(&C::rakeCap),
        wire::gated<GameStreetCount>(wire::above(284), &C::numOnFlop, 0),
        wire::gated<GameStreetCount>(wire::above(284), &C::numOnTurn, 0),
        wire::gated<GameStreetCount>(wire::above(284), &C::numOnRiver, 0),
        wire::gated<GameStreetCount>(wire::above(284), &C::numOnShowdown, 0),
        wire::gated<wire::IntAsChar>(wire::above(290), &C::gameType, 0),
        wire::gated<wire::IntAsChar>(wire::above(290), &C::moneyType, '_'),
        wire::gated<wire::Money>(wire::above(290), &C::smallBlind, 0),
        wire::gated<wire::Money>(wire::above(290), &C::bigBlind, 0),
        wire::gated<wire::Money>(wire::above(290), &C::ante, 0),
        wire::customField<CGameParticipationListOps, CGameDoneCallback>());
    return fields;
}

template class wire::CWireRecord<CGameDoneCallback>;

CStringUtf8 CGameDoneCallback::toString(std::uint32_t version) const
{
    wire::CRecordText text("CParticipationInfo gameId=");
    text << gameId << ", tableId=" << tableId << ", tournamentId=" << tournamentId
         << ", totalRake=" << totalRake << ", cards=" << cardsSetDebugText(cards)
         << ", rakePart=" << rakePart << ", rakeCap=" << rakeCap << ", numOnFlop=" << numOnFlop
         << ", numOnTurn=" << numOnTurn << ", numOnRiver=" << numOnRiver
         << ", numOnShowdown=" << numOnShowdown << ", [" << gameStart << " - " << gameEnd << "]"
         << ", gameType=" << gameType << ", moneyType=" << moneyType << ", blinds=" << smallBlind
         << "/" << bigBlind << ", ante=" << ante << ", participations=" << participations.size()
         << history_forms::entryLines(participations, version);
    return text.take();
}

void CGameDoneCallbackParticipation::assignFromParticipation(const CParticipationInfo& from)
{
    playerId = from.plId;
    bet = from.bet;
    pot = from.pot;
    rake = from.rake;
    isOut = from.isOut;
    outRound = from.outRnd;
    isWin = from.isWin;
    isAway = from.isAway;
    isSB = from.isSB;
    isBB = from.isBB;
    isStraddle = from.isStraddle;
    cards = from.cards;
    stackAtBegin = from.firstCashAmount;
    stackAtEnd = from.lastCashAmount;
    betOnPreflop = from.betOnPreflop;
    betOnFlop = from.betOnFlop;
    betOnTurn = from.betOnTurn;
    betOnRiver = from.betOnRiver;
    insuranceFee = from.insuranceFee;
    insuranceClaim = from.insuranceClaim;
    playerOnTableId = from.playerOnTableId;
    playerInTournamentId = from.playerInTournamentId;
}

void CGameDoneCallback::assignFromGame(const CGameInfo& game, std::uint32_t tournament)
{
    gameId = game.id;
    tableId = game.tabId;
    tournamentId = tournament;
    totalRake = game.rake;
    gameStart = game.gameStart;
    gameEnd = game.gameEnd;
    cards = CCardsSet(game.cards);
    cards2 = CCardsSet(game.cards2);
    rakePart = game.rakePart;
    rakeCap = game.rakeCap;
    numOnFlop = game.numOnFlop;
    numOnTurn = game.numOnTurn;
    numOnRiver = game.numOnRiver;
    numOnShowdown = game.numOnShowdown;
    gameType = game.gameType;
    moneyType = game.moneyType;
    smallBlind = game.smallBlind;
    bigBlind = game.bigBlind;
    ante = game.ante;
}

} // namespace Poker
