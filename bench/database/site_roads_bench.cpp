// The site display's road items at scale, each beside a reference run in the
// same process with the rounds alternating. Each case keeps to its own
// functions below.
// - SiteRoadsRepaintBesideQPainter: a repaint of 100 roads of the argument's
//   chainages, each with 10 road lines (8 offsets and the two edge points of
//   its sections) and chainage marks every 50, against QPainter drawing the
//   lines and texts the repaint drew; ns_per_unit is per road chainage.
// - SiteRoadsDxfExportBesidePlainWrite: the same roads' site DXF export
//   against writing its lines with fputs.
// - SiteShadingRepaintBesideQPainter: slope (second argument 0) or height (1)
//   shading of a TIN of the argument's points (a square grid, each square
//   cut into two triangles, on a tilted and waved surface) in the view,
//   against QPainter filling in the window's pixels the polygons the
//   shading handed the CAD window; ns_per_unit is per triangle.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "site_points_fixture.h"
#include "site_repaint_reference.h"
#include "site_roads_fixture.h"

namespace {

constexpr int kRoads = 100;
constexpr int kSiteRoadsRounds = 5;

// Roads side by side running east, 3 units apart, their chainages a unit
// apart, all in a view 1,100 units wide; sections of six points on layer 2.
// A road's file is written long before the repaints that show it, and one
// changed within a couple of seconds is read again at every repaint to be
// sure; its change time cannot be dated back, so the run waits that long.
void MakeRoads(tSiteBench& site, int chainages) {
    const std::vector<SECTMEM> section = {{-4, 9, 0, 0},   {-3.5, 10, 0, 0}, {0, 10.2, 0, 0},
                                          {3.5, 10, 0, 0}, {4, 9.5, 0, 0},   {4.5, 9, 0, 0}};
    for (int road = 1; road <= kRoads; ++road) {
        WriteRoad(road, StraightRoad(-150 + 3 * road, -550, 0, 1, chainages, 1, section));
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
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
}

void BM_SiteRoadsRepaintBesideQPainter(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tSiteBench site;
    site.SetUp();
    MakeRoads(site, chainages);
    SiteRepaintBesideQPainter(state, site.Cad(), kSiteRoadsRounds, static_cast<double>(kRoads) * chainages);
    site.TearDown();
}
BENCHMARK(BM_SiteRoadsRepaintBesideQPainter)
    ->Arg(250)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SiteRoadsDxfExportBesidePlainWrite(benchmark::State& state) {
    tSiteBench site;
    site.SetUp();
    MakeRoads(site, 1000);
    SiteExportBesidePlainWrite(state, site.Dxf(), kSiteRoadsRounds);
    site.TearDown();
}
BENCHMARK(BM_SiteRoadsDxfExportBesidePlainWrite)->Unit(benchmark::kSecond)->Iterations(1);

// Heights rising across a band or a slope class every few units.
void MakeShadingTin(int points) {
    MakeGridTin(points, [](int i, int j) {
        return 0.3 * i + 0.2 * j + 2.0 * std::sin(i * 0.05) * std::cos(j * 0.07);
    });
}

// The view is set on the site's window, which paints the shading. The
// polygons the shading hands the window (kept by a plot copy) in the
// window's pixels, each with its colour as outline and fill: at these sizes
// the window itself leaves fills of a pixel or two out, so its device calls
// would be no yardstick.
struct tShadingBench : SitePointsTest {
    void TestBody() override {}
    std::vector<tReferencePolygon> HandedPolygons() {
        StartPlotting();
        _bsRECT area{-1e6, 1e6, -1e6, 1e6};
        dbfRedrawSite(1, &area);
        std::vector<tReferencePolygon> polygons;
        tCadEngine& engine = Cad().Engine();
        for (const tPlotted& p : Plotted()) {
            const long colour = p.pen & 0xFFFFFF;
            tReferencePolygon polygon{{}, colour, colour};
            for (auto [x, y] : p.vertices) {
                engine.WorldToDrawing(x, y);
                int sx = 0, sy = 0;
                engine.GetViewPort().WorldToScreen(x, y, sx, sy);
                polygon.xy.insert(polygon.xy.end(), {sx, sy});
            }
            polygons.push_back(std::move(polygon));
        }
        Cad().gsSetDisplayToCopy(nullptr);
        return polygons;
    }
};

void BM_SiteShadingRepaintBesideQPainter(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tShadingBench site;
    site.SetUp();
    MakeShadingTin(points);
    const double side = std::floor(std::sqrt(static_cast<double>(points)));
    double cx = 0, cy = 0;
    site.Cad().Engine().WorldToDrawing(cx, cy);
    // The window is 4 by 3: the whole TIN in view.
    site.Cad().GetVPort()->SetWindowWidth(1.5 * side / site.Cad().Engine().DrawingToWorldLength(1.0), cx, cy);
    site.Cad().GetVPort()->UpdateFromClient();
    // Bands of 2 and classes of 2 %: the TIN crosses many of each.
    for (int n = 1; n <= 64; ++n)
        coreSetJobDefault("HeightShade", ("Category" + std::to_string(n)).c_str(),
                          (std::to_string(2 * n - 2) + "," + std::to_string(2 * n)).c_str());
    coreSetJobDefault("Terrain", "DisplayControl",
                      state.range(1) == 0 ? "0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0"
                                          : "0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,1,0,0");
    dbfGetDisplaySettings();
    tWindowBitmap window(site.Cad());
    CDC& dc = window.dc;
    const std::vector<tReferencePolygon> drawn = site.HandedPolygons();
    tReferenceLines image(window.width, window.height);
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kSiteRoadsRounds, [&] { ours.push_back(Seconds([&] { site.Cad().DrawOn(dc); })); },
            [&] { theirs.push_back(Seconds([&] { image.Draw(drawn); })); });
    const double a = Median(ours), b = Median(theirs);
    const double triangles = 2 * (side - 1) * (side - 1);
    state.counters["repaint_ms"] = a * 1e3;
    state.counters["qpainter_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["polygons"] = static_cast<double>(drawn.size());
    state.counters["ns_per_unit"] = a * 1e9 / triangles;
    site.TearDown();
}
BENCHMARK(BM_SiteShadingRepaintBesideQPainter)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
