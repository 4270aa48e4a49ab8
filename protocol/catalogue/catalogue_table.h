#pragma once
// The message catalogue as data: one names pool, one row per field kind, one row per field
// and one row per message type in registration order. The rows are generated (see the
// banner of catalogue_types.cpp); the message factory turns them into message types once,
// at start-up. Read-only after static initialisation: any thread.

#include "protocol/field_holder.h"

#include <cstddef>
#include <cstdint>

namespace Poker::catalogue {

// What a field kind is, for code that walks fields without knowing the record classes.
enum class CFieldLabel : std::uint8_t
{
    UInt32,
    Int32,
    Int64,
    Double,
    String,
    Bool,
    Int8,
    Password,
    Cards,
    Message,
    UIntList,
    IntList,
    FundsList,
    StringList,
    ClientSeatList,
    Record,
    RecordList,
};

// Which side of the connection the client is on for a message type.
enum class CClientUse : std::uint8_t
{
    None = 0, // only carried, so that any message can be created, written, read and printed
    Sent = 1,
    Received = 2,
    SentAndReceived = 3,
};

struct CFieldKindRow
{
    CFieldSpec::Factory create;
    CFieldLabel label;
};

// Flags of a field row.
inline constexpr std::uint8_t kFieldDeleted = 1;

struct CFieldRow
{
    std::uint16_t name;     // offset into kNamePool
    std::uint16_t since;    // the version of the field's version rule
    std::uint8_t kind;      // index into kFieldKinds
    std::uint8_t flags;     // kFieldDeleted
    std::uint8_t defaultIx; // index into kFieldDefaults, 0: the label's own default
    std::uint8_t commentIx; // index into kFieldComments, 0: none
};

struct CTypeRow
{
    std::int16_t id;
    std::uint16_t name;       // offset into kNamePool
    std::uint16_t firstField; // index into kFieldRows
    std::uint8_t fieldCount;
    std::uint8_t clientUse; // CClientUse
};

extern const char kNamePool[];
extern const std::size_t kNamePoolSize;
extern const CFieldKindRow kFieldKinds[];
extern const std::size_t kFieldKindCount;
extern const long long kFieldDefaults[];
extern const std::size_t kFieldDefaultCount;
extern const std::uint16_t kFieldComments[];
extern const std::size_t kFieldCommentCount;
extern const CFieldRow kFieldRows[];
extern const std::size_t kFieldRowCount;
extern const CTypeRow kTypeRows[];
extern const std::size_t kTypeRowCount;

inline const char* poolText(std::uint16_t offset) noexcept
{
    return kNamePool + offset;
}

} // namespace Poker::catalogue
