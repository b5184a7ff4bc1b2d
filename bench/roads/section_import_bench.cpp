// ROADIMPORTCROSS of a cross-section file of 5,000 chainages of 200 points
// (the export's layout: a header, the point lines, a closing blank line)
// into a layer of a road holding those chainages, run through its dialogs
// with queued answers, beside a plain import: the same lines read with
// fgets, split at their commas by strtod and strtol, and the same sections
// stored with dbfStoreSect, writes held as the command holds them. The
// command lists every point: the reference is measured without the report
// and with the report window taking the same lines. Rounds alternate in
// one process; the counters are the medians, their ratios and the time a
// chainage.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "road_of_sections_bench.h"
#include "roads/road_section_exchange.h"

namespace {

constexpr int kImportChainages = 5000;
constexpr int kImportPoints = 200;
constexpr int kImportRounds = 3;
constexpr double kImportSpacing = 10.0;

void WriteImportFile(const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr)
        std::abort();
    for (int i = 0; i < kImportChainages; ++i) {
        const double c = kImportSpacing * i;
        std::fprintf(out, "Chainage,%.3lf,Pts,%d\n", c, kImportPoints);
        for (int k = 0; k < kImportPoints; ++k) {
            const double offset = -50.0 + 0.5 * k;
            std::fprintf(out, "%.3lf,%.3lf,%d\n", offset,
                         100.0 + c / 1000.0 - 0.02 * (offset < 0 ? -offset : offset), k % 256);
        }
        std::fputs(" \n", out);
    }
    std::fclose(out);
}

// The plain import: each section read, split and stored, the report
// window taking the command's lines when one is given.
void PlainImport(const std::string& path, short layer, COutputWnd* report) {
    if (dbfRoadOpen() != 1)
        std::abort();
    dbfRoadHoldWrites();
    FILE* in = std::fopen(path.c_str(), "r");
    auto section = std::make_unique<XSECTION>();
    char line[512];
    char listed[64];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        if (std::strncmp(line, "Chainage,", 9) != 0)
            continue;
        const double chainage = std::strtod(line + 9, nullptr);
        section->count = 0;
        section->capacity = kSectionCapacity;
        section->chainage = chainage;
        if (report != nullptr) {
            std::snprintf(listed, sizeof listed, "  Chainage %11.3lf", chainage);
            report->Add(listed);
        }
        while (std::fgets(line, sizeof line, in) != nullptr && line[0] != ' ' &&
               section->count < kSectionCapacity) {
            char* end = nullptr;
            SECTMEM& p = section->points[section->count++];
            p.offset = std::strtod(line, &end);
            p.elevation = std::strtod(end + 1, &end);
            p.identifier = static_cast<double>(std::strtol(end + 1, nullptr, 10));
            p.code = 0;
            if (report != nullptr) {
                std::snprintf(listed, sizeof listed, "  %10.3lf %10.3lf", p.offset, p.elevation);
                report->Add(listed);
            }
        }
        if (dbfStoreSect(chainage, layer, section.get()) != 1)
            std::abort();
        if (report != nullptr)
            report->Add("");
    }
    std::fclose(in);
    if (dbfRoadReleaseWrites() == 0)
        std::abort();
    dbfRoadClose();
}

struct tSectionImportBench : tRoadOfSectionsBench {
    void Import(const std::string& path, short layer) {
        report->Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK, path);
        uiQueueAnswer(IDOK);
        char range[96];
        std::snprintf(range, sizeof range, "type 1019 0; type 1020 %.0f; select 1197 Layer %d",
                      kImportSpacing * (kImportChainages - 1), layer);
        uiQueueAnswer(IDOK, range);
        roadImportCross();
        uiClearAnswers();
    }
};

void BM_CrossSectionImportBesidePlainSplitAndStore(benchmark::State& state) {
    tSectionImportBench bench;
    bench.Start("SectionImportBench");
    // The chainages stand, each with a one-point ground, as a road's do.
    bench.MakeRoad(kImportChainages, kImportSpacing, "", [](double c) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        s.points[s.count++] = {0.0, 100.0, 0.0, 0};
        dbfStoreSect(c, 1, &s);
    });
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "section_import_bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "sections.dat").string();
    WriteImportFile(path);
    // Once each to see they work and to lay the layers down; the rounds
    // then replace sections, as an import over an earlier one does.
    bench.Import(path, 2);
    if (bench.report->GetLineCount() < kImportChainages * (kImportPoints + 2))
        std::abort();
    PlainImport(path, 3, nullptr);
    PlainImport(path, 4, bench.report.get());

    std::vector<double> ours, plain, listed;
    for (auto _ : state) {
        AlternateRounds(
            kImportRounds, [&] { ours.push_back(Seconds([&] { bench.Import(path, 2); })); },
            [&] {
                plain.push_back(Seconds([&] { PlainImport(path, 3, nullptr); }));
                bench.report->Clear();
                listed.push_back(Seconds([&] { PlainImport(path, 4, bench.report.get()); }));
            });
    }
    state.counters["import_s"] = Median(ours);
    state.counters["plain_s"] = Median(plain);
    state.counters["plain_listed_s"] = Median(listed);
    state.counters["ratio"] = Median(ours) / Median(plain);
    state.counters["ratio_listed"] = Median(ours) / Median(listed);
    state.counters["import_us_per_chainage"] = Median(ours) * 1e6 / kImportChainages;
    std::filesystem::remove_all(folder);
    bench.Stop();
}
BENCHMARK(BM_CrossSectionImportBesidePlainSplitAndStore)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
