// Coordinating a 10 km and a 100 km alignment at 1 m intervals (10^4 and
// 10^5 points): the road's current alignment walked by Coordinate with its
// listing file, every point stored as a chainage record of the road's
// section file, beside plain sequential stdio of the same output: the same
// listing lines printed to a temporary file made durable and renamed into
// place, and the same 568-byte chainage records written one after another.
// The rounds alternate in the same process. Counters: microseconds a point,
// ours and the reference's, and their ratio.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "platform/ui/modal_answers.h"
#include "shell/walk_settings.h"
#include "vazuv_fixture.h"

namespace {

constexpr int kCoordinateRounds = 5;

// The library started as its tests start it, with the paths the run needs.
class tCoordinationSite : public VazuvTest {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    std::string DesignPath() const { return RoadFile(1, "des").string(); }
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
};

// Legs of 1 km bending 20 degrees right and left in turn, each bend a
// 500 m arc between 60 m transitions.
std::string WindingDesign(int legs) {
    std::string text = "[HorizontalAlignment]\n";
    double y = 0.0;
    double x = 0.0;
    double bearing = 0.3;
    for (int i = 0; i <= legs; ++i) {
        HorPIRow pi{};
        std::snprintf(pi.name, sizeof pi.name, "W%d", i);
        if (i > 0 && i < legs) {
            pi.radius = 500.0;
            pi.trIn = pi.trOut = 60.0;
        }
        pi.y = y;
        pi.x = x;
        text += roadPILine(pi, i) + "\n";
        bearing += (i % 2 ? -1.0 : 1.0) * 20.0 * M_PI / 180.0;
        y += 1000.0 * std::sin(bearing);
        x += 1000.0 * std::cos(bearing);
    }
    return text;
}

struct tListedPoint {
    double chainage, y, x;
};

std::vector<tListedPoint> ReadListing(const std::string& path) {
    std::vector<tListedPoint> points;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        tListedPoint p{};
        if (std::sscanf(line.c_str(), "%lf,%lf,%lf", &p.chainage, &p.y, &p.x) == 3)
            points.push_back(p);
    }
    return points;
}

// The reference: the listing's lines printed and made durable, and a
// chainage record for each point written in order.
void PlainWriteCoordinates(const std::vector<tListedPoint>& points, const std::string& listing,
                           const std::string& records) {
    const std::string temporary = listing + ".tmp";
    FILE* text = std::fopen(temporary.c_str(), "w");
    FILE* binary = std::fopen(records.c_str(), "wb");
    if (!text || !binary)
        std::abort();
    unsigned char image[kRoadRecordSize];
    CHGBASE record{};
    record.type = kChainageRecord;
    std::uint32_t number = 0;
    for (const tListedPoint& p : points) {
        std::fprintf(text, "%.3lf,%.3lf,%.3lf\n", p.chainage, p.y, p.x);
        record.chainage = p.chainage;
        record.previous = number;
        record.next = ++number + 1;
        record.x = p.x;
        record.y = p.y;
        dbfEncodeChgBase(record, image);
        std::fwrite(image, 1, sizeof image, binary);
    }
    std::fflush(text);
    fsync(fileno(text));
    std::fclose(text);
    std::fclose(binary);
    std::filesystem::rename(temporary, listing);
}

void BM_CoordinationBesidePlainWritingOfItsOutput(benchmark::State& state) {
    const int kilometres = static_cast<int>(state.range(0));
    tCoordinationSite site;
    site.Start();
    std::ofstream(site.DesignPath(), std::ios::binary) << WindingDesign(kilometres);
    dbfResetDesFile();
    coreSetJobDefault("HorizCurve", "Coord", "0,1,3,3,50,1,1,0");
    CHorAlignment* alignment = roadHorizontalAlignment(0);
    if (!alignment)
        std::abort();
    horState().rowsRead = alignment->ReadAlignment();
    const std::string listing = site.Path("coords.lst");
    const auto coordinate = [&] {
        horState().operation = kHorCoordinate;
        horState().escape = 0;
        roadWalkSettings().spreadsheetOutput = 1;
        uiQueueAnswer(IDOK, listing);
        if (std::filesystem::exists(listing))
            uiQueueAnswer(IDYES);  // replaced
        if (alignment->Coordinate(0) != 1)
            std::abort();
        uiClearAnswers();
    };
    coordinate();
    const std::vector<tListedPoint> points = ReadListing(listing);
    if (points.size() < static_cast<std::size_t>(kilometres) * 900)
        std::abort();
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kCoordinateRounds, [&] { oursTimes.push_back(Seconds(coordinate)); },
            [&] {
                plainTimes.push_back(Seconds(
                    [&] { PlainWriteCoordinates(points, site.Path("plain.lst"), site.Path("plain.rbk")); }));
            });
        const double n = static_cast<double>(points.size());
        state.counters["points"] = n;
        state.counters["ours_us_per_point"] = Median(oursTimes) * 1e6 / n;
        state.counters["plain_us_per_point"] = Median(plainTimes) * 1e6 / n;
        state.counters["ratio"] = Median(oursTimes) / Median(plainTimes);
    }
    dbfKillCurrentClass();
    uiQueueAnswer(IDNO);  // the road's changes are not kept
    dbfRoadInit(0, 1);
    uiClearAnswers();
    site.Stop();
}

}  // namespace

BENCHMARK(BM_CoordinationBesidePlainWritingOfItsOutput)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
