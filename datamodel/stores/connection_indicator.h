#pragma once
// How well the lobby connection answers: the indicator times the answers to a fixed set of
// request types (matched by the "srcMsgId" of the response) and turns the average answer time
// of the last five minutes into a level from 0 (best) to 4 (worst or disconnected). Windows
// show a signal-strength image of frame 4 minus the level.
//
// Times come from the monotonic protocol clock (currentTimeMicroseconds), so a step of the
// system clock neither ages nor rejuvenates a request; tests inject it with
// setTimeSourceForTesting.
//
// Threads: onRequestSent and onMessageReceived run on the worker thread in the connection's
// send and receive paths, onDisconnected in its message dispatch; getState on the GUI thread.
// Everything but the disconnected flag (an atomic) is guarded by the indicator's mutex, which
// is held only inside each operation and under which no other lock is taken.

#include "base/no_copy.h"
#include "base/system/mutex.h"

#include <atomic>
#include <cstdint>
#include <deque>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

class CConnectionIndicator : private orv::base::NoCopy
{
public:
    // Records and disconnections this old or older no longer count.
    static constexpr std::int64_t kWindowMicroseconds = 300LL * 1000000LL;
    // The average when nothing counts.
    static constexpr std::uint32_t kNoAnswerMs = 1000000;

    // Whether requests of this message type are timed: ClientPing, ClientVersion,
    // GetLobbyState, GetTablesList, GetTournamentsList, Play, PlayEx, PlayerCommand, SitDown
    // and Chat.
    static bool isTrackedRequestType(int typeId);
    // 0 up to 150 ms, 1 up to 350, 2 up to 1500, 3 up to 2000, 4 above.
    static int levelForAverage(std::uint32_t averageMs);

    // Every message the connection writes: a tracked one starts waiting for its answer.
    void onRequestSent(const CMessage& message);
    void onRequestSent(int typeId, std::uint32_t messageId);
    // Every message the connection reads: one with a "srcMsgId" field answers.
    void onMessageReceived(const CMessage& message);
    // A response that names the request it answers: the indicator is connected again and the
    // matching waiting request gets its answer time.
    void onResponse(std::uint32_t sourceMessageId);
    // The connection closed.
    void onDisconnected();

    // Average answer time in ms of the requests of the last five minutes, a waiting one
    // counting with the time it has waited so far.
    std::uint32_t getAverageResponseTimeMs() const;
    // 4 while disconnected, else the level of the average.
    int getState() const;
    int getRecentDisconnectionCount() const;
    // More than one disconnection in the last five minutes.
    bool hasRecentDisconnections() const;

private:
    struct SentRequestRecord
    {
        std::int64_t sentTime = 0;
        std::int64_t responseMicroseconds = -1; // -1 until the answer arrives
        std::uint32_t messageId = 0;
    };

    static bool isOld(std::int64_t time, std::int64_t now);

    mutable orv::base::system::CMutex m_mutex;
    std::deque<std::int64_t> m_disconnections;
    std::deque<SentRequestRecord> m_sentRequests;
    std::atomic<bool> m_disconnected{true};
};

} // namespace Poker::cdm
