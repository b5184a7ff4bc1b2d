// The grid kit at the sizes the tables meet: a 16384 x 256 sheet made, 100,000
// rows of ten texts filled with painting off, and a page moved down on a shown grid.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/grid/grid_input.h"
#include "platform/grid/ug_ctrl.h"
#include "platform/ui/win_app.h"

namespace {

// Times a grid control in a visible frame window: sizing it, filling it, paging through it and
// emptying it. Each benchmark makes a Shown, whose constructor creates the frame first because the
// grid is its child, then pumps messages so that creation is settled before the next step. Members
// are destroyed in reverse order, the grid before its frame.
struct Shown {
    CWnd frame;
    CUGCtrl grid;
    Shown() {
        frame.Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 780, 560}, &frame, 1);
        PeekAndPump();
    }
};

void BM_MakeLargeSheet(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop, so each pass sizes a new grid and its time includes making and
        // destroying both windows.
        Shown shown;
        shown.grid.SetNumberCols(256);
        shown.grid.SetNumberRows(16384);
        PeekAndPump();
        benchmark::DoNotOptimize(shown.grid.GetNumberRows());
    }
}
BENCHMARK(BM_MakeLargeSheet)->Unit(benchmark::kMillisecond);

void BM_FillWithPaintingOff(benchmark::State& state) {
    const long rows = state.range(0);
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        texts.push_back("Text " + std::to_string(i));
    }
    Shown shown;
    for (auto _ : state) {
        // Painting stays off for the whole fill and comes back before the pump, inside the
        // measured time.
        shown.grid.SetPaintMode(FALSE);
        shown.grid.SetNumberCols(10);
        shown.grid.SetNumberRows(rows);
        for (long r = 0; r < rows; ++r) {
            for (int c = 0; c < 10; ++c) {
                // Neighbouring cells differ and the texts repeat: row 999, column 1 takes text 0.
                shown.grid.QuickSetText(c, r, texts[static_cast<std::size_t>((r + c) % 1000)].c_str());
            }
        }
        shown.grid.SetPaintMode(TRUE);
        PeekAndPump();
        state.PauseTiming();
        // Drops the rows untimed, so the next pass grows the sheet from zero again.
        shown.grid.SetNumberRows(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillWithPaintingOff)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PageDown(benchmark::State& state) {
    Shown shown;
    shown.grid.SetNumberCols(10);
    shown.grid.SetPaintMode(FALSE);
    shown.grid.SetNumberRows(100000);
    for (long r = 0; r < 100000; ++r) {
        for (int c = 0; c < 10; ++c) {
            shown.grid.QuickSetText(c, r, "12345.678");
        }
    }
    shown.grid.SetPaintMode(TRUE);
    PeekAndPump();
    for (auto _ : state) {
        // Goes back to the top before the 100,000 rows run out, so each key press has rows left to
        // move over.
        if (shown.grid.GetCurrentRow() > 99000) {
            shown.grid.GotoRow(0);
        }
        ugPressKey(shown.grid, VK_NEXT);
        // Paints what the key press invalidated at once, so the redraw counts in this pass.
        shown.grid.UpdateWindow();
        PeekAndPump();
    }
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A table's Clear: every cell of a 16384 x 256 sheet emptied, painting on, ten rows filled.
void BM_ClearLargeSheet(benchmark::State& state) {
    Shown shown;
    shown.grid.SetNumberCols(256);
    shown.grid.SetNumberRows(16384);
    for (auto _ : state) {
        state.PauseTiming();
        // The last pass emptied these cells, so they are refilled untimed.
        for (long r = 0; r < 10; ++r)
            shown.grid.QuickSetText(0, r, "x");
        state.ResumeTiming();
        // 4,194,304 calls, of which only ten meet a cell holding text.
        for (long r = 0; r < 16384; ++r)
            for (int c = 0; c < 256; ++c)
                shown.grid.QuickSetText(c, r, "");
    }
}
BENCHMARK(BM_ClearLargeSheet)->Unit(benchmark::kMillisecond);

}  // namespace
