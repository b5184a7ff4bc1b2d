// The polygon snip of a drawing of 1,000,000 lines (the DRG benchmarks'
// grid, 50 to an object) by a wavy ring polygon of 1,000 points, removing
// inside, both passes and the mark reset as POLYSNIP runs them, against a
// reference run in the same process: a walk over the same drawing that reads
// every line and tests both its ends against the polygon's box. Each round
// snips a freshly built drawing; the counters are the medians of the rounds
// (ms) and their ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/edit/polygon_snip.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/point_sets.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "million_lines.h"

namespace {

constexpr int kPolygonSnipRounds = 3;
constexpr int kPolygonPoints = 1000;

// A ring about the middle of the grid whose radius waves seven times round:
// concave, and crossed by about 2,000 lines.
void WavyRing(tPolygon& polygon) {
    polygon.count = kPolygonPoints;
    for (int i = 0; i < kPolygonPoints; ++i) {
        const double a = 2 * 3.14159265358979323846 * i / kPolygonPoints;
        const double r = 300000 + 50000 * std::sin(7 * a);
        polygon.x[i] = 500000 + r * std::cos(a);
        polygon.y[i] = 500000 + r * std::sin(a);
    }
    polygon.ComputeExtents();
}

struct BoxWalk {
    tPatternWalk walk;
    const tPolygon* polygon = nullptr;
    long inBox = 0;
    long lines = 0;
};

// The reference: every line read and its ends tested against the box.
void ReadPolygonSnipLines(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<BoxWalk*>(walk);
    const tPolygon& p = *w.polygon;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordType(e) != kRecLine)
            return true;
        ++w.lines;
        for (std::int32_t at : {LineLayout::kX1, LineLayout::kX2}) {
            const double x = cadGet<double>(e, at), y = cadGet<double>(e, at + 8);
            w.inBox += x >= p.minX && x <= p.maxX && y >= p.minY && y <= p.maxY;
        }
        return true;
    });
}

void BM_PolygonSnipAgainstLineWalk(benchmark::State& state) {
    bench::DrawingFolder folder("polygon_snip_bench");
    tPolygon polygon;
    WavyRing(polygon);
    for (auto _ : state) {
        std::vector<double> snips, walks;
        long left = 0;
        for (int round = 0; round < kPolygonSnipRounds; ++round) {
            auto engine = std::make_unique<tCadEngine>();
            bench::BuildMillionLines(*engine);
            auto walk = [&] {
                BoxWalk w;
                w.polygon = &polygon;
                walks.push_back(1e3 *
                                Seconds([&] { engine->ForEachPattern(ReadPolygonSnipLines, &w.walk); }));
                benchmark::DoNotOptimize(w.inBox);
            };
            auto snip = [&] {
                snips.push_back(1e3 * Seconds([&] {
                                    engine->ClearUndo();
                                    if (cadClipByPolygon(*engine, 1, polygon, 0, 0))
                                        cadClipByPolygon(*engine, 1, polygon, 0, 1);
                                    engine->ChangePatternMarks(2, 0);
                                }));
            };
            // The walk goes first every other round (the snip changes the drawing it reads).
            if (round % 2 == 0) {
                walk();
                snip();
            } else {
                snip();
                walk();
            }
            // What the snip left, read after the timed runs.
            BoxWalk after;
            after.polygon = &polygon;
            engine->ForEachPattern(ReadPolygonSnipLines, &after.walk);
            left = after.lines;
        }
        state.counters["lines_left"] = static_cast<double>(left);
        state.counters["snip_ms"] = Median(snips);
        state.counters["walk_ms"] = Median(walks);
        state.counters["ratio"] = Median(snips) / Median(walks);
    }
    state.counters["polygon_points"] = kPolygonPoints;
    state.counters["lines"] = static_cast<double>(bench::kMillionLines);
    state.counters["rounds"] = kPolygonSnipRounds;
}
BENCHMARK(BM_PolygonSnipAgainstLineWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
