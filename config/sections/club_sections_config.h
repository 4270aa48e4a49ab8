#pragma once
// The club sections of the server's configuration:
//
//   <club-money-table>                   which club money type each money type stands for and
//     <club-money-entry money-type="mt.money-17" club-money-type="cmt.diamonds"
//       club-creation="true" club-creation-amount="6400" union-creation="true"
//       union-creation-amount="6450"/>   what creating a club or a union costs
//   </club-money-table>
//   <club-transfer-options>              the transfer options in each direction
//     <option-entry option-type="cto.option-01" direction="ctd.transfer"/>
//   </club-transfer-options>
//   <club-table-auto-resume-num-players> per size range of club tables, the player counts at
//     <players from="4" to="6"><resume value="2"/></players>   which a paused table resumes
//   </club-table-auto-resume-num-players>
//
// These sections are filled in place: on a fault what was read before it stays. Repetitions and
// bad ranges raise ELogicError, bad numbers EConversionException, XML faults EXmlException kinds.
// Plain values without locks; the client configuration guards them.

#include "base/config/configurable.h"
#include "base/string_utf8.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker {

class CClubMoneyTableConfig : public orv::base::config::IConfigurable
{
public:
    struct ClubMoneyEntry
    {
        std::int32_t moneyType = '_';
        std::int32_t clubMoneyType = '_';
        bool clubCreation = false;
        std::int64_t clubCreationAmount = 0;
        bool unionCreation = false;
        std::int64_t unionCreationAmount = 0;
    };

    // The four default entries (P-D, A-C, B-X, C-A).
    CClubMoneyTableConfig();
    CClubMoneyTableConfig(const CClubMoneyTableConfig&) = default;
    CClubMoneyTableConfig& operator=(const CClubMoneyTableConfig&) = default;
    ~CClubMoneyTableConfig() override;

    // Empties the list, keeps the mappings (entries read overwrite theirs).
    void configure(const orv::base::xml::CXmlElem& element) override;
    // The four default entries and their mappings; other mappings stay.
    void setDefaults() override;
    void save(orv::base::xml::CXmlWriter& writer) const override;

    // The first entry of the money type, else the fallback entry ('_', '_', no creation).
    const ClubMoneyEntry& getEntry(std::int32_t moneyType) const;
    // The money type of a club money type; '_' when none.
    std::int32_t getMoneyType(std::int32_t clubMoneyType) const;
    // The club money type of a money type; '_' when none.
    std::int32_t getClubMoneyType(std::int32_t moneyType) const;
    orv::base::CStringUtf8 toXml() const;

    const std::vector<ClubMoneyEntry>& entries() const noexcept { return m_entries; }

private:
    void addEntry(const ClubMoneyEntry& entry);

    std::vector<ClubMoneyEntry> m_entries;
    ClubMoneyEntry m_fallback;
    std::unordered_map<std::int32_t, std::int32_t> m_clubToMoney;
    std::unordered_map<std::int32_t, std::int32_t> m_moneyToClub;
};

class CClubTransferOptionsConfig : public orv::base::config::IConfigurable
{
public:
    // "ClubTransferOption" and "ClubTransferDirection" codes ('A' transfer, 'C' claim back).
    struct TransferOption
    {
        char optionType = 'X';
        char direction = 'X';
    };

    CClubTransferOptionsConfig();
    CClubTransferOptionsConfig(const CClubTransferOptionsConfig&) = default;
    CClubTransferOptionsConfig& operator=(const CClubTransferOptionsConfig&) = default;
    ~CClubTransferOptionsConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    // Empties the list.
    void setDefaults() override;
    void save(orv::base::xml::CXmlWriter& writer) const override;
    orv::base::CStringUtf8 toXml() const;

    const std::vector<TransferOption>& options() const noexcept { return m_options; }

private:
    std::vector<TransferOption> m_options;
};

// Not an IConfigurable to its users: only the client configuration configures it.
class CClubTableAutoResumeConfig : private orv::base::config::IConfigurable
{
public:
    // (from, to) player counts, ordered by from then to.
    using Range = std::pair<std::uint64_t, std::uint64_t>;
    using Rows = std::map<Range, std::vector<std::uint64_t>>;

    // The default rows 2-2, 3-3, 4-6 and 7-10.
    CClubTableAutoResumeConfig();
    CClubTableAutoResumeConfig(const CClubTableAutoResumeConfig&) = default;
    CClubTableAutoResumeConfig& operator=(const CClubTableAutoResumeConfig&) = default;
    ~CClubTableAutoResumeConfig() override;

    void configure(const orv::base::xml::CXmlElem& element) override;
    // Stores the default rows; rows of other ranges stay.
    void setDefaults() override;
    void save(orv::base::xml::CXmlWriter& writer) const override;
    // The "club-table-auto-resume-num-players" element around what save writes.
    void saveWithElement(orv::base::xml::CXmlWriter& writer) const;

    const Rows& rows() const noexcept { return m_rows; }

private:
    Rows m_rows;
};

} // namespace Poker
