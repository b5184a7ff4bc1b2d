// A compiled macro's loop of a million rounds, each with arithmetic and a
// variable store, run from its file; the reference is the same loop written
// in C++ over a table of variables.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_compiler.h"

namespace {

// Compiles a macro from a temporary source file once, before any timing, then times runs of the
// compiled file and of the C++ loop in turn. Both sides push their times into vectors, and the
// counters come from the medians.
constexpr int kCompiledRunRounds = 5;

const char* kLoop = "NUMERIC I\nNUMERIC S\nI = 0\nS = 0\nWHILE I < 1000000\n{\nS = S + I * 2\nI = I + 1\n}\n";

void BM_CompiledMillionLoop(benchmark::State& state) {
    tCadEngine engine;
    cadMacroState().SingleStep = false;
    const std::string base = "/tmp/compiled_run_bench_" + std::to_string(::getpid());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the compiler opens it.
    std::ofstream(base + ".MAC", std::ios::binary) << kLoop;
    if (cadCompileMacroFile(engine, (base + ".MAC").c_str()) != 0) {
        state.SkipWithError("the loop did not compile");
        return;
    }
    const std::string path = base + ".MBF";

    std::vector<double> run, reference;
    const auto ours = [&] {
        run.push_back(Seconds([&] { benchmark::DoNotOptimize(cadRunCompiledFile(engine, path.c_str())); }));
    };
    const auto theirs = [&] {
        reference.push_back(Seconds([&] {
            std::vector<double> variables(2, 0.0);
            // Exposing the table's address here and clobbering memory in each round forces real
            // loads and stores; otherwise the compiler could keep both variables in registers. The
            // sum ends at 999,999,000,000, which a double holds exactly.
            benchmark::DoNotOptimize(variables.data());
            while (variables[0] < 1000000) {
                variables[1] = variables[1] + variables[0] * 2;
                variables[0] = variables[0] + 1;
                benchmark::ClobberMemory();
            }
        }));
    };
    for (auto _ : state)
        AlternateRounds(kCompiledRunRounds, ours, theirs);
    // A file that does not exist only makes std::remove return nonzero, so all three names can be
    // tried.
    for (const char* extension : {".MAC", ".MBF", ".ERR"})
        std::remove((base + extension).c_str());
    state.counters["run_ms"] = Median(run) * 1e3;
    state.counters["reference_ms"] = Median(reference) * 1e3;
    state.counters["ratio"] = Median(run) / Median(reference);
}
BENCHMARK(BM_CompiledMillionLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
