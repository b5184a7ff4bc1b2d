// DRG files at the size of large surveys: storing (with the CRC check of the
// written file) and loading a drawing of 1,000,000 line elements (about 60 MB).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_store.h"
#include "cad/store/element_records.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/engine/cad_engine.h"

namespace {

constexpr long kElements = 1000000;
constexpr int kElementsPerObject = 50;

struct Folder {
    std::filesystem::path path;
    Folder() {
        path = std::filesystem::temp_directory_path() / ("drg_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        cadVmemSettings().tempFolder = path.string();
        cadVmemSettings().memoryLimit = 512.0;
    }
    ~Folder() {
        cadDeleteTempFiles();
        std::filesystem::remove_all(path);
    }
};

void Build(tCadEngine& engine) {
    std::uint8_t* proto = engine.GetPrototype(kRecLine);
    std::vector<std::uint8_t> line(proto, proto + cadRecordLength(proto));
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (long i = 0; i < kElements; ++i) {
        const double x = static_cast<double>(i % 1000) * 1000.0, y = static_cast<double>(i / 1000) * 1000.0;
        cadPut(line.data(), LineLayout::kX1, x);
        cadPut(line.data(), LineLayout::kY1, y);
        cadPut(line.data(), LineLayout::kX2, x + 500);
        cadPut(line.data(), LineLayout::kY2, y + 500);
        engine.AddRecord(line.data());
        if (i % kElementsPerObject == kElementsPerObject - 1)
            vd.addpat("_");
    }
}

void BM_StoreAndVerifyMillionElements(benchmark::State& state) {
    Folder folder;
    tCadEngine engine;
    Build(engine);
    const std::string path = (folder.path / "million.drg").string();
    for (auto _ : state)
        cadStoreDrawing(engine, path, 0, 0, 0);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_StoreAndVerifyMillionElements)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadMillionElements(benchmark::State& state) {
    Folder folder;
    const std::string path = (folder.path / "million.drg").string();
    {
        tCadEngine engine;
        Build(engine);
        cadStoreDrawing(engine, path, 0, 0, 0);
    }
    for (auto _ : state) {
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

}  // namespace
