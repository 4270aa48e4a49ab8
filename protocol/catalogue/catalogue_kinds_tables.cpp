// Field kinds of tables: their players, seats, spectators, stickers and histories; chat,
// servers and table events.

#include "protocol/catalogue/catalogue_kind_rows.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/server_info.h"
#include "protocol/records/sticker_info.h"
#include "protocol/records/table_history.h"
#include "protocol/records/table_info.h"
#include "protocol/records/table_player_info.h"
#include "protocol/records/table_seat.h"
#include "protocol/records/table_spectator.h"

namespace Poker::catalogue {

constexpr CFieldKindRow kTableKinds[] = {
    recordKind<CTableInfo>(K::TableInfo),
    recordListKind<CTableInfo>(K::TableInfoList),
    recordListKind<CTableInfoState>(K::TableInfoStateList),
    recordListKind<CTablePlayerInfo>(K::TablePlayerInfoList),
    recordListKind<CTablePlayerInfoEx>(K::TablePlayerInfoExList),
    recordListKind<CClubTablePlayerInfoEx>(K::ClubTablePlayerInfoExList),
    recordListKind<CTableSeat>(K::TableSeatList),
    recordKind<CTableInfoForTableHistory>(K::TableInfoForTableHistory),
    recordListKind<CTableInfoForTableHistory>(K::TableInfoForTableHistoryList),
    recordKind<CTableSpectatorInfo>(K::TableSpectatorInfo),
    recordListKind<CTableSpectatorInfo>(K::TableSpectatorInfoList),
    recordKind<CInterserverTableListCacheStickerInfo>(K::InterserverTableListCacheStickerInfo),
    recordListKind<CInterserverTableListCacheStickerInfo>(
        K::InterserverTableListCacheStickerInfoList),
    recordListKind<CChatMessageInfo>(K::ChatMessageInfoList),
    recordListKind<CConnectedPlayerInfo>(K::ConnectedPlayerInfoList),
    recordKind<CServerInfo>(K::ServerInfo),
    recordListKind<CServerInfo>(K::ServerInfoList),
    recordKind<CTableEvent>(K::TableEvent),
    recordListKind<CTranslation>(K::TranslationList),
};
const CFieldKindGroup kTableKindGroup{kTableKinds, std::size(kTableKinds)};

} // namespace Poker::catalogue
