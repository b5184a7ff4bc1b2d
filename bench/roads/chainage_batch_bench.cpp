// The index's bulk commands on a long road, run through their dialogs with
// queued answers. A batch insertion of 1,000 and 10,000 chainages with
// levels interpolated from layer 1, into a road of 1,000 chainages with
// 20-point sections that leaves a gap for them, then the batch deletion of
// the same chainages; each beside a plain sequential write of the records
// the command adds or removes (a chainage, its layer and its section record
// each) with the same report lines. The batter extraction over a road of
// 1,000 and 10,000 chainages beside a plain walk grabbing the same sections
// and layer records and storing the layers, with the same report lines.
// Rounds alternate in one process; the counters are the medians, their
// ratio and the time a chainage.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "road_of_sections_bench.h"
#include "roads/road_index_updates.h"

namespace {

constexpr int kBatchPoints = 20;
constexpr int kBatchRounds = 3;
constexpr int kBatchRoadHalf = 500;
constexpr double kBatchSpacing = 10.0;
// The gap the batches fill: from 5,000 at 1 m, between the road's halves.
constexpr double kGapStart = 5000.0;
constexpr double kSecondHalf = 15000.0;

// A crowned road between two 1:2 batters, rolling along the chainage.
XSECTION CrownedSection(double c) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.chainage = c;
    for (int k = 0; k < kBatchPoints; ++k) {
        const double offset = -15.0 + 30.0 * k / (kBatchPoints - 1);
        const double out = std::fabs(offset);
        const double level =
            100 + std::sin(c / 70) - std::min(out, 12.0) * 0.02 - std::max(out - 12, 0.0) * 0.5;
        s.points[s.count++] = {offset, level, 0, 0};
    }
    return s;
}

void StoreCrowned(double c) {
    XSECTION s = CrownedSection(c);
    dbfStoreSect(c, 1, &s);
}

std::vector<std::string> ReportLines(const COutputWnd& report) {
    std::vector<std::string> lines;
    for (int i = 0; i < report.GetLineCount(); ++i)
        lines.push_back(report.GetLine(i));
    return lines;
}

// The records of count chainages, three each, written one after another to
// a file of their own, and the report lines added.
struct tPlainRewrite {
    std::string file;
    std::vector<std::string> lines;
    int chainages = 0;

    void operator()(COutputWnd& report) const {
        report.Clear();
        unsigned char chainage[kRoadRecordSize], layer[kRoadRecordSize], section[kRoadRecordSize];
        FILE* out = std::fopen(file.c_str(), "wb");
        for (int i = 0; i < chainages; ++i) {
            CHGBASE c{};
            c.type = kChainageRecord;
            c.chainage = kGapStart + i;
            dbfEncodeChgBase(c, chainage);
            LAYBASE l{};
            l.type = kLayerRecord;
            l.chainage = c.chainage;
            dbfEncodeLayBase(l, layer);
            std::fill(section, section + kRoadRecordSize, 0);
            section[0] = kSectionDataRecord;
            std::fwrite(chainage, 1, kRoadRecordSize, out);
            std::fwrite(layer, 1, kRoadRecordSize, out);
            std::fwrite(section, 1, kRoadRecordSize, out);
        }
        std::fclose(out);
        for (const std::string& line : lines)
            report.Add(line.c_str());
    }
};

struct tChainageBatchBench : tRoadOfSectionsBench {
    void GappedRoad() {
        std::vector<double> at;
        for (int i = 0; i < kBatchRoadHalf; ++i)
            at.push_back(kBatchSpacing * i);
        for (int i = 0; i < kBatchRoadHalf; ++i)
            at.push_back(kSecondHalf + kBatchSpacing * i);
        MakeRoadAt("0," + std::to_string(at.back()), at, "", StoreCrowned);
    }
    void Insert(int chainages) {
        report->Clear();
        char answer[160];
        std::snprintf(answer, sizeof answer, "type 1019 %.0f; type 1020 %.0f; type 1122 1; check 1161",
                      kGapStart, kGapStart + chainages - 1);
        uiQueueAnswer(IDOK, answer);
        roadIndexBatchInsert();
        uiClearAnswers();
    }
    void Delete(int chainages) {
        report->Clear();
        char answer[160];
        std::snprintf(answer, sizeof answer, "type 1019 %.0f; type 1020 %.0f", kGapStart,
                      kGapStart + chainages - 1);
        uiQueueAnswer(IDOK, answer);
        roadIndexBatchDelete();
        uiClearAnswers();
    }
};

void BM_BatchInsertAndDeleteBesideSequentialWrite(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tChainageBatchBench bench;
    bench.Start("ChainageBatchBench");
    bench.GappedRoad();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "chainage_batch_bench";
    std::filesystem::create_directories(folder);
    tPlainRewrite insertWrite{(folder / "records").string(), {}, chainages};
    tPlainRewrite deleteWrite = insertWrite;
    // Once to see it works and to take its lines.
    bench.Insert(chainages);
    insertWrite.lines = ReportLines(*bench.report);
    const unsigned filled = dbfRoadSectionHeader().count;
    bench.Delete(chainages);
    deleteWrite.lines = ReportLines(*bench.report);
    const unsigned emptied = dbfRoadSectionHeader().count;
    // Every one inserted with its level, and deleted again with all it held.
    if (insertWrite.lines.size() != static_cast<std::size_t>(chainages) + 4 ||
        deleteWrite.lines.size() != static_cast<std::size_t>(chainages) + 4 ||
        insertWrite.lines[3].find("no level") != std::string::npos || filled - emptied != 3u * chainages)
        std::abort();

    std::vector<double> inserts, insertReferences, deletes, deleteReferences;
    for (auto _ : state) {
        AlternateRounds(
            kBatchRounds,
            [&] {
                inserts.push_back(Seconds([&] { bench.Insert(chainages); }));
                bench.Delete(chainages);
            },
            [&] { insertReferences.push_back(Seconds([&] { insertWrite(*bench.report); })); });
        AlternateRounds(
            kBatchRounds,
            [&] {
                bench.Insert(chainages);
                deletes.push_back(Seconds([&] { bench.Delete(chainages); }));
            },
            [&] { deleteReferences.push_back(Seconds([&] { deleteWrite(*bench.report); })); });
    }
    const double insert = Median(inserts), insertReference = Median(insertReferences);
    const double remove = Median(deletes), removeReference = Median(deleteReferences);
    state.counters["insert_ms"] = insert * 1e3;
    state.counters["insert_reference_ms"] = insertReference * 1e3;
    state.counters["insert_ratio"] = insert / insertReference;
    state.counters["insert_us_per_chainage"] = insert * 1e6 / chainages;
    state.counters["delete_ms"] = remove * 1e3;
    state.counters["delete_reference_ms"] = removeReference * 1e3;
    state.counters["delete_ratio"] = remove / removeReference;
    state.counters["delete_us_per_chainage"] = remove * 1e6 / chainages;
    std::filesystem::remove_all(folder);
    bench.Stop();
}
BENCHMARK(BM_BatchInsertAndDeleteBesideSequentialWrite)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_BatterExtractionBesideGrabAndStore(benchmark::State& state) {
    const int chainages = static_cast<int>(state.range(0));
    tChainageBatchBench bench;
    bench.Start("BatterBench");
    bench.MakeRoad(chainages, kBatchSpacing, "", StoreCrowned);
    const double last = kBatchSpacing * (chainages - 1);
    char answer[160];
    std::snprintf(answer, sizeof answer, "type 1019 0; type 1020 %.0f; check 1169", last);
    auto extract = [&] {
        bench.report->Clear();
        uiQueueAnswer(IDOK, answer);
        roadIndexBatterExtraction();
        uiClearAnswers();
    };
    extract();
    const std::vector<std::string> lines = ReportLines(*bench.report);
    if (lines.size() != static_cast<std::size_t>(chainages) + 6 ||
        lines[5].find("2.000") == std::string::npos)
        std::abort();
    // The walk, the grabs and the store of each chainage, and the lines.
    auto section = std::make_unique<XSECTION>();
    auto grabAndStore = [&] {
        bench.report->Clear();
        std::size_t next = 0;
        for (; next < 5; ++next)
            bench.report->Add(lines[next].c_str());
        double c = 0;
        for (unsigned at = dbfFindChainage(c, 1); at != 0 && c != kNoChainage && c <= last;
             at = dbfNextChainage(c, 0)) {
            section->capacity = kSectionCapacity;
            dbfGrabSect(c, 1, section.get());
            LAYBASE layer{};
            dbfGrabLayer(c, 1, &layer);
            layer.batterFlag = 1;
            dbfStoreLayer(c, 1, &layer);
            bench.report->Add(lines[next++].c_str());
        }
        while (next < lines.size())
            bench.report->Add(lines[next++].c_str());
    };
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kBatchRounds, [&] { ours.push_back(Seconds(extract)); },
            [&] { theirs.push_back(Seconds(grabAndStore)); });
    const double a = Median(ours), b = Median(theirs);
    state.counters["extract_ms"] = a * 1e3;
    state.counters["reference_ms"] = b * 1e3;
    state.counters["ratio"] = a / b;
    state.counters["us_per_chainage"] = a * 1e6 / chainages;
    state.counters["reference_us_per_chainage"] = b * 1e6 / chainages;
    bench.Stop();
}
BENCHMARK(BM_BatterExtractionBesideGrabAndStore)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
