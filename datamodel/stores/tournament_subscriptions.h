#pragma once
// Which windows watch which tournament, so that the client sends one "SubscribeTournament"
// when the first window starts watching and one "UnsubscribeTournament" when the last one
// stops. A window is known by its address only; the registry never touches it.
//
// Threads: the request operations change it on the GUI thread, the "SubscribeTournament"
// response handler on the worker thread. Every operation holds the registry's mutex. A
// tournament id is listed only while at least one window watches it.

#include "base/no_copy.h"
#include "base/system/mutex.h"

#include <cstdint>
#include <map>
#include <set>

class QObject;

namespace Poker::cdm {

class CTournamentSubscriptions : private orv::base::NoCopy
{
public:
    bool hasSubscribers(std::uint32_t tournamentId) const;
    // Adding a window twice has no effect.
    void addSubscriber(std::uint32_t tournamentId, const QObject* window);
    // Removes the window; the tournament leaves the registry with its last window.
    void removeSubscriber(std::uint32_t tournamentId, const QObject* window);

    // The request operations' decisions, each taken under one lock:
    // A window wants to watch: when the tournament is already watched and force is off the
    // window is listed at once and false says nothing is to be sent; otherwise true says to
    // send "SubscribeTournament" (the window is listed when the server confirms).
    bool beginSubscribe(std::uint32_t tournamentId, const QObject* window, bool force);
    // A window stops watching: removes it and returns true when it was the last one of a
    // listed tournament ("UnsubscribeTournament" is then due while the lobby is connected).
    bool endSubscribe(std::uint32_t tournamentId, const QObject* window);

private:
    mutable orv::base::system::CMutex m_mutex;
    std::map<std::uint32_t, std::set<const QObject*>> m_windowsByTournament;
};

} // namespace Poker::cdm
