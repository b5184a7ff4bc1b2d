// The terrain's line and DXF commands at 100,000 and 1,000,000 points, each
// beside a reference in the same run with the rounds alternating.
//
// The terrain DXF export (terrainExportDXF, its dialogs answered OK) of the
// survey's points, each joined by a line to the one the database walk gives
// after it, shown with their lines, beside writing the same bytes with one
// plain buffered write (fopen, one fwrite, fclose). To show where the time
// goes, the site display's entities alone written to a plain file
// (dbfSiteExport, site_s) and the plain write followed by fsync (synced_s:
// the export writes beside the target and syncs before it renames) are timed
// as well, the same bytes committed as the export commits them, through its
// atomic file with its background sync, one large write and the commit's
// sync and rename (durable_s: the least a durable write of them costs), and
// the floor of the file's formatting: its numbers (every real
// and whole value, not the group codes) formatted into a buffer in memory
// with nothing written, the reals by the export's own "%.3f" writer (faster
// than std::to_chars), the wholes by std::to_chars (format_s). Counters: the
// medians of each (export_s, plain_s, site_s, synced_s, durable_s,
// format_s), the export over the plain write (target at most 1.5), the
// synced write, the durable write and the formatting each over the plain
// write, the formatting and the plain write
// together over the plain write (the least an export that makes its numbers
// and writes its bytes can come to), the export per point, and the file's
// size.
//
// Polygon volume (the computation once the polygon is taken: the box drawn,
// the lines of the points inside it read once, each row's sections, node
// values drawn and prisms summed into the depth bands) inside a polygon
// whose box is 999 nodes wide at a 1 m interval, over a flat terrace cutting
// through a random survey of 1,000,000 points a square metre triangulated by
// the triangulation command, beside GDAL's linear gridding (GDALGridCreate,
// GGA_Linear, one thread, its own Delaunay triangulation of the same points)
// of the same box at the same interval. Counters: the medians of each
// (polygon_volume_s, gdal_s), their ratio (target at most 1.0), the nodes
// each computed, the volumes found and, beside them, the cut and fill of
// GDAL's nodes inside the polygon, a square metre each.
//
// Intelli-lines (terrainAutoLines, one pass joining every point within 2 m
// of 10,000 and 100,000 on the survey of the triangulation benchmarks,
// without lines) beside CGAL's Kd_tree answering the same square searches:
// for each point the square of half-side 2 m round it and the one of 4 m
// that the crossing test looks in. The database is put back from a copy
// before each run (not timed); the tree is built beforehand. Counters: the
// medians of each (lines_s, kdtree_s), the lines over the tree (target at
// most 1.0), each per point, the lines the command made and the points the
// tree found; and the same squares walked through the database's scan alone
// (scans_s), what the command's searches cost before any joining; and the
// window layer building, showing and closing the options dialog's controls
// alone (dialog_s), the least the command's dialog can cost.

#include <benchmark/benchmark.h>

#include <CGAL/Fuzzy_iso_box.h>
#include <CGAL/Kd_tree.h>
#include <CGAL/Search_traits_2.h>
#include <CGAL/Simple_cartesian.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "../ratio_rounds.h"
#include "bare_auto_line_dialog.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/point_records.h"
#include "database/points/prepared_polygon.h"
#include "database/points/site_display.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_export.h"
#include "gdal_linear_grid.h"
#include "measured_side.h"
#include "plain_write.h"
#include "platform/ui/modal_answers.h"
#include "polygon_volume.h"
#include "stored_lines.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain/auto_lines.h"
#include "terrain/terrain_dxf_export.h"
#include "terrain_families.h"
#include "terrain_site.h"

namespace {

constexpr int kDxfRounds = 3;
constexpr unsigned kDxfSeed = 121;

void ExportDxf(const std::string& path) {
    std::filesystem::remove(path);
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the layer list
    uiQueueAnswer(IDOK);  // each feature's layer
    uiQueueAnswer(IDOK, path);
    terrainExportDXF();
}

long Occurrences(const std::string& text, const std::string& what) {
    long count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The entities alone, as the export writes them between its header and end.
bool ExportSiteEntities(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    dbfSiteExport(0, file);
    return std::fclose(file) == 0;
}

// The values of the file's lines: a real at each code of a coordinate, a
// height, a size or an angle, a whole number at each other code whose value
// is one. Names and kinds are left out.
struct tDxfNumbers {
    std::vector<double> reals;
    std::vector<int> wholes;
};

bool DxfRealCode(int code) {
    return code >= 10 && code <= 59;
}

bool DxfWholeCode(int code) {
    return code >= 60 && code <= 79;
}

tDxfNumbers DxfNumbersOf(const std::string& bytes) {
    tDxfNumbers numbers;
    std::string_view rest(bytes);
    const auto nextLine = [&] {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        return line;
    };
    while (!rest.empty()) {
        std::string_view code = nextLine(), value = nextLine();
        code.remove_prefix(std::min(code.find_first_not_of(' '), code.size()));
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
        int group = -1;
        std::from_chars(code.data(), code.data() + code.size(), group);
        if (DxfRealCode(group)) {
            double real = 0;
            if (std::from_chars(value.data(), value.data() + value.size(), real).ec == std::errc{})
                numbers.reals.push_back(real);
        } else if (DxfWholeCode(group)) {
            int whole = 0;
            if (std::from_chars(value.data(), value.data() + value.size(), whole).ec == std::errc{})
                numbers.wholes.push_back(whole);
        }
    }
    return numbers;
}

// The numbers formatted into a buffer that starts again as it fills; the
// characters made, kept by the caller so that none of the work is dropped.
long FormatDxfNumbers(const tDxfNumbers& numbers, std::vector<char>& buffer) {
    constexpr std::size_t kRoom = 400;  // the longest fixed real
    char* at = buffer.data();
    char* const last = buffer.data() + buffer.size() - kRoom;
    long made = 0;
    const auto ended = [&](char* end) {
        made += end - at;
        at = end > last ? buffer.data() : end;
    };
    for (const double real : numbers.reals)
        ended(dbfDxfFixed3(real, at));
    for (const int whole : numbers.wholes)
        ended(std::to_chars(at, at + kRoom, whole).ptr);
    return made;
}

void BM_TerrainDxfExportBesidePlainWrite(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(points, 0, kDxfSeed);
    if (!site.MadeOrSkip(state, site.OpenDatabaseFor(SiteLayoutOf(survey))))
        return;
    const std::vector<unsigned> refs = AddSurveyToDatabase(survey);
    // Each point joined to the next the database walk gives: a neighbour in
    // its block, as a survey's lines join neighbours.
    const std::vector<int> order = DatabaseWalkOrder(survey);
    std::vector<tStoredLine> chain;
    for (std::size_t i = 1; i < order.size(); ++i)
        chain.emplace_back(refs[static_cast<std::size_t>(order[i - 1])],
                           refs[static_cast<std::size_t>(order[i])]);
    AddPlainLines(chain);
    dbfToggleLines();
    // The export writes what the view shows: the whole site.
    site.ViewWholeSurvey(survey);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    coreSetDefaultInt("DXF Export", "LayerCount", 1);
    coreSetDefault("DXF Export", "Layer1", "SURVEY");

    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string dxf = (folder / "terrain_bench.dxf").string();
    const std::string plain = (folder / "terrain_bench_plain.dxf").string();
    const std::string durable = (folder / "terrain_bench_durable.dxf").string();
    ExportDxf(dxf);
    const std::string bytes = FileBytes(dxf);
    const tDxfNumbers numbers = DxfNumbersOf(bytes);
    std::vector<char> formatted(std::size_t{1} << 16);
    long characters = 0;
    std::vector<double> ours, theirs, entities, synced, durably, formatting;
    bool written = !bytes.empty();
    for (auto _ : state)
        AlternateRounds(
            kDxfRounds, [&] { ours.push_back(Seconds([&] { ExportDxf(dxf); })); },
            [&] {
                theirs.push_back(
                    Seconds([&] { written = WritePlainly(bytes, plain, false) && written; }));
                entities.push_back(Seconds([&] { written = ExportSiteEntities(plain) && written; }));
                synced.push_back(
                    Seconds([&] { written = WritePlainly(bytes, plain, true) && written; }));
                durably.push_back(Seconds([&] { written = WriteDurably(bytes, durable) && written; }));
                formatting.push_back(Seconds([&] { characters = FormatDxfNumbers(numbers, formatted); }));
            });
    const bool same = std::filesystem::exists(dxf) && std::filesystem::file_size(dxf) == bytes.size();
    const long pointsWritten = Occurrences(bytes, "\r\nPOINT\r\n"),
               lines = Occurrences(bytes, "\r\nLINE\r\n");
    std::filesystem::remove(dxf);
    std::filesystem::remove(plain);
    std::filesystem::remove(durable);
    site.TearDown();
    if (!written || !same || points != pointsWritten || lines != points - 1 || characters == 0) {
        state.SkipWithError(!written          ? "the file could not be written"
                            : !same           ? "the exports differ in size"
                            : characters == 0 ? "the file held no numbers"
                                              : "the export left points or lines out");
        return;
    }
    const double a = Median(ours), b = Median(theirs);
    state.counters["export_s"] = a;
    state.counters["plain_s"] = b;
    state.counters["site_s"] = Median(entities);
    state.counters["synced_s"] = Median(synced);
    state.counters["durable_s"] = Median(durably);
    state.counters["format_s"] = Median(formatting);
    state.counters["export_over_plain"] = a / b;
    state.counters["synced_over_plain"] = Median(synced) / b;
    state.counters["durable_over_plain"] = Median(durably) / b;
    state.counters["format_over_plain"] = Median(formatting) / b;
    state.counters["format_and_plain_over_plain"] = (Median(formatting) + b) / b;
    state.counters["reals"] = static_cast<double>(numbers.reals.size());
    state.counters["wholes"] = static_cast<double>(numbers.wholes.size());
    state.counters["export_per_point_us"] = a / points * 1e6;
    state.counters["file_mb"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_TerrainDxfExportBesidePlainWrite)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

namespace {

constexpr int kPolygonRounds = 3;
constexpr unsigned kPolygonSeed = 67;
constexpr double kLevel = 105;  // through the survey's heights, 100 to 110 across it

// A pentagon inside the survey, its bounds 979 m in x (north) and y (east):
// the box, widened by the search distance of 10, is 999 m wide.
void TakePolygon(const tSurvey& survey) {
    PolyVolumeState& s = terrainPolyVolume();
    s.polygon.RemoveAll();
    const double n0 = survey.south + 10.5, e0 = survey.west + 10.5, side = 979;
    const PNT_2D_record corners[] = {{n0, e0},
                                     {n0 + side, e0 + 0.3 * side},
                                     {n0 + 0.8 * side, e0 + side},
                                     {n0 + 0.2 * side, e0 + 0.9 * side},
                                     {n0 + 0.05 * side, e0 + 0.5 * side},
                                     {n0, e0}};
    for (const PNT_2D_record& c : corners)
        s.polygon.Add(c);
}

void PolygonVolume(const tSurvey& survey) {
    terrainInitGridVolumeCommand();
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.groundSurface = 1;
    f.designHole = 10;
    PolyVolumeState& s = terrainPolyVolume();
    s.byLevel = 1;
    s.level = kLevel;
    s.bandMode = 1;
    TakePolygon(survey);
    terrainPolyVolumeCompute();
}

// The cut (negative) and fill of GDAL's nodes inside the polygon.
void GdalVolumes(const tGdalGrid& gdal, double east0, double north0, double& cut, double& fill) {
    const tPreparedPolygon polygon(terrainPolyVolume().polygon);
    cut = fill = 0;
    for (unsigned row = 0; row < gdal.rows; ++row)
        for (unsigned column = 0; column < gdal.columns; ++column) {
            const double z = gdal.nodes[static_cast<std::size_t>(row) * gdal.columns + column];
            if (z == 0 || polygon.Contains(PNT_2D_record{north0 + row, east0 + column}) == 0)
                continue;
            (z > kLevel ? cut : fill) += kLevel - z;
        }
}

void BM_PolygonVolumeBesideGdalLinearGridding(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(points, 0, kPolygonSeed);
    if (!site.MadeOrSkip(state, site.OpenSurvey(survey)))
        return;
    tTerrainSite::Triangulate();
    site.ViewWholeSurvey(survey);
    // The same box and nodes: 1000 along each axis, a metre apart. GDAL's
    // nodes are the centres of its cells, half a metre inside its extent.
    const double east0 = survey.west + 0.5, north0 = survey.south + 0.5;
    tGdalGrid gdal = GdalSurveyPoints(survey, 1000, 1000);
    tMeasuredSide ours, theirs;
    bool gdalFailed = false;
    for (auto _ : state)
        AlternateRounds(
            kPolygonRounds, [&] { ours.Run([&] { PolygonVolume(survey); }); },
            [&] {
                theirs.Run([&] {
                    gdalFailed =
                        !GdalLinearGrid(gdal, east0 - 0.5, east0 + 999.5, north0 - 0.5, north0 + 999.5) ||
                        gdalFailed;
                });
            });
    const PolyVolumeState& s = terrainPolyVolume();
    TakePolygon(survey);
    double gdalCut = 0, gdalFill = 0;
    GdalVolumes(gdal, east0, north0, gdalCut, gdalFill);
    site.TearDown();
    if (gdalFailed || s.interval != 1 || s.fillVolume <= 0 || s.cutVolume <= 0) {
        state.SkipWithError(gdalFailed ? "GDAL's gridding failed"
                                       : "the polygon volume found no cut and fill");
        return;
    }
    const double polygon = Median(ours.seconds), reference = Median(theirs.seconds);
    ReportSides(state, "polygon_volume", polygon, "gdal", reference);
    state.counters["nodes"] = 1000.0 * 1000.0;
    state.counters["gdal_nodes"] = static_cast<double>(gdal.nodes.size());
    state.counters["cut_m3"] = s.cutVolume;
    state.counters["fill_m3"] = s.fillVolume;
    state.counters["gdal_cut_m3"] = -gdalCut;
    state.counters["gdal_fill_m3"] = gdalFill;
}
BENCHMARK(BM_PolygonVolumeBesideGdalLinearGridding)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

constexpr int kIntelliRounds = 3;
constexpr unsigned kIntelliSeed = 113;
constexpr double kJoinDistance = 2;

using tKernel = CGAL::Simple_cartesian<double>;
using tTraits = CGAL::Search_traits_2<tKernel>;
using tTree = CGAL::Kd_tree<tTraits>;
using tBox = CGAL::Fuzzy_iso_box<tTraits>;

// The dialog's answer: the first pass's distance, every name.
std::string JoinScript() {
    char script[96];
    std::snprintf(script, sizeof script, "type 1300 %.3f; type 1310 ALL", kJoinDistance);
    return script;
}

void JoinEveryPoint() {
    uiClearAnswers();
    uiQueueAnswer(IDOK, JoinScript());
    terrainAutoLines();
}

long OwnLines() {
    long lines = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        for (const std::uint32_t other : rec.lines)
            lines += other != 0 ? 1 : 0;
    return lines;
}

// The two squares round each point, in the order the command walks them.
long TreeSearches(const tTree& tree, const std::vector<tKernel::Point_2>& walked) {
    long found = 0;
    std::vector<tKernel::Point_2> inside;
    for (const tKernel::Point_2& p : walked) {
        for (const double half : {kJoinDistance, 2 * kJoinDistance}) {
            inside.clear();
            const tBox box(tKernel::Point_2(p.x() - half, p.y() - half),
                           tKernel::Point_2(p.x() + half, p.y() + half));
            tree.search(std::back_inserter(inside), box);
            found += static_cast<long>(inside.size());
        }
    }
    return found;
}

// The same squares walked through the point database's scan, as the
// command walks them: what its searches cost before any joining.
long DatabaseSearches(const std::vector<tKernel::Point_2>& walked) {
    long found = 0;
    SURVCOORD rec{};
    for (const tKernel::Point_2& p : walked) {
        for (const double half : {kJoinDistance, 2 * kJoinDistance}) {
            // The database's y runs east, its x north.
            RRect box{p.x() + half, p.x() - half, p.y() - half, p.y() + half};
            for (unsigned ref = dbfStartCoord(rec, &box); ref != 0; ref = dbfNextCoord(rec, ref))
                ++found;
        }
    }
    return found;
}

void BM_IntelliLinesBesideKdTree(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(points, 0, kIntelliSeed);
    if (!site.MadeOrSkip(state, site.OpenSurvey(survey)))
        return;
    // The command works on the view: the whole site.
    site.Cad().gsZoomRect(survey.west, survey.south, survey.west + survey.side, survey.south + survey.side);
    std::vector<tKernel::Point_2> walked;
    for (const int i : DatabaseWalkOrder(survey))
        walked.emplace_back(survey.points[static_cast<std::size_t>(i)].east,
                            survey.points[static_cast<std::size_t>(i)].north);
    tTree tree(walked.begin(), walked.end());
    tree.build();
    const std::string saved = tTerrainSite::KeepWorkCopy("Unjoined.dtm");
    tMeasuredSide lines, searches, scans, dialogs;
    long made = 0, found = 0, scanned = 0;
    for (auto _ : state) {
        AlternateRounds(
            kIntelliRounds,
            [&] {
                tTerrainSite::PutBackWorkCopy(saved);
                lines.Run(JoinEveryPoint);
                made = OwnLines();
            },
            [&] {
                searches.Run([&] { found = TreeSearches(tree, walked); });
                scans.Run([&] { scanned = DatabaseSearches(walked); });
                dialogs.Run([] { tBareAutoLineDialog::Run(JoinScript()); });
            });
    }
    site.TearDown();
    std::filesystem::remove(saved);
    const double ours = Median(lines.seconds), theirs = Median(searches.seconds);
    ReportSides(state, "lines", ours, "kdtree", theirs);
    state.counters["lines_per_point_us"] = ours / points * 1e6;
    state.counters["kdtree_per_point_us"] = theirs / points * 1e6;
    state.counters["lines_made"] = static_cast<double>(made);
    state.counters["kdtree_found"] = static_cast<double>(found);
    state.counters["scans_s"] = Median(scans.seconds);
    state.counters["scans_over_kdtree"] = Median(scans.seconds) / theirs;
    state.counters["scans_found"] = static_cast<double>(scanned);
    state.counters["dialog_s"] = Median(dialogs.seconds);
    state.counters["dialog_over_kdtree"] = Median(dialogs.seconds) / theirs;
}
BENCHMARK(BM_IntelliLinesBesideKdTree)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("points")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
