// Field kinds of players and their accounts: attributes, listeners, statistics and
// achievements, cash and limits, features, group assignments and personal jackpots.

#include "protocol/attribute_list.h"
#include "protocol/catalogue/catalogue_kind_rows.h"
#include "protocol/listener_info.h"
#include "protocol/records/achievements.h"
#include "protocol/records/cash_info.h"
#include "protocol/records/features.h"
#include "protocol/records/group_assignments.h"
#include "protocol/records/player_info.h"
#include "protocol/records/player_limits_info.h"

namespace Poker {

// The listener record leaves its field kinds to the catalogue.
VQ_RECORD_FIELD_KINDS(CListenerInfo);

namespace catalogue {

constexpr CFieldKindRow kAccountKinds[] = {
    recordKind<CPlayerInfo>(K::PlayerInfo),
    recordListKind<CPlayerInfo>(K::PlayerInfoList),
    recordListKind<CPlayerInfoLight>(K::PlayerInfoLightList),
    recordKind<CAttributesInfo>(K::AttributesInfo),
    recordListKind<CListenerInfo>(K::ListenerInfoList),
    recordListKind<CPlayerStatisticInfo>(K::PlayerStatisticInfoList),
    recordListKind<CPlayerStatisticBaseInfo>(K::PlayerStatisticBaseInfoList),
    recordListKind<CLobbyStatDetail>(K::LobbyStatDetailList),
    recordListKind<CInterserverAchievement>(K::InterserverAchievementList),
    recordListKind<CPlayerAchievement>(K::PlayerAchievementList),
    recordListKind<CPlayerOptionInfo>(K::PlayerOptionInfoList),
    recordListKind<CCashInfo>(K::CashInfoList),
    recordListKind<CFinancialLimitsInfo>(K::FinancialLimitsInfoList),
    recordListKind<CPlayerFeatureInfo>(K::PlayerFeatureInfoList),
    recordListKind<CClubFeatureInfo>(K::ClubFeatureInfoList),
    recordKind<CPlayerLimitsInfo>(K::PlayerLimitsInfo),
    recordListKind<CPlayerGroupAssignment>(K::PlayerGroupAssignmentList),
    recordListKind<CPersonalJackpot>(K::PersonalJackpotList),
};
const CFieldKindGroup kAccountKindGroup{kAccountKinds, std::size(kAccountKinds)};

} // namespace catalogue
} // namespace Poker
