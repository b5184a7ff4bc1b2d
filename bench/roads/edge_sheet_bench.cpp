// The edge editor's five sheets (crossfalls, widths with blanks, templates,
// both sides' kerbs named from a kerb library) of 1,638 and 16,384 rows each
// loaded from the design file and saved back to it (`LoadSheet`,
// `SaveSheet`: the file read, the rows parsed into the real spreadsheet
// frame, the sheets written back as the sections and the file saved), beside
// Core's INI_LIST loading the same file, writing the same cells into a frame
// of the same layout (numbers through NumberRC, the names through TextRC)
// and saving the file (the same backup and atomic replace). The sheets hold
// 16,384 rows at both sizes, as the largest setting lays them out. The
// rounds alternate in the same process. Counters: microseconds a row of the
// five sheets, ours and the reference's, and their ratio (target 1.5).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/kerb_group.h"
#include "edge_editor_sheets_fixture.h"
#include "edge_sheets_frame.h"
#include "edges/edge_sheet.h"
#include "platform/ui/win_app.h"
#include "spread/spread_frame.h"

namespace {

constexpr int kEdgeSheetRounds = 5;
constexpr int kEdgeSheetRows = 16384;

// One filled cell of a sheet as the load left it.
struct tSheetCell {
    int sheet, row, column;
    bool number;
    double value;
    std::string text;
};

struct tEdgeSheetBench : EdgeEditorSheetsTest {
    void TestBody() override {}
    using EdgeEditorSheetsTest::SetUp;
    using EdgeEditorSheetsTest::TearDown;
    std::string DesignPath() const { return RoadFile(1, "des").string(); }

    std::string KerbLibrary() {
        const std::filesystem::path folder = m_jobs / "Kerbs";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / "Urban.krb").string();
        CKerbGroup group(path.c_str(), kKerbsPerGroup);
        for (int k = 0; k < 4; ++k)
            if (group.AddKerbToLookup(k + 1, ("Kerb type " + std::to_string(k + 1)).c_str()) != 1)
                std::abort();
        return path;
    }

    // A 20 km road's five sections of the rows each, at chainages of their
    // own, with blank widths, templates and kerbs outside the library among
    // them.
    void Design(int rows) {
        std::string text =
            "[Carriageways]\nDual=0\n[DesignCriteria]\nTRH_Method=0\n[TemplateIndex]\n"
            "1,0,Urban\n2,0,Rural\n[KerbFiles]\npath1=" +
            KerbLibrary() + "\n";
        char line[200];
        const double step = 20000.0 / rows;
        text += "[SuperElevation_Grade]\n";
        for (int i = 0; i < rows; ++i) {
            std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf,%.3lf,%d\n", step * i, i % 3 ? -2.0 : 4.5,
                          -2.0 - i % 4, i % 5 ? 0.0 : 20.0, i % 7);
            text += line;
        }
        text += "[SuperElevation_Width]\n";
        for (int i = 0; i < rows; ++i) {
            std::snprintf(
                line, sizeof line,
                i % 9 || i == 0 || i == rows - 1 ? "%.3lf,%.3lf,%.3lf\n" : "%.3lf,-2147483647.000,%.3lf\n",
                step * i + 0.25, 3.5 + (i % 4) * 0.1, 3.7);
            text += line;
        }
        text += "[SuperElevation_Template]\n";
        for (int i = 0; i < rows; ++i) {
            std::snprintf(line, sizeof line, "%.3lf,%s,,,,,,,,,\n", step * i + 0.5,
                          i % 2 ? "Urban" : "Rural");
            text += line;
        }
        for (const char* side : {"KerbL", "KerbR"}) {
            text += std::string("[SuperElevation_") + side + "]\n";
            for (int i = 0; i < rows; ++i) {
                std::snprintf(line, sizeof line, "%.3lf,%d,%d\n", step * i + 0.75, 100 + i % 5, 100 + i % 3);
                text += line;
            }
        }
        WriteDesign(1, text);
    }
};

// The cells the load filled, read back from the frame.
std::vector<tSheetCell> FilledCells(CSpreadFrame& sheets) {
    std::vector<tSheetCell> cells;
    for (int s = 1; s <= kEdgeSheetCount; ++s) {
        sheets.Sheet(s, 0);
        const EdgeSheetLayout& layout = edgeSheetLayout(s, false);
        for (int r = 1; r <= sheets.LastFilledRow(); ++r)
            for (int c = 1; c <= static_cast<int>(layout.columns.size()); ++c) {
                const std::string text = sheets.TextRC(r, c);
                if (text.empty())
                    continue;
                // Named columns hold texts; the rest, hidden kerb numbers too, numbers.
                const bool named = layout.columns[static_cast<std::size_t>(c - 1)].format == nullptr &&
                                   layout.columns[static_cast<std::size_t>(c - 1)].width != 0;
                cells.push_back({s, r, c, !named, sheets.NumberRC(r, c), named ? text : std::string()});
            }
    }
    sheets.Sheet(1, 0);
    return cells;
}

// A frame of the single layout's five sheets and formats, as the editor's.
CSpreadFrame* ReferenceFrame() {
    CSpreadFrame* frame = tSingleEdgeSheets("Reference", kEdgeSheetRows);
    frame->StartLongOp();
    for (int s = 1; s <= kEdgeSheetCount; ++s) {
        const EdgeSheetLayout& layout = edgeSheetLayout(s, false);
        frame->Sheet(s, 0);
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            const int c = static_cast<int>(i) + 1;
            frame->ColText(c, layout.columns[i].title);
            frame->ColWidth(c, layout.columns[i].width);
            if (layout.columns[i].format)
                frame->NumberFormat(c, c, layout.columns[i].format);
        }
    }
    frame->Sheet(1, 0);
    frame->EndLongOp();
    return frame;
}

void BM_EdgeSheetsLoadAndSaveBesideTheIniListAndNumberRC(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    tEdgeSheetBench bench;
    bench.SetUp();
    coreSetDefaultInt("Vazuv", "EdgeControl", kEdgeSheetRows);
    bench.Design(rows);
    CEdgeControl* control = CEdgeControl::Create(0);
    edgeState().dualCarriageway = 0;
    if (!control || !control->SetupSingleSheet() || !control->LoadSheet())
        std::abort();
    CSpreadFrame& sheets = *control->Spread();
    const std::vector<tSheetCell> cells = FilledCells(sheets);
    // Every row of every section is in the sheets, kerb names and all.
    if (cells.size() < static_cast<std::size_t>(5 * rows * 2))
        std::abort();
    CSpreadFrame* reference = ReferenceFrame();
    const std::string path = bench.DesignPath();

    auto ours = [&] {
        dbfResetDesFile();
        if (!control->LoadSheet())
            std::abort();
        control->SaveSheet();
    };
    auto theirs = [&] {
        INI_LIST design(path.c_str());
        reference->StartLongOp();
        for (const tSheetCell& cell : cells) {
            if (cell.sheet != reference->Sheet())
                reference->Sheet(cell.sheet, 0);
            if (cell.number)
                reference->NumberRC(cell.row, cell.column, cell.value);
            else
                reference->TextRC(cell.row, cell.column, cell.text.c_str());
        }
        reference->EndLongOp();
        design.SetModified(TRUE);
        if (!design.Save())
            std::abort();
    };
    for (auto _ : state) {
        std::vector<double> oursTimes, theirTimes;
        AlternateRounds(
            kEdgeSheetRounds, [&] { oursTimes.push_back(Seconds(ours)); },
            [&] { theirTimes.push_back(Seconds(theirs)); });
        state.counters["ours_us_per_row"] = Median(oursTimes) * 1e6 / (5.0 * rows);
        state.counters["reference_us_per_row"] = Median(theirTimes) * 1e6 / (5.0 * rows);
        state.counters["ratio"] = Median(oursTimes) / Median(theirTimes);
    }
    reference->DestroyWindow();
    bench.TearDown();
}

}  // namespace

BENCHMARK(BM_EdgeSheetsLoadAndSaveBesideTheIniListAndNumberRC)
    ->Arg(1638)
    ->Arg(16384)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
