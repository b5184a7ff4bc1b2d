// A horizontal alignment of 1,638 and 16,384 PIs, every interior PI a curve
// with an entry and an exit transition, computed into its key points by the
// road's current alignment (read from a real design file before each
// computation, untimed, a radius a millimetre apart every other round),
// beside plain sequential reading of that design file's bytes. The rounds
// alternate in the same process. Counters: microseconds a PI, ours and the reference's,
// their ratio, and our milliseconds for the whole alignment.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "platform/ui/modal_answers.h"
#include "vazuv_fixture.h"

namespace {

constexpr int kAlignmentComputeRounds = 7;

// The Vazuv library started as its tests start it.
struct tRoadSite : VazuvTest {
    void TestBody() override {}
    void SetUp() override { VazuvTest::SetUp(); }
    void TearDown() override { VazuvTest::TearDown(); }
    std::string DesignPath() const { return RoadFile(1, "des").string(); }
};

// A zigzag of 1 km legs turning some 33 degrees each way at every PI.
std::string DesignText(int count) {
    std::string text = "[HorizontalAlignment]\n";
    for (int i = 0; i < count; ++i) {
        HorPIRow row{};
        std::snprintf(row.name, sizeof row.name, "IP%d", i);
        const bool interior = i > 0 && i < count - 1;
        row.radius = interior ? 300 + (i % 7) * 25.0 : 0;
        row.trIn = interior ? 40 + i % 3 : 0;
        row.trOut = interior ? 55.5 : 0;
        row.y = -30000 + i * 1000.0;
        row.x = 45000 + (i % 2 ? 150.0 : -150.0);
        text += roadPILine(row, i) + "\n";
    }
    return text;
}

// The reference: the design file's bytes read in order, each one summed so
// that none is skipped.
unsigned long PlainByteSum(const std::string& path) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in)
        std::abort();
    static char buffer[1 << 16];
    unsigned long sum = 0;
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        for (std::size_t i = 0; i < got; ++i)
            sum += static_cast<unsigned char>(buffer[i]);
    std::fclose(in);
    return sum;
}

void BM_AlignmentComputedBesideReadingItsDesignFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    tRoadSite site;
    site.SetUp();
    coreSetDefaultInt("Vazuv", "MaxHorCurve", count);
    std::ofstream(site.DesignPath(), std::ios::binary) << DesignText(count);
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    if (!alignment)
        std::abort();
    horState().rowsRead = alignment->ReadAlignment();
    if (horState().rowsRead != count)
        std::abort();
    unsigned long bytes = 0;
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kAlignmentComputeRounds,
            [&] {
                // Read again, untimed, with the first curve's radius a
                // millimetre apart from the last round's: a computation of
                // an array the last one started from or left is not done
                // again, and each round is a whole one.
                if (alignment->ReadAlignment() != count)
                    std::abort();
                alignment->Rows()[1].radius += oursTimes.size() % 2 ? 0.001 : 0.0;
                oursTimes.push_back(Seconds([&] {
                    if (alignment->Compute(0) != count)
                        std::abort();
                }));
            },
            [&] { plainTimes.push_back(Seconds([&] { bytes += PlainByteSum(site.DesignPath()); })); });
        benchmark::DoNotOptimize(bytes);
        state.counters["ours_us_per_pi"] = Median(oursTimes) * 1e6 / count;
        state.counters["plain_us_per_pi"] = Median(plainTimes) * 1e6 / count;
        state.counters["ratio"] = Median(oursTimes) / Median(plainTimes);
        state.counters["ours_ms"] = Median(oursTimes) * 1e3;
    }
    dbfKillCurrentClass();
    uiQueueAnswer(IDNO);  // the road's changes are not kept
    dbfRoadInit(0, 1);
    uiClearAnswers();
    site.TearDown();
}

}  // namespace

BENCHMARK(BM_AlignmentComputedBesideReadingItsDesignFile)
    ->Arg(1638)
    ->Arg(16384)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
