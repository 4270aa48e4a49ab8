#include "base/config/libraries_initializer.h"

#include "base/config/initializable.h"
#include "base/exceptions.h"
#include "base/logging/logger.h"

#include <cstdio>

namespace orv::base::config {

namespace {

logging::CLogger& librariesInitializerLogger()
{
    static logging::CLogger logger(CStringUtf8("Orv.Config"));
    return logger;
}

// Created during static initialisation, like every logger of the program.
[[maybe_unused]] logging::CLogger& gLibrariesInitializerLoggerAtStart =
    librariesInitializerLogger();

void logLibrariesStep(logging::LogLevel level, const char* what, const CStringUtf8& name)
{
    ORV_LOG(librariesInitializerLogger(), level, what, name);
}

// Logs the failure of `name` with the report of the exception being handled; `prefix` is
// "Failed initialization of " or "Failed shut down of ". Must be called inside a catch
// block. A failure to log must not replace the exception being reported.
void logLibrariesFailure(logging::LogLevel level, const char* prefix, const CStringUtf8& name)
{
    try {
        logging::CLogger& logger = librariesInitializerLogger();
        if (!logger.isEnabled(level))
            return;
        CStringUtf8 report;
        try {
            throw;
        } catch (const std::exception& e) {
            report = describeException(e);
        } catch (...) {
            report = describeUnknownException();
        }
        logging::logPieces(logger, level, prefix, name, report);
    } catch (...) {
        std::fprintf(stderr, "%s%s (logging it failed)\n", prefix, name.c_str());
    }
}

} // namespace

CLibrariesInitializer::CLibrariesInitializer() = default;

CLibrariesInitializer::~CLibrariesInitializer()
{
    for (Entry& entry : m_entries) {
        if (entry.owned && entry.initializer != nullptr) {
            delete entry.initializer;
            entry.initializer = nullptr;
        }
    }
}

void CLibrariesInitializer::add(IInitializable* initializer, bool owned)
{
    try {
        m_entries.push_back(Entry{initializer, owned, false});
    } catch (...) {
        if (owned)
            delete initializer;
        throw;
    }
}

void CLibrariesInitializer::initialize()
{
    // A failed run may not be repeated either: its first entries are initialised already.
    if (m_initialized || m_shutDown || m_failed)
        throw EConfigException(
            "Subsystem cannot be initialized (already initialized or shuted down)");

    ORV_LOG(librariesInitializerLogger(), logging::INFO, "Initialization of libraries started");
    for (Entry& entry : m_entries) {
        if (entry.initializer == nullptr)
            continue;
        const CStringUtf8& name = entry.initializer->getName();
        logLibrariesStep(logging::INFO, "Initializing: ", name);
        try {
            entry.initializer->initialize();
        } catch (...) {
            m_failed = true;
            logLibrariesFailure(logging::FATAL, "Failed initialization of ", name);
            throw;
        }
        logLibrariesStep(logging::INFO, "Initialized: ", name);
        entry.initialized = true;
    }
    m_initialized = true;
    ORV_LOG(librariesInitializerLogger(), logging::INFO, "All libraries have been initialized");
}

void CLibrariesInitializer::shutdown()
{
    if (!m_initialized)
        throw EConfigException("Subsystem cannot be shuted down (not initialized)");
    if (m_shutDown)
        return;

    ORV_LOG(librariesInitializerLogger(), logging::INFO, "Shuting down of libraries started");
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->initializer == nullptr || !it->initialized)
            continue;
        const CStringUtf8& name = it->initializer->getName();
        logLibrariesStep(logging::INFO, "Shuting down: ", name);
        bool done = false;
        try {
            it->initializer->shutdown();
            done = true;
        } catch (...) {
            logLibrariesFailure(logging::ERROR, "Failed shut down of ", name);
        }
        if (done)
            logLibrariesStep(logging::INFO, "Shut down: ", name);
    }
    ORV_LOG(librariesInitializerLogger(), logging::INFO, "All libraries have been shut down");

    for (Entry& entry : m_entries) {
        if (entry.owned && entry.initializer != nullptr) {
            delete entry.initializer;
            entry.initializer = nullptr;
        }
    }
    m_shutDown = true;
}

} // namespace orv::base::config
