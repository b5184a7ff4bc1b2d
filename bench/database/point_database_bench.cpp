// The point database at 1,000,000 points, each figure beside a reference run
// in the same process with the rounds alternating, so that a shared
// machine's noise falls on both:
// - AddMillionAgainstPlainWrite: adding the points to a new database and
//   closing it, against writing the closed file's bytes with fwrite + fsync;
// - NearestAgainstLinearScan: a nearest-point query in a window of +-50 m
//   with the cache warm, against a scan of the points held in an array;
// - WindowAgainstLinearScan: the points of a window holding 1 % of them,
//   against the same array scan;
// - OpenAgainstPlainRead: opening (and closing) the database again, against
//   reading the whole file with fread.
// The counters are the medians of the rounds and their ratio.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/geometry_records.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "local_projection.h"
#include "platform/proj/projection.h"
#include "point_cache.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPointDatabasePoints = 1000000;
constexpr int kPointDatabaseRounds = 3;
// One timed run makes all of these queries, while the scan beside it answers a single one.
constexpr int kQueries = 2000;
constexpr double kPointDatabaseCentre = 50000;
constexpr double kSite = 10000;
// Shared by the database query and NearestByScan, so both search the same square.
constexpr double kHalfWindow = 50;

struct Position {
    double y;
    double x;
};

// Every other key of the local projection takes its default.
double DefaultDouble(const char*, const char*, double defaultValue) {
    return defaultValue;
}
// snprintf cuts a default that is too long and still ends it within size.
void DefaultDatum(const char*, const char*, const char* defaultValue, char* buffer, int size) {
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", defaultValue);
}

// The points and the database file shared by all the benchmarks here. The process id in the folder
// name keeps two runs apart, and folder has to be declared before file, which is built from it.
struct Sample {
    fs::path folder = fs::temp_directory_path() / ("point_database_bench_" + std::to_string(::getpid()));
    std::string file = (folder / "million.dtm").string();
    std::vector<Position> points;

    Sample() {
        fs::create_directories(folder);
        // The settings source is in place before projInitGlobalConstants runs, so the constants do
        // not depend on the settings of the machine.
        projSetSettingsSource({&LocalProjection, &DefaultDouble, &DefaultDatum});
        projInitGlobalConstants();
        dbfAllocateCache(3600);  // 256 MB: every bucket of a million points stays cached
        // The fixed seed gives the same points in every run.
        std::mt19937 random(3);
        // The points fill a square of 12,247 m a side round the centre, from 43,876.5 to 56,123.5
        // each way.
        const double grid = kSite * 1.2247;
        std::uniform_real_distribution<double> across(kPointDatabaseCentre - grid / 2,
                                                      kPointDatabaseCentre + grid / 2);
        points.resize(kPointDatabasePoints);
        for (Position& p : points)
            p = {across(random), across(random)};
    }
    ~Sample() {
        // The database is closed before its cache is freed and its file removed.
        dbfCloseDbase();
        dbfFreeCache();
        fs::remove_all(folder);
    }

    // Makes the database anew under the same name and leaves it closed. After a failed addition it
    // goes on and returns false at the end. A failure to make or open it returns before the bucket
    // change mode is touched, so there is nothing to restore.
    bool Build() const {
        if (dbfMakeDbase(file.c_str(), kPointDatabaseCentre, kPointDatabaseCentre, kSite) != 1 ||
            dbfOpenDbase(file.c_str(), 0) != 1)
            return false;
        dbfSafeBucketChangeMode(0);  // as bulk additions run
        SURVCOORD rec;
        char name[17];
        bool good = true;
        for (int i = 0; i < kPointDatabasePoints; ++i) {
            std::snprintf(name, sizeof name, "P%d", i);
            dbfPackStruct(name, points[static_cast<std::size_t>(i)].y, points[static_cast<std::size_t>(i)].x,
                          0, 1, rec);
            unsigned ref = 0;
            good &= dbfAddCoord(rec, ref) == 1;
        }
        dbfCloseDbase();
        dbfSafeBucketChangeMode(1);
        return good;
    }
};

// Made at the first call, so the points are drawn once in a process and only when a benchmark
// needs them.
Sample& TheSample() {
    static Sample sample;
    return sample;
}

bool PlainWrite(const std::vector<unsigned char>& bytes, const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    // The chain stops at the first failure, while fclose below runs in every case.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                         std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    return std::fclose(out) == 0 && written;
}

std::vector<unsigned char> PointDatabaseFileBytes(const std::string& path) {
    std::vector<unsigned char> bytes(fs::file_size(path));
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in != nullptr) {
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    return bytes;
}

// Each figure is a round's seconds times its scale (to the unit of its name).
struct Timed {
    const char* name;
    double scale;
};

// Runs both sides in every round and swaps their order: reference then run in round 0, run then
// reference in round 1, reference then run in round 2. The ratio is taken from scaled figures, so
// both scales must lead to the same unit.
template <class Run, class Reference>
void Alternate(benchmark::State& state, Run run, Timed runFigure, Reference reference,
               Timed referenceFigure) {
    std::vector<double> runs;
    std::vector<double> references;
    for (int round = 0; round < kPointDatabaseRounds; ++round) {
        if (round % 2 != 0)
            runs.push_back(Seconds(run) * runFigure.scale);
        references.push_back(Seconds(reference) * referenceFigure.scale);
        if (round % 2 == 0)
            runs.push_back(Seconds(run) * runFigure.scale);
    }
    const char* runName = runFigure.name;
    const char* referenceName = referenceFigure.name;
    state.counters[runName] = Median(runs);
    state.counters[referenceName] = Median(references);
    state.counters["ratio"] = Median(runs) / Median(references);
    state.counters["rounds"] = kPointDatabaseRounds;
}

void BM_AddMillionAgainstPlainWrite(benchmark::State& state) {
    Sample& sample = TheSample();
    // An untimed build comes first, because the plain side needs the bytes of a finished file.
    if (!sample.Build())
        return state.SkipWithError("adding failed");
    const std::vector<unsigned char> bytes = PointDatabaseFileBytes(sample.file);
    const std::string plain = (sample.folder / "plain.dtm").string();
    bool good = true;
    for (auto _ : state)
        Alternate(
            state, [&] { good &= sample.Build(); }, {"add_s", 1}, [&] { good &= PlainWrite(bytes, plain); },
            {"fwrite_s", 1});
    if (!good)
        state.SkipWithError("a run failed");
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_AddMillionAgainstPlainWrite)->Unit(benchmark::kMillisecond)->Iterations(1);

// The query positions, and the nearest point of a position by scanning every point.
std::vector<Position> Queries() {
    // A seed other than that of the points: with the same one the queries would fall exactly on
    // the first 2,000 points.
    std::mt19937 random(5);
    const double grid = kSite * 1.2247;
    std::uniform_real_distribution<double> across(kPointDatabaseCentre - grid / 2,
                                                  kPointDatabaseCentre + grid / 2);
    std::vector<Position> queries(kQueries);
    for (Position& q : queries)
        q = {across(random), across(random)};
    return queries;
}

// Returns points.size() when the window holds no point. About 67 points are to be expected in one:
// a million over 12,247 m squared, times 100 m squared.
std::size_t NearestByScan(const std::vector<Position>& points, Position q) {
    std::size_t best = points.size();
    double bestDistance = 1e300;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = std::hypot(points[i].y - q.y, points[i].x - q.x);
        if (std::fabs(points[i].y - q.y) <= kHalfWindow && std::fabs(points[i].x - q.x) <= kHalfWindow &&
            d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void BM_NearestAgainstLinearScan(benchmark::State& state) {
    Sample& sample = TheSample();
    // The file of an earlier benchmark is used again; it is built here when this benchmark runs
    // alone.
    if (!std::filesystem::exists(sample.file) && !sample.Build())
        return state.SkipWithError("adding failed");
    if (dbfOpenDbase(sample.file.c_str(), 0) != 1)
        return state.SkipWithError("opening failed");
    const std::vector<Position> queries = Queries();
    unsigned found = 0;
    const auto query = [&] {
        for (const Position& q : queries) {
            // The window takes its two y limits first and then its two x limits, but the position
            // beside it goes in as x, y.
            const RRect window{q.y + kHalfWindow, q.y - kHalfWindow, q.x - kHalfWindow, q.x + kHalfWindow};
            // Counts over the warming run and the three rounds, so found can reach 8,000.
            found += dbfFindClosestInRect(window, {q.x, q.y, 0}, nullptr, 0, 0) != 0;
        }
    };
    query();  // the cache warm
    std::size_t scanned = 0;
    // Each scan picks its query from the sum of the earlier results, so no scan can be dropped or
    // worked out ahead. It answers one query, hence the scale of 1e6 against 1e6 / kQueries.
    for (auto _ : state)
        Alternate(state, query, {"query_us", 1e6 / kQueries},
                  [&] { scanned += NearestByScan(sample.points, queries[scanned % kQueries]); },
                  {"scan_us", 1e6});
    state.counters["found"] = found;
    benchmark::DoNotOptimize(scanned);
    dbfCloseDbase();
}
BENCHMARK(BM_NearestAgainstLinearScan)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WindowAgainstLinearScan(benchmark::State& state) {
    Sample& sample = TheSample();
    if (!std::filesystem::exists(sample.file) && !sample.Build())
        return state.SkipWithError("adding failed");
    if (dbfOpenDbase(sample.file.c_str(), 0) != 1)
        return state.SkipWithError("opening failed");
    // 1,224.7 m a side, so about 10,000 points are expected inside.
    const double side = kSite * 1.2247 / 10;  // a tenth of the grid each way: 1 % of the points
    RRect window{kPointDatabaseCentre + side / 2, kPointDatabaseCentre - side / 2,
                 kPointDatabaseCentre - side / 2, kPointDatabaseCentre + side / 2};
    long inWindow = 0;
    long scanned = 0;
    const auto query = [&] {
        SURVCOORD rec;
        // Set back for every run, as scanned is in the reference, so that the check at the end
        // compares one pass with one pass.
        inWindow = 0;
        // A reference of 0 ends the walk, also when the window is empty from the start.
        for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
            ++inWindow;
    };
    query();
    for (auto _ : state)
        Alternate(state, query, {"window_ms", 1e3},
                  [&] {
                      scanned = 0;
                      // Points on the border count as inside, and each comparison adds 0 or 1.
                      for (const Position& p : sample.points)
                          scanned += p.y <= window.maxY && p.y >= window.minY && p.x >= window.minX &&
                                     p.x <= window.maxX;
                  },
                  {"scan_ms", 1e3});
    state.counters["points"] = static_cast<double>(inWindow);
    // The speeds mean something only if both sides found the same number of points.
    if (inWindow != scanned)
        state.SkipWithError("the window and the scan disagree");
    dbfCloseDbase();
}
BENCHMARK(BM_WindowAgainstLinearScan)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenAgainstPlainRead(benchmark::State& state) {
    Sample& sample = TheSample();
    if (!std::filesystem::exists(sample.file) && !sample.Build())
        return state.SkipWithError("adding failed");
    bool good = true;
    std::size_t bytes = 0;
    for (auto _ : state)
        Alternate(
            state,
            [&] {
                good &= dbfOpenDbase(sample.file.c_str(), 0) == 1;
                // Closed within the timing, so that the next round has to open the file again.
                dbfCloseDbase();
            },
            {"open_s", 1}, [&] { bytes += PointDatabaseFileBytes(sample.file).size(); }, {"fread_s", 1});
    if (!good)
        state.SkipWithError("opening failed");
    // Keeps the summed sizes in use, so the reads cannot be dropped.
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_OpenAgainstPlainRead)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
