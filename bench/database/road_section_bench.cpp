// The road section file, each figure beside a reference run in the same
// process with the rounds alternating:
// - StoreSectionsAgainstSequentialWrite: 10,000 chainages of 10 layers of
//   20-point cross sections stored with dbfStoreSect into a new file, against
//   writing the finished file's bytes record by record, buffered, and against
//   the same record writes each flushed at once as the section file does;
// - FindAndNext/1000 and /10000: stepping through every chainage with
//   dbfNextChainage and finding every chainage in order with dbfFindChainage
//   (each a step from the cursor), in microseconds per step, beside a plain
//   walk of the same next links with fseek and fread: the ratios stay flat
//   when the cost per step does not grow with the file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/road/section_file.h"
#include "local_projection.h"
#include "platform/proj/projection.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChainages = 10000;
constexpr int kLayers = 10;
constexpr int kRoadSectionPoints = 20;
constexpr int kStoreRounds = 3;
constexpr double kInterval = 20;

struct RoadSectionFolder {
    fs::path path = fs::temp_directory_path() / ("road_section_bench_" + std::to_string(::getpid()));
    RoadSectionFolder() {
        fs::create_directories(path);
        projSetSettingsSource({&LocalProjection, nullptr, nullptr});
        projInitGlobalConstants();
    }
    ~RoadSectionFolder() { fs::remove_all(path); }
    std::string File(const char* name) const { return (path / name).string(); }
};

RoadSectionFolder& TheRoadSectionFolder() {
    static RoadSectionFolder folder;
    return folder;
}

XSECTION RoadSectionOf(int chainageIndex, short layer) {
    XSECTION section{};
    section.count = kRoadSectionPoints;
    for (int i = 0; i < kRoadSectionPoints; ++i)
        section.points[i] = {-10.0 + i, 100.0 + 0.01 * chainageIndex - 0.1 * layer, static_cast<double>(i),
                             static_cast<signed char>(i == 0 ? 101 : 0)};
    return section;
}

// A new file of the road; its record count, 0 when a store failed.
std::uint32_t StoreRoad(const std::string& path, int chainages, int layers) {
    fs::remove(path);
    if (dbfRoadOpenFile(path.c_str()) != 1)
        return 0;
    bool good = true;
    for (int c = 0; c < chainages; ++c) {
        for (short layer = 1; layer <= layers; ++layer) {
            XSECTION section = RoadSectionOf(c, layer);
            good &= dbfStoreSect(c * kInterval, layer, &section) == 1;
        }
    }
    const std::uint32_t count = dbfRoadSectionHeader().count;
    dbfRoadSectionsClose();
    return good ? count : 0;
}

std::vector<unsigned char> RoadSectionFileBytes(const std::string& path) {
    std::vector<unsigned char> bytes(fs::file_size(path));
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    return bytes;
}

// The bytes written a record at a time, each write flushed or not.
bool WriteRecords(const std::vector<unsigned char>& bytes, const std::string& path, bool flushEach) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    bool good = true;
    for (std::size_t at = 0; at < bytes.size(); at += kRoadRecordSize) {
        good &= std::fwrite(bytes.data() + at, 1, kRoadRecordSize, out) == kRoadRecordSize;
        if (flushEach)
            good &= std::fflush(out) == 0;
    }
    return std::fclose(out) == 0 && good;
}

void BM_StoreSectionsAgainstSequentialWrite(benchmark::State& state) {
    RoadSectionFolder& folder = TheRoadSectionFolder();
    const std::string road = folder.File("Site.1.rbk");
    const std::string plain = folder.File("plain.rbk");
    const std::uint32_t records = StoreRoad(road, kChainages, kLayers);
    if (records == 0)
        return state.SkipWithError("storing failed");
    const std::vector<unsigned char> bytes = RoadSectionFileBytes(road);
    std::vector<double> stores, sequential, flushed;
    bool good = true;
    for (auto _ : state) {
        for (int round = 0; round < kStoreRounds; ++round) {
            AlternateRounds(
                1,
                [&] {
                    stores.push_back(
                        Seconds([&] { good &= StoreRoad(road, kChainages, kLayers) == records; }));
                },
                [&] { sequential.push_back(Seconds([&] { good &= WriteRecords(bytes, plain, false); })); });
            flushed.push_back(Seconds([&] { good &= WriteRecords(bytes, plain, true); }));
        }
    }
    if (!good)
        state.SkipWithError("a run failed");
    state.counters["records"] = records;
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["store_s"] = Median(stores);
    state.counters["sequential_s"] = Median(sequential);
    state.counters["flushed_s"] = Median(flushed);
    state.counters["ratio"] = Median(stores) / Median(sequential);
    state.counters["ratio_flushed"] = Median(stores) / Median(flushed);
}
BENCHMARK(BM_StoreSectionsAgainstSequentialWrite)->Unit(benchmark::kSecond)->Iterations(1);

// Follows the next links from the first chainage record with plain reads;
// the records reached.
unsigned PlainWalk(const std::string& path, std::uint32_t first) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr)
        return 0;
    unsigned reached = 0;
    unsigned char image[kRoadRecordSize];
    for (std::uint32_t r = first; r != 0; ++reached) {
        if (std::fseek(in, static_cast<long>(r) * static_cast<long>(kRoadRecordSize), SEEK_SET) != 0 ||
            std::fread(image, 1, kRoadRecordSize, in) != kRoadRecordSize)
            break;
        std::memcpy(&r, image + 13, sizeof r);
    }
    std::fclose(in);
    return reached;
}

void BM_FindAndNext(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    const std::string road = TheRoadSectionFolder().File("Site.2.rbk");
    if (StoreRoad(road, chainages, 2) == 0 || dbfRoadOpenFile(road.c_str()) != 1)
        return state.SkipWithError("storing failed");
    std::vector<double> nextSteps, findSteps, plainSteps;
    unsigned visited = 0;
    unsigned plain = 0;
    double first = kFirstChainage;
    const unsigned firstRecord = dbfFindChainage(first, 1);
    for (auto _ : state) {
        plainSteps.push_back(Seconds([&] { plain += PlainWalk(road, firstRecord); }) / chainages);
        nextSteps.push_back(Seconds([&] {
                                double chainage = kFirstChainage;
                                for (unsigned r = dbfFindChainage(chainage, 0); r != 0;
                                     r = dbfNextChainage(chainage, 0))
                                    ++visited;
                            }) /
                            chainages);
        findSteps.push_back(Seconds([&] {
                                for (int c = 0; c < chainages; ++c) {
                                    double chainage = c * kInterval + kInterval / 2;
                                    visited += dbfFindChainage(chainage, 1) != 0;
                                }
                            }) /
                            chainages);
    }
    dbfRoadSectionsClose();
    if (visited != static_cast<unsigned>(2 * chainages) * state.iterations() ||
        plain != static_cast<unsigned>(chainages) * state.iterations())
        state.SkipWithError("not every chainage was reached");
    state.counters["next_us"] = Median(nextSteps) * 1e6;
    state.counters["find_us"] = Median(findSteps) * 1e6;
    state.counters["plain_us"] = Median(plainSteps) * 1e6;
    state.counters["next_ratio"] = Median(nextSteps) / Median(plainSteps);
    state.counters["find_ratio"] = Median(findSteps) / Median(plainSteps);
}
BENCHMARK(BM_FindAndNext)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
