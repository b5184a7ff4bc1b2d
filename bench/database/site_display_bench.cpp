// The site display at a million vertices, beside a reference run in the same
// process with the rounds alternating:
// - SiteDxfExportBesidePlainWrite: the site DXF export of a terrain whose
//   contours are 1,000 chains of 1,000 vertices in the view, against writing
//   the export's own lines to a file with fputs.
// - SitePointsRepaintBesideQPainter: a repaint of a grid of points with
//   names, heights and a line from each to its neighbour into the CAD
//   window's bitmap, against QPainter drawing on a bitmap of the same size
//   exactly the lines, markers and texts the repaint drew (taken from a
//   recording of it: positions, fonts, angles and colours as drawn); the
//   argument is the number of points and the share of the grid's side that
//   the view shows (100: the whole grid; 10: a view of 1 % of the points).
// - SiteContourFileRepaintBesideQPainter: a repaint of a contour file of
//   1,000 lines of 1,000 vertices in the view, labelled, against QPainter
//   drawing the lines and labels the repaint drew.
// - SiteQuickContoursRepaintBesideQPainter: a repaint of the quick contours
//   of a TIN of the argument's points (a square grid, each square cut into
//   two triangles), against QPainter drawing the same lines. The repaint
//   keeps its pieces while the points and levels stay, so it is timed three
//   times a round beside the same reference: right after a single edit near
//   the middle (a height changed, a point added, a line deleted, in turn:
//   cold), again on the unchanged model (warm), and after a change of a
//   surface's status, which drops all that was kept (bulk). Beside the
//   reference a bare reach finds the triangles of the same points from the
//   database's records, each once (bare_reach_s), and a bare contourer cuts
//   them, read once into plain arrays (bare_cut_s); the bare cut's time with
//   the reference's drawing is given over the reference's
//   (bare_cut_and_draw_over_qpainter), and so is the bare reach's and cut's
//   with it (bare_reach_cut_and_draw_over_qpainter): a bulk repaint with a
//   bare reach and cut and QPainter's drawing (the window's own drawing of
//   the same lines is the cheaper of the two).
// The counters are the medians of the rounds and their ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bare_contourer.h"
#include "bare_reach.h"
#include "core/defaults.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/site/site_export.h"
#include "database/site/site_polylines.h"
#include "site_contours_fixture.h"
#include "site_quick_contours_settings.h"
#include "site_repaint_reference.h"

namespace {

constexpr int kChains = 1000;
constexpr int kVertices = 1000;
constexpr int kSiteDisplayRounds = 5;

std::vector<std::vector<PNT_2D_record>> g_chains;

// Closed curves of varied size inside the view of 300 by 400 around the origin.
void MakeChains() {
    g_chains.assign(kChains, {});
    for (int c = 0; c < kChains; ++c) {
        const double radius = 20.0 + 120.0 * c / kChains;
        for (int v = 0; v < kVertices; ++v) {
            const double a = 2.0 * M_PI * v / (kVertices - 1);
            g_chains[c].push_back({radius * std::sin(a) + 0.001 * c, 1.3 * radius * std::cos(a) - 0.002 * v});
        }
    }
}

void WriteChains(int& cancel, tSiteDxfWriter& out) {
    const std::string layer = dbfSiteDxfLayer("Contours");
    for (int c = 0; c < kChains && cancel == 0; ++c)
        cancel =
            dbfExportPolyline(3, 1, kVertices, g_chains[c].data(), 10.0 + c * 0.25, 1, layer.c_str(), out);
}

void BM_SiteDxfExportBesidePlainWrite(benchmark::State& state) {
    MakeChains();
    tSiteBench site;
    site.SetUp();
    dbfSetSiteExportFeature(SiteExportFeature::kQuickContours, WriteChains);
    coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    dbfGetDisplaySettings();
    SiteExportBesidePlainWrite(state, site.Dxf(), kSiteDisplayRounds);
    dbfSetSiteExportFeature(SiteExportFeature::kQuickContours, nullptr);
    site.TearDown();
}
BENCHMARK(BM_SiteDxfExportBesidePlainWrite)->Unit(benchmark::kSecond)->Iterations(1);

// A square grid of points a unit apart around the origin, named and at
// heights, each owning a break line to the next along its row.
void MakeGrid(int points) {
    const int side = static_cast<int>(std::sqrt(static_cast<double>(points)));
    dbfSafeBucketChangeMode(0);  // as bulk additions run
    SURVCOORD rec{};
    char name[17];
    unsigned previous = 0;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            std::snprintf(name, sizeof name, "P%d", i * side + j);
            dbfPackStruct(name, j - side / 2.0, i - side / 2.0, 100.0 + 0.01 * (i + j), 1, rec);
            unsigned ref = 0;
            dbfAddCoord(rec, ref);
            if (j > 0)
                dbfAddLine(previous, ref, 0, 0);
            previous = ref;
        }
    }
    dbfSafeBucketChangeMode(1);
}

// The view, centred on the origin, width world units wide.
void SetViewWidth(CCadWindow& cad, double width) {
    double cx = 0, cy = 0, lx = 0, ly = 0, rx = width, ry = 0;
    cad.Engine().WorldToDrawing(cx, cy);
    cad.Engine().WorldToDrawing(lx, ly);
    cad.Engine().WorldToDrawing(rx, ry);
    cad.GetVPort()->SetWindowWidth(std::fabs(rx - lx), cx, cy);
    cad.GetVPort()->UpdateFromClient();
}

void BM_SitePointsRepaintBesideQPainter(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const double share = state.range(1) / 100.0;
    tSiteBench site;
    site.SetUp();
    MakeGrid(points);
    coreSetJobDefault("Terrain", "DisplayControl", "1,1,0,0,0,1,1,0,0,0,1,0,0,0,0,0,0,0,0");
    dbfGetDisplaySettings();
    SetViewWidth(site.Cad(), std::sqrt(static_cast<double>(points)) * share);
    SiteRepaintBesideQPainter(state, site.Cad(), kSiteDisplayRounds, points);
    site.TearDown();
}
BENCHMARK(BM_SitePointsRepaintBesideQPainter)
    ->Args({100000, 100})
    ->Args({1000000, 100})
    ->Args({1000000, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SiteContourFileRepaintBesideQPainter(benchmark::State& state) {
    MakeChains();
    tSiteBench site;
    site.SetUp();
    std::vector<tContourLine> lines;
    for (int c = 0; c < kChains; ++c)
        lines.push_back({10.0 + c, g_chains[c], 1, 1, c % 2});
    WriteContourFile(1, 0, 0, 10.0 + kChains, lines);
    // Straight lines, labels every 5 levels and every 100 units along them.
    coreSetJobDefault("Plan", "Contour", "0,0,1,9,0,1,9,1,5,2,1,5,2,15,3,1,4,1,5,1,0,100,0");
    coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0,0");
    dbfGetDisplaySettings();
    SiteRepaintBesideQPainter(state, site.Cad(), kSiteDisplayRounds,
                              static_cast<double>(kChains) * kVertices);
    site.TearDown();
}
BENCHMARK(BM_SiteContourFileRepaintBesideQPainter)->Unit(benchmark::kMillisecond)->Iterations(1);

// A tilted, waved surface.
void MakeTin(int points) {
    MakeGridTin(points, [](int i, int j) {
        return 0.05 * i + 0.03 * j + 2.0 * std::sin(i * 0.05) * std::cos(j * 0.07) + 0.001;
    });
}

void BM_SiteQuickContoursRepaintBesideQPainter(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tSiteBench site;
    site.SetUp();
    MakeTin(points);
    coreSetJobDefault("Plan", "Contour", "0,0,0,9,0,0.5,9,1,5,2,1,5,2,15,3,1,4,1,5,1,0,0,0");
    coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
    dbfGetDisplaySettings();
    SetViewWidth(site.Cad(), std::sqrt(static_cast<double>(points)));
    SURVCOORD middle{};
    RRect nearOrigin{0.5, -0.5, -0.5, 0.5};
    const unsigned edited = dbfStartCoord(middle, &nearOrigin);
    auto edit = [&](int round) {
        SURVCOORD rec = middle;
        unsigned added = 0;
        char name[17];
        switch (round % 3) {
            case 0:
                rec.z += 0.37 * (round + 1);
                dbfStoreCoord(rec, edited, 1);
                break;
            case 1:
                std::snprintf(name, sizeof name, "ADDED%d", round);
                dbfPackStruct(name, 0.3 + 0.01 * round, 0.4, 101.0, 1, rec);
                dbfAddCoord(rec, added);
                break;
            default:
                dbfDelLine(edited, middle.lines[round / 3 % kOwnLines], 0, 1);
                break;
        }
    };
    tBareContourer bare;
    RRect view, window;
    dbfGetViewRect(view);
    dbfGetPlotWindow(window);
    bare.ReadTriangles(view);
    const SiteQuickContourSettings settings = SiteReadQuickContourSettings();
    tBareReach reach;
    SiteColdAndWarmRepaintBesideQPainter(
        state, site.Cad(), kSiteDisplayRounds, points, edit, [] { dbfSetSurfaceStatus(1, 3, 0); },
        [&] { return reach.Triangles(window, view, settings.surface); },
        [&] {
            bare.Cut(settings.base, settings.contour.interval);
            return bare.Pieces().size();
        });
    site.TearDown();
}
BENCHMARK(BM_SiteQuickContoursRepaintBesideQPainter)
    ->Arg(10000)
    ->Arg(90000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
