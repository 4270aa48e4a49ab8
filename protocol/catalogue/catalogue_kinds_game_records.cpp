// Field kinds of finished games and hands: games, participations, replays, hand and
// transaction histories, insurance, run-it-twice offers, jackpots and stays at tables.

#include "protocol/catalogue/catalogue_kind_rows.h"
#include "protocol/records/game_info.h"
#include "protocol/records/game_replay.h"
#include "protocol/records/hand_history.h"
#include "protocol/records/insurance_history.h"
#include "protocol/records/insurance_offer.h"
#include "protocol/records/jackpot_info.h"
#include "protocol/records/participation_info.h"
#include "protocol/records/player_on_table_report.h"
#include "protocol/records/run_it_twice_offer.h"

namespace Poker::catalogue {

constexpr CFieldKindRow kGameRecordKinds[] = {
    recordKind<CGameInfo>(K::GameInfo),
    recordListKind<CGameInfo>(K::GameInfoList),
    recordListKind<CParticipationInfo>(K::ParticipationInfoList),
    recordListKind<CParticipationInfoDataBase>(K::ParticipationInfoDataBaseList),
    recordListKind<CGameDoneCallback>(K::GameDoneCallbackList),
    recordKind<CGameReplayInfo>(K::GameReplayInfo),
    recordListKind<CHandHistoryRec>(K::HandHistoryRecList),
    recordListKind<CTransHistoryRec>(K::TransHistoryRecList),
    recordListKind<CInsuranceHistoryInfo>(K::InsuranceHistoryInfoList),
    recordKind<CInsuranceOffer>(K::InsuranceOffer),
    recordKind<CRunItTwiceOffer>(K::RunItTwiceOffer),
    recordKind<CJackpotGameInfo>(K::JackpotGameInfo),
    recordListKind<CJackpotCandidateInfo>(K::JackpotCandidateInfoList),
    recordListKind<CPlayerOnTableInfoDataBase>(K::PlayerOnTableInfoDataBaseList),
};
const CFieldKindGroup kGameRecordKindGroup{kGameRecordKinds, std::size(kGameRecordKinds)};

} // namespace Poker::catalogue
