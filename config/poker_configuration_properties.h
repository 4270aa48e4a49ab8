#pragma once
// The table of the client configuration's properties, in property-index order.
//
// Every row is one property of Poker::common::CPokerConfiguration. The table is expanded by
// the configuration's header (members with their constructor defaults, and the Q_PROPERTY
// declarations that moc turns into the meta-object), by its source file (the slider lists'
// accessors) and by the brand defaults (the desktop build's values). A new row kind needs a
// Q_PROPERTY form in the header too. Row kinds:
//
//   VALUE(type, name, default, desktop)  a member bound directly to the property; `desktop`
//                                        is the desktop build's value or VQ_KEEP
//   SLIDER(name, default)                a buy-in slider button list, a list of maps to
//                                        generic code
//   COMPUTED(name)                       read-only, always false in this client
//   OBJECT(type, name)                   an owned configuration object
//
// The names are the names that skins and generic code use; they are written exactly so,
// including their spelling slips ("Acton", "Raiting", "Distiler", "Subrate").

// An int list value.
#define VQ_INTS(...) (QList<int>{__VA_ARGS__})

#define VQ_CLUB_PLAY_TIME_SECONDS                                                                  \
    VQ_INTS(3600, 7200, 10800, 14400, 18000, 21600, 28800, 43200, 86400, 172800, 259200)
#define VQ_TOURNAMENT_MAX_PLAYERS VQ_INTS(2, 4, 6, 9, 12, 18, 27, 45, 90)

// clang-format off
#define VQ_POKER_CONFIGURATION_PROPERTIES(VALUE, SLIDER, COMPUTED, OBJECT)                         \
    VALUE(bool, alwaysConfirmClosingApp, false, true)                                              \
    VALUE(bool, alwaysShowSharePrizePanel, false, VQ_KEEP)                                         \
    VALUE(unsigned, anonymizePlayerNameWithNumOfStartingChars, 0u, VQ_KEEP)                        \
    VALUE(bool, anonymizeTablesAndTournamentsName, false, VQ_KEEP)                                 \
    VALUE(QString, bonusCode, {}, VQ_KEEP)                                                         \
    VALUE(unsigned, bringTableToFrontAfterMilliseconds, 0u, VQ_KEEP)                               \
    VALUE(bool, bringTableToFrontWhileAutoOpenOptionDisabled, false, VQ_KEEP)                      \
    SLIDER(buyInSliderButtons, defaultBuyInSliderButtons())                                        \
    SLIDER(buyInSliderButtonsWithBlinds, defaultBuyInSliderButtonsWithBlinds())                    \
    VALUE(bool, checkBonusCodeToHideRealMoney, false, VQ_KEEP)                                     \
    /* The lobby server's certificate is verified unless a build turns this off. */                \
    VALUE(bool, checkServerCertificate, true, VQ_KEEP)                                             \
    VALUE(QString, clientSkinKey, {}, QStringLiteral("velmarquist"))                               \
    VALUE(QList<int>, clubGameAllowedPlayTimeSeconds, VQ_CLUB_PLAY_TIME_SECONDS, VQ_KEEP)          \
    VALUE(QList<int>, clubGameExtendPlayTimeSeconds, VQ_CLUB_PLAY_TIME_SECONDS, VQ_KEEP)           \
    VALUE(QList<int>, clubTableAllowedBuyInsInBb,                                                  \
          VQ_INTS(50, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 800), VQ_KEEP)             \
    VALUE(QList<int>, clubTournamentAllowedBuyIns,                                                 \
          VQ_INTS(10, 20, 50, 100, 200, 500, 750, 1000, 2000, 5000, 10000), VQ_KEEP)               \
    VALUE(QList<int>, clubTournamentAllowedChips,                                                  \
          VQ_INTS(50, 100, 150, 200, 300, 500, 750, 1000, 2000, 5000), VQ_KEEP)                    \
    VALUE(QList<int>, clubTournamentAllowedLevelTimeSeconds, VQ_INTS(180, 300, 480, 600), VQ_KEEP) \
    VALUE(QList<int>, clubTournamentAllowedLevelsBeforeBreak,                                      \
          VQ_INTS(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), VQ_KEEP)                                         \
    VALUE(QList<int>, clubTournamentAllowedMaxPlayers,                                             \
          VQ_INTS(2, 5, 10, 15, 20, 25, 50, 75, 100, 150, 200, 500), VQ_KEEP)                      \
    VALUE(int, decreaseRemainingSecondsOnMilliseconds, 0, VQ_KEEP)                                 \
    VALUE(QString, defaultCountryIsoCode, {}, VQ_KEEP)                                             \
    VALUE(bool, disableAndroidApkAutoUpdate, false, VQ_KEEP)                                       \
    VALUE(bool, disableFixedLimitTables, false, VQ_KEEP)                                           \
    VALUE(bool, disableLocalHandsHistory, false, VQ_KEEP)                                          \
    VALUE(bool, displayAvatarOnDisconnectedCashTables, false, VQ_KEEP)                             \
    VALUE(bool, displayFoldActonUntilEndOfHand, false, VQ_KEEP)                                    \
    VALUE(bool, displayOwnNickAtTableSeat, false, true)                                            \
    VALUE(bool, displayOwnPerformedActions, false, true)                                           \
    VALUE(bool, displayOwnPopupChatMessages, false, VQ_KEEP)                                       \
    VALUE(bool, displaySitAndGoTournamentsAsScheduled, false, VQ_KEEP)                             \
    VALUE(bool, displaySitAndGoTournamentsPinToTopAsScheduled, false, VQ_KEEP)                     \
    VALUE(bool, displaySpinAndGoTournamentsAsSitAndGo, false, VQ_KEEP)                             \
    VALUE(bool, displayStraddleActonUntilEndOfRound, false, VQ_KEEP)                               \
    VALUE(bool, dontUseMoneyTypeSelector, false, VQ_KEEP)                                          \
    VALUE(bool, dontUseRakeAnimation, false, true)                                                 \
    COMPUTED(enableAppsFlyer)                                                                      \
    COMPUTED(enableInAppPurchasing)                                                                \
    VALUE(bool, enableAllGamesInTablesListByDefault, false, true)                                  \
    VALUE(bool, enableRemotePushNotificationsForAllUsers, false, true)                             \
    VALUE(bool, enableSimpleSocket, false, VQ_KEEP)                                                \
    VALUE(bool, enableWebSocketFrameDistiler, false, VQ_KEEP)                                      \
    VALUE(QString, endpointsEncryptionHash, {}, VQ_KEEP)                                           \
    VALUE(QString, endpointsEncryptionSalt, {}, VQ_KEEP)                                           \
    VALUE(bool, facebookOauthEnabled, false, VQ_KEEP)                                              \
    VALUE(bool, gaUseNickname, false, true)                                                        \
    VALUE(unsigned, geoLocationReportingIntervalSeconds, 0u, VQ_KEEP)                              \
    VALUE(bool, googleOauthEnabled, false, VQ_KEEP)                                                \
    VALUE(bool, hideWaitBBCheckBoxOnTables, false, VQ_KEEP)                                        \
    VALUE(bool, hideBetRaiseAnyCheckBoxOnUnlimitedTables, false, true)                             \
    VALUE(bool, hideDisconnectedTextWhileActionBalloon, false, VQ_KEEP)                            \
    VALUE(bool, hideEmptyTablesInListByDefault, false, VQ_KEEP)                                    \
    VALUE(bool, hideErrorMsgAboutStakeOutOfRange, false, VQ_KEEP)                                  \
    VALUE(bool, hideMoneyTextWhileSittingOut, true, false)                                         \
    VALUE(bool, hideNameSuffixInTableAndTournamentLists, false, true)                              \
    VALUE(bool, hideNickTextWhileActionBalloon, false, true)                                       \
    VALUE(bool, hideNickTextWhileTurnTimeBar, false, true)                                         \
    VALUE(bool, hideSeatStackCurrencyUnit, false, VQ_KEEP)                                         \
    VALUE(bool, hideSittingOutTextWhileDisconnected, false, VQ_KEEP)                               \
    VALUE(bool, inverseDontConfirmFold, false, VQ_KEEP)                                            \
    VALUE(QString, lobbyWsURI, QStringLiteral("/"), VQ_KEEP)                                       \
    VALUE(bool, limitDiacriticSymbolsInChat, false, VQ_KEEP)                                       \
    VALUE(QString, mainCurrencyIsoCode, {}, VQ_KEEP)                                               \
    VALUE(unsigned, mainLobbyCurrencyExchangeRateUpdatePeriodInMinutes, 0u, VQ_KEEP)               \
    VALUE(int, maxTableDialogsNumber, 2147483647, VQ_KEEP)                                         \
    VALUE(int, maxLoaderParallelDownloads, 1, 5)                                                   \
    VALUE(int, minimalPlayerTurnMilliseconds, 0, VQ_KEEP)                                          \
    VALUE(QString, phoneNumberLogonPrefix, {}, VQ_KEEP)                                            \
    VALUE(bool, postIpResolverRequest, false, VQ_KEEP)                                             \
    VALUE(unsigned, replayRequestFlags, 0u, VQ_KEEP)                                               \
    VALUE(bool, requireDesktopInitialLogin, false, VQ_KEEP)                                        \
    VALUE(bool, requireMobileInitialLogin, true, VQ_KEEP)                                          \
    VALUE(bool, saveHandsHistoryByDefault, false, VQ_KEEP)                                         \
    VALUE(bool, savePlayerChatColorOnServer, false, VQ_KEEP)                                       \
    VALUE(unsigned, serversPingIntervalSecs, 0u, VQ_KEEP)                                          \
    VALUE(bool, showBalanceInPreferredCurrency, false, VQ_KEEP)                                    \
    VALUE(bool, showOnlyAloneDrawCardsOrStandPatActionButton, false, VQ_KEEP)                      \
    VALUE(bool, showSelectedPartOfCardsInHoldem, false, VQ_KEEP)                                   \
    VALUE(bool, showSatelliteAsRegular, true, VQ_KEEP)                                             \
    VALUE(bool, showTrailingZerosAfterPointInCashTables, false, VQ_KEEP)                           \
    VALUE(bool, useOtherDisplayPlaynowTables, false, VQ_KEEP)                                      \
    VALUE(bool, showWinChance, false, true)                                                        \
    VALUE(int, specificMoneyTypeToUseWithRealMoneyInFilter, 95, VQ_KEEP)                           \
    VALUE(QList<int>, tableAllowedStakeTypes, VQ_INTS(0, 4, 3, 2, 1), VQ_KEEP)                     \
    VALUE(double, tableSceneAnimationDurationFactor, 1.0, VQ_KEEP)                                 \
    VALUE(unsigned, timeToShowLastPlayerAction, 4294967295u, 2500u)                                \
    VALUE(QList<int>, tournamentAllowedMaxPlayers, VQ_TOURNAMENT_MAX_PLAYERS,                      \
          VQ_TOURNAMENT_MAX_PLAYERS)                                                               \
    VALUE(QList<int>, tournamentAllowedStakeTypes, VQ_INTS(0, 4, 3, 2, 1), VQ_KEEP)                \
    VALUE(QList<int>, tournamentSpeeds, VQ_INTS(2147483647),                                       \
          VQ_INTS(180, 300, 480, 720, 900, 2147483647))                                            \
    VALUE(bool, useActionInfoBalloons, false, true)                                                \
    VALUE(bool, useDrawGameInfoBalloons, false, VQ_KEEP)                                           \
    VALUE(bool, useAddonDialogOnlyForInformation, false, VQ_KEEP)                                  \
    VALUE(bool, useAdvancedBetSliderLogic, false, VQ_KEEP)                                         \
    VALUE(bool, useAllInConfirmationMsgBox, false, VQ_KEEP)                                        \
    VALUE(bool, useAutoUpdate, false, VQ_KEEP)                                                     \
    VALUE(bool, useBigBlindInStakesFilter, false, VQ_KEEP)                                         \
    VALUE(bool, useCashGamePointsWithRealMoneyInFilter, false, VQ_KEEP)                            \
    VALUE(bool, useChangeCashButtons, false, true)                                                 \
    VALUE(bool, useChangeCashButtonsAdvancedBehavior, false, VQ_KEEP)                              \
    VALUE(bool, useChangeCashButtonsOnTable, false, VQ_KEEP)                                       \
    VALUE(bool, useChatMessagePopups, false, true)                                                 \
    VALUE(bool, useChineseInvalidHandMsgBox, false, true)                                          \
    VALUE(bool, useClubsParadigm, false, VQ_KEEP)                                                  \
    VALUE(bool, useContextBanners, false, true)                                                    \
    VALUE(bool, useCurrencyPrecisionsForNoFundsThreshold, false, VQ_KEEP)                          \
    VALUE(bool, useCustomPlayerSubrate, false, VQ_KEEP)                                            \
    VALUE(bool, useDefaultMoneyTypeAsDisplay, false, VQ_KEEP)                                      \
    VALUE(bool, useDontConfirmTournamentStart, false, VQ_KEEP)                                     \
    VALUE(bool, useGeoLocationCheckForLogin, false, VQ_KEEP)                                       \
    VALUE(bool, useGeoLocationStartAtLogin, false, VQ_KEEP)                                        \
    VALUE(bool, useGeoLocationStartAtTableOpen, false, true)                                       \
    VALUE(bool, useGeoLocationReporting, false, true)                                              \
    VALUE(bool, useGoogleAnalytics, false, true)                                                   \
    VALUE(bool, useWebengage, false, VQ_KEEP)                                                      \
    VALUE(bool, useHandNumOnTable, false, VQ_KEEP)                                                 \
    VALUE(bool, useHardcodedAppCaption, false, true)                                               \
    VALUE(bool, useIntegerBuyInForPlayMoney, false, VQ_KEEP)                                       \
    VALUE(bool, useLocalPushNotifications, false, VQ_KEEP)                                         \
    VALUE(bool, useNoStraddle, false, VQ_KEEP)                                                     \
    VALUE(bool, useParallelAnimations, false, true)                                                \
    VALUE(bool, useParallelAnimationsCardToPlayer, false, true)                                    \
    VALUE(bool, useParallelAnimationsCardToWidow, false, true)                                     \
    VALUE(bool, usePlayerLevelAsRaiting, false, VQ_KEEP)                                           \
    VALUE(bool, usePreferredMoneyTypeAsDisplay, false, VQ_KEEP)                                    \
    VALUE(bool, useRememberMeInsteadRememberPassword, false, VQ_KEEP)                              \
    VALUE(bool, useRemotePushNotifications, false, true)                                           \
    VALUE(bool, useResponsibleGaming, false, true)                                                 \
    VALUE(bool, useSeatHighlightingForPlayerTurn, false, true)                                     \
    VALUE(bool, useSeparateBalancesForPlayNow, false, VQ_KEEP)                                     \
    VALUE(bool, useSequentialAnimationsPotToPlayer, false, VQ_KEEP)                                \
    VALUE(bool, useServersPing, false, true)                                                       \
    VALUE(bool, useSilentAllInPlayerActions, false, VQ_KEEP)                                       \
    VALUE(bool, useSilentDeclineStraddle, false, VQ_KEEP)                                          \
    VALUE(bool, useSittingOutText, false, true)                                                    \
    VALUE(bool, useTableFundsToBbConversion, false, true)                                          \
    VALUE(bool, useTableFundsToBbConversionDefaultEnabled, false, VQ_KEEP)                         \
    VALUE(bool, useTableMessages, false, VQ_KEEP)                                                  \
    VALUE(bool, useTablePartialAnimationsWhileAnimationDisabled, false, VQ_KEEP)                   \
    VALUE(bool, useTournamentStatusLateRegEndTime, false, VQ_KEEP)                                 \
    VALUE(bool, useTournamentSummarizedBuyInDisplay, false, VQ_KEEP)                               \
    VALUE(bool, useTournamentSummarizedPrizePoolDisplay, false, true)                              \
    VALUE(bool, showMixedInHoldemOmahaLists, false, VQ_KEEP)                                       \
    VALUE(QString, webApiClientId, {}, QStringLiteral("velmarquist"))                              \
    VALUE(bool, useExternalLogin, false, VQ_KEEP)                                                  \
    VALUE(bool, useOTPLogin, false, VQ_KEEP)                                                       \
    OBJECT(CPokerGamesConfiguration, gamesConfiguration)                                           \
    OBJECT(CPokerStakesConfiguration, scheduledBuyInPlusEntryFeeLevelConfiguration)                \
    OBJECT(CPokerStakesConfiguration, sngBuyInPlusEntryFeeLevelConfiguration)                      \
    OBJECT(CPokerStakesConfiguration, tableStakesConfiguration)
// clang-format on
