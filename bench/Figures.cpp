/*
 * Holds what the benchmarks share: the timed run, the printed figure and the allocation count. The
 * count works by replacing the program's global operator new and delete, so linking this code in
 * is enough to have allocations counted. Figures go to standard output and the benchmark table to
 * standard error, which keeps the figures easy to collect.
 */
#include "Figures.h"

#include "base/Format.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

// One count for each thread, so it needs no lock, and what other threads allocate does not show in
// it.
thread_local int64_t allocationCount = 0;

class BestTimeReporter final : public benchmark::ConsoleReporter {
public:
    BestTimeReporter() : ConsoleReporter(OO_None) { SetOutputStream(&std::cerr); }

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the library also reports aggregates such as the mean, which are not
        // runs to choose from.
        if (runs.front().run_type != Run::RT_Iteration)
            return;
        const Run best = std::ranges::min(runs, {}, &Run::GetAdjustedCPUTime);
        Nanoseconds[best.benchmark_name()] = best.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns({best});
    }

    std::map<std::string, double> Nanoseconds;
};

} // namespace

std::map<std::string, double> RunBenchmarks() {
    std::string options[] = {"bench", "--benchmark_repetitions=15", "--benchmark_min_time=0.05",
                             "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments;
    for (std::string& option : options)
        arguments.push_back(option.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.Nanoseconds;
}

void PrintFigure(std::string_view name, double value) {
    std::cout << Format("{0} {1:.4g}\n", name, value);
}

int64_t AllocationCount() {
    return allocationCount;
}

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocationCount;
    // malloc may return null for zero bytes, which would look like a failure here, so one byte is
    // asked for.
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
