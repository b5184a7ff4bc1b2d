// DRG files at the size of large surveys: storing (with the CRC check of the
// written file) and loading a drawing of 1,000,000 line elements (about 60 MB).
//
// The ratio benchmark runs rounds and reports medians: a load over reading
// the file into fresh memory (rounds alternate), with the peak resident
// memory the load added over the file's size. The first store against a
// later one is in drg_store_ratio_bench.cpp.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../peak_memory.h"
#include "../ratio_rounds.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "cad/store/element_records.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "million_lines.h"

namespace {

using bench::BuildMillionLines;

// Builds the drawing in an engine and stores it as million.drg in the benchmark's own folder, then
// times either the store or loads of that file into new engines. The first two benchmarks use the
// framework's clock; the last one times its own rounds and collects load times, read times and
// memory peaks in separate vectors.
struct DrgFolder : bench::DrawingFolder {
    DrgFolder() : DrawingFolder("drg_bench") {}
};

void BM_StoreAndVerifyMillionElements(benchmark::State& state) {
    DrgFolder folder;
    tCadEngine engine;
    BuildMillionLines(engine);
    const std::string path = (folder.path / "million.drg").string();
    for (auto _ : state)
        cadStoreDrawing(engine, path, 0, 0, 0);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_StoreAndVerifyMillionElements)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadMillionElements(benchmark::State& state) {
    DrgFolder folder;
    const std::string path = (folder.path / "million.drg").string();
    {
        // The scope destroys the building engine before the loop, so its drawing is not in memory
        // during the loads.
        tCadEngine engine;
        BuildMillionLines(engine);
        cadStoreDrawing(engine, path, 0, 0, 0);
    }
    for (auto _ : state) {
        // Creating and destroying the engine stay outside the measured time. The timer must be
        // running again when the iteration ends, because the framework stops it itself after the
        // last one.
        state.PauseTiming();
        auto engine = std::make_unique<tCadEngine>();
        state.ResumeTiming();
        tDrgLoadRequest request;
        request.path = path;
        request.newDrawing = 0;  // no lock file
        cadLoadDrawing(*engine, request);
        state.PauseTiming();
        state.counters["drawings"] = engine->GetVirtualDrawing().GetDrawingCount();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_LoadMillionElements)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kDrgRounds = 5;

void BM_LoadAgainstReadingTheFile(benchmark::State& state) {
    DrgFolder folder;
    const std::string path = (folder.path / "million.drg").string();
    {
        tCadEngine engine;
        BuildMillionLines(engine);
        cadStoreDrawing(engine, path, 0, 0, 0);
    }
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    std::vector<double> load, read, peak;
    auto loadOnce = [&] {
        auto engine = std::make_unique<tCadEngine>();
        // Hands free heap pages back to the system, so that the load has to obtain its memory
        // again instead of reusing pages left by earlier rounds.
        malloc_trim(0);
        tDrgLoadRequest request;
        request.path = path;
        request.newDrawing = 0;  // no lock file
        // The clock runs inside the memory measurement, so the cost of finding the peak is not
        // counted as load time.
        const double added =
            PeakBytesAdded([&] { load.push_back(Seconds([&] { cadLoadDrawing(*engine, request); })); });
        // A negative result is left out of the medians. Otherwise the peak is kept relative to the
        // file: 120 MB added for a 60 MB file gives 2.0.
        if (added >= 0)
            peak.push_back(added / static_cast<double>(size));
        engine.reset();
        malloc_trim(0);
    };
    auto readOnce = [&] {
        read.push_back(Seconds([&] {
            // Plain new[] leaves the bytes uninitialised, so the pages are first touched by the
            // read itself and their faults fall within the timed part; make_unique would zero the
            // buffer first.
            std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
            const int fd = ::open(path.c_str(), O_RDONLY);
            std::size_t got = 0;
            // One read may return less than asked, so the loop continues at got until the file is
            // complete. End of file, an error or a failed open ends it.
            while (fd >= 0 && got < size) {
                const ssize_t n = ::read(fd, bytes.get() + got, size - got);
                if (n <= 0)
                    break;
                got += static_cast<std::size_t>(n);
            }
            if (fd >= 0)
                ::close(fd);
            benchmark::DoNotOptimize(bytes.get());
        }));
        malloc_trim(0);
    };
    for (auto _ : state) {
        for (int round = 0; round < kDrgRounds; ++round) {
            // Loads lead in rounds 0, 2 and 4 and reads in rounds 1 and 3, so neither side always
            // runs right after the other.
            if (round % 2 == 0) {
                loadOnce();
                readOnce();
            } else {
                readOnce();
                loadOnce();
            }
        }
    }
    state.counters["MB"] = static_cast<double>(size) / 1e6;
    state.counters["load_ms"] = Median(load) * 1e3;
    state.counters["read_ms"] = Median(read) * 1e3;
    state.counters["ratio"] = Median(load) / Median(read);
    if (!peak.empty())
        state.counters["peak_over_file"] = Median(peak);
}
// One iteration is enough because the rounds repeat inside it; the framework's own time covers
// both sides together, and the counters separate them.
BENCHMARK(BM_LoadAgainstReadingTheFile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
