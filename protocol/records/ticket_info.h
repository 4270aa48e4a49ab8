#pragma once
// The records of the ticket and tournament-history area: a tournament ticket granted to a
// player, one line of a player's tournament history, and the assignment of a tournament to a
// group activity. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CGrantTicketInfo : public ISerializable
{
public:
    // Bits of `flags`; higher bits travel unchanged and are not compared.
    enum EFlag : std::uint32_t
    {
        kIsTemplate = 1u << 0,
        kIsConvertible = 1u << 1,
        kHidden = 1u << 2,
        kAutoreg = 1u << 3,
        kIsRakeFree = 1u << 4,
        kIsUnregisterPossible = 1u << 5,
        kIsValidForReentry = 1u << 6,
    };
    static constexpr std::uint32_t kComparedFlags = 0x7F;
    // Peers up to this version get one isConvertible byte in place of flags to
    // spendTournamentId.
    static constexpr std::uint32_t kOldFormVersion = 264;

    CGrantTicketInfo();

    void write(CSerializeOutStream& out) const override;
    // From an old peer: flags hold only kIsConvertible, issueDate is empty, issueReason '_',
    // the numbers after it 0.
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // Every field whatever the version.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every field and flag bits 0 to 6.
    bool operator==(const CGrantTicketInfo& other) const noexcept;
    bool operator!=(const CGrantTicketInfo& other) const noexcept { return !(*this == other); }

    bool hasFlag(EFlag flag) const noexcept { return (flags & flag) != 0; }

    std::uint32_t id = 0;
    orv::base::CStringUtf8 name;
    std::int32_t status = '_'; // 'E' expired
    orv::base::CStringUtf8 expirationDate;
    std::int64_t amount = 0;
    std::int32_t moneyType = '_';
    std::uint32_t flags = 0;
    std::uint32_t ttl = 0; // hours
    std::uint32_t playerId = 0;
    orv::base::CStringUtf8 issueDate;
    std::int32_t issueReason = '_';
    std::uint32_t obtainTournamentId = 0;
    std::uint32_t spendTournamentId = 0;
};

class CHistoryPlayerInTournamentRec : public ISerializable
{
public:
    // playerEntryIdx travels to peers above this version.
    static constexpr std::uint32_t kEntryIdxAfterVersion = 325;

    CHistoryPlayerInTournamentRec() = default;

    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // "CHistoryPlayerInTournamentRec(" name=value, each followed by ",", then ")".
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint32_t tournamentId = 0;
    orv::base::CStringUtf8 startDate;
    orv::base::CStringUtf8 tournamentName;
    std::int32_t tournamentType = -1;
    std::int32_t moneyType = '_';
    std::int64_t totalBuyIn = 0;
    std::int64_t mainPrizeAmount = 0;
    std::int32_t secondPrizeMoneyType = '_';
    std::int64_t secondPrizeAmount = 0;
    std::int32_t placeFrom = -1;
    std::int32_t placeTo = -1;
    bool isTicket = false;
    std::uint64_t playerEntryIdx = 0; // low byte on the wire
};

class CTournamentGroupActivityAssignementInfo : public ISerializable
{
public:
    CTournamentGroupActivityAssignementInfo() = default;

    // Always 13 bytes.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CTournamentGroupActivityAssignementInfo& other) const noexcept;
    bool operator!=(const CTournamentGroupActivityAssignementInfo& other) const noexcept
    {
        return !(*this == other);
    }

    std::uint32_t id = 0;
    std::uint32_t tournamentId = 0;
    std::uint32_t groupActivityId = 0;
    bool archived = false;
};

VQ_RECORD_FIELD_KINDS(CGrantTicketInfo);
VQ_RECORD_FIELD_KINDS(CHistoryPlayerInTournamentRec);
VQ_RECORD_FIELD_KINDS(CTournamentGroupActivityAssignementInfo);

} // namespace Poker
