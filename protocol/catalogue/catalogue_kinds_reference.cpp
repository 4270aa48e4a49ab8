// Field kinds of reference data (countries, translations, levels, fast messages) and of
// administration: referrals, batch transactions, entity collections, notifications, skins and
// IP geo-location.

#include "protocol/catalogue/catalogue_kind_rows.h"
#include "protocol/records/batch_transaction.h"
#include "protocol/records/entity_collection.h"
#include "protocol/records/manual_geo_location.h"
#include "protocol/records/player_notification.h"
#include "protocol/records/reference_data.h"
#include "protocol/records/referral_records.h"
#include "protocol/records/skin_info.h"

namespace Poker::catalogue {

constexpr CFieldKindRow kReferenceKinds[] = {
    recordKind<CCountryInfo>(K::CountryInfo),
    recordListKind<CCountryInfo>(K::CountryInfoList),
    recordListKind<CNameTranslation>(K::NameTranslationList),
    recordKind<CPlayerLevelInfo>(K::PlayerLevelInfo),
    recordListKind<CPlayerLevelInfo>(K::PlayerLevelInfoList),
    recordKind<CFastMessageInfo>(K::FastMessageInfo),
    recordListKind<CFastMessageInfo>(K::FastMessageInfoList),
    recordListKind<CReferalInfo>(K::ReferalInfoList),
    recordKind<CBatchTransactionItem>(K::BatchTransactionItem),
    recordListKind<CBatchTransactionItem>(K::BatchTransactionItemList),
    recordListKind<CEntityCollectionGroupInfo>(K::EntityCollectionGroupInfoList),
    recordListKind<CEntityCollectionPermissionInfo>(K::EntityCollectionPermissionInfoList),
    recordListKind<CPlayerNotificationInfo>(K::PlayerNotificationInfoList),
    recordKind<CSkinInfo>(K::SkinInfo),
    recordKind<CIPGeoManualInfo>(K::IPGeoManualInfo),
};
const CFieldKindGroup kReferenceKindGroup{kReferenceKinds, std::size(kReferenceKinds)};

} // namespace Poker::catalogue
