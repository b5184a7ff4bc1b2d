// The cut and fill walk on 2,001 section pairs of 200 points each (a rough
// ground and a design wandering above and below it, its ends on the ground)
// beside GEOS computing the same two areas by overlay. The rounds alternate
// in the same process. Counters: microseconds a pair, ours and GEOS's, their
// ratio, and the largest difference of the areas.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "../ratio_rounds.h"
#include "earthworks/section_areas.h"
#include "section_areas_geos_reference.h"

namespace {

// Generates random ground and design section pairs, then has the walk and GEOS compute cut and
// fill for the same pairs, each storing its results by pair index. Generation is finished before
// any timing starts. The areas left by the last round of each side are compared afterwards, and
// the difference is reported without stopping the run.
constexpr int kSectionAreasRounds = 7;
constexpr int kSectionAreasPoints = 200;

// Interpolates on the first segment whose far end reaches x: between (0, 100) and (0.5, 101), x =
// 0.2 gives 100.4. Offsets must increase strictly, or the division could be by zero; past the last
// point the last elevation holds.
double SectionAreasGroundAt(const XSECTION& g, double x) {
    for (int i = 1; i < g.count; ++i)
        if (x <= g.points[i].offset) {
            const SECTMEM& a = g.points[i - 1];
            const SECTMEM& b = g.points[i];
            return a.elevation + (b.elevation - a.elevation) * (x - a.offset) / (b.offset - a.offset);
        }
    return g.points[g.count - 1].elevation;
}

struct tSectionAreasPair {
    XSECTION ground{};
    XSECTION design{};
};

// The generator is taken by reference so that each pair carries the sequence on; a copy would make
// all pairs alike.
tSectionAreasPair SectionAreasPair(std::mt19937& random) {
    std::uniform_real_distribution<double> step(0.2, 0.6), rise(-0.5, 0.5), level(-2, 2);
    tSectionAreasPair p;
    double x = -50, y = 100;
    for (int i = 0; i < kSectionAreasPoints; ++i) {
        p.ground.points[p.ground.count++] = {x, y, 0, 0};
        x += step(random);
        y += rise(random);
    }
    // Ground steps are at least 0.2 m, so 0.1 m inward stays within one segment and the ground
    // reaches beyond the design on both sides.
    const double left = p.ground.points[10].offset + 0.1;
    const double right = p.ground.points[kSectionAreasPoints - 10].offset - 0.1;
    for (int i = 0; i < kSectionAreasPoints; ++i) {
        const double dx = left + (right - left) * i / (kSectionAreasPoints - 1);
        // With no lift at its two ends the design meets the ground there, which closes the areas
        // between them.
        const double lift = (i == 0 || i == kSectionAreasPoints - 1) ? 0 : level(random);
        p.design.points[p.design.count++] = {dx, SectionAreasGroundAt(p.ground, dx) + lift, 0, 0};
    }
    return p;
}

void BM_SectionAreasBesideGeos(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 random(2001);
    std::vector<tSectionAreasPair> pairs;
    for (int i = 0; i < n; ++i)
        pairs.push_back(SectionAreasPair(random));
    std::vector<double> oursCut(n), oursFill(n), geosCut(n), geosFill(n);
    // Kept outside the loops and handed to each call, so one work object serves all pairs and
    // rounds.
    SectionAreaPolygon work;
    const auto ours = [&] {
        for (int i = 0; i < n; ++i) {
            SectionAreas a;
            roadSectionAreas(pairs[i].ground, pairs[i].design, a, work);
            oursCut[i] = a.cutArea;
            oursFill[i] = a.fillArea;
        }
    };
    tSectionAreasGeos geos;
    const auto theirs = [&] {
        for (int i = 0; i < n; ++i)
            geos.Areas(pairs[i].ground, pairs[i].design, geosCut[i], geosFill[i]);
    };
    for (auto _ : state) {
        std::vector<double> oursTimes, geosTimes;
        AlternateRounds(
            kSectionAreasRounds, [&] { oursTimes.push_back(Seconds(ours)); },
            [&] { geosTimes.push_back(Seconds(theirs)); });
        double worst = 0;
        for (int i = 0; i < n; ++i)
            worst = std::max({worst, std::fabs(oursCut[i] - geosCut[i]), std::fabs(oursFill[i] - geosFill[i])});
        state.counters["pairs"] = n;
        state.counters["ours_us_per_pair"] = Median(oursTimes) * 1e6 / n;
        state.counters["geos_us_per_pair"] = Median(geosTimes) * 1e6 / n;
        state.counters["ratio"] = Median(oursTimes) / Median(geosTimes);
        state.counters["largest_area_difference"] = worst;
    }
}

}  // namespace

// One iteration is enough because the rounds repeat inside it; otherwise the library would choose
// how often to run the whole set.
BENCHMARK(BM_SectionAreasBesideGeos)->Arg(2001)->Iterations(1)->Unit(benchmark::kMillisecond);
