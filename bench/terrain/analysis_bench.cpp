// The terrain analysis on large sites, each beside a
// reference in the same run with the rounds alternating.
//
// TIN contours (the TERRAINCONTOURLINE command, by interval, 50 levels, into
// the surface's contour file and drawn) on a square grid of points one metre
// apart whose squares are split by a diagonal, heights of a rolling slope,
// beside GDAL's contour generator (GDALContourGenerateEx, into an in-memory
// layer) on a raster of the same nodes at the same levels: those the command
// takes at the interval its dialog keeps, to three decimals, handed to GDAL
// with every digit (the run is refused if the command's file holds others).
// First each side's first run in a fresh process, as a user meets it: the
// program started again with the point database saved and opened afresh,
// or GDAL's raster made, and the one run timed (first_contours_s,
// first_gdal_s, medians, and their ratio; target at most 1.5). Then the
// rounds in this process (contours_s, gdal_s, their ratio; target at most
// 1.5), the levels, the interval, the lines each produced and their total
// length (length_m, gdal_length_m; GDAL's cell-centre grid runs long by
// about half a percent on this surface). Then the least the drawing can
// cost: the lines one more run drew, recorded on a context in the CAD
// window's place, drawn by the toolkit's painter alone into a bitmap of the
// window's size (draw_qpainter_s, its median, and draw_over_gdal beside
// GDAL's whole run; drawn_lines the segments).
//
// Grid contours (the TERRAINGRIDCONTOUR command, its dialog answered OK, into
// the grid contour file and drawn) over a project grid of 16 and 400 sheets
// of 41 x 41 nodes, five metres apart, heights of the same rolling slope,
// beside GDAL's contour generator on each sheet's nodes as a raster (the same
// levels, into an in-memory layer), as the command contours each sheet by
// itself. Counters: the medians (grid_contours_s, gdal_s), their ratio
// (target at most 1.0), the lines each produced.
//
// Grid volumes (the single-surface computation of the wizard's last page,
// node heights drawn, volumes summed, grid file and row-end files written) on
// a random survey of one point a square metre triangulated by the
// triangulation command, the interval giving up to 999 sheets, beside GDAL's
// linear gridding (GDALGridCreate, GGA_Linear, one thread, its own Delaunay
// triangulation of the same points) at the same interval over the same
// extent. Counters: the medians of each (grid_s, gdal_s), their ratio
// (target at most 1.0), the sheets and the nodes each computed. Then the grid
// file written again from its sheets (through its temporary file, synced and
// renamed into place) beside writing the same bytes plainly with fwrite, and
// beside fwrite followed by fsync: file_s, plain_s, synced_s and the two
// ratios (target at most 1.5 against the plain write).
//
// Drainage network (the TERRAINDRAINAGENETWORK command, its dialog answered
// OK, routes drawn, no catchments) over the grid contours' project grids of
// 16 and 400 sheets: flow directions, sink filling, the height table written
// and walked highest first, accumulation and routes. Counters: the median
// (drainage_s), the nodes and the cost per node (ns_per_node), which should
// stay flat between the two sizes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The layer's own TRUE and FALSE first, so that GDAL's macros take their
// place without redefining them.
#include "platform/win/windefs.h"

#include <cpl_conv.h>
#include <gdal.h>
#include <gdal_alg.h>
#include <ogr_api.h>

#include "../cad/recorded_lines.h"
#include "../ratio_rounds.h"
#include "cad/store/byte_io.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "gdal_linear_grid.h"
#include "grid_volume_compute.h"
#include "grid_volumes.h"
#include "measured_side.h"
#include "platform/ui/modal_answers.h"
#include "survey_points.h"
#include "terrain/drainage.h"
#include "terrain/grid_contours.h"
#include "terrain/terrain_files.h"
#include "terrain/tin_contours.h"
#include "terrain_site.h"
#include "terrain_state.h"

extern char** environ;

namespace {

constexpr int kAnalysisRounds = 3;
constexpr int kLevels = 50;
constexpr double kAnalysisWest = 1000000, kAnalysisSouth = 1000000;

// A slope with hills and hollows across it: every level a mix of open
// lines and rings.
double Height(double east, double north) {
    const double e = east - kAnalysisWest, n = north - kAnalysisSouth;
    return 100 + 12 * std::sin(e / 37) * std::cos(n / 53) + e / 25 + n / 40;
}

struct tGridSite {
    int points = 0;
    int side = 0;  // nodes along each side
    double low = 0, high = 0;
    double interval = 0;  // as the dialog keeps it, to three decimals
    std::vector<double> levels;
};

// The grid of about points nodes, its heights' range and the levels the
// command takes at an interval of some 50 levels: the multiples above the
// lowest height up to the highest, each counted from the first.
tGridSite GridSiteOf(int points) {
    tGridSite grid;
    grid.points = points;
    grid.side = static_cast<int>(std::lround(std::sqrt(points)));
    grid.low = 1e300;
    grid.high = -1e300;
    for (int row = 0; row < grid.side; ++row)
        for (int column = 0; column < grid.side; ++column) {
            const double z = Height(kAnalysisWest + column, kAnalysisSouth + row);
            grid.low = std::fmin(grid.low, z);
            grid.high = std::fmax(grid.high, z);
        }
    char typed[32];
    std::snprintf(typed, sizeof typed, "%.3f", (grid.high - grid.low) / (kLevels + 0.5));
    grid.interval = std::strtod(typed, nullptr);
    const double first = (std::floor(grid.low / grid.interval) + 1) * grid.interval;
    const double last = std::floor(grid.high / grid.interval) * grid.interval;
    for (long n = 0;; ++n) {
        const double level = first + static_cast<double>(n) * grid.interval;
        if (level > last + coreTolerance(last))
            break;
        grid.levels.push_back(level);
    }
    return grid;
}

// The grid's points on surface 1, row by row (south to north), and the
// lines of their squares.
void AddGridPoints(const tGridSite& grid) {
    std::vector<unsigned> refs(static_cast<std::size_t>(grid.side) * grid.side);
    char name[17];
    for (int row = 0; row < grid.side; ++row)
        for (int column = 0; column < grid.side; ++column) {
            const double east = kAnalysisWest + column, north = kAnalysisSouth + row;
            std::snprintf(name, sizeof name, "G%d", row * grid.side + column + 1);
            SURVCOORD rec{};
            dbfPackStruct(name, east, north, Height(east, north), 1, rec);
            dbfAddCoord(rec, refs[static_cast<std::size_t>(row) * grid.side + column]);
        }
    auto at = [&](int row, int column) { return refs[static_cast<std::size_t>(row) * grid.side + column]; };
    for (int row = 0; row < grid.side; ++row)
        for (int column = 0; column < grid.side; ++column) {
            if (column + 1 < grid.side)
                dbfAddLine(at(row, column), at(row, column + 1), 0, 0);
            if (row + 1 < grid.side)
                dbfAddLine(at(row, column), at(row + 1, column), 0, 0);
            if (row + 1 < grid.side && column + 1 < grid.side)
                dbfAddLine(at(row, column), at(row + 1, column + 1), 0, 0);
        }
}

// The view on the whole grid: east across, north up.
void ViewGrid(const tGridSite& grid) {
    terrainState().cad->gsZoomRect(kAnalysisWest - 5, kAnalysisSouth - 5, kAnalysisWest + grid.side + 5,
                                   kAnalysisSouth + grid.side + 5);
}

// The command as the user runs it, its dialog answered OK.
void RunContours(double interval) {
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    coreSetJobDefaultInt("Contour", "UseInterval", 1);
    coreSetJobDefaultDouble("Contour", "Interval", interval, 6);
    coreSetJobDefaultInt("Contour", "Exclusions", 0);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    terrainContourLines();
}

struct tContourTotals {
    long lines = 0;
    double length = 0;
    std::vector<double> levels;  // distinct, in the order met
};

// The lines, their length and the levels of the surface's contour file.
tContourTotals StoredContours() {
    tContourTotals totals;
    char path[1024] = "";
    dbfFileName(path, "1.cnt", 2, 0);
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return totals;
    CONTHEADER header{};
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    if (dbfReadContourHeader(&header, file) != 0)
        while (dbfReadContour(&line, points, file) != 0) {
            ++totals.lines;
            if (totals.levels.empty() || line.height != totals.levels.back())
                totals.levels.push_back(line.height);
            for (INT_PTR i = 1; i < points.GetSize(); ++i)
                totals.length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        }
    std::fclose(file);
    return totals;
}

// GDAL's contours of the same nodes (cell centres on the points) at the
// same levels, into a layer of an in-memory data source made afresh; the
// lines made (-1 on failure) and, when measured (read back from the layer,
// which is none of GDAL's run), their length.
tContourTotals GdalContours(const tGridSite& grid, bool measured) {
    tContourTotals totals;
    totals.lines = -1;
    GDALDriverH mem = GDALGetDriverByName("MEM");
    GDALDatasetH raster = GDALCreate(mem, "", grid.side, grid.side, 1, GDT_Float64, nullptr);
    double transform[6] = {kAnalysisWest - 0.5, 1, 0, kAnalysisSouth + grid.side - 0.5, 0, -1};
    GDALSetGeoTransform(raster, transform);
    std::vector<double> row(static_cast<std::size_t>(grid.side));
    GDALRasterBandH band = GDALGetRasterBand(raster, 1);
    for (int r = 0; r < grid.side; ++r) {
        const double north = kAnalysisSouth + grid.side - 1 - r;
        for (int c = 0; c < grid.side; ++c)
            row[static_cast<std::size_t>(c)] = Height(kAnalysisWest + c, north);
        if (GDALRasterIO(band, GF_Write, 0, r, grid.side, 1, row.data(), grid.side, 1, GDT_Float64, 0, 0) !=
            CE_None) {
            GDALClose(raster);
            return totals;
        }
    }
    OGRSFDriverH memory = OGRGetDriverByName("Memory");
    OGRDataSourceH source = OGR_Dr_CreateDataSource(memory, "contours", nullptr);
    OGRLayerH layer = OGR_DS_CreateLayer(source, "contours", nullptr, wkbLineString, nullptr);
    OGRFieldDefnH id = OGR_Fld_Create("ID", OFTInteger);
    OGRFieldDefnH elev = OGR_Fld_Create("ELEV", OFTReal);
    OGR_L_CreateField(layer, id, TRUE);
    OGR_L_CreateField(layer, elev, TRUE);
    OGR_Fld_Destroy(id);
    OGR_Fld_Destroy(elev);
    // Every digit of each level, so that GDAL contours the command's heights.
    std::string levels = "FIXED_LEVELS=";
    char level[32];
    for (std::size_t i = 0; i < grid.levels.size(); ++i) {
        std::snprintf(level, sizeof level, "%s%.17g", i ? "," : "", grid.levels[i]);
        levels += level;
    }
    const char* options[] = {levels.c_str(), "ID_FIELD=0", "ELEV_FIELD=1", nullptr};
    if (GDALContourGenerateEx(band, layer, const_cast<char**>(options), nullptr, nullptr) == CE_None) {
        totals.lines = static_cast<long>(OGR_L_GetFeatureCount(layer, TRUE));
        OGR_L_ResetReading(layer);
        while (OGRFeatureH feature = measured ? OGR_L_GetNextFeature(layer) : nullptr) {
            totals.length += OGR_G_Length(OGR_F_GetGeometryRef(feature));
            OGR_F_Destroy(feature);
        }
    }
    OGR_DS_Destroy(source);
    GDALClose(raster);
    return totals;
}

// A side's first run in a fresh process, as a user meets it: the benchmark
// program started again with the one benchmark below, told by this
// variable the side ("contours" or "gdal"), the grid's points, the saved
// point database and the file for the seconds.
constexpr const char* kFreshContourRun = "TV_FRESH_CONTOUR_RUN";

struct tFreshContourRun {
    std::string side;
    int points = 0;
    std::string database, result;
};

bool ParseFreshContourRun(const char* text, tFreshContourRun& run) {
    char side[16] = "", database[1024] = "", result[1024] = "";
    if (text == nullptr ||
        std::sscanf(text, "%15s %d %1023s %1023s", side, &run.points, database, result) != 4)
        return false;
    run.side = side;
    run.database = database;
    run.result = result;
    return true;
}

// The seconds the side's run took in a fresh process; -1 when it did not
// report them.
double FreshContourRun(const char* side, int points, const std::string& database) {
    char result[] = "/tmp/tv_fresh_contours_XXXXXX";
    const int descriptor = ::mkstemp(result);
    if (descriptor < 0)
        return -1;
    ::close(descriptor);
    const std::string variable = std::string(kFreshContourRun) + "=" + side + " " + std::to_string(points) +
                                 " " + database + " " + result;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, kFreshContourRun, std::strlen(kFreshContourRun)) != 0)
            env.push_back(*e);
    env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);
    char program[] = "/proc/self/exe", filter[] = "--benchmark_filter=^BM_TinContoursFreshRun/";
    char* argv[] = {program, filter, nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, program, &quiet, nullptr, argv, env.data()) == 0)
        ::waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    double seconds = -1;
    if (std::FILE* file = std::fopen(result, "r")) {
        if (std::fscanf(file, "%lf", &seconds) != 1)
            seconds = -1;
        std::fclose(file);
    }
    std::remove(result);
    return status == 0 ? seconds : -1;
}

// The child's side: the command on the saved database opened afresh, or
// GDAL on the grid's raster, once.
void BM_TinContoursFreshRun(benchmark::State& state) {
    tFreshContourRun run;
    if (!ParseFreshContourRun(std::getenv(kFreshContourRun), run)) {
        state.SkipWithError("not started by BM_TinContoursBesideGdalContours");
        return;
    }
    const tGridSite grid = GridSiteOf(run.points);
    double seconds = -1;
    for (auto _ : state) {
        if (run.side == "gdal") {
            GDALAllRegister();
            seconds = Seconds([&] { GdalContours(grid, false); });
            continue;
        }
        tTerrainSite site;
        site.SetUp();
        char project[1024] = "";
        dbfFileName(project, "dtm", 2, 0);
        std::error_code failed;
        std::filesystem::copy_file(run.database, project, std::filesystem::copy_options::overwrite_existing,
                                   failed);
        if (!failed) {
            terrainOpenFile(nullptr);
            if (dbfTerrainIsOpen() == 1) {
                ViewGrid(grid);
                seconds = Seconds([&] { RunContours(grid.interval); });
                if (StoredContours().levels != grid.levels)
                    seconds = -1;
            }
        }
        site.TearDown();
    }
    if (std::FILE* file = std::fopen(run.result.c_str(), "w")) {
        std::fprintf(file, "%.9f\n", seconds);
        std::fclose(file);
    }
}
// Registered in the child alone.
const bool kFreshContourRunRegistered =
    std::getenv(kFreshContourRun) != nullptr &&
    benchmark::RegisterBenchmark("BM_TinContoursFreshRun", BM_TinContoursFreshRun)->Iterations(1) != nullptr;

void BM_TinContoursBesideGdalContours(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    GDALAllRegister();
    tTerrainSite site;
    site.SetUp();
    const tGridSite grid = GridSiteOf(points);
    const double side = grid.side;
    if (!site.MadeOrSkip(
            state, site.OpenDatabaseFor({kAnalysisWest + side / 2, kAnalysisSouth + side / 2, side + 2})))
        return;
    AddGridPoints(grid);
    // The database saved for the fresh processes to open.
    terrainSaveFile();
    char database[1024] = "";
    dbfFileName(database, "dtm", 2, 0);
    ViewGrid(grid);
    std::vector<double> freshOurs, freshGdal;
    AlternateRounds(
        kAnalysisRounds, [&] { freshOurs.push_back(FreshContourRun("contours", points, database)); },
        [&] { freshGdal.push_back(FreshContourRun("gdal", points, database)); });
    tMeasuredSide ours, gdal;
    tContourTotals theirs;
    for (auto _ : state)
        AlternateRounds(
            kAnalysisRounds, [&] { ours.Run([&] { RunContours(grid.interval); }); },
            [&] { gdal.Run([&] { theirs = GdalContours(grid, false); }); });
    theirs = GdalContours(grid, true);
    CCadWindow& cad = *terrainState().cad;
    CRect client;
    cad.GetClientRect(&client);
    const tRecordedDrawing drawn =
        RecordedDrawingWhile(cad, client.Width(), client.Height(), [&] { RunContours(grid.interval); });
    tReferenceLines painter(client.Width(), client.Height());
    std::vector<double> painted;
    for (int round = 0; round < kAnalysisRounds; ++round)
        painted.push_back(Seconds([&] { painter.Draw(drawn.lines); }));
    const tContourTotals stored = StoredContours();
    site.TearDown();
    const char* error = stored.lines == 0              ? "no contour was stored"
                        : theirs.lines <= 0            ? "GDAL made no contour"
                        : stored.levels != grid.levels ? "the command contoured other levels than GDAL"
                        : *std::min_element(freshOurs.begin(), freshOurs.end()) < 0 ||
                                *std::min_element(freshGdal.begin(), freshGdal.end()) < 0
                            ? "a fresh process's run failed"
                            : nullptr;
    if (error != nullptr) {
        state.SkipWithError(error);
        return;
    }
    ReportSides(state, "contours", Median(ours.seconds), "gdal", Median(gdal.seconds));
    ReportSides(state, "first_contours", Median(freshOurs), "first_gdal", Median(freshGdal));
    state.counters["levels"] = static_cast<double>(stored.levels.size());
    state.counters["first_level"] = grid.levels.front();
    state.counters["interval"] = grid.interval;
    state.counters["lines"] = static_cast<double>(stored.lines);
    state.counters["gdal_lines"] = static_cast<double>(theirs.lines);
    state.counters["length_m"] = stored.length;
    state.counters["gdal_length_m"] = theirs.length;
    state.counters["gdal_over_length"] = theirs.length / stored.length;
    state.counters["draw_qpainter_s"] = Median(painted);
    state.counters["draw_over_gdal"] = Median(painted) / Median(gdal.seconds);
    state.counters["drawn_lines"] = static_cast<double>(drawn.lines.size());
}
BENCHMARK(BM_TinContoursBesideGdalContours)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

constexpr double kSheetSpacing = 5;
constexpr double kAnalysisSheetSide = (kGridSide - 1) * kSheetSpacing;

struct tGridSheets {
    int across = 0;  // sheets along each side
    double interval = 0;
    std::vector<std::vector<std::int32_t>> values;  // per sheet, [J - 1][I - 1]
    std::vector<RRect> rects;
};

// The sheets laid out west to east (survey y) and south to north (survey
// x), written as the project grid file.
tGridSheets WriteGridSheets(int sheets) {
    tGridSheets grid;
    grid.across = static_cast<int>(std::lround(std::sqrt(sheets)));
    double low = 1e300, high = -1e300;
    for (int a = 0; a < grid.across; ++a)
        for (int b = 0; b < grid.across; ++b) {
            RRect rect{kAnalysisWest + (a + 1) * kAnalysisSheetSide, kAnalysisWest + a * kAnalysisSheetSide,
                       kAnalysisSouth + b * kAnalysisSheetSide,
                       kAnalysisSouth + (b + 1) * kAnalysisSheetSide};
            std::vector<std::int32_t> values(kGridSide * kGridSide);
            for (int j = 0; j < kGridSide; ++j)
                for (int i = 0; i < kGridSide; ++i) {
                    const double z =
                        Height(rect.maxY - i * kSheetSpacing, rect.minX + j * kSheetSpacing) - 50;
                    low = std::fmin(low, z);
                    high = std::fmax(high, z);
                    values[static_cast<std::size_t>(j) * kGridSide + i] =
                        static_cast<std::int32_t>(std::lround(z * 1000));
                }
            grid.values.push_back(std::move(values));
            grid.rects.push_back(rect);
        }
    grid.interval = std::floor((high - low) / kLevels * 1000) / 1000;
    GRIDHEADER header{};
    header.blocksPerRow = static_cast<std::int16_t>(grid.across);
    header.blocks = static_cast<std::int16_t>(grid.rects.size());
    header.baseLevel = 50;
    header.spacing = kSheetSpacing;
    std::vector<unsigned char> bytes(kGridHeaderSize + grid.rects.size() * kGridBlockSize);
    dbfEncodeGridHeader(header, bytes.data());
    for (std::size_t n = 0; n < grid.rects.size(); ++n) {
        unsigned char* at = bytes.data() + kGridHeaderSize + n * kGridBlockSize;
        const RRect& r = grid.rects[n];
        cadPut(at, 0, r.maxY);
        cadPut(at, 8, r.minY);
        cadPut(at, 16, r.minX);
        cadPut(at, 24, r.maxX);
        for (int k = 0; k < kGridSide * kGridSide; ++k)
            cadPut(at, 32 + 4 * k, grid.values[n][static_cast<std::size_t>(k)]);
    }
    char path[1024] = "";
    dbfFileName(path, "grd", 2, 0);
    std::FILE* file = std::fopen(path, "wb");
    if (file != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return grid;
}

void RunGridContours(double interval) {
    char answers[96];
    std::snprintf(answers, sizeof answers, "type 1180 %.3f; press 1", interval);
    uiClearAnswers();
    uiQueueAnswer(IDOK, answers);
    terrainDtmContour();
}

long StoredGridContourLines() {
    char path[1024] = "";
    dbfFileName(path, "0.cnt", 2, 0);
    std::FILE* file = std::fopen(path, "rb");
    long lines = 0;
    if (file == nullptr)
        return 0;
    CONTHEADER header{};
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    if (dbfReadContourHeader(&header, file) != 0)
        while (dbfReadContour(&line, points, file) != 0)
            lines += line.kind == 2 ? 1 : 0;
    std::fclose(file);
    return lines;
}

// GDAL's contours of each sheet's nodes at the command's levels (their
// heights above the datum), all into one in-memory layer; the lines made.
long GdalSheetContours(const tGridSheets& grid) {
    GDALDriverH mem = GDALGetDriverByName("MEM");
    OGRSFDriverH memory = OGRGetDriverByName("Memory");
    OGRDataSourceH source = OGR_Dr_CreateDataSource(memory, "contours", nullptr);
    OGRLayerH layer = OGR_DS_CreateLayer(source, "contours", nullptr, wkbLineString, nullptr);
    OGRFieldDefnH elev = OGR_Fld_Create("ELEV", OFTReal);
    OGR_L_CreateField(layer, elev, TRUE);
    OGR_Fld_Destroy(elev);
    std::vector<double> heights(kGridSide * kGridSide);
    bool failed = false;
    for (std::size_t n = 0; n < grid.rects.size() && !failed; ++n) {
        const RRect& r = grid.rects[n];
        GDALDatasetH raster = GDALCreate(mem, "", kGridSide, kGridSide, 1, GDT_Float64, nullptr);
        // East along survey y, north along survey x; the raster's rows go north to south.
        double transform[6] = {
            r.minY - kSheetSpacing / 2, kSheetSpacing, 0, r.maxX + kSheetSpacing / 2, 0, -kSheetSpacing};
        GDALSetGeoTransform(raster, transform);
        double low = 1e300, high = -1e300;
        for (int row = 0; row < kGridSide; ++row)
            for (int column = 0; column < kGridSide; ++column) {
                const int j = kGridSide - 1 - row, i = kGridSide - 1 - column;
                const double z = grid.values[n][static_cast<std::size_t>(j) * kGridSide + i] / 1000.0;
                heights[static_cast<std::size_t>(row) * kGridSide + column] = z;
                low = std::fmin(low, z);
                high = std::fmax(high, z);
            }
        GDALRasterBandH band = GDALGetRasterBand(raster, 1);
        failed = GDALRasterIO(band, GF_Write, 0, 0, kGridSide, kGridSide, heights.data(), kGridSide,
                              kGridSide, GDT_Float64, 0, 0) != CE_None;
        std::string levels = "FIXED_LEVELS=";
        for (double level = (std::floor(low / grid.interval) + 1) * grid.interval; level <= high;
             level += grid.interval)
            levels += std::to_string(level) + ",";
        if (levels.back() == ',') {
            levels.pop_back();
            const char* options[] = {levels.c_str(), "ELEV_FIELD=0", nullptr};
            failed = failed || GDALContourGenerateEx(band, layer, const_cast<char**>(options), nullptr,
                                                     nullptr) != CE_None;
        }
        GDALClose(raster);
    }
    const long made = failed ? -1 : static_cast<long>(OGR_L_GetFeatureCount(layer, TRUE));
    OGR_DS_Destroy(source);
    return made;
}

void BM_GridContoursBesideGdalContours(benchmark::State& state) {
    const int sheets = static_cast<int>(state.range(0));
    GDALAllRegister();
    tTerrainSite site;
    site.SetUp();
    const double across = std::sqrt(sheets) * kAnalysisSheetSide;
    if (!site.MadeOrSkip(state, site.OpenDatabaseFor(
                                    {kAnalysisWest + across / 2, kAnalysisSouth + across / 2, across + 2})))
        return;
    const tGridSheets grid = WriteGridSheets(sheets);
    terrainState().cad->gsZoomRect(kAnalysisWest - 5, kAnalysisSouth - 5, kAnalysisWest + across + 5,
                                   kAnalysisSouth + across + 5);
    tMeasuredSide ours, gdal;
    long gdalLines = 0;
    for (auto _ : state)
        AlternateRounds(
            kAnalysisRounds, [&] { ours.Run([&] { RunGridContours(grid.interval); }); },
            [&] { gdal.Run([&] { gdalLines = GdalSheetContours(grid); }); });
    const long lines = StoredGridContourLines();
    site.TearDown();
    if (lines == 0 || gdalLines <= 0) {
        state.SkipWithError(lines == 0 ? "no grid contour was stored" : "GDAL made no contour");
        return;
    }
    ReportSides(state, "grid_contours", Median(ours.seconds), "gdal", Median(gdal.seconds));
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["gdal_lines"] = static_cast<double>(gdalLines);
}
BENCHMARK(BM_GridContoursBesideGdalContours)
    ->Arg(16)
    ->Arg(400)
    ->ArgName("sheets")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_DrainageNetworkPerNode(benchmark::State& state) {
    const int sheets = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const double across = std::sqrt(sheets) * kAnalysisSheetSide;
    if (!site.MadeOrSkip(state, site.OpenDatabaseFor(
                                    {kAnalysisWest + across / 2, kAnalysisSouth + across / 2, across + 2})))
        return;
    const tGridSheets grid = WriteGridSheets(sheets);
    terrainState().cad->gsZoomRect(kAnalysisWest - 5, kAnalysisSouth - 5, kAnalysisWest + across + 5,
                                   kAnalysisSouth + across + 5);
    coreSetJobDefault("Terrain", "Drainage", "1,0,0,40,0,0,1,0,0");
    tMeasuredSide ours;
    for (auto _ : state)
        for (int round = 0; round < kAnalysisRounds; ++round)
            ours.Run([&] {
                uiClearAnswers();
                uiQueueAnswer(IDOK, "press 1");
                terrainDrainageNetwork();
            });
    site.TearDown();
    const double side = grid.across * (kGridSide - 1) + 1;
    state.counters["drainage_s"] = Median(ours.seconds);
    state.counters["nodes"] = side * side;
    state.counters["ns_per_node"] = Median(ours.seconds) / (side * side) * 1e9;
}
BENCHMARK(BM_DrainageNetworkPerNode)
    ->Arg(16)
    ->Arg(400)
    ->ArgName("sheets")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

constexpr unsigned kAnalysisSeed = 66;
constexpr double kHole =
    5;  // a few times the longest gap between a row's crossings at a point a square metre

// The family as the wizard leaves it for a single surface.
void SingleSurface() {
    terrainInitGridVolumeCommand();
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.gridType = kGridSingleSurface;
    f.singleSurface = true;
    f.groundSurface = f.currentSurface = 1;
    f.groundHole = kHole;
}

// The interval at which about 31 sheets cover the site's side, and the
// layout at it.
bool LayOut(const tSurvey& survey, GRIDHEADER& header, GridSheetTable& sheets) {
    if (terrainGridInitialise(header, sheets) != 1)
        return false;
    header.spacing = std::ceil(survey.side / (31 * kGridCells) * 1000 + 1) / 1000;
    return terrainGridLayoutSheets(1, header, sheets) == 1;
}

// The grid's nodes in GDAL's order: columns along east (the database's y),
// rows along north.
tGdalGrid GdalInput(const tSurvey& survey, const GRIDHEADER& header) {
    const int perColumn = header.blocksPerRow;
    const int columns = (header.blocks + perColumn - 1) / perColumn;
    return GdalSurveyPoints(survey, static_cast<unsigned>(perColumn * kGridCells + 1),
                            static_cast<unsigned>(columns * kGridCells + 1));
}

bool GdalLinear(tGdalGrid& grid, const GRIDHEADER& header) {
    const double east0 = header.minY, north0 = header.minX;
    return GdalLinearGrid(grid, east0, east0 + (grid.columns - 1) * header.spacing, north0,
                          north0 + (grid.rows - 1) * header.spacing);
}

std::string AnalysisFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct tWrittenSheets {
    std::vector<RRect> rects;
    std::vector<GridBlock> blocks;
};

// The sheets of the file the computation wrote.
tWrittenSheets WrittenSheetsOf(const std::string& bytes) {
    tWrittenSheets sheets;
    for (std::size_t at = kGridHeaderSize; at + kGridBlockSize <= bytes.size(); at += kGridBlockSize) {
        const auto* image = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
        sheets.rects.push_back({cadGet<double>(image, 0), cadGet<double>(image, 8), cadGet<double>(image, 16),
                                cadGet<double>(image, 24)});
        GridBlock block = terrainGridEmptyBlock();
        for (int i = 0; i < kGridSide * kGridSide; ++i)
            block[i] = cadGet<std::int32_t>(image, 32 + 4 * i);
        sheets.blocks.push_back(std::move(block));
    }
    return sheets;
}

// The grid file written again, as the computation writes it.
bool WriteGridFile(const tWrittenSheets& sheets, const GRIDHEADER& header) {
    GridFileWriter file;
    if (!file.WriteHeader(header))
        return false;
    for (std::size_t i = 0; i < sheets.rects.size(); ++i)
        if (!file.WriteSheet(sheets.blocks[i], sheets.rects[i]))
            return false;
    return file.Commit();
}

void WriteAnalysisPlainly(const std::string& bytes, const std::string& path, bool sync) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
    if (sync)
        ::fsync(::fileno(out));
    std::fclose(out);
}

void BM_GridVolumesBesideGdalLinearGridding(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(points, 0, kAnalysisSeed);
    if (!site.MadeOrSkip(state, site.OpenSurvey(survey)))
        return;
    tTerrainSite::Triangulate();
    site.ViewWholeSurvey(survey);
    CPLSetConfigOption("GDAL_NUM_THREADS", "1");
    SingleSurface();
    GRIDHEADER header{};
    GridSheetTable sheets{};
    if (!LayOut(survey, header, sheets)) {
        site.TearDown();
        state.SkipWithError("the grid could not be laid out");
        return;
    }
    tGdalGrid gdal = GdalInput(survey, header);
    tMeasuredSide ours, theirs, file, plain, synced;
    bool gdalFailed = false;
    const std::string gridPath = GridFileWriter().Path();
    std::string bytes;
    for (auto _ : state) {
        AlternateRounds(
            kAnalysisRounds,
            [&] {
                SingleSurface();
                ours.Run([&] { terrainGridCompute(header, sheets); });
            },
            [&] { theirs.Run([&] { gdalFailed = !GdalLinear(gdal, header) || gdalFailed; }); });
        bytes = AnalysisFileBytes(gridPath);
        const tWrittenSheets written = WrittenSheetsOf(bytes);
        AlternateRounds(
            kAnalysisRounds, [&] { file.Run([&] { WriteGridFile(written, header); }); },
            [&] {
                plain.Run([&] { WriteAnalysisPlainly(bytes, gridPath + ".plain", false); });
                synced.Run([&] { WriteAnalysisPlainly(bytes, gridPath + ".plain", true); });
            });
    }
    std::remove((gridPath + ".plain").c_str());
    site.TearDown();
    if (gdalFailed || bytes.size() != kGridHeaderSize + header.blocks * kGridBlockSize) {
        state.SkipWithError(gdalFailed ? "GDAL's gridding failed" : "the grid file is not whole");
        return;
    }
    const double grid = Median(ours.seconds), reference = Median(theirs.seconds);
    ReportSides(state, "grid", grid, "gdal", reference);
    state.counters["sheets"] = header.blocks;
    state.counters["interval_m"] = header.spacing;
    state.counters["nodes"] = header.blocks * kGridSide * kGridSide;
    state.counters["gdal_nodes"] = static_cast<double>(gdal.nodes.size());
    const double written = Median(file.seconds);
    state.counters["file_s"] = written;
    state.counters["plain_s"] = Median(plain.seconds);
    state.counters["synced_s"] = Median(synced.seconds);
    state.counters["file_over_plain"] = written / Median(plain.seconds);
    state.counters["file_over_synced"] = written / Median(synced.seconds);
}
BENCHMARK(BM_GridVolumesBesideGdalLinearGridding)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
