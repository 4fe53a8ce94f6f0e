/*
 * Times an event and a board output against a sigc++ signal, each calling four listeners that do
 * the same sum, and counts what the first two allocate. main connects the listeners, registers one
 * benchmark for each way of calling and runs them together. The allocation counts come after the
 * timed runs, so whatever a first call sets up is already there. Times are printed as ratios to
 * sigc++, which depend less on the machine than nanoseconds do.
 */
#include "Figures.h"
#include "board/ActivationCache.h"
#include "board/NodeBases.h"

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

namespace {

using Board::Scope;

constexpr int Listeners = 4;

struct Record {
    int Number = 1;
};

/// Every listener does the same work, whoever calls it: it reads the number and adds it up.
template <class Base>
struct Listener : Base {
    void OnNumber(int number) { Sum += static_cast<unsigned>(number); }
    void OnRecord(const Ref<Record>& record) { OnNumber(record->Number); }

    // Unsigned, because the sum runs on through all iterations and may wrap round, which would be
    // undefined for a signed int.
    unsigned Sum = 0;
};

struct NumberNode final : Listener<Board::ValueNode<int>> {
    void OnValue(const Scope&, const int& number) override { OnNumber(number); }
};

struct RecordNode final : Listener<Board::ValueNode<Ref<Record>>> {
    void OnValue(const Scope&, const Ref<Record>& record) override { OnRecord(record); }
};

using Handler = Listener<Trackable>;
using Slot = Listener<sigc::trackable>;

template <class Operation>
void Register(const char* name, Operation operation) {
    // The closure copies operation, but the lambdas from main refer to main's locals, so the
    // benchmarks must run before main returns.
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        for (auto _ : state) {
            operation();
            // Makes the compiler treat the sums as read, so that it cannot drop or merge the
            // writes of successive iterations.
            benchmark::ClobberMemory();
        }
    });
}

template <class Operation>
double AllocationsOf(Operation operation) {
    const int64_t before = AllocationCount();
    operation();
    return static_cast<double>(AllocationCount() - before);
}

double ScopeAllocations() {
    Board::ActivationCache<int> cache;
    // Memorized before the count starts, so that only the scopes and the lookups are counted.
    cache.Memorize(Scope::Global, 1);
    return AllocationsOf([&] {
        Scope scope;
        for (int depth = 1; depth <= 6; ++depth) {
            // Down, up and down again: each pass makes two children yet ends just one level
            // deeper, six levels at the end.
            scope = scope.Child(depth).Parent().Child(depth);
            benchmark::DoNotOptimize(cache.TryGetActivationArgFor(scope));
        }
    });
}

} // namespace

int main() {
    NumberNode numberNodes[Listeners];
    RecordNode recordNodes[Listeners];
    Handler handlers[Listeners];
    Slot slots[Listeners];

    Board::Output numberOutput, recordOutput;
    Event<int> event;
    sigc::signal<void(int)> numberSignal;
    sigc::signal<void(const Ref<Record>&)> recordSignal;
    for (int i = 0; i < Listeners; ++i) {
        numberOutput.Targets.push_back({numberNodes[i]});
        recordOutput.Targets.push_back({recordNodes[i]});
        event.Subscribe({&handlers[i], &Handler::OnNumber});
        numberSignal.connect(sigc::mem_fun(slots[i], &Slot::OnNumber));
        recordSignal.connect(sigc::mem_fun(slots[i], &Slot::OnRecord));
    }

    const auto record = MakeRef<Record>();
    const auto raise = [&] { event.Raise(1); };
    const auto activateNumber = [&] { numberOutput.ActivateGlobal(1); };
    const auto activateRecord = [&] { recordOutput.ActivateGlobal(record); };
    Register("event", raise);
    Register("activate_number", activateNumber);
    Register("activate_record", activateRecord);
    Register("sigc_number", [&] { numberSignal.emit(1); });
    Register("sigc_record", [&] { recordSignal.emit(record); });
    const auto times = RunBenchmarks();

    PrintFigure("event_vs_sigc", times.at("event") / times.at("sigc_number"));
    PrintFigure("event_allocations", AllocationsOf(raise));
    // The worse ratio counts: 0.8 for numbers and 1.1 for records print 1.1.
    PrintFigure("activation_vs_sigc", std::max(times.at("activate_number") / times.at("sigc_number"),
                                               times.at("activate_record") / times.at("sigc_record")));
    PrintFigure("activation_allocations", AllocationsOf(activateNumber) + AllocationsOf(activateRecord));
    PrintFigure("scope_allocations", ScopeAllocations());
}
