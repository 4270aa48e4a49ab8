#include "base/config/initializable.h"
#include "base/config/libraries_initializer.h"
#include "base/config/standard_initializers.h"
#include "base/config/tests/config_log_capture.h"
#include "base/exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::base::config {
namespace {

using logcapture::CapturedLogRecord;
using logcapture::CConfigLogCapture;

enum class InitBehaviour
{
    Succeed,
    ThrowConfig,   // EConfigException "bad state"
    ThrowStandard, // std::runtime_error "bad state"
    ThrowInteger
};

[[noreturn]] void throwInitBehaviour(InitBehaviour behaviour)
{
    switch (behaviour) {
    case InitBehaviour::ThrowConfig:
        throw EConfigException("bad state");
    case InitBehaviour::ThrowStandard:
        throw std::runtime_error("bad state");
    case InitBehaviour::ThrowInteger:
    default:
        throw 7;
    }
}

// Writes "init X", "shutdown X" and "delete X" into a shared journal.
class CScriptedInitializer : public IInitializable
{
public:
    CScriptedInitializer(const char* name, std::vector<std::string>& journal,
                         InitBehaviour onInit = InitBehaviour::Succeed,
                         InitBehaviour onShutdown = InitBehaviour::Succeed)
        : IInitializable(CStringUtf8(name)), m_journal(journal), m_onInit(onInit),
          m_onShutdown(onShutdown)
    {}
    ~CScriptedInitializer() override { m_journal.push_back("delete " + name()); }

    void initialize() override
    {
        m_journal.push_back("init " + name());
        if (m_onInit != InitBehaviour::Succeed)
            throwInitBehaviour(m_onInit);
    }
    void shutdown() override
    {
        m_journal.push_back("shutdown " + name());
        if (m_onShutdown != InitBehaviour::Succeed)
            throwInitBehaviour(m_onShutdown);
    }

private:
    std::string name() const { return getName().c_str(); }

    std::vector<std::string>& m_journal;
    InitBehaviour m_onInit;
    InitBehaviour m_onShutdown;
};

CapturedLogRecord initRecord(const char* level, std::string message)
{
    return CConfigLogCapture::record(level, "Orv.Config", std::move(message));
}

const char* const kCannotInitialize =
    "Subsystem cannot be initialized (already initialized or shuted down)";
const char* const kCannotShutDown = "Subsystem cannot be shuted down (not initialized)";

struct InitializerSpec
{
    const char* name;
    InitBehaviour onInit;
    InitBehaviour onShutdown;
};

struct LibrariesCase
{
    const char* label;
    std::vector<InitializerSpec> initializers;
    bool initializeFails;
    std::vector<std::string> journal; // after initialize, shutdown (when it ran) and destruction
    std::vector<CapturedLogRecord> records;
};

TEST(LibrariesInitializerTest, InitializesInOrderAndShutsDownInReverse)
{
    const auto ok = InitBehaviour::Succeed;
    const std::vector<LibrariesCase> cases = {
        {"no entries",
         {},
         false,
         {},
         {initRecord("INFO", "Initialization of libraries started"),
          initRecord("INFO", "All libraries have been initialized"),
          initRecord("INFO", "Shuting down of libraries started"),
          initRecord("INFO", "All libraries have been shut down")}},
        {"three libraries",
         {{"A", ok, ok}, {"B", ok, ok}, {"C", ok, ok}},
         false,
         {"init A", "init B", "init C", "shutdown C", "shutdown B", "shutdown A", "delete A",
          "delete B", "delete C"},
         {initRecord("INFO", "Initialization of libraries started"),
          initRecord("INFO", "Initializing: A"), initRecord("INFO", "Initialized: A"),
          initRecord("INFO", "Initializing: B"), initRecord("INFO", "Initialized: B"),
          initRecord("INFO", "Initializing: C"), initRecord("INFO", "Initialized: C"),
          initRecord("INFO", "All libraries have been initialized"),
          initRecord("INFO", "Shuting down of libraries started"),
          initRecord("INFO", "Shuting down: C"), initRecord("INFO", "Shut down: C"),
          initRecord("INFO", "Shuting down: B"), initRecord("INFO", "Shut down: B"),
          initRecord("INFO", "Shuting down: A"), initRecord("INFO", "Shut down: A"),
          initRecord("INFO", "All libraries have been shut down")}},
        {"failing initialisation with a library exception stops the sequence",
         {{"A", ok, ok}, {"B", InitBehaviour::ThrowConfig, ok}, {"C", ok, ok}},
         true,
         {"init A", "init B", "delete A", "delete B", "delete C"},
         {initRecord("INFO", "Initialization of libraries started"),
          initRecord("INFO", "Initializing: A"), initRecord("INFO", "Initialized: A"),
          initRecord("INFO", "Initializing: B"),
          initRecord("FATAL", "Failed initialization of B Exception "
                              "orv::base::config::EConfigException caught. Message: bad state")}},
        {"failing initialisation with a standard exception",
         {{"A", InitBehaviour::ThrowStandard, ok}},
         true,
         {"init A", "delete A"},
         {initRecord("INFO", "Initialization of libraries started"),
          initRecord("INFO", "Initializing: A"),
          initRecord("FATAL", "Failed initialization of A Exception std::runtime_error caught. "
                              "Message: bad state")}},
        {"failing initialisation with something else",
         {{"A", InitBehaviour::ThrowInteger, ok}},
         true,
         {"init A", "delete A"},
         {initRecord("INFO", "Initialization of libraries started"),
          initRecord("INFO", "Initializing: A"),
          initRecord("FATAL", "Failed initialization of A Unknown exception caught.")}},
        {"failing shutdowns do not stop the others",
         {{"A", ok, InitBehaviour::ThrowInteger},
          {"B", ok, InitBehaviour::ThrowConfig},
          {"C", ok, ok}},
         false,
         {"init A", "init B", "init C", "shutdown C", "shutdown B", "shutdown A", "delete A",
          "delete B", "delete C"},
         {initRecord("INFO", "Initialization of libraries started"),
          initRecord("INFO", "Initializing: A"), initRecord("INFO", "Initialized: A"),
          initRecord("INFO", "Initializing: B"), initRecord("INFO", "Initialized: B"),
          initRecord("INFO", "Initializing: C"), initRecord("INFO", "Initialized: C"),
          initRecord("INFO", "All libraries have been initialized"),
          initRecord("INFO", "Shuting down of libraries started"),
          initRecord("INFO", "Shuting down: C"), initRecord("INFO", "Shut down: C"),
          initRecord("INFO", "Shuting down: B"),
          initRecord("ERROR", "Failed shut down of B Exception "
                              "orv::base::config::EConfigException caught. Message: bad state"),
          initRecord("INFO", "Shuting down: A"),
          initRecord("ERROR", "Failed shut down of A Unknown exception caught."),
          initRecord("INFO", "All libraries have been shut down")}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> journal;
        CConfigLogCapture capture;
        {
            CLibrariesInitializer registry;
            for (const auto& spec : c.initializers)
                registry.add(
                    new CScriptedInitializer(spec.name, journal, spec.onInit, spec.onShutdown),
                    true);
            if (c.initializeFails) {
                EXPECT_ANY_THROW(registry.initialize());
                EXPECT_FALSE(registry.isInitialized());
                // Failed for good: neither a second run nor a shutdown is allowed.
                const auto records = CConfigLogCapture::records();
                try {
                    registry.initialize();
                    ADD_FAILURE() << "initialize ran twice";
                } catch (const EConfigException& e) {
                    EXPECT_STREQ(kCannotInitialize, e.what());
                }
                try {
                    registry.shutdown();
                    ADD_FAILURE() << "shutdown after a failed initialize";
                } catch (const EConfigException& e) {
                    EXPECT_STREQ(kCannotShutDown, e.what());
                }
                EXPECT_EQ(records.size(), CConfigLogCapture::records().size());
            } else {
                registry.initialize();
                EXPECT_TRUE(registry.isInitialized());
                registry.shutdown();
                EXPECT_TRUE(registry.isShutDown());
            }
        }
        EXPECT_EQ(c.journal, journal);
        EXPECT_EQ(c.records, CConfigLogCapture::recordsOf("Orv.Config"));
    }
}

TEST(LibrariesInitializerTest, PassesTheInitialiserExceptionOnUnchanged)
{
    std::vector<std::string> journal;
    CConfigLogCapture capture;
    CLibrariesInitializer registry;
    registry.add(new CScriptedInitializer("A", journal, InitBehaviour::ThrowStandard), true);
    EXPECT_THROW(registry.initialize(), std::runtime_error);

    CLibrariesInitializer other;
    other.add(new CScriptedInitializer("B", journal, InitBehaviour::ThrowInteger), true);
    EXPECT_THROW(other.initialize(), int);
}

TEST(LibrariesInitializerTest, MisuseOfTheRegistry)
{
    std::vector<std::string> journal;
    CConfigLogCapture capture;
    CScriptedInitializer kept("kept", journal);
    {
        CLibrariesInitializer registry;
        registry.add(&kept, false);
        registry.add(nullptr, true);
        try {
            registry.shutdown();
            FAIL() << "shutdown before initialize";
        } catch (const EConfigException& e) {
            EXPECT_STREQ(kCannotShutDown, e.what());
        }
        registry.initialize();
        try {
            registry.initialize();
            FAIL() << "second initialize";
        } catch (const EConfigException& e) {
            EXPECT_STREQ(kCannotInitialize, e.what());
        }
        registry.shutdown();
        const std::size_t recordCount = CConfigLogCapture::records().size();
        registry.shutdown(); // does nothing
        EXPECT_EQ(recordCount, CConfigLogCapture::records().size());
        try {
            registry.initialize();
            FAIL() << "initialize after shutdown";
        } catch (const EConfigException& e) {
            EXPECT_STREQ(kCannotInitialize, e.what());
        }
    }
    // Not owned: shut down but not deleted.
    EXPECT_EQ((std::vector<std::string>{"init kept", "shutdown kept"}), journal);
}

TEST(LibrariesInitializerTest, OwnedInitialisersNeverShutDownAreDeletedWithTheRegistry)
{
    std::vector<std::string> journal;
    {
        CLibrariesInitializer registry;
        registry.add(new CScriptedInitializer("A", journal), true);
        registry.add(new CScriptedInitializer("B", journal), true);
    }
    EXPECT_EQ((std::vector<std::string>{"delete A", "delete B"}), journal);
}

// ---- The initialisers of the library -------------------------------------------------------

TEST(StandardInitializersTest, ApplicationSequenceLogsEachLibrary)
{
    CConfigLogCapture capture;
    auto* sockets = new CSocketInitializer(CStringUtf8("CSocketInitializer"));
    CLibrariesInitializer registry;
    registry.add(sockets, true);
    registry.add(new CSSLInitializer(CStringUtf8("CSSLInitializer")), true);
    registry.add(new CLegacyInit(CStringUtf8("CLegacyInit")), true);

    EXPECT_FALSE(sockets->isInitialized());
    registry.initialize();
    EXPECT_TRUE(sockets->isInitialized());
    registry.shutdown();

    const std::vector<CapturedLogRecord> expected = {
        initRecord("INFO", "Initialization of libraries started"),
        initRecord("INFO", "Initializing: CSocketInitializer"),
        initRecord("INFO", "Initialized: CSocketInitializer"),
        initRecord("INFO", "Initializing: CSSLInitializer"),
        initRecord("INFO", "Initialized: CSSLInitializer"),
        initRecord("INFO", "Initializing: CLegacyInit"),
        initRecord("INFO", "Initialized: CLegacyInit"),
        initRecord("INFO", "All libraries have been initialized"),
        initRecord("INFO", "Shuting down of libraries started"),
        initRecord("INFO", "Shuting down: CLegacyInit"),
        initRecord("INFO", "Shut down: CLegacyInit"),
        initRecord("INFO", "Shuting down: CSSLInitializer"),
        initRecord("INFO", "Shut down: CSSLInitializer"),
        initRecord("INFO", "Shuting down: CSocketInitializer"),
        initRecord("INFO", "Shut down: CSocketInitializer"),
        initRecord("INFO", "All libraries have been shut down"),
    };
    EXPECT_EQ(expected, CConfigLogCapture::recordsOf("Orv.Config"));
}

TEST(StandardInitializersTest, SocketInitializerTracksItsState)
{
    CSocketInitializer sockets(CStringUtf8("CSocketInitializer"));
    EXPECT_EQ(CStringUtf8("CSocketInitializer"), sockets.getName());
    sockets.initialize();
    EXPECT_TRUE(sockets.isInitialized());
    sockets.shutdown();
    EXPECT_FALSE(sockets.isInitialized());
}

TEST(StandardInitializersTest, SslInitializerLoadsOpenSslAndClearsTheErrorQueue)
{
    ERR_raise(ERR_LIB_SSL, SSL_R_BAD_LENGTH);
    ASSERT_NE(0u, ERR_peek_error());
    CSSLInitializer ssl(CStringUtf8("CSSLInitializer"));
    ssl.initialize();
    EXPECT_EQ(0u, ERR_peek_error());
    // The library works afterwards.
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    EXPECT_NE(nullptr, context);
    SSL_CTX_free(context);
    ssl.shutdown();
}

std::uint64_t gSslInitTestOptions = 0;

int failingSslInitForTest(std::uint64_t options)
{
    gSslInitTestOptions = options;
    ERR_raise(ERR_LIB_SSL, ERR_R_INIT_FAIL);
    return 0;
}

TEST(StandardInitializersTest, FailedOpenSslInitialisationFailsTheStart)
{
    CConfigLogCapture capture;
    std::vector<std::string> journal;
    CLibrariesInitializer registry;
    registry.add(new CSSLInitializer(CStringUtf8("CSSLInitializer"), &failingSslInitForTest), true);
    registry.add(new CScriptedInitializer("after", journal), true);

    std::string what;
    try {
        registry.initialize();
        FAIL() << "the start succeeded";
    } catch (const EConfigException& e) {
        what = e.what();
    }
    EXPECT_EQ(0x00200002u, gSslInitTestOptions);
    EXPECT_EQ(0u, what.rfind("OpenSSL initialization failed: error:", 0)) << what;
    EXPECT_EQ(0u, ERR_peek_error());
    EXPECT_EQ((std::vector<std::string>{}), journal);

    const auto records = CConfigLogCapture::recordsOf("Orv.Config");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(initRecord("FATAL", "Failed initialization of CSSLInitializer Exception "
                                  "orv::base::config::EConfigException caught. Message: " +
                                      what),
              records.back());
}

} // namespace
} // namespace orv::base::config
