#include "base/net/tests/openssl_server_process.h"

#include "base/net/tests/net_test_support.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orv::base::net::testsupport {

COpenSslServerProcess::COpenSslServerProcess(const std::string& certificateFile,
                                             const std::vector<std::string>& extra)
{
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    std::vector<std::string> arguments = {"openssl",     "s_server", "-accept",
                                          "127.0.0.1:0", "-cert",    certificateFile};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    const int spawned = ::posix_spawnp(&m_pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    m_input = input[1];
    m_output = output[0];
    if (spawned != 0) {
        m_pid = -1;
        ADD_FAILURE() << "cannot start openssl s_server";
        return;
    }
    ::fcntl(m_output, F_SETFL, ::fcntl(m_output, F_GETFL) | O_NONBLOCK);

    static const std::string kAcceptLine = "ACCEPT 127.0.0.1:";
    if (!pollUntil([&] {
            collect();
            const std::size_t at = m_collected.find(kAcceptLine);
            return at != std::string::npos && m_collected.find('\n', at) != std::string::npos;
        })) {
        ADD_FAILURE() << "openssl s_server did not start: " << m_collected;
        return;
    }
    const std::size_t at = m_collected.find(kAcceptLine) + kAcceptLine.size();
    m_port = static_cast<unsigned>(std::stoul(m_collected.substr(at)));
}

COpenSslServerProcess::~COpenSslServerProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    if (m_input != -1) {
        ::close(m_input);
    }
    if (m_output != -1) {
        ::close(m_output);
    }
}

void COpenSslServerProcess::collect()
{
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(m_output, chunk, sizeof chunk);
        if (n <= 0) {
            return;
        }
        m_collected.append(chunk, static_cast<std::size_t>(n));
    }
}

const std::string& COpenSslServerProcess::output()
{
    collect();
    return m_collected;
}

bool COpenSslServerProcess::waitForOutput(const std::string& text)
{
    return pollUntil([&] { return output().find(text) != std::string::npos; });
}

void COpenSslServerProcess::write(const std::string& text)
{
    // A server that has already gone must fail this write, not end the test program with
    // SIGPIPE: the signal is held back for this thread and a pending one is taken off.
    sigset_t pipeSignal;
    sigset_t previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const ssize_t written = ::write(m_input, text.data(), text.size());
    const timespec noWait{0, 0};
    while (::sigtimedwait(&pipeSignal, nullptr, &noWait) == SIGPIPE) {
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    EXPECT_EQ(written, static_cast<ssize_t>(text.size()));
}

} // namespace orv::base::net::testsupport
