// The perspective plot (TERRAIN3DPLOT, its dialog answered OK: the Topo
// model with hidden lines, every grid line, seen from 225 degrees at 30)
// of project grid files of 10 by 10 and 20 by 20 sheets of 41 by 41 nodes
// (the capacity is 20 by 20), written by the grid volumes' own writer over
// a rolling site. The rounds alternate the two sizes in the same process;
// each plot goes into a new drawing window, let go of after its round.
// Counters: the medians (plot_10_s, plot_20_s), the cost per node of each
// (us_per_node_10, us_per_node_20) and their ratio (per_node_20_over_10,
// target flat: about 1), and the lines each plot drew.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/defaults.h"
#include "grid_volume_compute.h"
#include "plot3d_frame.h"
#include "terrain/perspective_plot.h"
#include "terrain_site.h"
#include "terrain_state.h"

namespace {

constexpr int kPlot3dRounds = 3;
constexpr double kPlot3dSpacing = 5;
constexpr double kPlot3dSheetSide = (kGridSide - 1) * kPlot3dSpacing;

double RollingHeight(double y, double x) {
    return 20 + 6 * std::sin(y / 70) + 4 * std::cos(x / 55) + 0.01 * (x - y);
}

// The project grid file of n by n sheets from (1000, 2000).
bool WriteSheets(int n) {
    GRIDHEADER header{};
    header.blocksPerRow = static_cast<std::int16_t>(n);
    header.blocks = static_cast<std::int16_t>(n * n);
    header.baseLevel = 0;
    header.spacing = kPlot3dSpacing;
    header.minY = 1000;
    header.maxY = 1000 + n * kPlot3dSheetSide;
    header.minX = 2000;
    header.maxX = 2000 + n * kPlot3dSheetSide;
    GridFileWriter writer;
    if (!writer.WriteHeader(header))
        return false;
    GridBlock block(kGridSide * kGridSide);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const RRect sheet{1000 + (j + 1) * kPlot3dSheetSide, 1000 + j * kPlot3dSheetSide,
                              2000 + i * kPlot3dSheetSide, 2000 + (i + 1) * kPlot3dSheetSide};
            for (int g = 0; g < kGridSide; ++g)
                for (int h = 0; h < kGridSide; ++h)
                    block[g * kGridSide + h] = static_cast<std::int32_t>(
                        std::lround(1000 * RollingHeight(sheet.maxY - h * kPlot3dSpacing,
                                                         sheet.minX + g * kPlot3dSpacing)));
            if (!writer.WriteSheet(block, sheet))
                return false;
        }
    return writer.Commit();
}

struct tPlotSize {
    int sheets = 0;
    std::string grid{};  // the grid file of that size, kept beside the project's
    std::vector<double> seconds{};
    int lines = 0;
};

void BM_PerspectivePlotPerNode(benchmark::State& state) {
    tTerrainSite site;
    site.SetUp();
    // A main frame that makes the plot's windows in place of the program's.
    CMDIFrameWnd* programFrame = terrainState().frame;
    Plot3DFrame frame;
    frame.CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW, RECT{0, 0, 1024, 768}, nullptr, 0);
    initTerrainAPI(&frame, &site.Cad(), nullptr);
    if (!site.MadeOrSkip(state, site.OpenDatabaseFor({1500, 2500, 3000})))
        return;
    char path[MAX_PATH] = {};
    dbfFileName(path, "grd", 2, 0);
    tPlotSize sizes[2] = {{10}, {20}};
    for (tPlotSize& size : sizes) {
        if (!WriteSheets(size.sheets)) {
            state.SkipWithError("the grid file could not be written");
            return;
        }
        size.grid = std::string(path) + std::to_string(size.sheets);
        std::filesystem::rename(path, size.grid);
    }
    coreSetJobDefault("3DPlot", "View", "1,225,30,3,0,1,1,0");
    coreSetJobDefault("3DPlot", "Pens", "1,2,3,4,5,6");
    const auto plot = [&](tPlotSize& size) {
        std::filesystem::copy_file(size.grid, path, std::filesystem::copy_options::overwrite_existing);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        size.seconds.push_back(Seconds(terrain3DPlot));
        size.lines = frame.made.empty() ? 0 : frame.made.back()->gsCountPrim(3);
        frame.made.clear();
    };
    for (auto _ : state)
        AlternateRounds(
            kPlot3dRounds, [&] { plot(sizes[0]); }, [&] { plot(sizes[1]); });
    initTerrainAPI(programFrame, &site.Cad(), nullptr);
    frame.DestroyWindow();
    site.TearDown();
    const auto perNode = [](const tPlotSize& size) {
        return Median(size.seconds) * 1e6 / (size.sheets * size.sheets * kGridSide * kGridSide);
    };
    state.counters["plot_10_s"] = Median(sizes[0].seconds);
    state.counters["plot_20_s"] = Median(sizes[1].seconds);
    state.counters["us_per_node_10"] = perNode(sizes[0]);
    state.counters["us_per_node_20"] = perNode(sizes[1]);
    state.counters["per_node_20_over_10"] = perNode(sizes[1]) / perNode(sizes[0]);
    state.counters["lines_10"] = sizes[0].lines;
    state.counters["lines_20"] = sizes[1].lines;
}

}  // namespace

BENCHMARK(BM_PerspectivePlotPerNode)->Unit(benchmark::kSecond)->Iterations(1);
