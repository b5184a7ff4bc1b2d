// The slaving of 200 and 2,000 horizontal curves into the Crossfalls sheet
// (right- and left-hand curves by turns, each between straights long
// enough to develop apart: four rows a curve, the pairs checked with the
// design speed in use), the sheet rebuilt by RedevelopCurves, beside the
// same rows written over the sheet's rows with the spreadsheet's NumberRC
// (TextRC for its empty cells); and one curve in the middle of the sheet written again in
// place, beside its rows deleted and written back with InsertRows and
// NumberRC. The rounds alternate in the same process. Counters:
// microseconds a curve (a row of the one curve), ours and the
// reference's, and their ratio (target 1.5, flat per curve from the one
// size to the other).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "database/road/road_state.h"
#include "edges/edge_control.h"
#include "horizontal/road_elements.h"
#include "platform/ui/win_app.h"
#include "road_bench_site.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kCurveSlavingRounds = 7;
constexpr int kRowsACurve = 4;
constexpr int kCrossfallColumns = 5;

struct SheetRow {
    std::string cells[kCrossfallColumns];
};

// Straight, curve, straight ... each 200 m; the curves turn by turns.
void CurvedRoad(UI_LIST& elements, int curves) {
    elements.Destroy();
    double at = 0.0;
    for (int i = 0; i <= curves; ++i) {
        auto* straight = new HorElement;
        straight->type = 's';
        straight->startChainage = at;
        elements.Add(static_cast<UI_ELEMENT*>(nullptr), straight);
        at += 200.0;
        if (i == curves)
            break;
        auto* curve = new HorElement;
        curve->type = 'c';
        curve->startChainage = at;
        curve->endChainage = at + 200.0;
        curve->radius = i % 2 ? -400.0 : 400.0;
        curve->number = static_cast<short>(i + 1);
        curve->superelevation = 6.0;
        curve->developmentIn = curve->runOffOut = 60.0;
        curve->runOutIn = curve->runOutOut = 20.0;
        curve->developmentBeforeCurve = curve->runOffAfterCurve = 66.667;
        elements.Add(static_cast<UI_ELEMENT*>(nullptr), curve);
        at += 200.0;
    }
    auto* end = new HorElement;
    end->type = 's';
    end->startChainage = at;
    elements.Add(static_cast<UI_ELEMENT*>(nullptr), end);
}

void MarkCurves(UI_LIST& elements) {
    for (auto* e = static_cast<HorElement*>(elements.First()); e; e = static_cast<HorElement*>(e->Next()))
        e->edited = e->type == 'c';
}

std::vector<SheetRow> SheetRows(CSpreadFrame& sheet, int first, int last) {
    std::vector<SheetRow> rows;
    for (int r = first; r <= last; ++r) {
        SheetRow row;
        for (int c = 1; c <= kCrossfallColumns; ++c)
            row.cells[c - 1] = sheet.TextRC(r, c);
        rows.push_back(row);
    }
    return rows;
}

void WriteRow(CSpreadFrame& sheet, int r, const SheetRow& row) {
    for (int c = 1; c <= kCrossfallColumns; ++c)
        if (row.cells[c - 1].empty())
            sheet.TextRC(r, c, "");
        else
            sheet.NumberRC(r, c, std::atof(row.cells[c - 1].c_str()));
}

struct SlavingBench {
    tRoadBenchSite site;
    CEdgeControl* control = nullptr;
    CSpreadFrame* sheet = nullptr;

    explicit SlavingBench(int curves) {
        site.SetUp();
        initSpreadAPI(&site.Frame());
        const int capacity = kRowsACurve * curves + 10;
        control = CEdgeControl::Create(0);
        // The object reads its settings as it is made: the capacity after.
        roadModules().edge.maxRows = capacity;
        sheet = createSpreadFrame("Edge Control", "Tevan6", "Edge_Levels_Spreadsheet.htm");
        if (!control || !sheet)
            std::abort();
        sheet->NumSheets(1);
        sheet->Sheet(1, 0);
        sheet->MaxRow(capacity);
        sheet->MaxCol(kCrossfallColumns);
        control->SetSpread(sheet);
        EdgeEditState& state = edgeState();
        state.designSpeedOn = 1;
        state.gdm = 1.0;
        state.minRunoff = 40.0;
        state.compoundCurveLength = 105.0;
        state.brokenBackTangent = 500.0;
        roadModules().edge.straightLeft = roadModules().edge.straightRight = -2.0;
        CurvedRoad(control->HorizontalElements(), curves);
    }
    ~SlavingBench() {
        control->SetSpread(nullptr);
        sheet->DestroyWindow();
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        initSpreadAPI(nullptr);
        site.TearDown();
    }
};

void BM_SlavingBesideTheSameRowsWritten(benchmark::State& state) {
    const int curves = static_cast<int>(state.range(0));
    SlavingBench bench(curves);
    CSpreadFrame& sheet = *bench.sheet;
    UI_LIST& elements = bench.control->HorizontalElements();
    MarkCurves(elements);
    bench.control->RedevelopCurves(1);
    const int rows = kRowsACurve * curves + 2;
    if (sheet.LastFilledRow() != rows)
        std::abort();
    const std::vector<SheetRow> written = SheetRows(sheet, 1, rows);
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kCurveSlavingRounds,
            [&] {
                MarkCurves(elements);
                oursTimes.push_back(Seconds([&] { bench.control->RedevelopCurves(1); }));
            },
            [&] {
                plainTimes.push_back(Seconds([&] {
                    for (int r = 1; r <= rows; ++r)
                        WriteRow(sheet, r, written[static_cast<std::size_t>(r - 1)]);
                }));
            });
        if (sheet.LastFilledRow() != rows || SheetRows(sheet, rows / 2, rows / 2 + 3)[0].cells[0] !=
                                                 written[static_cast<std::size_t>(rows / 2 - 1)].cells[0])
            std::abort();
        RatioCounters(state, oursTimes, "ours_us_per_curve", plainTimes, "plain_us_per_curve", curves);
        state.counters["ours_s"] = Median(oursTimes);
    }
}

void BM_OneCurveInPlaceBesideItsRowsInserted(benchmark::State& state) {
    const int curves = static_cast<int>(state.range(0));
    SlavingBench bench(curves);
    CSpreadFrame& sheet = *bench.sheet;
    UI_LIST& elements = bench.control->HorizontalElements();
    MarkCurves(elements);
    bench.control->RedevelopCurves(1);
    auto* middle = static_cast<HorElement*>(elements.Get(2 * (curves / 2) + 1));
    const int first = 2 + kRowsACurve * (curves / 2);
    const std::vector<SheetRow> written = SheetRows(sheet, first, first + kRowsACurve - 1);
    if (static_cast<int>(std::atof(written[0].cells[4].c_str())) != middle->number)
        std::abort();
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kCurveSlavingRounds,
            [&] {
                middle->edited = 1;
                oursTimes.push_back(Seconds([&] { bench.control->RedevelopCurves(0); }));
            },
            [&] {
                plainTimes.push_back(Seconds([&] {
                    sheet.DeleteRows(first, first + kRowsACurve - 1);
                    for (int i = 0; i < kRowsACurve; ++i) {
                        sheet.InsertRows(first + i, first + i);
                        WriteRow(sheet, first + i, written[static_cast<std::size_t>(i)]);
                    }
                }));
            });
        if (SheetRows(sheet, first, first + kRowsACurve - 1)[3].cells[0] != written[3].cells[0])
            std::abort();
        RatioCounters(state, oursTimes, "ours_us_per_row", plainTimes, "plain_us_per_row", kRowsACurve);
    }
}

}  // namespace

BENCHMARK(BM_SlavingBesideTheSameRowsWritten)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneCurveInPlaceBesideItsRowsInserted)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
