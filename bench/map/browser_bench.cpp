// The theme browser on a point theme of 1,000,000 wells (browser_bench_theme.h),
// three measurements in one run, each beside a reference doing the same work
// with the same answer (browser_bench_reference.h), rounds alternating:
// - the browser opened on the theme and a page turn, beside one SELECT of
//   the page's rows in the same order through the ODBC layer;
// - selection by a polygon over about a tenth of the theme, beside GEOS's
//   prepared polygon testing the points the theme's walk reads;
// - the summary of one field over a tenth of the records selected, beside
//   one aggregate statement through the ODBC layer.
// Each reference's answer is checked first against the theme as SQLite
// itself reads it, and each side's against the other's.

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
#include "map/database/vl_database.h"
#include "map/records/process_selection_dlg.h"
#include "map/records/theme_browser.h"
#include "map/records/theme_grid_dlg.h"
#include "map/shell/map_services.h"
#include "map/themes/legend.h"
#include "output/output_wnd.h"

namespace {

constexpr int kBrowserRounds = 5;
// The rows of a page the browser was left sized for: 45 grid rows, the
// header one of them. A placement is cut to the screen, so on the virtual
// screen (800 pixels high) the page is the 42 records that fit.
constexpr int kBrowserTallRows = 45;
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

CThemeGridDlg* BrowserOpen() {
    return mapShowThemeGridDlg(kWellsTheme) == 1
               ? static_cast<CThemeGridDlg*>(mapRecordWindows().themeGrid.get())
               : nullptr;
}

// The placement a user left the browser in, tall enough for 45 rows, kept
// as the browser closes; false when it did not open.
bool BrowserLeaveTallPlacement() {
    CThemeGridDlg* browser = BrowserOpen();
    if (browser == nullptr)
        return false;
    CRect grid, window, client;
    browser->Grid().GetWindowRect(&grid);
    browser->ScreenToClient(&grid);
    browser->GetWindowRect(&window);
    browser->GetClientRect(&client);
    const int height = grid.top + kBrowserTallRows * browser->RowHeight() + CThemeGridDlg::kSizingMargin + 4;
    browser->MoveWindow(window.left, window.top, 600, window.Height() - client.Height() + height);
    mapCloseThemeGridDlg();
    return true;
}

// Empty when the browser's grid shows the reference's rows of its page (the
// IDs as the rows' item data, the values in the columns), else the first
// difference.
std::string BrowserGridDiffers(CThemeGridDlg* browser, CDatabase& connection) {
    if (browser == nullptr)
        return "the browser did not open";
    const int rows = browser->RowCount() - 1;
    const tBrowserPage page =
        SelectPageRows(connection, kWellsAttributes, "GG_ID", browser->FirstShownRecord(), rows);
    if (static_cast<int>(page.size()) != rows)
        return "a page of " + std::to_string(rows) + " rows, the reference's " + std::to_string(page.size());
    for (int r = 0; r < rows; ++r) {
        const std::vector<std::string>& values = page[static_cast<std::size_t>(r)];
        bool same = browser->Grid().GetItemData(r + 1, 0) == std::atoi(values[0].c_str());
        for (std::size_t c = 0; same && c < values.size(); ++c)
            same = browser->Grid().GetItemText(r + 1, static_cast<int>(c) + 1) == values[c];
        if (!same)
            return "row " + std::to_string(r + 1) + " from record " +
                   std::to_string(browser->FirstShownRecord()) + " differs";
    }
    return {};
}

// The browser stays open after the last round, for the summary.
void BrowserPage(benchmark::State& state, tWellsProject&, std::string& error) {
    CDatabase& connection = mapGetDatabase()->Connection();
    // The reference's rows, checked at both places it reads.
    const int checked = kBrowserTallRows - 1;
    error = BrowserPageDiffers(SelectPageRows(connection, kWellsAttributes, "GG_ID", 1, checked), 1, checked);
    if (error.empty())
        error =
            BrowserPageDiffers(SelectPageRows(connection, kWellsAttributes, "GG_ID", 1 + checked, checked),
                               1 + checked, checked);
    if (error.empty() && !BrowserLeaveTallPlacement())
        error = "the browser did not open";
    if (!error.empty())
        return;
    // The records of a page, as the first opening shows them (its round
    // runs first); a page turn starts the next page after them.
    int rows = 0;
    std::vector<double> openSeconds, turnSeconds, selectOpenSeconds, selectTurnSeconds;
    tBrowserPage opened, next;
    // Each round's pages are checked, outside the times; the browser closes
    // between rounds, as a user closes it before browsing again.
    auto ours = [&] {
        mapCloseThemeGridDlg();
        CThemeGridDlg* browser = nullptr;
        openSeconds.push_back(Seconds([&] { browser = BrowserOpen(); }));
        if (error.empty())
            error = BrowserGridDiffers(browser, connection);
        if (browser == nullptr)
            return;
        if (rows == 0)
            rows = browser->RowCount() - 1;
        if (error.empty() && browser->RowCount() - 1 != rows)
            error = "pages of " + std::to_string(rows) + " and " + std::to_string(browser->RowCount() - 1) +
                    " rows";
        const int turned = 1 + rows;
        turnSeconds.push_back(Seconds([&] {
            browser->SendMessage(WM_VSCROLL, SB_PAGEDOWN,
                                 reinterpret_cast<LPARAM>(browser->RecordScrollBar().m_hWnd));
        }));
        if (error.empty() && browser->FirstShownRecord() != turned)
            error = "a page turn from record 1 went to record " + std::to_string(browser->FirstShownRecord());
        if (error.empty())
            error = BrowserGridDiffers(browser, connection);
    };
    auto theirs = [&] {
        selectOpenSeconds.push_back(
            Seconds([&] { opened = SelectPageRows(connection, kWellsAttributes, "GG_ID", 1, rows); }));
        selectTurnSeconds.push_back(
            Seconds([&] { next = SelectPageRows(connection, kWellsAttributes, "GG_ID", 1 + rows, rows); }));
    };
    AlternateRounds(kBrowserRounds, ours, theirs);
    if (!error.empty())
        return;
    const double open = Median(openSeconds), turn = Median(turnSeconds);
    const double selectOpen = Median(selectOpenSeconds), selectTurn = Median(selectTurnSeconds);
    state.counters["page_rows"] = static_cast<double>(opened.size());
    state.counters["page_open_ms"] = open * 1e3;
    state.counters["page_open_select_ms"] = selectOpen * 1e3;
    state.counters["page_open_ratio"] = open / selectOpen;
    state.counters["page_turn_ms"] = turn * 1e3;
    state.counters["page_turn_select_ms"] = selectTurn * 1e3;
    state.counters["page_turn_ratio"] = turn / selectTurn;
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
    // The browser the page left open.
    CThemeGridDlg* browser = static_cast<CThemeGridDlg*>(mapRecordWindows().themeGrid.get());
    if (browser == nullptr) {
        error = "the browser is not open";
        return;
    }
    // The selection the aggregate's condition says; Depth the one numeric
    // field shown besides the key.
    CTheme& theme = *project.Theme();
    for (int id = 1; id <= kWells; ++id)
        theme.Legend->ObjectEntries[id].Selected = id % 10 == kBrowserSummaryRemainder;
    const std::vector<std::uint32_t> shown = theme.Wanted;
    theme.Wanted = {1, 1, 0, 1, 1};
    coreSetDefaultInt("Map Output", "Warn", 0);
    COutputWnd output("Map Output", 1);
    mapState().output = &output;
    auto ours = [&] {
        output.Clear();
        return Seconds([&] { browser->OnSummarise(); });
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
    mapCloseThemeGridDlg();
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
