// The sorted listing by name of a point database of 1,000,000 points with
// surveyors' names (a prefix of one to three letters and a number of up to
// six digits, in no order), the Database and Survey libraries started as
// their tests start them. Ours is SURVEYLISTAUTOYX with its dialogs
// answered ahead ("Listing Details" sorted by name, "Constants", the filter
// sheet passing every point, the print manager sending the report to a list
// file alone): the keys written to the work file, sorted, and the points
// listed in their order. The reference is GNU sort (C locale) of the same
// keys, one line each with the point's reference, into a file. Counters:
// the medians in s, their ratio (ours over the reference, target 1.5), the
// listed lines, and the phases of one of our runs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "survey/entry/survey_app.h"
#include "survey/points/list_name_key.h"
#include "survey/points/point_listings.h"
#include "survey_bench_site.h"

namespace {

constexpr int kListingPoints = 1000000;
constexpr int kListingRounds = 3;
constexpr double kListingCentre = 50000, kListingSide = 10000;

struct tListingSite : tSurveyBenchSite {
    CWnd bar;
    std::unique_ptr<COutputWnd> report;

    bool Build(const std::string& listFile) {
        // The report to the list file alone, as the print manager leaves it.
        coreSetDefault("Report", "Screen", "0");
        coreSetDefault("Report", "File", "1");
        coreSetDefault("Report", "Append", "0");
        coreSetDefault("Report", "FilePath", listFile.c_str());
        // A shown report window, as the program's output bar holds it.
        WriteUserFile("Datums.INI", "[Datums]\nDatum186=WGS 1984,EPSG:4326\n");
        report = std::make_unique<COutputWnd>("Report", 0);
        bar.Create(nullptr, "Output Window", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 500}, nullptr, 0);
        report->Create(nullptr, "Report", WS_CHILD | WS_VISIBLE, RECT{0, 0, 780, 460}, &bar, 100);
        if (!OpenProjectDatabase(report.get(), kListingCentre, kListingSide * 1.2))
            return false;
        const CBulkBucketWrites bulk;
        std::mt19937 random(20270101);
        std::uniform_real_distribution<double> place(-kListingSide / 2, kListingSide / 2), height(50, 150);
        std::uniform_int_distribution<int> letters(1, 3), letter(0, 25), number(1, 999999);
        bool good = true;
        for (int i = 0; i < kListingPoints && good; ++i) {
            char name[17] = "";
            int at = 0;
            for (int n = letters(random); n > 0; --n)
                name[at++] = static_cast<char>('A' + letter(random));
            std::snprintf(name + at, sizeof name - static_cast<std::size_t>(at), "%d", number(random));
            SURVCOORD rec;
            dbfPackStruct(name, kListingCentre + place(random), kListingCentre + place(random),
                          height(random), 1, rec);
            unsigned ref = 0;
            good = dbfAddCoord(rec, ref) == 1;
        }
        return good;
    }
    std::string Path(const std::string& name) const { return (m_jobs / name).string(); }
    void Close() {
        tSurveyBenchSite::Close();
        report.reset();
        bar.DestroyWindow();
    }
};

// Every point's key and reference as a line, in the database's order.
bool WriteListingKeys(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    SURVCOORD rec{};
    char reference[16];
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const ListNameKey key = surveyListNameKey(rec.name);
        std::snprintf(reference, sizeof reference, " %08x\n", ref);
        out.write(reinterpret_cast<const char*>(key.data()), key.size()) << reference;
    }
    return static_cast<bool>(out);
}

long ListingLines(const std::string& path) {
    std::ifstream in(path);
    long lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

void ListSortedByName() {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1331; check 1333");  // Listing Details: sorted by name
    uiQueueAnswer(IDOK);                            // Constants
    uiQueueAnswer(IDOK);                            // the filter sheet
    uiQueueAnswer(IDOK);                            // the print manager
    uiQueueAnswer(IDYES);                           // the list file of the round before replaced
    surveyListAutoYX();
}

void BM_PointListingSortedByName(benchmark::State& state) {
    tListingSite site;
    std::string listFile;
    if (!BenchSiteBuilt(state, site, [&] {
            listFile = site.Path("listing.txt");
            return site.Build(listFile);
        }))
        return;
    const std::string keys = site.Path("keys.txt"), sorted = site.Path("sorted.txt");
    if (!WriteListingKeys(keys)) {
        state.SkipWithError("the key file could not be written");
        site.Close();
        site.TearDown();
        return;
    }
    const std::string sortCommand = "LC_ALL=C sort -o '" + sorted + "' '" + keys + "'";
    for (auto _ : state) {
        std::vector<double> oursSeconds, theirsSeconds;
        bool sortedWell = true;
        AlternateRounds(
            kListingRounds, [&] { oursSeconds.push_back(Seconds(ListSortedByName)); },
            [&] {
                theirsSeconds.push_back(
                    Seconds([&] { sortedWell &= std::system(sortCommand.c_str()) == 0; }));
            });
        if (!sortedWell)
            state.SkipWithError("GNU sort failed");
        // The list file's last lines wait for the report window's timer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (std::chrono::steady_clock::now() < until)
            PeekAndPump();
        state.counters["ours_s"] = Median(oursSeconds);
        state.counters["gnu_sort_s"] = Median(theirsSeconds);
        state.counters["ratio"] = Median(oursSeconds) / Median(theirsSeconds);
        state.counters["listed_lines"] = static_cast<double>(ListingLines(listFile));
        state.counters["sorted_lines"] = static_cast<double>(ListingLines(sorted));
    }
    site.Close();
    site.TearDown();
}
BENCHMARK(BM_PointListingSortedByName)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
