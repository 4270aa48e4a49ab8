// velmarquist-testlobby as a process: it reports its port, answers a real client and stops on
// SIGTERM.

#include "protocol/catalogue/message_factory.h"
#include "protocol/message_type.h"
#include "testlobby/lobby_auto_answers.h"
#include "testlobby/lobby_configuration.h"
#include "testlobby/test_certificates.h"
#include "testlobby/tests/driven_model.h"
#include "testlobby/tests/lobby_test_client.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Poker::testlobby::tests {
namespace {

// The program started with `arguments`, its standard output read through a pipe.
class CLobbyProgram
{
public:
    explicit CLobbyProgram(const std::vector<std::string>& arguments)
    {
        int output[2];
        if (::pipe(output) != 0) {
            return;
        }
        std::vector<char*> argv;
        std::string program = VQ_TESTLOBBY_PROGRAM;
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        m_output = output[0];
    }

    ~CLobbyProgram()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_output != -1) {
            ::close(m_output);
        }
    }

    // The next line of its output (without the line end); empty when none came in time.
    std::string readLine()
    {
        std::string line;
        pollUntil([&] {
            pollfd ready{m_output, POLLIN, 0};
            char c = 0;
            while (::poll(&ready, 1, 0) == 1 && ::read(m_output, &c, 1) == 1) {
                if (c == '\n') {
                    return true;
                }
                line += c;
            }
            return false;
        });
        return line;
    }

    // Sends SIGTERM; the exit status once it has ended, -1 when it did not end in time.
    int stop()
    {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        const bool ended = pollUntil([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; });
        if (!ended) {
            return -1;
        }
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
};

// The server certificate and key as files, for the program's --tls.
class CCertificateFiles
{
public:
    CCertificateFiles()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vq_testlobby_XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_folder = pattern;
        }
        std::ofstream(certificate()) << testCertificates().server.certificate;
        std::ofstream(key()) << testCertificates().server.key;
    }
    ~CCertificateFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::string certificate() const { return m_folder + "/server.pem"; }
    std::string key() const { return m_folder + "/server-key.pem"; }

private:
    std::string m_folder;
};

TEST(TestLobbyProgram, AnswersAClientUntilTerminated)
{
    const CCertificateFiles files;
    const struct
    {
        const char* name;
        std::vector<std::string> arguments;
        bool tls;
        bool webSocket;
    } cases[] = {
        {"plain, raw frames", {"--port", "0"}, false, false},
        {"TLS and WebSocket",
         {"--tls", files.certificate(), files.key(), "--websocket"},
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLobbyProgram program(c.arguments);
        const std::string announced = program.readLine();
        const std::string prefix = "listening on 127.0.0.1:";
        ASSERT_EQ(announced.rfind(prefix, 0), 0u) << announced;
        const unsigned port = static_cast<unsigned>(std::stoul(announced.substr(prefix.size())));

        CTestClientOptions options;
        options.tls = c.tls;
        options.webSocket = c.webSocket;
        options.trustedCaPem = testCertificates().ca.certificate;
        CLobbyTestClient client(options);
        ASSERT_TRUE(client.connect(port));
        std::shared_ptr<CMessage> ping =
            CMessageFactory::instance().createInstance(kClientPingType);
        ASSERT_TRUE(client.send(ping));
        std::shared_ptr<CMessage> answer = client.receive();
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->type().id(), kResultType);
        EXPECT_EQ(answer->value<unsigned>("srcMsgId"), ping->id());
        EXPECT_EQ(
            program.readLine().rfind("session 1: MSG[t=277;id=" + std::to_string(ping->id()), 0),
            0u);
        EXPECT_EQ(program.stop(), 0);
    }
}

// The program on its own configures a client and lets any name with a password in.
TEST(TestLobbyProgram, AClientLogsInToTheProgram)
{
    CLobbyProgram program({"--port", "0"});
    const std::string announced = program.readLine();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(announced.rfind(prefix, 0), 0u) << announced;
    const unsigned port = static_cast<unsigned>(std::stoul(announced.substr(prefix.size())));

    CDrivenModel client(connectionClientSettings(ClientTransport{false, false}), true);
    client.model.sessionState().setLogin(orv::base::CStringUtf8("grace"));
    client.model.sessionState().setPassword(orv::base::CStringUtf8("pw"));
    client.model.setLobbyServer(CServerAddress(orv::base::CStringUtf8("127.0.0.1"), port));
    ASSERT_TRUE(client.passUntil([&] { return client.model.lobbyServer().isAuthorized(); },
                                 std::chrono::seconds(10)))
        << ::testing::PrintToString(client.postedTypes());
    EXPECT_TRUE(client.model.isConfigReceived());
    EXPECT_EQ(client.model.account().getPlayerId(), lobbyPlayerId("grace"));
    EXPECT_EQ(program.stop(), 0);
}

} // namespace
} // namespace Poker::testlobby::tests
