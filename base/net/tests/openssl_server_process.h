#pragma once
// An `openssl s_server` peer for the TLS tests, on 127.0.0.1 and a port the system picks.
// Its standard input is a pipe (what is written there goes to the client) and its output is
// collected (what the client sends shows up there). Killed and reaped on destruction.

#include <string>
#include <sys/types.h>
#include <vector>

namespace orv::base::net::testsupport {

class COpenSslServerProcess
{
public:
    // Starts `openssl s_server -accept 127.0.0.1:0 -cert <certificateFile>` plus `extra`
    // arguments and waits (bounded) for its "ACCEPT" line; port() is 0 when it never came.
    COpenSslServerProcess(const std::string& certificateFile,
                          const std::vector<std::string>& extra = {});
    ~COpenSslServerProcess();

    COpenSslServerProcess(const COpenSslServerProcess&) = delete;
    COpenSslServerProcess& operator=(const COpenSslServerProcess&) = delete;

    unsigned port() const { return m_port; }
    // Everything the server has printed so far.
    const std::string& output();
    // Waits (bounded) until the output contains `text`.
    bool waitForOutput(const std::string& text);
    // Sends `text` to the connected client.
    void write(const std::string& text);

private:
    void collect();

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    unsigned m_port = 0;
    std::string m_collected;
};

} // namespace orv::base::net::testsupport
