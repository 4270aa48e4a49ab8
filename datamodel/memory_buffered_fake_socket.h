#pragma once
// A socket in memory, through which the WebSocket framing talks to the framing it wraps:
// what is sent lands in `written()`, what is received comes from `readable()` or from bytes
// lent for the duration of one call (the unmasked payload in place, without a copy). It is
// always connected; the calls that only make sense for a network socket do nothing or
// answer fixed values. Tests build their scripted sockets on it.
//
// One thread at a time, like every socket.

#include "base/net/memory_buffer.h"
#include "base/net/socket.h"
#include "base/no_copy.h"

#include <cstddef>

namespace Poker {

class CMemoryBufferedFakeSocket : public orv::base::net::ISocket, private orv::base::NoCopy
{
public:
    CMemoryBufferedFakeSocket() = default;

    orv::base::net::CMemoryBuffer& written() noexcept { return m_written; }
    orv::base::net::CMemoryBuffer& readable() noexcept { return m_readable; }

    // recv serves these bytes first, until they are used up or lendBytes is called again;
    // they must stay valid meanwhile.
    void lendBytes(const void* bytes, std::size_t count) noexcept
    {
        m_lent = static_cast<const char*>(bytes);
        m_lentLeft = count;
    }
    std::size_t lentLeft() const noexcept { return m_lentLeft; }
    // Empties both buffers and forgets lent bytes.
    void clear();

    int getHandle() const override { return 0; }
    orv::base::CStringUtf8 getRemoteAddress() override { return {}; }
    unsigned getRemotePort() override { return 0; }
    orv::base::CStringUtf8 getLocalAddress() override { return {}; }
    unsigned getLocalPort() override { return 0; }
    bool isBound() const override { return false; }
    void bind(const orv::base::CStringUtf8&, unsigned) override {}
    void setLinger(int, int) override {}
    void setNonBlockMode(bool) override {}
    bool connect(const orv::base::CStringUtf8&, unsigned) override { return true; }
    bool checkConnect() override { return true; }
    void disconnect() override {}
    // Appends to written(); ELogicError "append: not enough space" beyond its 4 MiB.
    long send(const void* buffer, std::size_t length) override;
    // Lent bytes first, then readable(); at most `size`; 0 when there is nothing.
    long recv(void* buffer, std::size_t size) override;
    int getLastIOReturnCode() const override { return 0; }
    int getLastResultCode() const override { return 0; }
    void listen() override {}
    // ELogicError "should never be called".
    std::shared_ptr<ISocket> accept() override;
    bool checkAccept() override { return false; }
    int getState() const override { return orv::base::net::ssConnected; }
    bool isDisconnected() const override { return false; }
    bool isClosing() const override { return false; }
    bool isConnected() const override { return true; }
    bool isConnecting() const override { return false; }
    bool isIPv6() const override { return false; }
    orv::base::CStringUtf8 getCompression() const override { return {}; }
    bool isDataToReadAvailable() const override
    {
        return m_lentLeft != 0 || m_readable.unreadCount() != 0;
    }

private:
    orv::base::net::CMemoryBuffer m_written;
    orv::base::net::CMemoryBuffer m_readable;
    const char* m_lent = nullptr;
    std::size_t m_lentLeft = 0;
};

} // namespace Poker
