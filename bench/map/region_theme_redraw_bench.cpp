// A region theme of 1,000,000 parcels (five-cornered, one to a cell of a
// 1,000 by 1,000 grid) in a project database reached through unixODBC and
// the SQLite driver: its grid index built (ReGraphicIndex, the time
// reported), then redrawn through the CAD window's map paint hook into a
// bitmap of the window's size, zoomed to 1 % of the extents and to all of
// them, beside a reference that reads the same polygons from a GeoPackage
// with OGR (the view as spatial filter) and draws them with QPainter into an
// image of the same size. Rounds alternate in one process; the first walk,
// which writes the coordinate cache, is left out of both sides.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../cad/bench_window.h"
#include "../ratio_rounds.h"
#include "bench_cad_settings.h"
#include "cad/base/all_paths.h"
#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/gindex.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "odbc_fixture.h"
#include "parcels_reference.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/shortcut_bar.h"

namespace {

constexpr int kRegionRedrawRounds = 5;
constexpr int kParcelSide = 1000;
// The parcels' square in map units, and the window's client size.
constexpr double kParcelsX = -40000, kParcelsY = -3720000, kParcelsSize = 50000;
constexpr int kWindowWidth = 1280, kWindowHeight = 800;

struct tMapProject : OdbcFixture {
    void TestBody() override {}
    using OdbcFixture::AddSource;
    using OdbcFixture::File;
};

// The project file: its standard tables and the theme's coordinate and
// attribute tables, written through SQLite itself (the benchmark's set-up).
bool WriteProject(const std::string& file, CVLDatabase& conversion, const std::vector<tParcel>& parcels) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return false;
    const char* tables =
        "CREATE TABLE GGData (Description CHAR(254), DBVersion DOUBLE, HCoord DOUBLE, VCoord DOUBLE, "
        "Drawing CHAR(254), Datum LONG, Projection LONG, SouthHemi LONG, [LO] LONG, LatOrigin LONG, "
        "ScaleFactor DOUBLE, FalseEasting DOUBLE, FalseNorthing DOUBLE, MinLon DOUBLE, MinLat DOUBLE, "
        "MaxLon DOUBLE, MaxLat DOUBLE);"
        "CREATE TABLE Themes (Name CHAR(254), Type LONG, GeographicDataTable CHAR(254), "
        "AttributeDataTable CHAR(254), TableOfRangeTables CHAR(254), SQLTableIndex LONG, "
        "AttribKeyName CHAR(32), MinLon DOUBLE, MinLat DOUBLE, MaxLon DOUBLE, MaxLat DOUBLE, "
        "NumAttribRows LONG, NumCoordRows LONG);"
        "CREATE TABLE Parcels_Crd (ID LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK "
        "LONG, "
        "ENDMASK LONG);"
        "CREATE TABLE Parcels_Atr (GG_ID LONG, OWNER TEXT(20));"
        "INSERT INTO Themes (Name, Type, GeographicDataTable, AttributeDataTable, AttribKeyName) "
        "VALUES ('Parcels', 2, 'Parcels_Crd', 'Parcels_Atr', 'GG_ID');"
        "BEGIN;";
    bool good = sqlite3_exec(db, tables, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* row = nullptr;
    sqlite3_stmt* owner = nullptr;
    good = good && sqlite3_prepare_v2(db, "INSERT INTO Parcels_Crd VALUES (?, ?, ?, ?, 0, 0)", -1, &row,
                                      nullptr) == SQLITE_OK;
    good = good && sqlite3_prepare_v2(db, "INSERT INTO Parcels_Atr VALUES (?, 'owner')", -1, &owner,
                                      nullptr) == SQLITE_OK;
    auto put = [&](int id, int sequence, double x, double y) {
        double lon = 0, lat = 0;
        conversion.MapToLonLat(x, y, lon, lat);
        sqlite3_bind_int(row, 1, id);
        sqlite3_bind_int(row, 2, sequence);
        sqlite3_bind_double(row, 3, lon);
        sqlite3_bind_double(row, 4, lat);
        good = good && sqlite3_step(row) == SQLITE_DONE;
        sqlite3_reset(row);
    };
    for (std::size_t i = 0; good && i < parcels.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        const tParcel& p = parcels[i];
        double cx = 0, cy = 0;
        for (int k = 0; k < 5; ++k) {
            cx += p[2 * k] / 5;
            cy += p[2 * k + 1] / 5;
        }
        put(id, 0, cx, cy);
        for (int k = 0; k < 5; ++k)
            put(id, k + 1, p[2 * k], p[2 * k + 1]);
        sqlite3_bind_int(owner, 1, id);
        good = good && sqlite3_step(owner) == SQLITE_DONE;
        sqlite3_reset(owner);
    }
    sqlite3_finalize(row);
    sqlite3_finalize(owner);
    good = good && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return good;
}

void BM_RegionThemeRedrawBesideOgrAndQPainter(benchmark::State& state) {
    tMapProject odbc;
    CMDIFrameWnd frame;
    frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 500}, nullptr, 0);
    COXShortcutBar bar;
    bar.Create(&frame, RECT{0, 0, 200, 400}, 0);
    initMapAPI(&frame, nullptr, &bar, nullptr);
    CVLDatabase& database = *mapState().database;

    const std::vector<tParcel> parcels = MakeParcels(kParcelSide, kParcelsX, kParcelsY, kParcelsSize);
    const std::string file = odbc.File("Parcels.sqlite"), gpkg = odbc.File("parcels.gpkg");
    if (!WriteProject(file, database, parcels) || !WriteParcelsGeoPackage(gpkg, parcels))
        return state.SkipWithError("the project or the GeoPackage was not written");
    const std::string dsn = odbc.AddSource("Parcels", "Parcels.sqlite");
    if (database.Open(dsn.c_str(), 1) == 0)
        return state.SkipWithError("the project did not open");

    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    theme.KeyName = "GG_ID";
    CLegendSettings& look = *theme.Legend->GetDefaultColour();
    look.BrushColor = RGB(220, 180, 140);
    look.PenColor = RGB(90, 60, 40);
    // The index's extents three times the parcels', as the project keeps them.
    CadRect mapArea{kParcelsX, kParcelsY, kParcelsX + kParcelsSize, kParcelsY + kParcelsSize};
    CadRect lonLat;
    database.MapRectToLonLat(mapArea, lonLat);
    const double w = lonLat.Width(), h = lonLat.Height();
    CadRect indexExtents{lonLat.left - w, lonLat.bottom - h, lonLat.right + w, lonLat.top + h};
    database.m_pIndex->SetExtents(&indexExtents);
    const double indexSeconds = Seconds([&] { theme.ReGraphicIndex(); });

    BenchWindow bench("map_bench_");
    UseBenchCadSettings(bench.folder);
    CCadWindow& cad = bench.Open(kWindowWidth, kWindowHeight);
    mapState().cad = &cad;
    static CRegionTheme* drawn = nullptr;
    drawn = &theme;
    cad.MapPaintHook([](_bsRECT*) { drawn->Draw(-1, 0, nullptr); });

    struct tView {
        const char* name;
        double share;  // of the extents' width and height
    };
    const tView views[] = {{"one_percent", 0.1}, {"all", 1.0}};
    for (auto _ : state) {
        for (const tView& v : views) {
            const double side = kParcelsSize * v.share;
            const double cx = kParcelsX + kParcelsSize * 0.37, cy = kParcelsY + kParcelsSize * 0.61;
            if (v.share < 1)
                cad.gsZoomRect(cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2);
            else
                cad.gsZoomRect(kParcelsX, kParcelsY, kParcelsX + kParcelsSize, kParcelsY + kParcelsSize);
            CadRect view;
            cad.gsGetZoomRect(&view.left, &view.bottom, &view.right, &view.top);
            tParcelsReference reference(gpkg, kWindowWidth, kWindowHeight);
            std::size_t referenced = 0;
            // The first walk writes the coordinate cache; each side once before the rounds.
            cad.DrawOn(bench.dc);
            reference.Paint(view, look.PenColor, look.BrushColor);
            std::vector<double> ours, theirs;
            AlternateRounds(
                kRegionRedrawRounds, [&] { ours.push_back(Seconds([&] { cad.DrawOn(bench.dc); })); },
                [&] {
                    theirs.push_back(
                        Seconds([&] { referenced = reference.Paint(view, look.PenColor, look.BrushColor); }));
                });
            const double a = Median(ours), b = Median(theirs);
            const std::string name = v.name;
            state.counters[name + "_ms"] = a * 1e3;
            state.counters[name + "_ogr_qpainter_ms"] = b * 1e3;
            state.counters[name + "_ratio"] = a / b;
            state.counters[name + "_polygons"] = static_cast<double>(referenced);
        }
    }
    state.counters["index_build_s"] = indexSeconds;
    cad.MapPaintHook(nullptr);
    mapState().cad = nullptr;
    cadForgetAllPaths();
    database.Close();
    mapState().frame = nullptr;
    mapState().shortcutBar = nullptr;
}

}  // namespace

BENCHMARK(BM_RegionThemeRedrawBesideOgrAndQPainter)->Iterations(1)->Unit(benchmark::kMillisecond);
