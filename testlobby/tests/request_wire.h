#pragma once
// Shared by the tests of the request operations: a fixture that connects a data model without
// a worker to the test lobby, lets the lobby announce a server protocol version and collects
// what the client wrote; and the table form of an expected packet (type, the fields that
// differ from the catalogue's defaults) with its check against what the lobby decoded.

#include "base/date_time.h"
#include "datamodel/client_data_model.h"
#include "datamodel/server_cb.h"
#include "protocol/attribute_list.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/simple_vector_field.h"
#include "testlobby/test_lobby.h"
#include "testlobby/tests/driven_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Poker::testlobby {

inline orv::base::CStringUtf8 requestText(const char* value)
{
    return orv::base::CStringUtf8(value);
}

struct CPacketCase;

// A connected client and a lobby that answers nothing unless a test says so.
class CRequestWireFixture : public ::testing::Test
{
protected:
    static constexpr int kWireClientPingType = 277;
    static constexpr int kWireServerVersionType = 669;

    // Without `messageHandlers` the client sends and answers nothing of its own.
    explicit CRequestWireFixture(bool messageHandlers = false)
        : client(plainSettings(), messageHandlers)
    {
        lobby.setAutoAnswers(false);
    }

    static cdm::CConnectionSettings plainSettings()
    {
        cdm::CConnectionSettings settings;
        settings.simpleSocket = true;
        return settings;
    }

    void connect()
    {
        client.model.setLobbyServer(CServerAddress(requestText("127.0.0.1"), lobby.port()));
        ASSERT_TRUE(client.passUntil([this] { return client.model.lobbyServer().isConnected(); }));
        ASSERT_TRUE(lobby.waitForSessions(1, std::chrono::seconds(5)));
    }
    // The lobby announces `version`: the client writes for it from then on, the lobby reads
    // for it; the server counts as ready.
    void announceVersion(std::uint32_t version)
    {
        client.posted.clear();
        ASSERT_FALSE(lobby.sessions().empty());
        auto announcement = CMessageFactory::instance().createInstance(kWireServerVersionType);
        announcement->setValue<unsigned int>("protocolVersion", version);
        lobby.send(lobby.sessions().front(), announcement);
        ASSERT_TRUE(client.passUntil([&] { return client.hasReceived(kWireServerVersionType); }));
        lobby.setProtocolVersion(version);
        client.model.lobbyServer().setReady(true);
    }
    // Everything the client wrote until now, in order, closed by a ping of the test's own
    // (which is not part of the result).
    std::vector<std::shared_ptr<CMessage>> drainWire()
    {
        auto marker = CMessageFactory::instance().createInstance(kWireClientPingType);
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
    // Each row's call from a quiet session (nothing pending, no login in progress), at the
    // row's version, with exactly its packets on the wire.
    void expectPacketCases(const std::vector<CPacketCase>& rows);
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
    CDrivenModel client;
};

// --- The packets

// A record field, compared by its text form.
struct CExpectedRecordText
{
    orv::base::CStringUtf8 text;
};

using CExpectedValue =
    std::variant<unsigned int, int, long long, bool, double, orv::base::CStringUtf8,
                 std::vector<int>, CAttributesInfo, CExpectedRecordText>;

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

template <class T> const T* heldValue(const CHolder& holder)
{
    const auto* typed = dynamic_cast<const CValueHolder<T>*>(&holder);
    return typed ? &typed->value() : nullptr;
}

// Whether the holder holds the value, with what it held on failure.
inline ::testing::AssertionResult holds(const CHolder& holder, const CExpectedValue& expected,
                                        std::uint32_t version)
{
    const bool equal = std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::vector<int>>) {
                const auto* list = dynamic_cast<const CIntListHolder*>(&holder);
                return list && list->elements() == value;
            } else if constexpr (std::is_same_v<T, CExpectedRecordText>) {
                return holder.toString(version) == value.text;
            } else {
                const T* held = heldValue<T>(holder);
                return held && *held == value;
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

inline void CRequestWireFixture::expectPacketCases(const std::vector<CPacketCase>& rows)
{
    std::uint32_t announced = 0;
    for (const CPacketCase& row : rows) {
        SCOPED_TRACE(packetCaseName(row));
        if (row.version != announced) {
            announceVersion(row.version);
            announced = row.version;
        }
        client.model.dispatcher().clear();
        client.model.lobbyServer().setLoginPending(false);
        client.model.lobbyServer().setAuthorized(false);
        client.model.setLastSessionAuth(orv::base::CStringUtf8());
        lobby.clearReceived();
        row.call(client.model);
        expectPackets(row, drainWire());
        EXPECT_TRUE(lobby.errors().empty());
    }
}

} // namespace Poker::testlobby
