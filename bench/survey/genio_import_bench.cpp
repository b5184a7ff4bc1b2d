// The MOSS GENIO import of 1,000,000 points as points with break lines: a
// GENIO file of two points a line ("001FORMAT(6F12.3)"), strings of 100
// points, every tenth point of a string with a negative x (no break line to
// the point before it), into an empty point database, the Database,
// Terrain and Survey libraries started as their tests start them. Ours is
// the command's work once its dialogs are done: the scan pass, the rescale
// of the database onto the limits' square and the import pass outside safe
// bucket mode, the polls paced as the import frame paces them
// (surveyReadMossFile, surveyRescaleForImport). The reference reads and
// splits the same lines in the same run (fgets, the fields cut by column and
// read by strtod) and makes the same point-database writes into a database
// laid on the same square: each point added (dbfAddCoord) and joined to the
// one before it (dbfAddLine as a feature line). Counters: the medians in
// seconds, their ratio (ours over the reference, target 1.5) and both sides'
// point and line counts.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "../ratio_rounds.h"
#include "core/data_folders.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_app.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database_fixture.h"
#include "output/output_wnd.h"
#include "survey/entry/survey_app.h"
#include "survey_bench_site.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/moss_import.h"
#include "terrain/terrain_app.h"

namespace {

constexpr int kGenioImportPoints = 1000000;
constexpr int kGenioImportRounds = 3;
constexpr int kGenioImportString = 100;
constexpr double kGenioImportCentre = 60000, kGenioImportSite = 12000;

struct tGenioImportSite : tSurveyBenchSite {
    COutputWnd report{"Report", 0};
    std::string genio;

    void Start() {
        StartImports(&report);
        genio = (m_folder / "strings.dtl").string();
        FILE* file = std::fopen(genio.c_str(), "w");
        std::mt19937 random(20270101);
        std::uniform_real_distribution<double> across(-kGenioImportSite / 2, kGenioImportSite / 2);
        std::fprintf(file, "GENIO\n001FORMAT(6F12.3)\n");
        for (int s = 0; s < kGenioImportPoints / kGenioImportString; ++s) {
            std::fprintf(file, "080S%-19d%10.1f%10.1f%8d\n", s % 100000, 0.0, 0.0, 3);
            for (int i = 0; i < kGenioImportString; ++i) {
                const double x = kGenioImportCentre + across(random);
                std::fprintf(file, "%12.3f%12.3f%12.3f", kGenioImportCentre + across(random), i % 10 == 9 ? -x : x,
                             100 + across(random) / 100);
                if (i % 2 == 1)
                    std::fputc('\n', file);
            }
            std::fprintf(file, "%12.3f%12.3f%12.3f\n", 0.0, 0.0, 0.0);
        }
        std::fprintf(file, "999\nFINISH\n");
        std::fclose(file);
    }
    void Stop() {
        initTerrainAPI(nullptr, nullptr, nullptr);
        initSurveyAPI(nullptr, nullptr, nullptr);
        dbfCloseDbase();
        coreSetVirtualPath("");
    }
    // A fresh empty database on the square given.
    bool Fresh(const char* name, double centre, double size) {
        dbfCloseDbase();
        const std::string file = (m_jobs / name).string();
        std::filesystem::remove(file);
        return dbfMakeDbase(file.c_str(), centre, centre, size) == 1 && dbfOpenDbase(file.c_str(), 0) == 1;
    }
};

struct tGenioImportCounts {
    long points = 0, lines = 0;
};

tGenioImportCounts GenioImportCountStored() {
    tGenioImportCounts counts;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        ++counts.points;
        for (const std::uint32_t line : rec.lines)
            counts.lines += line != 0 ? 1 : 0;
    }
    return counts;
}

// The import's passes; the database starts laid out on another square.
bool GenioImportOurs(tGenioImportSite& site) {
    if (!site.Fresh("Ours.dtm", 0, 1000))
        return false;
    const CPacedMessagePolls paced;
    surveyResetImportState();
    ImportCommandSettings& import = importCommandSettings();
    import.destinationSurface = 1;
    surveyStartSiteLimits(import.siteLimits);
    if (surveyReadMossFile(site.genio.c_str(), kMossScan, "") != 1)
        return false;
    const std::optional<ImportSquare> square = surveySiteLimitsSquare(import.siteLimits, 10);
    if (!square)
        return false;
    surveyRescaleForImport(*square);
    const ImportBucketWrites writes;
    return surveyReadMossFile(site.genio.c_str(), kMossImport, "") == 1;
}

double GenioImportField(const char* line, std::size_t length, std::size_t field) {
    const std::size_t at = field * 12;
    if (at >= length)
        return 0;
    char text[13] = {};
    std::memcpy(text, line + at, std::min<std::size_t>(12, length - at));
    return std::strtod(text, nullptr);
}

// The same lines read and split, with the same writes.
bool GenioImportReference(tGenioImportSite& site) {
    if (!site.Fresh("Reference.dtm", kGenioImportCentre, kGenioImportSite + 2))
        return false;
    FILE* file = std::fopen(site.genio.c_str(), "rb");
    if (file == nullptr)
        return false;
    const CBulkBucketWrites bulk;
    char line[512];
    char label[17] = "";
    bool inString = false, good = true;
    unsigned previous = 0;
    while (std::fgets(line, sizeof line, file) != nullptr) {
        std::size_t length = std::strcspn(line, "\r\n");
        if (!inString) {
            if (std::strncmp(line, "080", 3) == 0) {
                std::snprintf(label, sizeof label, "%.11s", line + 3);
                label[std::strcspn(label, " ,")] = 0;
                inString = true;
                previous = 0;
            } else if (std::strncmp(line, "999", 3) == 0) {
                break;
            }
            continue;
        }
        for (std::size_t k = 0; k < 2 && inString; ++k) {
            const double y = GenioImportField(line, length, 3 * k), x = GenioImportField(line, length, 3 * k + 1);
            if (std::fabs(y) <= 1e-12 && std::fabs(x) <= 1e-12) {
                inString = false;
                break;
            }
            SURVCOORD rec;
            dbfPackStruct(label, std::fabs(y), std::fabs(x), GenioImportField(line, length, 3 * k + 2), 1, rec);
            unsigned ref = 0;
            good &= dbfAddCoord(rec, ref) == 1;
            if (previous != 0 && x > 1e-12)
                dbfAddLine(previous, ref, 1, 0);
            previous = ref;
        }
    }
    std::fclose(file);
    return good;
}

void BM_GenioImport(benchmark::State& state) {
    tGenioImportSite site;
    site.SetUp();
    site.Start();
    for (auto _ : state) {
        std::vector<double> ours, theirs;
        bool good = true;
        tGenioImportCounts ourCounts, theirCounts;
        AlternateRounds(
            kGenioImportRounds,
            [&] {
                ours.push_back(Seconds([&] { good &= GenioImportOurs(site); }));
                ourCounts = GenioImportCountStored();
            },
            [&] {
                theirs.push_back(Seconds([&] { good &= GenioImportReference(site); }));
                theirCounts = GenioImportCountStored();
            });
        if (!good)
            state.SkipWithError("an import failed");
        state.counters["ours_s"] = Median(ours);
        state.counters["reference_s"] = Median(theirs);
        state.counters["ratio"] = Median(ours) / Median(theirs);
        state.counters["ours_points"] = static_cast<double>(ourCounts.points);
        state.counters["ours_lines"] = static_cast<double>(ourCounts.lines);
        state.counters["reference_points"] = static_cast<double>(theirCounts.points);
        state.counters["reference_lines"] = static_cast<double>(theirCounts.lines);
    }
    site.Stop();
    site.TearDown();
}
BENCHMARK(BM_GenioImport)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
