// A compiled macro's loop of a million rounds, each with arithmetic and a
// variable store, run from its file; the reference is the same loop written
// in C++ over a table of variables.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>

#include "../../cad/macro/tests/compiled_program.h"
#include "../ratio_rounds.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_run.h"

namespace {

constexpr int kRounds = 5;

// I = 0; S = 0; WHILE I < 1000000: S = S + I * 2; I = I + 1
const char* kLoop = R"(
    main L1 = v0 0
    L2 = v1 0
    L3 @w WHILE >done < v0 1000000
    L4 = v1 + v1 * v0 2
    L5 = v0 + v0 1
    ENDWHILE >w+2
    @done L6 ENDPROG)";

void BM_CompiledMillionLoop(benchmark::State& state) {
    tCadEngine engine;
    cadMacroState().SingleStep = false;
    CompiledProgram program(kLoop);
    program.numbers = {{"I"}, {"S"}};
    const std::string path = "/tmp/compiled_run_bench_" + std::to_string(::getpid()) + ".mbf";
    program.Write(path);

    std::vector<double> run, reference;
    const auto ours = [&] {
        run.push_back(Seconds([&] { benchmark::DoNotOptimize(cadRunCompiledFile(engine, path.c_str())); }));
    };
    const auto theirs = [&] {
        reference.push_back(Seconds([&] {
            std::vector<double> variables(2, 0.0);
            benchmark::DoNotOptimize(variables.data());
            while (variables[0] < 1000000) {
                variables[1] = variables[1] + variables[0] * 2;
                variables[0] = variables[0] + 1;
                benchmark::ClobberMemory();
            }
        }));
    };
    for (auto _ : state)
        AlternateRounds(kRounds, ours, theirs);
    std::remove(path.c_str());
    state.counters["run_ms"] = Median(run) * 1e3;
    state.counters["reference_ms"] = Median(reference) * 1e3;
    state.counters["ratio"] = Median(run) / Median(reference);
}
BENCHMARK(BM_CompiledMillionLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
