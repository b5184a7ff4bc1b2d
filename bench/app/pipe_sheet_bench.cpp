// The pipe database sheet showing and saving a database, beside a reference
// run in the same process with the rounds alternating:
// - PipeSheetShowBesideTableRead: the sheet shows a table of the argument's
//   pipes (rows filled, the rest cleared), against reading the same records
//   from the table alone.
// - PipeSheetSaveBesideTableAppend: the sheet saves its rows whole (a table
//   written beside and renamed over), against appending the same records to
//   a new table alone.
// - PipeTextImportBesideCellWrites: the text import's Finish writes a file's
//   lines as rows, against writing the same texts into the same cells alone.
// - PipesFromDrawingBesideCellWrites: a layer's lines and their level texts
//   into rows, against writing the same cells alone.
// - NearestLevelTextsBesideStrtree: the level text nearest each pipe end
//   (the index built and asked), against GEOS's STRtree built over the same
//   insertion points and asked for the nearest.
// The counters are the medians of the rounds, their ratio and the sheet's
// time a row, which should stay flat from 10,000 to 100,000 rows.

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/window/cad_window.h"
#include "core/ini_list.h"
#include "pipe_db_spread_fixture.h"
#include "pipes/pipe_import_main.h"
#include "pipes/pipes_from_drawing.h"
#include "pipes/pipes_from_drawing_texts.h"

namespace {

// An odd number, so the median of a side's times is one of the measured times and a single slow
// round cannot set the figure.
constexpr int kPipeSheetRounds = 3;

// The tests' fixture used outside a test runner: the empty TestBody makes it a class that can be
// created, and the using lines let the benchmarks call its helpers. No runner calls SetUp and
// TearDown here, so a benchmark has to call both itself, and it lists its databases before it
// opens the sheet.
struct tPipeSheetBench : PipeSheetTest {
    void TestBody() override {}
    using PipeSheetTest::ListDatabases;
    using PipeSheetTest::MakeTable;
    using PipeSheetTest::Open;
    using PipeSheetTest::TablePath;
    using PipeSheetTest::TearDown;
    // The text import benchmark writes its input file in here, in the fixture's own folder.
    std::string Folder() const { return m_folder.string(); }
};

// The sheet emptied between rounds, so each starts from row 1 unasked.
void EmptySheet(CPipeDbSpread& sheet) {
    sheet.ClearRows(1, sheet.LastUsedRow());
}

// The cells a row of the import holds, written straight into the sheet.
void WriteCells(CPipeDbSpread& sheet, const std::vector<std::vector<std::string>>& rows) {
    // Room for all the rows is made once, before the first cell is written, and the whole fill
    // sits between the StartLongOp and EndLongOp calls, which must stay paired.
    sheet.StartLongOp();
    sheet.MakeRoomFor(static_cast<int>(rows.size()));
    // The vectors count from 0 and the sheet from 1, so rows[0][0] goes to row 1, column 1.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            sheet.TextRC(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c].c_str());
    sheet.EndLongOp();
}

// Opens the table anew at each call, so the opening is part of the time measured for the
// reference.
std::vector<PipeDbRecord> ReadAll(const std::string& path) {
    std::vector<PipeDbRecord> pipes;
    CPipeDbTable table(path.c_str(), "");
    table.Open(0);
    // d4top gives r4success on the first record and d4skip gives another code once it passes the
    // last, which ends the loop. An empty table ends it at d4top, and the result is then an empty
    // list.
    for (int step = d4top(table.Table()); step == r4success; step = d4skip(table.Table(), 1)) {
        // Made anew for each record, so nothing read from one pipe is carried into the next.
        PipeDbRecord pipe;
        table.Read(pipe);
        pipes.push_back(pipe);
    }
    return pipes;
}

// The old table is removed first, because it is left from the round before: without that, 10,000
// pipes would become 20,000 in the second round and 30,000 in the third. Removing a file that does
// not exist is no error, so the first round passes here too.
void AppendAll(const std::string& path, const std::vector<PipeDbRecord>& pipes) {
    std::filesystem::remove(path);
    // The index file of the same name goes with the table, so that no index of the deleted records
    // is left beside the new one.
    std::filesystem::remove(std::filesystem::path(path).replace_extension(".mdx"));
    CPipeDbTable table(path.c_str(), "", 0);
    table.Open(0);
    for (const PipeDbRecord& pipe : pipes)
        table.Append(pipe);
    // Flushed within the timed call, so the reference also pays for handing its buffered records
    // to the disk.
    d4flush(table.Table());
}

// Both lists must hold at least one time. A ratio above 1 means the sheet's side took longer than
// the reference. The last counter turns seconds into microseconds a row: a median of 0.2 s for
// 10,000 rows gives 20.
void Report(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& theirs,
            int rows) {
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
        // The sheet is not emptied between these rounds, so a later round shows the table over the
        // rows of the one before. DoNotOptimize keeps the compiler from dropping a read whose
        // result is not used.
        AlternateRounds(
            kPipeSheetRounds, [&] { ours.push_back(Seconds([&] { sheet.ShowDatabase(0); })); },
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
            kPipeSheetRounds,
            [&] {
                // Marked as changed before each round, so that a round does not depend on the
                // state the previous save left behind.
                sheet.Modified(1);
                // The answer is queued before the save, so a question it asks gets its yes with no
                // person there. Answers left over are cleared afterwards and cannot reach a later
                // round. Both calls stay outside the timed part.
                uiQueueAnswer(IDYES);
                ours.push_back(Seconds([&] { sheet.SaveDatabase(0); }));
                uiClearAnswers();
            },
            [&] { theirs.push_back(Seconds([&] { AppendAll(reference, pipes); })); });
    }
    Report(state, ours, theirs, rows);
    library.TearDown();
}

void BM_PipeTextImportBesideCellWrites(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    tPipeSheetBench library;
    library.SetUp();
    library.ListDatabases({{"Pipes", library.MakeTable("pipes", {})}});
    CPipeDbSpread& sheet = library.Open();
    const std::string file = library.Folder() + "/pipes.csv";
    std::vector<std::vector<std::string>> cells;
    {
        // The inner braces close the stream, and so write out its last lines, before INI_LIST
        // reads the file below.
        std::ofstream out(file);
        for (int n = 1; n <= rows; ++n) {
            const PipeDbRecord p = NumberedPipe(n);
            // The same texts serve both sides: they go into the file for the import and straight
            // into the cells for the reference.
            cells.push_back({p.name, std::to_string(p.y1), std::to_string(p.x1), std::to_string(p.invert1),
                             std::to_string(p.y2), std::to_string(p.x2), std::to_string(p.invert2), p.type,
                             std::to_string(p.outsideSize1), std::to_string(p.outsideSize2), "0"});
            // The last text of a row, the "0", is left out of the file. Of the eleven texts, c
            // runs over the first ten: a comma follows each of the first nine and a line end the
            // tenth.
            for (std::size_t c = 0; c + 1 < cells.back().size(); ++c)
                out << cells.back()[c] << (c + 2 < cells.back().size() ? "," : "\n");
        }
    }
    INI_LIST lines(file.c_str(), "=");
    CPipeImportMain wizard("Import ASCII", nullptr);
    wizard.SetList(lines);
    wizard.SetSheet(&sheet);
    // Kind 0 is left out and each other kind is paired with the number one below it: kind 1 with
    // 0, the place of the name in the lines written above.
    for (int kind = 1; kind < kPipeImportKinds; ++kind)
        wizard.AssignKind(kind, kind - 1);
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        AlternateRounds(
            kPipeSheetRounds,
            [&] {
                // Emptied before the clock starts, on both sides, so neither pays for clearing the
                // rows the other wrote.
                EmptySheet(sheet);
                ours.push_back(Seconds([&] { wizard.WriteRows(); }));
            },
            [&] {
                EmptySheet(sheet);
                theirs.push_back(Seconds([&] { WriteCells(sheet, cells); }));
            });
    }
    Report(state, ours, theirs, rows);
    library.TearDown();
}

// Pipes across a site, each end with its level text half a unit off.
std::vector<DrawingLevelText> LevelsAtEnds(int pipes, std::vector<std::array<double, 4>>& ends) {
    // A fixed seed, so a given number of pipes gives the same site at each run.
    std::mt19937 random(68);
    std::uniform_real_distribution<double> across(0, 20000), turn(0, 6.283);
    std::vector<DrawingLevelText> texts;
    for (int n = 0; n < pipes; ++n) {
        // Separate declarations are evaluated from left to right, which fixes the order of the
        // draws; as arguments of one call their order would be open.
        const double x = across(random), y = across(random), a = turn(random);
        // Each pipe is 30 units long. The ends are added to the caller's list, which must come in
        // empty for entry n to belong to pipe n.
        ends.push_back({x, y, x + 30 * std::cos(a), y + 30 * std::sin(a)});
        // Callers rely on this order: texts 2n and 2n + 1 belong to the start and the end of pipe
        // n. Pipe 45, for instance, gets the levels 55 and 14.
        texts.push_back({x + 0.5, y, std::to_string(10 + n % 50)});
        texts.push_back({ends.back()[2], ends.back()[3] + 0.5, std::to_string(9 + n % 40)});
    }
    return texts;
}

void BM_PipesFromDrawingBesideCellWrites(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    tPipeSheetBench library;
    library.SetUp();
    library.ListDatabases({{"Pipes", library.MakeTable("pipes", {})}});
    CPipeDbSpread& sheet = library.Open();
    CCadWindow& window = library.Cad();
    std::vector<std::array<double, 4>> ends;
    const std::vector<DrawingLevelText> texts = LevelsAtEnds(rows, ends);
    std::vector<std::vector<std::string>> cells;
    for (int n = 0; n < rows; ++n) {
        const auto& e = ends[n];
        // A primitive takes three calls in this order: its shape, its header, then the adding. The
        // drawing is filled once, before the rounds, and read again in each.
        window.gsSetLine(e[0], e[1], e[2], e[3]);
        window.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0.0f, 0, 0);
        window.gsAddPrim();
        // The texts expected for this pipe: the name counts from 1, and each end takes the level
        // text made for it.
        cells.push_back({"Pipe " + std::to_string(n + 1), std::to_string(e[0]), std::to_string(e[1]),
                         texts[2 * n].text, std::to_string(e[2]), std::to_string(e[3]),
                         texts[2 * n + 1].text});
    }
    for (const DrawingLevelText& t : texts) {
        window.gsSetText(t.x, t.y, t.text.c_str());
        window.gsSetPrimHeader(6, 0, 0, 0, 1, 1, 0.0f, 0, 0);
        window.gsAddPrim();
    }
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        AlternateRounds(
            kPipeSheetRounds,
            [&] {
                EmptySheet(sheet);
                ours.push_back(Seconds([&] { pipesFromDrawingIntoRows(window, sheet, {0, true, true}); }));
            },
            [&] {
                EmptySheet(sheet);
                theirs.push_back(Seconds([&] { WriteCells(sheet, cells); }));
            });
    }
    Report(state, ours, theirs, rows);
    library.TearDown();
}

// Called by the tree during its search and directly by StrtreeLevels. The two points come in
// different forms, a text's number and a pair of coordinates, so they cannot change places; the
// context is the list the numbers refer to.
int DistanceOfPoints(const void* item, const void* query, double* distance, void* context) {
    const auto* points = static_cast<const std::vector<DrawingLevelText>*>(context);
    // Items are numbered from 1: the tree takes a null item for none.
    const DrawingLevelText& t = (*points)[reinterpret_cast<std::uintptr_t>(item) - 1];
    const auto* q = static_cast<const double*>(query);
    *distance = std::hypot(t.x - q[0], t.y - q[1]);
    // StrtreeLevels tests this result, and a 0 would leave the text out of its count.
    return 1;
}

// GEOS's STRtree over the insertion points, asked for the one nearest each
// end; the texts less than a unit away counted.
int StrtreeLevels(GEOSContextHandle_t geos, std::vector<DrawingLevelText>& texts,
                  const std::vector<std::array<double, 4>>& ends) {
    // The tree is built within the call, so its building is timed as the index's is in
    // IndexLevels. The 10 is the node capacity.
    GEOSSTRtree* tree = GEOSSTRtree_create_r(geos, 10);
    std::vector<GEOSGeometry*> points;
    points.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        points.push_back(GEOSGeom_createPointFromXY_r(geos, texts[i].x, texts[i].y));
        GEOSSTRtree_insert_r(geos, tree, points.back(), reinterpret_cast<void*>(i + 1));
    }
    int found = 0;
    for (const auto& e : ends)
        for (int end = 0; end < 2; ++end) {
            // An entry holds x and y of the start, then of the end: end 0 takes values 0 and 1,
            // end 1 takes 2 and 3.
            const double q[2] = {e[2 * end], e[2 * end + 1]};
            GEOSGeometry* at = GEOSGeom_createPointFromXY_r(geos, q[0], q[1]);
            // The same point is given twice: the geometry supplies the bounds the tree searches
            // by, and q is what DistanceOfPoints receives, so the two must agree.
            const void* nearest = GEOSSTRtree_nearest_generic_r(geos, tree, q, at, DistanceOfPoints, &texts);
            GEOSGeom_destroy_r(geos, at);
            double distance = 0;
            // The tree returns its nearest text however far off it is, so the distance is worked
            // out again and the limit applied here.
            if (nearest != nullptr && DistanceOfPoints(nearest, q, &distance, &texts) &&
                distance < 1.0 - 2e-12)
                ++found;
        }
    // The tree goes before the points it was built from, so it never outlives them.
    GEOSSTRtree_destroy_r(geos, tree);
    for (GEOSGeometry* p : points)
        GEOSGeom_destroy_r(geos, p);
    return found;
}

// Each comparison counts as 0 or 1, so a pipe adds at most 2.
int IndexLevels(const std::vector<DrawingLevelText>& texts, const std::vector<std::array<double, 4>>& ends) {
    const NearestLevelTexts index(texts);
    int found = 0;
    for (const auto& e : ends)
        found += (index.Find(e[0], e[1]) != nullptr) + (index.Find(e[2], e[3]) != nullptr);
    return found;
}

void BM_NearestLevelTextsBesideStrtree(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    std::vector<std::array<double, 4>> ends;
    // Not const, because GEOS takes the list as a plain void pointer; nothing writes to it.
    std::vector<DrawingLevelText> texts = LevelsAtEnds(pipes, ends);
    // The GEOS calls all take this handle, so it is finished after the last of them.
    GEOSContextHandle_t geos = GEOS_init_r();
    if (IndexLevels(texts, ends) != StrtreeLevels(geos, texts, ends))
        state.SkipWithError("the index and GEOS found different texts");
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        AlternateRounds(
            kPipeSheetRounds,
            [&] { ours.push_back(Seconds([&] { benchmark::DoNotOptimize(IndexLevels(texts, ends)); })); },
            [&] {
                theirs.push_back(
                    Seconds([&] { benchmark::DoNotOptimize(StrtreeLevels(geos, texts, ends)); }));
            });
    }
    // A row here is a pipe, so its time covers two texts indexed and two ends asked.
    Report(state, ours, theirs, pipes);
    GEOS_finish_r(geos);
}

// One iteration, because AlternateRounds repeats the work itself. The benchmark's own time column
// therefore spans the rounds of both sides; the counters hold the figures to compare.
BENCHMARK(BM_PipeSheetShowBesideTableRead)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipeSheetSaveBesideTableAppend)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipeTextImportBesideCellWrites)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipesFromDrawingBesideCellWrites)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The argument counts pipes, so 100,000 means 200,000 level texts.
BENCHMARK(BM_NearestLevelTextsBesideStrtree)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
