#pragma once
// The games and stakes configurations that hang off the client configuration.
//
// CPokerGamesConfiguration says which lobby sections and which game types the build offers;
// CPokerStakesConfiguration sorts an amount into a stake level by four thresholds. Both are
// QObjects with named properties (no change signal, no read-only guard of their own), owned
// by the client configuration. Their meta-objects come from moc, which expands the flag table
// below into the property declarations.
//
// Threads: written only by the start-up code on the main thread; read from any thread after.

#include <QObject>

#include <cstdint>

namespace Poker::common {

// One row per property, in property-index order:
//   FLAG(name, default, desktop, gameType)  a stored flag; `desktop` is the desktop build's
//                                           value or VQ_KEEP; `gameType` the code it enables
//                                           (0 for lobby sections)
//   COMPUTED(name)                          read-only: any of the three rummy flags
// clang-format off
#define VQ_GAMES_CONFIGURATION_FLAGS(FLAG, COMPUTED)                                               \
    FLAG(enablePromo, false, true, 0)                                                              \
    FLAG(enableCashTables, true, VQ_KEEP, 0)                                                       \
    FLAG(enableTournaments, true, VQ_KEEP, 0)                                                      \
    FLAG(enableSitAndGo, true, VQ_KEEP, 0)                                                         \
    FLAG(enableRapidPoker, false, VQ_KEEP, 0)                                                      \
    FLAG(enableSpinAndGo, true, false, 0)                                                          \
    FLAG(enableCasino, false, VQ_KEEP, 0)                                                          \
    FLAG(enableSportsBook, false, VQ_KEEP, 0)                                                      \
    COMPUTED(enableRummyGames)                                                                     \
    FLAG(enableLuckyHand, false, VQ_KEEP, 0)                                                       \
    FLAG(enableRewards, false, VQ_KEEP, 0)                                                         \
    FLAG(enableHoldem, true, VQ_KEEP, 'H')                                                         \
    FLAG(enablePineappleHoldem, false, VQ_KEEP, 'J')                                               \
    FLAG(enableSixplusHoldem, false, VQ_KEEP, '6')                                                 \
    FLAG(enableTritonHoldem, false, VQ_KEEP, 'Z')                                                  \
    FLAG(enableOmaha, true, VQ_KEEP, 'O')                                                          \
    FLAG(enableOmahaHl, true, VQ_KEEP, 'P')                                                        \
    FLAG(enableOmaha5, false, true, 'X')                                                           \
    FLAG(enableOmaha5Hl, false, true, 'G')                                                         \
    FLAG(enableOmaha6, false, true, '[')                                                           \
    FLAG(enableOmaha6Hl, false, true, ']')                                                         \
    FLAG(enableCourchevel, false, true, 'Y')                                                       \
    FLAG(enableStud, true, false, 'S')                                                             \
    FLAG(enableStudHl, true, false, 'T')                                                           \
    FLAG(enableRazz, false, VQ_KEEP, 'R')                                                          \
    FLAG(enableChinese, false, VQ_KEEP, 'N')                                                       \
    FLAG(enableChineseOpenFace, false, VQ_KEEP, 'F')                                               \
    FLAG(enableChineseOpenFaceTurbo, false, VQ_KEEP, 'U')                                          \
    FLAG(enableChineseOpenFacePineapple, false, VQ_KEEP, 'I')                                      \
    FLAG(enableChineseOpenFace27Pineapple, false, VQ_KEEP, 'L')                                    \
    FLAG(enableChineseOpenFaceProgrPineapple, false, VQ_KEEP, 'M')                                 \
    FLAG(enable27TripleDraw, false, VQ_KEEP, 'D')                                                  \
    FLAG(enable27SingleDraw, false, VQ_KEEP, '^')                                                  \
    FLAG(enableBadugi, false, VQ_KEEP, 'B')                                                        \
    FLAG(enableBadeucy, false, VQ_KEEP, 'E')                                                       \
    FLAG(enableBadacey, false, VQ_KEEP, 'C')                                                       \
    FLAG(enable7aDrawHoldem, false, VQ_KEEP, 'Q')                                                  \
    FLAG(enableRummyPoints, false, VQ_KEEP, 'A')                                                   \
    FLAG(enableRummyDeals, false, VQ_KEEP, 'V')                                                    \
    FLAG(enableRummyPool, false, VQ_KEEP, 'W')                                                     \
    FLAG(enableTurkish, false, VQ_KEEP, 'K')                                                       \
    FLAG(enableTelesina, false, VQ_KEEP, '\\')                                                     \
    FLAG(enableTelesinaVela, false, VQ_KEEP, '_')                                                  \
    FLAG(enable7aTelesina, false, VQ_KEEP, '`')                                                    \
    FLAG(enable7aTelesinaVela, false, VQ_KEEP, 'a')                                                \
    FLAG(enableMixedGames, false, VQ_KEEP, '#')                                                    \
    FLAG(enableCallBreak, false, VQ_KEEP, 'b')                                                     \
    FLAG(enableBig2, false, VQ_KEEP, 'c')
// clang-format on

// The game type that the unexposed custom-games flag enables.
inline constexpr int kCustomGameType = '"';

class CPokerGamesConfiguration : public QObject
{
    Q_OBJECT

    // Stored flags are bound to their members and written silently; the computed one is
    // read-only.
#define VQ_GC_QPROPERTY_FLAG(name, defaultValue, desktopValue, gameType)                           \
    Q_PROPERTY(bool name MEMBER name)
#define VQ_GC_QPROPERTY_COMPUTED(name) Q_PROPERTY(bool name READ name)
    VQ_GAMES_CONFIGURATION_FLAGS(VQ_GC_QPROPERTY_FLAG, VQ_GC_QPROPERTY_COMPUTED)
#undef VQ_GC_QPROPERTY_FLAG
#undef VQ_GC_QPROPERTY_COMPUTED

public:
    CPokerGamesConfiguration() = default;
    ~CPokerGamesConfiguration() override;

    // True when any rummy game is enabled.
    bool enableRummyGames() const noexcept
    {
        return enableRummyPoints || enableRummyDeals || enableRummyPool;
    }

    // The flag that enables the game type (the custom code '"' included); false for a code
    // that no flag enables.
    bool isGameTypeEnabled(int gameType) const noexcept;

#define VQ_GC_DECLARE_FLAG(name, defaultValue, desktopValue, gameType) bool name = defaultValue;
#define VQ_GC_DECLARE_COMPUTED(name)
    VQ_GAMES_CONFIGURATION_FLAGS(VQ_GC_DECLARE_FLAG, VQ_GC_DECLARE_COMPUTED)
#undef VQ_GC_DECLARE_FLAG
#undef VQ_GC_DECLARE_COMPUTED

    // Enables the custom game type; no property exposes it and nothing sets it.
    bool enableCustomGames = false;
};

// Stake levels, as the lobby's stake filters number them.
enum EStakeLevel : int
{
    kStakeLevelHigh = 1,
    kStakeLevelMedium = 2,
    kStakeLevelLow = 3,
    kStakeLevelMicro = 4,
    kStakeLevelBelow = 5,
};

class CPokerStakesConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 micro MEMBER micro)
    Q_PROPERTY(qint64 low MEMBER low)
    Q_PROPERTY(qint64 medium MEMBER medium)
    Q_PROPERTY(qint64 high MEMBER high)

public:
    CPokerStakesConfiguration() = default;
    ~CPokerStakesConfiguration() override;

    // First match wins: at or above high 1; medium 2; low 3; micro (when micro > 0) 4; else 5.
    int stakeLevel(std::int64_t amount) const noexcept;

    // Thresholds in minor units of the money.
    qint64 micro = 0;
    qint64 low = 0;
    qint64 medium = 0;
    qint64 high = 0;
};

} // namespace Poker::common
