#pragma once
// The hand-history writer as the data model sees it: the game-state handler hands it each
// pushed game of a table that is not fast-fold while hand histories are on and the logged-in
// player has a hand-history folder, and the model has it delete the files the player no
// longer keeps after each written hand. The default sink writes and deletes nothing.
//
// Threads: the data model calls a sink on its worker thread only, one game at a time; a sink
// is installed from any thread (CClientDataModel::setHandHistorySink) and kept alive by the
// data model while it is in use.

#include "base/string_utf8.h"

#include <cstdint>

namespace Poker {
class CTableInfoPermanent;
class CTournamentInfoEx;
} // namespace Poker

namespace Poker::cdm {

class CClientDataModel;

class IHandHistorySink
{
public:
    virtual ~IHandHistorySink() = default;

    // `tournament` is a default record (id 0) for a cash table; `folder` the player's
    // hand-history folder. Exceptions stay inside the sink; one that escapes is logged by the
    // caller and ends only this hand-over.
    virtual void writeHandHistory(CClientDataModel& model, const CTableInfoPermanent& table,
                                  const CTournamentInfoEx& tournament, std::uint32_t gameId,
                                  const orv::base::CStringUtf8& folder) = 0;
    // The files of `folder` older than `keepDays` days.
    virtual void deleteOldHandHistoryFiles(const orv::base::CStringUtf8& folder,
                                           std::int32_t keepDays) = 0;
};

// The default until the hand-history writer is installed.
class CNoHandHistorySink : public IHandHistorySink
{
public:
    void writeHandHistory(CClientDataModel&, const CTableInfoPermanent&, const CTournamentInfoEx&,
                          std::uint32_t, const orv::base::CStringUtf8&) override
    {}
    void deleteOldHandHistoryFiles(const orv::base::CStringUtf8&, std::int32_t) override {}
};

} // namespace Poker::cdm
