#pragma once
// The record of one table as the lobby server sends it and the whole client keeps it:
// CTableInfo joins the permanent part (table_info_permanent.h), the changing state
// (CTableInfoState, also a list element of its own), the group activities the table is open
// to and an attribute list; a table sent as unchanged (contentKind 2) carries only its id.
//
// Plain values used by one thread at a time.

#include "protocol/attribute_list.h"
#include "protocol/field_kinds.h"
#include "protocol/records/table_info_permanent.h"

#include <cstdint>
#include <set>

namespace Poker {

// Players, cash, pauses, averages, resume data and timers of a table.
class CTableInfoState : public virtual CTableInfoBase
{
public:
    CTableInfoState();
    CTableInfoState(const CTableInfoState&) = default;
    CTableInfoState& operator=(const CTableInfoState&) = default;
    ~CTableInfoState() override = default;

    // tableId and every field.
    bool operator==(const CTableInfoState& other) const;
    bool operator!=(const CTableInfoState& other) const { return !(*this == other); }

    using ISerializable::read;
    // tableId, then the fields; plrs is one byte below version 241 and a var-uint from 241.
    void write(CSerializeOutStream& out) const override;
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    // "Table[<id>]" followed by the state text.
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;

    std::uint64_t plrs = 0;
    std::int64_t minCash = 0;
    std::int64_t maxCash = 0;
    std::int64_t avgCash = 0;
    bool chDisabled = false;
    bool paused = false;
    bool adminPaused = false;
    std::uint32_t handsPerHour = 0; // one byte on the wire
    std::int64_t avgPot = 0;
    std::uint32_t numAwaitingPlrs = 0;
    std::uint32_t gameServerId = 0;
    bool doneAutoResumeByNumPlayers = false;
    bool doneManualResume = false;
    orv::base::CStringUtf8 resumeStamp; // the null date-time text when never resumed
    std::int64_t rummyPrizePool = 0;
    int tableState = 0;
    std::uint32_t numRemainingBatch = 0;
    std::uint32_t secPerMove = 0;
    std::uint32_t secTimeBank = 0;

protected:
    void writeStateFields(CSerializeOutStream& out) const;
    void readStateFields(CSerializeInStream& in);
    std::uint64_t stateFieldsSize(std::uint32_t version) const;
    bool stateFieldsEqual(const CTableInfoState& other) const;
    void appendStateText(wire::CRecordText& text, std::uint32_t version) const;

private:
    static const auto& wireFields();
};

// The group activities a table is open to: 32 activity bits and a set of identifiers.
class CTableInfoGroupActivity
{
public:
    static constexpr std::uint32_t kGroupActivityLimit = 32;

    CTableInfoGroupActivity() = default;
    CTableInfoGroupActivity(const CTableInfoGroupActivity&) = default;
    CTableInfoGroupActivity& operator=(const CTableInfoGroupActivity&) = default;
    virtual ~CTableInfoGroupActivity() = default;

    bool operator==(const CTableInfoGroupActivity& other) const
    {
        return gaFlags == other.gaFlags && gactivities == other.gactivities;
    }
    bool operator!=(const CTableInfoGroupActivity& other) const { return !(*this == other); }

    // gaFlags, then the identifiers (uint count, ascending).
    virtual void write(CSerializeOutStream& out) const;
    virtual void read(CSerializeInStream& in);
    virtual std::uint64_t size() const;
    // ", gaFlags=<n>, gactivities=<count>" and, when there are any, a line per identifier.
    virtual orv::base::CStringUtf8 toString() const;

    std::uint32_t groupActivityLimit() const { return kGroupActivityLimit; }
    void clearGroupActivityFlags() { gaFlags = 0; }
    // ELogicError "Wrong group activity value" for 32 and above; nothing changes then.
    void setGroupActivity(std::uint32_t value);
    bool hasGroupActivity(std::uint32_t value) const;
    void clearGroupActivities() { gactivities.clear(); }
    void addGroupActivity(std::uint32_t id) { gactivities.insert(id); }
    bool containsGroupActivity(std::uint32_t id) const { return gactivities.count(id) != 0; }

    std::uint32_t gaFlags = 0;
    std::set<std::uint32_t> gactivities;

protected:
    void writeGroupActivities(CSerializeOutStream& out) const;
    void readGroupActivities(CSerializeInStream& in);
    std::uint64_t groupActivitiesSize() const;
    void appendGroupActivityText(wire::CRecordText& text) const;
};

class CTableInfo : public CTableInfoPermanent,
                   public CTableInfoState,
                   public CTableInfoGroupActivity,
                   public CAttributesMixin
{
public:
    // contentKind of a table that the server sends as unchanged: only tableId follows.
    static constexpr int kContentUnchanged = 2;
    static constexpr int kContentFull = 1;

    CTableInfo() = default;
    CTableInfo(const CTableInfo&) = default;
    CTableInfo& operator=(const CTableInfo&) = default;
    ~CTableInfo() override = default;

    // Every part and the attribute lists; contentKind is not compared.
    bool operator==(const CTableInfo& other) const;
    bool operator!=(const CTableInfo& other) const { return !(*this == other); }

    using ISerializable::read;
    // tableId, contentKind (one byte); unless unchanged: the permanent fields, the state
    // fields, the group activities and, above version 216, the attribute list.
    void write(CSerializeOutStream& out) const override;
    // An unchanged table leaves every member but tableId and contentKind as it was.
    void read(CSerializeInStream& in) override;
    std::uint64_t size(std::uint32_t version) const override;
    orv::base::CStringUtf8 toString(std::uint32_t version) const override;
    // The whole record at the newest version (through the group-activity base).
    std::uint64_t size() const override;
    orv::base::CStringUtf8 toString() const override;

    // Seconds of play left: -1 without a play time limit (flag bit 21 clear or no limit) and
    // for a resume time that is no date-time text; the whole limit when never resumed;
    // otherwise the limit minus the time since the resume (negative once over).
    std::int32_t remainingPlayTime() const;
    void resetClubAndResume();

    int contentKind = kContentFull;
};

namespace utils {

// A table of the rummy tournament progress panel: four members that only the panel fills;
// the wire form, text, comparison and assignment are those of CTableInfo.
class CRummyTableProgressInfo : public CTableInfo
{
public:
    CRummyTableProgressInfo() = default;
    CRummyTableProgressInfo(const CRummyTableProgressInfo&) = default;
    CRummyTableProgressInfo& operator=(const CRummyTableProgressInfo& other)
    {
        CTableInfo::operator=(other);
        return *this;
    }

    bool startsNewGroup = false;
    std::uint32_t groupNumber = 0;
    std::uint32_t groupSize = 0;
    std::uint64_t progressValue = 0;
};

} // namespace utils

VQ_RECORD_FIELD_KINDS(CTableInfo);
VQ_RECORD_FIELD_KINDS(CTableInfoState);

} // namespace Poker
