// The Pipe Alignment sheet of 16,384 rows (the most [Vazuv] MaxPipe lays
// out) loaded from the road's design file and saved back to it by the pipe
// control (`LoadNodes`, `SaveNodes`: the file read, its "PipeLong" entries
// parsed into the real spreadsheet frame, the sheet's nodes written back as
// the section and the file saved), beside Core's INI_LIST loading the same
// file, writing the same cells into a frame of the same layout (the names
// through TextRC, the numbers through NumberRC) and saving the file. The
// rounds alternate in the same process, each on emptied rows as a sheet
// starts. Counters: microseconds a node,
// ours and the reference's, and their ratio (target 1.5).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "pipe_control_fixture.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kPipeSheetRounds = 5;
constexpr int kPipeSheetRows = 16384;

struct tPipeSheetBench : tPipeControlTest {
    void TestBody() override {}
    using tPipeControlTest::SetUp;
    using tPipeControlTest::TearDown;
    using tPipeControlTest::ControlOn;
    std::string DesignPath() const { return RoadFile(1, "des").string(); }
};

// A 10 km pipeline of the nodes: every fourth a named manhole with a drop,
// the others bends.
std::string PipeDesign(int nodes) {
    std::string text = "[PipeLong]\n";
    char line[160];
    for (int i = 0; i < nodes; ++i) {
        const double chainage = 10000.0 * i / nodes;
        const double invert = 100.0 - chainage * 0.005;
        if (i % 4 == 0)
            std::snprintf(line, sizeof line, "MH%d=MH %d,%.3lf,%.3lf,1,%.3lf\n", i + 1, i / 4 + 1, chainage, invert,
                          invert - 0.05);
        else
            std::snprintf(line, sizeof line, "MH%d=,%.3lf,%.3lf,0,0.000\n", i + 1, chainage, invert);
        text += line;
    }
    return text;
}

// Every cell of the rows emptied, as a sheet starts: outside the timing,
// since the frame's row deletion goes a row at a time.
void EmptyRows(CSpreadFrame& sheet, int rows) {
    sheet.StartLongOp();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 5; ++c)
            sheet.TextRC(r, c, "");
    sheet.EndLongOp();
}

CSpreadFrame* PipeSheetReferenceFrame() {
    CSpreadFrame* frame = createSpreadFrame("Reference", "Tevan6", "Welcome.htm");
    frame->StartLongOp();
    frame->MaxRow(kPipeSheetRows);
    frame->MaxCol(5);
    const char* headings[] = {"Name", "Chainage", "Invert In", "Invert Out", "Type"};
    for (int c = 1; c <= 5; ++c) {
        frame->ColText(c, headings[c - 1]);
        frame->ColWidth(c, c == 5 ? 4 : 10);
    }
    frame->NumberFormat(2, 4, "0.000");
    frame->NumberFormat(5, 5, "0");
    frame->EndLongOp();
    return frame;
}

void BM_PipeSheetLoadAndSaveBesideTheIniListAndNumberRC(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    tPipeSheetBench bench;
    bench.SetUp();
    coreSetDefaultInt("Vazuv", "MaxPipe", kPipeSheetRows);
    CPipeControl* control = bench.ControlOn(PipeDesign(nodes));
    if (!control || control->Nodes().size() != static_cast<std::size_t>(nodes))
        std::abort();
    CSpreadFrame& sheet = *control->Sheet();
    const std::vector<PipeSheetNode> loaded = control->Nodes();
    CSpreadFrame* reference = PipeSheetReferenceFrame();
    const std::string path = bench.DesignPath();

    auto ours = [&] {
        dbfResetDesFile();
        control->LoadNodes();
        sheet.Modified(1);
        control->SaveNodes();
    };
    auto theirs = [&] {
        INI_LIST design(path.c_str());
        reference->StartLongOp();
        for (const PipeSheetNode& at : loaded) {
            reference->TextRC(at.row, 1, at.node.name.c_str());
            reference->NumberRC(at.row, 2, at.node.chainage);
            reference->NumberRC(at.row, 3, at.node.invertIn);
            reference->NumberRC(at.row, 4, at.node.invertOut);
            reference->NumberRC(at.row, 5, at.node.type);
        }
        reference->EndLongOp();
        design.SetModified(TRUE);
        if (!design.Save())
            std::abort();
    };
    for (auto _ : state) {
        std::vector<double> oursTimes, theirTimes;
        AlternateRounds(
            kPipeSheetRounds,
            [&] {
                EmptyRows(sheet, nodes);
                oursTimes.push_back(Seconds(ours));
            },
            [&] {
                EmptyRows(*reference, nodes);
                theirTimes.push_back(Seconds(theirs));
            });
        state.counters["ours_us_per_node"] = Median(oursTimes) * 1e6 / nodes;
        state.counters["reference_us_per_node"] = Median(theirTimes) * 1e6 / nodes;
        state.counters["ratio"] = Median(oursTimes) / Median(theirTimes);
    }
    if (control->Nodes().size() != loaded.size())
        std::abort();
    reference->DestroyWindow();
    coreDeleteItem("Vazuv", "MaxPipe");
    bench.TearDown();
}

}  // namespace

BENCHMARK(BM_PipeSheetLoadAndSaveBesideTheIniListAndNumberRC)
    ->Arg(16384)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
