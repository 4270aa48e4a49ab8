// The client configuration: every property by name through the Qt property system, defaults,
// the slider button lists, the read-only guard (exit code 69), the desktop values and the
// consistency check; the games and stakes configurations.

#include "base/exceptions.h"
#include "config/brand_defaults.h"
#include "config/games_configuration.h"
#include "config/poker_configuration.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QVariant>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Poker::common {
namespace {

// A value different from `value`, of the property's own type.
QVariant pokerConfigurationOtherValue(const QVariant& value)
{
    switch (static_cast<int>(value.type())) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::UInt:
        return value.toUInt() + 7u;
    case QMetaType::Int:
        return value.toInt() == 7 ? 8 : 7;
    case QMetaType::Double:
        return value.toDouble() + 0.5;
    case QMetaType::QString:
        return value.toString() + QStringLiteral("-changed");
    default:
        break;
    }
    if (value.userType() == qMetaTypeId<QList<int>>()) {
        QList<int> list = value.value<QList<int>>();
        list.append(123);
        return QVariant::fromValue(list);
    }
    return QVariant();
}

// QVariant compares QList<int> by address; compare the lists themselves.
bool pokerConfigurationSame(const QVariant& a, const QVariant& b)
{
    if (a.userType() == qMetaTypeId<QList<int>>() && b.userType() == a.userType()) {
        return a.value<QList<int>>() == b.value<QList<int>>();
    }
    return a == b;
}

std::vector<QString> pokerConfigurationScriptErrors;

void recordPokerConfigurationScriptError(QObject*, const QString& message)
{
    pokerConfigurationScriptErrors.push_back(message);
}

class PokerConfigurationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pokerConfigurationScriptErrors.clear();
        CPokerConfiguration::setScriptErrorReporter(&recordPokerConfigurationScriptError);
        QObject::connect(&config, &CPokerConfiguration::configurationChanged,
                         [this] { ++changes; });
    }
    void TearDown() override { CPokerConfiguration::setScriptErrorReporter(nullptr); }

    QVariantList sliderList(std::initializer_list<QVariantMap> maps)
    {
        QVariantList list;
        for (const QVariantMap& map : maps) {
            list.append(map);
        }
        return list;
    }

    CPokerConfiguration config;
    int changes = 0;
};

TEST_F(PokerConfigurationTest, MetaObjectListsTheNamedProperties)
{
    const QMetaObject* meta = config.metaObject();
    EXPECT_STREQ(meta->className(), "Poker::common::CPokerConfiguration");
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), 149);

    struct SExpected
    {
        int index;
        const char* name;
        const char* typeName;
        bool writable;
    };
    const SExpected expected[] = {
        {0, "alwaysConfirmClosingApp", "bool", true},
        {2, "anonymizePlayerNameWithNumOfStartingChars", "uint", true},
        {7, "buyInSliderButtons", "QVariantList", true},
        {10, "checkServerCertificate", "bool", true},
        {12, "clubGameAllowedPlayTimeSeconds", "QList<int>", true},
        {26, "displayFoldActonUntilEndOfHand", "bool", true},
        {36, "enableAppsFlyer", "bool", false},
        {37, "enableInAppPurchasing", "bool", false},
        {41, "enableWebSocketFrameDistiler", "bool", true},
        {84, "tableSceneAnimationDurationFactor", "double", true},
        {105, "useCustomPlayerSubrate", "bool", true},
        {122, "usePlayerLevelAsRaiting", "bool", true},
        {144, "useOTPLogin", "bool", true},
        {145, "gamesConfiguration", "Poker::common::CPokerGamesConfiguration*", true},
        {148, "tableStakesConfiguration", "Poker::common::CPokerStakesConfiguration*", true},
    };
    for (const SExpected& e : expected) {
        SCOPED_TRACE(e.name);
        const QMetaProperty property = meta->property(meta->propertyOffset() + e.index);
        EXPECT_STREQ(property.name(), e.name);
        EXPECT_STREQ(property.typeName(), e.typeName);
        EXPECT_EQ(property.isWritable(), e.writable);
        EXPECT_TRUE(property.hasNotifySignal());
        EXPECT_EQ(property.notifySignal().name(), QByteArray("configurationChanged"));
    }
    EXPECT_EQ(meta->indexOfSignal("configurationChanged()"), meta->methodOffset());
    EXPECT_EQ(meta->indexOfSlot("onConfigurationChanged()"), meta->methodOffset() + 1);

    QObject* object = &config;
    EXPECT_EQ(qobject_cast<CPokerConfiguration*>(object), &config);
    EXPECT_TRUE(object->inherits("CSingleton<CPokerConfiguration>"));
}

TEST_F(PokerConfigurationTest, EveryPropertyIsReadableAndWritableByName)
{
    const QMetaObject* meta = config.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        SCOPED_TRACE(property.name());
        const QVariant value = config.property(property.name());
        ASSERT_TRUE(value.isValid());
        const QVariant other = pokerConfigurationOtherValue(value);
        if (!other.isValid()) {
            continue; // slider lists and objects: below
        }
        const int before = changes;
        EXPECT_EQ(config.setProperty(property.name(), other), property.isWritable());
        if (property.isWritable()) {
            EXPECT_TRUE(pokerConfigurationSame(config.property(property.name()), other));
            EXPECT_EQ(changes, before + 1);
            // An equal value changes nothing and signals nothing.
            EXPECT_TRUE(config.setProperty(property.name(), other));
            EXPECT_EQ(changes, before + 1);
        } else {
            EXPECT_TRUE(pokerConfigurationSame(config.property(property.name()), value));
        }
    }

    // The names reach the members the code reads.
#define VQ_PCT_CHECK_VALUE(type, name, defaultValue, desktopValue)                                 \
    EXPECT_TRUE(pokerConfigurationSame(QVariant::fromValue(config.name), config.property(#name)))  \
        << #name;
#define VQ_PCT_IGNORE(...)
    VQ_POKER_CONFIGURATION_PROPERTIES(VQ_PCT_CHECK_VALUE, VQ_PCT_IGNORE, VQ_PCT_IGNORE,
                                      VQ_PCT_IGNORE)
#undef VQ_PCT_CHECK_VALUE
#undef VQ_PCT_IGNORE
}

TEST_F(PokerConfigurationTest, ConstructorDefaults)
{
    // The server certificate is checked unless a build turns it off.
    EXPECT_TRUE(config.checkServerCertificate);
    EXPECT_TRUE(config.hideMoneyTextWhileSittingOut);
    EXPECT_TRUE(config.requireMobileInitialLogin);
    EXPECT_TRUE(config.showSatelliteAsRegular);
    EXPECT_FALSE(config.alwaysConfirmClosingApp);
    EXPECT_FALSE(config.useParallelAnimations);
    EXPECT_FALSE(config.enableAppsFlyer());
    EXPECT_EQ(config.lobbyWsURI, QStringLiteral("/"));
    EXPECT_TRUE(config.clientSkinKey.isEmpty());
    EXPECT_EQ(config.maxTableDialogsNumber, 2147483647);
    EXPECT_EQ(config.maxLoaderParallelDownloads, 1);
    EXPECT_EQ(config.timeToShowLastPlayerAction, 4294967295u);
    EXPECT_EQ(config.specificMoneyTypeToUseWithRealMoneyInFilter, 95);
    EXPECT_EQ(config.tableSceneAnimationDurationFactor, 1.0);
    EXPECT_EQ(config.tableAllowedStakeTypes, (QList<int>{0, 4, 3, 2, 1}));
    EXPECT_EQ(config.tournamentSpeeds, (QList<int>{2147483647}));
    EXPECT_EQ(config.clubTournamentAllowedLevelTimeSeconds, (QList<int>{180, 300, 480, 600}));
    EXPECT_EQ(config.clubGameExtendPlayTimeSeconds.size(), 11);
    EXPECT_EQ(config.clubGameExtendPlayTimeSeconds.last(), 259200);

    ASSERT_EQ(config.buyInSliderButtons.size(), 4u);
    EXPECT_EQ(config.buyInSliderButtons[1].type, BuyInSliderButton::Percent);
    EXPECT_EQ(config.buyInSliderButtons[1].value, 0.3333333333333333);
    EXPECT_EQ(config.buyInSliderButtons[2].value, 0.6666666666666666);
    EXPECT_EQ(config.buyInSliderButtons[3].type, BuyInSliderButton::Max);
    ASSERT_EQ(config.buyInSliderButtonsWithBlinds.size(), 5u);
    EXPECT_EQ(config.buyInSliderButtonsWithBlinds[3].value, 150.0);

    ASSERT_NE(config.gamesConfiguration, nullptr);
    EXPECT_TRUE(config.gamesConfiguration->enableHoldem);
    EXPECT_EQ(config.tableStakesConfiguration->high, 0);
}

TEST_F(PokerConfigurationTest, SliderButtonsAsMaps)
{
    const QVariantList defaults = config.property("buyInSliderButtonsWithBlinds").toList();
    ASSERT_EQ(defaults.size(), 5);
    EXPECT_EQ(defaults[1].toMap().value(QStringLiteral("type")).toString(),
              QStringLiteral("BigBlind"));
    EXPECT_EQ(defaults[1].toMap().value(QStringLiteral("value")).toDouble(), 50.0);

    const QVariantList half = sliderList(
        {{{QStringLiteral("type"), QStringLiteral("Percent")}, {QStringLiteral("value"), 0.5}}});
    EXPECT_TRUE(config.setProperty("buyInSliderButtons", half));
    ASSERT_EQ(config.buyInSliderButtons.size(), 1u);
    EXPECT_EQ(config.buyInSliderButtons[0], (BuyInSliderButton{BuyInSliderButton::Percent, 0.5}));
    EXPECT_EQ(config.property("buyInSliderButtons").toList(), half);
    // The list is replaced without a signal.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(pokerConfigurationScriptErrors.empty());

    struct SBad
    {
        QVariantList list;
        const char* error;
    };
    const SBad cases[] = {
        {sliderList(
             {{{QStringLiteral("type"), QStringLiteral("Min")}, {QStringLiteral("value"), 0}},
              {{QStringLiteral("type"), QStringLiteral("percent")},
               {QStringLiteral("value"), 0.5}}}),
         "Invalid object is passed to buyInSliderButtons property. Wrong type value percent"},
        {sliderList({{{QStringLiteral("type"), QStringLiteral("Min")}}}),
         "Invalid object is passed to buyInSliderButtons property. The object must have fields: "
         "type (string) and value (double)"},
        {sliderList({{{QStringLiteral("type"), QStringLiteral("Max")},
                      {QStringLiteral("value"), QStringLiteral("many")}}}),
         "Invalid object is passed to buyInSliderButtons property. Can't convert many to double"},
        {QVariantList{QVariant(5)},
         "Invalid object is passed to buyInSliderButtons property. The object must have fields: "
         "type (string) and value (double)"},
    };
    for (const SBad& bad : cases) {
        SCOPED_TRACE(bad.error);
        config.buyInSliderButtons = defaultBuyInSliderButtons();
        pokerConfigurationScriptErrors.clear();
        EXPECT_TRUE(config.setProperty("buyInSliderButtons", bad.list));
        // A malformed list empties the property.
        EXPECT_TRUE(config.buyInSliderButtons.empty());
        ASSERT_EQ(pokerConfigurationScriptErrors.size(), 1u);
        EXPECT_EQ(pokerConfigurationScriptErrors[0].toStdString(), bad.error);
    }

    config.buyInSliderButtonsWithBlinds = defaultBuyInSliderButtonsWithBlinds();
    pokerConfigurationScriptErrors.clear();
    EXPECT_TRUE(config.setProperty("buyInSliderButtonsWithBlinds", QVariantList()));
    EXPECT_TRUE(config.buyInSliderButtonsWithBlinds.empty());
    EXPECT_TRUE(pokerConfigurationScriptErrors.empty());
}

TEST_F(PokerConfigurationTest, OwnedConfigurationObjects)
{
    QObject* games = config.property("gamesConfiguration").value<QObject*>();
    EXPECT_EQ(games, config.gamesConfiguration);
    EXPECT_EQ(qobject_cast<CPokerGamesConfiguration*>(games), config.gamesConfiguration);
    EXPECT_NE(QMetaType::type("Poker::common::CPokerStakesConfiguration*"), QMetaType::UnknownType);
    EXPECT_EQ(config.property("sngBuyInPlusEntryFeeLevelConfiguration")
                  .value<CPokerStakesConfiguration*>(),
              config.sngBuyInPlusEntryFeeLevelConfiguration);
    EXPECT_TRUE(games->setProperty("enableRazz", true));
    EXPECT_TRUE(config.gamesConfiguration->enableRazz);
    EXPECT_EQ(changes, 0);
}

TEST_F(PokerConfigurationTest, StringConnectionsReachTheSlot)
{
    int received = 0;
    QObject receiver;
    EXPECT_TRUE(
        QObject::connect(&config, SIGNAL(configurationChanged()), &receiver, SLOT(deleteLater())));
    QObject::connect(&config, &CPokerConfiguration::configurationChanged, &receiver,
                     [&received] { ++received; });
    config.setProperty("showWinChance", true);
    EXPECT_EQ(received, 1);
}

TEST_F(PokerConfigurationTest, ReadOnlyModeIgnoresEqualAndDirectWrites)
{
    config.setReadOnly();
    config.setReadOnly();
    EXPECT_TRUE(config.isReadOnly());
    EXPECT_TRUE(config.setProperty("showWinChance", config.showWinChance));
    config.useServersPing = !config.useServersPing;
    config.setProperty("buyInSliderButtons", QVariantList());
    config.gamesConfiguration->setProperty("enableOmaha", false);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(config.isReadOnly());
}

using PokerConfigurationDeathTest = PokerConfigurationTest;

TEST_F(PokerConfigurationDeathTest, ChangeInReadOnlyModeEndsTheProcess)
{
    config.setReadOnly();
    EXPECT_EXIT(config.setProperty("showWinChance", !config.showWinChance),
                ::testing::ExitedWithCode(69),
                "CPokerConfiguration: a property value changed in read-only mode, exiting");
    EXPECT_EXIT(config.setProperty("lobbyWsURI", QStringLiteral("/ws")),
                ::testing::ExitedWithCode(69), "read-only mode");
}

TEST(PokerConfigurationDesktopTest, DesktopValues)
{
    CPokerConfiguration config;
    applyDesktopDefaults(config);
    EXPECT_TRUE(config.isReadOnly());

    EXPECT_TRUE(config.alwaysConfirmClosingApp);
    EXPECT_EQ(config.clientSkinKey, QStringLiteral("velmarquist"));
    EXPECT_EQ(config.webApiClientId, QStringLiteral("velmarquist"));
    EXPECT_FALSE(config.hideMoneyTextWhileSittingOut);
    EXPECT_EQ(config.maxLoaderParallelDownloads, 5);
    EXPECT_EQ(config.timeToShowLastPlayerAction, 2500u);
    EXPECT_EQ(config.tournamentSpeeds, (QList<int>{180, 300, 480, 720, 900, 2147483647}));
    EXPECT_TRUE(config.useParallelAnimations);
    EXPECT_TRUE(config.useParallelAnimationsCardToWidow);
    EXPECT_TRUE(config.useGeoLocationStartAtTableOpen);
    EXPECT_FALSE(config.useGeoLocationCheckForLogin);
    EXPECT_FALSE(config.requireDesktopInitialLogin);
    EXPECT_TRUE(config.showWinChance);
    EXPECT_TRUE(config.useTournamentSummarizedPrizePoolDisplay);
    EXPECT_FALSE(config.useTournamentSummarizedBuyInDisplay);
    // Not a desktop value: the safe constructor default stays.
    EXPECT_TRUE(config.checkServerCertificate);

    const CPokerGamesConfiguration& games = *config.gamesConfiguration;
    EXPECT_TRUE(games.enablePromo);
    EXPECT_FALSE(games.enableSpinAndGo);
    EXPECT_TRUE(games.enableCourchevel);
    EXPECT_TRUE(games.enableOmaha6Hl);
    EXPECT_FALSE(games.enableStud);
    EXPECT_FALSE(games.enableStudHl);
    EXPECT_TRUE(games.enableCashTables);
    EXPECT_FALSE(games.enableRummyGames());

    EXPECT_EQ(config.scheduledBuyInPlusEntryFeeLevelConfiguration->medium, 2000);
    EXPECT_EQ(config.sngBuyInPlusEntryFeeLevelConfiguration->high, 10000);
    const CPokerStakesConfiguration& table = *config.tableStakesConfiguration;
    EXPECT_EQ(table.micro, 0);
    struct SLevel
    {
        std::int64_t amount;
        int level;
    };
    for (const SLevel& c : {SLevel{600, 2}, SLevel{601, 1}, SLevel{100, 3}, SLevel{101, 2},
                            SLevel{25, 5}, SLevel{26, 3}, SLevel{0, 5}}) {
        EXPECT_EQ(table.stakeLevel(c.amount), c.level) << c.amount;
    }
}

TEST(PokerConfigurationDesktopTest, ConsistencyCheck)
{
    {
        CPokerConfiguration config;
        applyDesktopDefaults(config);
        config.checkConsistency();
        EXPECT_EQ(config.clientSkinKey, QStringLiteral("velmarquist"));
    }
    {
        CPokerConfiguration config;
        config.useGeoLocationCheckForLogin = true;
        config.useGeoLocationStartAtTableOpen = true;
        config.webApiClientId = QStringLiteral("brand");
        try {
            config.checkConsistency();
            ADD_FAILURE() << "no exception";
        } catch (const orv::base::ELogicError& error) {
            EXPECT_STREQ(error.what(), "Poker Configuration error: useGeoLocationStartAtLogin and "
                                       "useGeoLocationStartAtTableOpen must be disabled while "
                                       "useGeoLocationCheckForLogin enabled!");
        }
        EXPECT_TRUE(config.clientSkinKey.isEmpty());
    }
    for (int combination = 0; combination < 4; ++combination) {
        CPokerConfiguration config;
        config.useGeoLocationStartAtLogin = (combination & 1) != 0;
        config.useGeoLocationStartAtTableOpen = (combination & 2) != 0;
        EXPECT_NO_THROW(config.checkConsistency());
    }
    {
        // The skin key is completed although the configuration is read-only.
        CPokerConfiguration config;
        config.setReadOnly();
        config.webApiClientId = QStringLiteral("brand");
        config.checkConsistency();
        EXPECT_EQ(config.clientSkinKey, QStringLiteral("brand"));
    }
    {
        CPokerConfiguration config;
        config.checkConsistency();
        EXPECT_TRUE(config.clientSkinKey.isEmpty());
    }
}

TEST(PokerGamesConfigurationTest, FlagsAndGameTypes)
{
    CPokerGamesConfiguration games;
    const QMetaObject* meta = games.metaObject();
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), 48);
    EXPECT_STREQ(meta->property(meta->propertyOffset() + 8).name(), "enableRummyGames");
    EXPECT_STREQ(meta->property(meta->propertyOffset() + 47).name(), "enableBig2");

    // The rummy flag is computed and refused.
    EXPECT_FALSE(games.property("enableRummyGames").toBool());
    EXPECT_FALSE(games.setProperty("enableRummyGames", true));
    EXPECT_TRUE(games.setProperty("enableRummyPool", true));
    EXPECT_TRUE(games.property("enableRummyGames").toBool());

    EXPECT_TRUE(games.isGameTypeEnabled('H'));
    EXPECT_TRUE(games.isGameTypeEnabled('W'));
    EXPECT_FALSE(games.isGameTypeEnabled('\\'));
    games.enableTelesina = true;
    EXPECT_TRUE(games.isGameTypeEnabled('\\'));
    EXPECT_FALSE(games.isGameTypeEnabled(kCustomGameType));
    games.enableCustomGames = true;
    EXPECT_TRUE(games.isGameTypeEnabled(kCustomGameType));
    EXPECT_FALSE(games.isGameTypeEnabled(0));

    CPokerStakesConfiguration stakes;
    EXPECT_TRUE(stakes.setProperty("micro", QVariant::fromValue<qint64>(5)));
    EXPECT_EQ(stakes.micro, 5);
    stakes.low = 10;
    stakes.medium = 20;
    stakes.high = 30;
    EXPECT_EQ(stakes.stakeLevel(5), kStakeLevelMicro);
    EXPECT_EQ(stakes.stakeLevel(4), kStakeLevelBelow);
    EXPECT_EQ(stakes.property("high").toLongLong(), 30);
}

TEST(PokerConfigurationSingletonTest, OneInstance)
{
    CSingletonHolder<CPokerConfiguration>& holder = CSingleton<CPokerConfiguration>::instance();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder.get(), &pokerConfiguration());
    EXPECT_EQ(&CSingleton<CPokerConfiguration>::instance(), &holder);
}

} // namespace
} // namespace Poker::common
