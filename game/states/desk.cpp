#include "game/states/desk.h"

#include "base/exceptions.h"
#include "game/cards_set_text.h"
#include "game/states/state_wire.h"

namespace Poker {

using orv::base::CStringUtf8;
using orv::base::ELogicError;

namespace {

// Room for a hold'em board without reallocation.
constexpr std::size_t kDeskBoardReserve = 5;
constexpr std::size_t kDeskMaxBoardCards = 255;

void writeDeskBoard(CSerializeOutStream& out, const std::vector<int>& board)
{
    out.writeByte(static_cast<std::uint8_t>(board.size()));
    for (int card : board) {
        out.writeByte(static_cast<std::uint8_t>(static_cast<signed char>(card)));
    }
}

void readDeskBoard(CSerializeInStream& in, std::vector<int>& board)
{
    std::uint8_t count = 0;
    in.readByte(&count);
    board.resize(count);
    for (int& card : board) {
        std::uint8_t byte = 0;
        in.readByte(&byte);
        card = static_cast<signed char>(byte);
    }
}

} // namespace

CDesk::CDesk()
{
    firstBoard.reserve(kDeskBoardReserve);
    secondBoard.reserve(kDeskBoardReserve);
}

bool CDesk::operator==(const CDesk& other) const noexcept
{
    return firstBoard == other.firstBoard && secondBoard == other.secondBoard && pot == other.pot &&
           rake == other.rake && rhFlag == other.rhFlag;
}

void CDesk::addFundsToPot(std::int64_t funds)
{
    if (funds < 0) {
        throw ELogicError("CDesk::addFundsToPot funds < 0");
    }
    pot += funds;
}

void CDesk::moveFundsFromPot(std::int64_t funds)
{
    if (funds < 0) {
        throw ELogicError("CDesk::moveFundsFromPot funds < 0");
    }
    if (funds > pot) {
        throw ELogicError("CDesk::moveFundsFromPot funds > m_pot");
    }
    pot -= funds;
}

std::int64_t CDesk::moveFundsFromPotToRake(std::int64_t funds)
{
    if (funds > pot) {
        throw ELogicError("CDesk::moveFundsFromPotToRake funds > m_pot");
    }
    pot -= funds;
    rake += funds;
    return pot;
}

void CDesk::clear() noexcept
{
    firstBoard.clear();
    secondBoard.clear();
    pot = 0;
    rake = 0;
}

const std::vector<int>& CDesk::board(int index) const noexcept
{
    return index == 1 ? secondBoard : firstBoard;
}

std::vector<int>& CDesk::board(int index) noexcept
{
    return index == 1 ? secondBoard : firstBoard;
}

void CDesk::write(CSerializeOutStream& out) const
{
    if (firstBoard.size() > kDeskMaxBoardCards || secondBoard.size() > kDeskMaxBoardCards) {
        throw ELogicError("vector size too long");
    }
    writeDeskBoard(out, firstBoard);
    writeDeskBoard(out, secondBoard);
    states::writeMoney(out, pot);
    states::writeMoney(out, rake);
    CSerializer<bool>::write(out, rhFlag);
}

void CDesk::read(CSerializeInStream& in)
{
    readDeskBoard(in, firstBoard);
    readDeskBoard(in, secondBoard);
    pot = states::readMoney(in);
    rake = states::readMoney(in);
    CSerializer<bool>::read(in, rhFlag);
}

std::uint64_t CDesk::size(std::uint32_t) const
{
    return 1 + firstBoard.size() + 1 + secondBoard.size() + states::moneySize(pot) +
           states::moneySize(rake) + 1;
}

CStringUtf8 CDesk::toString(std::uint32_t) const
{
    CStringUtf8 text("CDesk(");
    text += cardListText(firstBoard);
    text += ", ";
    text += cardListText(secondBoard);
    text += " pot = ";
    text += states::moneyText(pot);
    text += ", rake = ";
    text += states::moneyText(rake);
    text += rhFlag ? ", rh = 1)" : ", rh = 0)";
    return text;
}

} // namespace Poker
