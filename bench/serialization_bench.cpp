// Speed of the wire format: primitives through the memory streams, and whole messages
// (size + write + read) with a list of small records, as the connection moves them.

#include "protocol/message.h"
#include "protocol/message_type.h"
#include "protocol/serialize_stream.h"
#include "protocol/simple_vector_field.h"
#include "protocol/vector_field.h"
#include "protocol/wire_serializers.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace Poker {

// A small record of the size of a seat or a chat line: two numbers, an amount, a short text.
class CSerializationBenchRecord : public ISerializable
{
public:
    using ISerializable::read;
    void write(CSerializeOutStream& out) const override
    {
        CSerializer<int>::write(out, id);
        CVarUIntMSBSerializer<unsigned int>::write(out, flags);
        CSerializer<long long>::write(out, amount);
        CSerializer<orv::base::CStringUtf8>::write(out, name);
    }
    void read(CSerializeInStream& in) override
    {
        CSerializer<int>::read(in, id);
        CVarUIntMSBSerializer<unsigned int>::read(in, flags);
        CSerializer<long long>::read(in, amount);
        CSerializer<orv::base::CStringUtf8>::read(in, name);
    }
    std::uint64_t size(std::uint32_t) const override
    {
        return 4 + CVarUIntMSBSerializer<unsigned int>::size(flags) +
               CSerializer<long long>::size(amount) +
               CSerializer<orv::base::CStringUtf8>::size(name);
    }
    orv::base::CStringUtf8 toString(std::uint32_t) const override { return name; }

    int id = 0;
    unsigned flags = 0;
    long long amount = 0;
    orv::base::CStringUtf8 name;
};

template <> struct CFieldKindTraits<CSerializationBenchRecord>
{
    static constexpr const char* vectorTypeName = "BenchRecordList";
    static constexpr const char* recordTypeName = nullptr;
    static constexpr bool constructedWithOne = false;
};

namespace {

constexpr std::size_t kSerializationBenchValues = 1 << 16;

template <class T, class Make> std::vector<T> serializationBenchValues(Make make)
{
    std::mt19937_64 random(1);
    std::vector<T> values(kSerializationBenchValues);
    for (T& value : values) {
        value = make(random);
    }
    return values;
}

// Encodes every value into a buffer, then decodes them all again.
template <class S, class T>
void serializationBenchValuesRoundTrip(benchmark::State& state, const std::vector<T>& values)
{
    std::vector<unsigned char> buffer(values.size() * 16);
    std::vector<T> decoded(values.size());
    for (auto _ : state) {
        CSerializeOutStream out(buffer.data(), buffer.size(), kAllVersions);
        for (const T& value : values) {
            S::write(out, value);
        }
        CSerializeInStream in(buffer.data(), static_cast<std::size_t>(out.bytesWritten()),
                              kAllVersions);
        for (T& value : decoded) {
            S::read(in, value);
        }
        benchmark::DoNotOptimize(decoded.data());
        if (in.failed() || decoded.back() != values.back()) {
            state.SkipWithError("round trip lost values");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// range(0): values below 2^range(0) (lengths mostly alike, as ids and counts are), or 0 for
// values of random bit length (the lengths mispredict on every value: the worst case).
std::uint64_t serializationBenchNumber(std::mt19937_64& random, int bits)
{
    if (bits == 0) {
        return random() >> (random() % 64);
    }
    return bits >= 64 ? random() : random() & ((std::uint64_t{1} << bits) - 1);
}

void BM_VarUIntRoundTrip(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(0));
    const auto values = serializationBenchValues<unsigned>([bits](std::mt19937_64& r) {
        return static_cast<unsigned>(serializationBenchNumber(r, bits == 0 ? 0 : bits) >>
                                     (bits == 0 ? 32 : 0));
    });
    serializationBenchValuesRoundTrip<CVarUIntMSBSerializer<unsigned>>(state, values);
}
BENCHMARK(BM_VarUIntRoundTrip)->Arg(7)->Arg(14)->Arg(32)->Arg(0);

void BM_ZigZagRoundTrip(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(0));
    const auto values = serializationBenchValues<int>([bits](std::mt19937_64& r) {
        const auto magnitude = static_cast<int>(bits == 0 ? serializationBenchNumber(r, 0) >> 33
                                                          : serializationBenchNumber(r, bits));
        return (r() & 1) != 0 ? -magnitude : magnitude;
    });
    serializationBenchValuesRoundTrip<CVarSignIntMSBSerializer<int, unsigned>>(state, values);
}
BENCHMARK(BM_ZigZagRoundTrip)->Arg(13)->Arg(0);

void BM_MoneyRoundTrip(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(0));
    const auto values = serializationBenchValues<long long>([bits](std::mt19937_64& r) {
        const auto magnitude = static_cast<long long>(serializationBenchNumber(r, bits) >> 1);
        return (r() & 1) != 0 ? -magnitude : magnitude;
    });
    serializationBenchValuesRoundTrip<CSerializer<long long>>(state, values);
}
BENCHMARK(BM_MoneyRoundTrip)->Arg(22)->Arg(0);

void BM_FixedIntRoundTrip(benchmark::State& state)
{
    static const auto values =
        serializationBenchValues<int>([](std::mt19937_64& r) { return static_cast<int>(r()); });
    serializationBenchValuesRoundTrip<CSerializer<int>>(state, values);
}
BENCHMARK(BM_FixedIntRoundTrip);

void BM_String64RoundTrip(benchmark::State& state)
{
    const orv::base::CStringUtf8 text(std::string(64, 'w'));
    std::vector<unsigned char> buffer(1024 * 70);
    orv::base::CStringUtf8 decoded;
    for (auto _ : state) {
        CSerializeOutStream out(buffer.data(), buffer.size(), kAllVersions);
        for (int i = 0; i < 1024; ++i) {
            CSerializer<orv::base::CStringUtf8>::write(out, text);
        }
        CSerializeInStream in(buffer.data(), static_cast<std::size_t>(out.bytesWritten()),
                              kAllVersions);
        for (int i = 0; i < 1024; ++i) {
            CSerializer<orv::base::CStringUtf8>::read(in, decoded);
        }
        benchmark::DoNotOptimize(decoded.c_str());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
    state.SetBytesProcessed(state.iterations() * 1024 * 66);
}
BENCHMARK(BM_String64RoundTrip);

// Thirty fields of mixed kinds (some from later protocol versions) and a list of records.
constexpr CFieldSpec kSerializationBenchFields[] = {
    fieldSpec<CIntFieldDescriptor>("tableId"),
    fieldSpec<CIntFieldDescriptor>("tournamentId"),
    fieldSpec<CUIntFieldDescriptor>("flags"),
    fieldSpec<CFundsFieldDescriptor>("smallBlind"),
    fieldSpec<CFundsFieldDescriptor>("bigBlind"),
    fieldSpec<CFundsFieldDescriptor>("ante").since(233),
    fieldSpec<CFundsFieldDescriptor>("pot"),
    fieldSpec<CDoubleFieldDescriptor>("rake"),
    fieldSpec<CStringFieldDescriptor>("name"),
    fieldSpec<CStringFieldDescriptor>("currency"),
    fieldSpec<CStringFieldDescriptor>("description").since(246),
    fieldSpec<CBoolFieldDescriptor>("private"),
    fieldSpec<CBoolFieldDescriptor>("paused"),
    fieldSpec<CByteIntFieldDescriptor>("seats"),
    fieldSpec<CByteIntFieldDescriptor>("gameType"),
    fieldSpec<CIntFieldDescriptor>("level").deletedSince(200),
    fieldSpec<CIntFieldDescriptor>("timeBank"),
    fieldSpec<CIntFieldDescriptor>("actionTime"),
    fieldSpec<CUIntFieldDescriptor>("handId"),
    fieldSpec<CFundsFieldDescriptor>("minBuyIn"),
    fieldSpec<CFundsFieldDescriptor>("maxBuyIn"),
    fieldSpec<CStringFieldDescriptor>("owner"),
    fieldSpec<CIntListDescriptor>("cardIndexes"),
    fieldSpec<CFundsListDescriptor>("lowBets").since(322),
    fieldSpec<CStringListDescriptor>("tableNames"),
    fieldSpec<CIntFieldDescriptor>("playersCount"),
    fieldSpec<CIntFieldDescriptor>("waitingCount"),
    fieldSpec<CDoubleFieldDescriptor>("averagePot"),
    fieldSpec<CStringFieldDescriptor>("token"),
    fieldSpec<CVectorFieldDescriptor<CSerializationBenchRecord>>("players"),
};

const CMessageType& serializationBenchType()
{
    static const CMessageType type(101, "BenchTable", kSerializationBenchFields);
    return type;
}

std::shared_ptr<CMessage> serializationBenchMessage(int records)
{
    using orv::base::CStringUtf8;
    auto message = std::make_shared<CMessage>(serializationBenchType(), nullptr, 77);
    message->setValue("tableId", 12345);
    message->setValue("smallBlind", 50LL);
    message->setValue("bigBlind", 100LL);
    message->setValue("pot", 123456789LL);
    message->setValue("rake", 0.05);
    message->setValue("name", CStringUtf8("Evening table 7"));
    message->setValue("currency", CStringUtf8("EUR"));
    message->setValue("description", CStringUtf8("No limit, six seats, fast blinds"));
    message->setValue("seats", 6);
    message->setValue("owner", CStringUtf8("club-owner"));
    message->field<CIntListHolder>("cardIndexes").assign({1, 2, 3, 4, 5});
    message->field<CFundsListHolder>("lowBets").assign({10, 20, 40});
    message->field<CStringListHolder>("tableNames").assign({CStringUtf8("a"), CStringUtf8("b")});
    auto& players = message->field<CRecordVecHolder<CSerializationBenchRecord>>("players");
    CSerializationBenchRecord record;
    for (int i = 0; i < records; ++i) {
        record.id = i;
        record.flags = static_cast<unsigned>(i % 7);
        record.amount = 1000LL * i;
        record.name = "player";
        players.add(record);
    }
    return message;
}

// What the connection does per message: size, write into a buffer of that size, read the
// body back into a new message.
void BM_MessageRoundTrip(benchmark::State& state)
{
    const auto message = serializationBenchMessage(static_cast<int>(state.range(0)));
    std::vector<unsigned char> buffer(message->size(kAllVersions));
    for (auto _ : state) {
        const std::uint64_t size = message->size(kAllVersions);
        CSerializeOutStream out(buffer.data(), size, kAllVersions);
        message->write(out);
        CSerializeInStream in(buffer.data(), size, kAllVersions);
        std::uint16_t typeId = 0;
        in.read(&typeId, sizeof typeId);
        CMessage back(serializationBenchType());
        back.read(in);
        if (out.failed() || in.failed()) {
            state.SkipWithError("round trip failed");
        }
        benchmark::DoNotOptimize(back.id());
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_MessageRoundTrip)->Arg(100)->Arg(1000);

// Size + write only: the send path.
void BM_MessageWrite(benchmark::State& state)
{
    const auto message = serializationBenchMessage(static_cast<int>(state.range(0)));
    std::vector<unsigned char> buffer(message->size(kAllVersions));
    for (auto _ : state) {
        const std::uint64_t size = message->size(kAllVersions);
        CSerializeOutStream out(buffer.data(), size, kAllVersions);
        message->write(out);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MessageWrite)->Arg(100)->Arg(1000);

void BM_MessageClone(benchmark::State& state)
{
    const auto message = serializationBenchMessage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(message->clone());
    }
}
BENCHMARK(BM_MessageClone)->Arg(100);

void BM_FieldLookupByName(benchmark::State& state)
{
    const auto message = serializationBenchMessage(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(message->value<double>("averagePot"));
    }
}
BENCHMARK(BM_FieldLookupByName);

} // namespace
} // namespace Poker
