#pragma once
// One side of a ratio benchmark: the wall time and the peak resident memory
// each of its runs added, the allocator's free memory given back first so
// that a run's peak does not start from its predecessor's leftovers.

#include <malloc.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../peak_memory.h"
#include "../ratio_rounds.h"

struct tMeasuredSide {
    std::vector<double> seconds;
    std::vector<double> peakBytes;

    template <class F>
    void Run(F&& f) {
        malloc_trim(0);
        peakBytes.push_back(PeakBytesAdded([&] { seconds.push_back(Seconds(f)); }));
    }
};

// A run's time and its reference's as name_s and reference_s, and their
// ratio as name_over_reference, as every ratio benchmark reports them.
inline void ReportSides(benchmark::State& state, const std::string& name, double ours, const std::string& reference,
                        double theirs) {
    state.counters[name + "_s"] = ours;
    state.counters[reference + "_s"] = theirs;
    state.counters[name + "_over_" + reference] = ours / theirs;
}
