// The data model's receive path: small messages from the test lobby over loopback TCP through
// the connection's read, the ntMessage notification, the dispatcher and the queue pop, with
// logging at WARN (so no INFO line is built). Goal: at least 200k messages/s.

#include "base/logging/logging_manager.h"
#include "base/xml/xml_document.h"
#include "datamodel/client_data_model.h"
#include "datamodel/memory_buffered_fake_socket.h"
#include "datamodel/notification.h"
#include "datamodel/raw_distiler.h"
#include "datamodel/server_cb.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "testlobby/test_lobby.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using orv::base::CStringUtf8;
namespace cdm = Poker::cdm;

constexpr int kMessages = 100000;

void logAtWarnOnly()
{
    static const bool configured = [] {
        orv::base::xml::CXmlDocument document;
        orv::base::logging::CLoggingManager::instance().configure(
            document.parse("<logging appenders='main' level='warn'>"
                           "<appender name='main' type='file' file-name='/dev/null'/>"
                           "</logging>"));
        return true;
    }();
    (void)configured;
}

// `count` framed "Result" messages, as the lobby would write them.
std::string resultFrames(int count)
{
    Poker::CRawDistiler framer;
    framer.setProtocolVersion(349);
    Poker::CMemoryBufferedFakeSocket socket;
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        auto message = Poker::CMessageFactory::instance().createInstance(1);
        message->setValue<unsigned int>("srcMsgId", 0);
        message->setValue<int>("resultCodeExt", i);
        framer.write(socket, message);
        bytes.append(socket.written().readPointer(), socket.written().unreadCount());
        socket.written().consumed(socket.written().unreadCount());
    }
    return bytes;
}

void BM_DataModelReceiveDispatchPop(benchmark::State& state)
{
    logAtWarnOnly();
    const std::string frames = resultFrames(kMessages);
    Poker::testlobby::CTestLobby lobby;
    cdm::CConnectionSettings settings;
    settings.simpleSocket = true;
    cdm::CClientDataModel model(settings, cdm::CDataModelOptions{false});
    model.setLobbyServer(Poker::CServerAddress(CStringUtf8("127.0.0.1"), lobby.port()));
    while (!model.lobbyServer().isConnected()) {
        model.pollStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!lobby.waitForSessions(1, std::chrono::seconds(5))) {
        state.SkipWithError("the lobby saw no connection");
        return;
    }
    const std::uint32_t session = lobby.sessions().front();
    while (model.notifications().pop()) {
    }

    for (auto _ : state) {
        lobby.sendRaw(session, frames);
        int popped = 0;
        while (popped < kMessages) {
            model.pollStep();
            model.receiveStep();
            while (auto notification = model.notifications().pop()) {
                popped += notification->type == cdm::ntMessage ? 1 : 0;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
}
BENCHMARK(BM_DataModelReceiveDispatchPop)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
