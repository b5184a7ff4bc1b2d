// The profile boards over a road of 1,000 and 10,000 chainages, each with a
// 40-point check layer, listed with their comma-separated file; beside the
// same listing without the file followed by writing the file's bytes in one
// sequential write. Rounds alternate in one process; the counters are the
// medians, their ratio and the time a chainage.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "road_of_sections_bench.h"
#include "roads/road_setout.h"

namespace {

constexpr int kBoardPoints = 40;
constexpr int kBoardRounds = 3;
constexpr double kBoardSpacing = 5.0;

struct tBoardBench : tRoadOfSectionsBench {

    // A crowned road between two batters, rolling along the chainage.
    static XSECTION Section(double c) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        s.chainage = c;
        for (int k = 0; k < kBoardPoints; ++k) {
            const double offset = -20.0 + 40.0 * k / (kBoardPoints - 1);
            const double level =
                100 + std::sin(c / 70) - std::fabs(offset) * 0.02 +
                (std::fabs(offset) > 15 ? (std::fabs(offset) - 15) * (k < 20 ? -0.5 : 0.5) : 0);
            s.points[s.count++] = {offset, level, 0, 0};
        }
        return s;
    }

    void Road(int chainages) {
        MakeRoad(chainages, kBoardSpacing, "", [](double c) {
            XSECTION check = Section(c);
            dbfStoreSect(c, 1, &check);
        });
    }

    // The listing over the whole road, with the file when one is named.
    void List(int chainages, const std::string& file) {
        report->Clear();
        uiClearAnswers();
        char range[160];
        std::snprintf(range, sizeof range, "type 1019 0; type 1020 %g; select 1028 Layer 1; %s press 1",
                      kBoardSpacing * (chainages - 1), file.empty() ? "uncheck 1023;" : "check 1023;");
        uiQueueAnswer(IDOK, range);
        uiQueueAnswer(IDOK, "type 1038 2; type 1050 0.5; press 1");
        if (!file.empty()) {
            uiQueueAnswer(IDOK, file);
            uiQueueAnswer(IDYES);  // replacing the last round's file
        }
        roadConstructionProfileBatters();
        uiClearAnswers();
    }
};

void BM_ProfileBoardFileBesideSequentialWrite(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tBoardBench bench;
    bench.Start("BoardBench");
    bench.Road(chainages);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "board_bench";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "boards.lst").string();
    const std::string copy = (folder / "copy.lst").string();
    bench.List(chainages, file);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The header and two lines a chainage.
    if (std::count(bytes.begin(), bytes.end(), '\n') != 1 + 2L * chainages)
        std::abort();
    auto withFile = [&] { bench.List(chainages, file); };
    auto withoutFile = [&] {
        bench.List(chainages, "");
        FILE* out = std::fopen(copy.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    };
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kBoardRounds, [&] { ours.push_back(Seconds(withFile)); },
            [&] { theirs.push_back(Seconds(withoutFile)); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["with_file_ms"] = a * 1e3;
    state.counters["reference_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["us_per_chainage"] = a * 1e6 / chainages;
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    std::filesystem::remove_all(folder);
    bench.Stop();
}
BENCHMARK(BM_ProfileBoardFileBesideSequentialWrite)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
