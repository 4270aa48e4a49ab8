#include "protocol/records/table_player_info.h"

#include "base/date_time.h"
#include "game/wire_texts.h"
#include "protocol/records/player_info.h"
#include "protocol/wire_record.h"

namespace Poker {

using orv::base::CStringUtf8;

// --- CTablePlayerInfo -----------------------------------------------------------------------

const auto& CTablePlayerInfo::wireFields()
{
    using T = CTablePlayerInfo;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uint>(&T::playerId), wire::field<wire::Text>(&T::playerNick),
        wire::field<wire::Money>(&T::cash), wire::field<wire::Uint>(&T::playerRate),
        wire::field<wire::VarUint>(&T::playerAvatar), wire::field<wire::VarUint>(&T::playerLevel),
        wire::field<wire::Bool>(&T::pro), wire::field<wire::Int>(&T::proColor),
        wire::field<wire::Text>(&T::displayName), wire::field<wire::Uint>(&T::playerCountryId),
        wire::field<wire::UlongAsUchar>(&T::entryCnt),
        wire::field<wire::UlongAsUchar>(&T::extraEntryIdx), wire::field<wire::Bool>(&T::bounty),
        wire::field<wire::Money>(&T::bntyKnockoutReward),
        wire::field<wire::UlongAsUchar>(&T::playerEntryIdx),
        wire::field<wire::IntAsChar>(&T::entryState),
        wire::field<wire::Uchar>(&T::leavedEntriesMask),
        wire::field<wire::UlongAsUchar>(&T::seatIdx), wire::field<wire::Bool>(&T::isSeatReserved),
        wire::field<wire::Text>(&T::playerName), wire::field<wire::Text>(&T::playerFamilyName),
        wire::tag2Field<T>(wire::atMost(298)), wire::field<wire::Text>(&T::lastPlayerActivity),
        wire::field<wire::Bool>(&T::isRabbitHuntingPurchased),
        wire::gatedKeep<wire::CListForm<wire::Uint, wire::Uint>>(wire::above(242), &T::stickers),
        wire::attributesField<T>(wire::above(298)));
    return fields;
}

CTablePlayerInfo::CTablePlayerInfo() : lastPlayerActivity(nullDateTime()) {}

bool CTablePlayerInfo::operator==(const CTablePlayerInfo& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CTablePlayerInfo::assignFromPlayerInfo(const CPlayerInfo& player)
{
    playerId = player.id;
    playerNick = player.nick;
    playerRate = player.rate;
    playerAvatar = player.avatar;
    pro = player.pro;
    proColor = player.proColor;
    displayName = player.displayName;
    playerCountryId = player.playerCountryId;
    playerName = player.firstName;
    playerFamilyName = player.familyName;
    isRabbitHuntingPurchased = player.isRabbitHuntingPurchased;
    setAttributes(player);
}

void CTablePlayerInfo::write(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CTablePlayerInfo::read(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CTablePlayerInfo::size(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

CStringUtf8 CTablePlayerInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text(className());
    text << "( " << fieldsToString(version) << " )";
    return text.take();
}

CStringUtf8 CTablePlayerInfo::fieldsToString(std::uint32_t version) const
{
    using wire::boolText;
    wire::CRecordText text("playerId=");
    text << playerId << ", playerNick=" << playerNick << ", cash=" << cash
         << ", playerRate=" << playerRate << ", playerAvatar=" << playerAvatar
         << ", playerLevel=" << playerLevel << ", pro=" << boolText(pro)
         << ", proColor=" << proColor << ", displayName=" << displayName
         << ", playerCountryId=" << playerCountryId << ", bounty=" << boolText(bounty)
         << ", bntyKnockoutReward=" << bntyKnockoutReward << ", playerEntryIdx=" << playerEntryIdx
         << ", entryState=" << entryState << ", leavedEntriesMask=" << leavedEntriesMask
         << ", entryCnt=" << entryCnt << ", extraEntryIdx=" << extraEntryIdx
         << ", seatIdx=" << seatIdx << ", isSeatReserved=" << boolText(isSeatReserved)
         << ", playerName=" << playerName << ", playerFamilyName=" << playerFamilyName
         << ", lastPlayerActivity=" << lastPlayerActivity
         << ", is-rabbit-hunting-purchased=" << wire::digitText(isRabbitHuntingPurchased)
         << ", attributes=" << attributesToString();
    if (version > 242) {
        text << ", stickerListSize=" << stickers.size() << "[";
        for (std::size_t i = 0; i < stickers.size(); ++i) {
            if (i != 0) {
                text << ",";
            }
            text << stickers[i];
        }
        text << "]";
    }
    return text.take();
}

// --- CTablePlayerInfoEx ---------------------------------------------------------------------

void CTablePlayerInfoEx::write(CSerializeOutStream& out) const
{
    CTablePlayerInfo::write(out);
    wire::Bool::write(out, chatDisabled);
}

void CTablePlayerInfoEx::read(CSerializeInStream& in)
{
    CTablePlayerInfo::read(in);
    wire::Bool::read(in, chatDisabled);
}

std::uint64_t CTablePlayerInfoEx::size(std::uint32_t version) const
{
    return CTablePlayerInfo::size(version) + 1;
}

CStringUtf8 CTablePlayerInfoEx::fieldsToString(std::uint32_t version) const
{
    CStringUtf8 text = CTablePlayerInfo::fieldsToString(version);
    text += ", chatDisabled=";
    text += wire::boolText(chatDisabled);
    return text;
}

// --- CClubTablePlayerInfoEx -----------------------------------------------------------------

const auto& CClubTablePlayerInfoEx::wireFields()
{
    using T = CClubTablePlayerInfoEx;
    using BalancesForm = wire::CMapForm<wire::Uint, wire::IntAsChar, wire::Money>;
    static const auto fields = std::make_tuple(
        wire::field<wire::Uchar>(&T::clubPlayerRole),
        wire::gated<wire::Uchar>(wire::above(246), &T::clubPlayerAgentType, 'X'),
        wire::field<wire::Uint>(&T::clubAgentPlayerId),
        wire::field<wire::Text>(&T::clubAgentPlayerNick),
        wire::field<wire::Bool>(&T::clubCanApproveMemberRequests),
        wire::gated<wire::BoolAsChar>(wire::above(246), &T::clubAccessToAllGames, false),
        wire::field<wire::Money>(&T::clubSumToTable),
        wire::field<wire::Money>(&T::clubSumCommission),
        wire::field<wire::Money>(&T::clubSumFromTable), wire::field<wire::Money>(&T::clubSumRake),
        wire::field<wire::Text>(&T::clubLastLogin), wire::field<wire::Uint>(&T::clubSumGames),
        wire::field<wire::Uint>(&T::clubSumHands),
        wire::gated<wire::Money>(wire::above(194), &T::clubSumResult, 0),
        wire::gated<wire::Money>(wire::above(194), &T::clubSumFee, 0),
        wire::gated<wire::Money>(wire::above(197), &T::clubSumOnTable, 0),
        wire::gated<wire::Money>(wire::above(197), &T::clubSumInTournament, 0),
        wire::field<BalancesForm>(&T::balances));
    return fields;
}

CClubTablePlayerInfoEx::CClubTablePlayerInfoEx() : clubLastLogin(nullDateTime()) {}

bool CClubTablePlayerInfoEx::operator==(const CClubTablePlayerInfoEx& other) const
{
    return CTablePlayerInfoEx::operator==(other) && wire::fieldsEqual(*this, other, wireFields());
}

void CClubTablePlayerInfoEx::write(CSerializeOutStream& out) const
{
    CTablePlayerInfoEx::write(out);
    wire::writeFields(out, *this, wireFields());
}

void CClubTablePlayerInfoEx::read(CSerializeInStream& in)
{
    CTablePlayerInfoEx::read(in);
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CClubTablePlayerInfoEx::size(std::uint32_t version) const
{
    return CTablePlayerInfoEx::size(version) + wire::fieldsSize(version, *this, wireFields());
}

CStringUtf8 CClubTablePlayerInfoEx::fieldsToString(std::uint32_t version) const
{
    using wire::boolText;
    wire::CRecordText text(CTablePlayerInfoEx::fieldsToString(version).c_str());
    text << ", clubPlayerRole=" << clubPlayerRole;
    if (version > 246) {
        text << ", clubPlayerAgentType=" << clubPlayerAgentType;
    }
    text << ", clubAgentPlayerId=" << clubAgentPlayerId
         << ", clubAgentPlayerNick=" << clubAgentPlayerNick
         << ", clubCanApproveMemberRequests=" << boolText(clubCanApproveMemberRequests);
    if (version > 246) {
        text << ", clubAccessToAllGames=" << boolText(clubAccessToAllGames);
    }
    text << ", clubSumToTable=" << clubSumToTable << ", clubSumCommission=" << clubSumCommission
         << ", clubSumFromTable=" << clubSumFromTable << ", clubSumRake=" << clubSumRake
         << ", clubLastLogin=" << clubLastLogin << ", clubSumGames=" << clubSumGames
         << ", clubSumHands=" << clubSumHands;
    if (version > 194) {
        text << ", clubSumResult=" << clubSumResult << ", clubSumFee=" << clubSumFee;
    }
    if (version > 197) {
        text << ", clubSumOnTable=" << clubSumOnTable
             << ", clubSumInTournament=" << clubSumInTournament;
    }
    text << ", balanceListSize=" << balances.size();
    if (!balances.empty()) {
        text << "\n";
        std::size_t index = 0;
        for (const auto& balance : balances) {
            text << "[" << index++ << "] (" << wire::moneyTypeKey(balance.first) << ", "
                 << wire::moneyText(balance.second, balance.first) << ")\n";
        }
    }
    return text.take();
}

} // namespace Poker
