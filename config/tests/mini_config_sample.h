#pragma once
// A realistic mini configuration document as a lobby server sends it in "ConfigureClient"
// ("miniConfigXML"): about a hundred properties, every table and the thirteen sections. The
// tests, the benchmark and the test lobby use it.

namespace Poker::testing {

inline const char* miniConfigSampleXml()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<mini-config>
  <property-str name="ClientTitle" value="Velmarquist Card Room"/>
  <property-str name="AvatarUrl" value="https://cdn.example.com/avatars"/>
  <property-str name="JackpotMoneyType" value="mt.money-17"/>
  <property-uint name="ClientAutoLogoutTimeout" value="1200"/>
  <property-uint name="TmpDisconnectTimeout" value="45"/>
  <property-uint name="SynchronizedBreakInSeconds" value="300"/>
  <property-uint name="MinimalClubLevelForPurchaseTablePlayTime" value="2"/>
  <property-uint name="ClubTournamentDefaultPlayTimeSeconds" value="3600"/>
  <property-uint name="ClubTournamentDefaultBreakTimeSeconds" value="300"/>
  <property-uint name="ClubTableDefaultGameDurationSeconds" value="7200"/>
  <property-uint name="ClubTableDefaultAutoStartNumPlayers" value="3"/>
  <property-uint name="ClubMaxAllowedTablesCreatedByTemplate" value="4"/>
  <property-uint name="ClubLobbyInAppStoreDefaultTab" value="1"/>
  <property-uint name="TableMaxPlayTimeSeconds" value="86400"/>
  <property-uint name="MaxPasswordLength" value="32"/>
  <property-uint name="MinPasswordLength" value="8"/>
  <property-uint name="MaxChatStringLength" value="200"/>
  <property-uint name="MaxNicknameLength" value="18"/>
  <property-uint name="MinNicknameLength" value="3"/>
  <property-uint name="MaxPlayersInList" value="3000"/>
  <property-uint name="MaxDbLongStrLength" value="4095"/>
  <property-uint name="MaxBonusCodeLength" value="64"/>
  <property-uint name="MaxNameLength" value="60"/>
  <property-uint name="MinNameLength" value="2"/>
  <property-uint name="RunItTwiceAskModeMaxOuts" value="14"/>
  <property-uint name="ReservedSeatTimeout" value="60"/>
  <property-uint name="TableChatHistoryLastSeconds" value="900"/>
  <property-uint name="TimeToShowMandatoryInsuranceInSeconds" value="10"/>
  <property-uint name="DefaultClubsJackpotMinBankToEnable" value="5000000000"/>
  <property-uint name="P2PTransferFeeMaxFunds" value="100000"/>
  <property-float name="ClubTournamentDefaultProgressiveKnockoutPart" value="0.5"/>
  <property-float name="ClubMaxAnteValueInBB" value="10"/>
  <property-float name="StudBringInPart" value="0.25"/>
  <property-float name="P2PTransferFeePart" value="0.02"/>
  <property-enum name="ClubDefaultPotTypeForGameCreation" value="pt.unlimited"/>
  <property-enum name="ClubCreateTableDefaultGameType" value="gt.holdem"/>
  <property-enum name="PrizeDistribution" value="td.table"/>
  <property-enum name="ChineseOpenFaceScoringMethod" value="pt.scoring-2-4"/>
  <property-bool name="EnableGuests" value="false"/>
  <property-bool name="AntibotEnabled" value="true"/>
  <property-bool name="UseNickAsLoginAtAuthentication" value="true"/>
  <property-bool name="AllowOnlyAlphanumericCharactersInPlayerName" value="true"/>
  <property-bool name="P2PMoneyTransferOnlyForVerifiedPlayer" value="true"/>
  <property-bool name="Animation" value="true"/>
  <property-bool name="Sounds" value="true"/>
  <property-bool name="DisplayBetAmounts" value="true"/>
  <property-bool name="ShowTableOnYourTurn" value="true"/>
  <property-bool name="BetRaiseUsingEnterKey" value="false"/>
  <property-bool name="WaitBBCheckedByDefault" value="true"/>
  <property-bool name="IsInsuranceActiveByDefault" value="true"/>
  <property-bool name="RegistrationRequireMinimumFields" value="true"/>
  <property-bool name="RegistrationRequireEmail" value="true"/>
  <property-bool name="UseTournamentDigitGroupSeparator" value="true"/>
  <property-bool name="UseBalancePartitioningBetweenClubs" value="true"/>
  <property-bool name="UseClubsUnions" value="true"/>
  <property-bool name="UseClubsLevels" value="true"/>
  <property-bool name="UsePrivateGamesInUnion" value="false"/>
  <property-bool name="AllowClubPurchaseChipsInUnion" value="true"/>
  <property-bool name="HideRakeAtTable" value="false"/>
  <property-bool name="UseClubPurchaseTablePlayTime" value="true"/>
  <property-bool name="AllowConfigureMixedGames" value="true"/>
  <property-bool name="AllowTransferFromUnionToClub" value="true"/>
  <property-bool name="ClubTableDefaultRunItTwiceEnabled" value="true"/>
  <property-bool name="ClubTableDefaultInsuranceEnabled" value="false"/>
  <property-bool name="ClubTableDefaultStraddleEnabled" value="true"/>
  <property-bool name="ClubTableDefaultAutoStartEnabled" value="true"/>
  <property-bool name="ClubSnGDefaultAuthorizeToRegisterEnabled" value="true"/>
  <property-bool name="ClubMTTDefaultAuthorizeToRegisterEnabled" value="true"/>
  <property-bool name="ShowSatellitesDuringLateRegistering" value="true"/>
  <property-bool name="AutoplayForAllinPlayers" value="true"/>
  <property-bool name="EnableRunningTournamentCancelling" value="true"/>
  <property-bool name="RequireAccountActivation" value="true"/>
  <property-bool name="UseDisplayNameInsteadOfNickInClient" value="false"/>
  <property-bool name="UseEmailAsLoginAtAuthentication" value="true"/>
  <property-bool name="P2PTransferFeeEnabled" value="true"/>
  <property-bool name="AcceptStraddleIsDefaultAutoAct" value="true"/>
  <property-bool name="EnableChatBot" value="false"/>
  <property-bool name="AutoMuckCards" value="true"/>
  <property-bool name="AutoPostBlinds" value="true"/>
  <property-bool name="RunItTwice" value="true"/>
  <property-bool name="BankUp" value="false"/>
  <property-bool name="EnableSubInsurance" value="true"/>
  <property-uint-list name="TableAllowedSeats"><item value="9"/><item value="2"/><item value="6"/><item value="8"/></property-uint-list>
  <property-uint-list name="TableAllowedSpeeds"><item value="10"/><item value="15"/><item value="20"/></property-uint-list>
  <property-uint-list name="TableAllowedLowBets"><item value="100"/><item value="200"/><item value="500"/><item value="1000"/><item value="2500"/></property-uint-list>
  <property-uint-list name="TableAllowedBuyInsInBB"><item value="40"/><item value="100"/><item value="200"/></property-uint-list>
  <property-uint-list name="TableAllowedPlayTimeSeconds"><item value="1800"/><item value="3600"/><item value="7200"/></property-uint-list>
  <property-uint-list name="TableAllowedMaxBetCapsInBB"><item value="10"/><item value="20"/><item value="50"/></property-uint-list>
  <property-uint-list name="TournamentAllowedBuyIns"><item value="500"/><item value="1000"/><item value="5000"/></property-uint-list>
  <property-uint-list name="TournamentAllowedStartingChips"><item value="1500"/><item value="3000"/><item value="10000"/></property-uint-list>
  <property-uint-list name="TournamentAllowedMaxPlayers"><item value="6"/><item value="9"/><item value="18"/><item value="45"/></property-uint-list>
  <property-uint-list name="TournamentAllowedLevelTimeSeconds"><item value="300"/><item value="600"/></property-uint-list>
  <property-uint-list name="ClubTournamentAllowedRebuyTimes"><item value="2"/><item value="1"/><item value="0"/></property-uint-list>
  <property-uint-list name="TableAllowedRummyPointsEntryFee"><item value="100"/><item value="200"/></property-uint-list>
  <property-uint-list name="TableAllowedRummyPoolEntryFee"><item value="60"/><item value="120"/></property-uint-list>
  <property-uint-list name="TableAllowedChineseUnits"><item value="5000"/><item value="10000"/><item value="20000"/></property-uint-list>
  <property-uint-list name="TableAllowedCalltime"><item value="0"/><item value="300"/><item value="600"/></property-uint-list>
  <property-float-list name="TableAllowedVPIP"><item value="0.2"/><item value="0.35"/></property-float-list>
  <property-str-list name="ClubTournamentBountyKnockoutParts"><item value="1/3"/><item value="1/2"/></property-str-list>
  <property-str-list name="ClientTrustedHosts"><item value="WWW.Example.com"/><item value="cashier.example.com"/></property-str-list>
  <property-enum-list name="AllowedChineseScoringMethods"><item value="pt.scoring-1-6"/><item value="pt.scoring-2-4"/></property-enum-list>
  <property-enum-list name="TableAllowedGameTypesForVPIP"><item value="gt.holdem"/><item value="gt.omaha"/></property-enum-list>
  <rate-table>
    <rate-item level="0" amount-from="0" name="Bronze"/>
    <rate-item level="1" amount-from="100000" name="Silver"/>
    <rate-item level="2" amount-from="1000000" name="Gold"/>
  </rate-table>
  <spin-prize-tables>
    <spin-prize-table name="Spin" max-multiplier="1000"/>
    <spin-prize-table name="SpinMini" max-multiplier="100"/>
  </spin-prize-tables>
  <vpip-limits>
    <range name="micro" bb-from="0" bb-to="100"/>
    <range name="low" bb-from="101" bb-to="1000"/>
  </vpip-limits>
  <reserved-endpoints>
    <endpoint value="lobby2.example.com"/>
    <endpoint value="lobby1.example.com"/>
    <endpoints type="web-api" platform="any">
      <endpoint value="api.example.com/v1" ping="/ping"/>
      <endpoint value="api-backup.example.com/v1" ping="/ping"/>
    </endpoints>
    <endpoints type="pages" platform="macosx">
      <endpoint value="https://www.example.com/%option-path%?lang=en"/>
    </endpoints>
    <endpoints type="pages" platform="any">
      <endpoint value="https://pages.example.com"/>
    </endpoints>
    <endpoints type="update" platform="windows">
      <endpoint value="https://update.example.com/win"/>
    </endpoints>
    <endpoints type="update">
      <endpoint value="https://update.example.com/mac"/>
    </endpoints>
  </reserved-endpoints>
  <client-add-money-limits>
    <item money-type="mt.money-17" amount-from="50000" amount-limit="200000" amount-step="10000" use-time-limitation="false"/>
  </client-add-money-limits>
  <custom-options>
    <option name="TablesListUpdateInterval" value="20"/>
    <option name="TournamentsListUpdateInterval" value="40"/>
    <option name="InPlayMoneyUpdateInterval" value="60"/>
    <option name="ChestsRequestInterval" value="600"/>
    <option name="PlayNowConfirmTimer" value="15"/>
    <option name="webApiUrl" value="https://api.example.com/v1"/>
    <option name="supportEmail" value="support@example.com"/>
    <option name="FilterMixedGameLikeComposingGames" value="true"/>
    <option name="BalanceURL" value="cashier/balance" endpoint="pages"/>
    <option name="DepositURL" value="https://cashier.example.com/deposit"/>
    <option name="AvatarURL" value="avatars/" endpoint="web-api"/>
    <option name="UpdateURL" value="latest.xml" endpoint="update"/>
    <skin name="Dark">
      <option name="supportEmail" value="dark@example.com"/>
    </skin>
  </custom-options>
  <table-cash-table>
    <table-cash-item name="Default" default-min-rate="20" default-max-rate="100"/>
  </table-cash-table>
  <chinese-table-cash-table>
    <chinese-table-cash-item name="Default" default-min-units="100" default-max-units="-1"/>
  </chinese-table-cash-table>
  <mixed-games>
    <mixed-game name="HORSE">
      <game type="gt.holdem" pot-type="pt.fixed"/>
      <game type="gt.omaha" pot-type="pt.pot-limit"/>
    </mixed-game>
  </mixed-games>
  <custom-games>
    <game name="Short Hold'em">
      <property-enum name="templateGameType" value="gt.holdem"/>
      <property-uint name="minPlayersToStart" value="2"/>
    </game>
  </custom-games>
  <club-money-table>
    <club-money-entry money-type="mt.money-17" club-money-type="cmt.diamonds" club-creation="true" club-creation-amount="6400" union-creation="true" union-creation-amount="6450"/>
  </club-money-table>
  <club-transfer-options>
    <option-entry option-type="cto.option-01" direction="ctd.transfer"/>
  </club-transfer-options>
  <club-table-auto-resume-num-players>
    <players from="4" to="6"><resume value="2"/></players>
  </club-table-auto-resume-num-players>
  <fixed-rake default-rake-part="0.01" default-cap-part="1">
    <rake-entry players-min="2" players-max="6" rake-part="0.05"/>
    <cap-entry low-bet-min="0" low-bet-max="1000" cap-part="0.5"/>
  </fixed-rake>
  <insurance-players>
    <players num="2">
      <property-uint name="MaxUsedOuts" value="14"/>
      <property-uint name="MaxAllowedPots" value="1"/>
    </players>
  </insurance-players>
  <insurance-odds>
    <odds game-type="gt.holdem"><item outs="1" odds="30"/><item outs="4" odds="8"/></odds>
  </insurance-odds>
  <insurance-slider-steps>
    <item min="0" max="1000" step="10"/>
  </insurance-slider-steps>
</mini-config>
)";
}

} // namespace Poker::testing
