// The site display's road items at scale, each beside a reference run in the
// same process with the rounds alternating. Each case keeps to its own
// functions below.
// - SiteRoadsRepaintBesideQPainter: a repaint of 100 roads of the argument's
//   chainages, each with 10 road lines (8 offsets and the two edge points of
//   its sections) and chainage marks every 50, against QPainter drawing the
//   lines and texts the repaint drew; ns_per_unit is per road chainage.
// - SiteRoadsDxfExportBesidePlainWrite: the same roads' site DXF export
//   against writing its lines with fputs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "site_repaint_reference.h"
#include "site_roads_fixture.h"

namespace {

constexpr int kRoads = 100;
constexpr int kRounds = 5;

// Roads side by side running east, 3 units apart, their chainages a unit
// apart, all in a view 1,100 units wide; sections of six points on layer 2.
// The files are dated an hour back, as a road's file is written long before
// the repaints that show it (a file just written is read again to be sure).
void MakeRoads(tSiteBench& site, int chainages) {
    const std::vector<SECTMEM> section = {{-4, 9, 0, 0}, {-3.5, 10, 0, 0}, {0, 10.2, 0, 0},
                                          {3.5, 10, 0, 0}, {4, 9.5, 0, 0},  {4.5, 9, 0, 0}};
    for (int road = 1; road <= kRoads; ++road) {
        WriteRoad(road, StraightRoad(-150 + 3 * road, -550, 0, 1, chainages, 1, section));
        const std::string path = RoadSectionPath(road);
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
        SetRoadRange(road, 0, chainages - 1);
    }
    const char* lines[] = {"1,3,1,-3,0,0", "1,4,1,-2,0,0", "1,5,1,-1,0,0", "1,6,1,-0.5,0,0", "1,7,1,0.5,0,0",
                           "1,8,1,1,0,0",  "1,9,1,2,0,0",  "1,2,1,3,0,0",  "1,3,1,-99,-2,0", "1,4,1,99,-2,0"};
    for (int k = 0; k < 10; ++k)
        SetRoadLine(k + 1, lines[k]);
    coreSetJobDefault("Plan", "RoadText", "5,2,0,50,0,1,0,0,1,0,3,1,1.5,0,0,50,,0");
    double cx = 0, cy = 0;
    site.Cad().Engine().WorldToDrawing(cx, cy);
    site.Cad().GetVPort()->SetWindowWidth(1100 / site.Cad().Engine().DrawingToWorldLength(1.0), cx, cy);
    site.Cad().GetVPort()->UpdateFromClient();
    // Roads on (the fourth switch), nothing else.
    coreSetJobDefault("Terrain", "DisplayControl", "0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    dbfGetDisplaySettings();
}

void BM_SiteRoadsRepaintBesideQPainter(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tSiteBench site;
    site.SetUp();
    MakeRoads(site, chainages);
    SiteRepaintBesideQPainter(state, site.Cad(), kRounds, static_cast<double>(kRoads) * chainages);
    site.TearDown();
}
BENCHMARK(BM_SiteRoadsRepaintBesideQPainter)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SiteRoadsDxfExportBesidePlainWrite(benchmark::State& state) {
    tSiteBench site;
    site.SetUp();
    MakeRoads(site, 1000);
    SiteExportBesidePlainWrite(state, site.Dxf(), kRounds);
    site.TearDown();
}
BENCHMARK(BM_SiteRoadsDxfExportBesidePlainWrite)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
