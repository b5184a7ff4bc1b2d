// The duplicate removal of PURGE on a drawing of 1,000,000 lines, 50 to an
// object, a tenth of them duplicates: after every 18 objects of the grid one
// whole copy of the last (object pass) and one object of the lines of the one
// before, each drawn the other way (element pass). Against a reference run in
// the same process: a walk over the same drawing that reads every line's ends.
// Each round removes from a freshly built drawing; the counters are the
// medians of the rounds (ms) and their ratio.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/purge.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "million_lines.h"

namespace {

constexpr int kDuplicateRemovalRounds = 3;
constexpr int kGridObjects = 18000;
constexpr int kCopyEvery = 18;

void BuildWithDuplicates(tCadEngine& engine) {
    std::uint8_t* proto = engine.GetPrototype(kRecLine);
    std::vector<std::uint8_t> line(proto, proto + cadRecordLength(proto));
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const auto add = [&](double x1, double y1, double x2, double y2) {
        cadPut(line.data(), LineLayout::kX1, x1);
        cadPut(line.data(), LineLayout::kY1, y1);
        cadPut(line.data(), LineLayout::kX2, x2);
        cadPut(line.data(), LineLayout::kY2, y2);
        engine.AddRecord(line.data());
    };
    // One name and mark for all, so that a copy is byte for byte its source.
    const auto close = [&] {
        tPatternHeader h(vd.CurrentObject());
        h.SetName("GRID");
        h.SetMark(0);
        vd.addpat("_");
    };
    const auto object = [&](long o, bool reversed) {
        for (long k = 0; k < bench::kLinesPerObject; ++k) {
            const long i = o * bench::kLinesPerObject + k;
            const double x = static_cast<double>(i % 1000) * 1000.0,
                         y = static_cast<double>(i / 1000) * 1000.0;
            reversed ? add(x + 500, y + 500, x, y) : add(x, y, x + 500, y + 500);
        }
        close();
    };
    for (long o = 0; o < kGridObjects; ++o) {
        object(o, false);
        if (o % kCopyEvery == kCopyEvery - 1) {
            object(o, false);
            object(o - 1, true);
        }
    }
}

struct DuplicateRemovalLineWalk {
    tPatternWalk walk;
    long lines = 0;
    double sum = 0;
};

// The reference: every line read, both ends.
void ReadDuplicateRemovalLines(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<DuplicateRemovalLineWalk*>(walk);
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordType(e) != kRecLine)
            return true;
        ++w.lines;
        w.sum += cadGet<double>(e, LineLayout::kX1) + cadGet<double>(e, LineLayout::kY2);
        return true;
    });
}

void BM_DuplicateRemovalAgainstLineWalk(benchmark::State& state) {
    bench::DrawingFolder folder("duplicate_removal_bench");
    cadSetMessageAnswerQuery([] { return true; });
    for (auto _ : state) {
        std::vector<double> removals, walks;
        long lines = 0, left = 0;
        tDuplicateCounts counts;
        for (int round = 0; round < kDuplicateRemovalRounds; ++round) {
            auto engine = std::make_unique<tCadEngine>();
            BuildWithDuplicates(*engine);
            DuplicateRemovalLineWalk before;
            engine->ForEachPattern(ReadDuplicateRemovalLines, &before.walk);
            lines = before.lines;
            auto walk = [&] {
                DuplicateRemovalLineWalk w;
                walks.push_back(1e3 *
                                Seconds([&] { engine->ForEachPattern(ReadDuplicateRemovalLines, &w.walk); }));
                benchmark::DoNotOptimize(w.sum);
            };
            auto remove = [&] {
                removals.push_back(1e3 * Seconds([&] { counts = cadRemoveDuplicates(*engine); }));
            };
            // The walk goes first every other round (the removal changes the drawing it reads).
            if (round % 2 == 0) {
                walk();
                remove();
            } else {
                remove();
                walk();
            }
            DuplicateRemovalLineWalk after;
            engine->ForEachPattern(ReadDuplicateRemovalLines, &after.walk);
            left = after.lines;
        }
        state.counters["lines"] = static_cast<double>(lines);
        state.counters["lines_left"] = static_cast<double>(left);
        state.counters["objects_removed"] = static_cast<double>(counts.objects);
        state.counters["elements_removed"] = static_cast<double>(counts.elements);
        state.counters["removal_ms"] = Median(removals);
        state.counters["walk_ms"] = Median(walks);
        state.counters["ratio"] = Median(removals) / Median(walks);
    }
    cadSetMessageAnswerQuery(nullptr);
    state.counters["rounds"] = kDuplicateRemovalRounds;
}
BENCHMARK(BM_DuplicateRemovalAgainstLineWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
