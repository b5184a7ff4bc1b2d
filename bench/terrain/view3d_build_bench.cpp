// The 3D view file built from a random survey of 50,000 and 500,000 points
// (some 100,000 and 1,000,000 triangles) at one point a square metre,
// triangulated by the triangulation command, the view on the whole site: the
// build the command runs (every polygon of the line model traced, cut into
// triangles, classified by slope, previewed in the CAD window and written,
// the file committed whole) beside writing the same bytes to a file in one
// plain sequential write, the rounds alternating.
//
// Counters: the medians of the build (build_s) and of the plain write
// (write_s) and their ratio, the cost per triangle of the build (which
// should stay flat between the sizes), the triangles written, and the plain
// write with the file synced to the disk as the build's commit does
// (write_sync_s), the bare polygon pass the build stands on, its
// triangles neither drawn nor written (pass_s), and the preview alone: the
// toolkit's painter filling the same triangles where the window shows them,
// with nothing of the build around it (preview_qpainter_s), and the share of
// those triangles inside the window (preview_in_view).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "measured_side.h"
#include "painted_triangles.h"
#include "slope_categories.h"
#include "surface_pass.h"
#include "survey_points.h"
#include "terrain_families.h"
#include "terrain_site.h"
#include "view3d_build.h"
#include "view_file.h"

namespace {

constexpr unsigned kView3dBuildSeed = 73;

int View3dBuildRoundsFor(int points) {
    return points >= 500000 ? 3 : 5;
}

// The bytes written to path in one go, synced when asked; false on a failure.
bool PlainWrite(const std::string& path, const std::vector<char>& bytes, bool sync) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    if (sync)
        whole = whole && ::fsync(::fileno(file)) == 0;
    return std::fclose(file) == 0 && whole;
}

void BM_ViewFileBuildBesidePlainWrite(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tTerrainSite site;
    const tSurvey survey = MakeSurvey(points, 0, kView3dBuildSeed);
    double setUp = 0;
    if (!site.StartTriangulated(state, survey, setUp))
        return;
    site.ViewWholeSurvey(survey);
    terrainInitSurfaceCommand();
    View3DSettings& s = terrainFamilies().view3D;
    s = {};
    s.mainSurface = 1;
    terrainLoadSlopeTables();
    const std::string built = terrain3DViewFileName();
    const std::string copy = built + ".plain";
    // The bytes the build writes, for the plain write to write again.
    if (!terrain3DViewBuild()) {
        site.TearDown();
        state.SkipWithError("the view file was not built");
        return;
    }
    std::ifstream in(built, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<tReferencePolygon> preview =
        terrainBenchPaintedTriangles(site.Cad(), [](const TRIAG_3D_record& t) {
            return static_cast<long>(SlopeColourTable()[terrainSlopeCategory(t)] & 0xFFFFFF);
        });
    CRect client;
    site.Cad().GetClientRect(&client);
    tReferenceLines painter(client.Width(), client.Height());
    tMeasuredSide ours, theirs;
    std::vector<double> synced, bare, painted;
    bool sound = true;
    SurfacePassWork nothing;
    nothing.triangle = [](const TRIAG_3D_record&) { return true; };
    for (auto _ : state) {
        AlternateRounds(
            View3dBuildRoundsFor(points), [&] { ours.Run([&] { sound = terrain3DViewBuild() && sound; }); },
            [&] { theirs.Run([&] { sound = PlainWrite(copy, bytes, false) && sound; }); });
        for (int round = 0; round < View3dBuildRoundsFor(points); ++round) {
            synced.push_back(Seconds([&] { sound = PlainWrite(copy, bytes, true) && sound; }));
            bare.push_back(
                Seconds([&] { sound = terrainSurfacePass(1, SurfacePassStyle{}, nothing) == 1 && sound; }));
            painted.push_back(Seconds([&] { painter.Draw(preview); }));
        }
    }
    const double triangles = static_cast<double>(bytes.size() / kViewFileTriangleSize);
    std::filesystem::remove(copy);
    site.TearDown();
    if (!sound) {
        state.SkipWithError("a build or a write failed");
        return;
    }
    const double oursSeconds = Median(ours.seconds);
    ReportSides(state, "build", oursSeconds, "write", Median(theirs.seconds));
    state.counters["write_sync_s"] = Median(synced);
    state.counters["pass_s"] = Median(bare);
    state.counters["preview_qpainter_s"] = Median(painted);
    state.counters["preview_in_view"] = terrainBenchShareInView(preview, client.Width(), client.Height());
    state.counters["triangles"] = triangles;
    state.counters["ns_per_triangle"] = oursSeconds / triangles * 1e9;
    state.counters["set_up_s"] = setUp;
}
BENCHMARK(BM_ViewFileBuildBesidePlainWrite)
    ->Arg(50000)
    ->Arg(500000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
