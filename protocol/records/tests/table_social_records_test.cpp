// Table spectators, player notifications and stickers.

#include "protocol/records/player_notification.h"
#include "protocol/records/sticker_info.h"
#include "protocol/records/table_spectator.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Poker {
namespace {

using recordtest::bytesOf;
using recordtest::hex;
using recordtest::readBack;
using recordtest::writeAt;

CTableSpectatorInfo spectatorSample()
{
    CTableSpectatorInfo spectator;
    spectator.tableId = 1;
    spectator.playerId = 2;
    spectator.avatarId = 3;
    spectator.nickName = "nick";
    spectator.displayName = "Disp";
    spectator.lastVisitStamp = "2024-05-01 10:00:00";
    spectator.playerCountryId = 44;
    return spectator;
}

TEST(TableSpectatorRecord, CountryFromVersion292)
{
    const std::string head =
        "01000000 02000000 03000000 0400 6E69636B 0400 44697370 1300 323032342D30352D3031"
        "2031303A30303A3030";
    const std::string textHead = "CTableSpectatorInfo( tableId=1, playerId=2, avatarId=3, "
                                 "nickName=nick, displayName=Disp, "
                                 "lastVisitStamp=2024-05-01 10:00:00";
    struct Case
    {
        std::uint32_t version;
        std::string bytes;
        std::string text;
        std::uint64_t defaultSize;
    };
    const Case cases[] = {
        {0, head, textHead + ")", 18},
        {291, head, textHead + ")", 18},
        {292, head + " 2C000000", textHead + ", playerCountryId=44)", 22},
        {0xFFFFFFFFu, head + " 2C000000", textHead + ", playerCountryId=44)", 22},
    };
    const CTableSpectatorInfo spectator = spectatorSample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(hex(writeAt(spectator, c.version)), hex(bytesOf(c.bytes)));
        EXPECT_EQ(spectator.toString(c.version), c.text.c_str());
        EXPECT_EQ(CTableSpectatorInfo().size(c.version), c.defaultSize);
        const auto back = readBack(writeAt(spectator, c.version), c.version, spectator);
        EXPECT_EQ(back.playerCountryId, c.version >= 292 ? 44u : 0u);
    }
    recordtest::expectWireContract(spectator, recordtest::gateVersions({291}));
    recordtest::expectRoundTripEqual(spectator, 292);
    EXPECT_EQ(CTableSpectatorInfo().toString(292),
              "CTableSpectatorInfo( tableId=0, playerId=0, avatarId=0, nickName=, displayName=, "
              "lastVisitStamp=, playerCountryId=0)");
}

TEST(TableSpectatorRecord, LatestVisitFirstAndEmptyStampsLast)
{
    std::vector<CTableSpectatorInfo> spectators(3);
    spectators[0].lastVisitStamp = "2024-04-30 23:59:59";
    spectators[1].lastVisitStamp = "";
    spectators[2].lastVisitStamp = "2024-05-01 10:00:00";
    std::sort(spectators.begin(), spectators.end(), CTableSpectatorInfo::visitedLater);
    EXPECT_EQ(spectators[0].lastVisitStamp, "2024-05-01 10:00:00");
    EXPECT_EQ(spectators[1].lastVisitStamp, "2024-04-30 23:59:59");
    EXPECT_EQ(spectators[2].lastVisitStamp, "");
}

TEST(TableSocialRecords, GoldenBytesAndTexts)
{
    const CPlayerNotificationInfo emptyNotification;
    CPlayerNotificationInfo notification;
    notification.playerId = 12;
    notification.externalId = "A-77";
    notification.externalSystemCode = "crm";
    notification.skinId = 3;
    const CStickerInfo emptySticker;
    CStickerInfo sticker;
    sticker.id = 1;
    sticker.tableId = 2;
    sticker.srcPlayerId = 3;
    sticker.destPlayerId = 4;
    sticker.stickerProductId = 5;
    sticker.beginTimeStamp = "t";
    sticker.showTimeSeconds = -1;
    sticker.active = true;
    const CInterserverTableListCacheStickerInfo cached(sticker);

    const recordtest::SGoldenCase cases[] = {
        {"empty notification", emptyNotification, "00000000 0000 0000 00000000",
         "CPlayerNotificationInfo( playerId=0 externalId= externalSystemCode= skinId=0)"},
        {"notification", notification, "0C000000 0400 412D3737 0300 63726D 03000000",
         "CPlayerNotificationInfo( playerId=12 externalId=A-77 externalSystemCode=crm skinId=3)"},
        {"empty sticker", emptySticker,
         "00000000 00000000 00000000 00000000 00000000 0000 00000000 00",
         "StickerInfo( id=0, tableId=0, srcPlayerId=0, destPlayerId=0, stickerProductId=0, "
         "beginTimeStamp=, showTimeSeconds=0, active=0 )"},
        {"sticker", sticker, "01000000 02000000 03000000 04000000 05000000 0100 74 FFFFFFFF 01",
         "StickerInfo( id=1, tableId=2, srcPlayerId=3, destPlayerId=4, stickerProductId=5, "
         "beginTimeStamp=t, showTimeSeconds=-1, active=1 )"},
        {"cached sticker", cached,
         "01000000 02000000 03000000 04000000 05000000 0100 74 FFFFFFFF 01",
         "StickerInfo( id=1, tableId=2, srcPlayerId=3, destPlayerId=4, stickerProductId=5, "
         "beginTimeStamp=t, showTimeSeconds=-1, active=1 )"},
    };
    recordtest::expectGolden(cases, 349);

    const auto versions = recordtest::gateVersions({185, 349});
    recordtest::expectWireContract(notification, versions);
    recordtest::expectRoundTripEqual(notification, 0);
    recordtest::expectWireContract(sticker, versions);
    recordtest::expectRoundTripEqual(sticker, 0);
    recordtest::expectWireContract(cached, versions);
    recordtest::expectRoundTripEqual(cached, 0);
}

} // namespace
} // namespace Poker
