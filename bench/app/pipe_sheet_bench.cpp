// The pipe database sheet showing and saving a database, beside a reference
// run in the same process with the rounds alternating:
// - PipeSheetShowBesideTableRead: the sheet shows a table of the argument's
//   pipes (rows filled, the rest cleared), against reading the same records
//   from the table alone.
// - PipeSheetSaveBesideTableAppend: the sheet saves its rows whole (a table
//   written beside and renamed over), against appending the same records to
//   a new table alone.
// The counters are the medians of the rounds, their ratio and the sheet's
// time a row, which should stay flat from 10,000 to 100,000 rows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "pipe_db_spread_fixture.h"

namespace {

constexpr int kRounds = 3;

struct tPipeSheetBench : PipeSheetTest {
    void TestBody() override {}
    using PipeSheetTest::ListDatabases;
    using PipeSheetTest::MakeTable;
    using PipeSheetTest::Open;
    using PipeSheetTest::TablePath;
    using PipeSheetTest::TearDown;
};

std::vector<PipeDbRecord> ReadAll(const std::string& path) {
    std::vector<PipeDbRecord> pipes;
    CPipeDbTable table(path.c_str(), "");
    table.Open(0);
    for (int step = d4top(table.Table()); step == r4success; step = d4skip(table.Table(), 1)) {
        PipeDbRecord pipe;
        table.Read(pipe);
        pipes.push_back(pipe);
    }
    return pipes;
}

void AppendAll(const std::string& path, const std::vector<PipeDbRecord>& pipes) {
    std::filesystem::remove(path);
    std::filesystem::remove(std::filesystem::path(path).replace_extension(".mdx"));
    CPipeDbTable table(path.c_str(), "", 0);
    table.Open(0);
    for (const PipeDbRecord& pipe : pipes)
        table.Append(pipe);
    d4flush(table.Table());
}

void Report(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& theirs, int rows) {
    state.counters["sheet_s"] = Median(ours);
    state.counters["reference_s"] = Median(theirs);
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["sheet_us_per_row"] = Median(ours) / rows * 1e6;
}

void BM_PipeSheetShowBesideTableRead(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    tPipeSheetBench library;
    library.SetUp();
    const std::string path = library.MakeTable("pipes", NumberedPipes(1, rows));
    library.ListDatabases({{"Pipes", path}});
    CPipeDbSpread& sheet = library.Open();
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        AlternateRounds(
            kRounds, [&] { ours.push_back(Seconds([&] { sheet.ShowDatabase(0); })); },
            [&] { theirs.push_back(Seconds([&] { benchmark::DoNotOptimize(ReadAll(path)); })); });
    }
    Report(state, ours, theirs, rows);
    library.TearDown();
}

void BM_PipeSheetSaveBesideTableAppend(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    tPipeSheetBench library;
    library.SetUp();
    const std::vector<PipeDbRecord> pipes = NumberedPipes(1, rows);
    const std::string path = library.MakeTable("pipes", pipes);
    library.ListDatabases({{"Pipes", path}});
    CPipeDbSpread& sheet = library.Open();
    const std::string reference = library.TablePath("reference");
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        AlternateRounds(
            kRounds,
            [&] {
                sheet.Modified(1);
                uiQueueAnswer(IDYES);
                ours.push_back(Seconds([&] { sheet.SaveDatabase(0); }));
                uiClearAnswers();
            },
            [&] { theirs.push_back(Seconds([&] { AppendAll(reference, pipes); })); });
    }
    Report(state, ours, theirs, rows);
    library.TearDown();
}

BENCHMARK(BM_PipeSheetShowBesideTableRead)->Arg(10000)->Arg(30000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipeSheetSaveBesideTableAppend)->Arg(10000)->Arg(30000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
