#pragma once
// One range of finishing places of a tournament that share the same prize
// (CTournamentPrizeDistribution), and, per range of entry counts, how many places will be paid
// and how many win tickets (CTournamentFuturePrizeDistribution). Places are 0-based (0 is the
// winner) and ranges inclusive. Plain values, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/field_kinds.h"
#include "protocol/serializable.h"

#include <cstdint>

namespace Poker {

class CTournamentPrizeDistribution : public ISerializable
{
public:
    // Percents travel as 8-byte doubles above this version, as "25.0"-style texts up to it.
    static constexpr std::uint32_t kTextPercentVersion = 347;
    // The three trailing flags travel above these versions.
    static constexpr std::uint32_t kTokenFlagAfterVersion = 236;
    static constexpr std::uint32_t kTokenPrizeAfterVersion = 241;
    static constexpr std::uint32_t kGrantTicketAfterVersion = 251;

    CTournamentPrizeDistribution() = default;

    void write(CSerializeOutStream& out) const override;
    // A percent text that does not start with a number throws the conversion error; the
    // fields before it keep their new values.
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    // Every field whatever the version.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    // Every wire field (skipInPaidSum is not compared).
    bool operator==(const CTournamentPrizeDistribution& other) const noexcept;
    bool operator!=(const CTournamentPrizeDistribution& other) const noexcept
    {
        return !(*this == other);
    }

    std::uint32_t placeFrom = 0;
    std::uint32_t placeTo = 0;
    std::int64_t mainPrizeAmount = 0; // per place of the range
    double mainPrizePercent = 0.0;    // fraction of the prize pool per place (0.25 = 25 %)
    std::int64_t secondPrizeAmount = 0;
    double secondPrizePercent = 0.0;
    bool satteliteTicket = false;
    bool specialPrize = false;
    bool payed = false;
    std::int64_t fiftyFiftyPrizePer100Chips = 0;
    std::uint32_t shootoutRound = 0;
    bool secondPrizeHasToken = false;
    bool tokenPrize = false;
    bool secondPrizeHasGrantTicket = false;

    // Not on the wire: read only when a running tournament's list is merged.
    bool skipInPaidSum = false;
};

class CTournamentFuturePrizeDistribution : public ISerializable
{
public:
    // playersTo (and numTicketPlacesTo) of an open-ended range.
    static constexpr std::uint32_t kOpenEnd = 0xFFFFFFFFu;

    CTournamentFuturePrizeDistribution() = default;
    CTournamentFuturePrizeDistribution(std::uint32_t fromPlayers, std::uint32_t toPlayers,
                                       std::uint32_t prizePlaces, std::uint32_t ticketPlacesFrom,
                                       std::uint32_t ticketPlacesTo)
        : playersFrom(fromPlayers), playersTo(toPlayers), numPrizePlaces(prizePlaces),
          numTicketPlacesFrom(ticketPlacesFrom), numTicketPlacesTo(ticketPlacesTo)
    {}

    // Five uint32 values: always 20 bytes.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    using ISerializable::read;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    bool operator==(const CTournamentFuturePrizeDistribution& other) const noexcept;
    bool operator!=(const CTournamentFuturePrizeDistribution& other) const noexcept
    {
        return !(*this == other);
    }

    std::uint32_t playersFrom = 0;
    std::uint32_t playersTo = 0;
    std::uint32_t numPrizePlaces = 0;
    std::uint32_t numTicketPlacesFrom = 0;
    std::uint32_t numTicketPlacesTo = 0;
};

VQ_RECORD_FIELD_KINDS(CTournamentPrizeDistribution);
VQ_RECORD_FIELD_KINDS(CTournamentFuturePrizeDistribution);

} // namespace Poker
