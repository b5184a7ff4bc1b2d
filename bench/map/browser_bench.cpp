// The theme browser on a point theme of 1,000,000 wells (browser_bench_theme.h),
// three measurements in one run, each beside a reference doing the same work
// with the same answer (browser_bench_reference.h), rounds alternating:
// - a page: the browser's page of records at the start and after a page
//   turn, beside one SELECT of the same rows in the same order through the
//   ODBC layer;
// - selection by a polygon over about a tenth of the theme, beside GEOS's
//   prepared polygon testing the points the theme's walk reads;
// - the summary of one field over a tenth of the records selected, beside
//   one aggregate statement through the ODBC layer.
// Each reference's answer is checked first against the theme as SQLite
// itself reads it.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "area_selection.h"
#include "browser_bench_reference.h"
#include "browser_bench_theme.h"
#include "core/defaults.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/process_selection_dlg.h"
#include "map/themes/legend.h"
#include "output/output_wnd.h"
#include "selection_reports.h"

namespace {

constexpr int kBrowserRounds = 5;
constexpr int kBrowserPageRows = 44;  // a page: 45 grid rows, the header one of them
// The summary's selection: a tenth of the records, as SQL says it.
constexpr const char* kBrowserSummarySelection = "GG_ID % 10 = 3";
constexpr int kBrowserSummaryRemainder = 3;

// Empty when the page holds the rows of wells first to first + rows - 1 in
// ID order, else the first difference.
std::string BrowserPageDiffers(const tBrowserPage& page, int first, int rows) {
    if (static_cast<int>(page.size()) != rows)
        return "a page of " + std::to_string(page.size()) + " rows";
    for (int k = 0; k < rows; ++k) {
        const int id = first + k;
        if (page[k].size() != 5 || page[k][0] != std::to_string(id) ||
            std::atof(page[k][1].c_str()) != WellDepth(id) ||
            page[k][3] != "Owner " + std::to_string(id % 997))
            return "row " + std::to_string(k + 1) + " is not well " + std::to_string(id);
    }
    return {};
}

// The wells inside the polygon as SQLite itself reads their points, tested
// with the same prepared polygon: the walk must have handed every one over.
std::vector<int> BrowserWellsInside(const std::string& file, const tGeosAreaSelection& area) {
    std::vector<int> found;
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT ID, LONGITUDE, LATITUDE FROM Wells_Crd WHERE SEQUENCE = 0 ORDER BY ID",
                           -1, &rows, nullptr) == SQLITE_OK)
        while (sqlite3_step(rows) == SQLITE_ROW)
            if (area.Covers(sqlite3_column_double(rows, 1), sqlite3_column_double(rows, 2)))
                found.push_back(sqlite3_column_int(rows, 0));
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return found;
}

// A gear of 48 corners over a tenth of the theme's square, its middle off
// the square's: x, y pairs in map units, as the CAD window hands an area over.
std::vector<double> BrowserSelectionArea(CVLDatabase& database, const CadRect& lonLat) {
    CadRect square;
    database.MapRectFromLonLat(lonLat, square);
    const double cx = square.left + 0.37 * square.Width(), cy = square.bottom + 0.61 * square.Height();
    constexpr int corners = 48;
    // A unit gear's area, by the shoelace rule, scales its radius to the tenth.
    std::vector<_CadPt> gear;
    for (int k = 0; k < corners; ++k) {
        const double a = 2 * M_PI * k / corners, r = k % 2 ? 0.7 : 1.0;
        gear.push_back({r * std::cos(a), r * std::sin(a)});
    }
    double area = 0;
    for (int k = 0; k < corners; ++k)
        area += gear[k].x * gear[(k + 1) % corners].y - gear[(k + 1) % corners].x * gear[k].y;
    const double scale = std::sqrt(0.1 * square.Width() * square.Height() / (area / 2));
    std::vector<double> xy;
    for (const _CadPt& p : gear) {
        xy.push_back(cx + scale * p.x);
        xy.push_back(cy + scale * p.y);
    }
    return xy;
}

std::vector<_CadPt> BrowserLonLat(CVLDatabase& database, const std::vector<double>& xy) {
    std::vector<_CadPt> polygon(xy.size() / 2);
    for (std::size_t k = 0; k < polygon.size(); ++k)
        database.MapToLonLat(xy[2 * k], xy[2 * k + 1], polygon[k].x, polygon[k].y);
    return polygon;
}

std::vector<int> BrowserSelectedIds(const CTheme& theme) {
    std::vector<int> ids;
    for (const auto& [id, entry] : theme.Legend->ObjectEntries)
        if (entry.Selected != 0)
            ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void BrowserPage(benchmark::State& state, tWellsProject&, std::string& error) {
    CDatabase& connection = mapGetDatabase()->Connection();
    const int turned = 1 + kBrowserPageRows;
    tBrowserPage opened, next;
    error = BrowserPageDiffers(SelectPageRows(connection, kWellsAttributes, "GG_ID", 1, kBrowserPageRows), 1,
                               kBrowserPageRows);
    if (error.empty())
        error = BrowserPageDiffers(
            SelectPageRows(connection, kWellsAttributes, "GG_ID", turned, kBrowserPageRows), turned,
            kBrowserPageRows);
    if (!error.empty())
        return;
    std::vector<double> openSeconds, turnSeconds;
    for (int round = 0; round < kBrowserRounds; ++round) {
        openSeconds.push_back(Seconds(
            [&] { opened = SelectPageRows(connection, kWellsAttributes, "GG_ID", 1, kBrowserPageRows); }));
        turnSeconds.push_back(Seconds(
            [&] { next = SelectPageRows(connection, kWellsAttributes, "GG_ID", turned, kBrowserPageRows); }));
    }
    state.counters["page_rows"] = static_cast<double>(opened.size());
    state.counters["page_open_select_ms"] = Median(openSeconds) * 1e3;
    state.counters["page_turn_select_ms"] = Median(turnSeconds) * 1e3;
}

void BrowserSelection(benchmark::State& state, tWellsProject& project, std::string& error) {
    CVLDatabase& database = *mapGetDatabase();
    CTheme& theme = *project.Theme();
    const std::vector<double> xy = BrowserSelectionArea(database, theme.Extents);
    const tGeosAreaSelection area(BrowserLonLat(database, xy));
    std::vector<int> found = area.Select(theme);
    if (found != BrowserWellsInside(project.ProjectFile(), area)) {
        error = "the walk's wells inside the polygon are not those SQLite holds";
        return;
    }
    // A new selection, as the mode "New selection" makes it.
    auto ours = [&] {
        return Seconds([&] { mapSelectInArea(theme, xy, CProcessSelectionDlg::kReplaceMode); });
    };
    auto theirs = [&] { return Seconds([&] { found = area.Select(theme); }); };
    ours();
    if (BrowserSelectedIds(theme) != found) {
        error = "the selection is not GEOS's";
        return;
    }
    std::vector<double> oursSeconds, theirSeconds;
    AlternateRounds(
        kBrowserRounds, [&] { oursSeconds.push_back(ours()); }, [&] { theirSeconds.push_back(theirs()); });
    if (BrowserSelectedIds(theme) != found) {
        error = "the selection is not GEOS's";
        return;
    }
    const double a = Median(oursSeconds), b = Median(theirSeconds);
    state.counters["select_found"] = static_cast<double>(found.size());
    state.counters["select_share"] = static_cast<double>(found.size()) / kWells;
    state.counters["select_ms"] = a * 1e3;
    state.counters["select_geos_ms"] = b * 1e3;
    state.counters["select_ratio"] = a / b;
}

// The five numbers of the report's line for the field: sum, average,
// standard deviation, minimum, maximum; false without such a line.
bool BrowserSummaryNumbers(const COutputWnd& output, const std::string& field, double (&numbers)[5]) {
    for (int i = 0; i < output.GetLineCount(); ++i) {
        char name[32] = {};
        const std::string line = output.GetLine(i);
        if (std::sscanf(line.c_str(), "%31s %lf %lf %lf %lf %lf", name, &numbers[0], &numbers[1], &numbers[2],
                        &numbers[3], &numbers[4]) == 6 &&
            field == name)
            return true;
    }
    return false;
}

// Empty when the report shows the aggregate's numbers (as printed, to three
// decimals), else what differs.
std::string BrowserSummaryDiffers(const COutputWnd& output, const tFieldAggregate& a) {
    double shown[5];
    if (!BrowserSummaryNumbers(output, "Depth", shown))
        return "the summary has no line for Depth";
    const double n = a.count;
    const double expected[5] = {a.sum, a.sum / n, std::sqrt((n * a.squares - a.sum * a.sum) / ((n - 1) * n)),
                                a.minimum, a.maximum};
    const char* const names[5] = {"sum", "average", "standard deviation", "minimum", "maximum"};
    for (int k = 0; k < 5; ++k)
        if (std::fabs(shown[k] - expected[k]) > 0.0015)
            return std::string("the summary's ") + names[k] + " is " + std::to_string(shown[k]) + ", not " +
                   std::to_string(expected[k]);
    return {};
}

void BrowserSummary(benchmark::State& state, tWellsProject& project, std::string& error) {
    CDatabase& connection = mapGetDatabase()->Connection();
    // The aggregate worked out from the values the theme was made with.
    tFieldAggregate expected{0, 0, 1e300, -1e300, 0};
    for (int id = kBrowserSummaryRemainder; id <= kWells; id += 10) {
        const double depth = WellDepth(id);
        expected.count += 1;
        expected.sum += depth;
        expected.squares += depth * depth;
        expected.minimum = std::min(expected.minimum, depth);
        expected.maximum = std::max(expected.maximum, depth);
    }
    tFieldAggregate aggregate =
        AggregateField(connection, kWellsAttributes, "Depth", kBrowserSummarySelection);
    if (aggregate.count != expected.count || aggregate.sum != expected.sum ||
        aggregate.squares != expected.squares || aggregate.minimum != expected.minimum ||
        aggregate.maximum != expected.maximum) {
        error = "the aggregate is not the one the values give";
        return;
    }
    // The selection the aggregate's condition says; Depth the one numeric
    // field shown besides the key.
    CTheme& theme = *project.Theme();
    for (int id = 1; id <= kWells; ++id)
        theme.Legend->ObjectEntries[id].Selected = id % 10 == kBrowserSummaryRemainder;
    const std::vector<std::uint32_t> shown = theme.Wanted;
    theme.Wanted = {1, 1, 0, 1, 1};
    // The browser's record set over the attribute table, open as it keeps it.
    CVLTableGeneric records(kWellsAttributes, &connection, CRecordset::snapshot);
    records.Open();
    coreSetDefaultInt("Map Output", "Warn", 0);
    COutputWnd output("Map Output", 1);
    mapState().output = &output;
    auto ours = [&] {
        output.Clear();
        return Seconds([&] { mapSummariseSelectedRecords(theme, records, output); });
    };
    auto theirs = [&] {
        return Seconds([&] {
            aggregate = AggregateField(connection, kWellsAttributes, "Depth", kBrowserSummarySelection);
        });
    };
    ours();
    error = BrowserSummaryDiffers(output, aggregate);
    std::vector<double> oursSeconds, theirSeconds;
    if (error.empty()) {
        AlternateRounds(
            kBrowserRounds, [&] { oursSeconds.push_back(ours()); },
            [&] { theirSeconds.push_back(theirs()); });
        error = BrowserSummaryDiffers(output, aggregate);
    }
    if (error.empty()) {
        const double a = Median(oursSeconds), b = Median(theirSeconds);
        state.counters["summary_records"] = aggregate.count;
        state.counters["summary_ms"] = a * 1e3;
        state.counters["summary_aggregate_ms"] = b * 1e3;
        state.counters["summary_ratio"] = a / b;
    }
    mapState().output = nullptr;
    theme.Wanted = shown;
}

void BM_ThemeBrowserBesideSelectGeosAndAggregate(benchmark::State& state) {
    tWellsProject project;
    std::string error;
    const double madeSeconds = Seconds([&] { error = project.Make(); });
    for (auto _ : state) {
        if (error.empty())
            BrowserPage(state, project, error);
        if (error.empty())
            BrowserSelection(state, project, error);
        if (error.empty())
            BrowserSummary(state, project, error);
    }
    state.counters["theme_made_s"] = madeSeconds;
    if (!error.empty())
        state.SkipWithError(error.c_str());
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_ThemeBrowserBesideSelectGeosAndAggregate)->Iterations(1)->Unit(benchmark::kMillisecond);
