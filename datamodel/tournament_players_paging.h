#pragma once
// The full downloads of tournaments' player lists that the server hands out page by page:
// "GetTournamentPlayers" asks for one page, and its answer names the page's offset and the
// list's total. A download collects the pages of one tournament until the total is reached,
// then hands the whole list over at once.
//
// A download counts only the answers to the page request it waits for: a page asked for by
// someone else (a window's first players), or by a download that a newer one replaced, is not
// one of its pages. A new download from offset 0 starts afresh, so pages left by a download
// that stopped (a refused or lost page) never reach the next one.
//
// Threads: a download starts on the thread of the request operation (the GUI thread) and is
// continued and completed by the answer handler (the worker thread). Every operation holds the
// registry's own mutex, which is taken inside the dispatcher's and takes nothing else.

#include "base/no_copy.h"
#include "base/string_utf8.h"
#include "base/system/mutex.h"
#include "protocol/records/player_in_tournament_info.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker::cdm {

// One running download.
struct CTournamentPlayersPaging
{
    std::vector<CPlayerInTournamentInfo> players; // collected so far, in page order
    std::int32_t pageSize = 0;                    // the first request's amount
    orv::base::CStringUtf8 sortBy;                // the first request's sort key
    const void* owner = nullptr;                  // every page is asked for under it
    std::uint32_t awaitedRequestId = 0;           // the page request it waits for
    // The list has been handed over and is being stored: the download still counts as
    // running until finish(), so nobody reads a half-stored list as the finished one.
    bool handedOver = false;
};

class CTournamentPlayersDownloads : private orv::base::NoCopy
{
public:
    // What an answered page leads to.
    struct CStep
    {
        enum class Kind
        {
            None,     // not a page of a download
            NextPage, // ask for the page at offset/amount, then awaitPage
            Complete, // the download is over: `players` is the list
        };
        Kind kind = Kind::None;
        std::int32_t offset = 0;
        std::int32_t amount = 0;
        orv::base::CStringUtf8 sortBy;
        const void* owner = nullptr;
        std::vector<CPlayerInTournamentInfo> players;
    };

    // A full download asked for with page request `requestId`. Without a download of the
    // tournament, or from offset 0, it starts afresh; otherwise it joins the running one.
    void start(std::uint32_t tournamentId, std::int32_t offset, std::int32_t pageSize,
               const orv::base::CStringUtf8& sortBy, const void* owner, std::uint32_t requestId);
    // The answer to page request `requestId`: appends its players when the tournament's
    // download waits for it. The download completes when the total is collected, and also
    // when a page comes back empty or the next offset would pass the total (the server will
    // not hand out more: asking again would never end). A completed download hands its list
    // over and stays running until finish().
    CStep addPage(std::uint32_t tournamentId, std::uint32_t requestId,
                  const std::vector<CPlayerInTournamentInfo>& page, std::int32_t offset,
                  std::int32_t totalAmount);
    // The next page goes out as `nextRequestId`; false when the download waits for something
    // else by now (a new download replaced it): the page is then not to be asked for.
    bool awaitPage(std::uint32_t tournamentId, std::uint32_t previousRequestId,
                   std::uint32_t nextRequestId);
    // Page request `requestId` failed: its download ends without a list.
    void abandon(std::uint32_t tournamentId, std::uint32_t requestId);
    // The list that page request `requestId` completed has been stored: the download ends.
    // A download started afresh meanwhile is not touched.
    void finish(std::uint32_t tournamentId, std::uint32_t requestId);

    bool isRunning(std::uint32_t tournamentId) const;
    // Whether the tournament's download waits for the answer to page request `requestId`.
    bool awaitsPage(std::uint32_t tournamentId, std::uint32_t requestId) const;
    // The players a running download collected so far (empty without one).
    std::vector<CPlayerInTournamentInfo> collected(std::uint32_t tournamentId) const;

private:
    mutable orv::base::system::CMutex m_mutex;
    std::map<std::uint32_t, CTournamentPlayersPaging> m_downloads;
};

} // namespace Poker::cdm
