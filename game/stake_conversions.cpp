#include "game/stake_conversions.h"

#include "base/exceptions.h"
#include "game/game_parameters.h"

#include <algorithm>

namespace Poker {

namespace {

void requireStakeGameType(int gameType)
{
    if (!CGameParameters::isKnownGameType(gameType) || gameType == 34 || gameType == 55) {
        throw orv::base::ELogicError(unknownGameTypeText(gameType));
    }
}

bool isShiftedPotType(int potType)
{
    return potType == kPotTypePotLimit || potType == kPotTypeNoLimit;
}

bool isScoringPotType(int potType)
{
    return potType == kPotTypeScoring16 || potType == kPotTypeScoring24 ||
           potType == kPotTypeScoring26;
}

bool hasNoBlinds(EGameFamily family)
{
    return family == EGameFamily::Stud || family == EGameFamily::Chinese ||
           family == EGameFamily::Telesina;
}

bool playsForStake(EGameFamily family)
{
    return family == EGameFamily::Rummy || family == EGameFamily::CallBreak;
}

std::int64_t stakeHalf(std::int64_t value)
{
    return std::max<std::int64_t>(value / 2, 1);
}

} // namespace

void stakesToBlinds(int gameType, int potType, std::int64_t lowStake, std::int64_t highStake,
                    SBlinds& out)
{
    if (lowStake < 0) {
        throw orv::base::ELogicError("Not positive lowStake");
    }
    if (lowStake > highStake) {
        throw orv::base::ELogicError("LowStake is greater than highStake");
    }
    requireStakeGameType(gameType);

    SBlinds blinds;
    if (potType == kPotTypeFixedLimit) {
        blinds.smallBet = stakeHalf(highStake);
        blinds.bigBet = highStake;
        blinds.smallBlind = stakeHalf(lowStake);
        blinds.bigBlind = stakeHalf(highStake);
    } else if (isScoringPotType(potType)) {
        blinds.smallBet = lowStake;
        blinds.bigBet = lowStake;
    } else {
        blinds.smallBlind = lowStake;
        blinds.bigBlind = highStake;
        blinds.smallBet = highStake;
        blinds.bigBet = highStake;
    }
    const EGameFamily family = gameFamily(gameType);
    if (hasNoBlinds(family)) {
        blinds.smallBlind = 0;
        blinds.bigBlind = 0;
    } else if (playsForStake(family)) {
        blinds = SBlinds{lowStake, lowStake, lowStake, lowStake};
    }
    out = blinds;
}

void stakesToBlindsForTable(int gameType, int potType, std::int64_t lowStake,
                            std::int64_t highStake, bool limitMix, bool stakeShift, SBlinds& out)
{
    if (stakeShift) {
        if (potType == kPotTypeFixedLimit) {
            lowStake *= 2;
            highStake *= 2;
        } else if (isShiftedPotType(potType)) {
            lowStake /= 2;
            highStake /= 2;
        }
    } else if (limitMix && gameFamily(gameType) == EGameFamily::Blind &&
               isShiftedPotType(potType)) {
        lowStake /= 4;
        highStake /= 4;
    }
    stakesToBlinds(gameType, potType, lowStake, highStake, out);
}

void blindsToStakes(int gameType, int potType, std::int64_t smallBlind, std::int64_t bigBlind,
                    std::int64_t lowBet, std::int64_t highBet, SStakes& out)
{
    if (smallBlind < 0) {
        throw orv::base::ELogicError("Not positive smallBlind");
    }
    if (smallBlind > bigBlind) {
        throw orv::base::ELogicError("SmallBlind is greater than bigBlind");
    }
    if (lowBet < 0) {
        throw orv::base::ELogicError("Not positive lowBet");
    }
    if (lowBet > highBet) {
        throw orv::base::ELogicError("LowBet is greater than highBet");
    }
    requireStakeGameType(gameType);

    SStakes stakes;
    if (isScoringPotType(potType)) {
        stakes = SStakes{lowBet, 2 * lowBet};
    } else if (smallBlind > 0) {
        stakes = potType == kPotTypeFixedLimit ? SStakes{2 * smallBlind, 2 * bigBlind}
                                               : SStakes{smallBlind, bigBlind};
    } else if (highBet > 0) {
        stakes = SStakes{stakeHalf(highBet), highBet};
    }
    if (playsForStake(gameFamily(gameType))) {
        if (smallBlind > 0) {
            stakes = SStakes{smallBlind, 2 * smallBlind};
        } else if (lowBet > 0) {
            stakes = SStakes{lowBet, 2 * lowBet};
        }
    }
    out = stakes;
}

void blindsToStakesForTable(int gameType, int potType, std::int64_t smallBlind,
                            std::int64_t bigBlind, std::int64_t lowBet, std::int64_t highBet,
                            bool limitMix, bool stakeShift, SStakes& out)
{
    if (hasNoBlinds(gameFamily(gameType))) {
        smallBlind = 0;
        bigBlind = 0;
    }
    SStakes stakes;
    blindsToStakes(gameType, potType, smallBlind, bigBlind, lowBet, highBet, stakes);
    if (stakeShift) {
        if (potType == kPotTypeFixedLimit) {
            stakes.lowStake /= 2;
            stakes.highStake /= 2;
        } else if (isShiftedPotType(potType)) {
            stakes.lowStake *= 2;
            stakes.highStake *= 2;
        }
    } else if (limitMix && gameFamily(gameType) == EGameFamily::Blind &&
               isShiftedPotType(potType)) {
        stakes.lowStake *= 4;
        stakes.highStake *= 4;
    }
    out = stakes;
}

} // namespace Poker
