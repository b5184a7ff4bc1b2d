// Element lists and SWMM input files at the sizes of large networks: loading,
// editing and saving a 100,000-line SWMM input file, and ordered insertion of
// 100,000 elements in ascending, descending and random order.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/swmm_list.h"
#include "core/ui_list.h"

namespace {

// Times a SWMM input file being loaded, edited and saved, and elements being added to a sorted
// list. The file benchmarks share one fixture, which writes the source file once and hands out a
// working copy, so saves never touch the source. The list benchmark needs no file: it feeds the
// same set of numbers in a chosen order to a UI_LIST that sorts through CompareNumbers.
constexpr int kLines = 100000;

// A temporary folder holding a SWMM input file of about kLines lines: options,
// then junctions, conduits and coordinates with comment headers and blank lines.
class SwmmFixture {
public:
    SwmmFixture() {
        // mkdtemp() replaces the X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "core_bench_XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        m_source = (m_folder / "source.inp").string();
        m_work = (m_folder / "network.inp").string();
        std::ofstream out(m_source);
        out << "[TITLE]\nBenchmark network\n\n[OPTIONS]\nFLOW_UNITS           CMS\nINFILTRATION         "
               "HORTON\n"
               "FLOW_ROUTING         DYNWAVE\nSTART_DATE           01/01/2026\n";
        // Leaves 20 lines for titles and headers and splits the rest over three sections: 99980 /
        // 3 = 33326 entries each.
        const int perSection = (kLines - 20) / 3;
        out << "\n[JUNCTIONS]\n;;Name           Elevation  MaxDepth   InitDepth\n";
        for (int i = 0; i < perSection; ++i) {
            // Pads the digits to 16 characters so that the elevations line up: J7 gets 15 spaces,
            // J33325 gets 11.
            out << 'J' << i << std::string(16 - std::to_string(i).size(), ' ') << 100 + i % 50
                << ".25      3.0        0\n";
            if (i % 1000 == 999)
                out << '\n';
        }
        out << "\n[CONDUITS]\n;;Name           From Node        To Node          Length\n";
        for (int i = 0; i < perSection; ++i)
            out << 'C' << i << "  J" << i << "  J" << i + 1 << "  " << 10 + i % 90 << ".5\n";
        out << "\n[COORDINATES]\n;;Node           X-Coord            Y-Coord\n";
        for (int i = 0; i < perSection; ++i)
            out << 'J' << i << "  " << 1000 + i << ".000  " << 5000 - i << ".000\n";
    }
    ~SwmmFixture() { std::filesystem::remove_all(m_folder); }
    // A fresh copy of the file to work on.
    const std::string& Work() {
        // Overwriting undoes whatever an earlier benchmark saved to the working file. The path
        // stays the same, so the returned reference remains valid as long as the fixture.
        std::filesystem::copy_file(m_source, m_work, std::filesystem::copy_options::overwrite_existing);
        return m_work;
    }

private:
    std::filesystem::path m_folder;
    std::string m_source;
    std::string m_work;
};

// Built at the first call and kept until the program exits, when the destructor removes the
// folder.
SwmmFixture& Fixture() {
    static SwmmFixture fixture;
    return fixture;
}

void BM_SwmmLoad(benchmark::State& state) {
    const std::string& path = Fixture().Work();
    for (auto _ : state) {
        SWMM_LIST list(path.c_str(), "  ");
        benchmark::DoNotOptimize(list.First());
        state.counters["lines"] = list.Count();
    }
}
BENCHMARK(BM_SwmmLoad)->Unit(benchmark::kMillisecond);

// Load, change 100 junctions spread through the section, append 100 conduits,
// delete 10 coordinates, then save (back-up copy, temporary file, rename).
void BM_SwmmLoadEditSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Save() changes the working file, so every iteration needs a new copy; otherwise the next
        // one would load the edits of the last. The copying is kept off the clock.
        const std::string& path = Fixture().Work();
        state.ResumeTiming();
        SWMM_LIST list(path.c_str(), "  ");
        const int perSection = (kLines - 20) / 3;
        for (int i = 0; i < 100; ++i) {
            // The step is 33326 / 100 = 333, so the keys run J0, J333, up to J32967, all of them
            // present in the section.
            const std::string key = "J" + std::to_string(i * (perSection / 100));
            list.Set("JUNCTIONS", key.c_str(), "99.00      3.0        0");
        }
        for (int i = 0; i < 100; ++i) {
            // The file's own conduits begin with C, so the N keys are new to the section.
            const std::string key = "N" + std::to_string(i);
            list.Append("CONDUITS", key.c_str(), "J1  J2  12.5");
        }
        for (int i = 0; i < 10; ++i)
            list.DeleteItem("COORDINATES", ("J" + std::to_string(i * 1000)).c_str());
        benchmark::DoNotOptimize(list.Save());
    }
}
BENCHMARK(BM_SwmmLoadEditSave)->Unit(benchmark::kMillisecond);

void BM_SwmmSaveUnchanged(benchmark::State& state) {
    const std::string& path = Fixture().Work();
    SWMM_LIST list(path.c_str(), "  ");
    for (auto _ : state) {
        // Nothing is edited here, so the list is marked as modified by hand before each save.
        // Loading happens once, outside the timed loop.
        list.SetModified(TRUE);
        benchmark::DoNotOptimize(list.Save());
    }
}
BENCHMARK(BM_SwmmSaveUnchanged)->Unit(benchmark::kMillisecond);

struct NumberEle : UI_ELEMENT {
    explicit NumberEle(int v) : value(v) {}
    int value;
};

// Gives 1, 0 or -1: listed 7 against added 3 gives 1. Comparing instead of subtracting cannot
// overflow. The casts require that a list using this function holds nothing but NumberEle objects.
int CompareNumbers(void* listed, void* added) {
    const int a = static_cast<NumberEle*>(listed)->value, b = static_cast<NumberEle*>(added)->value;
    return (a > b) - (a < b);
}

enum Order { kAscending, kDescending, kRandom };

void BM_OrderedInsert(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> values(static_cast<std::size_t>(n));
    std::iota(values.begin(), values.end(), 0);
    if (state.range(1) == kDescending)
        std::reverse(values.begin(), values.end());
    // The fixed seed repeats the same shuffle in every run, so timings can be compared.
    if (state.range(1) == kRandom)
        std::shuffle(values.begin(), values.end(), std::mt19937(7));
    for (auto _ : state) {
        UI_LIST list(CompareNumbers);
        // The time includes allocating each element as well as finding its place.
        for (int v : values)
            list.Add(new NumberEle(v));
        benchmark::DoNotOptimize(list.Last());
        // Emptying the list is left out of the time, which covers insertion only.
        state.PauseTiming();
        list.Destroy();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(1) == kAscending    ? "ascending"
                   : state.range(1) == kDescending ? "descending"
                                                   : "random");
}
// Random order runs at two sizes, so the growth can be read off: ten times the elements taking
// about a hundred times as long would mean quadratic insertion.
BENCHMARK(BM_OrderedInsert)
    ->Args({100000, kAscending})
    ->Args({100000, kDescending})
    ->Args({10000, kRandom})
    ->Args({100000, kRandom})
    ->Unit(benchmark::kMillisecond);

}  // namespace
