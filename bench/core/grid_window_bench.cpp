// The grid window at the sizes tables meet: 100,000 rows of ten columns filled
// through the window (against the kit's own cell writes), paged through a
// page at a time, and read from and written to a CSV file (against reading
// and writing the same bytes plainly). Targets: a fill under 0.3 s, a page
// under 20 ms, a CSV load under 0.5 s.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/grid_csv.h"
#include "core/grid_window.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/win_app.h"

namespace {

constexpr long kGridWindowRows = 100000;
constexpr int kCols = 10;
constexpr int kGridWindowRounds = 5;

namespace fs = std::filesystem;

double Milliseconds(const auto& f) {
    return 1e3 * Seconds(f);
}

// A shown grid window of kGridWindowRows rows and kCols typed columns.
struct Shown {
    // Declared before the grid so that it outlives it: members are destroyed in reverse order, and
    // the grid is its child.
    CWnd frame;
    CGridWindow grid;
    // The platform name goes into the environment before the first window is made; the last
    // argument 0 leaves a value already set there in place.
    Shown() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        frame.Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 780, 560}, &frame, 1);
        grid.SetMaxCol(kCols);
        grid.SetMaxRow(kGridWindowRows);
        for (int col = 1; col <= kCols; ++col) {
            grid.SetColumn(col, col % 2 ? GRIDCOL_TEXT : GRIDCOL_NUMBER, 12, "Column", "heading");
            grid.SetMinMax(col, -1e6, 1e6, 3);
        }
        PeekAndPump();
    }
};

// Texts of every cell, made once.
const std::vector<std::string>& Texts() {
    // Built on the first call and unchanged afterwards, so the pointers TextOf gives out stay
    // valid while the benchmarks run.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (int i = 0; i < 1000; ++i)
            made.push_back(i % 2 ? "MH" + std::to_string(i) : std::to_string(i * 1.25));
        return made;
    }();
    return texts;
}

// Cycles through the thousand texts. Cell (1, 1) takes entry 8, "10.000000", and cell (1, 2) entry
// 9, "MH9".
const char* TextOf(long row, int col) {
    return Texts()[static_cast<std::size_t>((row * 7 + col) % 1000)].c_str();
}

// Turning the repaint back on and pumping lie inside the timed call, so a fill's figure includes
// what painting they bring about.
void FillThroughWindow(CGridWindow& grid) {
    grid.SetRepaint(0);
    for (long row = 1; row <= kGridWindowRows; ++row) {
        for (int col = 1; col <= kCols; ++col)
            grid.SetTextRC(row, col, TextOf(row, col));
    }
    grid.SetRepaint(1);
    PeekAndPump();
}

// The kit's calls take the column first and count from 0, so 1 is added to both before TextOf:
// cell (0, 0) here gets the text of the window's (1, 1).
void FillThroughKit(CUGCtrl& grid) {
    grid.SetPaintMode(FALSE);
    for (long row = 0; row < kGridWindowRows; ++row) {
        for (int col = 0; col < kCols; ++col)
            grid.QuickSetText(col, row, TextOf(row + 1, col + 1));
    }
    grid.SetPaintMode(TRUE);
    PeekAndPump();
}

void BM_FillAgainstKit(benchmark::State& state) {
    Shown shown;
    for (auto _ : state) {
        std::vector<double> fills, kits;
        // Both fills use the same grid, emptied before each and outside the timers, so neither
        // writes over the other's texts.
        for (int round = 0; round < kGridWindowRounds; ++round) {
            shown.grid.Clear();
            fills.push_back(Milliseconds([&] { FillThroughWindow(shown.grid); }));
            shown.grid.Clear();
            kits.push_back(Milliseconds([&] { FillThroughKit(shown.grid); }));
        }
        // One iteration holds all rounds, so the library's own time also covers the clearing; the
        // counters are the figures to compare.
        state.counters["fill_ms"] = Median(fills);
        state.counters["kit_ms"] = Median(kits);
        state.counters["ratio"] = Median(fills) / Median(kits);
    }
}
BENCHMARK(BM_FillAgainstKit)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PageDown(benchmark::State& state) {
    Shown shown;
    FillThroughWindow(shown.grid);
    shown.grid.SetActiveCell(1, 1);
    for (auto _ : state) {
        // Back to the top once past row 99,000, well before the end: at the last row a page down
        // would have nowhere to go and the timing would mean little.
        if (shown.grid.GetRow() > kGridWindowRows - 1000)
            shown.grid.SetActiveCell(1, 1);
        ugPressKey(shown.grid, VK_NEXT);
        shown.grid.UpdateWindow();
        PeekAndPump();
    }
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMillisecond);

struct Folder {
    fs::path path;
    Folder() {
        // mkdtemp writes the name it chose over the X's, so it needs a buffer it may change.
        std::string pattern = (fs::temp_directory_path() / "grid_bench_XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
};

// The reference: the file's bytes read, or written and renamed, plainly.
std::string ReadPlain(const std::string& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::FILE* in = std::fopen(path.c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    bytes.resize(got);
    return bytes;
}

void WritePlain(const std::string& bytes, const std::string& path) {
    const std::string temporary = path + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
    std::fclose(out);
    fs::rename(temporary, path);
}

void BM_CsvAgainstPlainFile(benchmark::State& state) {
    Shown shown;
    Folder folder;
    const std::string path = (folder.path / "table.csv").string();
    const std::string plain = (folder.path / "plain.csv").string();
    FillThroughWindow(shown.grid);
    // Once false it stays false, so a failed save in an early round still shows after the last.
    bool good = true;
    for (auto _ : state) {
        std::vector<double> saves, loads, writes, reads;
        // The order matters: the save makes the file that is then read, and the bytes read are
        // what the plain write puts out, so all four handle the same content.
        for (int round = 0; round < kGridWindowRounds; ++round) {
            saves.push_back(
                Milliseconds([&] { good &= gridSaveCsv(shown.grid, path) == GridCsvResult::Done; }));
            std::string bytes;
            reads.push_back(Milliseconds([&] { bytes = ReadPlain(path); }));
            writes.push_back(Milliseconds([&] { WritePlain(bytes, plain); }));
            loads.push_back(Milliseconds([&] {
                std::FILE* in = std::fopen(path.c_str(), "r");
                gridLoadCsv(shown.grid, in);
                std::fclose(in);
            }));
        }
        // Looks at the last row through the kit's 0-based call: column 3, row 99,999 is the
        // window's cell (100000, 4), whose text is entry 4, "5.000000".
        good &= std::string(shown.grid.QuickGetText(3, kGridWindowRows - 1)) == TextOf(kGridWindowRows, 4);
        if (!good)
            state.SkipWithError("the CSV file did not read back");
        state.counters["save_ms"] = Median(saves);
        state.counters["load_ms"] = Median(loads);
        state.counters["save_ratio"] = Median(saves) / Median(writes);
        state.counters["load_ratio"] = Median(loads) / Median(reads);
        state.counters["MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
    }
}
BENCHMARK(BM_CsvAgainstPlainFile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
