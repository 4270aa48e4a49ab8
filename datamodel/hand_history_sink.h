#pragma once
// Where the game-state handler hands each pushed game of a table that is not fast-fold, for the
// hand-history writer to write out the hand when its states show a finished one. The sink
// itself says whether hand histories are written and into which of the logged-in player's
// folders; the default sink writes nothing.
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

    // False: no game is handed over.
    virtual bool isEnabled() const = 0;
    // The logged-in player's hand-history folder; no game is handed over while it is empty.
    virtual orv::base::CStringUtf8 playerFolder() const = 0;
    // `tournament` is a default record (id 0) for a cash table. Exceptions stay inside the
    // sink; one that escapes is logged by the caller and ends only this hand-over.
    virtual void writeHandHistory(CClientDataModel& model, const CTableInfoPermanent& table,
                                  const CTournamentInfoEx& tournament, std::uint32_t gameId,
                                  const orv::base::CStringUtf8& folder) = 0;
};

// The default: hand histories are off.
class CNoHandHistorySink : public IHandHistorySink
{
public:
    bool isEnabled() const override { return false; }
    orv::base::CStringUtf8 playerFolder() const override { return orv::base::CStringUtf8(); }
    void writeHandHistory(CClientDataModel&, const CTableInfoPermanent&, const CTournamentInfoEx&,
                          std::uint32_t, const orv::base::CStringUtf8&) override
    {}
};

} // namespace Poker::cdm
