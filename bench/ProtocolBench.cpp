// The message that a battle sends most often, with both fields full, against libprotobuf holding the same values.

#include "Figures.h"
#include "GameEvent.pb.h"
#include "protocol/Fields.h"
#include "protocol/Messages.h"
#include "protocol/messages/Match.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Protocol;
using PeerMessage = google::protobuf::Message;

// Must hold the whole encoded message, since the peer writes into a plain array of this size.
constexpr int BufferSize = 131072;
constexpr int SlotCount = 25;
constexpr int EventCount = 8;

/// Gives every field of a record, and its namesake in the peer's message, the same value. Numbers take one or two
/// bytes, as hit points and damage do, and none is the zero that the peer would leave out.
class Filler {
public:
    // Fill and FillNested call each other down through the nested records. Each Ref is filled
    // without condition, so a record type that contained itself would never end.
    template <class T>
    void Fill(T& record, PeerMessage& peer) {
        ForEachField(record, [&](FieldInfo field, auto& member) { FillField(member, peer, field.Name); });
    }

private:
    template <class T>
    void FillField(T& member, PeerMessage& peer, const std::string& name) {
        // Each field needs a namesake of the matching type in the peer's message, because
        // protobuf's reflection does not convert between types.
        const auto* field = peer.GetDescriptor()->FindFieldByName(name);
        const auto& setter = *peer.GetReflection();
        // Runs from 1 to 300: the first field gets 1, the second 38, and the tenth 34, as 333
        // wraps to 33. A list or nested record uses up a number too.
        const int number = 1 + (_filled++ * 37) % 300;

        if constexpr (SharedList<T>) {
            member = MakeRef<typename T::Target>(name == "slots" ? SlotCount : EventCount);
            // The peer's list starts empty and gains one message for each of our items, so both
            // end with the same length and order.
            for (auto& item : *member)
                FillNested(item, *setter.AddMessage(&peer, field));
        } else if constexpr (IsRef<T> || IsRequired<T>) {
            FillNested(member, *setter.MutableMessage(&peer, field));
        } else if constexpr (std::is_enum_v<T>) {
            // Gives 1, 2 or 3, never zero: 38 leaves 2 and becomes 3. The peer holds enums as
            // plain int32 fields.
            member = static_cast<T>(1 + number % 3);
            setter.SetInt32(&peer, field, static_cast<int32_t>(member));
        } else if constexpr (std::is_same_v<T, bool>) {
            setter.SetBool(&peer, field, member = true);
        } else if constexpr (std::is_same_v<T, float>) {
            setter.SetFloat(&peer, field, member = static_cast<float>(number) / 7);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            setter.SetInt64(&peer, field, member = number);
        } else {
            setter.SetInt32(&peer, field, member = number);
        }
    }

    template <class T>
    void FillNested(Ref<T>& record, PeerMessage& peer) {
        record = MakeRef<T>();
        Fill(*record, peer);
    }

    template <class T>
    void FillNested(Required<T>& member, PeerMessage& peer) {
        // Filled as a plain value first and assigned once it is complete.
        T id;
        Fill(id, peer);
        member = id;
    }

    // Counts through all nesting levels, so that neighbouring records get different values.
    int _filled = 0;
};

template <class Operation>
void Register(const char* name, Operation operation) {
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(operation());
    });
}

} // namespace

int main() {
    S2CGameEvent ours;
    Peer::S2CGameEvent theirs;
    Filler().Fill(ours, theirs);

    // Two builders, so that the encode benchmark writes to its own and leaves alone the one that
    // payload was encoded into.
    Builder ourBytes(BufferSize), builder(BufferSize);
    const ByteSegment payload = Messages::Encode(ours, ourBytes);
    const std::string theirBytes = theirs.SerializeAsString();
    std::vector<uint8_t> buffer(BufferSize);

    Register("encode", [&] { return Messages::Encode(ours, builder); });
    Register("protobuf_encode", [&] { return theirs.SerializeToArray(buffer.data(), BufferSize); });
    Register("decode", [&] { return Messages::Decode(payload)->Type(); });
    // A new message for each iteration, so the time includes making and destroying it.
    Register("protobuf_decode", [&] { return Peer::S2CGameEvent().ParseFromString(theirBytes); });
    const auto times = RunBenchmarks();

    // Counted after the benchmarks, when builder has already been used many times, so a first
    // use's allocations do not show.
    const int64_t allocationsBefore = AllocationCount();
    Messages::Encode(ours, builder);
    const int64_t allocations = AllocationCount() - allocationsBefore;

    // Below 1 means that our code is faster than protobuf.
    PrintFigure("decode_vs_protobuf", times.at("decode") / times.at("protobuf_decode"));
    PrintFigure("encode_vs_protobuf", times.at("encode") / times.at("protobuf_encode"));
    PrintFigure("encode_allocations", static_cast<double>(allocations));
}
