// Two climbing lanes added to the edge sheets as the lane dialog adds them
// (`AuxiliaryLaneRows`: the room checked, the four width points found and
// inserted, the rows between blanked, the lane template over each lane),
// on Widths and Templates sheets of 16,384 rows holding 16,000, beside the
// same rows inserted (`InsertRows`) and the same cells written (`NumberRC`,
// `TextRC`) straight into a second frame of the same layout at rows worked
// out before. Each round adds the lanes 600 m on, clear of the last, so every round
// inserts new rows on both frames alike. The rounds alternate in the same
// process. Counters: milliseconds for the two lanes, ours and the
// reference's, and their ratio (target 1.5).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "edges/auxiliary_lane_rows.h"
#include "edge_sheets_frame.h"
#include "edges/edge_sheet.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"
#include "vazuv_fixture.h"

namespace {

constexpr int kLaneRounds = 5;
constexpr int kLaneSheetRows = 16384;
constexpr int kLaneFilledRows = 16000;
constexpr double kLaneSpacing = 1.25;
constexpr double kLaneTaper = 60.0;
constexpr double kLaneWidth = 3.5;
// The lanes' starts and ends, moved on each round.
constexpr double kLanes[2][2] = {{4000.0, 4300.0}, {12000.0, 12400.0}};

struct tAuxiliaryLaneBench : VazuvTest {
    void TestBody() override {}
    using VazuvTest::SetUp;
    using VazuvTest::TearDown;
    CMDIFrameWnd* Frame() { return m_frame.get(); }
};

// A single road's five sheets, the Widths and Templates ones filled.
CSpreadFrame* LaneSheets() {
    CSpreadFrame* frame = tSingleEdgeSheets("Edge Control", kLaneSheetRows);
    frame->StartLongOp();
    frame->Sheet(kEdgeWidthSheet, 0);
    for (int r = 1; r <= kLaneFilledRows; ++r) {
        frame->NumberRC(r, 1, (r - 1) * kLaneSpacing);
        frame->NumberRC(r, 2, 3.0 + (r % 4) * 0.1);
        frame->NumberRC(r, 3, 3.5);
    }
    frame->Sheet(kEdgeTemplateSheet, 0);
    for (int r = 1; r <= kLaneFilledRows; ++r) {
        frame->NumberRC(r, 1, (r - 1) * kLaneSpacing + 0.5);
        frame->TextRC(r, 2, r % 2 ? "Urban" : "Rural");
    }
    frame->Sheet(1, 0);
    frame->EndLongOp();
    return frame;
}

// The first row at or beyond x of the current sheet, rows in order.
int FirstRowFrom(CSpreadFrame& frame, double x) {
    int low = 1, high = frame.LastFilledRow() + 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (frame.NumberRC(mid, 1) < x)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

// The cells one lane changes, found on the frame before it changes.
struct tLaneCells {
    double points[4];
    int widthRows[4];
    double widths[4];
    int templateRows[2];
    std::string following;
};

tLaneCells LaneCellsOf(CSpreadFrame& frame, double start, double end) {
    tLaneCells cells{{start - kLaneTaper, start, end, end + kLaneTaper}, {}, {}, {}, {}};
    frame.Sheet(kEdgeWidthSheet, 0);
    for (int i = 0; i < 4; ++i)
        cells.widthRows[i] = FirstRowFrom(frame, cells.points[i]);
    const double road = frame.NumberRC(cells.widthRows[0] - 1, 3);
    const double lane = road + kLaneWidth;
    const double widths[4] = {road, lane, lane, frame.NumberRC(cells.widthRows[3], 3)};
    for (int i = 0; i < 4; ++i)
        cells.widths[i] = widths[i];
    frame.Sheet(kEdgeTemplateSheet, 0);
    cells.templateRows[0] = FirstRowFrom(frame, start);
    cells.templateRows[1] = FirstRowFrom(frame, end);
    cells.following = frame.TextRC(cells.templateRows[1], 2);
    frame.Sheet(1, 0);
    return cells;
}

// The lane's rows inserted and its cells written without any search.
void WriteLaneCells(CSpreadFrame& frame, const tLaneCells& cells) {
    frame.Sheet(kEdgeWidthSheet, 0);
    for (int i = 0; i < 4; ++i) {
        // Each row before it moved one down for every row inserted so far.
        const int row = cells.widthRows[i] + i;
        if (i > 0)
            for (int r = cells.widthRows[i - 1] + i; r < row; ++r)
                frame.TextRC(r, 3, "");
        frame.InsertRows(row, row);
        frame.NumberRC(row, 1, cells.points[i]);
        frame.NumberRC(row, 3, cells.widths[i]);
    }
    frame.Sheet(kEdgeTemplateSheet, 0);
    const int first = cells.templateRows[0];
    frame.InsertRows(first, first);
    frame.NumberRC(first, 1, cells.points[1]);
    for (int r = first; r <= cells.templateRows[1]; ++r)
        frame.TextRC(r, 2, "Rural");
    const int last = cells.templateRows[1] + 1;
    frame.InsertRows(last, last);
    frame.NumberRC(last, 1, cells.points[2]);
    frame.TextRC(last, 2, cells.following.c_str());
    frame.Sheet(kEdgeCrossfallSheet, 1);
}

void BM_TwoClimbingLanesBesideInsertRowsAndNumberRC(benchmark::State& state) {
    tAuxiliaryLaneBench bench;
    bench.SetUp();
    initSpreadAPI(bench.Frame());
    CSpreadFrame* ours = LaneSheets();
    CSpreadFrame* reference = LaneSheets();
    int oursRound = 0, theirRound = 0;
    // Off the rows' own chainages, so that every point is a row of its own.
    auto shifted = [](int round, double chainage) { return chainage + 0.37 + 600.0 * round; };
    auto addLanes = [&] {
        for (const auto& lane : kLanes) {
            const double start = shifted(oursRound, lane[0]), end = shifted(oursRound, lane[1]);
            AuxiliaryLaneRows rows(*ours, 3, kLaneWidth, {"", "Rural", ""});
            const double a = start - kLaneTaper, d = end + kLaneTaper;
            if (!rows.HasRoom(a, start, end, d))
                std::abort();
            rows.InsertLaneWidths(a, start, end, d);
            rows.ApplyLaneTemplates(a, start, end, d);
        }
        ++oursRound;
    };
    std::vector<tLaneCells> planned;
    auto writeLanes = [&] {
        for (const tLaneCells& cells : planned)
            WriteLaneCells(*reference, cells);
        ++theirRound;
    };
    auto plan = [&] {
        planned.clear();
        // The second lane's rows lie beyond the first lane's: found after it.
        for (int i = 0; i < 2; ++i) {
            tLaneCells cells =
                LaneCellsOf(*reference, shifted(theirRound, kLanes[i][0]), shifted(theirRound, kLanes[i][1]));
            if (i == 1) {
                for (int& row : cells.widthRows)
                    row += 4;
                for (int& row : cells.templateRows)
                    row += 2;
            }
            planned.push_back(cells);
        }
    };
    for (auto _ : state) {
        std::vector<double> oursTimes, theirTimes;
        AlternateRounds(
            kLaneRounds, [&] { oursTimes.push_back(Seconds(addLanes)); },
            [&] {
                plan();
                theirTimes.push_back(Seconds(writeLanes));
            });
        state.counters["ours_ms"] = Median(oursTimes) * 1e3;
        state.counters["reference_ms"] = Median(theirTimes) * 1e3;
        state.counters["ratio"] = Median(oursTimes) / Median(theirTimes);
    }
    // Both frames hold the same rows after the same lanes.
    for (const int s : {kEdgeWidthSheet, kEdgeTemplateSheet}) {
        ours->Sheet(s, 0);
        reference->Sheet(s, 0);
        if (ours->LastFilledRow() != reference->LastFilledRow())
            std::abort();
        for (int r = 1; r <= ours->LastFilledRow(); ++r)
            for (int c = 1; c <= 3; ++c)
                if (ours->NumberRCBlancInvalid(r, c) != reference->NumberRCBlancInvalid(r, c) ||
                    (s == kEdgeTemplateSheet && ours->TextRC(r, 2) != reference->TextRC(r, 2)))
                    std::abort();
    }
    ours->DestroyWindow();
    reference->DestroyWindow();
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
    initSpreadAPI(nullptr);
    bench.TearDown();
}

}  // namespace

BENCHMARK(BM_TwoClimbingLanesBesideInsertRowsAndNumberRC)->Iterations(1)->Unit(benchmark::kMillisecond);
