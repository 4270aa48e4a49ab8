#include "protocol/vector_field.h"

#include "base/exceptions.h"

namespace Poker::wire {

void throwListTooLongOnRead()
{
    throw orv::base::ELogicError("ERROR: The maximum length of serialized vector exceed");
}

void throwListTooLongOnWrite(std::size_t count)
{
    throwCountTooLong("write", orv::base::CStringUtf8::fromUInt64(count), kMaxSerializedCount);
}

} // namespace Poker::wire
