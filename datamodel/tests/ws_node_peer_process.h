#pragma once
// node's `ws` package as a peer process (ws-peer/ws_peer.js): started on 127.0.0.1, its port
// read from its first output line, killed when the object goes. Shared by the framing's tests
// and the connection's tests against the test lobby (through the peer's bridge mode).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Poker::nodepeer {

namespace fs = std::filesystem;

// The folder of ws_peer.js: $VQ_WS_PEER_DIR, or found above the test program or the current
// folder.
inline fs::path findPeerFolder()
{
    if (const char* given = std::getenv("VQ_WS_PEER_DIR"))
        return given;
    std::error_code ignored;
    for (fs::path start :
         {fs::read_symlink("/proc/self/exe", ignored).parent_path(), fs::current_path(ignored)}) {
        for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
            const fs::path candidate = dir / "datamodel" / "tests" / "ws-peer";
            if (fs::exists(candidate / "ws_peer.js", ignored))
                return candidate;
            if (dir == dir.parent_path())
                break;
        }
    }
    return {};
}

inline bool nodeAvailable()
{
    return std::system("node --version >/dev/null 2>&1") == 0;
}

// One node peer process; its standard output is read line by line.
class NodePeer
{
public:
    ~NodePeer()
    {
        if (m_pid > 0) {
            ::close(m_stdin);
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            ::close(m_stdout);
        }
    }

    // Starts `node ws_peer.js args...` and reads the port it listens on.
    void start(const fs::path& folder, const std::vector<std::string>& args)
    {
        int in[2];
        int out[2];
        ASSERT_EQ(::pipe(in), 0);
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = (folder / "ws_peer.js").string();
        std::vector<std::string> words = {"node", script};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawnp(&m_pid, "node", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_stdin = in[1];
        m_stdout = out[0];
        ASSERT_EQ(spawned, 0);
        const std::string first = nextLine(10000);
        ASSERT_FALSE(first.empty()) << "the peer printed no port";
        port = static_cast<unsigned>(std::stoul(first));
    }

    // The next line the peer prints, or "" after `timeoutMs`.
    std::string nextLine(int timeoutMs)
    {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::size_t end = m_pending.find('\n');
            if (end != std::string::npos) {
                std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return {};
            pollfd fd{m_stdout, POLLIN, 0};
            if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = ::read(m_stdout, chunk, sizeof chunk);
            if (got <= 0)
                return {};
            m_pending.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // The first line beginning with `prefix`, skipping others.
    std::string lineStartingWith(const std::string& prefix, int timeoutMs = 5000)
    {
        for (;;) {
            std::string line = nextLine(timeoutMs);
            if (line.empty() || line.rfind(prefix, 0) == 0)
                return line;
        }
    }

    unsigned port = 0;

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    std::string m_pending;
};

} // namespace Poker::nodepeer
