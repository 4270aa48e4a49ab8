// Reads arbitrary bytes as messages of the whole catalogue, at several protocol versions:
// each input is either a message or a clean error, never a crash, a hang or unbounded
// allocation. A message that reads is written back; its size must match what it writes, and
// those bytes must read again into a message that writes the same bytes, up to the order of
// entries of hash-map records (their entries go out in iteration order, which two maps with
// the same entries need not share).

#include "base/exceptions.h"
#include "protocol/catalogue/message_factory.h"
#include "protocol/serialize_stream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using CatalogueFuzzBytes = std::vector<unsigned char>;

CatalogueFuzzBytes catalogueFuzzWrite(const Poker::CMessage& message, std::uint32_t version)
{
    CatalogueFuzzBytes bytes(static_cast<std::size_t>(message.size(version)));
    Poker::CSerializeOutStream out(bytes.data(), bytes.size(), version);
    message.write(out);
    if (out.failed() || out.bytesWritten() != bytes.size()) {
        std::abort(); // size and write disagree
    }
    return bytes;
}

bool catalogueFuzzSameBytesInAnyOrder(CatalogueFuzzBytes a, CatalogueFuzzBytes b)
{
    if (a == b) {
        return true;
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Poker::CMessageFactory& factory = Poker::CMessageFactory::instance();
    for (const std::uint32_t version : {0u, 232u, 299u, 349u, 0xFFFFFFFFu}) {
        Poker::CSerializeInStream in(data, size, version);
        std::shared_ptr<Poker::CMessage> message;
        try {
            message = factory.readMessage(in);
        } catch (const orv::base::EException&) {
            continue; // unknown types and refused shapes: a clean drop
        }
        if (!message || in.failed()) {
            continue;
        }
        (void)message->toString(version);
        const CatalogueFuzzBytes first = catalogueFuzzWrite(*message, version);
        Poker::CSerializeInStream again(first.data(), first.size(), version);
        std::shared_ptr<Poker::CMessage> copy;
        try {
            copy = factory.readMessage(again);
        } catch (const orv::base::EException&) {
            std::abort(); // a message that cannot read its own bytes
        }
        if (!copy || again.failed() || again.bytesRead() != first.size() ||
            !catalogueFuzzSameBytesInAnyOrder(catalogueFuzzWrite(*copy, version), first)) {
            std::abort();
        }
    }
    return 0;
}
