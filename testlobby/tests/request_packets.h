#pragma once
// What the tests of the request operations share: a data model without its worker, driven
// pass by pass against the test lobby; a fixture that connects it, announces a server
// protocol version (the lobby then decodes what the client writes for that version) and
// drains the wire; and the table of packet cases with its check: the fields a case names
// hold its values, every other field written at the case's version holds the catalogue's
// default.

#include "base/date_time.h"
#include "datamodel/client_data_model.h"
#include "datamodel/dispatcher.h"
#include "datamodel/notification.h"
#include "datamodel/server_cb.h"
#include "protocol/attribute_list.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/records/achievements.h"
#include "protocol/records/chat_message_info.h"
#include "protocol/records/club_union.h"
#include "protocol/records/table_info.h"
#include "protocol/records/tournament_info_ex.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"
#include "testlobby/test_lobby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

namespace Poker::testlobby::requestpackets {

inline constexpr int kMarkerPingType = 277;
inline constexpr int kServerVersionType = 669;
inline constexpr int kBlockerGetGameReportType = 43;

struct CPacketCase;

inline orv::base::CStringUtf8 requestText(const char* value)
{
    return orv::base::CStringUtf8(value);
}

// A data model without a worker, driven pass by pass, with what it posted collected.
class CRequestsClient
{
public:
    // With `messageHandlers` the answers change the model (and the session answers and asks
    // for what it does on its own).
    explicit CRequestsClient(bool messageHandlers = false)
        : model(plainSettings(), cdm::CDataModelOptions{false, messageHandlers})
    {}

    static cdm::CConnectionSettings plainSettings()
    {
        cdm::CConnectionSettings settings;
        settings.simpleSocket = true;
        return settings;
    }

    void pass()
    {
        model.pollStep();
        model.receiveStep();
        model.dispatcher().checkRequests();
        while (std::unique_ptr<cdm::CNotification> next = model.notifications().pop()) {
            posted.push_back(std::move(next));
        }
    }
    bool passUntil(const std::function<bool()>& done)
    {
        using namespace std::chrono_literals;
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            pass();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    bool hasReceived(int messageType) const
    {
        return std::any_of(posted.begin(), posted.end(), [&](const auto& notification) {
            return notification->type == cdm::ntMessage &&
                   notification->message->type().id() == messageType;
        });
    }
    int count(int notificationType) const
    {
        return static_cast<int>(
            std::count_if(posted.begin(), posted.end(), [&](const auto& notification) {
                return notification->type == notificationType;
            }));
    }

    cdm::CClientDataModel model;
    std::vector<std::unique_ptr<cdm::CNotification>> posted;
};

class CRequestsFixture : public ::testing::Test
{
protected:
    // Only the tests answer: a pending request stays pending until a test ends it.
    explicit CRequestsFixture(bool messageHandlers = false) : client(messageHandlers)
    {
        lobby.setAutoAnswers(false);
    }

    void connect()
    {
        using namespace std::chrono_literals;
        client.model.setLobbyServer(CServerAddress(requestText("127.0.0.1"), lobby.port()));
        ASSERT_TRUE(client.passUntil([this] { return client.model.lobbyServer().isConnected(); }));
        ASSERT_TRUE(lobby.waitForSessions(1, 5s));
    }
    // The lobby announces `version`: the client writes for it from then on, the lobby reads
    // for it; the server counts as ready.
    void announceVersion(std::uint32_t version)
    {
        client.posted.clear();
        ASSERT_FALSE(lobby.sessions().empty());
        auto announcement = CMessageFactory::instance().createInstance(kServerVersionType);
        announcement->setValue<unsigned int>("protocolVersion", version);
        lobby.send(lobby.sessions().front(), announcement);
        ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kServerVersionType); }));
        lobby.setProtocolVersion(version);
        client.model.lobbyServer().setReady(true);
    }
    // Everything the client wrote until now, in order, closed by a ping of the test's own
    // (which is not part of the result).
    std::vector<std::shared_ptr<CMessage>> drainWire()
    {
        auto marker = CMessageFactory::instance().createInstance(kMarkerPingType);
        client.model.lobbyServer().sendNow(marker);
        std::vector<std::shared_ptr<CMessage>> wire;
        const bool closed = client.passUntil([&] {
            for (const CReceivedMessage& received : lobby.takeReceived()) {
                if (received.message->id() == marker->id()) {
                    return true;
                }
                wire.push_back(received.message);
            }
            return false;
        });
        EXPECT_TRUE(closed) << "the marker never arrived";
        return wire;
    }
    // Each case at its version (announced when it changes) on a clear dispatcher: exactly
    // its packets on the wire, read by the lobby without an error. Connects first.
    void expectPacketCases(const std::vector<CPacketCase>& cases);
    // The next message created gets `id`, which a request of `blockerType` (a "GetGameReport"
    // of the test's own unless named) already holds pending: the dispatcher refuses to
    // register it.
    void blockNextMessageId(std::uint32_t id, int blockerType = kBlockerGetGameReportType)
    {
        CMessageFactory& factory = CMessageFactory::instance();
        factory.setLastMessageId(id - 1);
        const auto blocker = factory.createInstance(blockerType);
        ASSERT_EQ(blocker->id(), id);
        client.model.dispatcher().registerRequest(client.model.lobbyServer(), blocker, nullptr);
        factory.setLastMessageId(id - 1);
    }
    std::vector<int> wireTypes()
    {
        std::vector<int> types;
        for (const auto& message : drainWire()) {
            types.push_back(message->type().id());
        }
        return types;
    }

    ScopedTimeSource dates{requestText("2026-03-01 12:00:00")};
    CTestLobby lobby;
    CRequestsClient client;
};

// --- The packets

using CExpectedValue =
    std::variant<unsigned int, int, long long, bool, double, orv::base::CStringUtf8,
                 std::vector<int>, std::vector<unsigned int>, std::vector<long long>,
                 std::vector<CChatMessageInfo>, CAttributesInfo, CTableInfo, CTournamentInfoEx,
                 std::vector<CPlayerOptionInfo>, CClubUnionInfo>;

struct CExpectedField
{
    const char* name;
    CExpectedValue value;
};

struct CExpectedPacket
{
    int type;
    // The fields that differ from the catalogue's defaults (those not written at the case's
    // version are passed over); every other field on the wire must hold its default.
    std::vector<CExpectedField> fields;
};

struct CPacketCase
{
    const char* operation;
    std::uint32_t version;
    std::function<void(cdm::CClientDataModel&)> call;
    int type;
    std::vector<CExpectedField> fields;
    // What the operation sends after its first packet.
    std::vector<CExpectedPacket> more = {};
};

template <class T> struct CExpectedList : std::false_type
{};
template <class E> struct CExpectedList<std::vector<E>> : std::true_type
{
    using Holder = CVecHolder<E, CListSpecificSerializer<E>>;
};
template <> struct CExpectedList<std::vector<CChatMessageInfo>> : std::true_type
{
    using Holder = CRecordVecHolder<CChatMessageInfo>;
};
template <> struct CExpectedList<std::vector<CPlayerOptionInfo>> : std::true_type
{
    using Holder = CRecordVecHolder<CPlayerOptionInfo>;
};

// Whether the holder holds the value, with what it held on failure.
inline ::testing::AssertionResult holds(const CHolder& holder, const CExpectedValue& expected,
                                        std::uint32_t version)
{
    const bool equal = std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (CExpectedList<T>::value) {
                const auto* list = dynamic_cast<const typename CExpectedList<T>::Holder*>(&holder);
                return list && list->elements() == value;
            } else {
                const auto* typed = dynamic_cast<const CValueHolder<T>*>(&holder);
                return typed && typed->value() == value;
            }
        },
        expected);
    if (equal) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "holds " << holder.toString(version).c_str();
}

inline void expectOnePacket(std::uint32_t version, const CExpectedPacket& packet,
                            const CMessage& sent)
{
    ASSERT_EQ(sent.type().id(), packet.type);
    const auto fresh = CMessageFactory::instance().createInstance(packet.type);
    for (const CExpectedField& field : packet.fields) {
        EXPECT_TRUE(sent.type().hasField(field.name)) << "no field " << field.name;
    }
    for (std::size_t i = 0; i < sent.holderCount(); ++i) {
        const char* name = sent.type().field(i).name();
        const CHolder& holder = sent.holder(i);
        if (!holder.isOnWire(version)) {
            continue;
        }
        const auto expected = std::find_if(
            packet.fields.begin(), packet.fields.end(),
            [&](const CExpectedField& field) { return name == std::string(field.name); });
        if (expected != packet.fields.end()) {
            EXPECT_TRUE(holds(holder, expected->value, version)) << name;
        } else {
            EXPECT_EQ(holder.toString(version), fresh->holder(i).toString(version))
                << name << " keeps its default";
        }
    }
}

inline void expectPackets(const CPacketCase& row,
                          const std::vector<std::shared_ptr<CMessage>>& wire)
{
    std::vector<CExpectedPacket> packets{{row.type, row.fields}};
    packets.insert(packets.end(), row.more.begin(), row.more.end());
    ASSERT_EQ(wire.size(), packets.size()) << "exactly its messages";
    for (std::size_t i = 0; i < packets.size(); ++i) {
        SCOPED_TRACE("message " + std::to_string(i + 1));
        expectOnePacket(row.version, packets[i], *wire[i]);
    }
}

inline std::string packetCaseName(const CPacketCase& row)
{
    return std::string(row.operation) + " at " + std::to_string(row.version);
}

inline void CRequestsFixture::expectPacketCases(const std::vector<CPacketCase>& cases)
{
    connect();
    std::uint32_t announced = 0;
    for (const CPacketCase& row : cases) {
        SCOPED_TRACE(packetCaseName(row));
        if (row.version != announced) {
            announceVersion(row.version);
            announced = row.version;
        }
        client.model.dispatcher().clear();
        lobby.clearReceived();
        row.call(client.model);
        expectPackets(row, drainWire());
        EXPECT_TRUE(lobby.errors().empty());
    }
}

} // namespace Poker::testlobby::requestpackets
