#include "protocol/records/table_info.h"

#include "base/date_time.h"
#include "base/exceptions.h"
#include "game/wire_texts.h"
#include "protocol/wire_record.h"

#include <algorithm>
#include <limits>

namespace Poker {

using orv::base::CStringUtf8;

// --- CTableInfoState ------------------------------------------------------------------------

const auto& CTableInfoState::wireFields()
{
    using T = CTableInfoState;
    using PlayersForm = wire::CVersionSwitchForm<241, wire::UlongAsUchar, wire::UlongAsVarUint>;
    static const auto fields = std::make_tuple(
        wire::field<PlayersForm>(&T::plrs), wire::field<wire::Money>(&T::minCash),
        wire::field<wire::Money>(&T::maxCash), wire::field<wire::Money>(&T::avgCash),
        wire::field<wire::Bool>(&T::chDisabled), wire::field<wire::Bool>(&T::paused),
        wire::field<wire::Bool>(&T::adminPaused), wire::field<wire::UintAsUchar>(&T::handsPerHour),
        wire::field<wire::Money>(&T::avgPot), wire::field<wire::Uint>(&T::numAwaitingPlrs),
        wire::field<wire::Uint>(&T::gameServerId),
        wire::field<wire::Bool>(&T::doneAutoResumeByNumPlayers),
        wire::field<wire::Bool>(&T::doneManualResume), wire::field<wire::Text>(&T::resumeStamp),
        wire::field<wire::Money>(&T::rummyPrizePool),
        wire::gated<wire::IntAsUchar>(wire::above(186), &T::tableState, 0),
        wire::gated<wire::UintAsUchar>(wire::above(186), &T::numRemainingBatch, 0),
        wire::gated<wire::VarUint>(wire::above(299), &T::secPerMove, 0),
        wire::gated<wire::VarUint>(wire::above(299), &T::secTimeBank, 0));
    return fields;
}

CTableInfoState::CTableInfoState() : resumeStamp(nullDateTime()) {}

bool CTableInfoState::operator==(const CTableInfoState& other) const
{
    return tableId == other.tableId && stateFieldsEqual(other);
}

void CTableInfoState::write(CSerializeOutStream& out) const
{
    CTableInfoBase::write(out);
    writeStateFields(out);
}

void CTableInfoState::read(CSerializeInStream& in)
{
    CTableInfoBase::read(in);
    readStateFields(in);
}

std::uint64_t CTableInfoState::size(std::uint32_t version) const
{
    return CTableInfoBase::size(version) + stateFieldsSize(version);
}

CStringUtf8 CTableInfoState::toString(std::uint32_t version) const
{
    wire::CRecordText text;
    appendBaseText(text);
    appendStateText(text, version);
    return text.take();
}

void CTableInfoState::writeStateFields(CSerializeOutStream& out) const
{
    wire::writeFields(out, *this, wireFields());
}

void CTableInfoState::readStateFields(CSerializeInStream& in)
{
    wire::readFields(in, *this, wireFields());
}

std::uint64_t CTableInfoState::stateFieldsSize(std::uint32_t version) const
{
    return wire::fieldsSize(version, *this, wireFields());
}

bool CTableInfoState::stateFieldsEqual(const CTableInfoState& other) const
{
    return wire::fieldsEqual(*this, other, wireFields());
}

void CTableInfoState::appendStateText(wire::CRecordText& text, std::uint32_t version) const
{
    // The state has no money type of its own: -1 names no currency.
    constexpr int kNoCurrency = -1;
    text << ", plrs=" << plrs << ", cash=" << wire::moneyText(minCash, kNoCurrency) << "-"
         << wire::moneyText(maxCash, kNoCurrency) << "-" << wire::moneyText(avgCash, kNoCurrency)
         << ", chDisabled=" << wire::boolText(chDisabled) << ", paused=" << wire::boolText(paused)
         << ", adminPaused=" << wire::boolText(adminPaused) << ", H/hr=" << handsPerHour
         << ", avgPot=" << wire::moneyText(avgPot, kNoCurrency)
         << ", numAwaitingPlrs=" << numAwaitingPlrs << ", gameServerId=" << gameServerId
         << ", doneAutoResumeByNumPlayers=" << wire::digitText(doneAutoResumeByNumPlayers)
         << ", doneManualResume=" << wire::digitText(doneManualResume)
         << ", resumeStamp=" << resumeStamp << ", rummyPrizePool=" << rummyPrizePool;
    if (version > 186) {
        text << ", tableState=" << tableState << ", numRemainingBatch=" << numRemainingBatch;
    }
    if (version >= 300) {
        text << ", secPerMove=" << secPerMove << ", secTimeBank=" << secTimeBank;
    }
}

// --- CTableInfoGroupActivity ----------------------------------------------------------------

namespace {
using TableGroupActivitiesForm = wire::CSetForm<wire::Uint, wire::Uint>;
} // namespace

void CTableInfoGroupActivity::write(CSerializeOutStream& out) const
{
    writeGroupActivities(out);
}

void CTableInfoGroupActivity::read(CSerializeInStream& in)
{
    readGroupActivities(in);
}

std::uint64_t CTableInfoGroupActivity::size() const
{
    return groupActivitiesSize();
}

CStringUtf8 CTableInfoGroupActivity::toString() const
{
    wire::CRecordText text;
    appendGroupActivityText(text);
    return text.take();
}

void CTableInfoGroupActivity::setGroupActivity(std::uint32_t value)
{
    if (value >= kGroupActivityLimit) {
        throw orv::base::ELogicError("Wrong group activity value");
    }
    gaFlags |= 1u << value;
}

bool CTableInfoGroupActivity::hasGroupActivity(std::uint32_t value) const
{
    return value < kGroupActivityLimit && (gaFlags & (1u << value)) != 0;
}

void CTableInfoGroupActivity::writeGroupActivities(CSerializeOutStream& out) const
{
    wire::Uint::write(out, gaFlags);
    TableGroupActivitiesForm::write(out, gactivities);
}

void CTableInfoGroupActivity::readGroupActivities(CSerializeInStream& in)
{
    wire::Uint::read(in, gaFlags);
    TableGroupActivitiesForm::read(in, gactivities);
}

std::uint64_t CTableInfoGroupActivity::groupActivitiesSize() const
{
    return 4 + TableGroupActivitiesForm::size(gactivities, kAllVersions);
}

void CTableInfoGroupActivity::appendGroupActivityText(wire::CRecordText& text) const
{
    text << ", gaFlags=" << gaFlags << ", gactivities=" << gactivities.size();
    if (!gactivities.empty()) {
        text << "\n";
        std::size_t index = 0;
        for (std::uint32_t id : gactivities) {
            text << "[" << index++ << "] (" << id << ")\n";
        }
    }
}

// --- CTableInfo -----------------------------------------------------------------------------

namespace {
constexpr wire::CVersionGate kTableAttributesGate = wire::above(216);
} // namespace

bool CTableInfo::operator==(const CTableInfo& other) const
{
    return tableId == other.tableId && permanentFieldsEqual(other) && stateFieldsEqual(other) &&
           static_cast<const CTableInfoGroupActivity&>(*this) == other && attributesEqual(other);
}

void CTableInfo::write(CSerializeOutStream& out) const
{
    wire::Uint::write(out, tableId);
    wire::IntAsChar::write(out, contentKind);
    if (contentKind == kContentUnchanged) {
        return;
    }
    writePermanentFields(out);
    writeStateFields(out);
    writeGroupActivities(out);
    if (kTableAttributesGate.open(out.version())) {
        writeAttributes(out);
    }
}

void CTableInfo::read(CSerializeInStream& in)
{
    wire::Uint::read(in, tableId);
    wire::IntAsChar::read(in, contentKind);
    if (contentKind == kContentUnchanged) {
        return;
    }
    readPermanentFields(in);
    readStateFields(in);
    readGroupActivities(in);
    if (kTableAttributesGate.open(in.version())) {
        readAttributes(in);
    }
}

std::uint64_t CTableInfo::size(std::uint32_t version) const
{
    std::uint64_t total = 4 + 1;
    if (contentKind == kContentUnchanged) {
        return total;
    }
    total += permanentFieldsSize(version) + stateFieldsSize(version) + groupActivitiesSize();
    if (kTableAttributesGate.open(version)) {
        total += attributesSize();
    }
    return total;
}

CStringUtf8 CTableInfo::toString(std::uint32_t version) const
{
    wire::CRecordText text;
    appendBaseText(text);
    if (contentKind == kContentUnchanged) {
        text << " [UNCHANGED]";
        return text.take();
    }
    appendPermanentText(text, version);
    appendStateText(text, version);
    appendGroupActivityText(text);
    text << ", attributes=" << attributesToString();
    return text.take();
}

std::uint64_t CTableInfo::size() const
{
    return size(kAllVersions);
}

CStringUtf8 CTableInfo::toString() const
{
    return toString(kAllVersions);
}

std::int32_t CTableInfo::remainingPlayTime() const
{
    if ((flags & kFlagPlayTimeLimit) == 0 || playTimeLimit == 0) {
        return -1;
    }
    constexpr auto kMax = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max());
    constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    const auto limit = static_cast<std::int64_t>(std::min<std::uint64_t>(playTimeLimit, kMax));
    if (resumeStamp == nullDateTime()) {
        return static_cast<std::int32_t>(limit);
    }
    std::int64_t elapsed = 0;
    try {
        elapsed = timeDiff64(currentDateTime(), resumeStamp);
    } catch (const orv::base::EException&) {
        // A resume time from the server that is no date-time text: show no limit rather
        // than fail the lobby list.
        return -1;
    }
    return static_cast<std::int32_t>(std::clamp(limit - elapsed, kMin, kMax));
}

void CTableInfo::resetClubAndResume()
{
    isClubTable = false;
    needClubOwnerConfirm = false;
    club = 0;
    doneAutoResumeByNumPlayers = false;
    doneManualResume = false;
    resumeStamp = nullDateTime();
}

} // namespace Poker
