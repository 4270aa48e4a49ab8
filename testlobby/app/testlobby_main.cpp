// velmarquist-testlobby --port N [--tls CERT KEY] [--websocket]: the test lobby as a program,
// for running the client against a lobby on this machine. It answers with the lobby's
// automatic answers until SIGINT or SIGTERM, and prints each message it receives and what
// goes wrong on its side.

#include "protocol/message.h"
#include "testlobby/test_lobby.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: velmarquist-testlobby [--port N] [--tls CERT.pem KEY.pem] [--websocket]\n"
                 "  --port N       the port on 127.0.0.1 (default 0: any free port)\n"
                 "  --tls C K      TLS with the certificate C and the private key K (PEM files)\n"
                 "  --websocket    messages inside WebSocket frames\n";
    return 2;
}

bool readTextFile(const char* path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "velmarquist-testlobby: cannot read " << path << "\n";
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

bool parsePort(const char* text, unsigned& port)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0' || value > 65535) {
        return false;
    }
    port = static_cast<unsigned>(value);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Poker::testlobby::CTestLobbyOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--port" && i + 1 < argc) {
            if (!parsePort(argv[++i], options.port)) {
                return usage();
            }
        } else if (argument == "--tls" && i + 2 < argc) {
            if (!readTextFile(argv[i + 1], options.certificatePem) ||
                !readTextFile(argv[i + 2], options.keyPem)) {
                return 1;
            }
            i += 2;
        } else if (argument == "--websocket") {
            options.webSocket = true;
        } else {
            return usage();
        }
    }

    // Blocked before the lobby's thread starts, so that only sigtimedwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        Poker::testlobby::CTestLobby lobby(options);
        std::cout << "listening on 127.0.0.1:" << lobby.port() << std::endl;
        std::size_t errorsShown = 0;
        const timespec tick{0, 200 * 1000 * 1000};
        while (sigtimedwait(&stopSignals, nullptr, &tick) < 0) {
            // What arrived is shown once and forgotten, so a long run does not grow.
            for (const Poker::testlobby::CReceivedMessage& received : lobby.takeReceived()) {
                std::cout << "session " << received.session << ": "
                          << received.message->shortText(options.protocolVersion).c_str()
                          << std::endl;
            }
            const std::vector<std::string> errors = lobby.errors();
            for (; errorsShown < errors.size(); ++errorsShown) {
                std::cerr << errors[errorsShown] << std::endl;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "velmarquist-testlobby: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
