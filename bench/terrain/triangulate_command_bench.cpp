// The triangulation command on 1,000,000 points of a real point database
// (the survey of triangulation_bench.cpp, without and with its 10,000
// feature lines), with its settings' defaults (one pass, lines up to 30 m),
// beside the two parts it is made of:
// - the mesh alone: the engine fed the same points and lines in the order the
//   database's walk gives them, its edges read back, as triangulation_bench
//   feeds it;
// - dbfAddLine of the same edges: the lines the command stored (read back
//   from the database, owner by owner in the database's order) added again,
//   one call each, to the database holding none of them, outside safe mode
//   as the command stores them.
// After a first run of the command (not timed), rounds alternate the command
// (which deletes the last run's lines first, as every run does) with its
// parts: its lines taken out (not timed) and added with dbfAddLine, then the
// mesh alone.
//
// Counters: the medians of each (command_s, mesh_s, add_lines_s), the
// command over the mesh alone and over the mesh and dbfAddLine together,
// the peak resident memory each added (MB), the lines the command stored and
// the edges the mesh alone would store at any length, and whether the
// database's walk gave the order triangulation_bench reproduces without a
// database (1) or not (0).

#include <benchmark/benchmark.h>

#include <vector>

#include "../ratio_rounds.h"
#include "engine_feed.h"
#include "measured_side.h"
#include "stored_lines.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain_site.h"

namespace {

constexpr int kTriangulateCommandPoints = 1000000;
constexpr int kTriangulateCommandRounds = 3;
constexpr unsigned kTriangulateCommandSeed = 64;

void BM_TriangulateCommandBesideItsParts(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(kTriangulateCommandPoints, lines, kTriangulateCommandSeed);
    if (!site.MadeOrSkip(state, site.OpenDatabaseFor(SiteLayoutOf(survey))))
        return;
    const std::vector<int> walked = WalkedOrder(AddSurveyToDatabase(survey));
    const tEngineInput input = EngineInputOf(survey, walked);
    tMeasuredSide command, mesh, addLines;
    tEngineRun run;
    std::vector<tStoredLine> stored;
    auto runCommand = [&] {
        command.Run(tTerrainSite::Triangulate);
        stored = PlainLines();
    };
    // The command's lines out again (not timed), back with dbfAddLine, then the mesh.
    auto runParts = [&] {
        DeletePlainLines(stored);
        addLines.Run([&] { AddPlainLines(stored); });
        mesh.Run([&] { run = TriangulateWithEngine(input); });
    };
    for (auto _ : state) {
        // The first run finds no lines to delete; every later one finds the last one's.
        tTerrainSite::Triangulate();
        stored = PlainLines();
        if (stored.empty())
            break;
        AlternateRounds(kTriangulateCommandRounds, runCommand, runParts);
    }
    site.TearDown();
    if (stored.empty() || !run.error.empty()) {
        state.SkipWithError(stored.empty() ? "the command stored no line" : run.error.c_str());
        return;
    }
    const double ours = Median(command.seconds);
    state.counters["command_s"] = ours;
    state.counters["mesh_s"] = Median(mesh.seconds);
    state.counters["add_lines_s"] = Median(addLines.seconds);
    state.counters["command_over_mesh"] = ours / Median(mesh.seconds);
    state.counters["command_over_parts"] = ours / (Median(mesh.seconds) + Median(addLines.seconds));
    state.counters["command_peak_MB"] = Median(command.peakBytes) / 1e6;
    state.counters["mesh_peak_MB"] = Median(mesh.peakBytes) / 1e6;
    state.counters["add_lines_peak_MB"] = Median(addLines.peakBytes) / 1e6;
    state.counters["lines_stored"] = static_cast<double>(stored.size());
    state.counters["mesh_edges"] = static_cast<double>(run.stored);
    state.counters["order_as_database"] = walked == DatabaseWalkOrder(survey) ? 1 : 0;
}
BENCHMARK(BM_TriangulateCommandBesideItsParts)
    ->Arg(0)
    ->Arg(10000)
    ->ArgName("lines")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
