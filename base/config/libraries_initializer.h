#pragma once
// The registry of library initialisers: initialises them in the order they were added and
// shuts them down in reverse order, logging each step and each failure to the logger
// "Orv.Config". Used from the main thread only (the application's start and stop); no lock.

#include "base/no_copy.h"

#include <vector>

namespace orv::base::config {

class IInitializable;

class CLibrariesInitializer : private NoCopy
{
public:
    CLibrariesInitializer();
    // Deletes every owned initialiser that shutdown has not deleted.
    ~CLibrariesInitializer();

    // Appends an initialiser (null entries are skipped later); with `owned` the registry
    // deletes it. No duplicate or state check.
    void add(IInitializable* initializer, bool owned);

    // Runs every initialiser in order, once. Throws EConfigException when already
    // initialised or shut down. An initialiser's exception is logged at FATAL and passed on
    // unchanged: the later ones are not run and the registry stays uninitialised for good
    // (initialize and shutdown then throw).
    void initialize();
    // Shuts the initialised entries down in reverse order, then deletes the owned ones.
    // Throws EConfigException when not initialised; a second call does nothing. An
    // initialiser's exception is logged at ERROR and the others still shut down.
    void shutdown();

    bool isInitialized() const noexcept { return m_initialized; }
    bool isShutDown() const noexcept { return m_shutDown; }

private:
    struct Entry
    {
        IInitializable* initializer;
        bool owned;
        bool initialized;
    };

    bool m_initialized = false;
    bool m_shutDown = false;
    bool m_failed = false;
    std::vector<Entry> m_entries;
};

} // namespace orv::base::config
