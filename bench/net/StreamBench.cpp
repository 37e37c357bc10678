// Writing and reading a nine-seat table snapshot with the byte stream, beside msgpack-cxx packing
// and unpacking the same values in the same forms; the last lines give the ratios.
#include "Net/Net/QMessage.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <msgpack.hpp>
#include <string>
#include <vector>

using QSystem::Net::QMessage;

namespace {

struct Seat {
    int accountId;
    std::string nickname;
    long long chips;
    int cards[2];
    int state;
};

// There is no field for the number of seats: it is taken from seats.size() when writing and only
// sizes the vector again when reading.
struct Snapshot {
    long long tableId;
    int handNumber;
    int smallBlind, bigBlind;
    long long pot;
    std::vector<Seat> seats;
};

// Every value is fixed or derived from the seat index, so each format encodes identical data on
// each run. Seat 2, for example, gets account 116038, chips 20000 * 3 * 5 + 2 = 300002, cards 10
// and 25, and state 2.
Snapshot sampleSnapshot()
{
    static const char* const names[] = { "雪落无声", "AceHunter", "river_rat", "小李飞刀", "Quorvane88",
        "nit", "BluffMaster3000", "张三", "fold_pre" };
    Snapshot s { 9007199254740993ll, 1842, 50, 100, 1325000, {} };
    // The bound has to match the number of names above and the 9 that both read benchmarks check
    // for.
    for (int i = 0; i < 9; ++i)
        s.seats.push_back({ 100200 + i * 7919, names[i], 20000ll * (i + 1) * (i + 3) + i,
            { i * 5 % 52, (i * 11 + 3) % 52 }, i % 4 });
    return s;
}

const Snapshot kSnapshot = sampleSnapshot();
constexpr unsigned int kSnapshotId = 0x10320a;

// The order of values here is the format: no field is named, so readSnapshot must extract the same
// types in the same order. The seat count goes before the seats because the reader needs it to
// know how many follow.
void writeSnapshot(QMessage& m, const Snapshot& s)
{
    m << s.tableId << s.handNumber << s.smallBlind << s.bigBlind << s.pot << static_cast<int>(s.seats.size());
    for (const Seat& seat : s.seats)
        m << seat.accountId << seat.nickname << seat.chips << seat.cards[0] << seat.cards[1] << seat.state;
}

void readSnapshot(QMessage& m, Snapshot& s)
{
    int count = 0;
    m >> s.tableId >> s.handNumber >> s.smallBlind >> s.bigBlind >> s.pot >> count;
    // A target that already holds nine seats keeps them, so from the second message on the vector
    // is not reallocated and the fields are assigned in place.
    s.seats.resize(static_cast<size_t>(count));
    for (Seat& seat : s.seats)
        m >> seat.accountId >> seat.nickname >> seat.chips >> seat.cards[0] >> seat.cards[1] >> seat.state;
}

using Packer = msgpack::packer<msgpack::sbuffer>;

// The length is in bytes, not characters, and must equal what the body call appends, or the values
// after it would be read from the wrong place.
void packString(Packer& p, const std::string& text)
{
    p.pack_v4raw(static_cast<uint32_t>(text.size()));
    p.pack_v4raw_body(text.data(), static_cast<uint32_t>(text.size()));
}

// Mirrors writeSnapshot value for value. These pack calls choose the shortest encoding whatever
// their width: the small blind of 50 takes one byte, the hand number 1842 three and the table id
// nine.
void packSnapshot(Packer& p, const Snapshot& s)
{
    p.pack_int64(s.tableId).pack_int32(s.handNumber).pack_int32(s.smallBlind).pack_int32(s.bigBlind);
    p.pack_int64(s.pot).pack_int32(static_cast<int32_t>(s.seats.size()));
    for (const Seat& seat : s.seats) {
        p.pack_int32(seat.accountId);
        packString(p, seat.nickname);
        p.pack_int64(seat.chips).pack_int32(seat.cards[0]).pack_int32(seat.cards[1]).pack_int32(seat.state);
    }
}

// The body is a bare sequence of values, so msgpack-cxx takes it value by value into one zone.
struct MsgpackReader {
    const char* data;
    size_t size;
    // Position of the next value; unpack moves it past each object it decodes, which is what lets
    // the extractions chain.
    size_t offset;
    msgpack::zone& zone;

    // Decodes one object and converts it to the target's type; msgpack-cxx throws if the bytes run
    // out or the type does not fit.
    template <typename T> MsgpackReader& operator>>(T& value)
    {
        bool referenced = false;
        msgpack::object o = msgpack::unpack(zone, data, size, offset, referenced);
        o.convert(value);
        return *this;
    }
};

void unpackSnapshot(MsgpackReader& r, Snapshot& s)
{
    int count = 0;
    r >> s.tableId >> s.handNumber >> s.smallBlind >> s.bigBlind >> s.pot >> count;
    s.seats.resize(static_cast<size_t>(count));
    for (Seat& seat : s.seats)
        r >> seat.accountId >> seat.nickname >> seat.chips >> seat.cards[0] >> seat.cards[1] >> seat.state;
}

// The bytes are copied out because the message that built them is gone once this returns.
std::vector<unsigned char> streamFrame()
{
    QMessage m(kSnapshotId, 0);
    writeSnapshot(m, kSnapshot);
    const unsigned char* data = m.GetData();
    return std::vector<unsigned char>(data, data + m.GetDatalength());
}

msgpack::sbuffer packedBody()
{
    msgpack::sbuffer buffer;
    Packer p(buffer);
    packSnapshot(p, kSnapshot);
    return buffer;
}

void BM_Write_Stream(benchmark::State& state)
{
    for (auto _ : state) {
        // Built inside the loop so that setting up and destroying the message count towards its
        // time.
        QMessage m(kSnapshotId, 0);
        writeSnapshot(m, kSnapshot);
        benchmark::DoNotOptimize(m.GetData());
        benchmark::ClobberMemory();
    }
    // The frame is encoded once more only to learn its size, after the loop, so this is not timed.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(streamFrame().size()));
}

// A fresh buffer per message, as a sender builds each message anew.
void BM_Write_Msgpack(benchmark::State& state)
{
    for (auto _ : state) {
        msgpack::sbuffer buffer;
        Packer p(buffer);
        packSnapshot(p, kSnapshot);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(packedBody().size()));
}

// msgpack-cxx at its best: one buffer kept and cleared between messages.
void BM_Write_MsgpackReusedBuffer(benchmark::State& state)
{
    msgpack::sbuffer buffer;
    for (auto _ : state) {
        // Clearing resets the length but keeps the allocation, so later passes measure packing
        // without buffer growth.
        buffer.clear();
        Packer p(buffer);
        packSnapshot(p, kSnapshot);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

// The target snapshot is kept across messages, as a table model keeps its seats.
void BM_Read_Stream(benchmark::State& state)
{
    // Encoded once before the loop, so only reading is timed.
    const std::vector<unsigned char> frame = streamFrame();
    Snapshot target;
    for (auto _ : state) {
        QMessage m(frame.data());
        readSnapshot(m, target);
        benchmark::DoNotOptimize(target.seats.data());
        benchmark::ClobberMemory();
    }
    // Looks at the last message read. The last seat's nickname comes out right only if the values
    // before it were read in step, so it stands in for a full comparison. A failure marks the run
    // as an error, and the reporter then leaves it out of the ratios.
    if (target.seats.size() != 9 || target.seats[8].nickname != kSnapshot.seats[8].nickname
        || target.pot != kSnapshot.pot)
        state.SkipWithError("the stream read a different snapshot");
}

void BM_Read_Msgpack(benchmark::State& state)
{
    const msgpack::sbuffer body = packedBody();
    Snapshot target;
    for (auto _ : state) {
        // A new zone per message frees what the previous one decoded; a shared zone would keep
        // growing over the iterations. Its cost is part of the measured time.
        msgpack::zone zone;
        MsgpackReader r { body.data(), body.size(), 0, zone };
        unpackSnapshot(r, target);
        benchmark::DoNotOptimize(target.seats.data());
        benchmark::ClobberMemory();
    }
    if (target.seats.size() != 9 || target.seats[8].nickname != kSnapshot.seats[8].nickname
        || target.pot != kSnapshot.pot)
        state.SkipWithError("msgpack-cxx read a different snapshot");
}

// The function names registered here are the keys main passes to printRatio, so a renamed
// benchmark loses its ratio line without any error.
BENCHMARK(BM_Write_Stream);
BENCHMARK(BM_Write_Msgpack);
BENCHMARK(BM_Write_MsgpackReusedBuffer);
BENCHMARK(BM_Read_Stream);
BENCHMARK(BM_Read_Msgpack);

// Keeps each benchmark's best time per message (over --benchmark_repetitions, when given) so that
// the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // Single runs keep their best; with aggregates only, the median stands for them.
            const bool single = run.run_type == Run::RT_Iteration;
            if (!single && run.aggregate_name != "median")
                continue;
            // The run name carries no aggregate suffix, so a median lands under the same key as
            // the single runs.
            const std::string name = run.run_name.str();
            const auto known = nanoseconds.find(name);
            // Times of 410, 395 and 402 from single runs leave 395. The adjusted time is per
            // iteration in the benchmark's own unit, which is nanoseconds as long as none of them
            // sets another.
            if (known == nanoseconds.end() || !single || run.GetAdjustedRealTime() < known->second)
                nanoseconds[name] = run.GetAdjustedRealTime();
        }
    }

    // Divides the other time by the stream's, so above 1 the stream is faster: 600 ns against 150
    // ns prints 4.0x. Prints nothing if either benchmark has no result, as when a filter left it
    // out.
    void printRatio(const char* what, const char* stream, const char* other) const
    {
        const auto s = nanoseconds.find(stream), o = nanoseconds.find(other);
        if (s != nanoseconds.end() && o != nanoseconds.end() && s->second > 0)
            std::printf("%-44s %6.1fx  (%.0f ns vs %.0f ns a message)\n", what, o->second / s->second,
                o->second, s->second);
    }

    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the flags it knows out of argv, so the check after it sees only what is left over.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nnine-seat snapshot: stream frame %zu bytes, msgpack-cxx body %zu bytes\n",
        streamFrame().size(), packedBody().size());
    reporter.printRatio("write: msgpack-cxx / stream", "BM_Write_Stream", "BM_Write_Msgpack");
    reporter.printRatio(
        "write: msgpack-cxx (buffer reused) / stream", "BM_Write_Stream", "BM_Write_MsgpackReusedBuffer");
    reporter.printRatio("read: msgpack-cxx / stream", "BM_Read_Stream", "BM_Read_Msgpack");
    benchmark::Shutdown();
    return 0;
}
