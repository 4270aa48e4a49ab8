#pragma once
// One tournament as the lobby lists show it (CTournamentInfo): identity, state, type letters,
// buy-in and fees, player counts and limits, dates, prize settings, bounty, re-entry,
// fast-fold, club, multi-phase, token, ticket and suspension settings, group activities and
// named attributes; plus the tests and computations that every window asks of it (late
// registration, registration open, prize pools, fees). The extended record that the
// tournament store keeps is CTournamentInfoEx (tournament_info_ex.h).
//
// A plain value used by one thread at a time; copies are deep.

#include "base/string_utf8.h"
#include "protocol/attribute_list.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <set>

namespace Poker {

class CTournamentInfo : public ISerializable, public CAttributesMixin
{
public:
    // contentKind 2: only id and contentKind travel (5 bytes); the receiver keeps the record
    // it holds under that id.
    static constexpr std::int32_t kContentFull = 1;
    static constexpr std::int32_t kContentUnchanged = 2;

    // Bits of `flags` that the computations read (the others are only printed).
    static constexpr std::uint32_t kFlagSatellite = 1u << 6;        // "Sa": pays tickets
    static constexpr std::uint32_t kFlagHasSpecialPrize = 1u << 8;  // the winner's special prize
    static constexpr std::uint32_t kFlagLateRegistration = 1u << 9; // "Lr"
    static constexpr std::uint32_t kFlagRebuys = 1u << 12;          // "Rb"
    static constexpr std::uint32_t kFlagAddon = 1u << 14;           // "Ad"
    static constexpr std::uint32_t kFlagReEntries = 1u << 21;
    static constexpr std::uint32_t kFlagShadowPrizePool = 1u << 30; // "Fm"
    // Bits of `flags2`.
    static constexpr std::uint32_t kFlag2BountyCountsToGuarantee = 1u << 2;

    CTournamentInfo();
    CTournamentInfo(const CTournamentInfo&) = default;
    CTournamentInfo(CTournamentInfo&&) = default;
    CTournamentInfo& operator=(const CTournamentInfo&) = default;
    CTournamentInfo& operator=(CTournamentInfo&&) = default;
    ~CTournamentInfo() override = default;

    // --- Wire form (the stream's protocol version selects gates and fillers) --------------

    void write(CSerializeOutStream& out) const override;
    // A closed gate stores the value its field names (seatTime 0, minPlrs 2, prizeTableName
    // "Default", prize2MoneyType '_' ...); the attributes stay as they were below version 217.
    // contentKind 2 leaves every member after it untouched.
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "CTournamentInfo( " fieldsToString " )"; every field whatever the version.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // The fields without the class name; the extended records append theirs.
    virtual orv::base::CStringUtf8 fieldsToString(std::uint32_t version) const;
    // The group activities in ascending order joined by the separator.
    orv::base::CStringUtf8 groupActivitiesText(const char* separator) const;

    // Every member and the attributes, except contentKind and clubBuyinCommission.
    bool operator==(const CTournamentInfo& other) const;
    bool operator!=(const CTournamentInfo& other) const { return !(*this == other); }

    // --- Tests and computations -----------------------------------------------------------

    // Whether the tournament lists refuse unregistering: any state but registering ('G');
    // for a scheduled tournament also within `period` seconds of its start. A start text
    // that cannot be parsed counts as "not disabled".
    static bool isUnregisterDisabled(std::int32_t type, std::int32_t state,
                                     const orv::base::CStringUtf8& start, std::int32_t period);
    // A sit and go whose attribute "UseLateRegisteringForSitAndGo" is 1.
    bool usesSitAndGoLateRegistration() const;
    bool isLateRegistrationAllowed() const;
    bool isRegistrationOpen() const;
    // The entries the prize computation counts: minPlrs or maxPl for a sit and go that has
    // not started, else numEntries.
    std::uint32_t entryCount() const;
    // The amount raised to the guarantee (the bounty pool counting toward it when flags2
    // says so).
    std::int64_t applyGuarantee(std::int64_t amount) const;
    // The pool the lobby shows before the start: buy-ins of the expected entries, raised to
    // the guarantee; 0 for a spin tournament.
    std::int64_t estimatedPrizePool() const;
    std::int64_t getBuyIn(bool reEntry) const;
    std::int64_t getEntryFee(bool reEntry) const;
    // feeSharePercent of the entry fee, truncated toward zero, and the rest.
    std::int64_t entryFeeShare(bool reEntry) const;
    std::int64_t entryFeeNetOfShare(bool reEntry) const;

    // --- Fields, in wire order --------------------------------------------------------------

    std::uint32_t id = 0;
    std::int32_t contentKind = kContentFull;
    orv::base::CStringUtf8 name;
    std::int32_t state = 'A'; // 'A' announced, 'G' registering, 'S' seating, 'R' running ...
    orv::base::CStringUtf8 start;
    orv::base::CStringUtf8 regDate;
    std::uint32_t seatTime = 90;
    std::uint32_t lateRegistrationTimeLimit = 0;
    std::uint32_t rebuyTimeLimit = 0;
    std::int64_t buyIn = 0;
    std::int64_t entryFee = -1;
    std::uint32_t numEntries = 0;
    std::uint32_t numReEntries = 0;
    std::uint32_t numActivePlayers = 0;
    std::int32_t GT = 'H';
    std::int32_t MT = 'P';
    std::uint32_t baseTimeout = 5;
    std::int32_t PT = 'F';
    std::int32_t TT = 'S'; // 'S' scheduled, 'G' sit and go, 'M' manual
    std::uint32_t minPlrs = 2;
    std::uint32_t maxPl = 0;
    std::uint32_t flags = 0;
    std::uint32_t flags2 = 0;
    std::int64_t guaranteedPrizePool = 0;
    std::uint32_t tblSize = 6;
    std::uint32_t numPlayersWithTickets = 0;
    std::uint32_t numPlayersNotParticipated = 0;
    std::uint32_t numPlayersKicked = 0;
    std::int32_t prizeDistribution = 'T'; // 'T' table, 'S', 'W', 'F', 'P' spin, 'D'
    std::int32_t entryFeeMoneyType = 'P';
    std::uint32_t feeSharePercent = 0;
    bool playerRegistered = false;
    bool playerReEntryPossible = false;
    orv::base::CStringUtf8 grantTicketTName;
    orv::base::CStringUtf8 p2grantTicketTName;
    std::int32_t entryMethod = 'M';
    orv::base::CStringUtf8 colorMark;
    std::uint32_t grantTicketTId = 0;
    std::uint32_t lvlTime = 300;
    std::uint32_t postAddonLvlTime = 0;
    orv::base::CStringUtf8 style;
    bool bnty_useKnockout = false;
    std::int64_t bnty_knockoutValue = 0;
    bool bnty_useProgressiveKnockout = false;
    double bnty_progressiveKnockoutPart = 0.0;
    bool bnty_useBounty = false;
    std::int64_t bnty_bountyValue = 0;
    bool bnty_useBountyPro = false;
    std::int64_t bnty_bountyProValue = 0;
    std::int32_t bnty_MoneyType = 'P';
    std::uint32_t maxEntries = 1;
    std::uint32_t entryUnionNumPlayers = 18;
    std::uint32_t fastFoldOccupancy = 10;
    std::uint32_t fastFoldMinPlayers = 2;
    std::uint32_t fastFoldFinalStageNumPlayers = 18;
    std::uint32_t reEntryTimeLimit = 0;
    bool useSeparateBuyInForReEntry = false;
    std::int64_t reEntryBuyIn = 0;
    bool useSeparateEntryFeeForReEntry = false;
    std::int64_t reEntryEntryFee = 0;
    std::uint32_t gameServerId = 0;
    std::set<std::uint32_t> groupActivities;
    orv::base::CStringUtf8 mixedGameTypeName;
    char ipRestrictionMode = '_';
    char gpsRestrictionMode = '_';
    char chineseContinuousPlay = '_';
    char handForHandMode = '_';
    bool needClubOwnerConfirm = false;
    std::uint32_t club = 0;
    std::int64_t clubBuyinCommission = 0;
    std::uint32_t playingTimeLimitInLevels = 0;
    std::int32_t gameAnteType = '_';
    std::uint32_t mphTemplateTournamentId = 0;
    std::uint32_t mphPeriodBetweenSubphases = 0;
    std::uint32_t mphPhaseNumber = 0;
    std::uint32_t mphSubphaseNumber = 0;
    std::uint32_t mphNumSubphases = 0;
    std::uint32_t mphFinalTournamentId = 0;
    orv::base::CStringUtf8 mphSubphasesFinalDate;
    orv::base::CStringUtf8 prizeTableName;
    std::int32_t tokenPrizeMoneyType = '_';
    std::int64_t tokenPrizeAmount = 0;
    std::int64_t tokenPrizeTicketPrice = 0;
    std::int32_t ticketDistribution = ' '; // 'A', 'G', 'T' bought from the pool, 'F', 'P'
    std::int64_t ticketPrice = 0;
    // (the attribute list travels here, from CAttributesMixin)
    bool rabbitHuntingAllowed = false;
    std::int64_t rabbitHuntingPrice = 0;
    std::int64_t shadowCopyPrizePool = 0;
    std::int32_t prize2MoneyType = 'P'; // the value of MT
    std::int64_t prize2 = 0;
    std::int64_t bountyPrizePool = 0;
    std::uint32_t unregisterDisabledPeriod = 0;
    std::uint32_t numPrizePlaces = 0;
    std::uint32_t numUniquePlayers = 0;
    std::uint32_t remainingPlayersToSuspend = 0;
    std::uint32_t numLevelsToSuspend = 0;
    orv::base::CStringUtf8 resumeDate;

protected:
    // The entries that a prize pool counts: numEntries, or for a sit and go the larger of
    // minPlrs and numEntries (late registration) or maxPl.
    std::uint32_t poolEntries() const;

private:
    // The fields after contentKind, in wire order (defined in the .cpp only).
    static const auto& bodyFields();
};

VQ_RECORD_FIELD_KINDS(CTournamentInfo);

} // namespace Poker
