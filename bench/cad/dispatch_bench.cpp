// Command-line dispatch: a million short command lines through one engine,
// transparent and plain, each looked up, given its typed-ahead words and run.

#include <benchmark/benchmark.h>

#include "cad/engine/cad_engine.h"

namespace {

constexpr int kDispatchLines = 1000000;
constexpr const char* kShortLines[] = {"#SHOWTOOLBAR", "SETWRITELOG 0", "#setwritelog 1", "DTMELEV 1,2"};

void BM_DispatchMillionLines(benchmark::State& state) {
    tCadEngine engine;
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kDispatchLines; ++i)
            sum += engine.ExecuteCommandLine(kShortLines[i & 3]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kDispatchLines);
}
BENCHMARK(BM_DispatchMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
