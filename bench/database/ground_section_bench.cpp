// Ground cross sections from the terrain's lines (dbfSectionFromLines) on a
// triangulated grid of 100,000 and of 1,000,000 points, 10 m apart, beside
// GEOS: an STRtree of the same lines queried with each section line and the
// lines found intersected with it. Each size's terrain is made once per run
// (make_s); the rounds of sections alternate with GEOS's in the same process.
// Counters: microseconds a section, ours and GEOS's, their ratio, the
// crossings found (the same on both sides, or the run fails), and walk_us,
// the point database's walk over a section's rectangle alone.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/road/ground_sections.h"
#include "database/strings/xsection.h"
#include "ground_frame.h"
#include "ground_geos_reference.h"
#include "local_projection.h"
#include "platform/proj/projection.h"
#include "point_cache.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSpacing = 10;
constexpr double kGroundSectionCentre = 50000;
constexpr int kSections = 500;
constexpr int kGroundSectionRounds = 5;
constexpr double kHalfWidth = 30;  // the section's limits either side
constexpr double kSearch = 45;     // reaches every line end that can cross it

double Ground(double y, double x) {
    return 100 + 0.01 * (y - kGroundSectionCentre) +
           (x < kGroundSectionCentre ? 0.02 : -0.03) * (x - kGroundSectionCentre);
}

struct GroundSectionLine {
    double y;
    double x;
    double dy;
    double dx;
};

// One terrain in its database, and its lines for GEOS.
class Terrain {
public:
    explicit Terrain(int points) : m_side(static_cast<int>(std::lround(std::sqrt(points)))) {
        fs::create_directories(m_folder);
        m_seconds = Seconds([&] { m_made = Make(); });
    }
    ~Terrain() {
        dbfCloseDbase();
        fs::remove_all(m_folder);
    }
    Terrain(const Terrain&) = delete;
    Terrain& operator=(const Terrain&) = delete;

    bool Made() const { return m_made; }
    double MakeSeconds() const { return m_seconds; }
    std::vector<TerrainLine> TakeLines() { return std::move(m_lines); }

    // Random sections over the inner part of the grid, any direction.
    std::vector<GroundSectionLine> Sections() const {
        std::mt19937 random(11);
        const double extent = kSpacing * (m_side - 1);
        std::uniform_real_distribution<double> across(Low() + 60, Low() + extent - 60);
        std::uniform_real_distribution<double> turn(0, 2 * M_PI);
        std::vector<GroundSectionLine> sections(kSections);
        for (GroundSectionLine& s : sections) {
            const double angle = turn(random);
            s = {across(random), across(random), std::sin(angle), std::cos(angle)};
        }
        return sections;
    }

private:
    double Low() const { return kGroundSectionCentre - kSpacing * (m_side - 1) / 2; }

    bool Make() {
        const double extent = kSpacing * (m_side - 1);
        if (dbfMakeDbase(m_file.c_str(), kGroundSectionCentre, kGroundSectionCentre, extent + 2 * kSpacing) !=
                1 ||
            dbfOpenDbase(m_file.c_str(), 0) != 1)
            return false;
        dbfSafeBucketChangeMode(0);  // as bulk additions run
        std::vector<unsigned> refs(static_cast<std::size_t>(m_side) * m_side);
        auto at = [&](int i, int j) -> unsigned& { return refs[static_cast<std::size_t>(i) * m_side + j]; };
        SURVCOORD rec;
        char name[17];
        bool good = true;
        for (int i = 0; i < m_side; ++i)
            for (int j = 0; j < m_side; ++j) {
                const double y = Low() + kSpacing * i;
                const double x = Low() + kSpacing * j;
                std::snprintf(name, sizeof name, "G%d", i * m_side + j);
                dbfPackStruct(name, y, x, Ground(y, x), 1, rec);
                good &= dbfAddCoord(rec, at(i, j)) == 1;
            }
        auto line = [&](int i1, int j1, int i2, int j2) {
            good &= dbfAddLine(at(i1, j1), at(i2, j2), 0, 0) == 1;
            const double y1 = Low() + kSpacing * i1, x1 = Low() + kSpacing * j1;
            const double y2 = Low() + kSpacing * i2, x2 = Low() + kSpacing * j2;
            m_lines.push_back({{x1, y1, Ground(y1, x1)}, {x2, y2, Ground(y2, x2)}});
        };
        for (int i = 0; i < m_side; ++i)
            for (int j = 0; j < m_side; ++j) {
                if (j + 1 < m_side)
                    line(i, j, i, j + 1);
                if (i + 1 < m_side)
                    line(i, j, i + 1, j);
                if (i + 1 < m_side && j + 1 < m_side)
                    line(i, j, i + 1, j + 1);
            }
        dbfSafeBucketChangeMode(1);
        return good;
    }

    int m_side;
    fs::path m_folder = fs::temp_directory_path() / ("ground_section_bench_" + std::to_string(::getpid()));
    std::string m_file = (m_folder / "terrain.dtm").string();
    std::vector<TerrainLine> m_lines;
    bool m_made = false;
    double m_seconds = 0;
};

RRect Rectangle(const GroundSectionLine& s) {
    RRect r;
    r.maxY = s.y + kSearch;
    r.minY = s.y - kSearch;
    r.minX = s.x - kSearch;
    r.maxX = s.x + kSearch;
    return r;
}

PNT_2D_record AtOffset(const GroundSectionLine& s, double offset) {
    return {s.x - offset * s.dy, s.y + offset * s.dx};
}

void BM_GroundSectionAgainstGeos(benchmark::State& state) {
    // The Escape poll runs the platform's message pump.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    projSetSettingsSource({&LocalProjection, nullptr, nullptr});
    projInitGlobalConstants();
    dbfAllocateCache(3600);  // 256 MB: every bucket of a million points stays cached

    Terrain terrain(static_cast<int>(state.range(0)));
    if (!terrain.Made())
        return state.SkipWithError("making the terrain failed");
    const GeosGroundReference geos(terrain.TakeLines());
    const std::vector<GroundSectionLine> sections = terrain.Sections();

    long ours = 0;
    long theirs = 0;
    const auto ourSections = [&] {
        ours = 0;
        XSECTION section{};
        for (const GroundSectionLine& s : sections) {
            tSectionFrame frame = {};
            frame[0][2] = s.y - s.dy;
            frame[0][3] = s.x - s.dx;
            frame[1][2] = s.y;
            frame[1][3] = s.x;
            frame[2][2] = s.y + s.dy;
            frame[2][3] = s.x + s.dx;
            dbfFrameFromTriplet(frame);
            dbfSectionFromLines(s.y, s.x, kSearch, -kHalfWidth, kHalfWidth, 0, 1, 0, frame, &section, nullptr,
                                1);
            ours += section.count;
        }
    };
    const auto geosSections = [&] {
        theirs = 0;
        for (const GroundSectionLine& s : sections)
            theirs += static_cast<long>(
                geos.Crossings(AtOffset(s, -kHalfWidth), AtOffset(s, kHalfWidth), -kHalfWidth).size());
    };
    ourSections();  // the cache warm
    std::vector<double> ourTimes;
    std::vector<double> geosTimes;
    for (auto _ : state)
        AlternateRounds(
            kGroundSectionRounds, [&] { ourTimes.push_back(Seconds(ourSections) * 1e6 / kSections); },
            [&] { geosTimes.push_back(Seconds(geosSections) * 1e6 / kSections); });
    long walked = 0;
    state.counters["walk_us"] =
        Seconds([&] {
            for (const GroundSectionLine& s : sections) {
                RRect rectangle = Rectangle(s);
                SURVCOORD rec;
                for (unsigned ref = dbfStartCoord(rec, &rectangle); ref != 0; ref = dbfNextCoord(rec, ref))
                    ++walked;
            }
        }) *
        1e6 / kSections;
    benchmark::DoNotOptimize(walked);
    state.counters["make_s"] = terrain.MakeSeconds();
    state.counters["ours_us"] = Median(ourTimes);
    state.counters["geos_us"] = Median(geosTimes);
    state.counters["ratio"] = Median(ourTimes) / Median(geosTimes);
    state.counters["crossings"] = static_cast<double>(ours) / kSections;
    if (ours != theirs)
        state.SkipWithError("the sections and GEOS disagree");
}
BENCHMARK(BM_GroundSectionAgainstGeos)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
