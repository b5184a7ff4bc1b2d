// A terrain string family of a master of 500 and of 5,000 vertices (a
// meander of 1 m steps) with an offset child ("Grade, Hor Offset", 5 m to the
// right at a grade of 2 %), made through the child operation of the string
// settings and written through the strings engine:
// - its recalculation (the family file opened, the child derived from the
//   master and written, the file closed) beside GEOS's offset curve of the
//   same polyline 5 m to the right with mitred joins (the line built, offset
//   and its coordinates read out);
// - the family's strings file written new (made and listed as a new family
//   is, then both strings' headers and vertices) beside writing the same
//   bytes plainly, block by block through stdio into a new file.
// The rounds alternate in the same process. Counters: the medians at 5,000
// vertices and their ratios (targets at most 1.0 and 1.5), the microseconds
// a master vertex at 500 and at 5,000 (flat from one to the other), the
// child's and GEOS's vertices and the file's bytes.

#include <geos_c.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "measured_side.h"
#include "string_family_files.h"
#include "string_offsets.h"
#include "terrain_site.h"

namespace {

constexpr int kStringFamilyRounds = 5;
constexpr int kStringFamilySmall = 500, kStringFamilyLarge = 5000;
constexpr double kOffset = 5;
const tChildMaking kOffsetChild{kChildGradeHorOffset, 2, kOffset, 1};

std::vector<tMasterVertex> StringFamilyMeander(int vertices) {
    std::vector<tMasterVertex> plan;
    for (int i = 0; i < vertices; ++i)
        plan.push_back({2000.0 + i, 1000 + 40 * std::sin(i / 60.0), 100 + 0.002 * i});
    return plan;
}

// GEOS's offset of the same polyline to the right (a negative width), read
// out coordinate by coordinate; the vertices it made.
class tGeosOffset {
public:
    tGeosOffset() : m_handle(GEOS_init_r()) {}
    ~tGeosOffset() { GEOS_finish_r(m_handle); }
    tGeosOffset(const tGeosOffset&) = delete;
    tGeosOffset& operator=(const tGeosOffset&) = delete;

    unsigned Run(const std::vector<tMasterVertex>& plan, double& sum) const {
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(plan.size()), 2);
        for (unsigned i = 0; i < plan.size(); ++i)
            GEOSCoordSeq_setXY_r(m_handle, sequence, i, plan[i].y, plan[i].x);  // (east, north)
        GEOSGeometry* line = GEOSGeom_createLineString_r(m_handle, sequence);
        GEOSGeometry* offset = GEOSOffsetCurve_r(m_handle, line, -kOffset, 8, GEOSBUF_JOIN_MITRE, 10);
        unsigned size = 0;
        if (offset != nullptr) {
            const GEOSCoordSequence* out = GEOSGeom_getCoordSeq_r(m_handle, offset);
            if (out != nullptr && GEOSCoordSeq_getSize_r(m_handle, out, &size) != 0)
                for (unsigned i = 0; i < size; ++i) {
                    double east = 0, north = 0;
                    GEOSCoordSeq_getXY_r(m_handle, out, i, &east, &north);
                    sum += east + north;
                }
            GEOSGeom_destroy_r(m_handle, offset);
        }
        GEOSGeom_destroy_r(m_handle, line);
        return size;
    }

private:
    GEOSContextHandle_t m_handle;
};

struct tSizedFamily {
    std::vector<tMasterVertex> plan;
    tStringFamily family;
};

void MakeSized(int vertices, tSizedFamily& sized) {
    sized.plan = StringFamilyMeander(vertices);
    MakeStringFamily(sized.plan, kOffsetChild, sized.family);
}

// The site started, the family made at both sizes, and the family's file
// (empty when it could not be made); the site is taken down by the caller.
struct tFamilySite {
    tTerrainSite site;
    tSizedFamily small, large;
    std::string path;

    tFamilySite() {
        site.SetUp();
        MakeSized(kStringFamilySmall, small);
        MakeSized(kStringFamilyLarge, large);
        path = StringFamilyFile();
    }
};

void BM_OffsetChildBesideGeosOffsetCurve(benchmark::State& state) {
    tFamilySite f;
    auto& [site, small, large, path] = f;
    const tGeosOffset geos;
    tMeasuredSide oursSmall, theirsSmall, ours, theirs;
    double sum = 0;
    unsigned geosVertices = 0;
    bool written = !path.empty();
    for (auto _ : state) {
        written = written && WriteStringFamily(path, small.family);
        AlternateRounds(
            kStringFamilyRounds, [&] { oursSmall.Run([&] { RecalculateStringFamily(path); }); },
            [&] { theirsSmall.Run([&] { geos.Run(small.plan, sum); }); });
        written = written && WriteStringFamily(path, large.family);
        AlternateRounds(
            kStringFamilyRounds, [&] { ours.Run([&] { RecalculateStringFamily(path); }); },
            [&] { theirs.Run([&] { geosVertices = geos.Run(large.plan, sum); }); });
    }
    UI_LIST child(dbfStringCompareFunc);
    if (written)
        ReadFamilyString(path, kBenchChild, child);
    site.TearDown();
    if (!written) {
        state.SkipWithError("the family could not be written");
        return;
    }
    ReportSides(state, "recalc", Median(ours.seconds), "geos", Median(theirs.seconds));
    state.counters["us_per_vertex_500"] = Median(oursSmall.seconds) / kStringFamilySmall * 1e6;
    state.counters["us_per_vertex_5000"] = Median(ours.seconds) / kStringFamilyLarge * 1e6;
    state.counters["geos_us_per_vertex_500"] = Median(theirsSmall.seconds) / kStringFamilySmall * 1e6;
    state.counters["child_vertices"] = child.Count();
    state.counters["geos_vertices"] = geosVertices;
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_OffsetChildBesideGeosOffsetCurve)->Unit(benchmark::kMillisecond)->Iterations(1);

std::vector<char> StringFamilyFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes written to a new file at path as the engine lays them out: the
// file header, then block by block.
void WriteStringFamilyPlainly(const std::string& path, const std::vector<char>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    std::fwrite(bytes.data(), 1, kStrFileHeaderSize, file);
    for (std::size_t at = kStrFileHeaderSize; at < bytes.size(); at += kStrBlockSize)
        std::fwrite(bytes.data() + at, 1, std::min(kStrBlockSize, bytes.size() - at), file);
    std::fclose(file);
}

// The family's file made new and the family written into it; false when
// either failed.
bool WriteNewFamilyFile(const std::string& path, tStringFamily& family) {
    std::filesystem::remove(path);
    return StringFamilyFile() == path && WriteStringFamily(path, family);
}

void BM_FamilyFileBesidePlainWrite(benchmark::State& state) {
    tFamilySite f;
    auto& [site, small, large, path] = f;
    const std::string plain = path + ".plain";
    tMeasuredSide oursSmall, theirsSmall, ours, theirs;
    bool written = !path.empty() && WriteNewFamilyFile(path, small.family);
    const std::vector<char> smallBytes = StringFamilyFileBytes(path);
    written = written && WriteNewFamilyFile(path, large.family);
    const std::vector<char> largeBytes = StringFamilyFileBytes(path);
    for (auto _ : state) {
        AlternateRounds(
            kStringFamilyRounds,
            [&] { oursSmall.Run([&] { written = WriteNewFamilyFile(path, small.family) && written; }); },
            [&] { theirsSmall.Run([&] { WriteStringFamilyPlainly(plain, smallBytes); }); });
        AlternateRounds(
            kStringFamilyRounds,
            [&] { ours.Run([&] { written = WriteNewFamilyFile(path, large.family) && written; }); },
            [&] { theirs.Run([&] { WriteStringFamilyPlainly(plain, largeBytes); }); });
    }
    const bool same = StringFamilyFileBytes(plain) == StringFamilyFileBytes(path);
    std::filesystem::remove(plain);
    site.TearDown();
    if (!written || !same) {
        state.SkipWithError(written ? "the plain copy differs" : "the family could not be written");
        return;
    }
    ReportSides(state, "write", Median(ours.seconds), "plain", Median(theirs.seconds));
    state.counters["us_per_vertex_500"] = Median(oursSmall.seconds) / kStringFamilySmall * 1e6;
    state.counters["us_per_vertex_5000"] = Median(ours.seconds) / kStringFamilyLarge * 1e6;
    state.counters["write_over_plain_500"] = Median(oursSmall.seconds) / Median(theirsSmall.seconds);
    state.counters["file_bytes"] = static_cast<double>(largeBytes.size());
}
BENCHMARK(BM_FamilyFileBesidePlainWrite)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
