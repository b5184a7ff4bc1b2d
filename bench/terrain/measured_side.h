#pragma once
// One side of a ratio benchmark: the wall time and the peak resident memory
// each of its runs added, the allocator's free memory given back first so
// that a run's peak does not start from its predecessor's leftovers.

#include <malloc.h>

#include <vector>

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
