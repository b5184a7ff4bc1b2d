// The CAD benchmarks' main: Google Benchmark's own steps, then the shared
// fixtures released before the program's statics go.

#include <benchmark/benchmark.h>

#include <vector>

#include "fixture_slot.h"

namespace bench {

namespace {
std::vector<std::function<void()>>& Releases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}
}  // namespace

void ReleaseAtEnd(std::function<void()> release) { Releases().push_back(std::move(release)); }

void ReleaseFixtures() {
    for (auto it = Releases().rbegin(); it != Releases().rend(); ++it)
        (*it)();
    Releases().clear();
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::ReleaseFixtures();
    return 0;
}
