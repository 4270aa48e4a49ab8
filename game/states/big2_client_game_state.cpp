#include "game/states/big2_client_game_state.h"

#include "game/evaluator/combination_input.h"
#include "game/game_parameters.h"
#include "game/states/state_wire.h"

#include <optional>

namespace Poker {

using orv::base::CStringUtf8;
using states::dec;
using states::udec;

namespace {

using Big2Count = CVarUIntMSBSerializer<std::uint32_t>;
using Big2Text = CSerializer<CStringUtf8>;
using Big2Score = CAsSerializer<int, short>;

constexpr int kBig2PoolGameType = 100;

std::uint32_t readBig2Count(CSerializeInStream& in)
{
    std::uint32_t count = 0;
    Big2Count::readCount(in, count, 0, 0);
    return count;
}

// The server's text: anything that is no usable mnemonic (card codes and game type
// included) becomes the default combination.
CCombination big2CombinationFromText(const CStringUtf8& text)
{
    std::optional<CCombination> combination = tryCombinationFromMnemonic(text);
    return combination ? std::move(*combination) : CCombination();
}

std::int64_t big2ScoreFactor(int scoreType)
{
    switch (scoreType) {
    case 0:
        return 4;
    case 1:
        return 3;
    case 2:
        return 640;
    default:
        return 0;
    }
}

} // namespace

// --- CBig2HandResults -------------------------------------------------------------------------

void Big2SeatResult::write(CSerializeOutStream& out) const
{
    Big2Score::write(out, score);
    states::writeMoney(out, funds);
}

void Big2SeatResult::read(CSerializeInStream& in)
{
    Big2Score::read(in, score);
    funds = states::readMoney(in);
}

std::uint64_t Big2SeatResult::size(std::uint32_t) const
{
    return 2 + states::moneySize(funds);
}

void Big2SeatResult::appendText(CStringUtf8& text) const
{
    text += ", score=" + dec(score) + ", funds=" + dec(funds);
}

void CBig2HandResults::setSeatResult(std::size_t seat, std::int32_t score, std::int64_t funds)
{
    results[seat] = Big2SeatResult{score, funds};
}

// --- CBig2ClientGameState ---------------------------------------------------------------------

bool CBig2ClientGameState::ownFieldsEqual(const CBig2ClientGameState& other) const
{
    if (possibleCombinations.size() != other.possibleCombinations.size()) {
        return false;
    }
    for (std::size_t i = 0; i < possibleCombinations.size(); ++i) {
        if (possibleCombinations[i].getMnemonic() != other.possibleCombinations[i].getMnemonic()) {
            return false;
        }
    }
    return tableState == other.tableState && lastPlayedIdx == other.lastPlayedIdx &&
           batchTotal == other.batchTotal && batchCurrent == other.batchCurrent &&
           handResults == other.handResults;
}

void CBig2ClientGameState::writeOwnPart(CSerializeOutStream& out) const
{
    const std::uint32_t version = out.version();
    states::IntAsByte::write(out, tableState);
    states::SizeAsByte::write(out, lastPlayedIdx);
    Big2Count::writeCount(out, static_cast<std::uint32_t>(possibleCombinations.size()), 0);
    for (const CCombination& combination : possibleCombinations) {
        Big2Text::write(out, combination.getMnemonic());
    }
    if (version < kBig2HandResultsVersion) {
        if (handResults.empty()) {
            Big2Count::writeCount(out, 0, 0);
        } else {
            Big2Count::writeCount(out, static_cast<std::uint32_t>(seats.size()), 0);
            for (std::size_t seat = 0; seat < seats.size(); ++seat) {
                states::writeMoney(out, handResults.back().getSeatResult(seat).funds);
            }
        }
    }
    if (version >= kBig2BatchVersion) {
        Big2Count::write(out, batchCurrent);
        Big2Count::write(out, batchTotal);
    }
    if (version >= kBig2HandResultsVersion) {
        Big2Count::writeCount(out, static_cast<std::uint32_t>(handResults.size()), 0);
        for (const CBig2HandResults& result : handResults) {
            result.write(out);
        }
    }
}

void CBig2ClientGameState::readOwnPart(CSerializeInStream& in)
{
    const std::uint32_t version = in.version();
    states::IntAsByte::read(in, tableState);
    states::SizeAsByte::read(in, lastPlayedIdx);
    const std::uint32_t combinations = readBig2Count(in);
    possibleCombinations.clear();
    for (std::uint32_t i = 0; i < combinations && !in.failed(); ++i) {
        CStringUtf8 mnemonic;
        Big2Text::read(in, mnemonic);
        possibleCombinations.push_back(big2CombinationFromText(mnemonic));
    }
    handResults.clear();
    if (version < kBig2HandResultsVersion) {
        const std::uint32_t amounts = readBig2Count(in);
        CBig2HandResults legacy(0);
        for (std::uint32_t seat = 0; seat < amounts && !in.failed(); ++seat) {
            legacy.setSeatResult(seat, 0, states::readMoney(in));
        }
        handResults.push_back(legacy);
    }
    if (version >= kBig2BatchVersion) {
        Big2Count::read(in, batchCurrent);
        Big2Count::read(in, batchTotal);
    } else {
        batchCurrent = 0;
        batchTotal = 0;
    }
    if (version >= kBig2HandResultsVersion) {
        wire::readListInPlace(in, handResults, readBig2Count(in),
                              [&in](CBig2HandResults& result) { result.read(in); });
    }
}

std::uint64_t CBig2ClientGameState::ownPartSize(std::uint32_t version) const
{
    std::uint64_t bytes = 2;
    bytes += Big2Count::size(static_cast<std::uint32_t>(possibleCombinations.size()));
    for (const CCombination& combination : possibleCombinations) {
        bytes += Big2Text::size(combination.getMnemonic());
    }
    if (version < kBig2HandResultsVersion) {
        if (handResults.empty()) {
            bytes += 1;
        } else {
            bytes += Big2Count::size(static_cast<std::uint32_t>(seats.size()));
            for (std::size_t seat = 0; seat < seats.size(); ++seat) {
                bytes += states::moneySize(handResults.back().getSeatResult(seat).funds);
            }
        }
    }
    if (version >= kBig2BatchVersion) {
        bytes += Big2Count::size(batchCurrent) + Big2Count::size(batchTotal);
    }
    if (version >= kBig2HandResultsVersion) {
        bytes += Big2Count::size(static_cast<std::uint32_t>(handResults.size()));
        for (const CBig2HandResults& result : handResults) {
            bytes += result.size(version);
        }
    }
    return bytes;
}

CStringUtf8 CBig2ClientGameState::toString(std::uint32_t version) const
{
    CStringUtf8 text;
    appendCardGameHead(text, "CBig2ClientGameState", tableState, false, version);
    appendTurnIndexes(text);
    text += "   lastPlayedIdx=" + udec(lastPlayedIdx) +
            "   playerEntryIdx=" + udec(playerEntryIdx) + "\n";
    appendIdsLine(text);
    appendLevelAndRound(text);
    text += "   batch=" + udec(batchCurrent) + "/" + udec(batchTotal) + "\n";
    appendTimersLine(text, false);
    appendFlagsAndRakesLines(text);
    text += "Possible combinations [";
    for (const CCombination& combination : possibleCombinations) {
        text += combination.getMnemonic() + " ";
    }
    text += "]\n";
    if (!handResults.empty()) {
        text += "Hand results [";
        for (const CBig2HandResults& result : handResults) {
            text += result.toString(version) + " ";
        }
        text += "]\n";
    }
    return text;
}

// --- Score functions --------------------------------------------------------------------------

std::int64_t big2ScoreUnits(int scoreType, const CGameParameters& gameParameters)
{
    return static_cast<std::int64_t>(gameParameters.cardsOnHand) * big2ScoreFactor(scoreType);
}

std::int64_t big2ScoreAmount(int scoreType, const CGameParameters& gameParameters)
{
    if (gameParameters.gameType == kBig2PoolGameType) {
        return gameParameters.smallBlind;
    }
    return gameParameters.smallBlind * big2ScoreUnits(scoreType, gameParameters);
}

} // namespace Poker
