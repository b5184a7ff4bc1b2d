// The triangulation engine beside CGAL in the same process, the rounds
// alternating: 100,000, 1,000,000 and 5,000,000 random points scattered over
// a square site near (10^6, 10^6) at one point a square metre, without and
// with 10,000 feature lines (each about 3 m long in its own cell of a grid
// over the site, so that none cross). Without lines the reference is CGAL's
// Delaunay triangulation of the whole range; with lines its constrained
// Delaunay triangulation, the points and then the lines as constraints.
//
// The engine is fed as the triangulation command feeds it in one pass, from
// a point database made for the site (centred on it, its diameter the site's
// side): point by point in the database's order, each point's own feature
// line (tinInsertLine, the held points near it first), the point itself held
// when it has none and no line reached it, and then the held points
// (tinInsertSite, tolerance 1e-6) in the engine's insertion order; the
// enclosing triangle is the command's (margin 0.1 and leg 2.35 times the
// points' extent), and the edges are read back with tinWalkEdges as the
// command reads them to store them.
// The database's order is made beforehand, as the database holds it: its
// 25 by 25 blocks are 1.2247 times its diameter over 25 wide (100 at the
// least) around the site's centre; a point falls in block 1 + column + 25 x
// row, the column counted east and the row north from the grid's corner
// (offsets rounded at half a millimetre); a whole walk takes the blocks in
// ascending number and a block's points in the order they were added, here
// the order they were drawn. CGAL gets the points in the same order, and
// its own spatial sort is in its time. Beside it, in the same rounds, CGAL
// inserting them one at a time in that order with no spatial sort, each
// located from the face of the vertex inserted just before, as the engine
// goes from its last located edge (with lines, the same constraints after).
//
// Beside the database's order, in the same rounds, the same engine fed the
// same points and lines in file order: the database's order shuffled with a
// fixed seed, as a survey file may list them.
//
// The engine's pools hold the pages their share of [Global] DTMRam percent of
// the machine's memory allows, capped by [Global] DTMRamCap: the argument
// DTMRamCap 0 runs them at the program's defaults (256 MB, so that the larger
// meshes page to disk), 8192 with a cap that holds them whole.
//
// Counters: the medians of each side's time, the engine's ratios to CGAL
// (ratio) and to CGAL in order (over_cgal_in_order), the file order's to
// the database's (file_over_database_order), the cost per point of
// each in nanoseconds, the peak resident memory each run added (MB), what the
// engine's pools spilled to their paging files (MB), and the edges each read
// (the engine's: those the command would store, unconstrained between two
// database points; CGAL's, in either run: every finite edge).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cgal_triangulations.h"
#include "core/defaults.h"
#include "engine_feed.h"
#include "measured_side.h"
#include "survey_points.h"
#include "terrain_site.h"

namespace {

// Rounds of each side; one at 5,000,000 points, where a round of the engine
// takes minutes.
int TriangulationRoundsFor(int points) {
    return points >= 5000000 ? 1 : 3;
}
constexpr unsigned kTriangulationSeed = 64;
constexpr unsigned kFileOrderSeed = 65;
// A [Global] DTMRamCap in megabytes under which the pools of 5,000,000 points
// fit in memory where a quarter of the machine's memory allows it.
constexpr int kWholeMeshCap = 8192;

void BM_TriangulationBesideCgal(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const int lines = static_cast<int>(state.range(1));
    const int ramCap = static_cast<int>(state.range(2));
    tTerrainSite site;
    site.SetUp();
    if (ramCap != 0)
        coreSetDefaultInt("Global", "DTMRamCap", ramCap);
    const tSurvey survey = MakeSurvey(points, lines, kTriangulationSeed);
    const std::vector<int> order = DatabaseWalkOrder(survey);
    const tEngineInput input = EngineInputOf(survey, order);
    std::vector<int> fileOrder = order;
    std::shuffle(fileOrder.begin(), fileOrder.end(), std::mt19937(kFileOrderSeed));
    const tEngineInput fileInput = EngineInputOf(survey, fileOrder);
    const tCgalTriangulations cgal(survey, order);
    tMeasuredSide engine, fileEngine, reference, inOrder;
    tEngineRun run, fileRun;
    long cgalEdges = 0;
    long inOrderEdges = 0;
    for (auto _ : state) {
        AlternateRounds(
            TriangulationRoundsFor(points),
            [&] {
                engine.Run([&] { run = TriangulateWithEngine(input); });
                fileEngine.Run([&] { fileRun = TriangulateWithEngine(fileInput); });
            },
            [&] {
                reference.Run([&] { cgalEdges = lines > 0 ? cgal.ConstrainedDelaunay() : cgal.Delaunay(); });
                inOrder.Run([&] {
                    inOrderEdges = lines > 0 ? cgal.ConstrainedDelaunayInOrder() : cgal.DelaunayInOrder();
                });
            });
    }
    site.TearDown();
    for (const tEngineRun* r : {&run, &fileRun})
        if (!r->error.empty()) {
            state.SkipWithError(r->error.c_str());
            return;
        }
    const double ours = Median(engine.seconds);
    const double theirs = Median(reference.seconds);
    const double theirsInOrder = Median(inOrder.seconds);
    state.counters["lines"] = static_cast<double>(survey.lines.size());
    state.counters["rounds"] = TriangulationRoundsFor(points);
    state.counters["engine_s"] = ours;
    state.counters["cgal_s"] = theirs;
    state.counters["ratio"] = ours / theirs;
    state.counters["cgal_in_order_s"] = theirsInOrder;
    state.counters["over_cgal_in_order"] = ours / theirsInOrder;
    const double oursInFileOrder = Median(fileEngine.seconds);
    state.counters["engine_file_order_s"] = oursInFileOrder;
    state.counters["file_over_database_order"] = oursInFileOrder / ours;
    state.counters["engine_ns_per_point"] = ours / points * 1e9;
    state.counters["cgal_ns_per_point"] = theirs / points * 1e9;
    state.counters["cgal_in_order_ns_per_point"] = theirsInOrder / points * 1e9;
    state.counters["engine_peak_MB"] = Median(engine.peakBytes) / 1e6;
    state.counters["cgal_peak_MB"] = Median(reference.peakBytes) / 1e6;
    state.counters["cgal_in_order_peak_MB"] = Median(inOrder.peakBytes) / 1e6;
    state.counters["engine_paged_MB"] = run.pagedBytes / 1e6;
    state.counters["engine_file_order_peak_MB"] = Median(fileEngine.peakBytes) / 1e6;
    state.counters["engine_file_order_paged_MB"] = fileRun.pagedBytes / 1e6;
    state.counters["engine_edges"] = static_cast<double>(run.stored);
    state.counters["engine_file_order_edges"] = static_cast<double>(fileRun.stored);
    state.counters["cgal_edges"] = static_cast<double>(cgalEdges);
    state.counters["cgal_in_order_edges"] = static_cast<double>(inOrderEdges);
}
BENCHMARK(BM_TriangulationBesideCgal)
    ->ArgsProduct({{100000, 1000000, 5000000}, {0, 10000}, {0, kWholeMeshCap}})
    ->ArgNames({"points", "lines", "DTMRamCap"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
