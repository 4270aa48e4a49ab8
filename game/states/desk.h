#pragma once
// The middle of the table in a game state: the community cards on up to two boards (the
// second one when the board is run twice), the pot and the rake. The event rules of the
// game states move money between seats, pot and rake through the checked operations here.
//
// A plain value, used by one thread at a time.

#include "base/string_utf8.h"
#include "protocol/serializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

class CDesk : public ISerializable
{
public:
    CDesk();
    CDesk(const CDesk&) = default;
    CDesk(CDesk&&) noexcept = default;
    CDesk& operator=(const CDesk&) = default;
    CDesk& operator=(CDesk&&) noexcept = default;
    ~CDesk() override = default;

    // Both boards element by element, pot, rake and rhFlag.
    bool operator==(const CDesk& other) const noexcept;
    bool operator!=(const CDesk& other) const noexcept { return !(*this == other); }

    // ELogicError "CDesk::addFundsToPot funds < 0" for a negative amount.
    void addFundsToPot(std::int64_t funds);
    // ELogicError "CDesk::moveFundsFromPot funds < 0" or "... funds > m_pot".
    void moveFundsFromPot(std::int64_t funds);
    // ELogicError "CDesk::moveFundsFromPotToRake funds > m_pot"; returns the new pot. A
    // negative amount moves money from the rake back into the pot.
    std::int64_t moveFundsFromPotToRake(std::int64_t funds);
    void addRake(std::int64_t funds) noexcept { rake += funds; }
    // Boards emptied, pot and rake 0; rhFlag stays.
    void clear() noexcept;
    void copyFirstBoardToSecond() { secondBoard = firstBoard; }
    // 1 the second board, any other index the first.
    const std::vector<int>& board(int index) const noexcept;
    std::vector<int>& board(int index) noexcept;
    bool hasSecondBoard() const noexcept { return !secondBoard.empty(); }

    // Per board a one-byte count and one signed byte per card, then pot and rake as money
    // and rhFlag as one byte. A board of 256 cards or more raises ELogicError "vector size
    // too long" before anything is written.
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version = kAllVersions) const override;
    // "CDesk(51;12, 3 pot = 100, rake = 5, rh = 0)".
    orv::base::CStringUtf8 toString(std::uint32_t version = kAllVersions) const override;

    std::vector<int> firstBoard;
    std::vector<int> secondBoard;
    std::int64_t pot = 0;
    std::int64_t rake = 0;
    bool rhFlag = false;
};

} // namespace Poker
