// A geographical points file of 10^6 lines converted to LO 29 on a project
// with a transverse Mercator projection on WGS 84 (southern hemisphere):
// ours is the command's walk (each line read whole, its fields read, the
// position converted through the projection layer, the listing line made,
// the LO line written through AtomicFile and Escape asked); the reference
// reads the same lines with getline and strtod, converts with PROJ's
// proj_trans on the same operation and writes the same bytes through
// AtomicFile. "ratio" is ours over the reference; rounds alternate in one
// process, and the two files are compared once.

#include <benchmark/benchmark.h>
#include <proj.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/atomic_file.h"
#include "core/file_functions.h"
#include "platform/proj/projection.h"
#include "survey/conversions/geo_lo_commands.h"
#include "survey/conversions/geo_lo_listing.h"

namespace {

constexpr int kGeoLines = 1000000;
constexpr int kGeoLo = 29;
constexpr int kGeoRounds = 3;

int GeoJobInt(const char*, const char* key, int defaultValue) {
    if (std::strcmp(key, "Projection") == 0)
        return 0;
    if (std::strcmp(key, "Datum") == 0)
        return 186;
    if (std::strcmp(key, "Hemisphere") == 0)
        return 0;
    if (std::strcmp(key, "PrimeMeridian") == 0)
        return kGeoLo;
    return defaultValue;
}
double GeoJobDouble(const char*, const char*, double defaultValue) {
    return defaultValue;
}
void GeoDatum(const char*, const char*, const char*, char* buffer, int size) {
    std::snprintf(buffer, static_cast<std::size_t>(size), "WGS 1984,EPSG:4326");
}

struct GeoFiles {
    std::filesystem::path folder, input, ours, theirs;
    GeoFiles() {
        char pattern[] = "/tmp/geo_lo_bench_XXXXXX";
        folder = mkdtemp(pattern);
        input = folder / "geo.csv";
        ours = folder / "ours.dat";
        theirs = folder / "theirs.dat";
        std::ofstream out(input);
        unsigned seed = 20270101;
        auto next = [&](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
        };
        char line[128];
        for (int i = 0; i < kGeoLines; ++i) {
            std::snprintf(line, sizeof line, "P%d,-%d,%d,%d.%03d,%d,%d,%d.%03d,%d.%02d\n", i, 24 + next(4), next(60),
                          next(60), next(1000), 28 + next(2), next(60), next(60), next(1000), 1000 + next(800),
                          next(100));
            out << line;
        }
    }
    ~GeoFiles() { std::filesystem::remove_all(folder); }
};

void Ours(const GeoFiles& files) {
    FILE* input = coreFileOpen(files.input.c_str(), "rt");
    GeoLoPointFile output;
    output.Open(files.ours.string());
    surveyConvertGeoLines(input, kGeoLo, output);
    output.Commit();
    coreFileClose(input);
}

// The same file read, converted by proj_trans and written, field by field.
void Theirs(const GeoFiles& files, PJ* operation) {
    std::ifstream in(files.input);
    AtomicFile file(files.theirs.string());
    FILE* out = file.Open();
    std::string line;
    std::vector<std::string> fields;
    while (std::getline(in, line)) {
        fields.clear();
        std::size_t start = 0;
        for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
            fields.push_back(line.substr(start, comma - start));
        fields.push_back(line.substr(start));
        fields.resize(8);
        auto angle = [&](int at) {
            const double sign = !fields[at].empty() && fields[at][0] == '-' ? -1 : 1;
            return sign * (std::fabs(std::strtod(fields[at].c_str(), nullptr)) +
                           std::strtod(fields[at + 1].c_str(), nullptr) / 60 +
                           std::strtod(fields[at + 2].c_str(), nullptr) / 3600);
        };
        const double latitude = angle(1), longitude = angle(4);
        if (std::fabs(latitude) <= 1e-12 && std::fabs(longitude) <= 1e-12)
            continue;
        const PJ_COORD c = proj_trans(operation, PJ_FWD, proj_coord(latitude, longitude, 0, 0));
        // South-oriented: y west, x south.
        std::fprintf(out, "%s,%.3lf,%.3lf,%.3lf\n", fields[0].substr(0, 80).c_str(), -c.xy.x, -c.xy.y,
                     std::strtod(fields[7].c_str(), nullptr));
    }
    file.Commit();
}

void BM_GeoFileToLo(benchmark::State& state) {
    projSetSettingsSource({&GeoJobInt, &GeoJobDouble, &GeoDatum});
    projInitGlobalConstants();
    const GeoFiles files;
    PJ_CONTEXT* context = proj_context_create();
    PJ* operation = proj_create_crs_to_crs(context, "EPSG:4326",
                                           "+proj=tmerc +lat_0=0 +lon_0=29 +k=1 +x_0=0 +y_0=0 +ellps=WGS84 +type=crs",
                                           nullptr);
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        AlternateRounds(
            kGeoRounds, [&] { ours.push_back(Seconds([&] { Ours(files); })); },
            [&] { theirs.push_back(Seconds([&] { Theirs(files, operation); })); });
    }
    std::ifstream a(files.ours), b(files.theirs);
    const std::string oursText((std::istreambuf_iterator<char>(a)), {}), theirsText((std::istreambuf_iterator<char>(b)), {});
    if (oursText != theirsText)
        state.SkipWithError("the two files differ");
    state.counters["ours_s"] = Median(ours);
    state.counters["reference_s"] = Median(theirs);
    state.counters["ratio"] = Median(ours) / Median(theirs);
    proj_destroy(operation);
    proj_context_destroy(context);
}
BENCHMARK(BM_GeoFileToLo)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
