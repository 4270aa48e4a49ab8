#pragma once
// The message catalogue as data: every message type of the server protocol with its id, its
// name, the client's use of it and its fields in wire order. The types stand in families, one
// source file each (catalogue_types_*.cpp), and kTypeFamilies lists the families in
// registration order; the message factory turns the entries into message types once, at
// start-up. Constant data, complete before any code runs: any thread.
//
// A field entry reads {name, kind, gate, default, comment}; the last three may be left out:
//     {"resultCodeExt", K::Int32, since(233), -1}
// since(N): on the wire when the peer's protocol version is at least N; before(N): a deleted
// field, on the wire only below N and not addressable by name; always: no version rule. The
// default is a number (bools: 0 or 1); kinds without a numeric default ignore it.

#include "protocol/catalogue/catalogue_kinds.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace Poker::catalogue {

// Which side of the connection the client is on for a message type.
enum class CClientUse : std::uint8_t
{
    None = 0, // only carried, so that any message can be created, written, read and printed
    Sent = 1,
    Received = 2,
    SentAndReceived = 3,
};

struct CVersionGate
{
    std::uint32_t version = 0;
    bool deleted = false;
};

inline constexpr CVersionGate always{};

constexpr CVersionGate since(std::uint32_t version)
{
    return CVersionGate{version, false};
}

constexpr CVersionGate before(std::uint32_t version)
{
    return CVersionGate{version, true};
}

struct CFieldEntry
{
    const char* name;
    CFieldKind kind;
    CVersionGate gate = always;
    long long defaultValue = 0;
    const char* comment = "";
};

struct CTypeEntry
{
    std::int16_t id;
    const char* name;
    CClientUse use;
    std::initializer_list<CFieldEntry> fields;
};

struct CTypeFamily
{
    const CTypeEntry* types;
    std::size_t count;
};

extern const CTypeFamily kPlayFamily;
extern const CTypeFamily kTablesAccountsFamily;
extern const CTypeFamily kTournamentsSetupFamily;
extern const CTypeFamily kTransactionsFamily;
extern const CTypeFamily kRebuysCallbacksFamily;
extern const CTypeFamily kEventsStatisticsFamily;
extern const CTypeFamily kTicketsCurrenciesFamily;
extern const CTypeFamily kLookupsClubsFamily;
extern const CTypeFamily kClubHistoriesUnionsFamily;
extern const CTypeFamily kInsuranceGameStatesFamily;
extern const CTypeFamily kSessionsCasinoFamily;

inline const CTypeFamily* const kTypeFamilies[] = {
    &kPlayFamily,
    &kTablesAccountsFamily,
    &kTournamentsSetupFamily,
    &kTransactionsFamily,
    &kRebuysCallbacksFamily,
    &kEventsStatisticsFamily,
    &kTicketsCurrenciesFamily,
    &kLookupsClubsFamily,
    &kClubHistoriesUnionsFamily,
    &kInsuranceGameStatesFamily,
    &kSessionsCasinoFamily,
};

// Calls visit(const CTypeEntry&) for every type, in registration order.
template <class F> void forEachTypeEntry(F&& visit)
{
    for (const CTypeFamily* family : kTypeFamilies) {
        for (std::size_t i = 0; i < family->count; ++i) {
            visit(family->types[i]);
        }
    }
}

} // namespace Poker::catalogue
