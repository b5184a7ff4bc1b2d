// The drawing store at the sizes of large surveys: building a drawing of
// 1,000,000 mixed elements that spills into temporary files, walking it, and
// transforming 100,000 elements.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/store/element_records.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"

namespace {

// Times three jobs on a generated drawing: building it, walking its objects and transforming its
// elements. Records patches coordinates into copies of the engine's prototype records, and
// BuildStoreDrawing hands each result to the engine and closes an object after every tenth. Each
// benchmark declares its Store before the engine, so the shared settings name the temporary folder
// before the engine exists, and the folder is removed only after the engine is gone.
constexpr int kElementsPerObject = 10;

class Records {
public:
    explicit Records(tCadEngine& engine) {
        line = Copy(engine, kRecLine, 0);
        arc = Copy(engine, kRecArc, 0);
        cadPut(arc.data(), ArcLayout::kAspect, 1.0f);
        // Sized for exactly the 11 characters copied next, so the label and both counts have to
        // change together.
        text = Copy(engine, kRecText, cadTextRecordLength(kRecText, 11));
        std::memcpy(text.data() + TextLayout::kText, "BENCH LABEL", 11);
        // Room for four vertices: this size, the count stored below and the loop in Make() must
        // agree.
        polyline = Copy(engine, kRecPolyline, PolylineLayout::kVertices + 4 * PolylineLayout::kVertexSize);
        cadPut(polyline.data(), PolylineLayout::kCount, std::int16_t(4));
    }
    // Element i of a mixed drawing: lines, arcs, texts and polylines in turn.
    const std::uint8_t* Make(long i) {
        // Elements fill a grid 1000 columns wide at a pitch of 1000 units. Element 2005 falls in
        // column 5, row 2, so x = 5000 and y = 2000, and 2005 % 4 = 1 makes it an arc. The
        // returned pointer leads into a buffer that the next element of the same kind overwrites,
        // so the record has to be used before then.
        const double x = static_cast<double>(i % 1000) * 1000.0, y = static_cast<double>(i / 1000) * 1000.0;
        switch (i % 4) {
            case 0:
                cadPut(line.data(), LineLayout::kX1, x);
                cadPut(line.data(), LineLayout::kY1, y);
                cadPut(line.data(), LineLayout::kX2, x + 500);
                cadPut(line.data(), LineLayout::kY2, y + 500);
                return line.data();
            case 1:
                cadPut(arc.data(), ArcLayout::kCentreX, x);
                cadPut(arc.data(), ArcLayout::kCentreY, y);
                cadPut(arc.data(), ArcLayout::kStartX, x + 300);
                cadPut(arc.data(), ArcLayout::kStartY, y);
                cadPut(arc.data(), ArcLayout::kEndX, x);
                cadPut(arc.data(), ArcLayout::kEndY, y + 300);
                return arc.data();
            case 2:
                cadPut(text.data(), TextLayout::kX, x);
                cadPut(text.data(), TextLayout::kY, y);
                return text.data();
            default:
                for (int v = 0; v < 4; ++v) {
                    std::int32_t at = PolylineLayout::kVertices + v * PolylineLayout::kVertexSize;
                    cadPut(polyline.data(), at + PolylineLayout::kVx, x + 100 * v);
                    // Odd vertices are raised by 50, giving a zigzag: (0,0), (100,50), (200,0),
                    // (300,50) relative to x and y.
                    cadPut(polyline.data(), at + PolylineLayout::kVy, y + 50 * (v & 1));
                }
                return polyline.data();
        }
    }

private:
    static std::vector<std::uint8_t> Copy(tCadEngine& engine, int type, std::int32_t length) {
        std::uint8_t* p = engine.GetPrototype(type);
        std::vector<std::uint8_t> r(p, p + cadRecordLength(p));
        // Length 0 keeps the prototype's own size. Otherwise added bytes are zeroed and the new
        // length is written at offset 0, the field from which a record's size is read.
        if (length) {
            r.resize(static_cast<std::size_t>(length), 0);
            cadPut(r.data(), 0, length);
        }
        return r;
    }
    std::vector<std::uint8_t> line, arc, text, polyline;
};

struct Store {
    std::filesystem::path folder;
    Store() {
        // The process id keeps the folders of concurrent runs apart.
        folder = std::filesystem::temp_directory_path() / ("cad_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        cadVmemSettings().tempFolder = folder.string();
    }
    ~Store() {
        cadDeleteTempFiles();
        std::filesystem::remove_all(folder);
    }
};

void BuildStoreDrawing(tCadEngine& engine, long elements) {
    Records records(engine);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (long i = 0; i < elements; ++i) {
        engine.AddRecord(records.Make(i));
        // True for i = 9, 19, 29 and so on, so 1,000,000 elements are closed into 100,000 objects.
        if (i % kElementsPerObject == kElementsPerObject - 1)
            vd.addpat("_");
    }
}

void CountObject(tPatternWalk* walk) {
    ++*static_cast<long*>(walk->data);
}

void BM_BuildMillionElements(benchmark::State& state) {
    Store store;
    for (auto _ : state) {
        // On the heap, so that reset() below can destroy the drawing while the clock is stopped.
        auto engine = std::make_unique<tCadEngine>();
        BuildStoreDrawing(*engine, 1000000);
        state.counters["drawings"] = engine->GetVirtualDrawing().GetDrawingCount();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMillionElements)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WalkMillionElements(benchmark::State& state) {
    Store store;
    tCadEngine engine;
    BuildStoreDrawing(engine, 1000000);
    long objects = 0;
    for (auto _ : state) {
        // Restarted for each walk, so the counter reports one walk and not the sum of five.
        objects = 0;
        tPatternWalk walk;
        walk.data = &objects;
        engine.ForEachPattern(CountObject, &walk);
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_WalkMillionElements)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TransformHundredThousandElements(benchmark::State& state) {
    Store store;
    tCadEngine engine;
    BuildStoreDrawing(engine, 100000);
    const double a = 0.3;
    for (auto _ : state) {
        // Drops the undo data of the previous pass, within the timed part. The drawing itself is
        // not rebuilt, so each pass transforms the coordinates the last one left.
        engine.ClearUndo();
        engine.TransformMarkedPatterns(0, -1, 10, 5, 0, 0, std::cos(a), std::sin(a), 1.5, 1.5);
    }
}
BENCHMARK(BM_TransformHundredThousandElements)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
