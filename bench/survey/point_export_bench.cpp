// The ASCII point export of a point database of 1,000,000 points with
// lines: a 1,000 by 1,000 grid 10 m apart over a 10 km site, each point
// joined to the next in its row (999,000 lines, every tenth a feature line),
// the Database and Survey libraries started as their tests start them. Ours
// is the whole command with its dialogs answered ahead: SURVEYEXPORTYXZ in
// the 13-field delimited layout, and SURVEYEXPORTMMAKEREXCHANGE (the filter
// sheet passing every point); both number every point in its status bytes,
// then write each with its lines as numbers. The reference writes the bytes
// that export wrote through `AtomicFile` in one write and puts the file in
// place. Counters per export: the medians in s, their ratio (ours over the
// reference, target 1.5) and the file's size.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_app.h"
#include "survey/exchange/point_export.h"
#include "survey_bench_site.h"

namespace {

constexpr int kExportSide = 1000;
constexpr int kExportRounds = 5;
constexpr double kExportCentre = 50000, kExportSpacing = 10;

struct tExportSite : tSurveyBenchSite {
    COutputWnd report{"Report", 0};

    bool Build() {
        if (!OpenProjectDatabase(&report, kExportCentre, kExportSide * kExportSpacing * 1.2))
            return false;
        const CBulkBucketWrites bulk;
        std::mt19937 random(20270101);
        std::uniform_real_distribution<double> jitter(-2, 2);
        const double corner = kExportCentre - kExportSide * kExportSpacing / 2;
        bool good = true;
        for (int row = 0; row < kExportSide && good; ++row) {
            unsigned before = 0;
            for (int column = 0; column < kExportSide; ++column) {
                char name[17];
                std::snprintf(name, sizeof name, "P%d", row * kExportSide + column);
                SURVCOORD rec;
                dbfPackStruct(name, corner + column * kExportSpacing + jitter(random),
                              corner + row * kExportSpacing + jitter(random), 100 + jitter(random), 1, rec);
                unsigned ref = 0;
                good &= dbfAddCoord(rec, ref) == 1;
                if (before != 0)
                    good &= dbfAddLine(before, ref, column % 10 == 0 ? 1 : 0, 0) == 1;
                before = ref;
            }
        }
        return good;
    }
    std::string Path(const std::string& name) const { return (m_jobs / name).string(); }
};

std::string ExportedBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes through AtomicFile in one write, the file put in place.
bool WriteExportReference(const std::string& path, const std::string& bytes) {
    AtomicFile file(path);
    FILE* stream = file.Open();
    return stream != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           file.Commit();
}

struct tExportRun {
    const char* label;
    const char* file;
    void (*command)();
    // The first dialog's answer: the export dialog's Next and Finish, or the
    // exchange export's filter sheet.
    int result;
    const char* script;
};

void BM_PointExport(benchmark::State& state) {
    tExportSite site;
    if (!BenchSiteBuilt(state, site, [&] { return site.Build(); }))
        return;
    coreSetDefault("SurveyExport", "Switch", "1,0,0,0,0");
    coreSetDefault("SurveyExport", "Setting", "3,0,0,0");
    const tExportRun runs[] = {
        {"delimited", "points.csv", surveyExportAscii, 0, "press 12324; wait 1; press 12325; wait 1"},
        {"exchange", "points.tvm", surveyExportMMakerExchange, IDOK, ""},
    };
    for (auto _ : state) {
        for (const tExportRun& run : runs) {
            const std::string ours = site.Path(run.file);
            const std::string theirs = site.Path(std::string("reference.") + run.file);
            std::vector<double> oursSeconds, theirsSeconds;
            std::string bytes;
            AlternateRounds(
                kExportRounds,
                [&] {
                    uiClearAnswers();
                    uiQueueAnswer(run.result, run.script);
                    uiQueueAnswer(IDOK, ours);
                    uiQueueAnswer(IDYES);  // replace the file of the round before
                    oursSeconds.push_back(Seconds(run.command));
                    bytes = ExportedBytes(ours);
                },
                [&] { theirsSeconds.push_back(Seconds([&] { WriteExportReference(theirs, bytes); })); });
            const std::string label = run.label;
            state.counters[label + "_ours_s"] = Median(oursSeconds);
            state.counters[label + "_reference_s"] = Median(theirsSeconds);
            state.counters[label + "_ratio"] = Median(oursSeconds) / Median(theirsSeconds);
            state.counters[label + "_MB"] = static_cast<double>(bytes.size()) / 1e6;
        }
    }
    site.Close();
    site.TearDown();
}
BENCHMARK(BM_PointExport)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
