#pragma once
// A process-wide library that needs set-up before first use and tear-down at the end. The
// registry CLibrariesInitializer runs them in order at start and shuts them down in reverse
// order. Called from the main thread only.

#include "base/no_copy.h"
#include "base/string_utf8.h"

namespace orv::base::config {

class IInitializable : private NoCopy
{
public:
    explicit IInitializable(const CStringUtf8& name) : m_name(name) {}
    virtual ~IInitializable() = default;

    const CStringUtf8& getName() const noexcept { return m_name; }

    // Sets the library up; throws on failure.
    virtual void initialize() = 0;
    // Tears the library down; called only after a successful initialize.
    virtual void shutdown() = 0;

private:
    CStringUtf8 m_name;
};

} // namespace orv::base::config
