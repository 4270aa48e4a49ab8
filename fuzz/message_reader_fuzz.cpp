// Reads arbitrary bytes as lobby messages of a few test types, at several protocol
// versions, through the memory stream: nothing may crash, hang or allocate without bound.

#include "base/exceptions.h"
#include "protocol/message.h"
#include "protocol/serialize_stream.h"
#include "protocol/tests/test_catalogue.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Poker::wiretest::CTestCatalogue catalogue;
    Poker::setMessageCreator(&catalogue);
    for (const std::uint32_t version : {0u, 233u, 246u, 0xFFFFFFFFu}) {
        Poker::CSerializeInStream in(data, size, version);
        try {
            const auto message = Poker::readMessage(in, catalogue);
            if (message && !in.failed())
                (void)message->toString(version);
        } catch (const orv::base::EException&) {
            // Unknown types and refused shapes are reported by exception: a clean drop.
        }
    }
    return 0;
}
