// The ASCII layout import of 1,000,000 points with lines from a delimited
// file ("name,y,x,height,surface,line 1": chains of 100 points, each naming
// the record before it, one in ten feature lines) into an empty point
// database, the Database, Terrain and Survey libraries started as their
// tests start them. Ours is the command's work once its dialogs are done:
// the scan, the rescale of the database onto the file's square, the point
// pass and the line pass with the lines listed back (ScanPointLimits,
// surveyRescaleForImport, AddPointFile outside safe bucket mode, the polls
// paced as the import frame paces them). The
// reference reads the same file through OGR's CSV driver and makes the same
// point-database writes in the same run: each point added (dbfAddCoord)
// into a database laid on the same square, then each line (dbfAddLine)
// between the references kept in memory. Counters: the medians in seconds,
// their ratio (ours over the reference, target 1.5), the same of the
// thread's processor time (which a loaded machine disturbs less) and both
// sides' point and line counts.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_point_file.h"
#include "survey/exchange/point_limits_scan.h"
#include "terrain/terrain_app.h"

// After the window layer, whose TRUE and FALSE GDAL would define first.
#include <gdal.h>
#include <ogr_api.h>

namespace {

constexpr int kAsciiImportPoints = 1000000;
constexpr int kAsciiImportRounds = 3;
constexpr int kAsciiImportChain = 100;
constexpr double kAsciiImportCentre = 60000, kAsciiImportSite = 12000;

struct tAsciiImportSite : tSurveyBenchSite {
    COutputWnd report{"Report", 0};
    std::string points;

    void Start() {
        StartImports(&report);
        points = (m_folder / "points.csv").string();
        FILE* file = std::fopen(points.c_str(), "w");
        std::mt19937 random(20270703);
        std::uniform_real_distribution<double> across(-kAsciiImportSite / 2, kAsciiImportSite / 2);
        for (int i = 1; i <= kAsciiImportPoints; ++i) {
            const int before = i % kAsciiImportChain == 1 ? 0 : i - 1;
            std::fprintf(file, "P%d,%.3f,%.3f,%.3f,1,%d\n", i, kAsciiImportCentre + across(random),
                         kAsciiImportCentre + across(random), 100 + across(random) / 100,
                         i % 10 == 0 ? -before : before);
        }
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

// The thread's processor time of f, in seconds.
template <class F>
double AsciiImportCpuSeconds(F&& f) {
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double start = now();
    f();
    return now() - start;
}

struct tAsciiImportCounts {
    long points = 0, lines = 0;
};

tAsciiImportCounts CountStored() {
    tAsciiImportCounts counts;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        ++counts.points;
        for (const std::uint32_t line : rec.lines)
            counts.lines += line != 0 ? 1 : 0;
    }
    return counts;
}

// The import's passes; the database starts laid out on another square.
bool AsciiImportOurs(tAsciiImportSite& site) {
    if (!site.Fresh("Ours.dtm", 0, 1000))
        return false;
    // As the import frame lets the passes' polls run messages.
    const CPacedMessagePolls paced;
    surveyResetImportState();
    ASCII_OPTIONS& options = surveyImportState().options;
    options.mode = kImportAscii;
    options.delimited = true;
    options.delimiter = ',';
    importCommandSettings().surfaceMap = surveyReadSurfaceMap();
    const ASCII_LAYOUT layout = surveyExchangeLayout();
    PointScan scan;
    if (!ScanPointLimits(layout, site.points.c_str(), scan))
        return false;
    surveyRescaleForImport(scan.square);
    const ImportBucketWrites writes;
    return AddPointFile(layout, site.points.c_str(), scan.count);
}

// OGR's reading with the same writes.
bool AsciiImportReference(tAsciiImportSite& site) {
    if (!site.Fresh("Reference.dtm", kAsciiImportCentre, kAsciiImportSite + 2))
        return false;
    const char* options[] = {"HEADERS=NO", "AUTODETECT_TYPE=NO", nullptr};
    const char* drivers[] = {"CSV", nullptr};
    GDALDatasetH dataset = GDALOpenEx(site.points.c_str(), GDAL_OF_VECTOR, drivers, options, nullptr);
    if (dataset == nullptr)
        return false;
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    const CBulkBucketWrites bulk;
    std::vector<unsigned> refs;
    std::vector<int> lines;
    refs.reserve(kAsciiImportPoints);
    lines.reserve(kAsciiImportPoints);
    bool good = true;
    for (OGRFeatureH feature; (feature = OGR_L_GetNextFeature(layer)) != nullptr;) {
        char name[17] = "";
        std::snprintf(name, sizeof name, "%s", OGR_F_GetFieldAsString(feature, 0));
        SURVCOORD rec;
        dbfPackStruct(name, OGR_F_GetFieldAsDouble(feature, 1), OGR_F_GetFieldAsDouble(feature, 2),
                      OGR_F_GetFieldAsDouble(feature, 3),
                      static_cast<unsigned short>(OGR_F_GetFieldAsInteger(feature, 4)), rec);
        lines.push_back(OGR_F_GetFieldAsInteger(feature, 5));
        OGR_F_Destroy(feature);
        unsigned ref = 0;
        good &= dbfAddCoord(rec, ref) == 1;
        refs.push_back(ref);
    }
    GDALClose(dataset);
    for (std::size_t i = 0; i < refs.size(); ++i)
        if (lines[i] != 0)
            dbfAddLine(refs[i], refs[static_cast<std::size_t>(std::abs(lines[i])) - 1], lines[i] < 0 ? 1 : 0,
                       0);
    return good;
}

void BM_AsciiPointImport(benchmark::State& state) {
    GDALAllRegister();
    tAsciiImportSite site;
    site.SetUp();
    site.Start();
    for (auto _ : state) {
        std::vector<double> ours, theirs, oursCpu, theirsCpu;
        bool good = true;
        tAsciiImportCounts ourCounts, theirCounts;
        AlternateRounds(
            kAsciiImportRounds,
            [&] {
                ours.push_back(Seconds([&] {
                    oursCpu.push_back(AsciiImportCpuSeconds([&] { good &= AsciiImportOurs(site); }));
                }));
                ourCounts = CountStored();
            },
            [&] {
                theirs.push_back(Seconds([&] {
                    theirsCpu.push_back(AsciiImportCpuSeconds([&] { good &= AsciiImportReference(site); }));
                }));
                theirCounts = CountStored();
            });
        if (!good)
            state.SkipWithError("an import failed");
        state.counters["ours_s"] = Median(ours);
        state.counters["reference_s"] = Median(theirs);
        state.counters["ratio"] = Median(ours) / Median(theirs);
        state.counters["ours_cpu_s"] = Median(oursCpu);
        state.counters["reference_cpu_s"] = Median(theirsCpu);
        state.counters["cpu_ratio"] = Median(oursCpu) / Median(theirsCpu);
        state.counters["ours_points"] = static_cast<double>(ourCounts.points);
        state.counters["ours_lines"] = static_cast<double>(ourCounts.lines);
        state.counters["reference_points"] = static_cast<double>(theirCounts.points);
        state.counters["reference_lines"] = static_cast<double>(theirCounts.lines);
    }
    site.Stop();
    site.TearDown();
}
BENCHMARK(BM_AsciiPointImport)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
