#include "config/converters/converter_registry.h"
#include "protocol/records/features.h"
#include "protocol/records/jackpot_info.h"
#include "protocol/records/reference_data.h"
#include "protocol/tests/record_test_support.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using recordtest::Bytes;
using recordtest::bytesOf;
using recordtest::hex;
using recordtest::writeAt;

TEST(ReferenceDataRecords, Country)
{
    const CCountryInfo fresh;
    EXPECT_EQ(hex(writeAt(fresh, 0)),
              hex(bytesOf("00000000 0000 0000 0000 00 00 12000000 00000000")));
    CCountryInfo country;
    country.id = 49;
    country.isoCode = "DE";
    country.phoneFormat = "+49 ...";
    country.name = "Germany";
    country.registrationEnabled = true;
    country.dialCode = 49;
    country.localCode = "de";
    recordtest::expectWireContract(country, recordtest::gateVersions({}));
    CCountryInfo back;
    back.localCode = "kept";
    ASSERT_TRUE(recordtest::readAt(back, writeAt(country, 0), 0));
    EXPECT_EQ(back.localCode, "kept");
    EXPECT_EQ(back, country);
    EXPECT_EQ(country.toString(0),
              "CCountryInfo( id = 49, name = Germany, isoCode = DE, phoneFormat = +49 ..., "
              "registrationEnabled = 1, loginEnabled = 0, minAgeToPlay = 18, dialCode = 49 )");
    const CCountryInfo copy = country;
    EXPECT_EQ(copy.localCode, "de");
}

TEST(ReferenceDataRecords, TranslationLevelAndFastMessage)
{
    CNameTranslation translation;
    translation.skin = "main";
    translation.lang = "fr";
    translation.text = "Allemagne";
    EXPECT_EQ(translation.size(0), 6u + 4 + 2 + 9);
    recordtest::expectRoundTripEqual(translation);
    EXPECT_EQ(translation.toString(0),
              "CNameTranslation( skin = main, lang = fr, text = \"Allemagne\" )");

    CPlayerLevelInfo level;
    level.id = 300;
    level.order = 2;
    level.permissions = 5;
    level.minCashAmount = -40;
    level.name = "Gold";
    const Bytes levelBytes = writeAt(level, 0);
    EXPECT_EQ(hex(Bytes(levelBytes.begin(), levelBytes.begin() + 2)), "AC 02");
    EXPECT_EQ(level.size(0), 2u + 1 + 1 + 3 + 6);
    recordtest::expectRoundTripEqual(level);
    EXPECT_EQ(level.toString(0),
              "CPlayerLevelInfo( id = 300, order=2, name = Gold, minCashAmount = -40, "
              "allowUseChat = 1, allowChangeChatColor = 0, allowChangeAvatar = 1 )");

    CFastMessageInfo message;
    EXPECT_EQ(writeAt(message, 0).size(), 5u);
    message.id = 128;
    message.message_name = "gg";
    message.translated_name = "Good game";
    recordtest::expectRoundTripEqual(message);
    EXPECT_EQ(message.toString(0),
              "CFastMessageInfo( id = 128, message_name = gg, translated_name = Good game )");
}

TEST(ReferenceDataRecords, Jackpots)
{
    const CJackpotCandidateInfo candidate(7, 8);
    EXPECT_EQ(candidate.size(0), 8u);
    recordtest::expectRoundTripEqual(candidate);
    EXPECT_EQ(candidate.toString(0), "CJackpotCandidateInfo( playerId=7, tableId=8 )");

    CJackpotGameInfo game;
    EXPECT_EQ(writeAt(game, 0).size(), 10u);
    game.tableId = 5;
    game.gameId = 7;
    game.jpp = -1;
    game.jrp = 32;
    EXPECT_EQ(game.size(0), 8u + 1 + 3);
    recordtest::expectRoundTripEqual(game);
    EXPECT_EQ(game.toString(0), "CJackpotGameInfo( tableId=5, gameId=7, jpp=-1, jrp=32)");

    const struct
    {
        std::int64_t jpp;
        std::int64_t jrp;
        bool has;
    } cases[] = {{0, 0, false}, {-5, 0, false}, {-1, -1, false}, {1, 0, true}, {-9, 3, true}};
    for (const auto& c : cases) {
        game.jpp = c.jpp;
        game.jrp = c.jrp;
        EXPECT_EQ(game.hasAmounts(), c.has) << c.jpp << " " << c.jrp;
    }
    game.setGame(1, 2);
    EXPECT_EQ(game.tableId, 1u);
    EXPECT_EQ(game.gameId, 2u);
    EXPECT_FALSE(game.hasAmounts());
}

TEST(ReferenceDataRecords, Features)
{
    initConverterTables();
    const CPlayerFeatureInfo player;
    EXPECT_EQ(writeAt(player, 0).size(), 37u);
    EXPECT_EQ(player.toString(0), "CPlayerFeatureInfo( plr=0, FT=pft.unknown, on=0, "
                                  "exp=0000-00-00 00:00:00, expc=0, icon=, param=0 )");
    CPlayerFeatureInfo rabbit;
    rabbit.plr = 3;
    rabbit.FT = 'R';
    rabbit.on = true;
    rabbit.icon = "rabbit.png";
    EXPECT_EQ(rabbit.fieldsToString(),
              "plr=3, FT=pft.rabbit-hunting, on=1, exp=0000-00-00 00:00:00, expc=0, "
              "icon=rabbit.png, param=0");
    recordtest::expectRoundTripEqual(rabbit);

    CClubFeatureInfo club;
    EXPECT_EQ(writeAt(club, 0).size(), 45u);
    EXPECT_EQ(club.toString(0), "CClubFeatureInfo( clb=0, FT=cft.unknown, on=0, "
                                "exp=0000-00-00 00:00:00, expc=0, lvl=0, lcmmgr=0, lcmmbr=0, "
                                "latcu=0, latju=0 )");
    club.FT = 'L';
    club.lvl = 3;
    club.latju = true;
    EXPECT_EQ(club.fieldsToString(), "clb=0, FT=cft.level, on=0, exp=0000-00-00 00:00:00, "
                                     "expc=0, lvl=3, lcmmgr=0, lcmmbr=0, latcu=0, latju=1");
    recordtest::expectRoundTripEqual(club);

    // Any byte for FT; any non-zero flag byte is true.
    Bytes bytes = writeAt(CClubFeatureInfo(), 0);
    bytes[4] = 0xF0;
    bytes[5] = 0x02;
    bytes[bytes.size() - 1] = 0x40;
    const auto back = recordtest::readBack<CClubFeatureInfo>(bytes, 0);
    EXPECT_EQ(back.FT, static_cast<char>(0xF0));
    EXPECT_TRUE(back.on);
    EXPECT_TRUE(back.latju);
    EXPECT_EQ(back.fieldsToString().startsWith("clb=0, FT=default, on=1"), true);
}

} // namespace
} // namespace Poker
