// A terrain string family of 10 strings (a master and a chain of nine
// children, each 2 m beside its parent and hanging on the parent vertex
// beside it) of 5,000 and of 50,000 vertices each, turned into DTM points
// joined by feature lines along each string and to the parent vertices
// (`stringsAddToDtm` with its children, on the open family file) in a point
// database of 1,000,000 points, beside plain sequential writing of the same
// point records (named, placed and on the surface as the conversion makes
// them) one after the other. Each run writes to a surface of its own, so
// that every run starts from the same database but for the points of the
// runs before it. The rounds alternate in the same process: twelve at
// 5,000 and one at 50,000. Counters: the medians at 5,000 (dtm_s, plain_s) and
// their ratio (target at most 1.5), the microseconds a vertex at 5,000 and
// at 50,000 (flat from one to the other), the points and lines the last run
// made.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "measured_side.h"
#include "string_family_files.h"
#include "strings_family_file.h"
#include "strings_to_dtm.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain_families.h"
#include "terrain_site.h"

namespace {

constexpr int kStringsDtmPoints = 1000000;
constexpr unsigned kStringsDtmSeed = 18110;
constexpr int kStringsDtmStrings = 10;
constexpr int kStringsDtmSmall = 5000, kStringsDtmLarge = 50000;
// An even count at 5,000, so that each side goes first as often as the other.
constexpr int kStringsDtmSmallRounds = 12, kStringsDtmLargeRounds = 1;

std::string StringsDtmName(int level) {
    return level == 0 ? std::string(kBenchMaster) : "S" + std::to_string(level);
}

// Level 0 the master: a gentle meander 800 m west to east across the site;
// each level 2 m north of the one before, its vertices at the same
// chainages, hanging on the parent's.
std::vector<UI_LIST*> MakeStringsDtmFamily(const tSurvey& survey, int vertices) {
    std::vector<UI_LIST*> family;
    for (int level = 0; level < kStringsDtmStrings; ++level) {
        auto* list = new UI_LIST(dbfStringCompareFunc);
        for (int i = 0; i < vertices; ++i) {
            const double along = 800.0 * i / (vertices - 1);
            auto* v = new CVertexEle;
            v->m_chainage = std::round(along * 1000) / 1000;
            v->m_y = survey.west + 100 + along;
            v->m_x = survey.south + 300 + 40 * std::sin(along / 90) + 2.0 * level;
            v->m_z = 100 + 0.01 * along - 0.02 * level;
            if (level > 0)
                v->m_vertexRef = v->m_chainage;
            list->Add(v);
        }
        family.push_back(list);
    }
    return family;
}

void FreeFamily(std::vector<UI_LIST*>& family) {
    for (UI_LIST* list : family)
        delete list;
    family.clear();
}

bool WriteFamily(const std::string& path, std::vector<UI_LIST*>& family) {
    std::remove(path.c_str());
    if (StringFamilyFile() != path)
        return false;
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    if (file == nullptr)
        return false;
    bool written = true;
    for (int level = 0; level < kStringsDtmStrings && written; ++level) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::snprintf(header.name, sizeof header.name, "%s", StringsDtmName(level).c_str());
        if (level + 1 < kStringsDtmStrings)
            std::snprintf(header.child1, sizeof header.child1, "%s", StringsDtmName(level + 1).c_str());
        header.master = 0;
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        written = position != 0 && dbfAddStringData(position, family[level], 0, file) == 1;
    }
    viewRoadClose(file);
    dbfStringsClose();
    return written;
}

// The point records the conversion makes, in its order.
std::vector<SURVCOORD> SameRecords(std::vector<UI_LIST*>& family, std::uint16_t surface) {
    std::vector<SURVCOORD> records;
    for (int level = 0; level < kStringsDtmStrings; ++level) {
        const std::string name = StringsDtmName(level);
        const int count = family[level]->Count();
        int number = 0;
        for (auto* v = static_cast<CVertexEle*>(family[level]->First()); v != nullptr; v = v->Next(false)) {
            std::string pointName = stringsDtmPointName(name.c_str(), ++number, count);
            SURVCOORD rec;
            dbfPackStruct(pointName.data(), v->m_y, v->m_x, v->m_z, surface, rec);
            records.push_back(rec);
        }
    }
    return records;
}

struct tStringsDtmRun {
    tMeasuredSide ours, theirs;
    long points = 0, lines = 0;
};

// Points and lines on the surface.
void CountSurface(std::uint16_t surface, long& points, long& lines) {
    points = lines = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & 0xFF) != surface)
            continue;
        ++points;
        for (std::uint32_t line : rec.lines)
            lines += line != 0 ? 1 : 0;
    }
}

bool RunStringsDtmSize(const tSurvey& survey, const std::string& path, int vertices, int rounds,
                       std::uint16_t& surface, tStringsDtmRun& run) {
    std::vector<UI_LIST*> family = MakeStringsDtmFamily(survey, vertices);
    const bool written = WriteFamily(path, family);
    std::vector<SURVCOORD> records = SameRecords(family, 1);
    FreeFamily(family);
    if (!written)
        return false;
    StringSettings& s = terrainFamilies().strings;
    s.lineType = 1;
    s.excludeTopLevel = 0;
    std::uint16_t last = 0;
    const auto ours = [&] {
        s.destinationSurface = ++surface;
        last = surface;
        dbfSetSurfaceStatus(surface, 1, 0);
        run.ours.Run([&] {
            FILE* file = stringsOpenFamilyFile(path.c_str());
            if (file != nullptr)
                stringsAddToDtm(kBenchMaster, nullptr, file, 1);
            stringsCloseFamilyFile();
            dbfStringsClose();
        });
    };
    const auto theirs = [&] {
        const std::uint16_t own = ++surface;
        dbfSetSurfaceStatus(own, 1, 0);
        for (SURVCOORD& rec : records)
            rec.surface = own;
        run.theirs.Run([&] {
            // As the conversion writes: changed buckets out as they leave the cache.
            const CBulkBucketWrites bulk;
            unsigned ref = 0;
            for (SURVCOORD& rec : records) {
                SURVCOORD copy = rec;
                dbfAddCoord(copy, ref);
            }
        });
    };
    AlternateRounds(rounds, ours, theirs);
    CountSurface(last, run.points, run.lines);
    return true;
}

void BM_StringFamilyToDtmBesidePlainPointWrites(benchmark::State& state) {
    tTerrainSite site;
    site.SetUp();
    const tSurvey survey = MakeSurvey(kStringsDtmPoints, 0, kStringsDtmSeed);
    double modelSeconds = 0;
    bool made = false;
    modelSeconds = Seconds([&] { made = site.OpenSurvey(survey); });
    if (!site.MadeOrSkip(state, made))
        return;
    const std::string path = StringFamilyFile();
    tStringsDtmRun small, large;
    std::uint16_t surface = 1;
    bool written = !path.empty();
    for (auto _ : state)
        written = written &&
                  RunStringsDtmSize(survey, path, kStringsDtmSmall, kStringsDtmSmallRounds, surface, small) &&
                  RunStringsDtmSize(survey, path, kStringsDtmLarge, kStringsDtmLargeRounds, surface, large);
    site.TearDown();
    if (!written) {
        state.SkipWithError("the family could not be written");
        return;
    }
    ReportSides(state, "dtm", Median(small.ours.seconds), "plain", Median(small.theirs.seconds));
    state.counters["us_per_vertex_5000"] =
        Median(small.ours.seconds) / (kStringsDtmSmall * kStringsDtmStrings) * 1e6;
    state.counters["us_per_vertex_50000"] =
        Median(large.ours.seconds) / (kStringsDtmLarge * kStringsDtmStrings) * 1e6;
    state.counters["plain_us_per_vertex_50000"] =
        Median(large.theirs.seconds) / (kStringsDtmLarge * kStringsDtmStrings) * 1e6;
    state.counters["dtm_over_plain_50000"] = Median(large.ours.seconds) / Median(large.theirs.seconds);
    state.counters["points_50000"] = static_cast<double>(large.points);
    state.counters["lines_50000"] = static_cast<double>(large.lines);
    state.counters["points_5000"] = static_cast<double>(small.points);
    state.counters["model_s"] = modelSeconds;
}
BENCHMARK(BM_StringFamilyToDtmBesidePlainPointWrites)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
