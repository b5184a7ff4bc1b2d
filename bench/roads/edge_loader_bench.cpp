// The edge control's loader on a design file of 1,638 and 16,384 rows in
// each of the five edge sections (crossfalls, widths with blanks, both
// sides' kerbs, templates; the widths, kerbs and templates at chainages of
// their own between the crossfall rows, so each completes or adds a point),
// beside Core's INI_LIST loading the same file. Ours is that load and the
// sections read into the sorted list of control points. The rounds
// alternate in the same process. Counters: microseconds a row of the five
// sections, ours and the reference's, and their ratio (target 1.5).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/ini_list.h"
#include "edges/edge_control.h"
#include "edges/edge_design_rows.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEdgeLoaderRounds = 7;

std::string EdgeDesignPath() {
    return (fs::temp_directory_path() / (std::to_string(::getpid()) + "_edges.des")).string();
}

void WriteEdgeDesign(const std::string& path, int rows) {
    std::ofstream out(path, std::ios::binary);
    char line[160];
    out << "[SuperElevation_Grade]\n";
    for (int i = 0; i < rows; ++i) {
        std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf,%.3lf,%d\n", 10.0 * i, i % 3 ? -2.0 : 4.5, -2.0 - i % 4,
                      i % 5 ? 0.0 : 20.0, i % 7);
        out << line;
    }
    out << "[SuperElevation_Width]\n";
    for (int i = 0; i < rows; ++i) {
        std::snprintf(line, sizeof line, i % 9 ? "%.3lf,%.3lf,%.3lf\n" : "%.3lf,-2147483647.000,%.3lf\n",
                      10.0 * i + 5.0, 3.5 + (i % 4) * 0.1, 3.7);
        out << line;
    }
    for (const char* side : {"KerbL", "KerbR"}) {
        out << "[SuperElevation_" << side << "]\n";
        for (int i = 0; i < rows; ++i) {
            std::snprintf(line, sizeof line, "%.3lf,%d,%d\n", 10.0 * i + (side[4] == 'L' ? 2.5 : 7.5), i % 4, i % 6);
            out << line;
        }
    }
    out << "[SuperElevation_Template]\n";
    for (int i = 0; i < rows; ++i) {
        std::snprintf(line, sizeof line, "%.3lf,Urban%d,,,,,,,,,\n", 10.0 * i, i % 3);
        out << line;
    }
}

void BM_EdgeLoaderBesideTheIniListLoad(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string path = EdgeDesignPath();
    WriteEdgeDesign(path, rows);
    EdgeLoadSettings settings;
    settings.capacity = rows;
    settings.templateIndex = [](const std::string& name) { return name.size() > 5 ? name[5] - '0' + 1 : 0; };
    int points = 0;
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kEdgeLoaderRounds,
            [&] {
                oursTimes.push_back(Seconds([&] {
                    INI_LIST design(path.c_str());
                    UI_LIST list(&CompareControlChainage);
                    points = edgeLoadDesignSections(&design, list, settings);
                }));
            },
            [&] {
                plainTimes.push_back(Seconds([&] {
                    INI_LIST design(path.c_str());
                    if (design.Count() < rows)
                        std::abort();
                }));
            });
        // Crossfall rows, width rows and both kerb rows each a point; the
        // templates complete the crossfall points.
        if (points != 4 * rows)
            std::abort();
        state.counters["ours_us_per_row"] = Median(oursTimes) * 1e6 / (5.0 * rows);
        state.counters["ini_us_per_row"] = Median(plainTimes) * 1e6 / (5.0 * rows);
        state.counters["ratio"] = Median(oursTimes) / Median(plainTimes);
    }
    fs::remove(path);
}

}  // namespace

BENCHMARK(BM_EdgeLoaderBesideTheIniListLoad)->Arg(1638)->Arg(16384)->Iterations(1)->Unit(benchmark::kMillisecond);
